// SPDX-License-Identifier: GPL-3.0-or-later
#include "ErrorHandler.h"

#include "Placement.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>

namespace {

// A box's text is at most this many characters, and no word in it longer than LongestWord: a
// longer word, such as a file's path, keeps its beginning and its end, so the box wraps its
// lines and fits on the screen with its buttons.
constexpr qsizetype LongestWord = 60;
constexpr qsizetype LongestText = 1200;

QString MiddleElided(const QString& Text, qsizetype Most) {
    if (Text.size() <= Most)
        return Text;
    const qsizetype Kept = (Most - 1) / 2;
    return Text.left(Kept) + QChar(0x2026) + Text.right(Kept);
}

} // namespace

QString Fitted(const QString& Text) {
    static const QRegularExpression Word(QStringLiteral("\\S{%1,}").arg(LongestWord + 1));
    QString Out;
    qsizetype From = 0;
    for (const QRegularExpressionMatch& Long : Word.globalMatch(Text)) {
        Out += QStringView(Text).mid(From, Long.capturedStart() - From);
        Out += MiddleElided(Long.captured(), LongestWord);
        From = Long.capturedEnd();
    }
    Out += QStringView(Text).mid(From);
    return MiddleElided(Out, LongestText);
}

QString ErrorText(const QString& Message) {
    if (!Message.isEmpty() && Message.back() > QLatin1Char('.'))
        return Message + QLatin1Char('.');
    return Message;
}

int ExecModal(QDialog& Dialog) {
    QPointer<QWidget> Back = QApplication::activeWindow();
    if (!Back && Dialog.parentWidget())
        Back = Dialog.parentWidget()->window();
    const int Result = Dialog.exec();
    // A Wayland compositor gives the focus back by itself; asked to activate while the closed
    // dialog is still Qt's focus window, Qt 6.4's Wayland shell reads that window's gone surface.
    if (Back && Back->isVisible() && QApplication::activeWindow() != Back && PlacesWindows())
        Back->activateWindow();
    return Result;
}

void ShowError(const QString& Message) {
    // Parented to the active window so the box stays above it and blocks it while open.
    QMessageBox Box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                    Fitted(ErrorText(Message)), QMessageBox::Ok, QApplication::activeWindow());
    Box.setObjectName(QStringLiteral("ErrorBox"));
    ExecModal(Box);
}

void ShowInformation(QWidget* Parent, const QString& Text, const QString& Title) {
    QMessageBox Box(QMessageBox::Information,
                    Title.isEmpty() ? QCoreApplication::translate("ErrorHandler", "Information")
                                    : Title,
                    Fitted(Text), QMessageBox::Ok, Parent);
    Box.setObjectName(QStringLiteral("InformationBox"));
    ExecModal(Box);
}
