// Opening the dialogs the way the menu does: modal over a main window,
// closed by the button or the close box, destroyed after each showing; and
// the links of the About box.
#include "DialogCases.h"
#include "WhileShown.h"

#include "controls/TFlatButton.h"
#include "resources/Author.h"
#include "toolkit/controls/TGraphicControl.h"
#include "toolkit/controls/TLinkLabel.h"
#include "toolkit/input/TClickTracker.h"
#include "toolkit/platform/ShellOpen.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {

// A click as the window system delivers it: to the window at the control's
// centre, so that a window blocked by a modal dialog does not get it.
void ClickThroughWindow(QWidget* control)
{
    QWidget* window = control->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      control->mapTo(window, control->rect().center()));
}

} // namespace

class DialogShowingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void closing_data();
    void closing();
    void reopeningShowsAFreshDialog_data() { AddDialogRows(); }
    void reopeningShowsAFreshDialog();
    void escapeLeavesTheDialogOpen();
    void aboutLinksOpenTheirAddressesAndLeaveTheDialogOpen();
    void aDoubleClickOnALinkOpensItOnce();
    void aQuickClickOnTheNextDialogIsAClickOfItsOwn_data() { AddDialogRows(); }
    void aQuickClickOnTheNextDialogIsAClickOfItsOwn();
    void aDragInSelectedTextSelectsAfresh();

private:
    // The main window's stand-in: one button that counts its clicks.
    std::unique_ptr<QWidget> mainWindow;
    QPushButton* mainButton = nullptr;
    int mainClicks = 0;
};

void DialogShowingTest::initTestCase()
{
    // As main() does: the windowless controls repaint where a window shows
    // again.
    RepaintWindowlessControlsOnExpose();
}

void DialogShowingTest::init()
{
    mainWindow = std::make_unique<QWidget>();
    mainWindow->resize(300, 200);
    mainButton = new QPushButton(QStringLiteral("Pomoc"), mainWindow.get());
    mainButton->setGeometry(10, 10, 100, 30);
    mainClicks = 0;
    connect(mainButton, &QPushButton::clicked, this, [this] { ++mainClicks; });
    mainWindow->show();
    QVERIFY(QTest::qWaitForWindowActive(mainWindow.get()));
}

void DialogShowingTest::cleanup()
{
    SetShellOpenHandler({});
    mainWindow.reset();
}

void DialogShowingTest::closing_data()
{
    QTest::addColumn<int>("dialog");
    QTest::addColumn<bool>("byButton");
    for (int index = 0; index < int(DialogCases.size()); ++index) {
        const QByteArray form = DialogCases[index].form;
        QTest::newRow(form + " by its button") << index << true;
        QTest::newRow(form + " by its close box") << index << false;
    }
}

void DialogShowingTest::closing()
{
    QFETCH(int, dialog);
    QFETCH(bool, byButton);

    QPointer<QWidget> shown;
    const TShowing showing = WhileShown(DialogCases[dialog].showModal, [&](QWidget* form) {
        shown = form;
        QCOMPARE(form->objectName(), QString::fromLatin1(DialogCases[dialog].form));
        QVERIFY(!form->parentWidget());
        // The main window takes no input while the dialog is up.
        ClickThroughWindow(mainButton);
        QCOMPARE(mainClicks, 0);
        if (byButton) {
            auto* button = form->findChild<TFlatButton*>(QStringLiteral("FlatButton1"));
            QVERIFY(button);
            ClickThroughWindow(button);
        } else {
            // What the window system sends when the close box is clicked.
            form->windowHandle()->close();
        }
    });
    QVERIFY(showing.cameUp);
    QVERIFY2(!showing.leftOpen, "the dialog stayed open");

    // Back from the showing: the dialog is gone and the main window takes
    // input again.
    QVERIFY(shown.isNull());
    QCOMPARE(QApplication::topLevelWidgets(), QWidgetList{mainWindow.get()});
    QVERIFY(!QApplication::activeModalWidget());
    ClickThroughWindow(mainButton);
    QCOMPARE(mainClicks, 1);
}

void DialogShowingTest::reopeningShowsAFreshDialog()
{
    QFETCH(int, dialog);
    const auto closeByButton = [](QWidget* form) {
        ClickThroughWindow(form->findChild<TFlatButton*>(QStringLiteral("FlatButton1")));
    };

    // The first time: scroll to the end, move the caret down and select.
    QPointer<QWidget> first;
    QVERIFY(ClosedByTheTest(WhileShown(DialogCases[dialog].showModal, [&](QWidget* form) {
        first = form;
        auto* memo = form->findChild<QTextEdit*>(QStringLiteral("Memo1"));
        QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_Up, Qt::ShiftModifier);
        QVERIFY(memo->textCursor().hasSelection());
        QScrollBar* scroll = form->findChild<QScrollArea*>()->verticalScrollBar();
        scroll->setValue(scroll->maximum());
        closeByButton(form);
    })));
    QVERIFY(first.isNull());

    // The second time: at the first line again, with the focus in the text.
    QVERIFY(ClosedByTheTest(WhileShown(DialogCases[dialog].showModal, [&](QWidget* form) {
        auto* memo = form->findChild<QTextEdit*>(QStringLiteral("Memo1"));
        QTRY_COMPARE(QApplication::focusWidget(), memo);
        QCOMPARE(memo->textCursor().position(), 0);
        QVERIFY(!memo->textCursor().hasSelection());
        QCOMPARE(memo->verticalScrollBar()->value(), 0);
        QCOMPARE(form->findChild<QScrollArea*>()->verticalScrollBar()->value(), 0);
        closeByButton(form);
    })));
}

