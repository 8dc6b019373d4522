// SPDX-License-Identifier: GPL-3.0-or-later
#include "ErrorHandler.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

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
    if (Back && Back->isVisible() && QApplication::activeWindow() != Back)
        Back->activateWindow();
    return Result;
}

void ShowError(const QString& Message) {
    // Parented to the active window so the box stays above it and blocks it while open.
    QMessageBox Box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                    ErrorText(Message), QMessageBox::Ok, QApplication::activeWindow());
    Box.setObjectName(QStringLiteral("ErrorBox"));
    ExecModal(Box);
}

void ShowInformation(QWidget* Parent, const QString& Text) {
    QMessageBox Box(QMessageBox::Information,
                    QCoreApplication::translate("ErrorHandler", "Information"), Text,
                    QMessageBox::Ok, Parent);
    Box.setObjectName(QStringLiteral("InformationBox"));
    ExecModal(Box);
}
