// The dialogs as a screen reader sees them: the memo reads its whole text and
// the flat OK button is a push button whose press closes the dialog.
#include "DialogCases.h"

#include "controls/TFlatButton.h"
#include "toolkit/accessibility/Accessibility.h"
#include "toolkit/controls/TGraphicControl.h"
#include "toolkit/input/TClickTracker.h"

#include <QAccessible>
#include <QTextEdit>

class TestDialogAccess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Done once, before any row makes a dialog or asks for an accessible interface.
        InstallAccessibility();
        RepaintWindowlessControlsOnExpose();
    }
    void memoReadsItsText_data() { AddDialogRows(); }
    void memoReadsItsText();
    void okButtonPressCloses_data() { AddDialogRows(); }
    void okButtonPressCloses();
};

void TestDialogAccess::memoReadsItsText()
{
    QFETCH(int, dialog);
    const std::unique_ptr<TDialogForm> form = DialogCases[dialog].make();
    auto* memo = form->findChild<QTextEdit*>(QStringLiteral("Memo1"));
    if (!memo)
        QSKIP("this dialog has no memo");

    // Qt keeps the interface in its own cache and owns it, so it is not deleted here.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(memo);
    QVERIFY(iface);
    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY(text);
    // With an empty memo the comparison below would hold without anything having been read.
    QVERIFY(!memo->toPlainText().isEmpty());
    QCOMPARE(text->text(0, text->characterCount()), memo->toPlainText());
    QVERIFY(iface->state().readOnly);
}

void TestDialogAccess::okButtonPressCloses()
{
    QFETCH(int, dialog);
    const std::unique_ptr<TDialogForm> form = DialogCases[dialog].make();
    // Shown without a modal loop, so the test keeps control and can press the button itself.
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));

    auto* button = form->findChild<TFlatButton*>(QStringLiteral("FlatButton1"));
    QVERIFY(button);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
    QCOMPARE(iface->role(), QAccessible::PushButton);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("OK"));
    QVERIFY(!iface->state().focusable);
    // The press goes through the accessible action, with no mouse event, which is the way a screen
    // reader presses a button.
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Waited for, so a close that comes only through the event loop passes as well.
    QTRY_VERIFY(!form->isVisible());
}

QTEST_MAIN(TestDialogAccess)
#include "tst_dialogaccess.moc"