void DialogShowingTest::escapeLeavesTheDialogOpen()
{
    // Only the button and the close box close a dialog; it has no cancel key.
    QVERIFY(ClosedByTheTest(WhileShown(&ShowDialogModal<TPPM>, [](QWidget* form) {
        QTRY_VERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTest::keyClick(form, Qt::Key_Escape);
        QVERIFY(form->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), form);
        form->close();
    })));
}

void DialogShowingTest::aboutLinksOpenTheirAddressesAndLeaveTheDialogOpen()
{
    QStringList opened;
    SetShellOpenHandler([&](const QString& address) { opened << address; });

    QVERIFY(ClosedByTheTest(WhileShown(&ShowDialogModal<TAbout>, [&](QWidget* form) {
        for (const char* name : {"Label1", "Label2"}) {
            auto* label = form->findChild<TLinkLabel*>(QString::fromLatin1(name));
            QVERIFY(label);
            ClickThroughWindow(label);
            QVERIFY(form->isVisible());
            QCOMPARE(QApplication::activeModalWidget(), form);
        }
        ClickThroughWindow(form->findChild<TFlatButton*>(QStringLiteral("FlatButton1")));
    })));
    QCOMPARE(opened,
             (QStringList{QString::fromUtf8(AuthorWebAddress),
                          QStringLiteral("mailto:") + QString::fromUtf8(AuthorMailAddress)}));
}

void DialogShowingTest::aDoubleClickOnALinkOpensItOnce()
{
    QStringList opened;
    SetShellOpenHandler([&](const QString& address) { opened << address; });

    QVERIFY(ClosedByTheTest(WhileShown(&ShowDialogModal<TAbout>, [&](QWidget* form) {
        for (const char* name : {"Label1", "Label2"}) {
            auto* label = form->findChild<TLinkLabel*>(QString::fromLatin1(name));
            QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {},
                               label->mapTo(form, label->rect().center()));
        }
        ClickThroughWindow(form->findChild<TFlatButton*>(QStringLiteral("FlatButton1")));
    })));
    QCOMPARE(opened,
             (QStringList{QString::fromUtf8(AuthorWebAddress),
                          QStringLiteral("mailto:") + QString::fromUtf8(AuthorMailAddress)}));
}

// The OK button of one showing is clicked, and the next showing of the same
// dialog comes up with its OK button at the same place, under the pointer.
// A click there at once, within the double-click time, closes it: the two
// presses went to two windows and make no double-click.
void DialogShowingTest::aQuickClickOnTheNextDialogIsAClickOfItsOwn()
{
    QFETCH(int, dialog);
    const auto clickOk = [](QWidget* form) {
        ClickThroughWindow(form->findChild<TFlatButton*>(QStringLiteral("FlatButton1")));
    };

    QVERIFY(ClosedByTheTest(WhileShown(DialogCases[dialog].showModal, clickOk)));
    // Qt Test keeps its clicks apart by the double-click time; this one
    // follows at once, as a quick user's would.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    QVERIFY2(ClosedByTheTest(WhileShown(DialogCases[dialog].showModal, clickOk)),
             "the click on the fresh dialog's button did not close it");
}

// Text selected by one drag in the memo, then a second drag that starts
// inside that selection: it selects afresh from its own press, as in a
// classic memo, rather than dragging the selected text away; and OK then
// closes the dialog at the first click.
void DialogShowingTest::aDragInSelectedTextSelectsAfresh()
{
    QVERIFY(ClosedByTheTest(WhileShown(&ShowDialogModal<TInstruction>, [&](QWidget* form) {
        QWindow* window = form->windowHandle();
        auto* memo = form->findChild<QTextEdit*>(QStringLiteral("Memo1"));
        QVERIFY(memo);
        const auto positionAt = [&](QPoint inForm) {
            return memo->cursorForPosition(memo->viewport()->mapFrom(form, inForm)).position();
        };

        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(243, 73));
        QTest::mouseMove(window, QPoint(283, 103));
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(283, 103));
        const QTextCursor first = memo->textCursor();
        QVERIFY(first.hasSelection());
        const QPoint secondPress(127, 87);
        QVERIFY2(first.selectionStart() < positionAt(secondPress) &&
                     positionAt(secondPress) < first.selectionEnd(),
                 "the second press is not inside the first selection");

        // A press kept apart from the first by more than the double-click
        // time, so that it is a plain press.
        QTest::mousePress(window, Qt::LeftButton, {}, secondPress,
                          QTest::mouseDoubleClickInterval + 1);
        QVERIFY2(!memo->textCursor().hasSelection(),
                 "a press in the selection kept it, ready to drag it away");
        QTest::mouseMove(window, QPoint(167, 117));
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(167, 117));
        const QTextCursor second = memo->textCursor();
        QCOMPARE(second.anchor(), positionAt(secondPress));
        QCOMPARE(second.position(), positionAt(QPoint(167, 117)));

        ClickThroughWindow(form->findChild<TFlatButton*>(QStringLiteral("FlatButton1")));
    })));
}

QTEST_MAIN(DialogShowingTest)
#include "tst_dialogshowing.moc"
