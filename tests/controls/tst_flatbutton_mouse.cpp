// The flat button under the mouse: which handlers run, in what order, with
// what sender, shift state and point, which look is on the screen while each
// runs, which look each step of the user's leaves, and in how many repaints.
#include "FlatButtonFixture.h"

#include "toolkit/input/TClickTracker.h"

#include <QTest>

#include <utility>

namespace {

// What is done to the button besides the mouse's steps.
enum ButtonStep {
    // The numbers go on from MouseStepEnd, so one int can carry a step of either enum: Do()
    // handles these three itself and casts any other value to MouseStep.
    Disable = MouseStepEnd,
    WriteCaption, // the caption it has
    ChangeFont,   // bold: a repaint is pending until the event loop runs
};

// Counts the paint events a widget gets.
class PaintCount : public QObject
{
public:
    // Counting starts with the construction, so paints that came before are left out. Qt drops a
    // filter object that is destroyed, so a counter on the stack may end before its widget does.
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }

    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // False lets the event go on to the widget: counting a paint must not keep it from being
        // drawn.
        return false;
    }
};

} // namespace

// All notes meet in one log. The handlers set in init() write to it through Record(),
// handlersAndLooks() adds the look after each step, and the finished list is compared as a whole,
// so the order counts as much as the content.
class FlatButtonMouseTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void handlersAndLooks_data();
    void handlersAndLooks();
    void paintsPerLook_data();
    void paintsPerLook();

private:
    void Do(int step);
    void Record(QObject* sender, const QString& what);

    QWidget* host = nullptr;
    TFlatButton* button = nullptr;
    TestPointer* pointer = nullptr;
    QStringList log;
};

void FlatButtonMouseTest::initTestCase()
{
    // As main() does: the windowless controls repaint where a window shows
    // again.
    RepaintWindowlessControlsOnExpose();
}

// Qt Test calls this before each data row and cleanup() after it, so no row inherits a pressed,
// hovered or disabled button from the row before.
void FlatButtonMouseTest::init()
{
    host = new QWidget;
    host->resize(200, 100);
    button = MakeFixtureButton(host);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host));
    pointer = new TestPointer(host);
    // The pointer is parked away from the button and the normal look awaited, so that the first
    // MoveIn of a row is a real entry.
    pointer->MoveTo(host, QPoint(150, 80));
    QTRY_COMPARE(LookOnScreen(button), QStringLiteral("normal"));

    // The log is emptied and the handlers are set only once the button is at rest, so nothing of
    // the setup gets into a row's notes.
    log.clear();
    // Makes a handler for one kind of event. The inner lambda keeps its own copy of the word, as
    // it outlives this call. A plain left press at (6, 4) gives "down L {L} 6,4", and any button
    // but the left would show as "?".
    const auto mouse = [this](const QString& what) {
        return
            [this, what](QObject* sender, TMouseButton pressed, TShiftState shift, int x, int y) {
                Record(sender,
                       QStringLiteral("%1 %2 %3 %4,%5")
                           .arg(what, pressed == mbLeft ? QStringLiteral("L") : QStringLiteral("?"),
                                ShiftName(shift))
                           .arg(x)
                           .arg(y));
            };
    };
    button->SetOnMouseDown(mouse(QStringLiteral("down")));
    button->SetOnMouseUp(mouse(QStringLiteral("up")));
    button->SetOnClick([this](QObject* sender) { Record(sender, QStringLiteral("click")); });
    button->SetOnMouseEnter([this](QObject* sender) { Record(sender, QStringLiteral("enter")); });
    button->SetOnMouseLeave([this](QObject* sender) { Record(sender, QStringLiteral("leave")); });
}

void FlatButtonMouseTest::cleanup()
{
    // The pointer was made on the window, so it goes before the window does.
    delete pointer;
    delete host;
}

// Each handler notes itself and the look the screen shows while it runs.
void FlatButtonMouseTest::Record(QObject* sender, const QString& what)
{
    // The look is read before the handler returns, so "click@normal" tells what the screen shows
    // during OnClick and not what follows it. A wrong sender replaces the whole note, which no
    // expected list contains, so the row fails.
    log << (sender == button ? what + QLatin1Char('@') + LookOnScreen(button)
                             : QStringLiteral("wrong sender"));
}

