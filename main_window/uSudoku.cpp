#include "uSudoku.h"

#include "CustomLabel.h"
#include "ErrorHandler.h"
#include "Image.h"
#include "Panel.h"
#include "SpinEdit.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace {

constexpr int PanelSize = 372;
constexpr int Margin = 2;
const QColor Red(255, 0, 0);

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
}

void TfSudoku::CreateControls() {
    setObjectName(QStringLiteral("fSudoku"));
    setWindowTitle(QStringLiteral("Vintrel"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(767, 441);
    setFont(Font("Arial", 16, true));
    if (const QScreen* Screen = QGuiApplication::primaryScreen())
        move(Screen->availableGeometry().center() - rect().center());

    Label163 = MakeLabel(this, "Label163", {5, 5, 371, 19}, QStringLiteral("Main Sudoku Panel"));
    Label163->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label164 = MakeLabel(this, "Label164", {390, 5, 371, 19}, QStringLiteral("Vintrel Panel"));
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

    Label1 = MakeLabel(this, "Label1", {5, 410, 0, 0}, QStringLiteral("Number to be entered:"));
    Label1->adjustSize();
    SpinEdit1 = new TSpinEdit(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setGeometry(180, 405, 51, 32);
    SpinEdit1->setFont(Font("Arial", 19, true));
    Label82 = MakeLabel(this, "Label82", {235, 405, 146, 26},
                        QStringLiteral("Set the number to be entered and click a square."));
    Label82->setFont(Font("Arial", 11, false));
    Label82->setWordWrap(true);
    Label82->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    bbUndo = MakeButton(this, "bbUndo", {390, 405, 81, 31}, QStringLiteral("&Undo"),
                        QStringLiteral("Clears the last number entered.\n"
                                       "Allows you to go back to the\n"
                                       "start of the Sudoku Grid "));
    bbSetGrid = MakeButton(this, "bbSetGrid", {475, 405, 101, 31}, QStringLiteral("&Set Sudoku"),
                           QStringLiteral("Click here when you have\n"
                                          "entered the printed Sudoku"));
    bbReset = MakeButton(this, "bbReset", {575, 405, 101, 31}, QStringLiteral("&Clear Sudoku"),
                         QStringLiteral("Clears the complete Sudoku"));
    bbAbout = MakeButton(this, "bbAbout", {680, 405, 81, 31}, QStringLiteral("&About"),
                         QStringLiteral("Display the About dialog box"));
    connect(bbUndo, &QPushButton::clicked, this, [this] { bbUndoClick(); });
    connect(bbSetGrid, &QPushButton::clicked, this, [this] { bbSetGridClick(); });
    connect(bbReset, &QPushButton::clicked, this, [this] { bbResetClick(); });
    connect(bbAbout, &QPushButton::clicked, this, [this] { bbAboutClick(); });

    setTabOrder(SpinEdit1, bbReset);
    setTabOrder(bbReset, bbAbout);
    setTabOrder(bbAbout, bbUndo);
    setTabOrder(bbUndo, bbSetGrid);
}

void TfSudoku::FormCreate() {
    MainLabels = DeclaredMain;
    PlanLabels = DeclaredPlan;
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
    }
    SetColour(bbSetGrid, QPalette::ButtonText, Engine.IsSet() ? Red : QColor(Qt::black));
}

void TfSudoku::NumberBoxReady() {
    SpinEdit1->SelectAll();
    SpinEdit1->setFocus(Qt::OtherFocusReason);
}

void TfSudoku::lMainClick(TCustomLabel* Sender) {
    Guarded([&] {
        const auto Found = std::find(MainLabels.cbegin(), MainLabels.cend(), Sender);
        if (Found == MainLabels.cend())
            return;
        const board::Square Where = board::SquareOf(static_cast<int>(Found - MainLabels.cbegin()));
        const int Value = SpinEdit1->Value();
        if (Value < TSpinEdit::MinValue || Value > TSpinEdit::MaxValue)
            return;
        const QString Text = SpinEdit1->Text();
        const std::optional<int> Digit = IntegerOf(Text);
        if (!Digit)
            throw EUserError(
                (QLatin1Char('\'') + Text + QStringLiteral("' is not a valid integer value"))
                    .toStdString());
        if (!Engine.Enter(Where, *Digit))
            return;
        DrawBoard();
        NumberBoxReady();
    });
}

void TfSudoku::bbUndoClick() {
    switch (Engine.Undo()) {
    case board::Board::UndoOutcome::Nothing:
        return;
    case board::Board::UndoOutcome::ReachedGrid:
        ShowInformation(this, QStringLiteral("You have reached the 'Sudoku Grid', use [Clear "
                                             "Sudoku] to start again."));
        return;
    case board::Board::UndoOutcome::Emptied:
        SetUpScreen();
        return;
    case board::Board::UndoOutcome::TookBack:
        DrawBoard();
        NumberBoxReady();
        return;
    }
}

void TfSudoku::bbSetGridClick() {
    Engine.SetGrid();
    DrawBoard();
}

void TfSudoku::bbResetClick() {
    SetUpScreen();
}

void TfSudoku::bbAboutClick() {
    if (AboutDialog)
        ExecModal(*AboutDialog);
}
