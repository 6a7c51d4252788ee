// Every text the program shows fits the control that shows it, in English
// as in Czech: nothing is cut off at a control's edge, runs out of the
// control's parent, or runs under a control that lies on top of it.
//
// The controls are not listed here: each check walks what the window or the
// dialog holds and measures every text it finds with the font it is drawn
// in, against the room its control draws it in. Labels, panels, the flat
// buttons, link labels, the memos' lines, the tabs, the menu bar and its
// menus, the reading line's context menu and every hint the status bar can
// show. A text that is only in Czech so far is measured as it stands.
//
// Window titles are left out: the window manager draws them, in its font.
#include "TMainWindowProbe.h"

#include "controls/TFlatButton.h"
#include "dialogs/THelpDialog.h"
#include "toolkit/controls/TLabel.h"
#include "toolkit/controls/TMemo.h"
#include "toolkit/controls/TPanel.h"
#include "toolkit/hints/Hint.h"
#include "toolkit/language/Language.h"
#include "toolkit/look/ProgramLook.h"
#include "toolkit/look/SystemLook.h"

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

namespace {

// What a walk found: the texts that do not fit, each with where and why, and
// how many texts of each kind it measured.
struct TFitReport
{
    QStringList misfits;
    std::map<QString, int> measured;

    void Measured(const char* kind) { ++measured[QString::fromLatin1(kind)]; }
    void Misfit(const QString& what) { misfits << what; }
};

QString Describe(const QWidget* control, const QString& text)
{
    const QString name = control->objectName().isEmpty()
                             ? QString::fromLatin1(control->metaObject()->className())
                             : control->objectName();
    return QStringLiteral("%1 \"%2\"").arg(name, text);
}

QString Size(const QRect& rect)
{
    return QStringLiteral("%1 x %2 at (%3, %4)")
        .arg(rect.width())
        .arg(rect.height())
        .arg(rect.x())
        .arg(rect.y());
}

// A scroll area's viewport clips what it shows only across the way it
// scrolls: what lies below a viewport that scrolls down is reached by
// scrolling.
bool ScrollsDown(const QWidget* viewport)
{
    const auto* area = qobject_cast<const QAbstractScrollArea*>(viewport->parentWidget());
    return area && area->viewport() == viewport && area->verticalScrollBar()->maximum() > 0;
}

// Whether a control hides what lies beneath it: one that fills its
// background. A control that draws only a mark of its own (the reading line
// over its labels) lets the text beneath show.
bool Opaque(const QWidget* control)
{
    return control->autoFillBackground() || control->testAttribute(Qt::WA_OpaquePaintEvent);
}

// The text needs the rectangle needed, in the control's own pixels, and the
// control draws it within room. It fits when room holds it, every parent up
// to the window holds it, and no visible opaque control stacked above it or
// one of its parents covers any of it.
void CheckPlace(TFitReport& report, const char* kind, const QWidget* control, const QString& text,
                const QRect& needed, const QRect& room)
{
    report.Measured(kind);
    const QString what = Describe(control, text);
    if (!room.contains(needed)) {
        report.Misfit(QStringLiteral("%1 needs %2, has %3").arg(what, Size(needed), Size(room)));
        return;
    }
    QRect rect = needed;
    for (const QWidget* widget = control; !widget->isWindow(); widget = widget->parentWidget()) {
        const QWidget* parent = widget->parentWidget();
        rect.translate(widget->pos());
        QRect inParent = parent->rect();
        if (ScrollsDown(parent))
            inParent.setBottom(std::max(inParent.bottom(), rect.bottom()));
        if (!inParent.contains(rect)) {
            report.Misfit(QStringLiteral("%1 runs out of %2: %3 in %4")
                              .arg(what, Describe(parent, QString()), Size(rect), Size(inParent)));
            return;
        }
        const QObjectList& siblings = parent->children();
        for (qsizetype index = siblings.indexOf(widget) + 1; index < siblings.size(); ++index) {
            const auto* above = qobject_cast<const QWidget*>(siblings[index]);
            if (above && !above->isWindow() && !above->isHidden() && Opaque(above) &&
                above->geometry().intersects(rect)) {
                report.Misfit(
                    QStringLiteral("%1 runs under %2").arg(what, Describe(above, QString())));
                return;
            }
        }
    }
}

// Text drawn in rect with those flags, as QPainter::drawText lays it out.
// A line is as high as the font's cell, as the controls measure it.
void CheckDrawnText(TFitReport& report, const char* kind, const QWidget* control, const QFont& font,
                    const QString& text, const QRect& drawnIn, int flags, const QRect& room)
{
    if (text.trimmed().isEmpty())
        return;
    const QFontMetrics metrics(font);
    const QRect needed =
        flags & Qt::TextSingleLine
            ? QStyle::alignedRect(Qt::LeftToRight,
                                  Qt::Alignment(flags & Qt::AlignHorizontal_Mask) |
                                      Qt::Alignment(flags & Qt::AlignVertical_Mask),
                                  QSize(metrics.horizontalAdvance(text), metrics.height()), drawnIn)
            : metrics.boundingRect(drawnIn, flags, text);
    CheckPlace(report, kind, control, text, needed, room);
}

void CheckLabel(TFitReport& report, const TLabel* label)
{
    // Drawn from the top left in one line (TLabel::paintEvent).
    CheckDrawnText(report, "label", label, label->font(), label->Caption(), label->rect(),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, label->rect());
}

void CheckPanel(TFitReport& report, const TPanel* panel)
{
    // Centred in one line; the room is inside the bevel a panel may have.
    CheckDrawnText(report, "panel", panel, panel->font(), panel->Caption(), panel->rect(),
                   Qt::AlignCenter | Qt::TextSingleLine, panel->rect().adjusted(1, 1, -1, -1));
}

void CheckQLabel(TFitReport& report, const QLabel* label)
{
    const int wrap = label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    CheckDrawnText(report, "link label", label, label->font(), label->text(), label->contentsRect(),
                   int(label->alignment()) | wrap, label->contentsRect());
}

// The caption centred on the face, inside the one-pixel edge, also in the
// pressed look, which moves it a pixel right and down (TFlatButton's
// DrawContent; the dialogs' buttons have no glyph).
void CheckFlatButton(TFitReport& report, TFlatButton* button)
{
    if (!button->ShowCaption() || button->Caption().isEmpty())
        return;
    const QFontMetrics metrics(button->Font()->ToQFont());
    const int w = button->Width();
    const int h = button->Height();
    const int tw = metrics.horizontalAdvance(button->Caption());
    const int th = metrics.height();
    const QRect normal(w / 2 - tw / 2, h / 2 - th / 2, tw, th);
    CheckPlace(report, "flat button", button, button->Caption(),
               normal.united(normal.translated(1, 1)), QRect(1, 1, w - 2, h - 2));
}

// Each line of the memo stays the one line it was broken into, and every
// line that shows something lies within the memo.
void CheckMemo(TFitReport& report, const QTextEdit* memo)
{
    const QWidget* viewport = memo->viewport();
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (text.trimmed().isEmpty())
            continue;
        const QTextLayout* layout = block.layout();
        if (layout->lineCount() != 1) {
            report.Measured("memo line");
            report.Misfit(QStringLiteral("%1 wraps into %2 lines in %3 pixels")
                              .arg(Describe(memo, text))
                              .arg(layout->lineCount())
                              .arg(viewport->width()));
            continue;
        }
        const QTextLine line = layout->lineAt(0);
        const QRectF inDocument = line.naturalTextRect()
                                      .translated(layout->position())
                                      .translated(-memo->horizontalScrollBar()->value(),
                                                  -memo->verticalScrollBar()->value());
        const QRect needed = inDocument.toAlignedRect().translated(viewport->pos());
        CheckPlace(report, "memo line", memo, text, needed,
                   QRect(viewport->pos(), viewport->size()));
    }
}

