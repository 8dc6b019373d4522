// The main window: the main grid the user copies the printed puzzle into, the plan grid of
// possible digits beside it, the number box and the four buttons. The window owns the controls;
// the board engine owns the board. Every handler reads its input, calls the engine, then draws the
// engine's state into the labels once, so an action reaches the screen as one picture.
#pragma once

#include "Board.h"

#include <QWidget>
#include <array>

class QDialog;
class QLabel;
class QPushButton;
class TCustomLabel;
class TImage;
class TPanel;
class TSpinEdit;

class TfSudoku : public QWidget {
    Q_OBJECT

public:
    explicit TfSudoku(QWidget* Parent = nullptr);

    // The dialog the About button shows; created after the window, as at start-up.
    void SetAboutDialog(QDialog* Dialog) { AboutDialog = Dialog; }

    const board::Board& Sudoku() const { return Engine; }

    // Lays out both grids and returns the board to its empty, unset state.
    void SetUpScreen();

    void lMainClick(TCustomLabel* Sender);
    void bbUndoClick();
    void bbSetGridClick();
    void bbResetClick();
    void bbAboutClick();

    // The square labels in table order (see board::Index), bound once by FormCreate.
    std::array<TCustomLabel*, board::SquareCount> MainLabels{};
    std::array<TCustomLabel*, board::SquareCount> PlanLabels{};

protected:
    bool event(QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    void CreateControls();
    void FormCreate();
    void FormActivate();
    void DrawBoard();
    void DrawGrid(TImage* Image, int CellWidth, int CellHeight);
    void NumberBoxReady();

    board::Board Engine;
    bool Activated = false;
    QDialog* AboutDialog = nullptr;

    QLabel* Label163 = nullptr;
    QLabel* Label164 = nullptr;
    TPanel* Panel1 = nullptr;
    TImage* Image1 = nullptr;
    TCustomLabel* lMain = nullptr;
    TPanel* Panel2 = nullptr;
    TImage* Image2 = nullptr;
    TCustomLabel* lPlan = nullptr;
    std::array<TCustomLabel*, board::SquareCount> DeclaredMain{}; // lMain, Label2 .. Label81
    std::array<TCustomLabel*, board::SquareCount> DeclaredPlan{}; // lPlan, Label83 .. Label162
    QLabel* Label1 = nullptr;
    TSpinEdit* SpinEdit1 = nullptr;
    QLabel* Label82 = nullptr;
    QPushButton* bbUndo = nullptr;
    QPushButton* bbSetGrid = nullptr;
    QPushButton* bbReset = nullptr;
    QPushButton* bbAbout = nullptr;
};
