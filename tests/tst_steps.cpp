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
    void handMadeCandidates_data();
    void handMadeCandidates();
    void onRealBoards_data();
    void onRealBoards();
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

namespace {

// A grid with every digit possible everywhere, then some struck: Strikes holds "r1c4-5" to
// strike one digit, "r1c4:12" to leave that square only those digits.
Grid Candidates(const QString& Strikes) {
    Grid G;
    G.Cand.fill(0x1FF);
    for (const QString& One : Strikes.split(' ', Qt::SkipEmptyParts)) {
        const int Cell = (One[1].digitValue() - 1) * 9 + One[3].digitValue() - 1;
        auto& M = G.Cand[static_cast<std::size_t>(Cell)];
        if (One[4] == '-') {
            M &= static_cast<std::uint16_t>(~(1U << (One[5].digitValue() - 1)));
        } else {
            M = 0;
            for (const QChar D : One.mid(5))
                M |= static_cast<std::uint16_t>(1U << (D.digitValue() - 1));
        }
    }
    return G;
}

// Every square of the given unit but Keep loses Digit: "r1" a row, "c5" a column, "b1" a block.
QString StrikeAllBut(const QString& Unit, int Digit, const QList<int>& Keep) {
    QString Out;
    for (int K = 0; K < 9; ++K) {
        int Row = 0, Column = 0;
        const int N = Unit[1].digitValue() - 1;
        if (Unit[0] == 'r')
            Row = N, Column = K;
        else if (Unit[0] == 'c')
            Row = K, Column = N;
        else
            Row = N / 3 * 3 + K / 3, Column = N % 3 * 3 + K % 3;
        if (!Keep.contains(Row * 9 + Column))
            Out += QString(" r%1c%2-%3").arg(Row + 1).arg(Column + 1).arg(Digit);
    }
    return Out;
}

int At(int Row, int Column) {
    return (Row - 1) * 9 + Column - 1;
}

} // namespace

void TestSteps::handMadeCandidates_data() {
    QTest::addColumn<QString>("Strikes");
    QTest::addColumn<QString>("Technique");
    QTest::addColumn<QString>("Results");
    QTest::addColumn<QString>("Sentence");
    QTest::newRow("hidden single") << StrikeAllBut("r1", 5, {At(1, 4)}) << "hidden-single"
                                   << "r1c4=5"
                                   << "Hidden single: in row 1, 5 can only go in row 1, column 4.";
    QTest::newRow("locked candidates, pointing")
        << StrikeAllBut("b1", 7, {At(2, 1), At(2, 2), At(2, 3)}) << "locked-candidates"
        << "r2c4-7 r2c5-7 r2c6-7 r2c7-7 r2c8-7 r2c9-7"
        << "Locked candidates: in block 1, 7 can only go in row 2, so 7 cannot go in row 2 "
           "outside block 1 (row 2, columns 4, 5, 6, 7, 8 and 9).";
    QTest::newRow("naked pair")
        << "r1c1:46 r1c2:46"
        << "naked-pair"
        << "r1c3-4 r1c3-6 r1c4-4 r1c4-6 r1c5-4 r1c5-6 r1c6-4 r1c6-6 r1c7-4 r1c7-6 r1c8-4 r1c8-6 "
           "r1c9-4 r1c9-6"
        << "Naked pair: row 1, columns 1 and 2 can only hold 4 and 6, so no other square of row "
           "1 can.";
    QTest::newRow("X-Wing")
        << StrikeAllBut("r1", 1, {At(1, 2), At(1, 8)}) + StrikeAllBut("r5", 1, {At(5, 2), At(5, 8)})
        << "x-wing"
        << "r2c2-1 r3c2-1 r4c2-1 r6c2-1 r7c2-1 r8c2-1 r9c2-1 r2c8-1 r3c8-1 r4c8-1 r6c8-1 r7c8-1 "
           "r8c8-1 r9c8-1"
        << "X-Wing: in rows 1 and 5, 1 can only go in columns 2 and 8, so 1 cannot go elsewhere "
           "in those columns (column 2, rows 2, 3, 4, 6, 7, 8 and 9; column 8, rows 2, 3, 4, 6, "
           "7, 8 and 9).";
    QTest::newRow("hidden pair")
        << StrikeAllBut("r1", 4, {At(1, 1), At(1, 5)}) + StrikeAllBut("r1", 6, {At(1, 1), At(1, 5)})
        << "hidden-pair"
        << "r1c1-1 r1c1-2 r1c1-3 r1c1-5 r1c1-7 r1c1-8 r1c1-9 r1c5-1 r1c5-2 r1c5-3 r1c5-5 r1c5-7 "
           "r1c5-8 r1c5-9"
        << "Hidden pair: in row 1, 4 and 6 can only go in row 1, columns 1 and 5, so those squares "
           "can hold nothing else.";
    QTest::newRow("Swordfish")
        << StrikeAllBut("r1", 2, {At(1, 1), At(1, 5)}) +
               StrikeAllBut("r4", 2, {At(4, 5), At(4, 9)}) +
               StrikeAllBut("r7", 2, {At(7, 1), At(7, 9)})
        << "swordfish"
        << "r2c1-2 r3c1-2 r5c1-2 r6c1-2 r8c1-2 r9c1-2 r2c5-2 r3c5-2 r5c5-2 r6c5-2 r8c5-2 r9c5-2 "
           "r2c9-2 r3c9-2 r5c9-2 r6c9-2 r8c9-2 r9c9-2"
        << "Swordfish: in rows 1, 4 and 7, 2 can only go in columns 1, 5 and 9, so 2 cannot go "
           "elsewhere in those columns (column 1, rows 2, 3, 5, 6, 8 and 9; column 5, rows 2, 3, "
           "5, "
           "6, 8 and 9; column 9, rows 2, 3, 5, 6, 8 and 9).";
    QTest::newRow("Jellyfish")
        << StrikeAllBut("r1", 3, {At(1, 1), At(1, 4)}) +
               StrikeAllBut("r2", 3, {At(2, 7), At(2, 5)}) +
               StrikeAllBut("r5", 3, {At(5, 4), At(5, 7)}) +
               StrikeAllBut("r8", 3, {At(8, 5), At(8, 1)})
        << "jellyfish"
        << "r3c1-3 r4c1-3 r6c1-3 r7c1-3 r9c1-3 r3c4-3 r4c4-3 r6c4-3 r7c4-3 r9c4-3 r3c5-3 r4c5-3 "
           "r6c5-3 r7c5-3 r9c5-3 r3c7-3 r4c7-3 r6c7-3 r7c7-3 r9c7-3"
        << "Jellyfish: in rows 1, 2, 5 and 8, 3 can only go in columns 1, 4, 5 and 7, so 3 cannot "
           "go elsewhere in those columns (column 1, rows 3, 4, 6, 7 and 9; column 4, rows 3, 4, "
           "6, 7 and 9; column 5, rows 3, 4, 6, 7 and 9; column 7, rows 3, 4, 6, 7 and 9).";
    QTest::newRow("XY-Wing") << "r1c1:12 r1c5:13 r5c1:23"
                             << "xy-wing"
                             << "r5c5-3"
                             << "XY-Wing: row 1, column 1 can only hold 1 and 2, and row 1, column "
                                "5 and row 5, column 1 each hold one of them or 3, so one of those "
                                "two holds 3 and no square that sees both can (row 5, column 5).";
}

