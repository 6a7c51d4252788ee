// A value given as text, pasted with Ctrl+V or Shift+Insert: the bands that
// show it are chosen as clicks would choose them, on the tab in front where
// it fits, else on the fewest bands that show it, brought to the front as
// the menu brings them. Text that no bands show changes nothing and says why
// in a message box; so does a clipboard with no text. A screen reader hears
// the new reading once per value.
//
// The reading line's context menu copies and pastes; typing on the line
// opens an editor in its place where Enter applies and Escape cancels.
#include "TMainWindowTest.h"
#include "TShowCounter.h"

#include "app/GridLayout.h"
#include "reading/BandColors.h"
#include "reading/ValueRefusal.h"
#include "reading/ValueText.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

namespace {

// What a screen reader hears: each value once while one listens, nothing at
// all while none does (the offscreen run). tst_valueentry_announcements runs
// the cases that count with Qt's bridge to assistive technology switched on.
int Heard(int announcements)
{
    return QAccessible::isActive() ? announcements : 0;
}

// Where the bridge can come up, the cases wait for it.
bool BridgeUpWherePossible()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return true;
    return QTest::qWaitFor([] { return QAccessible::isActive(); });
}

} // namespace

Q_DECLARE_METATYPE(TBandColor)

class TestValueEntry : public TMainWindowTest
{
    Q_OBJECT

private slots:
    void pasteChoosesTheBands_data();
    void pasteChoosesTheBands();
    void shiftInsertPastesToo();
    void bandsTheTextDoesNotGiveStay();
    void badTextChangesNothing_data();
    void badTextChangesNothing();
    void clipboardWithoutText();
    void oneAnnouncementPerValue();
    void contextMenuOfTheLine_data();
    void contextMenuOfTheLine();
    void typingOpensTheEditorAndEnterApplies();
    void escapeOrLeavingCancels_data();
    void escapeOrLeavingCancels();
    void tabLeavesTheEditorAsTheLine_data();
    void tabLeavesTheEditorAsTheLine();
    void editorHoldsTheLine_data();
    void editorHoldsTheLine();
    void badTypedTextKeepsTheEditorOpen_data();
    void badTypedTextKeepsTheEditorOpen();

private:
    void Paste(const QString& text, Qt::Key key = Qt::Key_V,
               Qt::KeyboardModifiers modifiers = Qt::ControlModifier) const
    {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(probe->Window().windowHandle(), key, modifiers);
    }

    QString TabCaptionInFront() const
    {
        return probe->TabRow()->tabText(probe->TabRow()->currentIndex());
    }

    // Band by band, the checked selector of its column and its marker; a
    // band with no colour has no selector checked.
    void ExpectBands(int bandCount, const QList<TBandColor>& colors) const
    {
        static const char* const markers[] = {"prvni", "druhy", "treti", "ctvrty", "paty", "sesty"};
        for (int band = 1; band <= bandCount; ++band) {
            QStringList checked;
            for (TBandColor color : ColorsOffered(bandCount, band)) {
                const QString name = QString::fromStdString(
                    PanelName(PanelNumber(TSelector{bandCount, band, color})));
                if (probe->Find<TPanel>(name)->Checked())
                    checked << name;
            }
            if (band > colors.size()) {
                QCOMPARE(checked, QStringList());
                continue;
            }
            const TBandColor color = colors[band - 1];
            QCOMPARE(checked, QStringList(QString::fromStdString(
                                  PanelName(PanelNumber(TSelector{bandCount, band, color})))));
            QCOMPARE(probe->MarkerColor(QString::fromLatin1(markers[band - 1])),
                     BandColorValue(color));
        }
    }

    // What the window shows of the reading, to check that nothing changed.
    QStringList Shown() const
    {
        QStringList shown{TabCaptionInFront(), probe->Line(),
                          probe->Caption(QStringLiteral("Label7")),
                          probe->Caption(QStringLiteral("Label11"))};
        for (const char* marker : {"prvni", "druhy", "treti", "ctvrty", "paty", "sesty"})
            shown << QString::number(probe->MarkerColor(QString::fromLatin1(marker)));
        return shown;
    }

