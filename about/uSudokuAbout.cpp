// SPDX-License-Identifier: GPL-3.0-or-later
#include "uSudokuAbout.h"

#include "Emaillabel.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

#ifndef VINTREL_CONTACT_EMAIL
#error "VINTREL_CONTACT_EMAIL names the author's contact address; the build sets it"
#endif

namespace {

QFont DialogFont() {
    QFont F(QStringLiteral("Arial"));
    F.setPixelSize(11);
    F.setBold(false);
    return F;
}

} // namespace

TfDlgAbout::TfDlgAbout(QWidget* Parent)
    : QDialog(Parent) {
    setObjectName(QStringLiteral("fDlgAbout"));
    setWindowTitle(tr("About Vintrel"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(319, 204);
    setFont(DialogFont());

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(15, 10, 291, 116);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    Label1->setText(tr("Vintrel (Ver 1.1.2)\n"
                       "  \n"
                       "Designed and written by its author\n"
                       "  \n"
                       "Hope you find it is useful\n"
                       "  \n"
                       "Drop me a line with any comments please"));

    Emaillabel1 = new TEmaillabel(this);
    Emaillabel1->setObjectName(QStringLiteral("Emaillabel1"));
    Emaillabel1->move(135, 135);
    Emaillabel1->setCursor(Qt::PointingHandCursor);
    Emaillabel1->SetCaption(tr("Email me..."));
    Emaillabel1->Subject = tr("Details on Vintrel Software");
    Emaillabel1->Recipient = QStringLiteral(VINTREL_CONTACT_EMAIL);

    bbClose = new QPushButton(tr("OK"), this);
    bbClose->setObjectName(QStringLiteral("bbClose"));
    bbClose->setGeometry(122, 165, 75, 25);
    bbClose->setDefault(true);
    bbClose->setFocus();
    connect(bbClose, &QPushButton::clicked, this, &QDialog::accept);
}

void TfDlgAbout::showEvent(QShowEvent* Event) {
    // The OK glyph comes from the icon theme, a slow look-up: made at the first showing rather
    // than delaying the program's start.
    if (bbClose->icon().isNull())
        bbClose->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    QDialog::showEvent(Event);
}

void TfDlgAbout::hideEvent(QHideEvent* Event) {
    // Pin the place it is closed at: the next showing opens there rather than re-centred.
    move(pos());
    QDialog::hideEvent(Event);
}
