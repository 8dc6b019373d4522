// SPDX-License-Identifier: GPL-3.0-or-later
// Files and the kept board: the board survives closing, a kill and a damaged file, across real
// restarts. The test starts copies of itself as the program's processes, on a private home.
#include "BoardText.h"
#include "SaveFormat.h"
#include "Storage.h"
#include "WindowSupport.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>

using namespace windowtest;

namespace {

// The sample puzzle's givens in reading order, then the rest of its solution.
std::vector<boardtext::Placement> EntryOrder() {
    const auto Puzzle = boardtext::Parse(boardtext::SamplePuzzle);
    std::vector<boardtext::Placement> Order(Puzzle.begin(), Puzzle.end());
    for (const auto& S : boardtext::Parse(boardtext::SampleSolution))
        if (std::none_of(Puzzle.begin(), Puzzle.end(),
                         [&](const auto& G) { return G.Where == S.Where; }))
            Order.push_back(S);
    return Order;
}

// A child process: the program's window with its kept board, as start-up wires it.
// VINTREL_CHILD=enter enters the sample puzzle (Set after 30) and then the rest of its solution
// by real clicks, saying "entered K" after each, and waits to be killed after VINTREL_STOP
// entries (all when unset); =report prints the restored board.
int Child() {
    QStandardPaths::setTestModeEnabled(true);
    StartApplication();
    Program P;
    const storage::KeptBoard Kept;
    P.fSudoku.SetKeptBoard(&Kept);
    P.fSudoku.RestoreKeptBoard();
    if (qgetenv("VINTREL_CHILD") == "report") {
        std::fputs(board::WriteBoard(P.fSudoku.Sudoku()).c_str(), stdout);
        return 0;
    }
    const std::vector<boardtext::Placement> Order = EntryOrder();
    const std::size_t Givens = boardtext::Parse(boardtext::SamplePuzzle).size();
    const std::size_t Stop =
        qEnvironmentVariableIsSet("VINTREL_STOP") ? qgetenv("VINTREL_STOP").toUInt() : Order.size();
    for (std::size_t K = P.fSudoku.Sudoku().EntryCount(); K < std::min(Stop, Order.size()); ++K) {
        if (K == Givens)
            QTest::mouseClick(P.Find<QPushButton>("bbSetGrid"), Qt::LeftButton);
        EnterDigit(P, Order[K].Where, Order[K].Digit);
        std::printf("entered %d\n", P.fSudoku.Sudoku().EntryCount());
        std::fflush(stdout);
    }
    for (;;)
        QTest::qWait(1000); // until killed
}

} // namespace

class TestStorage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void keepThenRestore();
    void clearedBoardStartsEmpty();
    void bringBackAfterClearAcrossARestart();
    void boardLeftUnderItsOwnNameIsFound();
    void damagedBoardSetAside_data();
    void damagedBoardSetAside();
    void killBetweenClicksLosesNothing_data();
    void killBetweenClicksLosesNothing();
    void twoCopiesNeverLeaveAHalfFile();

private:
    QProcess* Start(const QString& Home, const char* Mode, int Stop = 0);
    board::Board Report(const QString& Home);
};

void TestStorage::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    StartApplication();
}

QProcess* TestStorage::Start(const QString& Home, const char* Mode, int Stop) {
    auto* Process = new QProcess(this);
    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    Env.insert("HOME", Home);
    Env.remove("XDG_DATA_HOME");
    Env.insert("VINTREL_CHILD", Mode);
    if (Stop > 0)
        Env.insert("VINTREL_STOP", QString::number(Stop));
    Env.insert("QT_QPA_PLATFORM", "offscreen");
    Process->setProcessEnvironment(Env);
    Process->start(QCoreApplication::applicationFilePath(), {});
    return Process;
}

board::Board TestStorage::Report(const QString& Home) {
    QProcess* Process = Start(Home, "report");
    if (!Process->waitForFinished(60000) || Process->exitCode() != 0)
        qWarning("report failed: %s", Process->readAllStandardError().constData());
    const board::BoardRead Read = board::ReadBoard(Process->readAllStandardOutput().toStdString());
    delete Process;
    return Read.Read.value_or(board::Board());
}

void TestStorage::keepThenRestore() {
    QTemporaryDir Folder;
    const storage::KeptBoard Kept(Folder.filePath("sub/board.sdk"));
    board::Board B;
    boardtext::EnterPuzzle(B, boardtext::SamplePuzzle);
    B.SetGrid();
    B.Enter(board::SquareAt(1, 3), 4);
    QCOMPARE(Kept.Keep(B), QString());
    const std::optional<board::Board> Back = Kept.Restore();
    QVERIFY(Back);
    QVERIFY(boardtext::Difference(*Back, B).empty());
}