    // Calls open, which shows a message box modally, and closes the box with
    // its button once it is up; the box's text. Keys that go in through the
    // window run the queued calls before the box shows, so the box is looked
    // for until it comes.
    QString AnswerMessageBox(const std::function<void()>& open) const
    {
        QString message = QStringLiteral("(no message box)");
        QTimer poll;
        poll.setInterval(10);
        int triesLeft = 500;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                if (--triesLeft == 0)
                    poll.stop();
                return;
            }
            poll.stop();
            message = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        poll.start();
        open();
        poll.stop();
        return message;
    }

    void Type(const QString& keys) const
    {
        for (const QChar key : keys)
            QTest::keyClick(probe->Window().windowHandle(), key.toLatin1());
    }
    void Press(Qt::Key key) const { QTest::keyClick(probe->Window().windowHandle(), key); }

    QWidget* ReadingLine() const { return probe->Find(QStringLiteral("ReadingLine")); }
    void KeyboardOnTheLine() const
    {
        ReadingLine()->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), ReadingLine());
    }

    QLineEdit* OpenEditor() const
    {
        auto* editor = probe->Window().findChild<QLineEdit*>(QStringLiteral("ReadingLineEditor"));
        return editor && editor->isVisible() ? editor : nullptr;
    }

    // Opens a context menu with open and clicks the item named item in it;
    // the captions of its items, none where no menu came up. As with the
    // message boxes, the menu is looked for until it comes.
    QStringList ChooseFromMenu(const std::function<void()>& open, const QString& item) const
    {
        QStringList captions;
        bool leftOpen = false;
        QTimer poll;
        poll.setInterval(10);
        int triesLeft = 500;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) {
                if (--triesLeft == 0)
                    poll.stop();
                return;
            }
            poll.stop();
            for (QAction* action : menu->actions())
                captions << action->text();
            for (QAction* action : menu->actions()) {
                if (action->objectName() == item)
                    QTest::mouseClick(menu, Qt::LeftButton, {},
                                      menu->actionGeometry(action).center());
            }
            if (menu->isVisible()) {
                leftOpen = true;
                menu->close();
            }
        });
        poll.start();
        open();
        poll.stop();
        if (leftOpen)
            return {QStringLiteral("the menu was left open")};
        return captions;
    }
};

void TestValueEntry::pasteChoosesTheBands_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tabAfter");
    QTest::addColumn<QList<TBandColor>>("colors");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("tolerance");

    QTest::newRow("4k7 fits the 4 bands in front")
        << "4 proužky"
        << "4k7"
        << "4 proužky" << QList<TBandColor>{bcYellow, bcViolet, bcRed} << "R= 4,7 kiloohmů"
        << "";
    QTest::newRow("4k7 fits the 5 bands in front, no fewer come forward")
        << "5 proužků"
        << "4k7"
        << "5 proužků" << QList<TBandColor>{bcYellow, bcViolet, bcBlack, bcBrown}
        << "R= 4,70 kiloohmů"
        << "";
    QTest::newRow("4,75 k needs 5 bands")
        << "4 proužky"
        << "4,75 k"
        << "5 proužků" << QList<TBandColor>{bcYellow, bcViolet, bcGreen, bcBrown}
        << "R= 4,75 kiloohmů"
        << "";
    QTest::newRow("the 6-band reading line comes back to 6 bands")
        << "3 proužky"
        << "R= 10,0 kiloohmů 1% 100 ppm/°C"
        << "6 proužků" << QList<TBandColor>{bcBrown, bcBlack, bcBlack, bcRed, bcBrown, bcBrown}
        << "R= 10,0 kiloohmů"
        << "1%";
    QTest::newRow("a tolerance on 4 bands")
        << "4 proužky"
        << "R47 ± 10 %"
        << "4 proužky" << QList<TBandColor>{bcYellow, bcViolet, bcSilver, bcSilver} << "R= ,47 ohmů"
        << "10%";
}

void TestValueEntry::pasteChoosesTheBands()
{
    QFETCH(QString, tab);
    QFETCH(QString, text);
    QFETCH(QString, tabAfter);
    QFETCH(QList<TBandColor>, colors);
    QFETCH(QString, line);
    QFETCH(QString, tolerance);

    probe->ClickTab(tab);
    Paste(text);

    QCOMPARE(TabCaptionInFront(), tabAfter);
    QCOMPARE(probe->Line(), line);
    QCOMPARE(probe->Caption(QStringLiteral("Label7")).trimmed(), tolerance);
    const int bandCount = tabAfter.left(1).toInt();
    ExpectBands(bandCount, colors);
}

