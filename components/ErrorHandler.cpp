#include "ErrorHandler.h"

#include <QApplication>
#include <QMessageBox>

QString ErrorText(const QString& Message) {
    if (!Message.isEmpty() && Message.back() > QLatin1Char('.'))
        return Message + QLatin1Char('.');
    return Message;
}

void ShowError(const QString& Message) {
    // Parented to the active window so the box stays above it and blocks it while open.
    QMessageBox Box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                    ErrorText(Message), QMessageBox::Ok, QApplication::activeWindow());
    Box.setObjectName(QStringLiteral("ErrorBox"));
    Box.exec();
}

void ShowInformation(QWidget* Parent, const QString& Text) {
    QMessageBox Box(QMessageBox::Information, QStringLiteral("Information"), Text, QMessageBox::Ok,
                    Parent);
    Box.setObjectName(QStringLiteral("InformationBox"));
    Box.exec();
}
