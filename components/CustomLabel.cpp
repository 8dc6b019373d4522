// SPDX-License-Identifier: GPL-3.0-or-later
#include "CustomLabel.h"

#include "ErrorHandler.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QStaticText>
#include <algorithm>

namespace {

// A line laid out once for a font, drawn many times.
QStaticText LaidOut(const QString& Line, const QFont& Font, const QString& FontKey) {
    static QHash<QString, QStaticText> Lines;
    const QString Key = FontKey + QLatin1Char('\n') + Line;
    auto Found = Lines.constFind(Key);
    if (Found == Lines.constEnd()) {
        if (Lines.size() > 1024) // texts seen once do not pile up
            Lines.clear();
        QStaticText Text(Line);
        Text.setTextFormat(Qt::PlainText);
        Text.prepare(QTransform(), Font);
        Found = Lines.insert(Key, Text);
    }
    return *Found;
}

} // namespace

TCustomLabel::TCustomLabel(QWidget* Parent)
    : QLabel(Parent) {
    setFocusPolicy(Qt::NoFocus);
}

void TCustomLabel::Click() {
    if (OnClick)
        OnClick(this);
}

void TCustomLabel::paintEvent(QPaintEvent* Event) {
    Q_UNUSED(Event);
    const QString Text = text();
    if (Text.isEmpty())
        return;
    QPainter Painter(this);
    Painter.setFont(font());
    Painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const QFontMetrics Metrics = fontMetrics();
    const QStringList Lines = Text.split(QLatin1Char('\n'));
    // A face taller than the one the squares were made for still keeps every line inside.
    const int LineHeight = std::min(Metrics.height(), height() / int(Lines.size()));
    const int Height = LineHeight * int(Lines.size());
    const Qt::Alignment Align = alignment();
    int Y = Align & Qt::AlignTop      ? 0
            : Align & Qt::AlignBottom ? height() - Height
                                      : (height() - Height) / 2;
    const QString FontKey = font().key();
    for (const QString& Line : Lines) {
        const QStaticText Laid = LaidOut(Line, font(), FontKey);
        const int Width = qRound(Laid.size().width());
        const int X = Align & Qt::AlignLeft    ? 0
                      : Align & Qt::AlignRight ? width() - Width
                                               : (width() - Width) / 2;
        Painter.drawStaticText(X, Y, Laid);
        Y += LineHeight;
    }
}

void TCustomLabel::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton)
        Pressed = true;
    QLabel::mousePressEvent(Event);
}

void TCustomLabel::mouseReleaseEvent(QMouseEvent* Event) {
    const bool WasPressed = Pressed && Event->button() == Qt::LeftButton;
    if (Event->button() == Qt::LeftButton)
        Pressed = false;
    QLabel::mouseReleaseEvent(Event);
    if (WasPressed && rect().contains(Event->position().toPoint()))
        Guarded([this] { Click(); });
}