// A mouse step or one of the button's own; the pointer goes in at (6, 4).
void FlatButtonMouseTest::Do(int step)
{
    switch (step) {
    case Disable:
        button->SetEnabled(false);
        break;
    case WriteCaption:
        // The text stays the same, so a change of look comes from the write itself: with the
        // pointer over the button, paintsPerLook() expects hover to turn to normal.
        button->SetCaption(button->Caption());
        break;
    case ChangeFont:
        button->Font()->SetBold(true);
        break;
    default:
        pointer->Do(MouseStep(step), button, QPoint(6, 4));
        break;
    }
}

void FlatButtonMouseTest::handlersAndLooks_data()
{
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<QStringList>("expected");

    // The handlers' notes, and after each step "=" and the look it leaves. The
    // pointer goes in at (6, 4) of the button; beside it is (140, 70). A
    // double-click is one step.
    QTest::newRow("pointer comes over")
        << QList<int>{MoveIn} << QStringList{"enter@hover", "=hover"};
    QTest::newRow("pointer leaves")
        << QList<int>{MoveIn, MoveOut}
        << QStringList{"enter@hover", "=hover", "leave@normal", "=normal"};
    QTest::newRow("held down: OnMouseDown before the pressed look")
        << QList<int>{MoveIn, PressLeft}
        << QStringList{"enter@hover", "=hover", "down L {L} 6,4@hover", "=pressed"};
    QTest::newRow("click: normal look while OnClick runs, OnMouseUp before the hover look")
        << QList<int>{MoveIn, PressLeft, ReleaseLeft}
        << QStringList{"enter@hover", "=hover",       "down L {L} 6,4@hover",
                       "=pressed",    "click@normal", "up L {} 6,4@normal",
                       "=hover"};
    // Only the press is made with Shift and Ctrl. The release is a plain one, and its shift state
    // is empty because the left button no longer counts as held.
    QTest::newRow("keys held at the press")
        << QList<int>{MoveIn, PressLeftShiftCtrl, ReleaseLeft}
        << QStringList{"enter@hover", "=hover",       "down L {SCL} 6,4@hover",
                       "=pressed",    "click@normal", "up L {} 6,4@normal",
                       "=hover"};
    // The release still reaches the button that took the press, with the point in the button's own
    // coordinates although it lies outside.
    QTest::newRow("released outside: no click")
        << QList<int>{MoveIn, PressLeft, MoveOut, ReleaseLeft}
        << QStringList{"enter@hover",  "=hover",  "down L {L} 6,4@hover",  "=pressed",
                       "leave@normal", "=normal", "up L {} 140,70@normal", "=normal"};
    QTest::newRow("dragged off and back: hover, not pressed")
        << QList<int>{MoveIn, PressLeft, MoveOut, MoveInAgain}
        << QStringList{"enter@hover",  "=hover",  "down L {L} 6,4@hover", "=pressed",
                       "leave@normal", "=normal", "enter@hover",          "=hover"};
    // MoveInAgain comes in at another point than MoveIn, so the release is noted at 30,12 and not
    // at 6,4.
    QTest::newRow("dragged off and back, released: click")
        << QList<int>{MoveIn, PressLeft, MoveOut, MoveInAgain, ReleaseLeft}
        << QStringList{"enter@hover",
                       "=hover",
                       "down L {L} 6,4@hover",
                       "=pressed",
                       "leave@normal",
                       "=normal",
                       "enter@hover",
                       "=hover",
                       "click@normal",
                       "up L {} 30,12@normal",
                       "=hover"};
    // Two presses and two releases make one step, so a single "=" note follows them. D in {LD}
    // marks the second press. Its release brings no click, so "up" still finds the pressed look,
    // where the first release found the normal one.
    QTest::newRow("double-click: one click, the second press marked and drawn pressed")
        << QList<int>{MoveIn, DoubleClickLeft}
        << QStringList{"enter@hover",          "=hover",
                       "down L {L} 6,4@hover", "click@normal",
                       "up L {} 6,4@normal",   "down L {LD} 6,4@hover",
                       "up L {} 6,4@pressed",  "=hover"};
    QTest::newRow("right button: nothing")
        << QList<int>{MoveIn, PressRight, ReleaseRight}
        << QStringList{"enter@hover", "=hover", "=hover", "=hover"};
    QTest::newRow("middle button: nothing")
        << QList<int>{MoveIn, PressMiddle, ReleaseMiddle}
        << QStringList{"enter@hover", "=hover", "=hover", "=hover"};
    QTest::newRow("disabled: no handlers, no looks")
        << QList<int>{Disable, MoveIn, PressLeft, ReleaseLeft, DoubleClickLeft}
        << QStringList{"=normal", "=normal", "=normal", "=normal", "=normal"};
    // Disabling alone draws nothing, so hover stays. Leaving then calls no handler but still
    // clears the look.
    QTest::newRow("disabled while over: leaving still draws normal")
        << QList<int>{MoveIn, Disable, MoveOut}
        << QStringList{"enter@hover", "=hover", "=hover", "=normal"};
    // The release calls neither OnClick nor OnMouseUp, and the look ends normal, not hover,
    // although the pointer is still over the button.
    QTest::newRow("disabled while held: the click still repaints")
        << QList<int>{MoveIn, PressLeft, Disable, ReleaseLeft}
        << QStringList{"enter@hover", "=hover",   "down L {L} 6,4@hover",
                       "=pressed",    "=pressed", "=normal"};
}

