// SPDX-License-Identifier: GPL-3.0-or-later
#include "uSudoku.h"

#include "BlinkRest.h"
#include "CustomLabel.h"
#include "ErrorHandler.h"
#include "FocusFrame.h"
#include "Image.h"
#include "Panel.h"
#include "PictureModule.h"
#include "PuzzleText.h"
#include "SaveFormat.h"
#include "Solver.h"
#include "SpinEdit.h"
#include "Storage.h"
#include "uSudokuHelp.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcutEvent>
#include <QStandardPaths>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace {

constexpr int PanelSize = 372;
constexpr int Margin = 2;
const QColor Red(255, 0, 0);
constexpr int CursorRest = 10000; // ms without input before the number box's cursor rests

QFont Font(const char* Family, int PixelSize, bool Bold) {
    QFont F{QString::fromLatin1(Family)};
    F.setPixelSize(PixelSize);
    F.setBold(Bold);
    return F;
}

QColor ColourOf(board::Colour C) {
    return C == board::Colour::Red ? Red : QColor(Qt::black);
}

void SetColour(QWidget* Widget, QPalette::ColorRole Role, const QColor& Colour) {
    if (Widget->palette().color(Role) == Colour)
        return;
    QPalette P = Widget->palette();
    P.setColor(Role, Colour);
    Widget->setPalette(P);
}

void SetFont(QWidget* Widget, const QFont& F) {
    if (Widget->font() != F)
        Widget->setFont(F);
}

void SetText(QLabel* Label, const QString& Text) {
    if (Label->text() != Text)
        Label->setText(Text);
}

void SetAlignment(QLabel* Label, Qt::Alignment Alignment) {
    if (Label->alignment() != Alignment)
        Label->setAlignment(Alignment);
}

// A plan caption lists the possible digits in 18 characters; the square shows them as three
// lines of three, each digit keeping its place. Qt's word wrap would let the digits after a
// blank slide left at a line break, so the lines are split here.
QString PlanText(const board::PlanLook& Look) {
    const QString Caption = QString::fromStdString(Look.Caption);
    if (Caption.size() != 18)
        return Caption;
    return Caption.mid(0, 5) + QLatin1Char('\n') + Caption.mid(6, 5) + QLatin1Char('\n') +
           Caption.mid(12, 5);
}

QLabel* MakeLabel(QWidget* Parent, const char* Name, QRect Geometry, const QString& Text) {
    auto* Label = new QLabel(Text, Parent);
    Label->setObjectName(QString::fromLatin1(Name));
    Label->setTextFormat(Qt::PlainText);
    Label->setGeometry(Geometry);
    return Label;
}

QPushButton* MakeButton(QWidget* Parent, const char* Name, QRect Geometry, const QString& Text,
                        const QString& Hint) {
    auto* Button = new QPushButton(Text, Parent);
    Button->setObjectName(QString::fromLatin1(Name));
    Button->setGeometry(Geometry);
    Button->setFont(Font("Arial", 13, true));
    Button->setFocusPolicy(Qt::StrongFocus);
    Button->setAutoDefault(false);
    Button->setToolTip(Hint);
    return Button;
}

TCustomLabel* MakeSquare(QWidget* Parent, const QString& Name) {
    auto* Square = new TCustomLabel(Parent);
    Square->setObjectName(Name);
    Square->setTextFormat(Qt::PlainText);
    return Square;
}

} // namespace

TfSudoku::TfSudoku(QWidget* Parent)
    : QWidget(Parent) {
    CreateControls();
    FormCreate();
    RestBlinkingAfter(CursorRest);
}