// A rectangle of that size centred in another.
QRect Centred(const QSize& size, const QRect& in)
{
    return QRect(in.center() - QPoint(size.width() / 2, size.height() / 2), size);
}

void CheckTabs(TFitReport& report, const QTabBar* tabs)
{
    const QFontMetrics metrics(tabs->font());
    // The style gives a tab its text's width and this much room besides.
    const int space = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
    for (int index = 0; index < tabs->count(); ++index) {
        QString text = tabs->tabText(index);
        text.remove(QLatin1Char('&'));
        const QRect tab = tabs->tabRect(index);
        const QSize needed(metrics.horizontalAdvance(text) + space, metrics.height());
        CheckPlace(report, "tab", tabs, text, Centred(needed, tab), tab.intersected(tabs->rect()));
    }
}

QString MenuText(const QAction* action)
{
    QString text = action->text();
    return text.remove(QLatin1Char('&'));
}

void CheckMenuBar(TFitReport& report, const QMenuBar* bar)
{
    const QFontMetrics metrics(bar->font());
    for (QAction* action : bar->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        const QString text = MenuText(action);
        const QRect item = bar->actionGeometry(action);
        // A bar too narrow for its items leaves the last ones out, with no
        // place on the bar, and shows them in an extension menu.
        if (!item.isValid()) {
            report.Measured("menu item");
            report.Misfit(QStringLiteral("%1 is left out of the bar").arg(Describe(bar, text)));
            continue;
        }
        const QSize needed(metrics.horizontalAdvance(text), metrics.height());
        CheckPlace(report, "menu item", bar, text, Centred(needed, item),
                   item.intersected(bar->rect()));
    }
}

