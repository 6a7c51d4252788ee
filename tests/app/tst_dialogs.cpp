// The "Pomoc" menu opens each dialog: typed with the access keys as a user
// would, modal over the main window, destroyed when its OK button closes it,
// and the main window takes input again afterwards.
#include "../dialogs/WhileShown.h"
#include "TMainWindowProbe.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QWindow>

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void openedFromTheMenu_data();
    void openedFromTheMenu();

private:
    std::unique_ptr<TMainWindowProbe> probe;
};

void TestDialogs::init()
{
    probe = std::make_unique<TMainWindowProbe>();
    QVERIFY(probe->Ready());
}

void TestDialogs::cleanup()
{
    probe.reset();
}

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

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
