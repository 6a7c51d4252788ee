// The main window as a screen reader sees it through Qt's accessibility
// interface: selectors as radio buttons named by colour in a group per band,
// the chosen one checked; headers and markers as static text, the markers of
// the band count only; the reading line as a read-only text, announced once
// per change; and Ctrl+C / Ctrl+Insert copying that line.
#include "TMainWindowTest.h"
#include "TShowCounter.h"

#include "resources/Author.h"
#include "toolkit/accessibility/Accessibility.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>

#include <array>
#include <vector>

namespace {

// The objects of the NameChanged events seen since the last clear; those
// told to be active, and those given the focus.
std::vector<QObject*> nameChanges;
std::vector<QObject*> activated;
std::vector<QObject*> focused;

void RecordEvent(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::NameChanged)
        nameChanges.push_back(event->object());
    if (event->type() == QAccessible::StateChanged &&
        static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().active)
        activated.push_back(event->object());
    if (event->type() == QAccessible::Focus)
        focused.push_back(event->object());
}

QAccessibleInterface* Accessible(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qWarning("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

QString NameOf(QObject* object)
{
    return Accessible(object)->text(QAccessible::Name);
}

int ChangesOf(const QObject* object)
{
    return static_cast<int>(std::count(nameChanges.begin(), nameChanges.end(), object));
}

} // namespace

class TestAccessibility : public TMainWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TMainWindowTest::initTestCase();
        InstallAccessibility();
        QAccessible::installUpdateHandler(RecordEvent);
        QAccessible::setActive(true);
    }
    void init()
    {
        TMainWindowTest::init();
        nameChanges.clear();
    }

    void selectors_data();
    void selectors();
    void everySelectorIsARadioButtonInItsBandsGroup();
    void chosenColourIsChecked();
    void headersAndMarkers();
    void pressActionSelectsAsAClick();
    void pressOnAHiddenTabDoesNothing();
    void readingLineReadsTheWholeLine();
    void readingChangeIsAnnouncedOnce();
    void nothingIsBuiltForNoListener();
    void listenerThatComesLateIsToldWhereWeAre();
    void qtControlsKeepTheirNames();
    void pressLeavesTheFocus();
    void copyKeys_data();
    void copyKeys();

private:
    bool InPageControl(const QWidget* widget) const
    {
        const QWidget* pageControl = probe->Find(QStringLiteral("PageControl1"));
        return widget && (widget == pageControl || pageControl->isAncestorOf(widget));
    }

    void Press(const QString& panel) const
    {
        QAccessibleInterface* iface = Accessible(probe->Find(panel));
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
};

void TestAccessibility::selectors_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("name");

    QTest::addColumn<QString>("group");

    QTest::newRow("3 bands, first digit") << "Panel106"
                                          << "Žlutá"
                                          << "1.proužek";
    QTest::newRow("4 bands, multiplier") << "Panel23"
                                         << "Červená"
                                         << "3.proužek";
    QTest::newRow("4 bands, silver tolerance") << "Panel40"
                                               << "Stříbrná"
                                               << "4.proužek";
    QTest::newRow("5 bands, black second digit") << "Panel59"
                                                 << "Černá"
                                                 << "2.proužek";
    QTest::newRow("6 bands, white coefficient") << "Panel195"
                                                << "Bílá"
                                                << "6.proužek";
}

void TestAccessibility::selectors()
{
    QFETCH(QString, panel);
    QFETCH(QString, name);
    QFETCH(QString, group);

    QAccessibleInterface* iface = Accessible(probe->Find(panel));
    QCOMPARE(iface->role(), QAccessible::RadioButton);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QVERIFY(iface->actionInterface());
    QCOMPARE(iface->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::pressAction()});
    QVERIFY(iface->state().checkable);
    QVERIFY(!iface->state().checked);
    QVERIFY(iface->state().focusable);
    QAccessibleInterface* parent = iface->parent();
    QCOMPARE(parent->role(), QAccessible::Grouping);
    QCOMPARE(parent->text(QAccessible::Name), group);
    QVERIFY(parent->indexOfChild(iface) >= 0);
    // What the user sees stays as it was: the panel on its tab sheet.
    QCOMPARE(probe->Find<TPanel>(panel)->Caption(), name);
    QVERIFY(probe->Find(panel)->parentWidget()->objectName().startsWith(QLatin1String("TabSheet")));
}

// The colours' Czech names, written out here rather than taken from the
// program's table, black to silver.
constexpr std::array<const char*, BandColorCount> CzechColorNames{
    "Černá", "Hnědá",   "Červená", "Oranžová", "Žlutá", "Zelená",
    "Modrá", "Fialová", "Šedá",    "Bílá",     "Zlatá", "Stříbrná"};

