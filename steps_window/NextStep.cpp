// SPDX-License-Identifier: GPL-3.0-or-later
#include "NextStep.h"

#include "Placement.h"
#include "Translations.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QThreadPool>
#include <QVBoxLayout>

// Narrowest the window gets where a compositor places it: a step's sentence still reads.
constexpr int MinWidth = 360;

TfNextStep::TfNextStep(QWidget* Parent)
    : QDialog(Parent) {
    setObjectName(QStringLiteral("fNextStep"));
    setWindowTitle(tr("Next Step"));
    setModal(false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(520, 300);

    Ahead = new QLabel(this);
    Ahead->setObjectName(QStringLiteral("lAhead"));
    Ahead->setWordWrap(true);
    List = new QListWidget(this);
    List->setObjectName(QStringLiteral("StepList"));
    List->setAccessibleName(tr("Steps to the next placement"));
    List->setWordWrap(true);
    List->setMouseTracking(true);
    List->setSelectionMode(QAbstractItemView::SingleSelection);
    Enter = new QPushButton(tr("&Enter It"), this);
    Enter->setObjectName(QStringLiteral("bbEnterIt"));
    Undo = new QPushButton(tr("&Undo to It"), this);
    Undo->setObjectName(QStringLiteral("bbUndoToIt"));
    Change = new QPushButton(tr("C&hange It"), this);
    Change->setObjectName(QStringLiteral("bbChangeIt"));
    Close = new QPushButton(tr("&Close"), this);
    Close->setObjectName(QStringLiteral("bbClose"));

    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch();
    Buttons->addWidget(Enter);
    Buttons->addWidget(Undo);
    Buttons->addWidget(Change);
    Buttons->addWidget(Close);
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(Ahead);
    Layout->addWidget(List, 1);
    Layout->addLayout(Buttons);

    connect(List, &QListWidget::currentRowChanged, this, &TfNextStep::Point);
    connect(List, &QListWidget::itemEntered, this,
            [this](QListWidgetItem* Item) { Point(List->row(Item)); });
    connect(Enter, &QPushButton::clicked, this, [this] {
        // The step chosen in the list, the placement at its end unless another is.
        const int Row = List->currentRow();
        const steps::Step* Chosen = Row >= 0 && Row < static_cast<int>(Steps.size())
                                        ? &Steps[static_cast<std::size_t>(Row)]
                                    : Steps.empty() ? nullptr
                                                    : &Steps.back();
        if (Chosen == nullptr)
            return;
        if (!Chosen->Placements.empty()) {
            const steps::Candidate P = Chosen->Placements.front();
            emit EnterIt(board::SquareAt(P.Cell / 9 + 1, P.Cell % 9 + 1), P.Digit);
        } else if (!Chosen->Eliminations.empty()) {
            std::vector<std::pair<board::Square, int>> Struck;
            for (const steps::Candidate& E : Chosen->Eliminations)
                Struck.emplace_back(board::SquareAt(E.Cell / 9 + 1, E.Cell % 9 + 1), E.Digit);
            emit StrikeThem(Struck);
        }
    });
    connect(Undo, &QPushButton::clicked, this, [this] {
        if (WrongEntry != 0)
            emit UndoToIt(WrongEntry);
    });
    connect(Change, &QPushButton::clicked, this, [this] {
        if (SlipEntry != 0)
            emit ChangeIt(SlipEntry, SlipDigit);
    });
    connect(Close, &QPushButton::clicked, this, &QDialog::close);
}

void TfNextStep::Follow(const board::Board& Board, bool Solvable, const QString& Problem, int Wrong,
                        int Slip, int Digit) {
    Steps.clear();
    WrongEntry = Solvable ? 0 : Wrong;
    SlipEntry = Solvable || WrongEntry != 0 ? 0 : Slip;
    SlipDigit = Digit;
    List->clear();
    ++Generation;
    if (Solvable) {
        // The steps to the next placement at once; the rest of the way is rated on a pool
        // thread, as a hard puzzle's whole path can take a tenth of a second and more.
        steps::Grid G = steps::Grid::From(Board);
        std::optional<steps::Technique> Hardest; // of the steps listed
        while (const std::optional<steps::Step> S = steps::Next(G, true)) {
            Steps.push_back(*S);
            G.Apply(*S);
            if (!Hardest || steps::Score(S->Kind) > steps::Score(*Hardest))
                Hardest = S->Kind;
            if (!S->Placements.empty())
                break;
        }
        if (Steps.empty()) {
            Ahead->setText(tr("Solved: every square fits."));
        } else {
            Ahead->setText(tr("Hardest step ahead: working it out..."));
            RateAhead(G, *Hardest);
            for (std::size_t I = 0; I < Steps.size(); ++I) {
                // A long chain's links, numbered, one to a line under its sentence.
                QString Text =
                    QStringLiteral("%1. %2").arg(I + 1).arg(Translated(Steps[I].Sentence, "steps"));
                for (std::size_t L = 0; L < Steps[I].Links.size(); ++L)
                    Text += QStringLiteral("\n    %1.%2 %3")
                                .arg(I + 1)
                                .arg(L + 1)
                                .arg(Translated(Steps[I].Links[L], "steps"));
                List->addItem(Text);
            }
        }
    } else {
        Ahead->setText(Problem);
    }
    Enter->setVisible(WrongEntry == 0 && SlipEntry == 0);
    Enter->setEnabled(!Steps.empty());
    Enter->setDefault(WrongEntry == 0 && SlipEntry == 0 && !Steps.empty());
    Undo->setVisible(WrongEntry != 0);
    Undo->setDefault(WrongEntry != 0);
    Change->setVisible(SlipEntry != 0);
    Change->setDefault(SlipEntry != 0);
    if (!Steps.empty())
        List->setCurrentRow(static_cast<int>(Steps.size()) - 1);
    else
        Point(-1);
}

void TfNextStep::RateAhead(const steps::Grid& From, steps::Technique Listed) {
    const int Rated = Generation;
    const QPointer<TfNextStep> Self(this);
    QThreadPool::globalInstance()->start([From, Listed, Rated, Self] {
        std::optional<steps::Technique> Hardest;
        try {
            // The steps listed are rated already; the rest of the way from where they end.
            const steps::Path Rest = steps::Solve(From, true);
            Hardest = !Rest.Steps.empty() && steps::Score(Rest.Hardest) > steps::Score(Listed)
                          ? Rest.Hardest
                          : Listed;
        } catch (...) { // out of memory: the placeholder stays
        }
        if (!Hardest)
            return;
        // Back on the window's thread, where the window may be gone or on a later board.
        QMetaObject::invokeMethod(
            qApp,
            [Self, Rated, Hardest] {
                if (Self && Self->Generation == Rated)
                    Self->ShowHardest(*Hardest);
            },
            Qt::QueuedConnection);
    });
}

void TfNextStep::ShowHardest(steps::Technique Hardest) {
    const double Rating = steps::Score(Hardest);
    Ahead->setText(tr("Hardest step ahead: %1 (rating %2, %3).")
                       .arg(QCoreApplication::translate("steps", steps::Title(Hardest)),
                            QLocale().toString(Rating, 'f', 1),
                            QCoreApplication::translate("steps", steps::LevelTitle(Rating))));
}

void TfNextStep::ShowBeside() {
    if (!Placed && parentWidget() != nullptr) {
        Placed = true;
        PlaceBeside(*this, *parentWidget()->window(), MinWidth);
    }
    show();
    raise();
    activateWindow();
    List->setFocus();
}

void TfNextStep::Point(int Row) {
    if (Row < 0 || Row >= static_cast<int>(Steps.size())) {
        emit Pointed({}, {}, 0);
        return;
    }
    const steps::Step& S = Steps[static_cast<std::size_t>(Row)];
    std::vector<int> Result;
    std::uint16_t Digits = 0;
    for (const auto* Of : {&S.Placements, &S.Eliminations})
        for (const steps::Candidate& C : *Of) {
            Result.push_back(C.Cell);
            Digits |= static_cast<std::uint16_t>(1U << (C.Digit - 1));
        }
    emit Pointed(S.Cause, Result, Digits);
}

void TfNextStep::hideEvent(QHideEvent* Event) {
    emit Pointed({}, {}, 0);
    QDialog::hideEvent(Event);
}