void CheckMenu(TFitReport& report, QMenu* menu, const char* kind = "menu item")
{
    menu->ensurePolished();
    const QFontMetrics metrics(menu->font());
    const QRect screen = menu->screen()->availableGeometry();
    const QSize whole = menu->sizeHint();
    if (whole.width() > screen.width())
        report.Misfit(QStringLiteral("the menu %1 is %2 pixels wide, the screen %3")
                          .arg(menu->title())
                          .arg(whole.width())
                          .arg(screen.width()));
    for (QAction* action : menu->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        const QStringList parts = MenuText(action).split(QLatin1Char('\t'));
        int width = 0;
        for (const QString& part : parts)
            width += metrics.horizontalAdvance(part);
        const QRect item = menu->actionGeometry(action);
        const QSize needed(width, metrics.height());
        CheckPlace(report, kind, menu, parts.join(QLatin1Char(' ')), Centred(needed, item), item);
        if (action->menu())
            CheckMenu(report, action->menu(), kind);
    }
}

// Every control the window or dialog shows, and those of its pages that are
// not in front: the caller brings each page to the front before the walk.
void CheckControls(TFitReport& report, QWidget* window, std::set<const QWidget*>& seen)
{
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(window) || !seen.insert(control).second)
            continue;
        if (auto* label = qobject_cast<TLabel*>(control))
            CheckLabel(report, label);
        else if (auto* panel = qobject_cast<TPanel*>(control))
            CheckPanel(report, panel);
        else if (auto* button = qobject_cast<TFlatButton*>(control))
            CheckFlatButton(report, button);
        else if (auto* link = qobject_cast<QLabel*>(control))
            CheckQLabel(report, link);
        else if (auto* memo = qobject_cast<QTextEdit*>(control))
            CheckMemo(report, memo);
        else if (auto* tabs = qobject_cast<QTabBar*>(control))
            CheckTabs(report, tabs);
        else if (auto* bar = qobject_cast<QMenuBar*>(control))
            CheckMenuBar(report, bar);

        // A context menu made of the control's own items: those it shows
        // in Qt's way, or the items it keeps for a menu it makes when asked
        // (the reading line's), which are in no menu until then.
        QList<QAction*> contextItems;
        if (control->contextMenuPolicy() == Qt::ActionsContextMenu)
            contextItems = control->actions();
        for (QAction* item : control->findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
            const QObjectList shownIn = item->associatedObjects();
            const bool inAMenu = std::any_of(shownIn.begin(), shownIn.end(), [](QObject* object) {
                return qobject_cast<QMenu*>(object) || qobject_cast<QMenuBar*>(object);
            });
            if (!inAMenu && !item->text().isEmpty() && !contextItems.contains(item))
                contextItems << item;
        }
        if (!contextItems.isEmpty()) {
            QMenu menu(window);
            menu.setObjectName(control->objectName());
            menu.addActions(contextItems);
            CheckMenu(report, &menu, "context menu item");
        }
    }
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        if (seen.insert(menu).second)
            CheckMenu(report, menu);
    }
}

