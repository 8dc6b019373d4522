// SPDX-License-Identifier: GPL-3.0-or-later
// The number box: a one-character edit with up and down buttons that steps an integer between
// MinValue and MaxValue. Its text may also hold what does not denote an integer ("", "+", "-",
// the decimal separator); the value then reads as MinValue. Only digits, the signs and the
// locale's decimal separator can be typed; anything else, and Enter, is refused with a beep. A
// typed digit 1..9 replaces the character the box holds, whether it is selected or not.
#pragma once

#include <QAbstractSpinBox>
#include <optional>

// The integer that Text denotes: an optional sign followed by decimal digits, nothing else.
std::optional<int> IntegerOf(const QString& Text);

class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT

public:
    explicit TSpinEdit(QWidget* Parent = nullptr);

    static constexpr int MinValue = 1;
    static constexpr int MaxValue = 9;
    static constexpr int MaxLength = 1;

    // The integer the text denotes, or MinValue when it denotes none; not brought into range.
    int Value() const;
    // Writes the value brought into MinValue..MaxValue as the text.
    void SetValue(int NewValue);

    QString Text() const;
    void SetText(const QString& NewText);
    void SelectAll() { selectAll(); }

protected:
    QValidator::State validate(QString& Input, int& Pos) const override;
    void stepBy(int Steps) override;
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    bool MayHold(QChar Character) const;
};