void FlatButtonMouseTest::handlersAndLooks()
{
    QFETCH(QList<int>, steps);
    QFETCH(QStringList, expected);

    // The "=" note follows all that the handlers wrote during the step, so the list shows which
    // step brought which note.
    for (const int step : steps) {
        Do(step);
        log << QLatin1Char('=') + LookOnScreen(button);
    }

    QCOMPARE(log, expected);
}

// The steps in "before" only set the scene and are not counted; "paints" belongs to "step" alone.
void FlatButtonMouseTest::paintsPerLook_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("look");
    QTest::addColumn<int>("paints"); // of the button, and of the window beneath it

    // A look is drawn in one stroke and reaches the screen in one repaint.
    QTest::newRow("pointer comes over") << QList<int>{} << int(MoveIn) << "hover" << 1;
    QTest::newRow("pointer leaves") << QList<int>{MoveIn} << int(MoveOut) << "normal" << 1;
    QTest::newRow("left press") << QList<int>{MoveIn} << int(PressLeft) << "pressed" << 1;
    QTest::newRow("release over it: the click's normal look, then hover")
        << QList<int>{MoveIn, PressLeft} << int(ReleaseLeft) << "hover" << 2;
    QTest::newRow("caption written") << QList<int>{MoveIn} << int(WriteCaption) << "normal" << 1;
    // The bold font is set but not yet painted when the counting starts, so its repaint is counted
    // with the step: one for the font and one for hover. Merged into one, they would fail the row.
    QTest::newRow("pointer comes over with a repaint pending: that repaint, then hover")
        << QList<int>{ChangeFont} << int(MoveIn) << "hover" << 2;
}

void FlatButtonMouseTest::paintsPerLook()
{
    QFETCH(QList<int>, before);
    QFETCH(int, step);
    QFETCH(QString, look);
    QFETCH(int, paints);

    for (const int earlier : before)
        Do(earlier);
    // The counters are made after the earlier steps, so the paints of those steps stay out of the
    // sum.
    PaintCount onButton(button);
    PaintCount onWindow(host);

    Do(step);
    // Repaints that the step only queued are carried out before the counts are read, so a late,
    // superfluous one is counted as well.
    QCoreApplication::processEvents();

    // Each repaint of the button must go with exactly one of the window beneath it, hence the same
    // number for both.
    QCOMPARE(std::pair(onButton.count, onWindow.count), std::pair(paints, paints));
    QCOMPARE(LookOnScreen(button), look);
}

QTEST_MAIN(FlatButtonMouseTest)
#include "tst_flatbutton_mouse.moc"