// Candidate states made by hand, each showing one technique: the step found is that one, with
// exactly its results and its sentence.
void TestSteps::handMadeCandidates() {
    QFETCH(QString, Strikes);
    QFETCH(QString, Technique);
    QFETCH(QString, Results);
    QFETCH(QString, Sentence);
    const std::optional<Step> S = Next(Candidates(Strikes), false);
    QVERIFY(S);
    QCOMPARE(QString::fromLatin1(Name(S->Kind).data(), qsizetype(Name(S->Kind).size())), Technique);
    QCOMPARE(QString::fromStdString(steps::Results(*S)), Results);
    QCOMPARE(QString::fromStdString(S->Sentence.Text()), Sentence);
}

void TestSteps::onRealBoards_data() {
    QTest::addColumn<QString>("Puzzle");
    QTest::addColumn<int>("Step"); // the step's number on the path, from 1
    QTest::addColumn<QString>("Technique");
    QTest::addColumn<QString>("Results");
    // The first use of each technique on the puzzle sets, as found when it was written: the step
    // stays the same one, with the same results.
    QTest::newRow("W-Wing")
        << "68.1....72.974............9.3...6...9.1.7.......9..813.6...87..........1.......46" << 33
        << "w-wing"
        << "r4c9-5";
    QTest::newRow("simple colouring")
        << ".25..94..64.75........428.....1.............5.7....2.99..5...414...2.97.........8" << 19
        << "simple-colouring"
        << "r5c6-8";
    QTest::newRow("X-chain")
        << ".25..94..64.75........428.....1.............5.7....2.99..5...414...2.97.........8" << 20
        << "x-chain"
        << "r8c3-8";
    QTest::newRow("XY-chain")
        << ".25..94..64.75........428.....1.............5.7....2.99..5...414...2.97.........8" << 40
        << "xy-chain"
        << "r5c5-7";
    QTest::newRow("XYZ-Wing")
        << "4.........1.9.873......5..8.....2..4......1.....4..953..9.73....7...9342..8.5...7" << 34
        << "xyz-wing"
        << "r4c1-9";
    QTest::newRow("forcing chain")
        << "........6...2..8.....1.8..4......3.7.6.8.74..1...3..6..26..5...71.....528.4..6.3." << 29
        << "forcing-chain"
        << "r1c2-4";
    QTest::newRow("naked triple")
        << "9......1...6.......149..678....7.53.........6.3....1....17...4.6.8..1.5375...4..." << 22
        << "naked-triple"
        << "r5c1-2 r5c1-8 r5c4-8 r5c5-2 r5c5-8 r5c6-2 r5c6-8 r5c6-9";
    QTest::newRow("unique rectangle")
        << "...9....8....67.9.....285....5...2.1..7....6.69.38..........175......3...13.75.2." << 39
        << "unique-rectangle"
        << "r1c1-5 r1c1-7";
    QTest::newRow("hidden triple")
        << "56....1...3..215............81......24......33.5..4...8...5.61...968..2...6.3..4." << 28
        << "hidden-triple"
        << "r4c9-9";
}

// The techniques that simpler ones would overtake on a board made by hand, on puzzles of the
// sets: the path reaches each at its place with exactly its results.
void TestSteps::onRealBoards() {
    QFETCH(QString, Puzzle);
    QFETCH(int, Step);
    QFETCH(QString, Technique);
    QFETCH(QString, Results);
    Grid G = Grid::From(*board::ReadPuzzle(Puzzle.toStdString()).Puzzle);
    for (int K = 1; K < Step; ++K) {
        const std::optional<steps::Step> Before = Next(G, true);
        QVERIFY(Before);
        G.Apply(*Before);
    }
    const std::optional<steps::Step> S = Next(G, true);
    QVERIFY(S);
    QCOMPARE(QString::fromLatin1(Name(S->Kind).data(), qsizetype(Name(S->Kind).size())), Technique);
    QCOMPARE(QString::fromStdString(steps::Results(*S)), Results);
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
