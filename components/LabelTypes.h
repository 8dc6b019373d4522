// SPDX-License-Identifier: GPL-3.0-or-later
// TPBLabel: the plain label a form places for text of its own. It sizes itself to its caption,
// shows it left-aligned on one line and paints no background of its own.
#pragma once

#include "CustomLabel.h"

class TPBLabel : public TCustomLabel {
    Q_OBJECT

public:
    explicit TPBLabel(QWidget* Parent = nullptr);

    // Sets the text and, while AutoSize is on, fits the label to it.
    void SetCaption(const QString& Caption);

    bool AutoSize = true;
};
