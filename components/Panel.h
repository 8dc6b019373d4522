// SPDX-License-Identifier: GPL-3.0-or-later
// A panel: a coloured area with an optional lowered inner bevel. One child can be made to fill
// its client area, which grows when the bevel goes. Qt paints widgets through a back buffer, so
// the panel and its children always reach the screen as one finished picture.
#pragma once

#include <QColor>
#include <QFrame>

class TPanel : public QFrame {
    Q_OBJECT

public:
    enum class TBevel { None, Lowered };

    explicit TPanel(QWidget* Parent = nullptr);

    void SetColour(const QColor& Colour);
    void SetBevelInner(TBevel Bevel);
    // Keeps Child sized to the client area (inside the bevel).
    void SetClientChild(QWidget* Child);

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void FitClientChild();

    QWidget* ClientChild = nullptr;
};
