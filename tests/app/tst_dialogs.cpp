// The "Pomoc" menu opens each dialog: typed with the access keys as a user
// would, modal over the main window, destroyed when its OK button closes it,
// and the main window takes input again afterwards.
#include "../dialogs/WhileShown.h"
#include "TMainWindowTest.h"

#include "toolkit/platform/ShellOpen.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QWindow>

class TestDialogs : public TMainWindowTest
{
    Q_OBJECT

private slots:
    void openedFromTheMenu_data();
    void openedFromTheMenu();
    void linkRightAfterADialog_data();
    void linkRightAfterADialog();
};

void TestDialogs::openedFromTheMenu_data()
{
    QTest::addColumn<QStringList>("menus"); // the menus each further key goes to
    QTest::addColumn<QString>("keys");      // Alt with the first, then the others
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");

    const QStringList help{QStringLiteral("Oprogramu1")};
    const QStringList meaning{QStringLiteral("Oprogramu1"), QStringLiteral("Coznamen1")};
    QTest::newRow("Návod k použití") << help << "PN"
                                     << "Instruction"
                                     << "  Návod k použití";
    QTest::newRow("Hodnota se znakem %") << meaning << "PCH"
                                         << "Percentage"
                                         << "  Procenta";
    QTest::newRow("Hodnota se znaky ppm/°C") << meaning << "PCO"
                                             << "PPM"
                                             << "  ppm/°C";
    QTest::newRow("O programu") << help << "PO"
                                << "About"
                                << "  O programu";
}

void TestDialogs::openedFromTheMenu()
{
    QFETCH(QStringList, menus);
    QFETCH(QString, keys);
    QFETCH(QString, form);
    QFETCH(QString, caption);
    TMain& window = probe->Window();

    auto key = [&](int index) { return Qt::Key(Qt::Key_A + (keys[index].unicode() - 'A')); };

    QTest::keyClick(&window, key(0), Qt::AltModifier);
    for (int i = 1; i < keys.size() - 1; ++i) {
        auto* menu = probe->Find<QMenu>(menus[i - 1]);
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, key(i));
    }
    auto* lastMenu = probe->Find<QMenu>(menus.last());
    QTRY_VERIFY(lastMenu->isVisible());

    QPointer<QWidget> shown;
    QString shownName;
    QString shownCaption;
    bool ownerless = false;
    const TShowing showing =
        WhileShown([&] { QTest::keyClick(lastMenu, key(keys.size() - 1)); },
                   [&](QWidget* dialog) {
                       shown = dialog;
                       shownName = dialog->objectName();
                       shownCaption = dialog->windowTitle();
                       ownerless = dialog->parentWidget() == nullptr;
                       auto* ok = dialog->findChild<QWidget*>(QStringLiteral("FlatButton1"));
                       QVERIFY(ok);
                       QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {},
                                         ok->mapTo(dialog, ok->rect().center()));
                   });

    QVERIFY(showing.cameUp);
    QVERIFY2(!showing.leftOpen, "its button did not close the dialog");
    QCOMPARE(shownName, form);
    QCOMPARE(shownCaption, caption);
    QVERIFY(ownerless);
    // Closed by its button and gone: nothing of it is left for the next opening.
    QVERIFY(shown.isNull());
    for (QWidget* topLevel : QApplication::topLevelWidgets())
        QVERIFY2(!qobject_cast<QDialog*>(topLevel), qPrintable(topLevel->objectName()));

    // The main window takes the mouse again.
    probe->ClickPanel(QStringLiteral("Panel106"));
    QCOMPARE(probe->Line(), QStringLiteral("R= 4"));
}

// How Qt's test library hands mouse input to a window: through the window
// system's queue, as the window system would, with the time stamp given, so
// that Qt pairs two presses into a double-click by their times as it does
// with real input.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button,
                                      QEvent::Type type, Qt::KeyboardModifiers mods,
                                      int timestamp);

void TestDialogs::linkRightAfterADialog_data()
{
    QTest::addColumn<bool>("earlierClickOnTheWindow");
    QTest::newRow("first click in the window") << false;
    QTest::newRow("after other clicks in the window") << true;
}

// A press that comes while a dialog still blocks the window goes nowhere, but
// Qt has taken its time: the next press, once the dialog has closed, comes
// as the second of a double-click. On the web link that press is the first
// of the user's own double-click: it opens the link at once, the second
// press of that double-click opens nothing more, and a click after it opens
// the link again.
void TestDialogs::linkRightAfterADialog()
{
    QFETCH(bool, earlierClickOnTheWindow);
    TMain& window = probe->Window();
    QWindow* handle = window.windowHandle();
    QStringList opened;
    SetShellOpenHandler([&opened](const QString& address) { opened.append(address); });
    auto* link = probe->Find<QWidget>(QStringLiteral("Label8"));
    const QPointF at = link->mapTo(&window, link->rect().center());
    int time = 100000;
    const auto mouse = [&](QEvent::Type type, int after) {
        time += after;
        const bool down = type == QEvent::MouseButtonPress;
        qt_handleMouseEvent(handle, at, handle->mapToGlobal(at.toPoint()),
                            down ? Qt::LeftButton : Qt::NoButton, Qt::LeftButton, type, {}, time);
    };
    const auto click = [&](int after) {
        mouse(QEvent::MouseButtonPress, after);
        mouse(QEvent::MouseButtonRelease, 20);
    };
    if (earlierClickOnTheWindow) {
        probe->ClickPanel(QStringLiteral("Panel106"));
        click(0);
        opened.clear();
    }

    QTest::keyClick(&window, Qt::Key_P, Qt::AltModifier);
    auto* menu = probe->Find<QMenu>(QStringLiteral("Oprogramu1"));
    QTRY_VERIFY(menu->isVisible());
    const TShowing showing = WhileShown([&] { QTest::keyClick(menu, Qt::Key_N); },
                                        [&](QWidget* dialog) {
                                            click(5000); // blocked: goes nowhere
                                            dialog->close();
                                        });
    QVERIFY(ClosedByTheTest(showing));
    QVERIFY(opened.isEmpty());

    click(80); // within a double-click of the blocked one
    QCOMPARE(opened.size(), 1);
    click(80); // the second of the user's double-click
    QCOMPARE(opened.size(), 1);
    click(1000);
    QCOMPARE(opened.size(), 2);
    SetShellOpenHandler({});
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
