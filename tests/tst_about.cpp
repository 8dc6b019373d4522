// SPDX-License-Identifier: GPL-3.0-or-later
// The About dialog and its mail link, on the offscreen platform.
#include "BoardText.h"
#include "Emaillabel.h"
#include "WindowSupport.h"

#include <QDesktopServices>
#include <QScopeGuard>
#include <QUrl>

using namespace windowtest;

// Catches what the link hands to the desktop instead of starting a mail program.
class MailCatcher : public QObject {
    Q_OBJECT
public:
    QStringList Opened;
public slots:
    void Open(const QUrl& Url) { Opened.append(Url.toString()); }
};

class TestAbout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { StartApplication(); }
    void init();
    void cleanup();

    void dialogForm();
    void linkLooksLikeALink();
    void linkHandsOverAddress_data();
    void linkHandsOverAddress();
    void blankRecipient_data();
    void blankRecipient();
    void dialogOwnAddress();
    void aboutShowsTheSameDialog();
    void dialogReopensWhereClosed();

private:
    std::unique_ptr<Program> P;
    MailCatcher Catcher;
};

void TestAbout::init() {
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &Catcher, "Open");
    Catcher.Opened.clear();
    P = std::make_unique<Program>();
    QVERIFY(WaitActive(&P->fSudoku));
}

void TestAbout::cleanup() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    P.reset();
    for (QWidget* W : QApplication::topLevelWidgets())
        QVERIFY2(!W->isVisible(), qPrintable(W->objectName() + " left open"));
}

