// SPDX-License-Identifier: GPL-3.0-or-later
// The solving steps: every path of the puzzle sets is only ever true and reaches the solved
// grid, a step starts from the board as the plan grid has it, and the sentences name the
// squares from 1.
#include "BoardText.h"
#include "PuzzleText.h"
#include "SharedSets.h"
#include "Solver.h"
#include "Steps.h"

#include <QTest>
#include <set>

using namespace steps;

namespace {

// Empty when every step of the path from Puzzle is true of its one solution and the path ends
// solved; otherwise what went wrong. Seen gets the techniques used.
QString CheckedPath(const std::string& Puzzle, std::set<Technique>& Seen) {
    const board::PuzzleRead Read = board::ReadPuzzle(Puzzle);
    if (!Read.Puzzle)
        return "unreadable";
    const board::Solution Answer = board::Solve(*Read.Puzzle);
    if (Answer.Count != 1)
        return "not one solution";
    Grid G = Grid::From(*Read.Puzzle);
    while (const std::optional<Step> S = Next(G, true)) {
        for (const Candidate& P : S->Placements)
            if (Answer.Solved[static_cast<std::size_t>(P.Cell)] != P.Digit)
                return QString::fromStdString("wrong placement: " + S->Sentence.Text());
        for (const Candidate& E : S->Eliminations)
            if (Answer.Solved[static_cast<std::size_t>(E.Cell)] == E.Digit)
                return QString::fromStdString("wrong elimination: " + S->Sentence.Text());
        if (S->Placements.empty() && S->Eliminations.empty())
            return QString::fromStdString("a step that yields nothing: " + S->Sentence.Text());
        Seen.insert(S->Kind);
        G.Apply(*S);
    }
    return G.Solved() && G.Values() == Answer.Solved ? QString() : QString("stuck");
}

} // namespace

class TestSteps : public QObject {
    Q_OBJECT

private slots:
    void everyPathIsTrue_data();
    void everyPathIsTrue();
    void firstStepsOfAPuzzle();
    void nothingOnASolvedOrBrokenGrid();
};

void TestSteps::everyPathIsTrue_data() {
    QTest::addColumn<QStringList>("Puzzles");
    auto Every = [](const char* Set, int Step) {
        QStringList All;
        for (const std::string& P : boardtext::PuzzleSet(Set))
            All << QString::fromStdString(P);
        return sharedsets::EveryNth(All, Step);
    };
    QTest::newRow("simple") << Every("qqwing-simple.txt", 5);
    QTest::newRow("easy") << Every("qqwing-easy.txt", 5);
    QTest::newRow("intermediate") << Every("qqwing-intermediate.txt", 2);
    QTest::newRow("expert") << Every("qqwing-expert.txt", 1);
    QTest::newRow("17 givens") << Every("seventeen.txt", 10);
    QTest::newRow("hardest") << Every("hardest.txt", 1);
    // The published sets, when the shared folder is there: a sample of each.
    QTest::newRow("Royle's 17 givens, every 997th")
        << sharedsets::EveryNth(sharedsets::SharedSet("seventeen.txt.xz"), 997);
    QTest::newRow("forum hardest 11+, every 4001st")
        << sharedsets::EveryNth(sharedsets::SharedSet("forum-hardest-11plus.txt.xz"), 4001);
}

// Each placement is the solution's digit, no elimination strikes it, and the path ends solved.
void TestSteps::everyPathIsTrue() {
    QFETCH(QStringList, Puzzles);
    if (Puzzles.isEmpty())
        QSKIP("The shared puzzle folder is not beside the checkout");
    std::set<Technique> Seen;
    for (const QString& P : Puzzles) {
        const QString Wrong = CheckedPath(P.left(81).toStdString(), Seen);
        QVERIFY2(Wrong.isEmpty(), qPrintable(P + ": " + Wrong));
    }
    QStringList Names;
    for (const Technique T : Seen)
        Names.append(QString::fromLatin1(Name(T).data(), qsizetype(Name(T).size())));
    qInfo("%s", qPrintable(Names.join(QLatin1Char(' '))));
}

// The next step comes from the board as it stands; its sentence and results name squares from 1.
void TestSteps::firstStepsOfAPuzzle() {
    const board::Grid Puzzle = *board::ReadPuzzle(boardtext::SamplePuzzle).Puzzle;
    const std::optional<Step> First = Next(Grid::From(Puzzle), true);
    QVERIFY(First);
    QCOMPARE(First->Kind, Technique::NakedSingle);
    QCOMPARE(QString::fromStdString(Results(*First)), "r5c5=5");
    QCOMPARE(QString::fromStdString(First->Sentence.Text()),
             "Naked single: row 5, column 5 can only hold 5.");
    QCOMPARE(Name(Technique::LockedCandidates), "locked-candidates");
    QCOMPARE(Name(Technique::XWing), "x-wing");
    QCOMPARE(Name(Technique::ForcingChain), "forcing-chain");

    const Path All = Solve(Grid::From(Puzzle), true);
    QVERIFY(All.Solved);
    QCOMPARE(All.Hardest, Technique::NakedSingle);
}

void TestSteps::nothingOnASolvedOrBrokenGrid() {
    const board::Grid Solved = *board::ReadPuzzle(boardtext::SampleSolution).Puzzle;
    QVERIFY(!Next(Grid::From(Solved), true));
    board::Grid Broken = Solved;
    Broken[0] = 0;
    Grid G = Grid::From(Broken);
    G.Cand[0] = 0; // a square that can hold nothing
    QVERIFY(!Next(G, true));
}

QTEST_APPLESS_MAIN(TestSteps)
#include "tst_steps.moc"
