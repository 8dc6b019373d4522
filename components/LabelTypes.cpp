// SPDX-License-Identifier: GPL-3.0-or-later
#include "LabelTypes.h"

// Sets up plain, unwrapped text at the top left; SetCaption refits the label only while AutoSize
// holds.
TPBLabel::TPBLabel(QWidget* Parent)
    : TCustomLabel(Parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(false);
}

void TPBLabel::SetCaption(const QString& Caption) {
    setText(Caption);
    if (AutoSize)
        adjustSize();
}
