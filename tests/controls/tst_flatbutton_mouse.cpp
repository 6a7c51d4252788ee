// The flat button under the mouse: which handlers run, in what order, which
// look is on the screen while each runs, and which look is left at the end.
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

private:
    void Do(Step step);
    void Record(QObject* sender, const QString& what);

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
    const auto mouse = [this](const QString& what) {
        return [this, what](QObject* sender, TMouseButton, TShiftState shift, int x, int y) {
            Record(sender,
                   QStringLiteral("%1%2 %3,%4")
                       .arg(what, shift.Contains(ssDouble) ? QStringLiteral("(double)") : QString())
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
    QTest::addColumn<QString>("lookAtEnd");

    const QString normal = QStringLiteral("normal");
    const QString hover = QStringLiteral("hover");
    const QString pressed = QStringLiteral("pressed");

    QTest::newRow("pointer comes over")
        << QList<int>{MoveIn} << QStringList{"enter@hover"} << hover;
    QTest::newRow("pointer leaves")
        << QList<int>{MoveIn, MoveOut} << QStringList{"enter@hover", "leave@normal"} << normal;
    QTest::newRow("held down") << QList<int>{MoveIn, PressLeft}
                               << QStringList{"enter@hover", "down 5,5@hover"} << pressed;
    QTest::newRow("click: normal look while OnClick runs")
        << QList<int>{MoveIn, PressLeft, ReleaseLeft}
        << QStringList{"enter@hover", "down 5,5@hover", "click@normal", "up 5,5@normal"} << hover;
    QTest::newRow("released outside: no click")
        << QList<int>{MoveIn, PressLeft, MoveOut, ReleaseLeft}
        << QStringList{"enter@hover", "down 5,5@hover", "leave@normal", "up 140,70@normal"}
        << normal;
    QTest::newRow("dragged off and back: hover, not pressed")
        << QList<int>{MoveIn, PressLeft, MoveOut, MoveInAgain}
        << QStringList{"enter@hover", "down 5,5@hover", "leave@normal", "enter@hover"} << hover;
    QTest::newRow("dragged off and back, released: click")
        << QList<int>{MoveIn, PressLeft, MoveOut, MoveInAgain, ReleaseLeft}
        << QStringList{"enter@hover", "down 5,5@hover", "leave@normal",
                       "enter@hover", "click@normal",   "up 30,12@normal"}
        << hover;
    QTest::newRow("double-click: one click")
        << QList<int>{MoveIn, DoubleClickLeft}
        << QStringList{"enter@hover",   "down 5,5@hover",         "click@normal",
                       "up 5,5@normal", "down(double) 5,5@hover", "up 5,5@pressed"}
        << hover;
    QTest::newRow("right button: nothing")
        << QList<int>{MoveIn, PressRight, ReleaseRight} << QStringList{"enter@hover"} << hover;
    QTest::newRow("middle button: nothing")
        << QList<int>{MoveIn, PressMiddle, ReleaseMiddle} << QStringList{"enter@hover"} << hover;
    QTest::newRow("disabled: no handlers, no looks")
        << QList<int>{Disable, MoveIn, PressLeft, ReleaseLeft, DoubleClickLeft} << QStringList{}
        << normal;
    QTest::newRow("disabled while over: leaving still draws normal")
        << QList<int>{MoveIn, Disable, MoveOut} << QStringList{"enter@hover"} << normal;
    QTest::newRow("disabled while held: the click still repaints")
        << QList<int>{MoveIn, PressLeft, Disable, ReleaseLeft}
        << QStringList{"enter@hover", "down 5,5@hover"} << normal;
}

void FlatButtonMouseTest::handlersAndLooks()
{
    QFETCH(QList<int>, steps);
    QFETCH(QStringList, expected);
    QFETCH(QString, lookAtEnd);

    for (const int step : steps)
        Do(static_cast<Step>(step));

    QCOMPARE(log, expected);
    QCOMPARE(LookOnScreen(button), lookAtEnd);
}

QTEST_MAIN(FlatButtonMouseTest)
#include "tst_flatbutton_mouse.moc"