void TestValueEntry::shiftInsertPastesToo()
{
    probe->ClickTab(QStringLiteral("4 proužky"));
    Paste(QStringLiteral("1M5"), Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(probe->Line(), QStringLiteral("R= 1,5 Megaohmů"));
}

void TestValueEntry::bandsTheTextDoesNotGiveStay()
{
    probe->ClickTab(QStringLiteral("4 proužky"));
    probe->ClickPanel(QStringLiteral("Panel39")); // gold, 5%
    Paste(QStringLiteral("4k7"));
    QCOMPARE(probe->Caption(QStringLiteral("Label7")), QStringLiteral("5%"));
    ExpectBands(4, {bcYellow, bcViolet, bcRed, bcGold});

    // Another band count comes with the menu's reset: no tolerance there.
    Paste(QStringLiteral("4,75k"));
    QCOMPARE(TabCaptionInFront(), QStringLiteral("5 proužků"));
    QCOMPARE(probe->Caption(QStringLiteral("Label7")).trimmed(), QString());
    ExpectBands(5, {bcYellow, bcViolet, bcGreen, bcBrown});
    QVERIFY(!probe->Find<QAction>(QStringLiteral("N5prouk1"))->isEnabled());
    QVERIFY(probe->Find<QAction>(QStringLiteral("N4prouky1"))->isEnabled());
}

void TestValueEntry::badTextChangesNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("reason");

    QTest::newRow("lower-case m") << "4m7" << int(rrLowerCaseM);
    QTest::newRow("a word") << "hodně" << int(rrUnreadableWord);
    QTest::newRow("zero") << "0 ohm" << int(rrZero);
    QTest::newRow("a parts list") << "R1 4k7\nR2 10k\r\nR3 1M\n" << int(rrSeveralLines);
}

void TestValueEntry::badTextChangesNothing()
{
    QFETCH(QString, text);
    QFETCH(int, reason);

    probe->ClickTab(QStringLiteral("4 proužky"));
    for (const char* panel : {"Panel5", "Panel18", "Panel23", "Panel39"})
        probe->ClickPanel(QString::fromLatin1(panel));
    const QStringList before = Shown();

    const TValueReadout readout = ReadValueText(text.toStdString());
    QVERIFY(std::holds_alternative<TValueRefusal>(readout));
    const TValueRefusal& refusal = std::get<TValueRefusal>(readout);
    QCOMPARE(int(refusal.reason), reason);
    QCOMPARE(AnswerMessageBox([&] { Paste(text); }),
             QString::fromStdString(RefusalText(refusal)));
    QCOMPARE(Shown(), before);
    ExpectBands(4, {bcYellow, bcViolet, bcRed, bcGold});
}

void TestValueEntry::clipboardWithoutText()
{
    probe->ClickTab(QStringLiteral("4 proužky"));
    probe->ClickPanel(QStringLiteral("Panel5"));
    const QStringList before = Shown();
    QGuiApplication::clipboard()->clear();
    const QString message = AnswerMessageBox(
        [&] { QTest::keyClick(probe->Window().windowHandle(), Qt::Key_V, Qt::ControlModifier); });
    QVERIFY2(message.contains(QStringLiteral("schránce")), qPrintable(message));
    QCOMPARE(Shown(), before);
}

void TestValueEntry::oneAnnouncementPerValue()
{
    QVERIFY(BridgeUpWherePossible());
    TShowCounter announcements(probe->Find(QStringLiteral("ReadingAnnouncement")));
    probe->ClickTab(QStringLiteral("4 proužky"));
    Paste(QStringLiteral("4k7 5%"));
    QCOMPARE(announcements.count, Heard(1));
    // Through another band count as well.
    Paste(QStringLiteral("4k75"));
    QCOMPARE(TabCaptionInFront(), QStringLiteral("5 proužků"));
    QCOMPARE(announcements.count, Heard(2));
    // A click is announced as before.
    probe->ClickPanel(QStringLiteral("Panel53"));
    QCOMPARE(announcements.count, Heard(3));
}

void TestValueEntry::contextMenuOfTheLine_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("right button over the line") << false;
    QTest::newRow("Menu key on the line") << true;
}

