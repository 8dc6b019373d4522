// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on the offscreen platform, driven by real clicks and keys.
#include "BoardText.h"
#include "WindowSupport.h"

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QLocale>
#include <QMimeData>
#include <QSignalSpy>

using namespace windowtest;
using board::Square;
using board::SquareAt;

namespace {

const QString FullPlan = QStringLiteral("1 2 3\n4 5 6\n7 8 9");

QColor Pixel(const QImage& Image, int X, int Y) {
    return Image.pixelColor(X, Y);
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { StartApplication(); }
    void init();
    void cleanup();

    void window();
    void controls_data();
    void controls();
    void labelBinding();
    void setUpState();
    void squarePlaces_data();
    void squarePlaces();
    void gridLines();
    void planArrangement();
    void tabOrder();
    void accelerators_data();
    void accelerators();
    void boardSurvivesModalsAndActivation();
    void numberBox_data();
    void numberBox();
    void numberBoxFocus();
    void numberBoxPasteAndDrop_data();
    void numberBoxPasteAndDrop();
    void clickPlacesAndDraws();
    void clicksThatDoNothing_data();
    void clicksThatDoNothing();
    void conversionError_data();
    void conversionError();
    void markedSquaresDrawn();
    void undoSetScenario();
    void undoAfterSetOnEmptyBoard();
    void clearWhileSet();
    void closingEndsTheProgram();

private:
    std::unique_ptr<Program> P;
};

void TestMainWindow::init() {
    P = std::make_unique<Program>();
    QVERIFY(WaitActive(&P->fSudoku));
}

void TestMainWindow::cleanup() {
    P.reset();
    for (QWidget* W : QApplication::topLevelWidgets())
        QVERIFY2(!W->isVisible(), qPrintable(W->objectName() + " left open"));
}

void TestMainWindow::window() {
    TfSudoku& W = P->fSudoku;
    QCOMPARE(W.objectName(), QStringLiteral("fSudoku"));
    QCOMPARE(W.windowTitle(), QStringLiteral("Vintrel"));
    QCOMPARE(W.size(), QSize(767, 441));
    QCOMPARE(W.minimumSize(), W.maximumSize());
    QVERIFY(W.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(W.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(W.windowFlags() & Qt::WindowMaximizeButtonHint));
    // Whatever face stands in for Arial, the caption stays clear of the number box.
    QVERIFY(P->Find("Label1")->geometry().right() < P->Find("SpinEdit1")->x());
    QCOMPARE(W.font().family(), QStringLiteral("Arial"));
    QCOMPARE(W.font().pixelSize(), 16);
    QVERIFY(W.font().bold());
    // The one control that takes the focus besides the buttons is the number box.
    for (QWidget* Child : W.findChildren<QWidget*>())
        if (Child->focusPolicy() != Qt::NoFocus && !qobject_cast<QAbstractButton*>(Child))
            QVERIFY2(Child->objectName() == "SpinEdit1" ||
                         Child->parentWidget()->objectName() == "SpinEdit1",
                     qPrintable(Child->objectName()));
}

void TestMainWindow::controls_data() {
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QRect>("Geometry");
    QTest::addColumn<QString>("Text");
    QTest::addColumn<int>("PixelSize");
    QTest::addColumn<bool>("Bold");
    QTest::addColumn<QString>("Hint");
    QTest::newRow("Label163") << "Label163" << QRect(5, 5, 371, 19) << "Main Sudoku Panel" << 16
                              << true << "";
    QTest::newRow("Label164") << "Label164" << QRect(390, 5, 371, 19) << "Vintrel Panel" << 16
                              << true << "";
    QTest::newRow("Panel1") << "Panel1" << QRect(5, 25, 372, 372) << "" << 16 << true << "";
    QTest::newRow("Panel2") << "Panel2" << QRect(390, 25, 372, 372) << "" << 16 << true << "";
    QTest::newRow("SpinEdit1") << "SpinEdit1" << QRect(180, 405, 51, 32) << "1" << 19 << true << "";
    QTest::newRow("Label82") << "Label82" << QRect(235, 405, 146, 26)
                             << "Set the number to be entered and click a square." << 11 << false
                             << "";
    QTest::newRow("bbUndo") << "bbUndo" << QRect(390, 405, 81, 31) << "&Undo" << 13 << true
                            << "Clears the last number entered.\nAllows you to go back to the\n"
                               "start of the Sudoku Grid ";
    QTest::newRow("bbSetGrid") << "bbSetGrid" << QRect(475, 405, 101, 31) << "&Set Sudoku" << 13
                               << true << "Click here when you have\nentered the printed Sudoku";
    QTest::newRow("bbReset") << "bbReset" << QRect(575, 405, 101, 31) << "&Clear Sudoku" << 13
                             << true << "Clears the complete Sudoku";
    QTest::newRow("bbAbout") << "bbAbout" << QRect(680, 405, 81, 31) << "&About" << 13 << true
                             << "Display the About dialog box";
}

void TestMainWindow::controls() {
    QFETCH(QString, Name);
    QFETCH(QRect, Geometry);
    QFETCH(QString, Text);
    QFETCH(int, PixelSize);
    QFETCH(bool, Bold);
    QFETCH(QString, Hint);
    QWidget* Control = P->Find(qPrintable(Name));
    QVERIFY(Control);
    QCOMPARE(Control->geometry(), Geometry);
    QCOMPARE(Control->font().pixelSize(), PixelSize);
    QCOMPARE(Control->font().bold(), Bold);
    QCOMPARE(Control->toolTip(), Hint);
    if (auto* Label = qobject_cast<QLabel*>(Control))
        QCOMPARE(Label->text(), Text);
    else if (auto* Button = qobject_cast<QAbstractButton*>(Control))
        QCOMPARE(Button->text(), Text);
    else if (auto* Spin = qobject_cast<QAbstractSpinBox*>(Control))
        QCOMPARE(Spin->text(), Text);
    if (Name.startsWith("Label16"))
        QCOMPARE(qobject_cast<QLabel*>(Control)->alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);
    // The label before the number box fits its text.
    QCOMPARE(P->Find("Label1")->pos(), QPoint(5, 410));
    QCOMPARE(qobject_cast<QLabel*>(P->Find("Label1"))->text(),
             QStringLiteral("Number to be entered:"));
}

void TestMainWindow::labelBinding() {
    for (int N = 1; N <= board::SquareCount; ++N) {
        QCOMPARE(P->fSudoku.MainLabels[N - 1]->objectName(),
                 N == 1 ? QStringLiteral("lMain") : QStringLiteral("Label%1").arg(N));
        QCOMPARE(P->fSudoku.PlanLabels[N - 1]->objectName(),
                 N == 1 ? QStringLiteral("lPlan") : QStringLiteral("Label%1").arg(N + 81));
    }
}

void TestMainWindow::setUpState() {
    QCOMPARE(LabelsDiffer(*P), QString());
    for (int I = 0; I < board::SquareCount; ++I) {
        const Square S = board::SquareOf(I);
        QCOMPARE(P->Main(S)->text(), QString());
        QCOMPARE(P->Main(S)->font().family(), QStringLiteral("Arial"));
        QCOMPARE(P->Main(S)->alignment(), Qt::AlignCenter);
        QCOMPARE(P->Plan(S)->text(), FullPlan);
        QCOMPARE(P->Plan(S)->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(P->Plan(S)->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
    QCOMPARE(P->Find("bbSetGrid")->palette().color(QPalette::ButtonText), QColor(Qt::black));
    QLineEdit* Edit = P->NumberEdit();
    QCOMPARE(Edit->text(), QStringLiteral("1"));
    QCOMPARE(Edit->selectedText(), QStringLiteral("1"));
    QVERIFY(Edit->hasFocus());
    QCOMPARE(qobject_cast<QFrame*>(P->Find("Panel1"))->frameStyle(), int(QFrame::NoFrame));
    QCOMPARE(P->Find("Image1")->geometry(), QRect(0, 0, 372, 372));
    QCOMPARE(P->Find("Image2")->geometry(), QRect(0, 0, 372, 372));
}

void TestMainWindow::squarePlaces_data() {
    QTest::addColumn<int>("BlockCol");
    QTest::addColumn<int>("BlockRow");
    QTest::addColumn<int>("Cell");
    QTest::addColumn<QPoint>("Place");
    QTest::newRow("(1, 1, 1)") << 1 << 1 << 1 << QPoint(2, 2);
    QTest::newRow("(2, 1, 5)") << 2 << 1 << 5 << QPoint(166, 43);
    QTest::newRow("(3, 3, 9)") << 3 << 3 << 9 << QPoint(330, 330);
    QTest::newRow("(1, 3, 7)") << 1 << 3 << 7 << QPoint(2, 330);
}

void TestMainWindow::squarePlaces() {
    QFETCH(int, BlockCol);
    QFETCH(int, BlockRow);
    QFETCH(int, Cell);
    QFETCH(QPoint, Place);
    const Square S{BlockCol, BlockRow, Cell};
    QCOMPARE(P->Main(S)->geometry(), QRect(Place, QSize(41, 41)));
    QCOMPARE(P->Plan(S)->geometry(), QRect(Place, QSize(41, 41)));
    QCOMPARE(P->Main(S)->parentWidget()->objectName(), QStringLiteral("Panel1"));
    QCOMPARE(P->Plan(S)->parentWidget()->objectName(), QStringLiteral("Panel2"));
}

// Thick lines at 2, 125, 248 and 371, thin ones between, white where no line runs; a second
// set-up draws over the first without thickening anything.
void TestMainWindow::gridLines() {
    const QImage First = P->Find("Panel1")->grab().toImage();
    QTest::mouseClick(P->Find<QPushButton>("bbReset"), Qt::LeftButton);
    QTest::mouseClick(P->Find<QPushButton>("bbReset"), Qt::LeftButton);
    const QImage Main = P->Find("Panel1")->grab().toImage();
    QCOMPARE(Main, First);

    const QColor Black(Qt::black);
    const QColor White(Qt::white);
    const QList<int> Thick{2, 125, 248, 371};
    const QList<int> Thin{43, 84, 166, 207, 289, 330};
    const int Across = 20; // inside the first row and column of squares, clear of any digit
    for (int X = 0; X < 372; ++X) {
        const bool Line = Thick.contains(X) || Thick.contains(X + 1) || Thin.contains(X);
        QCOMPARE(Pixel(Main, X, Across), Line ? Black : White);
        QCOMPARE(Pixel(Main, Across, X), Line ? Black : White);
    }
    // Lines run from 2 up to 370: the bottom right corner stays white, the first row white.
    QCOMPARE(Pixel(Main, 125, 369), Black);
    QCOMPARE(Pixel(Main, 43, 371), Black); // the bottom line itself
    QCOMPARE(Pixel(Main, 371, 371), White);
    QCOMPARE(Pixel(Main, 0, 0), White);
    QCOMPARE(Pixel(Main, 200, 0), White);

    const QImage Plan = P->Find("Panel2")->grab().toImage();
    const QColor Face = P->fSudoku.palette().color(QPalette::Button);
    QCOMPARE(Pixel(Plan, 0, 200), Face);
    QCOMPARE(Pixel(Plan, 125, 200), Black);
    QCOMPARE(Pixel(Plan, 166, 200), Black);
    QCOMPARE(Pixel(Plan, 167, 200 - 160), Face); // inside a square, below its digits
}

// Struck digits leave blanks in place: with 1, 5 and 9 struck the rest keep their columns.
void TestMainWindow::planArrangement() {
    const QImage Before = P->Plan({1, 1, 1})->grab().toImage();
    EnterDigit(*P, SquareAt(1, 5), 1); // its row
    EnterDigit(*P, SquareAt(5, 1), 5); // its column
    EnterDigit(*P, SquareAt(2, 2), 9); // its block
    QLabel* Plan = P->Plan({1, 1, 1});
    QCOMPARE(Plan->text(), QStringLiteral("  2 3\n4   6\n7 8  "));
    const QImage After = Plan->grab().toImage();
    // The top line's right half (2 and 3) is drawn exactly as before; the place of 1 is empty.
    const int LineHeight = Plan->fontMetrics().height();
    const int CharWidth = Plan->fontMetrics().horizontalAdvance(QLatin1Char('1'));
    QCOMPARE(After.copy(2 * CharWidth, 0, 3 * CharWidth, LineHeight),
             Before.copy(2 * CharWidth, 0, 3 * CharWidth, LineHeight));
    QVERIFY(After.copy(0, 0, CharWidth, LineHeight) != Before.copy(0, 0, CharWidth, LineHeight));
}

void TestMainWindow::tabOrder() {
    const QStringList Order{"bbReset", "bbAbout", "bbUndo", "bbSetGrid", "SpinEdit1"};
    for (const QString& Name : Order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* Focus = QApplication::focusWidget();
        QVERIFY(Focus);
        const QString Got = Focus->objectName().isEmpty() ? Focus->parentWidget()->objectName()
                                                          : Focus->objectName();
        QCOMPARE(Got, Name);
    }
    QCOMPARE(P->NumberEdit()->selectedText(), P->NumberEdit()->text());
}

void TestMainWindow::accelerators_data() {
    QTest::addColumn<int>("Key");
    QTest::addColumn<QString>("Button");
    QTest::newRow("Alt+U") << int(Qt::Key_U) << "bbUndo";
    QTest::newRow("Alt+S") << int(Qt::Key_S) << "bbSetGrid";
    QTest::newRow("Alt+C") << int(Qt::Key_C) << "bbReset";
    QTest::newRow("Alt+A") << int(Qt::Key_A) << "bbAbout";
}

void TestMainWindow::accelerators() {
    QFETCH(int, Key);
    QFETCH(QString, Button);
    QSignalSpy Clicked(P->Find<QPushButton>(qPrintable(Button)), &QAbstractButton::clicked);
    // An accelerator clicks its button at once, before any later input is handled.
    const QList<SeenBox> Boxes = WithBoxesClosed([&] {
        QTest::keyClick(P->fSudoku.windowHandle(), Qt::Key(Key), Qt::AltModifier);
        QCOMPARE(Clicked.count(), 1);
    });
    QCOMPARE(Boxes.size(), Button == "bbAbout" ? 1 : 0);
}

void TestMainWindow::boardSurvivesModalsAndActivation() {
    EnterDigit(*P, {1, 1, 1}, 5);
    QTest::mouseClick(P->Find<QPushButton>("bbSetGrid"), Qt::LeftButton);
    EnterDigit(*P, {3, 3, 9}, 4);
    const board::Board Before = P->fSudoku.Sudoku();

    const QList<SeenBox> About = WithBoxesClosed(
        [&] { QTest::mouseClick(P->Find<QPushButton>("bbAbout"), Qt::LeftButton); });
    QCOMPARE(About.size(), 1);
    TypeNumber(*P, QString());
    WithBoxesClosed([&] { ClickSquare(*P, {2, 2, 5}); });

    QWidget Other;
    Other.show();
    Other.activateWindow();
    QVERIFY(WaitActive(&Other));
    Other.close();
    P->fSudoku.showMinimized();
    P->fSudoku.showNormal();
    P->fSudoku.activateWindow();
    QVERIFY(WaitActive(&P->fSudoku));

    QCOMPARE(boardtext::Difference(P->fSudoku.Sudoku(), Before), std::string());
    QCOMPARE(P->Main({1, 1, 1})->text(), QStringLiteral("5"));
    QCOMPARE(P->Main({3, 3, 9})->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(LabelsDiffer(*P), QString());
}

void TestMainWindow::numberBox_data() {
    QTest::addColumn<QString>("Start");
    QTest::addColumn<QString>("Keys"); // typed at the end of the text; ^ Up, v Down, E Enter
    QTest::addColumn<QString>("Result");
    QTest::addColumn<int>("Value");
    QTest::newRow("up") << "4"
                        << "^"
                        << "5" << 5;
    QTest::newRow("up stops at 9") << "8"
                                   << "^^^"
                                   << "9" << 9;
    QTest::newRow("down stops at 1") << "2"
                                     << "vvv"
                                     << "1" << 1;
    QTest::newRow("up from empty") << ""
                                   << "^"
                                   << "2" << 2;
    QTest::newRow("up from 0") << "0"
                               << "^"
                               << "1" << 1;
    QTest::newRow("a letter is refused") << ""
                                         << "a"
                                         << "" << 1;
    QTest::newRow("a blank is refused") << ""
                                        << " "
                                        << "" << 1;
    QTest::newRow("one character only") << "3"
                                        << "4"
                                        << "3" << 3;
    QTest::newRow("a digit") << ""
                             << "7"
                             << "7" << 7;
    QTest::newRow("zero") << ""
                          << "0"
                          << "0" << 0;
    QTest::newRow("plus") << ""
                          << "+"
                          << "+" << 1;
    QTest::newRow("minus") << ""
                           << "-"
                           << "-" << 1;
    QTest::newRow("decimal separator")
        << "" << QLocale().decimalPoint() << QLocale().decimalPoint() << 1;
    QTest::newRow("enter is refused") << "6"
                                      << "E"
                                      << "6" << 6;
}

void TestMainWindow::numberBox() {
    QFETCH(QString, Start);
    QFETCH(QString, Keys);
    QFETCH(QString, Result);
    QFETCH(int, Value);
    TypeNumber(*P, Start);
    QLineEdit* Edit = P->NumberEdit();
    QCOMPARE(Edit->text(), Start);
    Edit->deselect();
    Edit->end(false);
    for (const QChar K : Keys) {
        if (K == '^')
            QTest::keyClick(Edit, Qt::Key_Up);
        else if (K == 'v')
            QTest::keyClick(Edit, Qt::Key_Down);
        else if (K == 'E')
            QTest::keyClick(Edit, Qt::Key_Return);
        else
            QTest::keyClicks(Edit, QString(K));
    }
    QCOMPARE(Edit->text(), Result);
    QCOMPARE(P->Find<TSpinEdit>("SpinEdit1")->Value(), Value);
}

void TestMainWindow::numberBoxFocus() {
    // Leaving the box with 0 puts it back in range; an empty box stays as it is.
    TypeNumber(*P, QStringLiteral("0"));
    QTest::keyClick(P->NumberEdit(), Qt::Key_Tab);
    QCOMPARE(P->NumberEdit()->text(), QStringLiteral("1"));
    TypeNumber(*P, QString());
    QTest::keyClick(P->NumberEdit(), Qt::Key_Tab);
    QCOMPARE(P->NumberEdit()->text(), QString());
    // Coming back by Tab selects the whole text.
    TypeNumber(*P, QStringLiteral("6"));
    QTest::keyClick(P->NumberEdit(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QVERIFY(P->NumberEdit()->hasFocus());
    QCOMPARE(P->NumberEdit()->selectedText(), QStringLiteral("6"));
}

void TestMainWindow::numberBoxPasteAndDrop_data() {
    QTest::addColumn<QString>("Start");
    QTest::addColumn<bool>("Drop"); // else paste over the selected text
    QTest::addColumn<QString>("Text");
    QTest::addColumn<QString>("Result");
    QTest::newRow("paste a digit") << "3" << false << "7"
                                   << "7";
    // As when typing "1" then "2": the second character finds the box full.
    QTest::newRow("paste two digits") << "3" << false << "12"
                                      << "1";
    QTest::newRow("paste a letter and a digit") << "3" << false << "x5"
                                                << "3";
    QTest::newRow("paste a letter") << "3" << false << "x"
                                    << "3";
    QTest::newRow("paste a sign") << "3" << false << "-"
                                  << "-";
    // The number box takes no drops at all.
    QTest::newRow("drop a digit on nothing") << "" << true << "8"
                                             << "";
    QTest::newRow("drop two digits") << "" << true << "45"
                                     << "";
    QTest::newRow("drop a digit beside one") << "3" << true << "8"
                                             << "3";
    QTest::newRow("drop a letter") << "" << true << "q"
                                   << "";
}

void TestMainWindow::numberBoxPasteAndDrop() {
    QFETCH(QString, Start);
    QFETCH(bool, Drop);
    QFETCH(QString, Text);
    QFETCH(QString, Result);
    TypeNumber(*P, Start);
    QLineEdit* Edit = P->NumberEdit();
    if (Drop) {
        QMimeData Data;
        Data.setText(Text);
        const QPointF At = Edit->rect().center();
        QDragEnterEvent Enter(At.toPoint(), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Edit, &Enter);
        QDragMoveEvent Move(At.toPoint(), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Edit, &Move);
        QDropEvent Dropped(At, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Edit, &Dropped);
    } else {
        QGuiApplication::clipboard()->setText(Text);
        Edit->selectAll();
        Edit->paste(); // the box's own menu entry: Ctrl+V pastes a whole puzzle now
    }
    QCOMPARE(Edit->text(), Result);
}

void TestMainWindow::clickPlacesAndDraws() {
    EnterDigit(*P, SquareAt(2, 5), 7);
    const board::Board& B = P->fSudoku.Sudoku();
    QCOMPARE(B.EntryCount(), 1);
    QCOMPARE(B.EntryAt(1).Where, (Square{2, 1, 5}));
    QCOMPARE(B.EntryAt(1).Digit, 7);
    QCOMPARE(P->Main({2, 1, 5})->text(), QStringLiteral("7"));
    QCOMPARE(P->Plan({2, 1, 5})->text(), QString());
    QCOMPARE(P->Plan({2, 1, 1})->text(), QStringLiteral("1 2 3\n4 5 6\n  8 9"));
    QCOMPARE(P->Plan({1, 1, 1})->text(), FullPlan);
    QCOMPARE(LabelsDiffer(*P), QString());
    // The number box is ready for the next digit.
    QVERIFY(P->NumberEdit()->hasFocus());
    QCOMPARE(P->NumberEdit()->selectedText(), QStringLiteral("7"));
    // The digit is drawn black, centred, in the square's picture.
    const QImage Square = P->Main({2, 1, 5})->grab().toImage();
    QVERIFY(Square.pixelColor(20, 20) != Square.pixelColor(1, 1) ||
            Square.pixelColor(18, 14) != Square.pixelColor(1, 1));
}

void TestMainWindow::clicksThatDoNothing_data() {
    QTest::addColumn<QString>("Number");
    QTest::addColumn<QString>("Target");
    QTest::newRow("zero") << "0"
                          << "main";
    QTest::newRow("struck digit") << "5"
                                  << "main";
    QTest::newRow("filled square") << "3"
                                   << "filled";
    QTest::newRow("plan square") << "2"
                                 << "plan";
    QTest::newRow("main panel") << "2"
                                << "Panel1";
    QTest::newRow("plan image") << "2"
                                << "Image2";
}

void TestMainWindow::clicksThatDoNothing() {
    QFETCH(QString, Number);
    QFETCH(QString, Target);
    EnterDigit(*P, {1, 1, 1}, 5);
    const board::Board Before = P->fSudoku.Sudoku();
    TypeNumber(*P, Number);
    QWidget* Widget = Target == "main"     ? static_cast<QWidget*>(P->Main({1, 1, 2}))
                      : Target == "filled" ? P->Main({1, 1, 1})
                      : Target == "plan"   ? P->Plan({1, 1, 2})
                                           : P->Find(qPrintable(Target));
    const QList<SeenBox> Boxes =
        WithBoxesClosed([&] { QTest::mouseClick(Widget, Qt::LeftButton); });
    QCOMPARE(Boxes.size(), 0);
    QCOMPARE(boardtext::Difference(P->fSudoku.Sudoku(), Before), std::string());
    QCOMPARE(LabelsDiffer(*P), QString());
}

void TestMainWindow::conversionError_data() {
    QTest::addColumn<QString>("Number");
    QTest::addColumn<QString>("Message");
    QTest::newRow("empty") << ""
                           << "'' is not a valid integer value.";
    QTest::newRow("plus") << "+"
                          << "'+' is not a valid integer value.";
    QTest::newRow("minus") << "-"
                           << "'-' is not a valid integer value.";
    QTest::newRow("separator") << QLocale().decimalPoint()
                               << "'" + QLocale().decimalPoint() +
                                      "' is not a valid integer value.";
}

void TestMainWindow::conversionError() {
    QFETCH(QString, Number);
    QFETCH(QString, Message);
    EnterDigit(*P, {1, 1, 1}, 5);
    const board::Board Before = P->fSudoku.Sudoku();
    TypeNumber(*P, Number);
    const QList<SeenBox> Boxes = WithBoxesClosed([&] { ClickSquare(*P, {2, 2, 5}); });
    QCOMPARE(Boxes.size(), 1);
    QCOMPARE(Boxes[0].Title, QStringLiteral("Vintrel"));
    QCOMPARE(Boxes[0].Text, Message);
    QCOMPARE(Boxes[0].Icon, QMessageBox::Critical);
    QCOMPARE(Boxes[0].ButtonCount, 1);
    QCOMPARE(boardtext::Difference(P->fSudoku.Sudoku(), Before), std::string());
    QCOMPARE(P->Main({2, 2, 5})->text(), QString());
    QCOMPARE(LabelsDiffer(*P), QString());
    // The program goes on.
    EnterDigit(*P, {2, 2, 5}, 3);
    QCOMPARE(P->fSudoku.Sudoku().EntryCount(), 2);
}

void TestMainWindow::markedSquaresDrawn() {
    // The top row but its first square: (1, 1, 1) can only be 7.
    const QString Row = QStringLiteral("12345689");
    for (int Col = 2; Col <= 9; ++Col)
        EnterDigit(*P, SquareAt(1, Col), Row[Col - 2].digitValue());
    QLabel* Single = P->Plan({1, 1, 1});
    QCOMPARE(Single->text(), QStringLiteral("7"));
    QCOMPARE(Single->font().pixelSize(), 24);
    QVERIFY(Single->font().bold());
    QCOMPARE(Single->alignment(), Qt::AlignCenter);
    QCOMPARE(Single->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(LabelsDiffer(*P), QString());
    // Clear gives every plan square its small black look back.
    QTest::mouseClick(P->Find<QPushButton>("bbReset"), Qt::LeftButton);
    QCOMPARE(Single->text(), FullPlan);
    QCOMPARE(Single->font().pixelSize(), 11);
    QVERIFY(!Single->font().bold());
    QCOMPARE(Single->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QCOMPARE(LabelsDiffer(*P), QString());
}

// 30 clues, Set Sudoku, 5 more in red; five Undos take the red ones back one by one and the
// sixth says the printed puzzle is reached, leaving the 30.
void TestMainWindow::undoSetScenario() {
    const auto Placements = boardtext::Parse(boardtext::SampleSolution);
    for (int K = 0; K < 30; ++K)
        EnterDigit(*P, Placements[K].Where, Placements[K].Digit);
    QTest::mouseClick(P->Find<QPushButton>("bbSetGrid"), Qt::LeftButton);
    QCOMPARE(P->Find("bbSetGrid")->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    for (int K = 30; K < 35; ++K)
        EnterDigit(*P, Placements[K].Where, Placements[K].Digit);
    for (int K = 0; K < 35; ++K)
        QCOMPARE(P->Main(Placements[K].Where)->palette().color(QPalette::WindowText),
                 K < 30 ? QColor(Qt::black) : QColor(255, 0, 0));

    QPushButton* Undo = P->Find<QPushButton>("bbUndo");
    for (int K = 34; K >= 30; --K) {
        QCOMPARE(WithBoxesClosed([&] { QTest::mouseClick(Undo, Qt::LeftButton); }).size(), 0);
        QCOMPARE(P->fSudoku.Sudoku().EntryCount(), K);
        QCOMPARE(P->Main(Placements[K].Where)->text(), QStringLiteral(" "));
        QCOMPARE(LabelsDiffer(*P), QString());
        QCOMPARE(
            boardtext::Difference(P->fSudoku.Sudoku(), boardtext::Replayed(P->fSudoku.Sudoku(), K)),
            std::string());
    }
    const QList<SeenBox> Boxes = WithBoxesClosed([&] { QTest::mouseClick(Undo, Qt::LeftButton); });
    QCOMPARE(Boxes.size(), 1);
    QCOMPARE(Boxes[0].Title, QStringLiteral("Information"));
    QCOMPARE(Boxes[0].Icon, QMessageBox::Information);
    QCOMPARE(Boxes[0].ButtonCount, 1);
    QCOMPARE(Boxes[0].Text, QStringLiteral("You have reached the 'Sudoku Grid', use [Clear Sudoku] "
                                           "to start again."));
    QCOMPARE(P->fSudoku.Sudoku().EntryCount(), 30);
    QCOMPARE(LabelsDiffer(*P), QString());
}

void TestMainWindow::undoAfterSetOnEmptyBoard() {
    QPushButton* Undo = P->Find<QPushButton>("bbUndo");
    QTest::mouseClick(P->Find<QPushButton>("bbSetGrid"), Qt::LeftButton);
    QCOMPARE(WithBoxesClosed([&] { QTest::mouseClick(Undo, Qt::LeftButton); }).size(), 1);
    EnterDigit(*P, {1, 1, 1}, 5);
    EnterDigit(*P, {3, 3, 9}, 4);
    QCOMPARE(P->Main({1, 1, 1})->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QTest::mouseClick(Undo, Qt::LeftButton);
    QCOMPARE(P->Main({3, 3, 9})->text(), QStringLiteral(" "));
    TypeNumber(*P, QStringLiteral("8"));
    QTest::mouseClick(Undo, Qt::LeftButton); // the last entry: the set-up runs
    QCOMPARE(P->Main({1, 1, 1})->text(), QString());
    QCOMPARE(P->Find("bbSetGrid")->palette().color(QPalette::ButtonText), QColor(Qt::black));
    QCOMPARE(P->NumberEdit()->text(), QStringLiteral("1"));
    QCOMPARE(P->fSudoku.Sudoku().GridCount(), 0);
    QCOMPARE(WithBoxesClosed([&] { QTest::mouseClick(Undo, Qt::LeftButton); }).size(), 0);
    QTest::mouseClick(P->Find<QPushButton>("bbSetGrid"), Qt::LeftButton);
    QVERIFY(P->fSudoku.Sudoku().IsSet());
    QCOMPARE(LabelsDiffer(*P), QString());
}

void TestMainWindow::clearWhileSet() {
    EnterDigit(*P, {1, 1, 1}, 5);
    QTest::mouseClick(P->Find<QPushButton>("bbSetGrid"), Qt::LeftButton);
    EnterDigit(*P, {1, 1, 2}, 4);
    TypeNumber(*P, QStringLiteral("+"));
    QTest::mouseClick(P->Find<QPushButton>("bbReset"), Qt::LeftButton);
    QCOMPARE(boardtext::Difference(P->fSudoku.Sudoku(), board::Board()), std::string());
    QCOMPARE(LabelsDiffer(*P), QString());
    QCOMPARE(P->NumberEdit()->text(), QStringLiteral("1"));
    QCOMPARE(P->NumberEdit()->selectedText(), QStringLiteral("1"));
    QVERIFY(P->NumberEdit()->hasFocus());
    QCOMPARE(WithBoxesClosed([&] {
                 QTest::mouseClick(P->Find<QPushButton>("bbUndo"), Qt::LeftButton);
             }).size(),
             0);
    EnterDigit(*P, {1, 1, 1}, 2);
    QCOMPARE(P->Main({1, 1, 1})->palette().color(QPalette::WindowText), QColor(Qt::black));
}

void TestMainWindow::closingEndsTheProgram() {
    EnterDigit(*P, {1, 1, 1}, 5);
    QTest::mouseClick(P->Find<QPushButton>("bbSetGrid"), Qt::LeftButton);
    // The application quits once its last window closes; the window is one that counts.
    QVERIFY(QApplication::quitOnLastWindowClosed());
    QVERIFY(P->fSudoku.testAttribute(Qt::WA_QuitOnClose));
    bool Closed = false;
    const QList<SeenBox> Boxes = WithBoxesClosed([&] { Closed = P->fSudoku.close(); });
    QCOMPARE(Boxes.size(), 0); // nothing is asked
    QVERIFY(Closed);
    QVERIFY(!P->fSudoku.isVisible());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
