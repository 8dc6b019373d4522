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

    // Shows the window, or brings it to the front when it is open already.
    void ShowHelp();

    // The help as HTML, in the language the program runs in.
    static QString Text();

private:
    QTextBrowser* Browser = nullptr;
};
