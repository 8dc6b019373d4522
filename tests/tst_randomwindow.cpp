// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of random user actions on the real window, through real input events: clicks,
// typing, the buttons and their accelerators, Undo and Redo by key, Check. After every
// one the board keeps its rules, every label shows what the board says, a refused or failed
// action changes nothing, and Undo leaves what entering the remaining history would.
//
// The seed is printed at the start and on failure; VINTREL_SEED replays a run.
#include "BoardText.h"
#include "WindowSupport.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QSignalSpy>

using namespace windowtest;

class TestRandomWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { StartApplication(); }
    void randomActions();
};

void TestRandomWindow::randomActions() {
    const quint32 Seed = qEnvironmentVariableIsSet("VINTREL_SEED")
                             ? qgetenv("VINTREL_SEED").toUInt()
                             : QRandomGenerator::global()->generate();
    qInfo("seed %u (set VINTREL_SEED to replay)", Seed);
    QRandomGenerator Random(Seed);
    const QStringList Texts{"1", "2", "3", "4", "5", "6", "7",
                            "8", "9", "0", "",  "+", "-", QLocale().decimalPoint()};
    const QList<Qt::Key> Letters{Qt::Key_A, Qt::Key_Z, Qt::Key_Space, Qt::Key_Backspace,
                                 Qt::Key_Home};
    const QList<Qt::Key> Accelerators{Qt::Key_U, Qt::Key_S, Qt::Key_C, Qt::Key_A};

    Program P;
    QVERIFY(WaitActive(&P.fSudoku));
    auto* Box = P.Find<TSpinEdit>("SpinEdit1");
    const board::Board& Now = P.fSudoku.Sudoku();
    constexpr int Actions = 3000;
    QList<board::Board> Undone; // the boards before each Undo that Redo can still give back

    for (int Step = 0; Step < Actions; ++Step) {
        const QByteArray Where =
            "seed " + QByteArray::number(Seed) + ", action " + QByteArray::number(Step);
        const board::Board Before = Now;
        bool Redone = false;
        const QString Number = Box->Text();
        const int Roll = Random.bounded(116);
        QList<SeenBox> Boxes;
        enum { Other, MainClick, Undo } Kind = Other;
        auto PressKey = [&](Qt::Key K, Qt::KeyboardModifiers M) {
            QWidget* Focus = QApplication::focusWidget();
            QTest::keyClick(Focus ? Focus : &P.fSudoku, K, M);
        };

        if (Roll < 45) {
            Kind = MainClick;
            if (Random.bounded(3) == 0)
                TypeNumber(P, Texts[Random.bounded(Texts.size())]);
            const board::Square S = board::SquareOf(Random.bounded(board::SquareCount));
            const QString Typed = Box->Text();
            Boxes = WithBoxesClosed([&] { ClickSquare(P, S); });
            const std::optional<int> Digit = IntegerOf(Typed);
            // The range is checked before the conversion, and a text that is no number reads as 1.
            const bool Refused =
                Digit && (*Digit < 1 || *Digit > 9 || !Before.IsPossible(S, *Digit));
            if (!Digit) {
                QVERIFY2(Boxes.size() == 1 &&
                             Boxes[0].Text == "'" + Typed + "' is not a valid integer value.",
                         Where);
                QVERIFY2(boardtext::Difference(Now, Before).empty(), Where);
            } else if (Refused) {
                QVERIFY2(Boxes.isEmpty(), Where);
                QVERIFY2(boardtext::Difference(Now, Before).empty(), Where);
            } else {
                QVERIFY2(Boxes.isEmpty(), Where);
                QVERIFY2(Now.EntryCount() == Before.EntryCount() + 1, Where);
                QVERIFY2(Now.EntryAt(Now.EntryCount()).Where == S, Where);
            }
        } else if (Roll < 50) {
            Boxes = WithBoxesClosed([&] {
                QTest::mouseClick(P.Plan(board::SquareOf(Random.bounded(81))), Qt::LeftButton);
            });
            QVERIFY2(Boxes.isEmpty() && boardtext::Difference(Now, Before).empty(), Where);
        } else if (Roll < 58) {
            QLineEdit* Edit = P.NumberEdit();
            Edit->setFocus(Qt::MouseFocusReason);
            if (Random.bounded(2) == 0)
                QTest::keyClicks(Edit, Texts[Random.bounded(Texts.size())]);
            else
                QTest::keyClick(Edit, Letters[Random.bounded(Letters.size())]);
        } else if (Roll < 65) {
            P.NumberEdit()->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(P.NumberEdit(), Random.bounded(2) ? Qt::Key_Up : Qt::Key_Down);
            QVERIFY2(Box->Value() >= 1 && Box->Value() <= 9, Where);
        } else if (Roll < 78) {
            Kind = Undo;
            Boxes = WithBoxesClosed(
                [&] { QTest::mouseClick(P.Find<QPushButton>("bbUndo"), Qt::LeftButton); });
        } else if (Roll < 82) {
            QTest::mouseClick(P.Find<QPushButton>("bbSetGrid"), Qt::LeftButton);
            QVERIFY2(Now.IsSet(), Where);
        } else if (Roll < 84) {
            QTest::mouseClick(P.Find<QPushButton>("bbReset"), Qt::LeftButton);
            Undone.clear();
            QVERIFY2(boardtext::Difference(Now, board::Board()).empty(), Where);
            QVERIFY2(Box->Text() == "1" && P.NumberEdit()->hasFocus(), Where);
        } else if (Roll < 93) {
            QWidget* Focus = QApplication::focusWidget();
            QTest::keyClick(Focus ? Focus : &P.fSudoku,
                            Random.bounded(2) ? Qt::Key_Tab : Qt::Key_Backtab);
        } else if (Roll < 98) {
            Boxes = WithBoxesClosed(
                [&] { QTest::mouseClick(P.Find<QPushButton>("bbAbout"), Qt::LeftButton); });
            QVERIFY2(Boxes.size() == 1 && Boxes[0].Widget == &P.fDlgAbout, Where);
            QVERIFY2(boardtext::Difference(Now, Before).empty(), Where);
        } else if (Roll < 104) {
            Kind = Undo;
            Boxes = WithBoxesClosed([&] { PressKey(Qt::Key_Z, Qt::ControlModifier); });
        } else if (Roll < 109) {
            // Redo gives back exactly the board the matching Undo took away.
            const bool Shift = Random.bounded(2) == 0;
            PressKey(Shift ? Qt::Key_Z : Qt::Key_Y,
                     Shift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
            if (Undone.isEmpty()) {
                QVERIFY2(boardtext::Difference(Now, Before).empty() || Before.CanRedo(), Where);
            } else {
                QVERIFY2(boardtext::Difference(Now, Undone.takeLast()).empty(), Where);
                Redone = true;
            }
        } else if (Roll < 112) {
            // A closed Check changes nothing.
            Boxes = WithBoxesClosed([&] { PressKey(Qt::Key_K, Qt::ControlModifier); });
            QVERIFY2(Boxes.size() == 1 && Boxes[0].ObjectName == "CheckBox", Where);
            QVERIFY2(boardtext::Difference(Now, Before).empty(), Where);
        } else if (Roll < 114) {
            // An accelerator and a click sent one after the other land in that order.
            const board::Square S = board::SquareOf(Random.bounded(board::SquareCount));
            Boxes = WithBoxesClosed([&] {
                QTest::keyClick(P.fSudoku.windowHandle(), Qt::Key_U, Qt::AltModifier);
                ClickSquare(P, S);
            });
            board::Board Expected = Before;
            if (Expected.Undo() == board::Board::UndoOutcome::Emptied)
                Expected = board::Board();
            const std::optional<int> Digit = IntegerOf(Box->Text());
            if (Boxes.isEmpty() && Digit)
                Expected.Enter(S, *Digit);
            if (Boxes.isEmpty())
                QVERIFY2(boardtext::Difference(Now, Expected).empty(), Where);
            Undone.clear();
        } else {
            const Qt::Key Key = Accelerators[Random.bounded(Accelerators.size())];
            const char* Name = Key == Qt::Key_U   ? "bbUndo"
                               : Key == Qt::Key_S ? "bbSetGrid"
                               : Key == Qt::Key_C ? "bbReset"
                                                  : "bbAbout";
            QSignalSpy Clicked(P.Find<QPushButton>(Name), &QAbstractButton::clicked);
            Kind = Key == Qt::Key_U ? Undo : Other;
            if (Key == Qt::Key_C)
                Undone.clear();
            Boxes = WithBoxesClosed([&] {
                QTest::keyClick(P.fSudoku.windowHandle(), Key, Qt::AltModifier);
                QCOMPARE(Clicked.count(), 1);
            });
        }

        if (Kind == Undo) {
            if (Now.EntryCount() < Before.EntryCount()) {
                Undone.append(Before);
                Redone = true;
                QVERIFY2(Boxes.isEmpty(), Where);
                QVERIFY2(boardtext::Difference(Now, boardtext::Replayed(Before, Now.EntryCount()))
                                 .empty() ||
                             (Now.EntryCount() == 0 &&
                              boardtext::Difference(Now, board::Board()).empty()),
                         Where);
            } else {
                QVERIFY2(Boxes.size() == (Before.IsSet() ? 1 : 0), Where);
                QVERIFY2(boardtext::Difference(Now, Before).empty(), Where);
            }
        }
        // Anything else that changes the board forgets what Undo took back.
        if (!Redone && boardtext::Difference(Now, Before).size() > 0)
            Undone.clear();
        QVERIFY2(Now.CanRedo() || Undone.isEmpty(), Where);
        // Between two actions of a user the event loop runs.
        QApplication::processEvents();
        // Using the program never leaves its window without the focus.
        QTRY_VERIFY2(QApplication::activeWindow() == &P.fSudoku, Where);
        // The number box never holds more than one character.
        QVERIFY2(Box->Text().size() <= 1, Where);
        const std::string Broken = boardtext::InvariantViolation(Now);
        QVERIFY2(Broken.empty(), Where + ": " + QByteArray::fromStdString(Broken));
        const QString Shown = LabelsDiffer(P);
        QVERIFY2(Shown.isEmpty(), Where + ": " + Shown.toUtf8());
    }
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(TestRandomWindow)
#include "tst_randomwindow.moc"