// Every hint given to the window's controls and menu items, as the status
// bar draws it: in its own font, two pixels in from either side, in one line.
void CheckHints(TFitReport& report, QWidget* window, QStatusBar* statusBar)
{
    const QFont font = StatusBarFont();
    const QRect room = statusBar->rect().adjusted(2, 0, -2, 0);
    std::set<QString> hints;
    for (QObject* object : window->findChildren<QObject*>()) {
        const QString hint = HintOf(object);
        if (!hint.trimmed().isEmpty())
            hints.insert(hint);
    }
    for (const QString& hint : hints) {
        CheckDrawnText(report, "hint", statusBar, font, hint, room,
                       Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine, room);
    }
}

QString Listed(const TFitReport& report)
{
    QStringList kinds;
    for (const auto& [kind, count] : report.measured)
        kinds << QStringLiteral("%1 %2").arg(count).arg(kind);
    return QStringLiteral("measured %1; %2 not fitting:\n  %3")
        .arg(kinds.join(QStringLiteral(", ")))
        .arg(report.misfits.size())
        .arg(report.misfits.join(QStringLiteral("\n  ")));
}

std::unique_ptr<THelpDialog> MakeHelpDialog(THelpPage page)
{
    return std::make_unique<THelpDialog>(page);
}

} // namespace

Q_DECLARE_METATYPE(TLanguage)

class TextFitTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void mainWindow_data();
    void mainWindow();
    void dialogs_data();
    void dialogs();
    void misfitsAreFound_data();
    void misfitsAreFound();
};

void TextFitTest::initTestCase()
{
    UseProgramLook();
}

void TextFitTest::cleanup()
{
    UseLanguage(lgCzech);
}

void TextFitTest::mainWindow_data()
{
    QTest::addColumn<TLanguage>("language");
    QTest::newRow("Czech") << lgCzech;
    QTest::newRow("English") << lgEnglish;
}

// The window with every tab's grid made, each tab in front in turn, its menus,
// the reading line's context menu and every hint.
void TextFitTest::mainWindow()
{
    QFETCH(TLanguage, language);
    UseLanguage(language);
    TMainWindowProbe probe;
    QVERIFY(probe.Ready());
    probe.MakeAllGrids();

    TFitReport report;
    std::set<const QWidget*> seen;
    auto* pages = probe.Find<TPageControl>(QStringLiteral("PageControl1"));
    for (int page = 0; page < pages->count(); ++page) {
        pages->SetActivePage(pages->widget(page));
        CheckControls(report, &probe.Window(), seen);
    }
    CheckHints(report, &probe.Window(), probe.Find<QStatusBar>(QStringLiteral("StatusBar1")));

    // The reading line at its widest: each unit, a comma, the longest
    // tolerances and the temperature coefficient, pasted as a user would.
    for (const char* value :
         {"4k7 20%", "0R47 0.25%", "470R 0.25%", "4k7 0.25%", "470k 0.25%", "4M7 0.25%",
          "470M 0.25%", "4G7 0.25%", "99G 0.25%", "4.70 0.25% 100ppm", "4.70k 0.05% 100ppm",
          "47.0M 0.25% 100ppm", "999G 0.25% 100ppm"}) {
        QApplication::clipboard()->setText(QString::fromLatin1(value));
        QTest::keyClick(&probe.Window(), Qt::Key_V, Qt::ControlModifier);
        for (const TLabel* label : probe.Window().findChildren<TLabel*>()) {
            if (label->isVisibleTo(&probe.Window()))
                CheckLabel(report, label);
        }
    }

    // The walk reached every kind of text the window has.
    for (const char* kind :
         {"label", "panel", "tab", "menu item", "context menu item", "hint", "link label"})
        QVERIFY2(report.measured[QString::fromLatin1(kind)] > 0, kind);
    QVERIFY2(report.misfits.isEmpty(), qPrintable(Listed(report)));
}