void TestAccessibility::everySelectorIsARadioButtonInItsBandsGroup()
{
    for (const TSelector& selector : Selectors) {
        auto* panel = probe->Find<TPanel>(QString::fromStdString(PanelName(PanelNumber(selector))));
        QAccessibleInterface* iface = Accessible(panel);
        QCOMPARE(iface->role(), QAccessible::RadioButton);
        QCOMPARE(iface->text(QAccessible::Name),
                 QString::fromUtf8(CzechColorNames[std::size_t(selector.color)]));
        QAccessibleInterface* group = iface->parent();
        QCOMPARE(group->text(QAccessible::Name), QStringLiteral("%1.proužek").arg(selector.band));
        QCOMPARE(group->child(group->indexOfChild(iface))->object(), panel);
    }
    // A sheet's children are its headers and groups: each selector once, in
    // its group.
    QAccessibleInterface* sheet = Accessible(probe->Find(QStringLiteral("TabSheet1")));
    QStringList groups;
    int headers = 0;
    for (int i = 0; i < sheet->childCount(); ++i) {
        QAccessibleInterface* child = sheet->child(i);
        QVERIFY(child->role() != QAccessible::RadioButton);
        if (child->role() == QAccessible::Grouping)
            groups << child->text(QAccessible::Name) + QStringLiteral(":%1").arg(child->childCount());
        else
            ++headers;
    }
    QCOMPARE(headers, 4);
    QCOMPARE(groups, (QStringList{"1.proužek:9", "2.proužek:10", "3.proužek:12", "4.proužek:8"}));
}

void TestAccessibility::chosenColourIsChecked()
{
    const auto checked = [this](const char* panel) {
        return Accessible(probe->Find(QString::fromLatin1(panel)))->state().checked;
    };
    probe->ClickPanel(QStringLiteral("Panel106")); // yellow, band 1
    QVERIFY(checked("Panel106"));
    probe->ClickPanel(QStringLiteral("Panel110")); // grey, band 1
    QVERIFY(!checked("Panel106"));
    QVERIFY(checked("Panel110"));
    probe->ClickPanel(QStringLiteral("Panel113")); // brown, band 2
    QVERIFY(checked("Panel110"));
    QVERIFY(checked("Panel113"));
    // A reset unchecks them all.
    probe->Choose(QStringLiteral("N4prouky1"));
    probe->Choose(QStringLiteral("N3prouky1"));
    QVERIFY(!checked("Panel110"));
    QVERIFY(!checked("Panel113"));
}

void TestAccessibility::headersAndMarkers()
{
    QAccessibleInterface* header = Accessible(probe->Find(QStringLiteral("Panel136")));
    QCOMPARE(header->role(), QAccessible::StaticText);
    QCOMPARE(header->text(QAccessible::Name), QStringLiteral("3.proužek"));
    QVERIFY(header->actionInterface()->actionNames().isEmpty());

    QWidget* prvni = probe->Find(QStringLiteral("prvni"));
    QWidget* sesty = probe->Find(QStringLiteral("sesty"));
    QCOMPARE(Accessible(prvni)->role(), QAccessible::StaticText);
    QCOMPARE(NameOf(prvni), QStringLiteral("1.proužek: prázdný"));
    QCOMPARE(NameOf(sesty), QStringLiteral("6.proužek: prázdný"));

    probe->ClickPanel(QStringLiteral("Panel106")); // yellow
    QCOMPARE(NameOf(prvni), QStringLiteral("1.proužek: Žlutá"));
    probe->ClickPanel(QStringLiteral("Panel110")); // grey, not the empty grey
    QCOMPARE(NameOf(prvni), QStringLiteral("1.proužek: Šedá"));

    probe->Choose(QStringLiteral("N6prouk1"));
    QCOMPARE(NameOf(prvni), QStringLiteral("1.proužek: prázdný"));
    probe->ClickPanel(QStringLiteral("Panel191")); // orange coefficient
    QCOMPARE(NameOf(sesty), QStringLiteral("6.proužek: Oranžová"));
}

namespace {

// The names of the children of the reading panel, as a screen reader lists them.
QStringList ReadingPanelChildren(QWidget* panel)
{
    QAccessibleInterface* iface = Accessible(panel);
    QStringList children;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (iface->indexOfChild(child) != i)
            return {QStringLiteral("index of child %1 wrong").arg(i)};
        children << child->object()->objectName();
    }
    return children;
}

} // namespace

