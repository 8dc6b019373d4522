// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: how to use the program, every key and menu command, with a small picture of
// the main window. Modeless: the main window goes on taking input while it is open.
#pragma once

#include <QDialog>

class QTextBrowser;

class TfDlgHelp : public QDialog {
    Q_OBJECT

public:
    explicit TfDlgHelp(QWidget* Parent = nullptr);

    // Shows the window, or brings it to the front when it is open already. The first time it
    // goes beside its parent window.
    void ShowHelp();

    // The picture of the main window in the help, in place of the built-in one.
    void SetPicture(const QImage& Picture);

    // The help as HTML, in the language the program runs in; its picture is PictureUrl.
    static QString Text();
    static const char* const PictureUrl;

private:
    QTextBrowser* Browser = nullptr;
    bool Placed = false;
};