void TestValueEntry::contextMenuOfTheLine()
{
    QFETCH(bool, byKey);
    const auto open = [&] {
        if (byKey) {
            KeyboardOnTheLine();
            Press(Qt::Key_Menu);
        } else {
            // Over "R= ": the line lets the mouse through to its labels. In
            // through the window, which makes the context menu event of the
            // button.
            QWidget* label = probe->Find(QStringLiteral("Label1"));
            QTest::mouseClick(probe->Window().windowHandle(), Qt::RightButton, {},
                              label->mapTo(&probe->Window(), label->rect().center()));
        }
    };
    const QStringList items{QStringLiteral("Kopírovat\tCtrl+C"),
                            QStringLiteral("Vložit hodnotu\tCtrl+V")};

    probe->ClickTab(QStringLiteral("4 proužky"));
    QGuiApplication::clipboard()->setText(QStringLiteral("4k7 5%"));
    QCOMPARE(ChooseFromMenu(open, QStringLiteral("ReadingLinePaste")), items);
    QCOMPARE(probe->Line(), QStringLiteral("R= 4,7 kiloohmů"));
    ExpectBands(4, {bcYellow, bcViolet, bcRed, bcGold});

    QGuiApplication::clipboard()->clear();
    QCOMPARE(ChooseFromMenu(open, QStringLiteral("ReadingLineCopy")), items);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("R= 4,7 kiloohmů 5%"));
}

void TestValueEntry::typingOpensTheEditorAndEnterApplies()
{
    QVERIFY(BridgeUpWherePossible());
    probe->ClickTab(QStringLiteral("4 proužky"));
    TShowCounter announcements(probe->Find(QStringLiteral("ReadingAnnouncement")));
    KeyboardOnTheLine();
    Type(QStringLiteral("4"));
    QLineEdit* editor = OpenEditor();
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("4"));
    QCOMPARE(editor->geometry(), ReadingLine()->geometry());
    QCOMPARE(editor->font(), ReadingLine()->font());
    QCOMPARE(QApplication::focusWidget(), editor);
    Type(QStringLiteral("K7 1%"));
    Press(Qt::Key_Return);

    QVERIFY(!OpenEditor());
    QCOMPARE(probe->Line(), QStringLiteral("R= 4,7 kiloohmů"));
    QCOMPARE(probe->Caption(QStringLiteral("Label7")), QStringLiteral("1%"));
    QCOMPARE(announcements.count, Heard(1));
    QCOMPARE(QApplication::focusWidget(), ReadingLine());
}

void TestValueEntry::escapeOrLeavingCancels_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Escape") << true;
    QTest::newRow("the keyboard leaves") << false;
}

void TestValueEntry::escapeOrLeavingCancels()
{
    QFETCH(bool, byEscape);
    probe->ClickTab(QStringLiteral("4 proužky"));
    probe->ClickPanel(QStringLiteral("Panel5"));
    const QStringList before = Shown();
    KeyboardOnTheLine();
    Type(QStringLiteral("1M"));
    QVERIFY(OpenEditor());
    if (byEscape) {
        Press(Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), ReadingLine());
    } else {
        probe->TabRow()->setFocus(Qt::TabFocusReason);
    }
    QVERIFY(!OpenEditor());
    QCOMPARE(Shown(), before);
}

void TestValueEntry::tabLeavesTheEditorAsTheLine_data()
{
    // Keys from the start, where the keyboard is on the tab row: Tab, Tab
    // reach the reading line and "1" opens the editor. The editor is made
    // the first time it opens, and the grids' tab stops move with the
    // tabs: neither may change where Tab and Shift+Tab go from it.
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("endsOn");
    QTest::newRow("Tab") << QStringList{"Tab", "Tab", "1", "Tab"} << "tab row";
    QTest::newRow("Shift+Tab") << QStringList{"Tab", "Tab", "1", "Shift+Tab"} << "grid";
    QTest::newRow("Tab, after the tabs went there and back")
        << QStringList{"Tab", "Tab", "1", "Escape", "Ctrl+Tab", "Ctrl+Shift+Tab", "Tab", "Tab", "1",
                       "Tab"}
        << "tab row";
    QTest::newRow("Tab, after another tab was brought to the front")
        << QStringList{"Tab", "Tab", "1", "Escape", "Ctrl+Tab", "Tab", "Tab", "1", "Tab"}
        << "tab row";
    QTest::newRow("Shift+Tab, after another tab was brought to the front")
        << QStringList{"Tab", "Tab", "1", "Escape", "Ctrl+Tab", "Tab", "Tab", "1", "Shift+Tab"}
        << "grid";
}

