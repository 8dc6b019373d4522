// The stand-in controls on their own: the error text rule and the number box's reading.
#include "ErrorHandler.h"
#include "SpinEdit.h"

#include <QTest>

class TestComponents : public QObject {
    Q_OBJECT

private slots:
    void errorText_data();
    void errorText();
    void integerOf_data();
    void integerOf();
};

void TestComponents::errorText_data() {
    QTest::addColumn<QString>("Message");
    QTest::addColumn<QString>("Shown");
    QTest::newRow("letter") << "'' is not a valid integer value"
                            << "'' is not a valid integer value.";
    QTest::newRow("already a full stop") << "Done."
                                         << "Done.";
    QTest::newRow("empty") << ""
                           << "";
    // Characters before '.' in the table take no full stop: '!', ')', ',' and the blank.
    QTest::newRow("exclamation") << "Stop!"
                                 << "Stop!";
    QTest::newRow("bracket") << "(see above)"
                             << "(see above)";
    QTest::newRow("comma") << "a,"
                           << "a,";
    QTest::newRow("slash") << "a/"
                           << "a/.";
    QTest::newRow("digit") << "Error 7"
                           << "Error 7.";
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
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("plus alone") << "+" << false << 0;
    QTest::newRow("minus alone") << "-" << false << 0;
    QTest::newRow("separator") << "." << false << 0;
    QTest::newRow("blank") << " 1" << false << 0;
    QTest::newRow("too large") << "2147483648" << false << 0;
    QTest::newRow("smallest") << "-2147483648" << true << int(-2147483648LL);
}

void TestComponents::integerOf() {
    QFETCH(QString, Text);
    QFETCH(bool, Denotes);
    QFETCH(int, Value);
    const std::optional<int> Got = IntegerOf(Text);
    QCOMPARE(Got.has_value(), Denotes);
    if (Denotes)
        QCOMPARE(*Got, Value);
}

QTEST_MAIN(TestComponents)
#include "tst_components.moc"
