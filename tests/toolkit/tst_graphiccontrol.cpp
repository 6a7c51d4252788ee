// The windowless control base: the order in which mouse notifications reach
// a control (Click before MouseUp, the double-click mark, other buttons),
// enter and leave also while the mouse is held, repaints ending in Paint,
// the pointer queries, and who destroys a control.
#include "TestSupport.h"

#include "toolkit/controls/TGraphicControl.h"
#include "toolkit/input/TClickTracker.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

namespace {

// The switch has no default, so a compiler can warn when an enumerator is missing; the "?" is for
// values outside the enumeration.
QString ButtonName(TMouseButton button)
{
    switch (button) {
    case mbLeft:
        return QStringLiteral("L");
    case mbRight:
        return QStringLiteral("R");
    case mbMiddle:
        return QStringLiteral("M");
    }
    return QStringLiteral("?");
}

// Writes down every notification it gets.
class Recorder : public TGraphicControl
{
public:
    using TGraphicControl::TGraphicControl;
    // The notifications in order of arrival, in the exact text the expected lists use, such as
    // "down L {L} 5,5" with the position in the control's own pixels.
    QStringList log;
    int paints = 0;

protected:
    void Paint() override { ++paints; }
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override
    {
        // The two-string arg() fills %1 and %2 in one pass; x and y then take the lowest markers
        // left, %3 and %4.
        log << QStringLiteral("down %1 %2 %3,%4")
                   .arg(ButtonName(button), ShiftName(shift))
                   .arg(x)
                   .arg(y);
    }
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override
    {
        log << QStringLiteral("up %1 %2 %3,%4")
                   .arg(ButtonName(button), ShiftName(shift))
                   .arg(x)
                   .arg(y);
    }
    void Click() override { log << QStringLiteral("click"); }
    void MouseEnter() override { log << QStringLiteral("enter"); }
    void MouseLeave() override { log << QStringLiteral("leave"); }
};

} // namespace

// Qt Test runs init() and cleanup() around each test function, and around each row of one with a
// _data slot, so every run starts with a new window, control and empty log.
class GraphicControlTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void mouseNotificationsArriveInOrder_data();
    void mouseNotificationsArriveInOrder();
    void aHeldPressClicksOnlyAControlStillInSight_data();
    void aHeldPressClicksOnlyAControlStillInSight();
    void aToolkitRepaintEndsInPaint();
    void pointerQueriesFindTheControlEvenWhenDisabled();
    void ownerDestroysTheControl();
    void parentMayDestroyTheControlFirst();

private:
    QWidget* host = nullptr;
    Recorder* control = nullptr;
    TestPointer* pointer = nullptr;
};

void GraphicControlTest::initTestCase()
{
    // As main() does: the windowless controls repaint where a window shows
    // again.
    RepaintWindowlessControlsOnExpose();
}

void GraphicControlTest::init()
{
    host = new QWidget;
    host->resize(200, 100);
    control = new Recorder;
    control->setObjectName(QStringLiteral("Recorder1"));
    // The control covers x 10 to 95 and y 10 to 31 of the host, so the resting point (150, 80) is
    // outside it and reads as (140, 70) in its own pixels.
    control->setGeometry(10, 10, 86, 22);
    control->SetParent(host);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host));
    pointer = new TestPointer(host);
    // The pointer starts beside the control so that the first MoveIn brings an enter; the log is
    // then cleared of whatever the setup caused.
    pointer->MoveTo(host, QPoint(150, 80));
    control->log.clear();
}

void GraphicControlTest::cleanup()
{
    delete pointer;
    // The control goes with the host, its parent, and must not be deleted here as well.
    delete host;
}

void GraphicControlTest::mouseNotificationsArriveInOrder_data()
{
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("over and away") << QList<int>{MoveIn, MoveOut} << QStringList{"enter", "leave"};
    QTest::newRow("click: Click before MouseUp")
        << QList<int>{MoveIn, PressLeft, ReleaseLeft}
        << QStringList{"enter", "down L {L} 5,5", "click", "up L {} 5,5"};
    // ShiftName writes S, C and L in its own fixed order. The release step passes no keys, so the
    // up entry has an empty set.
    QTest::newRow("keys held at the press")
        << QList<int>{MoveIn, PressLeftShiftCtrl, ReleaseLeft}
        << QStringList{"enter", "down L {SCL} 5,5", "click", "up L {} 5,5"};
    QTest::newRow("released outside: leave while held, no click")
        << QList<int>{MoveIn, PressLeft, MoveOut, ReleaseLeft}
        << QStringList{"enter", "down L {L} 5,5", "leave", "up L {} 140,70"};
    QTest::newRow("dragged off and back: click where released")
        << QList<int>{MoveIn, PressLeft, MoveOut, MoveInAgain, ReleaseLeft}
        << QStringList{"enter", "down L {L} 5,5", "leave", "enter", "click", "up L {} 30,12"};
    // The press lands on the host, which keeps the mouse until the release, so the control gets
    // neither the down nor the up, just the enter.
    QTest::newRow("pressed beside, released on it: no click")
        << QList<int>{MoveOut, PressLeft, MoveIn, ReleaseLeft} << QStringList{"enter"};
    // One DoubleClickLeft step makes two presses and two releases. The second press carries D, and
    // the second release brings no further click.
    QTest::newRow("double-click: one click, second press marked")
        << QList<int>{MoveIn, DoubleClickLeft}
        << QStringList{"enter",       "down L {L} 5,5",  "click",
                       "up L {} 5,5", "down L {LD} 5,5", "up L {} 5,5"};
    QTest::newRow("right button: no click")
        << QList<int>{MoveIn, PressRight, ReleaseRight}
        << QStringList{"enter", "down R {R} 5,5", "up R {} 5,5"};
    QTest::newRow("right button held off the control")
        << QList<int>{MoveIn, PressRight, MoveOut, ReleaseRight}
        << QStringList{"enter", "down R {R} 5,5", "leave", "up R {} 140,70"};
    QTest::newRow("middle button: no click")
        << QList<int>{MoveIn, PressMiddle, ReleaseMiddle}
        << QStringList{"enter", "down M {M} 5,5", "up M {} 5,5"};
}

