// SPDX-License-Identifier: GPL-3.0-or-later
// The About dialog: the program's name and version, a credit line and a link that opens the
// user's mail program on a message to the author. One instance lives for the whole run.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class TEmaillabel;

class TfDlgAbout : public QDialog {
    Q_OBJECT

public:
    explicit TfDlgAbout(QWidget* Parent = nullptr);

protected:
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;

private:
    QLabel* Label1 = nullptr;
    TEmaillabel* Emaillabel1 = nullptr;
    QPushButton* bbClose = nullptr;
};
