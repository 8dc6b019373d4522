// SPDX-License-Identifier: GPL-3.0-or-later
// The stand-in controls on their own: the error text rule, the number box's reading, and the
// square label's lines.
#include "BlinkRest.h"
#include "CustomLabel.h"
#include "ErrorHandler.h"
#include "SpinEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

// The rows of a label's picture that hold ink, first and last; {-1, -1} for none.
std::pair<int, int> InkRows(QWidget& Label) {
    const QImage Image = Label.grab().toImage();
    int First = -1;
    int Last = -1;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            if (qGray(Image.pixel(X, Y)) < 128) {
                // First is set once, while it is still -1, whereas Last moves on with each inked
                // row, so blank rows between lines of text do not matter.
                First = First < 0 ? Y : First;
                Last = Y;
                break;
            }
    return {First, Last};
}

} // namespace

// QTest runs each private slot as a test, except the _data ones, which fill the table for the test
// of the same name. That test then runs once for each row of its table.
class TestComponents : public QObject {
    Q_OBJECT

private slots:
    void errorText_data();
    void errorText();
    void integerOf_data();
    void integerOf();
    void squareLinesStayInside_data();
    void squareLinesStayInside();
    void longMessagesFitTheScreen_data();
    void longMessagesFitTheScreen();
    void idleCursorStopsBlinking();
};

void TestComponents::squareLinesStayInside_data() {
    QTest::addColumn<int>("PixelSize");
    QTest::newRow("the plan grid's own size") << 11;
    QTest::newRow("a face too tall for three lines") << 17;
}

// Three lines in a 41-pixel square all show whole, whatever the face's line height: the third
// line's digit has the height it has on its own.
void TestComponents::squareLinesStayInside() {
    QFETCH(int, PixelSize);
    QFont Face(QStringLiteral("Courier New"));
    Face.setPixelSize(PixelSize);
    TCustomLabel Square;
    Square.setFont(Face);
    Square.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Square.setAutoFillBackground(true);
    Square.setPalette(QPalette(Qt::black, Qt::white));
    Square.resize(41, 41);
    // Two empty lines push the digit onto the third line, so the ink InkRows finds belongs to that
    // line alone.
    Square.setText(QStringLiteral("\n\n7"));
    const auto [Top, Bottom] = InkRows(Square);
    TCustomLabel Alone;
    Alone.setFont(Face);
    Alone.setAutoFillBackground(true);
    Alone.setPalette(QPalette(Qt::black, Qt::white));
    // A height of 100 pixels leaves the lone digit room to show whole, which makes its ink the
    // measure for the square above.
    Alone.resize(41, 100);
    Alone.setText(QStringLiteral("7"));
    const auto [AloneTop, AloneBottom] = InkRows(Alone);
    // This also fails when there is no ink at all, since Top is then -1.
    QVERIFY(Top > 0);
    // The square's rows run from 0 to 40. A digit cut off by the lower edge would have ink in row
    // 40, so that row must stay blank.
    QVERIFY2(Bottom < 40, qPrintable(QString::number(Bottom)));
    // Only the heights are compared, because the two digits stand at different places in their
    // labels.
    QCOMPARE(Bottom - Top, AloneBottom - AloneTop);
}

void TestComponents::errorText_data() {
    QTest::addColumn<QString>("Message");
    QTest::addColumn<QString>("Shown");
    QTest::newRow("letter") << "'' is not a valid integer value"
                            << "'' is not a valid integer value.";
    QTest::newRow("already a full stop") << "Done."
                                         << "Done.";
    // An empty message has no last character to compare with '.', and it stays empty.
    QTest::newRow("empty") << ""
                           << "";
    // Characters before '.' in the table take no full stop: '!', ')', ',' and the blank.
    QTest::newRow("exclamation") << "Stop!"
                                 << "Stop!";
    QTest::newRow("bracket") << "(see above)"
                             << "(see above)";
    QTest::newRow("comma") << "a,"
                           << "a,";
    // The slash is 47 and '.' is 46, so the slash is the first character after '.' in the table
    // and does take a full stop.
    QTest::newRow("slash") << "a/"
                           << "a/.";
    QTest::newRow("digit") << "Error 7"
                           << "Error 7.";
    // The apostrophe is 39, before '.' at 46, so a text that ends in a quote stays as it is.
    QTest::newRow("quote") << "'x'"
                           << "'x'";
}

void TestComponents::errorText() {
    QFETCH(QString, Message);
    QFETCH(QString, Shown);
    QCOMPARE(ErrorText(Message), Shown);
}

void TestComponents::integerOf_data() {
    QTest::addColumn<QString>("Text");
    QTest::addColumn<bool>("Denotes");
    QTest::addColumn<int>("Value");
    QTest::newRow("digit") << "7" << true << 7;
    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("signed") << "+3" << true << 3;
    QTest::newRow("negative") << "-12" << true << -12;
    // Where Denotes is false the 0 merely fills the column; integerOf does not compare it.
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("plus alone") << "+" << false << 0;
    QTest::newRow("minus alone") << "-" << false << 0;
    QTest::newRow("separator") << "." << false << 0;
    QTest::newRow("blank") << " 1" << false << 0;
    // One more than the largest 32-bit int, 2147483647, must give no value rather than wrap round.
    QTest::newRow("too large") << "2147483648" << false << 0;
    // The LL suffix makes the number a long long before the minus sign applies, and the cast then
    // yields the smallest int.
    QTest::newRow("smallest") << "-2147483648" << true << int(-2147483648LL);
}