void GraphicControlTest::mouseNotificationsArriveInOrder()
{
    QFETCH(QList<int>, steps);
    QFETCH(QStringList, expected);

    // The pointer goes in at (5, 5) of the control.
    for (const int step : steps)
        pointer->Do(MouseStep(step), control, QPoint(5, 5));

    // The whole list is compared, so an extra notification fails the test just as a missing or
    // misplaced one does.
    QCOMPARE(control->log, expected);
}

void GraphicControlTest::aHeldPressClicksOnlyAControlStillInSight_data()
{
    QTest::addColumn<QString>("whileHeld");
    QTest::addColumn<bool>("clicks");

    QTest::newRow("nothing: a click") << "" << true;
    // As a tab sheet does when the band count changes and changes back.
    QTest::newRow("its sheet hidden and shown again") << "hide sheet" << false;
    QTest::newRow("covered by another control") << "cover" << false;
}

// The left button is held on a control on a sheet while something happens
// to it, then released where it was pressed.
void GraphicControlTest::aHeldPressClicksOnlyAControlStillInSight()
{
    QFETCH(QString, whileHeld);
    QFETCH(bool, clicks);
    auto* sheet = new QWidget(host);
    // The sheet starts at y 40, below the fixture's own control, so the two do not overlap. It is
    // added to a host already on screen and therefore needs its own show().
    sheet->setGeometry(0, 40, 200, 60);
    auto* held = new Recorder;
    held->setGeometry(10, 10, 86, 22);
    held->SetParent(sheet);
    sheet->show();
    pointer->MoveTo(held, QPoint(5, 5));

    pointer->Press(Qt::LeftButton);
    if (whileHeld == QStringLiteral("hide sheet")) {
        sheet->hide();
        sheet->show();
    } else if (whileHeld == QStringLiteral("cover")) {
        // Made after the held control and as large as the sheet, the cover lies on top of it at
        // the point of release.
        auto* cover = new QWidget(sheet);
        cover->setGeometry(0, 0, 200, 60);
        cover->show();
    }
    pointer->Release(Qt::LeftButton);

    // Without this check, a press that missed the control would pass as "no click" in the last two
    // rows.
    QVERIFY(held->log.contains(QStringLiteral("down L {L} 5,5")));
    QVERIFY2(held->log.contains(QStringLiteral("click")) == clicks,
             qPrintable(held->log.join(", ")));
}

void GraphicControlTest::aToolkitRepaintEndsInPaint()
{
    // The first showing may have painted already, so the test waits for the count to rise above
    // its present value. QTRY_VERIFY processes events meanwhile, which a queued repaint needs.
    const int paints = control->paints;
    control->Invalidate();
    QTRY_VERIFY(control->paints > paints);
}

void GraphicControlTest::pointerQueriesFindTheControlEvenWhenDisabled()
{
    pointer->MoveTo(control, QPoint(40, 11));
    control->setEnabled(false);

    QCOMPARE(QCursor::pos(), control->mapToGlobal(QPoint(40, 11)));
    QCOMPARE(QApplication::widgetAt(QCursor::pos()), control);
    // A point beside the control must give the host, which shows that the lookup above depends on
    // the position.
    QCOMPARE(QApplication::widgetAt(host->mapToGlobal(QPoint(150, 80))), host);
}

void GraphicControlTest::ownerDestroysTheControl()
{
    // The owner is the constructor's argument and the host the parent given by SetParent. Deleting
    // the owner must destroy the control although the host is still alive; the QPointer turns null
    // when that happens.
    auto* owner = new QObject;
    QPointer<Recorder> owned = new Recorder(owner);
    owned->SetParent(host);

    delete owner;

    QVERIFY(owned.isNull());
    QVERIFY(host->findChildren<Recorder*>().contains(control));
    // Just the fixture's control is left, so the host keeps no entry for the destroyed one.
    QCOMPARE(host->findChildren<Recorder*>().size(), 1);
}

void GraphicControlTest::parentMayDestroyTheControlFirst()
{
    // The owner is on the stack and outlives the panel, the reverse of the order in
    // ownerDestroysTheControl.
    QObject owner;
    auto* panel = new QWidget(host);
    QPointer<Recorder> owned = new Recorder(&owner);
    owned->SetParent(panel);

    delete panel;

    QVERIFY(owned.isNull());
    QVERIFY(owner.children().isEmpty()); // nothing left behind for the owner to destroy again
}

// QTEST_MAIN creates the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(GraphicControlTest)
#include "tst_graphiccontrol.moc"
