// The flat button under the mouse: which handlers run, in what order, with
// what sender, shift state and point, which look is on the screen while each
// runs, and which look each step of the user's leaves.
#include "FlatButtonFixture.h"

#include "toolkit/input/TClickTracker.h"

#include <QTest>

namespace {

enum Step {
    MoveIn,      // to (6, 4) of the button
    MoveInAgain, // to (30, 12) of the button
    MoveOut,     // beside the button
    PressLeft,
    PressLeftShiftCtrl,
    ReleaseLeft,
    PressRight,
    ReleaseRight,
    PressMiddle,
    ReleaseMiddle,
    DoubleClickLeft,
    Disable,
};

} // namespace

class FlatButtonMouseTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void handlersAndLooks_data();
    void handlersAndLooks();

private:
    void Do(Step step);
    void Record(QObject* sender, const QString& what);

    QWidget* host = nullptr;
    TFlatButton* button = nullptr;
    TestPointer* pointer = nullptr;
    QStringList log;
};

void FlatButtonMouseTest::initTestCase()
{
    // As main() does: presses pair into double-clicks on one window only,
    // and the windowless controls repaint where a window shows again.
    CountDoubleClicksPerWindow();
    RepaintWindowlessControlsOnExpose();
}

void FlatButtonMouseTest::init()
{
    host = new QWidget;
    host->resize(200, 100);
    button = MakeFixtureButton(host);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host));
    pointer = new TestPointer(host);
    pointer->MoveTo(host, QPoint(150, 80));
    QTRY_COMPARE(LookOnScreen(button), QStringLiteral("normal"));

    log.clear();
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
    delete pointer;
    delete host;
}

// Each handler notes itself and the look the screen shows while it runs.
void FlatButtonMouseTest::Record(QObject* sender, const QString& what)
{
    log << (sender == button ? what + QLatin1Char('@') + LookOnScreen(button)
                             : QStringLiteral("wrong sender"));
}

void FlatButtonMouseTest::Do(Step step)
{
    switch (step) {
    case MoveIn:
        pointer->MoveTo(button, QPoint(6, 4));
        break;
    case MoveInAgain:
        pointer->MoveTo(button, QPoint(30, 12));
        break;
    case MoveOut:
        pointer->MoveTo(host, QPoint(150, 80));
        break;
    case PressLeft:
        pointer->Press(Qt::LeftButton);
        break;
    case PressLeftShiftCtrl:
        pointer->Press(Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
        break;
    case ReleaseLeft:
        pointer->Release(Qt::LeftButton);
        break;
    case PressRight:
        pointer->Press(Qt::RightButton);
        break;
    case ReleaseRight:
        pointer->Release(Qt::RightButton);
        break;
    case PressMiddle:
        pointer->Press(Qt::MiddleButton);
        break;
    case ReleaseMiddle:
        pointer->Release(Qt::MiddleButton);
        break;
    case DoubleClickLeft:
        pointer->DoubleClick(Qt::LeftButton);
        break;
    case Disable:
        button->SetEnabled(false);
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
    QTest::newRow("keys held at the press")
        << QList<int>{MoveIn, PressLeftShiftCtrl, ReleaseLeft}
        << QStringList{"enter@hover", "=hover",       "down L {SCL} 6,4@hover",
                       "=pressed",    "click@normal", "up L {} 6,4@normal",
                       "=hover"};
    QTest::newRow("released outside: no click")
        << QList<int>{MoveIn, PressLeft, MoveOut, ReleaseLeft}
        << QStringList{"enter@hover",  "=hover",  "down L {L} 6,4@hover",  "=pressed",
                       "leave@normal", "=normal", "up L {} 140,70@normal", "=normal"};
    QTest::newRow("dragged off and back: hover, not pressed")
        << QList<int>{MoveIn, PressLeft, MoveOut, MoveInAgain}
        << QStringList{"enter@hover",  "=hover",  "down L {L} 6,4@hover", "=pressed",
                       "leave@normal", "=normal", "enter@hover",          "=hover"};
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
    QTest::newRow("disabled while over: leaving still draws normal")
        << QList<int>{MoveIn, Disable, MoveOut}
        << QStringList{"enter@hover", "=hover", "=hover", "=normal"};
    QTest::newRow("disabled while held: the click still repaints")
        << QList<int>{MoveIn, PressLeft, Disable, ReleaseLeft}
        << QStringList{"enter@hover", "=hover",   "down L {L} 6,4@hover",
                       "=pressed",    "=pressed", "=normal"};
}

void FlatButtonMouseTest::handlersAndLooks()
{
    QFETCH(QList<int>, steps);
    QFETCH(QStringList, expected);

    for (const int step : steps) {
        Do(static_cast<Step>(step));
        log << QLatin1Char('=') + LookOnScreen(button);
    }

    QCOMPARE(log, expected);
}

QTEST_MAIN(FlatButtonMouseTest)
#include "tst_flatbutton_mouse.moc"
