// SPDX-License-Identifier: GPL-3.0-or-later
// TEmaillabel: a link label that opens the user's mail program on a new message to Recipient
// with Subject. It is blue and underlined whatever the form gives it.
#pragma once

#include "LabelTypes.h"

class TEmaillabel : public TPBLabel {
    Q_OBJECT

public:
    explicit TEmaillabel(QWidget* Parent = nullptr);

    QString Subject;
    QString Recipient;

    // "mailto:" + Recipient + "?subject=" + Subject, joined as they stand.
    QString MailAddress() const;

protected:
    // Runs the base click, then hands the mail address to the desktop and returns at once.
    // A Recipient of blanks and control characters only is an error for the user.
    void Click() override;
};