void TextFitTest::dialogs_data()
{
    QTest::addColumn<TLanguage>("language");
    QTest::addColumn<int>("page");
    const struct
    {
        const char* name;
        THelpPage page;
    } pages[] = {{"About", hpAbout},
                 {"Instruction", hpInstruction},
                 {"Percentage", hpPercentage},
                 {"PPM", hpPPM}};
    for (const auto& [languageName, language] :
         {std::pair{"Czech", lgCzech}, std::pair{"English", lgEnglish}}) {
        for (const auto& page : pages) {
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QString::fromLatin1(languageName),
                                                                  QString::fromLatin1(page.name))))
                << language << int(page.page);
        }
    }
}

void TextFitTest::dialogs()
{
    QFETCH(TLanguage, language);
    QFETCH(int, page);
    UseLanguage(language);
    const auto dialog = MakeHelpDialog(THelpPage(page));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

    TFitReport report;
    std::set<const QWidget*> seen;
    CheckControls(report, dialog.get(), seen);

    for (const char* kind : {"memo line", "flat button"})
        QVERIFY2(report.measured[QString::fromLatin1(kind)] > 0, kind);
    if (THelpPage(page) == hpAbout)
        QVERIFY(report.measured[QStringLiteral("link label")] == 2);
    QVERIFY2(report.misfits.isEmpty(), qPrintable(Listed(report)));
}

void TextFitTest::misfitsAreFound_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("panel caption wider than the panel") << QStringLiteral("panel");
    QTest::newRow("label past its parent's edge") << QStringLiteral("label");
    QTest::newRow("label under a panel on top") << QStringLiteral("covered");
    QTest::newRow("flat button caption wider than the button") << QStringLiteral("button");
    QTest::newRow("memo line longer than the memo") << QStringLiteral("memo");
    QTest::newRow("memo text below the memo") << QStringLiteral("memo height");
    QTest::newRow("menu bar too narrow for its items") << QStringLiteral("menu bar");
}

// Each way a text can fail to fit is reported, naming the text: a form of
// the toolkit's controls, laid out with one text that does not fit.
void TextFitTest::misfitsAreFound()
{
    QFETCH(QString, kind);
    QWidget form;
    form.setFont(FormFont());
    form.resize(200, 120);
    const QString text = QStringLiteral("Far too long a text for it");

    if (kind == u"panel") {
        auto* panel = new TPanel(&form, QStringLiteral("Panel1"));
        panel->setGeometry(10, 10, 60, 17);
        panel->SetCaption(text);
    } else if (kind == u"label" || kind == u"covered") {
        auto* label = new TLabel(&form, QStringLiteral("Label1"));
        label->move(kind == u"label" ? 120 : 10, 10);
        label->SetCaption(text);
        if (kind == u"covered") {
            auto* panel = new TPanel(&form, QStringLiteral("Panel1"));
            panel->setGeometry(60, 5, 30, 20);
        }
    } else if (kind == u"button") {
        auto* button = new TFlatButton(&form);
        button->setObjectName(QStringLiteral("FlatButton1"));
        button->SetParent(&form);
        button->setGeometry(10, 10, 60, 25);
        button->SetCaption(text);
        button->SetShowCaption(true);
    } else if (kind.startsWith(u"memo")) {
        // Room for two lines of 13 pixels.
        auto* memo = new TMemo(&form, QStringLiteral("Memo1"));
        memo->setGeometry(10, 10, kind == u"memo" ? 80 : 180, 30);
        memo->SetLines(kind == u"memo" ? text : QStringLiteral("1\n2\n") + text, 13, 2);
    } else if (kind == u"menu bar") {
        auto* bar = new QMenuBar(&form);
        bar->setGeometry(0, 0, 60, 20);
        bar->addMenu(QStringLiteral("First"));
        bar->addMenu(text);
    }
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    TFitReport report;
    std::set<const QWidget*> seen;
    CheckControls(report, &form, seen);
    QVERIFY2(report.misfits.size() == 1, qPrintable(Listed(report)));
    QVERIFY2(report.misfits.first().contains(text), qPrintable(report.misfits.first()));
}

QTEST_MAIN(TextFitTest)
#include "tst_textfit.moc"