void TestValueEntry::tabLeavesTheEditorAsTheLine()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, endsOn);
    QTRY_COMPARE(QApplication::focusWidget(), probe->TabRow());
    const QStringList before = Shown();
    for (const QString& key : keys) {
        const QKeyCombination combination = QKeySequence::fromString(key)[0];
        QTest::keyClick(probe->Window().windowHandle(), combination.key(),
                        combination.keyboardModifiers());
    }
    QWidget* focus = QApplication::focusWidget();
    const QWidget* grid = probe->Find<TPageControl>(QStringLiteral("PageControl1"))->currentWidget();
    const QString where = focus == probe->TabRow()     ? QStringLiteral("tab row")
                          : focus == ReadingLine()     ? QStringLiteral("reading line")
                          : grid->isAncestorOf(focus) ? QStringLiteral("grid")
                          : focus                      ? focus->objectName()
                                                       : QStringLiteral("nothing");
    QCOMPARE(where, endsOn);
    // Left with nothing changed.
    QVERIFY(!OpenEditor());
    if (!keys.contains(QStringLiteral("Ctrl+Tab")))
        QCOMPARE(Shown(), before);
}

void TestValueEntry::editorHoldsTheLine_data()
{
    QTest::addColumn<int>("opening");
    QTest::newRow("F2") << int(Qt::Key_F2);
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("double-click") << 0;
}

void TestValueEntry::editorHoldsTheLine()
{
    QFETCH(int, opening);
    probe->ClickTab(QStringLiteral("4 proužky"));
    for (const char* panel : {"Panel5", "Panel18", "Panel23", "Panel39"})
        probe->ClickPanel(QString::fromLatin1(panel));
    if (opening) {
        KeyboardOnTheLine();
        Press(static_cast<Qt::Key>(opening));
    } else {
        QTest::mouseDClick(probe->Find(QStringLiteral("Label1")), Qt::LeftButton);
    }
    QLineEdit* editor = OpenEditor();
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("R= 4,7 kiloohmů 5%"));
    // Enter on the line as it stands gives the same colours back.
    const QStringList before = Shown();
    Press(Qt::Key_Return);
    QVERIFY(!OpenEditor());
    QCOMPARE(Shown(), before);
}

// The message names the part of the text it is about, and the editor
// selects that part for the user to correct where it stands.
void TestValueEntry::badTypedTextKeepsTheEditorOpen_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("selectionStart"); // in UTF-16 units

    QTest::newRow("the whole text")
        << "4m7"
        << "Malé m znamená mili, ale mnozí jím píší mega. Megaohmy napište velkým M, například 4M7."
        << "4m7" << 0;
    QTest::newRow("the second of two tolerances")
        << "4k7 5% 5%"
        << "„5%“ je v textu navíc: text už udává „5%“. Napište každý údaj jen jednou." << "5%" << 7;
    QTest::newRow("a word after a character of two UTF-16 units")
        << "4k7 \U0001D7D2k7 1%"
        << "„\U0001D7D2k7“ nelze přečíst: není to hodnota, tolerance, teplotní součinitel, pouzdro, "
           "výkon ani napětí. Opravte to, nebo to vynechte."
        << "\U0001D7D2k7" << 4;
    // No band count shows four digits: the nearest values on the fewest
    // bands that take the 1%, not on the 4 bands in front.
    QTest::newRow("the value among other words")
        << "0603 4,753k 1%"
        << "„4,753k“: Na 5 proužcích jsou jen 3 platné číslice. Nejbližší hodnoty, které lze "
           "zvolit, jsou 4,75 kiloohmů a 4,76 kiloohmů."
        << "4,753k" << 5;
    QTest::newRow("a tolerance no band offers")
        << "4k7 3%"
        << "Tolerance 3% na 4 proužcích není. Lze zvolit 0,05%, 0,1%, 0,25%, 0,5%, 1%, 2%, 5%, 10%."
        << "3%" << 4;
}

void TestValueEntry::badTypedTextKeepsTheEditorOpen()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, selected);
    QFETCH(int, selectionStart);

    probe->ClickTab(QStringLiteral("4 proužky"));
    const QStringList before = Shown();
    KeyboardOnTheLine();
    Type(QStringLiteral("1"));
    QLineEdit* editor = OpenEditor();
    QVERIFY(editor);
    editor->setText(typed); // as typed: some characters have no key of their own
    QCOMPARE(AnswerMessageBox([&] { Press(Qt::Key_Return); }), message);
    QCOMPARE(OpenEditor(), editor);
    QCOMPARE(editor->text(), typed);
    QCOMPARE(editor->selectedText(), selected);
    QCOMPARE(editor->selectionStart(), selectionStart);
    // The keyboard is back in the editor once the window is active again,
    // which the offscreen platform leaves to the window manager.
    QCOMPARE(probe->Window().focusWidget(), editor);
    QCOMPARE(Shown(), before);
}

QTEST_MAIN(TestValueEntry)
#include "tst_valueentry.moc"
