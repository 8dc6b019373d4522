// SPDX-License-Identifier: GPL-3.0-or-later
// The application's one error handler and its information box. Every error that leaves an event
// handler ends here, so the user sees it in one form: a critical box titled with the application
// title, one OK button. The handler's work up to the error stays done.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <exception>
#include <stdexcept>

class QDialog;
class QWidget;

// An error meant for the user, its text shown as it stands (plus the full stop rule).
class EUserError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The text as the error box shows it: a full stop is added when the text is not empty and its
// last character comes after '.' in the character table.
QString ErrorText(const QString& Message);

// Text as a box shows it: the middle of a very long word (a file's path) or text left out, so
// the box fits on the screen.
QString Fitted(const QString& Text);

// Runs Dialog modally, then hands the activation back to the window that had it, as a window
// manager does when a transient dialog closes; on a desktop without one nothing else would.
int ExecModal(QDialog& Dialog);

// Shows the critical error box, modal, and returns when the user has closed it.
void ShowError(const QString& Message);

// Shows the modal information box titled "Information" (or Title) with one OK button.
void ShowInformation(QWidget* Parent, const QString& Text, const QString& Title = {});

// Runs a handler's body; an exception goes to the error handler instead of into Qt's event loop.
template <class Body> void Guarded(Body&& Run) noexcept {
    try {
        Run();
    } catch (const std::exception& Error) {
        ShowError(QString::fromUtf8(Error.what()));
    } catch (...) {
        ShowError(QCoreApplication::translate("ErrorHandler", "Unexpected error"));
    }
}
