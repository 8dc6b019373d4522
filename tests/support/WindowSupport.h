// SPDX-License-Identifier: GPL-3.0-or-later
// The program as start-up builds it, and helpers that drive it through real input events.
#pragma once

#include "Board.h"
#include "CustomLabel.h"
#include "SpinEdit.h"
#include "Translations.h"
#include "uSudoku.h"
#include "uSudokuAbout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace windowtest {

// The main window and the About dialog, created, bound and shown as start-up does.
struct Program {
    TfSudoku fSudoku;
    TfDlgAbout fDlgAbout{&fSudoku};

    Program() {
        fSudoku.SetAboutDialog(&fDlgAbout);
        fSudoku.show();
        fSudoku.activateWindow();
    }

    template <class T = QWidget> T* Find(const char* Name) const {
        return fSudoku.findChild<T*>(QString::fromLatin1(Name));
    }
    QLineEdit* NumberEdit() const { return Find<QWidget>("SpinEdit1")->findChild<QLineEdit*>(); }
    QLabel* Main(board::Square S) const { return fSudoku.MainLabels[board::Index(S)]; }
    QLabel* Plan(board::Square S) const { return fSudoku.PlanLabels[board::Index(S)]; }
};

// Waits until W is the application's active window. Qt's own wait settles for the window being
// shown where the platform does not report activation (Wayland), and there the compositor's word
// comes later, and reaches the application a round trip after the window knows it.
inline bool WaitActive(QWidget* W, int Timeout = 5000) {
    return QTest::qWaitForWindowExposed(W, Timeout) &&
           QTest::qWaitFor([W] { return QApplication::activeWindow() == W->window(); }, Timeout);
}

// Makes W the active window again after Other took it. A Wayland client cannot take the focus
// back by itself, so Other steps aside, as a click elsewhere would have it.
inline bool ActivateAgain(QWidget* W, QWidget* Other) {
    Other->hide();
    W->activateWindow();
    return WaitActive(W);
}

// Sets up the application as start-up does for an English user: its title heads the error
// boxes, and the English plural forms are in place.
inline void StartApplication() {
    QApplication::setApplicationName(QStringLiteral("Vintrel"));
    InstallTranslations(QLocale(QLocale::English));
}

// Puts Text into the number box as a user would: select all, then type (or delete).
inline void TypeNumber(const Program& P, const QString& Text) {
    QLineEdit* Edit = P.NumberEdit();
    Edit->setFocus(Qt::MouseFocusReason);
    Edit->selectAll();
    QTest::keyClick(Edit, Qt::Key_Delete);
    if (!Text.isEmpty())
        QTest::keyClicks(Edit, Text);
}

inline void ClickSquare(const Program& P, board::Square S) {
    QTest::mouseClick(P.Main(S), Qt::LeftButton);
}

// Enters Digit at S through the number box and a click.
inline void EnterDigit(const Program& P, board::Square S, int Digit) {
    TypeNumber(P, QString::number(Digit));
    ClickSquare(P, S);
}

struct SeenBox {
    QWidget* Widget = nullptr;
    QRect Geometry;
    QString ObjectName;
    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    int ButtonCount = 0;
};

// Runs Action; every modal box that opens meanwhile is read, handed to Inside when given, and
// then closed by pressing Enter.
//
// On Wayland a box is first left to settle for a moment, as a person's would be: Qt 6.4's
// Wayland client can free a window's frame callback twice when the window hides while the
// compositor's answer to its first frames is being handled (an assertion in libwayland).
inline QList<SeenBox> WithBoxesClosed(const std::function<void()>& Action,
                                      const std::function<void(QWidget*)>& Inside = nullptr) {
    const int Settle =
        QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ? 80 : 0;
    QList<SeenBox> Seen;
    QPointer<QWidget> Opened;
    QElapsedTimer Since;
    QTimer Timer;
    Timer.setInterval(5);
    QObject::connect(&Timer, &QTimer::timeout, [&Seen, &Inside, &Opened, &Since, Settle] {
        QWidget* Modal = QApplication::activeModalWidget();
        if (Modal == nullptr || !Modal->isVisible())
            return;
        if (Modal != Opened) {
            Opened = Modal;
            Since.start();
        }
        if (Since.elapsed() < Settle)
            return;
        SeenBox Box{Modal,
                    Modal->geometry(),
                    Modal->objectName(),
                    Modal->windowTitle(),
                    {},
                    QMessageBox::NoIcon,
                    0};
        if (auto* Message = qobject_cast<QMessageBox*>(Modal)) {
            Box.Text = Message->text();
            Box.Icon = Message->icon();
            Box.ButtonCount = int(Message->buttons().size());
        }
        Seen.append(Box);
        if (Inside)
            Inside(Modal);
        if (Modal->isVisible())
            QTest::keyClick(Modal, Qt::Key_Return);
    });
    Timer.start();
    Action();
    Timer.stop();
    return Seen;
}

// What a plan label shows for an engine look: three lines of a full caption, else as it is.
inline QString PlanShown(const board::PlanLook& Look) {
    const QString C = QString::fromStdString(Look.Caption);
    return C.size() == 18 ? C.mid(0, 5) + '\n' + C.mid(6, 5) + '\n' + C.mid(12, 5) : C;
}

// Empty when every one of the 162 labels shows exactly what the engine says; otherwise the
// first label that does not.
inline QString LabelsDiffer(const Program& P) {
    const board::Board& B = P.fSudoku.Sudoku();
    const QColor Red(255, 0, 0);
    for (int I = 0; I < board::SquareCount; ++I) {
        const board::Square S = board::SquareOf(I);
        const board::MainLook M = B.Main(S);
        QLabel* Main = P.Main(S);
        const QColor MainColour = M.FontColour == board::Colour::Red ? Red : QColor(Qt::black);
        if (Main->text() != QString::fromStdString(M.Caption) ||
            Main->palette().color(QPalette::WindowText) != MainColour ||
            Main->font().pixelSize() != 24 || !Main->font().bold())
            return QStringLiteral("main square %1").arg(Main->objectName());
        const board::PlanLook L = B.Plan(S);
        QLabel* Plan = P.Plan(S);
        const QColor PlanColour = L.FontColour == board::Colour::Red ? Red : QColor(Qt::black);
        const Qt::Alignment Align = L.Large ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop;
        if (Plan->text() != PlanShown(L) ||
            Plan->palette().color(QPalette::WindowText) != PlanColour ||
            Plan->font().bold() != L.Bold || Plan->font().pixelSize() != (L.Large ? 24 : 11) ||
            Plan->alignment() != Align)
            return QStringLiteral("plan square %1").arg(Plan->objectName());
        // Its tooltip gives the reasons that hold on the board as it is.
        QStringList Why;
        for (const board::Message& Reason : B.Why(S))
            Why << QString::fromStdString(Reason.Text());
        if (Plan->toolTip() != Why.join(QLatin1Char('\n')))
            return QStringLiteral("the tooltip of plan square %1").arg(Plan->objectName());
    }
    const QColor Flag = B.IsSet() ? Red : QColor(Qt::black);
    if (P.Find("bbSetGrid")->palette().color(QPalette::ButtonText) != Flag)
        return QStringLiteral("the Set Sudoku button's colour");
    return {};
}

} // namespace windowtest