void TestAbout::dialogForm() {
    TfDlgAbout& D = P->fDlgAbout;
    QVERIFY(!D.isVisible());
    QCOMPARE(D.objectName(), QStringLiteral("fDlgAbout"));
    QCOMPARE(D.windowTitle(), QStringLiteral("About Vintrel"));
    QCOMPARE(D.size(), QSize(319, 204));
    QCOMPARE(D.minimumSize(), D.maximumSize());
    QVERIFY(D.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(D.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(D.font().family(), QStringLiteral("Arial"));
    QCOMPARE(D.font().pixelSize(), 11);

    auto* Text = D.findChild<QLabel*>(QStringLiteral("Label1"));
    QCOMPARE(Text->geometry(), QRect(15, 10, 291, 116));
    QCOMPARE(Text->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(Text->wordWrap());
    const QStringList Lines = Text->text().split('\n');
    QCOMPARE(Lines.size(), 7);
    QCOMPARE(Lines[0], QStringLiteral("Vintrel (Ver 1.1.2)"));
    QCOMPARE(Lines[1], QStringLiteral("  "));
    QVERIFY(!Lines[2].trimmed().isEmpty());
    QCOMPARE(Lines[3], QStringLiteral("  "));
    QCOMPARE(Lines[4], QStringLiteral("Hope you find it is useful"));
    QCOMPARE(Lines[5], QStringLiteral("  "));
    QVERIFY(Lines[6].endsWith(QStringLiteral("any comments please")));

    auto* Ok = D.findChild<QPushButton*>(QStringLiteral("bbClose"));
    QCOMPARE(Ok->geometry(), QRect(122, 165, 75, 25));
    QCOMPARE(Ok->text(), QStringLiteral("OK"));
    QVERIFY(Ok->isDefault());
}

void TestAbout::linkLooksLikeALink() {
    auto* Link = P->fDlgAbout.findChild<TEmaillabel*>(QStringLiteral("Emaillabel1"));
    QVERIFY(Link);
    QCOMPARE(Link->pos(), QPoint(135, 135));
    QCOMPARE(Link->text(), QStringLiteral("Email me..."));
    QCOMPARE(Link->size(), Link->sizeHint()); // sized to its caption
    QCOMPARE(Link->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QVERIFY(Link->font().underline());
    QVERIFY(!Link->font().bold());
    QCOMPARE(Link->font().pixelSize(), 11);
    QCOMPARE(Link->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(Link->Subject, QStringLiteral("Details on Vintrel Software"));
    // A new link label is blue and underlined before any form sets it up.
    TEmaillabel Fresh;
    QCOMPARE(Fresh.palette().color(QPalette::WindowText), QColor(Qt::blue));
    QVERIFY(Fresh.font().underline());
    QVERIFY(Fresh.Subject.isEmpty() && Fresh.Recipient.isEmpty());
}

void TestAbout::linkHandsOverAddress_data() {
    QTest::addColumn<QString>("Recipient");
    QTest::addColumn<QString>("Subject");
    QTest::addColumn<QString>("Address");
    QTest::newRow("plain") << "someone@example.org"
                           << "Hello"
                           << "mailto:someone@example.org?subject=Hello";
    QTest::newRow("blanks kept") << "  someone@example.org "
                                 << "Details on Vintrel Software"
                                 << "mailto:  someone@example.org ?subject=Details on Vintrel "
                                    "Software";
    QTest::newRow("empty subject") << "someone@example.org"
                                   << ""
                                   << "mailto:someone@example.org?subject=";
}

void TestAbout::linkHandsOverAddress() {
    QFETCH(QString, Recipient);
    QFETCH(QString, Subject);
    QFETCH(QString, Address);
    QWidget Form;
    auto* Link = new TEmaillabel(&Form);
    Link->SetCaption(QStringLiteral("Email me..."));
    Link->Recipient = Recipient;
    Link->Subject = Subject;
    Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Form));
    const QList<SeenBox> Boxes = WithBoxesClosed([&] { QTest::mouseClick(Link, Qt::LeftButton); });
    QCOMPARE(Boxes.size(), 0);
    QCOMPARE(Catcher.Opened, QStringList{Address});
    QCOMPARE(Link->MailAddress(), Address);
}

void TestAbout::blankRecipient_data() {
    QTest::addColumn<QString>("Recipient");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "   ";
    QTest::newRow("control characters") << "\t\r\n ";
}

void TestAbout::blankRecipient() {
    QFETCH(QString, Recipient);
    QWidget Form;
    auto* Link = new TEmaillabel(&Form);
    Link->SetCaption(QStringLiteral("Email me..."));
    Link->Recipient = Recipient;
    Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Form));
    for (int Press = 0; Press < 2; ++Press) { // and it works on afterwards
        const QList<SeenBox> Boxes =
            WithBoxesClosed([&] { QTest::mouseClick(Link, Qt::LeftButton); });
        QCOMPARE(Boxes.size(), 1);
        QCOMPARE(Boxes[0].Title, QStringLiteral("Vintrel"));
        QCOMPARE(Boxes[0].Text,
                 QStringLiteral("Error: Please Specify a Recipients Email Address."));
        QCOMPARE(Boxes[0].Icon, QMessageBox::Critical);
        QCOMPARE(Boxes[0].ButtonCount, 1);
    }
    QVERIFY(Catcher.Opened.isEmpty());
    QVERIFY(Form.isVisible());
}

// Clicking the link in the open dialog hands over the dialog's own address and leaves it open.
void TestAbout::dialogOwnAddress() {
    bool StayedOpen = false;
    WithBoxesClosed([&] { QTest::mouseClick(P->Find<QPushButton>("bbAbout"), Qt::LeftButton); },
                    [&](QWidget* Dialog) {
                        QTest::mouseClick(Dialog->findChild<TEmaillabel*>(), Qt::LeftButton);
                        StayedOpen = Dialog->isVisible();
                    });
    QVERIFY(StayedOpen);
    QCOMPARE(Catcher.Opened, QStringList{QStringLiteral("mailto:" VINTREL_CONTACT_EMAIL
                                                        "?subject=Details on Vintrel Software")});
}

void TestAbout::aboutShowsTheSameDialog() {
    EnterDigit(*P, {2, 2, 5}, 4);
    QTest::mouseClick(P->Find<QPushButton>("bbSetGrid"), Qt::LeftButton);
    const board::Board Before = P->fSudoku.Sudoku();
    QPushButton* About = P->Find<QPushButton>("bbAbout");

    const QList<SeenBox> ByEnter =
        WithBoxesClosed([&] { QTest::mouseClick(About, Qt::LeftButton); });
    bool MainTookInput = true;
    const QList<SeenBox> ByCloseBox = WithBoxesClosed(
        [&] { QTest::mouseClick(About, Qt::LeftButton); },
        [&](QWidget* Dialog) {
            // The main window is blocked while the dialog is open.
            MainTookInput = P->fSudoku.isEnabled() && QApplication::activeModalWidget() != Dialog;
            Dialog->close();
        });
    const QList<SeenBox> ByOk = WithBoxesClosed(
        [&] { QTest::mouseClick(About, Qt::LeftButton); },
        [&](QWidget* Dialog) {
            QTest::mouseClick(Dialog->findChild<QPushButton*>(QStringLiteral("bbClose")),
                              Qt::LeftButton);
        });
    QCOMPARE(ByEnter.size(), 1);
    QCOMPARE(ByCloseBox.size(), 1);
    QCOMPARE(ByOk.size(), 1);
    QVERIFY(!MainTookInput);
    QCOMPARE(ByEnter[0].Widget, static_cast<QWidget*>(&P->fDlgAbout));
    QCOMPARE(ByCloseBox[0].Widget, ByEnter[0].Widget);
    QCOMPARE(ByOk[0].Widget, ByEnter[0].Widget);
    QCOMPARE(ByEnter[0].Title, QStringLiteral("About Vintrel"));
    // First shown centred on the main window.
    const QPoint Off = ByEnter[0].Geometry.center() - P->fSudoku.geometry().center();
    QVERIFY2(Off.manhattanLength() <= 2, "not centred on the main window");
    QVERIFY(!P->fDlgAbout.isVisible());
    QCOMPARE(boardtext::Difference(P->fSudoku.Sudoku(), Before), std::string());
    QCOMPARE(LabelsDiffer(*P), QString());
}

void TestAbout::dialogReopensWhereClosed() {
    QPushButton* About = P->Find<QPushButton>("bbAbout");
    QRect MovedTo;
    WithBoxesClosed([&] { QTest::mouseClick(About, Qt::LeftButton); },
                    [&](QWidget* Dialog) {
                        // As a user dragging it: through the window system, not the program.
                        const QRect Before = Dialog->geometry();
                        Dialog->windowHandle()->setPosition(Dialog->windowHandle()->position() +
                                                            QPoint(40, 30));
                        QTRY_COMPARE(Dialog->geometry(), Before.translated(40, 30));
                        MovedTo = Dialog->geometry();
                    });
    const QList<SeenBox> Again = WithBoxesClosed([&] { QTest::mouseClick(About, Qt::LeftButton); });
    QCOMPARE(Again.size(), 1);
    QCOMPARE(Again[0].Geometry, MovedTo);
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