void TfSudoku::CreateControls() {
    setObjectName(QStringLiteral("fSudoku"));
    setWindowTitle(tr("Vintrel"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(767, 441);
    setFont(Font("Arial", 16, true));
    if (const QScreen* Screen = QGuiApplication::primaryScreen())
        move(StartPosition(Screen->availableGeometry(), size()));

    Label163 = MakeLabel(this, "Label163", {5, 5, 371, 19}, tr("Main Sudoku Panel"));
    Label163->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label164 = MakeLabel(this, "Label164", {390, 5, 371, 19}, tr("Vintrel Panel"));
    Label164->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(5, 25, PanelSize, PanelSize);
    Panel1->SetColour(Qt::white);
    Image1 = new TImage(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Panel1->SetClientChild(Image1);
    for (int N = 1; N <= board::SquareCount; ++N)
        DeclaredMain[N - 1] =
            MakeSquare(Panel1, N == 1 ? QStringLiteral("lMain") : QStringLiteral("Label%1").arg(N));
    lMain = DeclaredMain[0];
    lMain->setFont(Font("Arial", 24, true));
    lMain->setText(QStringLiteral("9"));
    lMain->OnClick = [this](TCustomLabel* Sender) { lMainClick(Sender); };

    Panel2 = new TPanel(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(390, 25, PanelSize, PanelSize);
    Panel2->SetColour(palette().color(QPalette::Button));
    Image2 = new TImage(Panel2);
    Image2->setObjectName(QStringLiteral("Image2"));
    Panel2->SetClientChild(Image2);
    for (int N = 1; N <= board::SquareCount; ++N)
        DeclaredPlan[N - 1] = MakeSquare(Panel2, N == 1 ? QStringLiteral("lPlan")
                                                        : QStringLiteral("Label%1").arg(N + 81));
    lPlan = DeclaredPlan[0];
    lPlan->setFont(Font("Courier New", 11, false));

    Label1 = MakeLabel(this, "Label1", {5, 410, 0, 0}, tr("Number to be entered:"));
    Label1->adjustSize();
    SpinEdit1 = new TSpinEdit(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setGeometry(180, 405, 51, 32);
    // A wider face than Arial's stand-in would run the caption under the number box.
    for (QFont Smaller = Label1->font();
         Label1->geometry().right() >= SpinEdit1->x() && Smaller.pixelSize() > 8;) {
        Smaller.setPixelSize(Smaller.pixelSize() - 1);
        Label1->setFont(Smaller);
        Label1->adjustSize();
    }
    SpinEdit1->setAccessibleName(tr("Number to be entered"));
    SpinEdit1->setFont(Font("Arial", 19, true));
    Label82 = MakeLabel(this, "Label82", {235, 405, 146, 26},
                        tr("Set the number to be entered and click a square."));
    Label82->setFont(Font("Arial", 11, false));
    Label82->setWordWrap(true);
    Label82->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    bbUndo = MakeButton(this, "bbUndo", {390, 405, 81, 31}, tr("&Undo"),
                        tr("Clears the last number entered.\n"
                           "Allows you to go back to the\n"
                           "start of the Sudoku Grid "));
    bbSetGrid = MakeButton(this, "bbSetGrid", {475, 405, 101, 31}, tr("&Set Sudoku"),
                           tr("Click here when you have\n"
                              "entered the printed Sudoku"));
    bbReset = MakeButton(this, "bbReset", {575, 405, 101, 31}, tr("&Clear Sudoku"),
                         tr("Clears the complete Sudoku"));
    bbAbout = MakeButton(this, "bbAbout", {680, 405, 81, 31}, tr("&About"),
                         tr("Display the About dialog box"));
    connect(bbUndo, &QPushButton::clicked, this, [this] { bbUndoClick(); });
    connect(bbSetGrid, &QPushButton::clicked, this, [this] { bbSetGridClick(); });
    connect(bbReset, &QPushButton::clicked, this, [this] { bbResetClick(); });
    connect(bbAbout, &QPushButton::clicked, this, [this] { bbAboutClick(); });

    setTabOrder(SpinEdit1, bbReset);
    setTabOrder(bbReset, bbAbout);
    setTabOrder(bbAbout, bbUndo);
    setTabOrder(bbUndo, bbSetGrid);

    for (QPushButton* Button : {bbUndo, bbSetGrid, bbReset, bbAbout}) {
        Button->setAccessibleName(QString(Button->text()).remove(QLatin1Char('&')));
        Button->installEventFilter(this);
    }
    SpinEdit1->installEventFilter(this);
    SpinEdit1->findChild<QLineEdit*>()->installEventFilter(this);

    // The main grid takes the keyboard focus only through F6, never through Tab.
    Panel1->setFocusPolicy(Qt::NoFocus);
    Panel1->setAccessibleName(Label163->text());
    Panel2->setAccessibleName(Label164->text());
    Panel1->installEventFilter(this);
    Frame = new TFocusFrame(Panel1);
    Frame->setObjectName(QStringLiteral("FocusFrame"));
    Frame->hide();
    for (TPanel* Panel : {Panel1, Panel2}) {
        Panel->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(Panel, &QWidget::customContextMenuRequested, this,
                [this, Panel](const QPoint& Position) { ShowGridMenu(Panel, Position); });
    }
    setAcceptDrops(true);
    CreateCommands();
}

QPoint TfSudoku::StartPosition(const QRect& Available, const QSize& Size) {
    const QPoint Centred = Available.center() - QRect(QPoint(0, 0), Size).center();
    return {std::max(Centred.x(), Available.left()), std::max(Centred.y(), Available.top())};
}

void TfSudoku::CreateCommands() {
    struct Spec {
        Command Which;
        const char* Name;
        QString Text;
        QList<QKeySequence> Keys;
        void (TfSudoku::*Handler)();
    };
    const Spec Specs[] = {
        {Command::Undo,
         "actionUndo",
         tr("&Undo"),
         {QKeySequence(Qt::CTRL | Qt::Key_Z)},
         &TfSudoku::bbUndoClick},
        {Command::Redo,
         "actionRedo",
         tr("&Redo"),
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
         &TfSudoku::RedoClick},
        {Command::TakeBack,
         "actionTakeBack",
         tr("&Take Back This Entry"),
         {QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)},
         &TfSudoku::TakeBackClick},
        {Command::CopyPuzzle,
         "actionCopyPuzzle",
         tr("&Copy Puzzle"),
         {QKeySequence(Qt::CTRL | Qt::Key_C)},
         &TfSudoku::CopyPuzzleClick},
        {Command::CopyBoard,
         "actionCopyBoard",
         tr("Copy &Board"),
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
         &TfSudoku::CopyBoardClick},
        {Command::Paste,
         "actionPaste",
         tr("&Paste Puzzle"),
         {QKeySequence(Qt::CTRL | Qt::Key_V)},
         &TfSudoku::PasteClick},
        {Command::Open,
         "actionOpen",
         tr("&Open..."),
         {QKeySequence(Qt::CTRL | Qt::Key_O)},
         &TfSudoku::OpenClick},
        {Command::SaveAs,
         "actionSaveAs",
         tr("Save &As..."),
         {QKeySequence(Qt::CTRL | Qt::Key_S)},
         &TfSudoku::SaveAsClick},
        {Command::Check,
         "actionCheck",
         tr("Chec&k Board"),
         {QKeySequence(Qt::CTRL | Qt::Key_K)},
         &TfSudoku::CheckClick},
        {Command::Help,
         "actionHelp",
         tr("&Help"),
         {QKeySequence(Qt::Key_F1)},
         &TfSudoku::HelpClick},
        {Command::GridFocus,
         "actionGridFocus",
         tr("Main Grid"),
         {QKeySequence(Qt::Key_F6)},
         &TfSudoku::GridFocusClick},
        {Command::ChangeEntry,
         "actionChangeEntry",
         tr("Chan&ge This Entry"),
         {},
         &TfSudoku::ChangeEntryClick},
        {Command::BringBack,
         "actionBringBack",
         tr("Bring Back C&leared Board"),
         {},
         &TfSudoku::BringBackClick},
        {Command::NextStep,
         "actionNextStep",
         tr("&Next Step"),
         {QKeySequence(Qt::CTRL | Qt::Key_H)},
         &TfSudoku::NextStepClick},
    };
    for (const Spec& S : Specs) {
        auto* A = new QAction(S.Text, this);
        A->setObjectName(QString::fromLatin1(S.Name));
        A->setShortcuts(S.Keys);
        // Taking back by key acts on the framed square, so only while the grid has the focus.
        A->setShortcutContext(S.Which == Command::TakeBack ? Qt::WidgetShortcut
                                                           : Qt::WindowShortcut);
        (S.Which == Command::TakeBack ? static_cast<QWidget*>(Panel1) : this)->addAction(A);
        connect(A, &QAction::triggered, this, [this, Handler = S.Handler] { (this->*Handler)(); });
        Actions[static_cast<std::size_t>(S.Which)] = A;
    }

    Menu = new QMenu(this);
    Menu->setObjectName(QStringLiteral("GridMenu"));
    for (const Command C : {Command::Undo, Command::Redo, Command::BringBack})
        Menu->addAction(Action(C));
    Menu->addSeparator();
    for (const Command C : {Command::TakeBack, Command::ChangeEntry})
        Menu->addAction(Action(C));
    Menu->addSeparator();
    for (const Command C : {Command::CopyPuzzle, Command::CopyBoard, Command::Paste})
        Menu->addAction(Action(C));
    Menu->addSeparator();
    for (const Command C : {Command::Open, Command::SaveAs})
        Menu->addAction(Action(C));
    Menu->addSeparator();
    Menu->addAction(Action(Command::Check));
    Menu->addAction(Action(Command::NextStep));
    Menu->addSeparator();
    Menu->addAction(Action(Command::Help));
    DrawActions();
}

void TfSudoku::FormCreate() {
    MainLabels = DeclaredMain;
    PlanLabels = DeclaredPlan;
    NamedPlan.fill(-1);
    // A screen reader walks a grid's squares in the order of its children: make that the
    // reading order (the labels never overlap, so nothing on screen changes).
    for (int Row = 1; Row <= 9; ++Row)
        for (int Column = 1; Column <= 9; ++Column) {
            MainLabels[board::Index(board::SquareAt(Row, Column))]->raise();
            PlanLabels[board::Index(board::SquareAt(Row, Column))]->raise();
        }
    for (int I = 0; I < board::SquareCount; ++I)
        Places[static_cast<std::size_t>(I)] = tr("Row %1, column %2: ")
                                                  .arg(board::GridRow(board::SquareOf(I)))
                                                  .arg(board::GridColumn(board::SquareOf(I)));
}

bool TfSudoku::event(QEvent* Event) {
    if (Event->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(Event);
}

void TfSudoku::showEvent(QShowEvent* Event) {
    // A desktop may show the window without handing it the focus; the board must be laid out
    // before the user can click it all the same.
    FormActivate();
    QWidget::showEvent(Event);
}

void TfSudoku::FormActivate() {
    if (Activated)
        return;
    Activated = true;
    SetUpScreen();
}

void TfSudoku::SetUpScreen() {
    Panel1->resize(PanelSize, PanelSize);
    Panel2->resize(Panel1->size());
    // Nearest integer, an exact half going to the even neighbour.
    const int CellWidth = static_cast<int>(std::nearbyint(Panel1->width() / 9.0));
    const int CellHeight = static_cast<int>(std::nearbyint(Panel1->height() / 9.0));
    Panel1->SetBevelInner(TPanel::TBevel::None);
    Panel2->SetBevelInner(TPanel::TBevel::None);

    Engine.SetUp();

    for (int I = 0; I < board::SquareCount; ++I) {
        const board::Square Where = board::SquareOf(I);
        const QRect Place(Margin + CellWidth * (board::GridColumn(Where) - 1),
                          Margin + CellHeight * (board::GridRow(Where) - 1), CellWidth, CellHeight);
        TCustomLabel* Main = MainLabels[I];
        Main->OnClick = lMain->OnClick;
        Main->setWordWrap(true);
        Main->setGeometry(Place);
        TCustomLabel* Plan = PlanLabels[I];
        Plan->OnClick = nullptr;
        Plan->setWordWrap(true);
        Plan->setGeometry(Place);
    }
    DrawBoard();

    DrawGrid(Image1, CellWidth, CellHeight);
    Image2->lower();
    DrawGrid(Image2, CellWidth, CellHeight);
    Image2->lower();

    SpinEdit1->SetValue(1);
    NumberBoxReady();
}

void TfSudoku::DrawGrid(TImage* Image, int CellWidth, int CellHeight) {
    const QRect Bounds = Image->geometry();
    Image->Rectangle(1, 1, Bounds.width() + 2, Bounds.height() + 1);
    for (int I = 1; I <= 10; ++I) {
        const int PenWidth = (I - 1) % 3 == 0 ? 2 : 1;
        const int X = Margin + (I - 1) * CellWidth;
        const int Y = Margin + (I - 1) * CellHeight;
        Image->Line({X, Bounds.top() + 2}, {X, Bounds.height() - 2}, PenWidth);
        Image->Line({Bounds.left() + 2, Y}, {Bounds.width() - 2, Y}, PenWidth);
    }
}

void TfSudoku::DrawBoard() {
    const QFont MainFont = Font("Arial", 24, true);
    const QFont PlanSmall = Font("Courier New", 11, false);
    const QFont PlanSmallBold = Font("Courier New", 11, true);
    const QFont PlanLarge = Font("Courier New", 24, true); // 18 pt
    for (int I = 0; I < board::SquareCount; ++I) {
        const board::Square Where = board::SquareOf(I);
        const board::MainLook Main = Engine.Main(Where);
        TCustomLabel* MainLabel = MainLabels[I];
        SetFont(MainLabel, MainFont);
        SetAlignment(MainLabel, Qt::AlignCenter);
        SetColour(MainLabel, QPalette::WindowText, ColourOf(Main.FontColour));
        SetText(MainLabel, QString::fromStdString(Main.Caption));

        const board::PlanLook Plan = Engine.Plan(Where);
        TCustomLabel* PlanLabel = PlanLabels[I];
        SetFont(PlanLabel, Plan.Large ? PlanLarge : Plan.Bold ? PlanSmallBold : PlanSmall);
        SetAlignment(PlanLabel, Plan.Large ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
        SetColour(PlanLabel, QPalette::WindowText, ColourOf(Plan.FontColour));
        SetText(PlanLabel, PlanText(Plan));

        // What a screen reader says, and the why of a red square, redone only where they change.
        const char Shown = Main.Caption.empty() ? ' ' : Main.Caption[0];
        if (NamedMain[I] != Shown) {
            NamedMain[I] = Shown;
            MainLabel->setAccessibleName(
                Places[I] + (Shown == ' ' ? tr("empty") : QString(QLatin1Char(Shown))));
        }
        const board::Candidates Possible = Engine.Possible(Where);
        if (NamedPlan[I] != Possible) {
            NamedPlan[I] = Possible;
            QStringList Digits;
            for (int D = 1; D <= 9; ++D)
                if ((Possible >> (D - 1) & 1U) != 0)
                    Digits.append(QString::number(D));
            PlanLabel->setAccessibleName(
                Places[I] + (Digits.isEmpty() ? tr("none") : Digits.join(QStringLiteral(", "))));
        }
        QStringList Reasons;
        for (const board::Message& Reason : Engine.Why(Where))
            Reasons.append(Translated(Reason));
        const QString Why = Reasons.join(QLatin1Char('\n'));
        if (PlanLabel->toolTip() != Why) {
            PlanLabel->setToolTip(Why);
            PlanLabel->setAccessibleDescription(Why);
        }
    }
    SetColour(bbSetGrid, QPalette::ButtonText, Engine.IsSet() ? Red : QColor(Qt::black));
}

void TfSudoku::NumberBoxReady() {
    SpinEdit1->SelectAll();
    SpinEdit1->setFocus(Qt::OtherFocusReason);
}

std::optional<int> TfSudoku::NumberBoxDigit() const {
    const int Value = SpinEdit1->Value();
    if (Value < TSpinEdit::MinValue || Value > TSpinEdit::MaxValue)
        return std::nullopt;
    const QString Text = SpinEdit1->Text();
    const std::optional<int> Digit = IntegerOf(Text);
    if (!Digit)
        throw EUserError(tr("'%1' is not a valid integer value").arg(Text).toStdString());
    return Digit;
}

bool TfSudoku::EnterAt(board::Square Where) {
    PendingTip.reset(); // a tip not shown yet belongs to an earlier action
    const std::optional<int> Digit = NumberBoxDigit();
    if (!Digit)
        return false;
    if (!Engine.Enter(Where, *Digit)) {
        Refused(Where, *Digit);
        return false;
    }
    ForgetCleared();
    DrawBoard();
    Changed();
    return true;
}

// The board stays as it is. The tooltip is shown once the click or key is over, since Qt takes
// a tooltip away at the next mouse button or key event, the release of this one included.
void TfSudoku::Refused(board::Square Where, int Digit) {
    PendingTip = {Where, Engine.EntryOf(Where) != 0
                             ? tr("This square is filled: right-click to change or take back "
                                  "its entry.")
                             : Translated(Engine.Clash(Where, Digit))};
}

void TfSudoku::ShowPendingTip() {
    if (!PendingTip)
        return;
    TCustomLabel* Square = MainLabels[static_cast<std::size_t>(board::Index(PendingTip->Where))];
    const QString Why = PendingTip->Text;
    PendingTip.reset();
    QMetaObject::invokeMethod(
        Square,
        [Square, Why] {
            QToolTip::showText(Square->mapToGlobal(QPoint(Square->width() / 2, Square->height())),
                               Why, Square);
        },
        Qt::QueuedConnection);
}

void TfSudoku::lMainClick(TCustomLabel* Sender) {
    Guarded([&] {
        const auto Found = std::find(MainLabels.cbegin(), MainLabels.cend(), Sender);
        if (Found == MainLabels.cend())
            return;
        if (EnterAt(board::SquareOf(static_cast<int>(Found - MainLabels.cbegin()))))
            NumberBoxReady();
        else
            ShowPendingTip();
    });
}

void TfSudoku::bbUndoClick() {
    switch (Engine.Undo()) {
    case board::Board::UndoOutcome::Nothing:
        return;
    case board::Board::UndoOutcome::ReachedGrid:
        ShowInformation(this, tr("You have reached the 'Sudoku Grid', use [Clear "
                                 "Sudoku] to start again."));
        return;
    case board::Board::UndoOutcome::Emptied:
        SetUpScreenWith(board::Board(Engine)); // what Undo took back stays for Redo
        Changed();
        return;
    case board::Board::UndoOutcome::TookBack:
        DrawBoard();
        Changed();
        NumberBoxReady();
        return;
    }
}

void TfSudoku::bbSetGridClick() {
    const bool WasSet = Engine.IsSet();
    Engine.SetGrid();
    DrawBoard();
    if (!WasSet)
        Changed();
}

void TfSudoku::bbResetClick() {
    // The cleared board is kept for Bring Back; clearing an empty board keeps the last one.
    if (Engine.EntryCount() > 0 || Engine.IsSet() || Engine.CanRedo()) {
        Cleared = Engine;
        ClearedHeld = true;
        if (ClearedFile)
            if (const QString Error = ClearedFile->Keep(Engine); !Error.isEmpty())
                KeepFailure(Error);
    }
    SetUpScreen();
    Changed();
}

void TfSudoku::BringBackClick() {
    if (!Cleared && ClearedFile) {
        Cleared = ClearedFile->Restore();
        if (!ClearedFile->RestoreNote().isEmpty())
            ShowError(ClearedFile->RestoreNote());
    }
    if (!Cleared) {
        ClearedHeld = false;
        DrawActions();
        QApplication::beep();
        return;
    }
    const board::Board Back = *Cleared;
    ForgetCleared();
    SetUpScreenWith(Back);
    Changed();
    NumberBoxReady();
}

void TfSudoku::ForgetCleared() {
    if (!ClearedHeld)
        return;
    Cleared.reset();
    ClearedHeld = false;
    if (ClearedFile)
        ClearedFile->Forget();
}

void TfSudoku::SetKeptBoard(const storage::KeptBoard* Kept) {
    KeptBoard = Kept;
    ClearedFile.reset();
    if (Kept) {
        ClearedFile = Kept->Cleared();
        // A keep that fails after the click, beside the event loop, is told here.
        QPointer<TfSudoku> Window(this);
        Kept->WhenLateFailure([Window](const QString& Cause) {
            QMetaObject::invokeMethod(
                qApp,
                [Window, Cause] {
                    if (Window)
                        Window->KeepFailure(Cause);
                },
                Qt::QueuedConnection);
        });
    }
    ClearedHeld = ClearedFile && ClearedFile->Held();
    DrawActions();
}

void TfSudoku::bbAboutClick() {
    if (AboutDialog)
        ExecModal(*AboutDialog);
}

void TfSudoku::RedoClick() {
    if (!Engine.Redo())
        return;
    DrawBoard();
    Changed();
    if (!Panel1->hasFocus())
        NumberBoxReady();
}

void TfSudoku::TakeBackClick() {
    TakeBack(MenuSquare.value_or(Framed()));
}

void TfSudoku::TakeBack(board::Square Where) {
    const int K = Engine.EntryOf(Where);
    if (K == 0) {
        QApplication::beep();
        return;
    }
    const bool InGrid = Panel1->hasFocus();
    if (Engine.TakeBack(K) == board::Board::TakeBackOutcome::Emptied)
        SetUpScreen();
    else
        DrawBoard();
    Changed();
    if (InGrid)
        Panel1->setFocus(Qt::OtherFocusReason);
}

void TfSudoku::CopyPuzzleClick() {
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(board::WritePuzzle(board::PrintedPuzzle(Engine))));
}

void TfSudoku::CopyBoardClick() {
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(board::WritePuzzle(board::Shown(Engine))));
}

namespace {

// The text a clipboard or a drop offers, asked for once: its list of formats, then the one text
// format chosen from it (another program may take up to Qt's time-out to answer each question).
// Nothing when it offers no text.
std::optional<QString> OfferedText(const QMimeData* Data, const QStringList& Formats) {
    if (Data == nullptr)
        return std::nullopt;
    for (const QLatin1String Format :
         {QLatin1String("text/plain;charset=utf-8"), QLatin1String("text/plain")})
        if (Formats.contains(Format))
            return QString::fromUtf8(Data->data(Format));
    return std::nullopt;
}

bool OffersText(const QStringList& Formats) {
    return Formats.contains(QLatin1String("text/plain")) ||
           Formats.contains(QLatin1String("text/plain;charset=utf-8"));
}

bool OffersPicture(const QStringList& Formats) {
    return std::any_of(Formats.begin(), Formats.end(), [](const QString& Format) {
        return Format.startsWith(QLatin1String("image/"));
    });
}

// The picture a source offers, when it offers one: its bytes in the first picture format.
std::optional<QByteArray> OfferedPicture(const QMimeData* Data, const QStringList& Formats) {
    if (Data == nullptr)
        return std::nullopt;
    for (const QString& Format : Formats)
        if (Format.startsWith(QLatin1String("image/")))
            return Data->data(Format);
    return std::nullopt;
}

// A busy cursor while another program is asked for data.
struct Waiting {
    Waiting() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Waiting() { QGuiApplication::restoreOverrideCursor(); }
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;
};

} // namespace

void TfSudoku::PasteClick() {
    std::optional<QString> Text;
    std::optional<QByteArray> Picture;
    {
        const Waiting Busy;
        const QMimeData* Data = QGuiApplication::clipboard()->mimeData();
        const QStringList Formats = Data ? Data->formats() : QStringList();
        Text = OfferedText(Data, Formats);
        // A screenshot: a picture and no text.
        if (!Text)
            Picture = OfferedPicture(Data, Formats);
    }
    if (Picture && !Picture->isEmpty()) {
        OpenPicture({{}, *Picture, tr("the picture on the clipboard")});
        return;
    }
    if (!Text || Text->isEmpty()) {
        ShowError(tr("The clipboard holds no text."));
        return;
    }
    PasteText(*Text);
}

bool TfSudoku::PasteText(const QString& Text) {
    const board::PuzzleRead Read = board::ReadPuzzle(Text.toStdString());
    if (!Read.Puzzle) {
        ShowError(Translated(Read.Error));
        return false;
    }
    return UsePuzzle(*Read.Puzzle, tr("Replace the board with the pasted puzzle?"));
}

// Replaces the board with a puzzle as a paste does: the givens entered in reading order, Set.
bool TfSudoku::UsePuzzle(const board::Grid& Puzzle, const QString& Question) {
    if (const board::Message Broken = board::RuleBroken(Puzzle); !Broken.Template.empty()) {
        ShowError(Translated(Broken));
        return false;
    }
    if (!ConfirmReplace(Question))
        return false;
    Replace(board::FromPuzzle(Puzzle));
    return true;
}

bool TfSudoku::OpenPicture(const picture_window::PictureSource& Source) {
    picture_window::TfReadPicture Dialog(this);
    if (const QString Problem = Dialog.ReadFrom(Source); !Problem.isEmpty()) {
        ShowError(Problem);
        return false;
    }
    if (ExecModal(Dialog) != QDialog::Accepted)
        return false;
    return UsePuzzle(Dialog.Puzzle(),
                     tr("Replace the board with the puzzle read from the picture?"));
}

namespace {

const char* const FileFilter =
    QT_TRANSLATE_NOOP("TfSudoku", "Sudoku puzzles (*.sdk *.txt);;All files (*)");

} // namespace

bool TfSudoku::OpenFile(const QString& Path) {
    if (picture_window::IsPictureName(Path))
        return OpenPicture({Path, {}, {}});
    const storage::TextRead Text = storage::ReadText(Path);
    if (!Text.Ok) {
        ShowError(tr("%1 cannot be opened: %2").arg(storage::Quoted(Path), Text.Error));
        return false;
    }
    const board::BoardRead Read = board::ReadBoard(Text.Text.toStdString());
    if (!Read.Read) {
        ShowError(tr("%1 holds no puzzle: %2").arg(storage::Quoted(Path), Translated(Read.Error)));
        return false;
    }
    if (!ConfirmReplace(tr("Replace the board with the opened puzzle?")))
        return false;
    Replace(*Read.Read);
    return true;
}

bool TfSudoku::SaveFile(const QString& Path) {
    const QString Error =
        storage::WriteText(Path, QString::fromStdString(board::WriteBoard(Engine)));
    if (!Error.isEmpty()) {
        ShowError(tr("The board cannot be saved as %1: %2").arg(storage::Quoted(Path), Error));
        return false;
    }
    return true;
}

void TfSudoku::OpenClick() {
    const QString Filter =
        tr("Sudoku puzzles and pictures (*.sdk *.txt %1)").arg(picture_window::PicturePatterns()) +
        QStringLiteral(";;") + tr(FileFilter);
    QFileDialog Dialog(this, tr("Open"), StartFolder(), Filter);
    Dialog.setObjectName(QStringLiteral("OpenDialog"));
    Dialog.setAcceptMode(QFileDialog::AcceptOpen);
    Dialog.setFileMode(QFileDialog::ExistingFile);
    if (ExecModal(Dialog) == QDialog::Accepted && !Dialog.selectedFiles().isEmpty()) {
        KeepFolderOf(Dialog.selectedFiles().constFirst());
        OpenFile(Dialog.selectedFiles().constFirst());
    }
}

void TfSudoku::SaveAsClick() {
    QFileDialog Dialog(this, tr("Save As"), StartFolder(), tr(FileFilter));
    Dialog.setObjectName(QStringLiteral("SaveDialog"));
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setDefaultSuffix(QStringLiteral("sdk"));
    if (ExecModal(Dialog) == QDialog::Accepted && !Dialog.selectedFiles().isEmpty()) {
        KeepFolderOf(Dialog.selectedFiles().constFirst());
        SaveFile(Dialog.selectedFiles().constFirst());
    }
}

// The folder the dialogs were left in, else the user's documents, pictures or home.
QString TfSudoku::StartFolder() const {
    QString Last = LastFolder;
    if (Last.isEmpty() && KeptBoard)
        Last = KeptBoard->LastFolder();
    if (!Last.isEmpty() && QFileInfo(Last).isDir())
        return Last;
    for (const auto Place : {QStandardPaths::DocumentsLocation, QStandardPaths::PicturesLocation})
        if (const QString Folder = QStandardPaths::writableLocation(Place);
            !Folder.isEmpty() && QFileInfo(Folder).isDir())
            return Folder;
    return QDir::homePath();
}

void TfSudoku::KeepFolderOf(const QString& File) {
    LastFolder = QFileInfo(File).absolutePath();
    if (KeptBoard)
        KeptBoard->KeepLastFolder(LastFolder);
}

bool TfSudoku::ConfirmReplace(const QString& Question) {
    if (Engine.EntryCount() == 0)
        return true;
    QMessageBox Box(QMessageBox::Question, QGuiApplication::applicationDisplayName(), Question,
                    QMessageBox::NoButton, this);
    Box.setObjectName(QStringLiteral("ReplaceBox"));
    QPushButton* Yes = Box.addButton(tr("&Replace"), QMessageBox::AcceptRole);
    QPushButton* No = Box.addButton(tr("&Cancel"), QMessageBox::RejectRole);
    Box.setDefaultButton(No);
    Box.setEscapeButton(No);
    ExecModal(Box);
    return Box.clickedButton() == Yes;
}

// The board the user would get by clearing and entering the history anew.
void TfSudoku::Replace(const board::Board& With) {
    ForgetCleared();
    SetUpScreenWith(With);
    Changed();
}

// The screen set-up, which empties the board, and then the given board drawn in its place.
void TfSudoku::SetUpScreenWith(const board::Board& Board) {
    SetUpScreen();
    Engine = Board;
    DrawBoard();
}

void TfSudoku::HelpClick() {
    if (!Help) {
        Help = new TfDlgHelp(this);
        Help->SetPicture(HelpPicture());
    }
    Help->ShowHelp();
}

// The window as the help shows it, in the language the program runs in: a well-known puzzle
// set, with three entries after it.
QImage TfSudoku::HelpPicture() {
    TfSudoku Sample;
    Sample.SetUpScreen();
    const std::optional<board::Grid> Puzzle =
        board::ReadPuzzle("53..7....6..195....98....6.8...6...34..8.3..17...2...6."
                          "6....28....419..5....8..79")
            .Puzzle;
    if (Puzzle)
        Sample.Engine = board::FromPuzzle(*Puzzle);
    for (const auto& [Row, Column, Digit] : {std::array{1, 3, 4}, {1, 4, 6}, {2, 2, 7}})
        Sample.Engine.Enter(board::SquareAt(Row, Column), Digit);
    Sample.DrawBoard();
    return Sample.grab().toImage();
}

void TfSudoku::GridFocusClick() {
    if (Panel1->hasFocus()) {
        NumberBoxReady();
        return;
    }
    Panel1->setFocus(Qt::ShortcutFocusReason);
    MoveFrame(board::GridRow(Framed()), board::GridColumn(Framed()));
}

void TfSudoku::MoveFrame(int Row, int Column) {
    Row = std::clamp(Row, 1, 9);
    Column = std::clamp(Column, 1, 9);
    FramedIndex = board::Index(board::SquareAt(Row, Column));
    Frame->SetSquare(MainLabels[static_cast<std::size_t>(FramedIndex)]->geometry());
    // A screen reader follows the frame.
    QAccessibleEvent Moved(MainLabels[static_cast<std::size_t>(FramedIndex)], QAccessible::Focus);
    QAccessible::updateAccessibility(&Moved);
}

bool TfSudoku::GridKey(QKeyEvent* Event) {
    const int Row = board::GridRow(Framed());
    const int Column = board::GridColumn(Framed());
    const bool Plain =
        !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    switch (Event->key()) {
    case Qt::Key_Left: // from a row's start to the end of the row above
        if (Column == 1 && Row > 1)
            MoveFrame(Row - 1, 9);
        else
            MoveFrame(Row, Column - 1);
        return true;
    case Qt::Key_Right: // from a row's end to the start of the row below
        MoveFrame(Row, Column + 1);
        if (Column == 9 && Row < 9)
            MoveFrame(Row + 1, 1);
        return true;
    case Qt::Key_Up:
        MoveFrame(Row - 1, Column);
        return true;
    case Qt::Key_Down:
        MoveFrame(Row + 1, Column);
        return true;
    case Qt::Key_Home:
        MoveFrame(Row, 1);
        return true;
    case Qt::Key_End:
        MoveFrame(Row, 9);
        return true;
    case Qt::Key_Escape:
        NumberBoxReady();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // The grid is outside the tab order: go on from the number box.
        SpinEdit1->setFocus(Qt::TabFocusReason);
        focusNextPrevChild(Event->key() == Qt::Key_Tab &&
                           !(Event->modifiers() & Qt::ShiftModifier));
        return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace: // the square is empty, or Take Back would have run
        QApplication::beep();
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (EnterAtFrame())
            NextSquare();
        return true;
    case Qt::Key_Period:
    case Qt::Key_0:
        // An empty square of the printed puzzle, when copying it by keys.
        if (Plain || Event->key() == Qt::Key_Period)
            NextSquare();
        return true;
    default:
        break;
    }
    if (Plain && Event->key() >= Qt::Key_1 && Event->key() <= Qt::Key_9) {
        const int Digit = Event->key() - Qt::Key_0;
        SpinEdit1->SetValue(Digit);
        // A digit typed over an entry mends it, in its own place in the history.
        if (Engine.EntryOf(Framed()) != 0 ? ChangeEntry(Framed(), Digit) : EnterAtFrame())
            NextSquare();
        return true;
    }
    return false;
}

// The number box's digit at the framed square by the rules of a click; the focus stays in the
// grid, and a refused digit beeps and says why.
bool TfSudoku::EnterAtFrame() {
    bool Entered = false;
    Guarded([this, &Entered] {
        Entered = EnterAt(Framed());
        if (Entered)
            SpinEdit1->SelectAll();
        else
            QApplication::beep();
    });
    return Entered;
}

// The frame goes on to the next square in reading order, and stays on the last.
void TfSudoku::NextSquare() {
    const int Row = board::GridRow(Framed());
    const int Column = board::GridColumn(Framed());
    if (Column < 9)
        MoveFrame(Row, Column + 1);
    else if (Row < 9)
        MoveFrame(Row + 1, 1);
}

void TfSudoku::ShowGridMenu(QWidget* Panel, const QPoint& Position) {
    const auto& Labels = Panel == Panel1 ? MainLabels : PlanLabels;
    QWidget* Under = Panel->childAt(Position);
    const auto Found = std::find(Labels.cbegin(), Labels.cend(), Under);
    MenuSquare = Found == Labels.cend()
                     ? std::nullopt
                     : std::optional(board::SquareOf(static_cast<int>(Found - Labels.cbegin())));
    Action(Command::TakeBack)->setEnabled(MenuSquare && Engine.EntryOf(*MenuSquare) != 0);
    Action(Command::ChangeEntry)->setEnabled(Action(Command::TakeBack)->isEnabled());
    // The entry names the digit it will put in, when the number box holds one.
    const std::optional<int> Digit = IntegerOf(SpinEdit1->Text());
    Action(Command::ChangeEntry)
        ->setText(Digit && *Digit >= TSpinEdit::MinValue && *Digit <= TSpinEdit::MaxValue
                      ? tr("Chan&ge This Entry to %1").arg(*Digit)
                      : tr("Chan&ge This Entry"));
    Menu->exec(Panel->mapToGlobal(Position));
    MenuSquare.reset();
    DrawActions();
}

void TfSudoku::DrawActions() {
    Action(Command::Undo)->setEnabled(Engine.EntryCount() > 0 || Engine.IsSet());
    Action(Command::Redo)->setEnabled(Engine.CanRedo());
    // By key, Delete on an empty framed square beeps; in the menu the entry greys out instead.
    Action(Command::TakeBack)->setEnabled(true);
    Action(Command::ChangeEntry)->setEnabled(true);
    Action(Command::BringBack)->setEnabled(ClearedHeld);
}

void TfSudoku::Changed() {
    DrawActions();
    FollowSteps();
    if (!KeptBoard || !KeptBoard->Unkept().isEmpty())
        return; // said once at the start
    const QString Error = KeptBoard->Keep(Engine);
    if (Error.isEmpty())
        KeepFailed = false;
    else
        KeepFailure(Error);
}

// Said once, until a keep works again.
void TfSudoku::KeepFailure(const QString& Cause) {
    if (KeepFailed)
        return;
    KeepFailed = true;
    QString Why = Cause;
    while (Why.endsWith(QLatin1Char('.')))
        Why.chop(1);
    ShowError(tr("The board could not be kept: %1. It is still on screen; free some space, or "
                 "save it elsewhere with Save As.")
                  .arg(Why));
}

void TfSudoku::RestoreKeptBoard() {
    if (!KeptBoard)
        return;
    const std::optional<board::Board> Kept = KeptBoard->Restore();
    if (Kept) {
        Engine = *Kept;
        DrawBoard();
        DrawActions();
    }
    const QString Note =
        KeptBoard->Unkept().isEmpty() ? KeptBoard->RestoreNote() : KeptBoard->Unkept();
    if (!Note.isEmpty())
        QMetaObject::invokeMethod(
            this, [Note] { ShowError(Note); }, Qt::QueuedConnection);
}

QString TfSudoku::Summoned(const QString& File) {
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    if (File.isEmpty())
        return {};
    // A question the open asks keeps later files waiting rather than stacking more questions.
    Summons.append(File);
    if (Summons.size() == 1)
        QMetaObject::invokeMethod(this, &TfSudoku::OpenSummoned, Qt::QueuedConnection);
    if (picture_window::IsPictureName(File)) {
        if (const QString Cause = storage::Unreadable(File); !Cause.isEmpty())
            return tr("%1 cannot be opened: %2").arg(storage::Quoted(File), Cause);
        return {};
    }
    const storage::TextRead Text = storage::ReadText(File);
    if (!Text.Ok)
        return tr("%1 cannot be opened: %2").arg(storage::Quoted(File), Text.Error);
    if (const board::BoardRead Read = board::ReadBoard(Text.Text.toStdString()); !Read.Read)
        return tr("%1 holds no puzzle: %2").arg(storage::Quoted(File), Translated(Read.Error));
    return {};
}

void TfSudoku::OpenSummoned() {
    while (!Summons.isEmpty()) {
        OpenFile(Summons.constFirst());
        Summons.removeFirst();
    }
}

// The end of the run: what the disk holds is made to match the board, or the user hears why.
void TfSudoku::closeEvent(QCloseEvent* Event) {
    if (KeptBoard && KeptBoard->Unkept().isEmpty())
        if (const QString Error = KeptBoard->Finish(Engine); !Error.isEmpty()) {
            KeepFailed = false;
            KeepFailure(Error);
        }
    QWidget::closeEvent(Event);
}

// Keys that the window's commands own reach them even from the number box, whose own undo,
// copy and paste of one character are of no use here.
bool TfSudoku::GiveWay(QKeyEvent* Event) const {
    const QKeySequence Pressed(Event->keyCombination());
    for (const QAction* A : Actions)
        if (A->shortcutContext() == Qt::WindowShortcut && A->shortcuts().contains(Pressed))
            return true;
    return false;
}

bool TfSudoku::eventFilter(QObject* Watched, QEvent* Event) {
    switch (Event->type()) {
    case QEvent::Shortcut:
        // A button's accelerator clicks it at once, like the mouse, rather than after Qt's
        // animated press, so no later key or click can overtake it and no press is lost.
        if (auto* Button = qobject_cast<QPushButton*>(Watched)) {
            const auto* Key = static_cast<QShortcutEvent*>(Event);
            if (!Key->isAmbiguous() && Key->key() == QKeySequence::mnemonic(Button->text())) {
                if (Button->isEnabled())
                    Button->click();
                return true;
            }
        }
        break;
    case QEvent::ShortcutOverride:
        if ((Watched == SpinEdit1 || Watched->parent() == SpinEdit1) &&
            GiveWay(static_cast<QKeyEvent*>(Event))) {
            Event->ignore();
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (Watched == Panel1)
            return GridKey(static_cast<QKeyEvent*>(Event));
        break;
    case QEvent::KeyRelease:
        if (Watched == Panel1 && !static_cast<QKeyEvent*>(Event)->isAutoRepeat())
            ShowPendingTip();
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (Watched == Panel1) {
            Frame->setVisible(Event->type() == QEvent::FocusIn);
            Frame->raise();
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(Watched, Event);
}

// Judged by the formats offered alone: asking a drag's source for its data can wait on it.
void TfSudoku::dragEnterEvent(QDragEnterEvent* Event) {
    const QStringList Formats = Event->mimeData()->formats();
    if (Formats.contains(QLatin1String("text/uri-list")) || OffersText(Formats) ||
        OffersPicture(Formats))
        Event->acceptProposedAction();
}

void TfSudoku::dropEvent(QDropEvent* Event) {
    const QMimeData* Data = Event->mimeData();
    // One question to the source: the file when it offers one, else the text.
    QString Path;
    std::optional<QString> Text;
    std::optional<QByteArray> Picture;
    bool Offered = true;
    {
        const Waiting Busy;
        const QStringList Formats = Data->formats();
        if (Formats.contains(QLatin1String("text/uri-list"))) {
            const QList<QUrl> Urls = Data->urls();
            if (!Urls.isEmpty() && Urls.constFirst().isLocalFile())
                Path = Urls.constFirst().toLocalFile();
            Offered = !Urls.isEmpty();
        } else if (OffersPicture(Formats) && !OffersText(Formats)) {
            Picture = OfferedPicture(Data, Formats);
            Offered = Picture && !Picture->isEmpty();
        } else {
            Text = OfferedText(Data, Formats);
            Offered = Text && !Text->isEmpty();
        }
    }
    Event->acceptProposedAction();
    // The question or error box runs once the drag has ended, not inside it.
    QMetaObject::invokeMethod(
        this,
        [this, Path, Text, Picture, Offered] {
            if (!Offered)
                ShowError(tr("The dropped data did not arrive; nothing was opened."));
            else if (!Path.isEmpty())
                OpenFile(Path);
            else if (Picture)
                OpenPicture({{}, *Picture, tr("the dropped picture")});
            else if (Text)
                PasteText(*Text);
            else
                ShowError(tr("Only files on this computer can be opened."));
        },
        Qt::QueuedConnection);
}