void TestAccessibility::pressActionSelectsAsAClick()
{
    probe->ClickTab(QStringLiteral("4 proužky"));
    for (const char* panel : {"Panel5", "Panel18", "Panel23", "Panel39"})
        Press(QString::fromLatin1(panel));

    QCOMPARE(probe->Line(), QStringLiteral("R= 4,7 kiloohmů"));
    QCOMPARE(probe->Caption(QStringLiteral("Label7")), QStringLiteral("5%"));
    QCOMPARE(probe->MarkerColor(QStringLiteral("prvni")), clYellow);
    QCOMPARE(probe->MarkerColor(QStringLiteral("druhy")), clFuchsia);
    QCOMPARE(probe->MarkerColor(QStringLiteral("treti")), clRed);
    QCOMPARE(probe->MarkerColor(QStringLiteral("ctvrty")), TColor{0x00CCFF});
    QTRY_COMPARE(NameOf(probe->Find(QStringLiteral("ReadingLine"))),
                 QStringLiteral("R= 4,7 kiloohmů 5%"));
}

void TestAccessibility::pressOnAHiddenTabDoesNothing()
{
    // A mouse cannot click a selector of a tab that is not in front.
    probe->ClickTab(QStringLiteral("4 proužky"));
    Press(QStringLiteral("Panel106"));
    Press(QStringLiteral("Panel140"));
    QCOMPARE(probe->Line(), QStringLiteral("R= "));
    QCOMPARE(probe->MarkerColor(QStringLiteral("prvni")), clBandEmpty);
}

void TestAccessibility::readingLineReadsTheWholeLine()
{
    QWidget* panel = probe->Find(QStringLiteral("Panel45"));
    QAccessibleInterface* line = Accessible(probe->Find(QStringLiteral("ReadingLine")));
    QCOMPARE(line->role(), QAccessible::EditableText);
    QVERIFY(line->state().readOnly);
    QVERIFY(line->state().focusable);
    QCOMPARE(line->text(QAccessible::Name), QStringLiteral("R= 20%"));
    QCOMPARE(line->parent()->object(), panel);

    // The labels and the picture are the line itself; the markers stand on
    // their own, those of the band count in front only.
    QCOMPARE(ReadingPanelChildren(panel), (QStringList{"prvni", "druhy", "treti", "ReadingLine"}));
    QCOMPARE(Accessible(panel)->indexOfChild(Accessible(probe->Find(QStringLiteral("Label1")))),
             -1);
    probe->ClickTab(QStringLiteral("5 proužků"));
    QCOMPARE(ReadingPanelChildren(panel),
             (QStringList{"prvni", "druhy", "treti", "ctvrty", "paty", "ReadingLine"}));
    probe->Choose(QStringLiteral("N4prouky1"));
    QCOMPARE(ReadingPanelChildren(panel),
             (QStringList{"prvni", "druhy", "treti", "ctvrty", "ReadingLine"}));

    probe->ClickTab(QStringLiteral("6 proužků"));
    QCOMPARE(ReadingPanelChildren(panel), (QStringList{"prvni", "druhy", "treti", "ctvrty", "paty",
                                                       "sesty", "ReadingLine"}));
    for (const char* selector :
         {"Panel140", "Panel149", "Panel159", "Panel171", "Panel181", "Panel189"})
        probe->ClickPanel(QString::fromLatin1(selector));
    QTRY_COMPARE(line->text(QAccessible::Name), QStringLiteral("R= 10,0 kiloohmů 1% 100 ppm/°C"));
}

void TestAccessibility::readingChangeIsAnnouncedOnce()
{
    // Qt hands out accessibility events only where the platform has a bridge
    // to assistive technology; the run in an X server (with the bridge
    // switched on) checks this case. The bridge comes up once it has found
    // the accessibility bus.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("no accessibility bridge on this platform");
    QTRY_VERIFY(QAccessible::isActive());
    QWidget* panel = probe->Find(QStringLiteral("ReadingLine"));
    probe->ClickTab(QStringLiteral("4 proužky"));
    QTRY_COMPARE(NameOf(panel), QStringLiteral("R="));
    nameChanges.clear();

    // The multiplier writes three slots: one announcement, with the end result.
    Press(QStringLiteral("Panel23"));
    QTRY_COMPARE(ChangesOf(panel), 1);
    QCOMPARE(NameOf(panel), QStringLiteral("R= , kiloohmů"));

    // The same selection again leaves the line as it was: nothing to announce.
    Press(QStringLiteral("Panel23"));
    QCoreApplication::processEvents();
    QCOMPARE(ChangesOf(panel), 1);

    // A reset from the menu is one change as well.
    probe->Choose(QStringLiteral("N5prouk1"));
    QTRY_COMPARE(ChangesOf(panel), 2);
    QCOMPARE(NameOf(panel), QStringLiteral("R="));
}

