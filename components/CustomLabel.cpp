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

int TCustomLabel::LineHeight(int Lines) const {
    // A face taller than the one the squares were made for still keeps every line inside.
    return std::min(fontMetrics().height(), height() / std::max(Lines, 1));
}

int TCustomLabel::FirstLineY(int Lines) const {
    const int Height = LineHeight(Lines) * Lines;
    const Qt::Alignment Align = alignment();
    return Align & Qt::AlignTop      ? 0
           : Align & Qt::AlignBottom ? height() - Height
                                     : (height() - Height) / 2;
}

int TCustomLabel::LineX(const QString& Line) const {
    const int Width = qRound(LaidOut(Line, font(), font().key()).size().width());
    const Qt::Alignment Align = alignment();
    return Align & Qt::AlignLeft    ? 0
           : Align & Qt::AlignRight ? width() - Width
                                    : (width() - Width) / 2;
}

void TCustomLabel::SetStruck(std::vector<Place> Struck) {
    if (Struck == StruckPlaces)
        return;
    StruckPlaces = std::move(Struck);
    update();
}

void TCustomLabel::SetMarked(std::vector<Place> Marked, const QColor& Colour) {
    if (Marked == MarkedPlaces && Colour == MarkColour)
        return;
    MarkedPlaces = std::move(Marked);
    MarkColour = Colour;
    update();
}

std::optional<TCustomLabel::Place> TCustomLabel::CharacterAt(QPoint Point) const {
    const QStringList Lines = text().split(QLatin1Char('\n'));
    const int N = int(Lines.size());
    const int Line = (Point.y() - FirstLineY(N)) / std::max(LineHeight(N), 1);
    if (text().isEmpty() || Point.y() < FirstLineY(N) || Line >= N)
        return std::nullopt;
    const QString& Text = Lines[Line];
    const QFontMetrics Metrics = fontMetrics();
    const int X = Point.x() - LineX(Text);
    for (int I = 0; I < Text.size(); ++I) {
        const int Left = Metrics.horizontalAdvance(Text.left(I));
        if (X >= Left && X < Left + Metrics.horizontalAdvance(Text.at(I)))
            return Text.at(I).isSpace() ? std::nullopt : std::optional(Place{Line, I});
    }
    return std::nullopt;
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
    const QStringList Lines = Text.split(QLatin1Char('\n'));
    const int N = int(Lines.size());
    const int Height = LineHeight(N);
    const QFontMetrics Metrics = fontMetrics();
    for (const auto& [Line, At] : MarkedPlaces) {
        if (Line < 0 || Line >= N || At < 0 || At >= Lines[Line].size())
            continue;
        const QString& Of = Lines[Line];
        Painter.fillRect(LineX(Of) + Metrics.horizontalAdvance(Of.left(At)) - 1,
                         FirstLineY(N) + Line * Height, Metrics.horizontalAdvance(Of.at(At)) + 2,
                         Height, MarkColour);
    }
    int Y = FirstLineY(N);
    const QString FontKey = font().key();
    for (const QString& Line : Lines) {
        Painter.drawStaticText(LineX(Line), Y, LaidOut(Line, font(), FontKey));
        Y += Height;
    }
    // A struck character keeps its place, a line through it.
    for (const auto& [Line, At] : StruckPlaces) {
        if (Line < 0 || Line >= N || At < 0 || At >= Lines[Line].size())
            continue;
        const QString& Of = Lines[Line];
        const int Left = LineX(Of) + Metrics.horizontalAdvance(Of.left(At));
        const int Middle = FirstLineY(N) + Line * Height + Metrics.ascent() - Metrics.xHeight() / 2;
        Painter.drawLine(Left - 1, Middle, Left + Metrics.horizontalAdvance(Of.at(At)), Middle);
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
