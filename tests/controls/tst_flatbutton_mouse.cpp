// The flat button under the mouse: the look on the screen after each step
// of the user's, and when OnClick runs, with the look it runs under.
#include "FlatButtonFixture.h"

#include <QTest>

namespace {

enum Step {
    MoveIn,      // to (5, 5) of the button
    MoveInAgain, // to (30, 12) of the button
    MoveOut,     // beside the button
    PressLeft,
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
    void init();
    void cleanup();
    void handlersAndLooks_data();
    void handlersAndLooks();
    void secondPressOfADoubleClickDrawsPressed();

private:
    void Do(Step step);

    QWidget* host = nullptr;
    TFlatButton* button = nullptr;
    TestPointer* pointer = nullptr;
    QStringList log;
};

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
    button->SetOnClick([this] { log << QStringLiteral("click@") + LookOnScreen(button); });
}

void FlatButtonMouseTest::cleanup()
{
    delete pointer;
    delete host;
}

void FlatButtonMouseTest::Do(Step step)
{
    switch (step) {
    case MoveIn:
        pointer->MoveTo(button, QPoint(5, 5));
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

    // A double-click is one step: its first press and release click, its
    // second press draws the pressed look and its release the hover look.
    QTest::newRow("pointer comes over") << QList<int>{MoveIn} << QStringList{"hover"};
    QTest::newRow("pointer leaves")
        << QList<int>{MoveIn, MoveOut} << QStringList{"hover", "normal"};
    QTest::newRow("held down") << QList<int>{MoveIn, PressLeft} << QStringList{"hover", "pressed"};
    QTest::newRow("click: normal look while OnClick runs")
        << QList<int>{MoveIn, PressLeft, ReleaseLeft}
        << QStringList{"hover", "pressed", "click@normal", "hover"};
    QTest::newRow("released outside: no click")
        << QList<int>{MoveIn, PressLeft, MoveOut, ReleaseLeft}
        << QStringList{"hover", "pressed", "normal", "normal"};
    QTest::newRow("dragged off and back: hover, not pressed")
        << QList<int>{MoveIn, PressLeft, MoveOut, MoveInAgain}
        << QStringList{"hover", "pressed", "normal", "hover"};
    QTest::newRow("dragged off and back, released: click")
        << QList<int>{MoveIn, PressLeft, MoveOut, MoveInAgain, ReleaseLeft}
        << QStringList{"hover", "pressed", "normal", "hover", "click@normal", "hover"};
    QTest::newRow("double-click: one click")
        << QList<int>{MoveIn, DoubleClickLeft} << QStringList{"hover", "click@normal", "hover"};
    QTest::newRow("right button: nothing")
        << QList<int>{MoveIn, PressRight, ReleaseRight} << QStringList{"hover", "hover", "hover"};
    QTest::newRow("middle button: nothing")
        << QList<int>{MoveIn, PressMiddle, ReleaseMiddle} << QStringList{"hover", "hover", "hover"};
    QTest::newRow("disabled: no click, no looks")
        << QList<int>{Disable, MoveIn, PressLeft, ReleaseLeft, DoubleClickLeft}
        << QStringList{"normal", "normal", "normal", "normal", "normal"};
    QTest::newRow("disabled while over: leaving still draws normal")
        << QList<int>{MoveIn, Disable, MoveOut} << QStringList{"hover", "hover", "normal"};
    QTest::newRow("disabled while held: the click still repaints")
        << QList<int>{MoveIn, PressLeft, Disable, ReleaseLeft}
        << QStringList{"hover", "pressed", "pressed", "normal"};
}

void FlatButtonMouseTest::handlersAndLooks()
{
    QFETCH(QList<int>, steps);
    QFETCH(QStringList, expected);

    for (const int step : steps) {
        Do(static_cast<Step>(step));
        log << LookOnScreen(button);
    }

    QCOMPARE(log, expected);
}

// The double-click step above shows only where it ends; the looks in between
// are read as each release reaches the button.
void FlatButtonMouseTest::secondPressOfADoubleClickDrawsPressed()
{
    struct TReleaseWatch : QObject
    {
        TFlatButton* button;
        QStringList looks;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::MouseButtonRelease)
                looks << LookOnScreen(button);
            return false;
        }
    } watch;
    watch.button = button;
    button->installEventFilter(&watch);

    Do(MoveIn);
    Do(DoubleClickLeft);

    QCOMPARE(watch.looks, QStringList({"pressed", "pressed"}));
    QCOMPARE(log, QStringList{"click@normal"});
    QCOMPARE(LookOnScreen(button), QStringLiteral("hover"));
}

QTEST_MAIN(FlatButtonMouseTest)
#include "tst_flatbutton_mouse.moc"