void TestComponents::integerOf() {
    QFETCH(QString, Text);
    QFETCH(bool, Denotes);
    QFETCH(int, Value);
    const std::optional<int> Got = IntegerOf(Text);
    // A mismatch ends the test here, so Got is dereferenced below only when it holds a value.
    QCOMPARE(Got.has_value(), Denotes);
    if (Denotes)
        QCOMPARE(*Got, Value);
}

void TestComponents::longMessagesFitTheScreen_data() {
    QTest::addColumn<QString>("Message");
    const QString Deep = QStringLiteral("/home/ann/") + QString(66000, QLatin1Char('x')) +
                         QStringLiteral("/puzzle.sdk");
    QTest::newRow("a 66,000-character name")
        << QStringLiteral("\u201C%1\u201D cannot be opened: The file does not exist.").arg(Deep);
    QTest::newRow("20,000 characters of one word") << QString(20000, QLatin1Char('#'));
    QTest::newRow("many short words")
        << QStringLiteral("word ").repeated(4000) + QStringLiteral("end");
}

// A box with a very long text keeps on the screen, its OK button too, and still shows how the
// text begins and ends.
void TestComponents::longMessagesFitTheScreen() {
    QFETCH(QString, Message);
    QRect Box;
    QRect Button;
    QString Shown;
    QTimer Closer;
    Closer.setInterval(10);
    // The timer has to run before ShowError is called, because the test gets no other chance to
    // act while the modal box is open. Its ticks arrive through the box's own event loop.
    connect(&Closer, &QTimer::timeout, [&] {
        auto* Modal = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A tick that comes before the box is visible does nothing; the next one, 10 ms later,
        // looks again.
        if (Modal == nullptr || !Modal->isVisible())
            return;
        // Everything is measured before accept() closes the box. The frame geometry counts the
        // title bar and borders too, which must also fit on the screen.
        Box = Modal->frameGeometry();
        QAbstractButton* Ok = Modal->button(QMessageBox::Ok);
        Button = QRect(Ok->mapToGlobal(QPoint(0, 0)), Ok->size());
        Shown = Modal->text();
        Modal->accept();
    });
    Closer.start();
    ShowError(Message);
    const QRect Screen = QGuiApplication::primaryScreen()->availableGeometry();
    // If no box was ever seen, Box is still a null rectangle, which no rectangle contains, so the
    // test fails here.
    QVERIFY2(Screen.contains(Box), qPrintable(QStringLiteral("%1x%2 at %3,%4")
                                                  .arg(Box.width())
                                                  .arg(Box.height())
                                                  .arg(Box.x())
                                                  .arg(Box.y())));
    QVERIFY(Screen.contains(Button));
    QVERIFY(Shown.startsWith(Message.left(10)));
    // The end is compared after ErrorText because a full stop may have been added: "end" shows as
    // "end.", while a text ending in '#' stays the same.
    QVERIFY(Shown.endsWith(ErrorText(Message).right(10)));
    // U+2026 is the ellipsis, the sign that the middle of the text was left out.
    QVERIFY(Shown.contains(QChar(0x2026)));
}

namespace {

// Counts the timer events that reach Edit or what it holds: the text cursor's blinking.
class Wakes : public QObject {
public:
    explicit Wakes(QWidget* Edit)
        : Edit(Edit) {
        // Installed on the application, the filter sees the events of every object in this thread,
        // including those of the edit's inner children.
        qApp->installEventFilter(this);
    }
    ~Wakes() override { qApp->removeEventFilter(this); }
    Wakes(const Wakes&) = delete;
    Wakes& operator=(const Wakes&) = delete;
    int Count = 0;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Timer && (Watched == Edit || Watched->parent() == Edit))
            ++Count;
        // Returning false passes the event on, so counting does not disturb the blinking.
        return false;
    }

private:
    QWidget* Edit;
};

} // namespace

// A focused edit blinks its cursor; after the rest without input it no longer wakes the
// program, and a key brings the blinking back.
void TestComponents::idleCursorStopsBlinking() {
    // The flash time covers a full on and off cycle, so at 200 ms the cursor changes about every
    // 100 ms.
    QApplication::setCursorFlashTime(200);
    RestBlinkingAfter(500);
    QLineEdit Edit;
    Edit.show();
    Edit.activateWindow();
    Edit.setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&Edit));
    QTest::keyClick(&Edit, Qt::Key_A);
    {
        Wakes Blinks(&Edit);
        // These 300 ms lie within the 500 ms of rest that follow the key, so the cursor must still
        // be blinking.
        QTest::qWait(300);
        QVERIFY(Blinks.Count > 0);
    }
    QTest::qWait(400); // the rest begins
    {
        Wakes Blinks(&Edit);
        // By now about 700 ms have passed since the key. A cursor still blinking would change
        // about six times in this wait.
        QTest::qWait(600);
        QCOMPARE(Blinks.Count, 0);
    }
    QTest::keyClick(&Edit, Qt::Key_B);
    {
        Wakes Blinks(&Edit);
        QTest::qWait(300);
        QVERIFY(Blinks.Count > 0);
    }
}

QTEST_MAIN(TestComponents)
#include "tst_components.moc"