void TestStorage::clearedBoardStartsEmpty() {
    QTemporaryDir Folder;
    const storage::KeptBoard Kept(Folder.filePath("board.sdk"));
    QVERIFY(!Kept.Restore()); // no file yet
    QCOMPARE(Kept.Keep(board::Board()), QString());
    QVERIFY(!Kept.Restore());
    QVERIFY(QFile::exists(Kept.Path()));
}

// Clear keeps what it cleared beside the kept board; after a restart Bring Back restores it
// whole, Set and Redo included, and an entry after a Clear lets it go.
void TestStorage::bringBackAfterClearAcrossARestart() {
    QTemporaryDir Folder;
    const storage::KeptBoard Kept(Folder.filePath("board.sdk"));
    board::Board Before;
    {
        Program First;
        First.fSudoku.SetKeptBoard(&Kept);
        QVERIFY(!First.fSudoku.Action(TfSudoku::Command::BringBack)->isEnabled());
        for (const boardtext::Placement& G : boardtext::Parse(boardtext::SamplePuzzle))
            EnterDigit(First, G.Where, G.Digit);
        QTest::mouseClick(First.Find<QPushButton>("bbSetGrid"), Qt::LeftButton);
        EnterDigit(First, board::SquareAt(1, 3), 4);
        EnterDigit(First, board::SquareAt(1, 4), 6);
        QTest::mouseClick(First.Find<QPushButton>("bbUndo"), Qt::LeftButton);
        Before = First.fSudoku.Sudoku();
        QVERIFY(Before.CanRedo());
        QTest::mouseClick(First.Find<QPushButton>("bbReset"), Qt::LeftButton);
        QCOMPARE(First.fSudoku.Sudoku().EntryCount(), 0);
        QVERIFY(First.fSudoku.Action(TfSudoku::Command::BringBack)->isEnabled());
        // Clearing the empty board again keeps the board cleared before.
        QTest::mouseClick(First.Find<QPushButton>("bbReset"), Qt::LeftButton);
    }
    QVERIFY(!Kept.Restore()); // the kept board itself is emptied at once
    Program Second;
    Second.fSudoku.SetKeptBoard(&Kept);
    Second.fSudoku.RestoreKeptBoard();
    QAction* BringBack = Second.fSudoku.Action(TfSudoku::Command::BringBack);
    QVERIFY(BringBack->isEnabled());
    BringBack->trigger();
    const board::Board& Back = Second.fSudoku.Sudoku();
    QVERIFY(boardtext::Difference(Back, Before).empty());
    QCOMPARE(Back.RedoList().size(), std::size_t{1});
    QVERIFY(Back.RedoList()[0].Where == board::SquareAt(1, 4));
    QVERIFY(LabelsDiffer(Second).isEmpty());
    QVERIFY(!BringBack->isEnabled());
    QVERIFY(!Kept.Cleared().Held());
    QVERIFY(Kept.Restore()); // and it is the kept board again

    // An entry after a Clear: nothing to bring back any more.
    QTest::mouseClick(Second.Find<QPushButton>("bbReset"), Qt::LeftButton);
    QVERIFY(BringBack->isEnabled());
    EnterDigit(Second, board::SquareAt(5, 5), 5);
    QVERIFY(!BringBack->isEnabled());
    QVERIFY(!Kept.Cleared().Held());
}

// A kill between taking the old kept board away and renaming the new one into place leaves the
// new one under its own name: the next start finds it; a half one is dropped.
void TestStorage::boardLeftUnderItsOwnNameIsFound() {
    QTemporaryDir Folder;
    const storage::KeptBoard Kept(Folder.filePath("board.sdk"));
    board::Board B;
    boardtext::EnterPuzzle(B, boardtext::SamplePuzzle);
    for (const auto& [Name, Text] : {std::pair{"board.sdk.aaaaaa", board::WriteBoard(B)},
                                     {"board.sdk.bbbbbb", std::string("# Vintrel board 1\n53.")}}) {
        QFile Out(Folder.filePath(Name));
        QVERIFY(Out.open(QIODevice::WriteOnly));
        Out.write(Text.c_str());
        // The half one is old: no running copy is still writing it.
        Out.flush();
        if (Text.size() < 40)
            Out.setFileTime(QDateTime::currentDateTime().addSecs(-120),
                            QFileDevice::FileModificationTime);
    }
    const std::optional<board::Board> Back = Kept.Restore();
    QVERIFY(Back);
    QVERIFY(boardtext::Difference(*Back, B).empty());
    QCOMPARE(QDir(Folder.path()).entryList(QDir::Files), QStringList{"board.sdk"});
}