void TestAccessibility::nothingIsBuiltForNoListener()
{
    // Offscreen, no screen reader listens (Qt hands events to none): a
    // choice works out no names and makes no announcement, and the names
    // still read right when asked.
    if (QAccessible::isActive())
        QSKIP("assistive technology listens on this platform");
    QWidget* marker = probe->Find(QStringLiteral("treti"));
    QWidget* line = probe->Find(QStringLiteral("ReadingLine"));
    const TShowCounter announcements(probe->Find(QStringLiteral("ReadingAnnouncement")));
    probe->ClickTab(QStringLiteral("4 proužky"));
    probe->ClickPanel(QStringLiteral("Panel23")); // red multiplier
    QCoreApplication::processEvents();
    QCOMPARE(announcements.count, 0);
    QCOMPARE(marker->accessibleName(), QString());
    QCOMPARE(line->accessibleName(), QString());
    QCOMPARE(NameOf(marker), QStringLiteral("3.proužek: Červená"));
    QCOMPARE(NameOf(line), QStringLiteral("R= , kiloohmů"));
}

void TestAccessibility::listenerThatComesLateIsToldWhereWeAre()
{
    // The window active and the keyboard on the tab row before a screen
    // reader listens: once one does, it hears both, as if they had just
    // happened. (As with the announcements, in the X server's run.)
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("no accessibility bridge on this platform");
    QTRY_VERIFY(QAccessible::isActive());
    QTRY_COMPARE(QApplication::focusWidget(), probe->TabRow());
    QVERIFY(QApplication::activeWindow() == &probe->Window());
    activated.clear();
    focused.clear();
    QAccessible::setActive(true);
    QTRY_VERIFY(!focused.empty());
    QCOMPARE(activated, std::vector<QObject*>{&probe->Window()});
    QCOMPARE(focused, std::vector<QObject*>{probe->TabRow()});
}

void TestAccessibility::qtControlsKeepTheirNames()
{
    QCOMPARE(NameOf(probe->Find(QStringLiteral("Label8"))), QString::fromUtf8(AuthorWebAddress));
    QCOMPARE(NameOf(probe->Find(QStringLiteral("Label9"))), QString::fromUtf8(AuthorMailAddress));

    QAccessibleInterface* tabs = Accessible(probe->TabRow());
    QStringList tabNames;
    for (int i = 0; i < tabs->childCount(); ++i) {
        if (tabs->child(i)->role() == QAccessible::PageTab)
            tabNames << tabs->child(i)->text(QAccessible::Name);
    }
    QCOMPARE(tabNames, (QStringList{"3 proužky", "4 proužky", "5 proužků", "6 proužků"}));

    QAccessibleInterface* menuBar = Accessible(probe->Find<QMenuBar>(QStringLiteral("MainMenu1")));
    QStringList menuNames;
    for (int i = 0; i < menuBar->childCount(); ++i)
        menuNames << menuBar->child(i)->text(QAccessible::Name);
    QCOMPARE(menuNames, (QStringList{"Možnosti", "Pomoc", "Konec"}));

    QCOMPARE(Accessible(probe->Find(QStringLiteral("StatusBar1")))->role(), QAccessible::StatusBar);
}

void TestAccessibility::pressLeavesTheFocus()
{
    // Only the selectors and the reading line can take the focus, and a
    // press from assistive technology gives none, as a click gives none.
    for (const TPanel* panel : probe->Window().findChildren<TPanel*>()) {
        QAccessibleInterface* iface = Accessible(const_cast<TPanel*>(panel));
        QCOMPARE(iface->state().focusable, iface->role() == QAccessible::RadioButton);
    }
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(InPageControl(focus));
    Press(QStringLiteral("Panel106"));
    QCOMPARE(QApplication::focusWidget(), focus);
}

void TestAccessibility::copyKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("copies");

    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << true;
    QTest::newRow("Ctrl+Insert") << int(Qt::Key_Insert) << true;
    QTest::newRow("Ctrl+X is not a copy key") << int(Qt::Key_X) << false;
}

void TestAccessibility::copyKeys()
{
    QFETCH(int, key);
    QFETCH(bool, copies);

    probe->ClickTab(QStringLiteral("4 proužky"));
    for (const char* panel : {"Panel5", "Panel18", "Panel23", "Panel39"})
        probe->ClickPanel(QString::fromLatin1(panel));
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));

    QWidget* focus = QApplication::focusWidget();
    QVERIFY(InPageControl(focus));
    QTest::keyClick(focus, static_cast<Qt::Key>(key), Qt::ControlModifier);

    const QString expected =
        copies ? QStringLiteral("R= 4,7 kiloohmů 5%") : QStringLiteral("before");
    QCOMPARE(clipboard->text(), expected);
    if (copies)
        QTRY_COMPARE(NameOf(probe->Find(QStringLiteral("ReadingLine"))), expected);
    // The keys change nothing else: the same tab in front, the focus where it was.
    QCOMPARE(probe->TabInFront(), QStringLiteral("TabSheet1"));
    QCOMPARE(QApplication::focusWidget(), focus);
    QCOMPARE(probe->Line(), QStringLiteral("R= 4,7 kiloohmů"));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
