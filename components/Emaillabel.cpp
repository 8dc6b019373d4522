// SPDX-License-Identifier: GPL-3.0-or-later
#include "Emaillabel.h"

#include "ErrorHandler.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

// Blanks and control characters: everything up to the blank in the character table.
QString Trimmed(const QString& Text) {
    qsizetype First = 0;
    qsizetype Last = Text.size();
    while (First < Last && Text[First] <= QLatin1Char(' '))
        ++First;
    while (Last > First && Text[Last - 1] <= QLatin1Char(' '))
        --Last;
    return Text.mid(First, Last - First);
}

} // namespace

TEmaillabel::TEmaillabel(QWidget* Parent)
    : TPBLabel(Parent) {
    QPalette P = palette();
    P.setColor(QPalette::WindowText, Qt::blue);
    setPalette(P);
    QFont F = font();
    F.setBold(false);
    F.setItalic(false);
    F.setStrikeOut(false);
    F.setUnderline(true);
    setFont(F);
}

QString TEmaillabel::MailAddress() const {
    return QStringLiteral("mailto:") + Recipient + QStringLiteral("?subject=") + Subject;
}

void TEmaillabel::Click() {
    TPBLabel::Click();
    if (Trimmed(Recipient).isEmpty())
        throw EUserError(QCoreApplication::translate(
                             "TEmaillabel", "Error: Please Specify a Recipients Email Address")
                             .toStdString());
    // The desktop hands the address to the user's mail program; no shell is involved, and what
    // it answers is of no concern here.
    QDesktopServices::openUrl(QUrl(MailAddress(), QUrl::TolerantMode));
}