void TestStorage::damagedBoardSetAside_data() {
    QTest::addColumn<QByteArray>("Content");
    QTest::newRow("cut short") << QByteArray("# Vintrel board 1\n53..7....6..195");
    QTest::newRow("an entry that cannot be") << QByteArray(
        "# Vintrel board 1\n" + QByteArray(81, '.') + "\n# entry r1c1 5\n# entry r1c1 4\n");
    QTest::newRow("binary") << QByteArray("\x00\xff\x13 garbage", 12);
    QTest::newRow("over 64 KiB") << QByteArray(70000, '.');
}

// A damaged kept board never stops the program: it starts empty, and the file is kept as .bad.
void TestStorage::damagedBoardSetAside() {
    QFETCH(QByteArray, Content);
    QTemporaryDir Folder;
    const storage::KeptBoard Kept(Folder.filePath("board.sdk"));
    QFile Out(Kept.Path());
    QVERIFY(Out.open(QIODevice::WriteOnly));
    Out.write(Content);
    Out.close();
    QVERIFY(!Kept.Restore());
    QVERIFY(!QFile::exists(Kept.Path()));
    QFile Bad(Kept.Path() + ".bad");
    QVERIFY(Bad.open(QIODevice::ReadOnly));
    QCOMPARE(Bad.readAll(), Content);
}

void TestStorage::killBetweenClicksLosesNothing_data() {
    QTest::addColumn<int>("KillAfter");
    QTest::newRow("within the printed puzzle") << 12;
    QTest::newRow("after Set") << 40;
}

// The program killed between two clicks: the next start shows every entry made before.
void TestStorage::killBetweenClicksLosesNothing() {
    QFETCH(int, KillAfter);
    QTemporaryDir Home;
    QProcess* Process = Start(Home.path(), "enter", KillAfter);
    QByteArray Said;
    while (!Said.contains("entered " + QByteArray::number(KillAfter) + "\n")) {
        QVERIFY2(Process->waitForReadyRead(60000), Process->readAllStandardError().constData());
        Said += Process->readAllStandardOutput();
    }
    ::kill(static_cast<pid_t>(Process->processId()), SIGKILL);
    QVERIFY(Process->waitForFinished(10000));
    delete Process;
    // The board those entries make: the givens, Set Sudoku after the thirtieth, the rest.
    board::Board Expected;
    const std::vector<boardtext::Placement> Order = EntryOrder();
    for (int K = 0; K < KillAfter; ++K) {
        if (K == 30)
            Expected.SetGrid();
        Expected.Enter(Order[static_cast<std::size_t>(K)].Where,
                       Order[static_cast<std::size_t>(K)].Digit);
    }
    const board::Board Back = Report(Home.path());
    QCOMPARE(Back.EntryCount(), KillAfter);
    QVERIFY(boardtext::Difference(Back, Expected).empty());
}

// Two copies writing the same kept board: whichever wrote last wins, and the file is never half
// written, so the next start restores a whole board.
void TestStorage::twoCopiesNeverLeaveAHalfFile() {
    QTemporaryDir Home;
    QProcess* First = Start(Home.path(), "enter");
    QProcess* Second = Start(Home.path(), "enter");
    QByteArray Said;
    QDeadlineTimer Deadline(60000);
    while (Said.count("entered") < 40 && !Deadline.hasExpired()) {
        First->waitForReadyRead(50);
        Second->waitForReadyRead(50);
        Said += First->readAllStandardOutput() + Second->readAllStandardOutput();
    }
    QVERIFY2(Said.count("entered") >= 40, Said.constData());
    ::kill(static_cast<pid_t>(First->processId()), SIGKILL);
    ::kill(static_cast<pid_t>(Second->processId()), SIGKILL);
    First->waitForFinished(10000);
    Second->waitForFinished(10000);
    delete First;
    delete Second;
    // The next start restores a whole board (one left under its own name by a kill between
    // taking the old away and renaming the new into place included), and keeps it.
    QVERIFY(Report(Home.path()).EntryCount() > 0);
    const storage::KeptBoard Kept(Home.path() + "/.qttest/share/Vintrel/board.sdk");
    const storage::TextRead Text = storage::ReadText(Kept.Path());
    QVERIFY2(Text.Ok, qPrintable(Text.Error));
    QVERIFY(board::ReadBoard(Text.Text.toStdString()).Read);
    QVERIFY(!QFile::exists(Kept.Path() + ".bad"));
}

int main(int argc, char* argv[]) {
    QApplication Application(argc, argv);
    if (qEnvironmentVariableIsSet("VINTREL_CHILD"))
        return Child();
    TestStorage Test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&Test, argc, argv);
}

#include "tst_storage.moc"
