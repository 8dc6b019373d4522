// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpinEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>

// The line edit's text is the only store of the value: Value parses it with IntegerOf on each call
// and takes MinValue for text that is no number. Typing is filtered by character, not by range, so
// the range is kept by SetValue, which steps go through and which focusOutEvent calls for a number
// outside the limits.
std::optional<int> IntegerOf(const QString& Text) {
    qsizetype I = 0;
    bool Negative = false;
    if (I < Text.size() && (Text[I] == QLatin1Char('+') || Text[I] == QLatin1Char('-')))
        Negative = Text[I++] == QLatin1Char('-');
    // Empty text and a lone sign are no numbers.
    if (I == Text.size())
        return std::nullopt;
    long long Number = 0;
    for (; I < Text.size(); ++I) {
        const QChar C = Text[I];
        if (C < QLatin1Char('0') || C > QLatin1Char('9'))
            return std::nullopt;
        Number = Number * 10 + (C.unicode() - '0');
        // One more than the largest int passes here, since "-2147483648" is valid; the check after
        // the sign is applied refuses it without the minus. Testing at each digit keeps Number far
        // from overflowing.
        if (Number > 2147483648LL)
            return std::nullopt;
    }
    Number = Negative ? -Number : Number;
    if (Number > 2147483647LL)
        return std::nullopt;
    return static_cast<int>(Number);
}

TSpinEdit::TSpinEdit(QWidget* Parent)
    : QAbstractSpinBox(Parent) {
    setFocusPolicy(Qt::StrongFocus);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    lineEdit()->setMaxLength(MaxLength);
    SetValue(MinValue);
}

int TSpinEdit::Value() const {
    return IntegerOf(Text()).value_or(MinValue);
}

void TSpinEdit::SetValue(int NewValue) {
    SetText(QString::number(std::clamp(NewValue, MinValue, MaxValue)));
}

QString TSpinEdit::Text() const {
    return lineEdit()->text();
}

void TSpinEdit::SetText(const QString& NewText) {
    lineEdit()->setText(NewText);
    update(); // the step buttons follow the value
}

bool TSpinEdit::MayHold(QChar Character) const {
    if (Character >= QLatin1Char('0') && Character <= QLatin1Char('9'))
        return true;
    if (Character == QLatin1Char('+') || Character == QLatin1Char('-'))
        return true;
    return QLocale().decimalPoint() == QString(Character);
}

// Empty input is acceptable too, so the box can be cleared while editing.
QValidator::State TSpinEdit::validate(QString& Input, int& Pos) const {
    Q_UNUSED(Pos);
    if (Input.size() > MaxLength)
        return QValidator::Invalid;
    return std::all_of(Input.cbegin(), Input.cend(), [this](QChar C) { return MayHold(C); })
               ? QValidator::Acceptable
               : QValidator::Invalid;
}

// Steps past either limit stop at it, and stepping from text that is no number starts at MinValue.
void TSpinEdit::stepBy(int Steps) {
    SetValue(Value() + Steps);
    selectAll();
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
    const int Now = Value();
    StepEnabled Enabled = StepNone;
    if (Now != MaxValue)
        Enabled |= StepUpEnabled;
    if (Now != MinValue)
        Enabled |= StepDownEnabled;
    return Enabled;
}

void TSpinEdit::keyPressEvent(QKeyEvent* Event) {
    const bool Enter = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
    const QString Typed = Event->text();
    // Control characters such as Backspace, and Ctrl or Alt shortcuts, are not counted as typing
    // and go on to the base class.
    const bool Printable = !Typed.isEmpty() && Typed.front() >= QLatin1Char(' ') &&
                           !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // Enter is accepted here with a beep, so it does not travel on to the parent and press a
    // dialog's default button.
    if (Enter || (Printable && !std::all_of(Typed.cbegin(), Typed.cend(),
                                            [this](QChar C) { return MayHold(C); }))) {
        QApplication::beep();
        Event->accept();
        return;
    }
    // The box holds one character, so a typed digit always replaces it, selected or not.
    if (Printable && Typed.size() == 1 && Typed.front() >= QLatin1Char('1') &&
        Typed.front() <= QLatin1Char('9'))
        selectAll();
    QAbstractSpinBox::keyPressEvent(Event);
}

void TSpinEdit::focusInEvent(QFocusEvent* Event) {
    QAbstractSpinBox::focusInEvent(Event);
    // A click places the cursor where it lands; any other way in selects the whole text, so
    // the next digit typed replaces it.
    if (Event->reason() != Qt::MouseFocusReason)
        selectAll();
}

void TSpinEdit::focusOutEvent(QFocusEvent* Event) {
    const int Now = Value();
    // Text is rewritten only when its number is out of range.
    if (Now < MinValue || Now > MaxValue)
        SetValue(Now);
    QAbstractSpinBox::focusOutEvent(Event);
}
