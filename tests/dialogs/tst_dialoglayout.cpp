// The dialogs as laid out: frame, controls, memo texts, scroll bars, fonts,
// colours and keyboard behaviour of the memo. Each dialog is made on its own
// and shown without a modal loop.
#include "DialogCases.h"

#include "controls/TFlatButton.h"
#include "resources/Author.h"
#include "toolkit/controls/TGraphicControl.h"
#include "toolkit/controls/TLinkLabel.h"
#include "toolkit/input/TClickTracker.h"
#include "toolkit/language/Language.h"
#include "toolkit/look/SystemLook.h"

#include <QApplication>
#include <QClipboard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

namespace {

// Stands for the empty lines that end a memo. They hold nothing at all, while a " " line in the
// rows holds one blank, and memoText() tells the two apart.
QStringList EmptyLines(int count)
{
    return QStringList(count, QString());
}

// Searches by object name at any depth, as the memo lies inside the scroll box. The result is null
// when there is no such child, which frame() checks for all three controls.
QTextEdit* MemoOf(QWidget* dialog)
{
    return dialog->findChild<QTextEdit*>(QStringLiteral("Memo1"));
}

QScrollArea* BoxOf(QWidget* dialog)
{
    return dialog->findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
}

TFlatButton* ButtonOf(QWidget* dialog)
{
    return dialog->findChild<TFlatButton*>(QStringLiteral("FlatButton1"));
}

// Makes the dialog at that index of DialogCases and waits until it is on the screen, so that
// scroll bars, text layout and pixels can be read. Null means that it did not come up in time, and
// each caller checks for that first. The caller owns the dialog, which goes away at the end of the
// test.
std::unique_ptr<TDialogForm> ShowDialog(int index)
{
    auto dialog = DialogCases[index].make();
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        return nullptr;
    return dialog;
}

// A turn of the mouse wheel over a widget, as the window system delivers it:
// a turn that the widget does not use goes on to its parents. (sendEvent
// would make it a synthetic event, which stays with the widget.)
void TurnWheelDown(QWidget* over, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPoint at = over->rect().center();
    // An angle of -120 is one notch of a common wheel, turned towards the user, which scrolls
    // down.
    QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    // Called directly, because sendEvent() would clear the spontaneous mark just set.
    qApp->notify(over, &wheel);
}

// Where the memo shows the start of its text, in its own pixels.
QPoint TextStart(QTextEdit* memo)
{
    // The caret rectangle at position 0 is in viewport coordinates and is mapped to the memo. If
    // the memo scrolls its own view down by 20 pixels, the result drops by 20; if the box moves
    // the memo as a whole, it stays the same. The tests of keys and wheel rest on that difference.
    return memo->viewport()->mapTo(memo, memo->cursorRect(QTextCursor(memo->document())).topLeft());
}

} // namespace

// Each test makes the dialogs it looks at, so no row sees what another did to a window. What
// outlives a test is the clipboard, which one test fills, and the language, which englishTexts()
// sets back to Czech before it checks anything.
class DialogLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void frame_data();
    void frame();
    void memoText_data();
    void memoText();
    void englishTexts_data();
    void englishTexts();
    void textFitsItsBox_data() { AddDialogRows(); }
    void textFitsItsBox();
    void scrollBars_data() { AddDialogRows(); }
    void scrollBars();
    void memoOnTheDialogFace_data() { AddDialogRows(); }
    void memoOnTheDialogFace();
    void typingChangesNothingButTheCaretMoves_data() { AddDialogRows(); }
    void typingChangesNothingButTheCaretMoves();
    void memoKeepsItsTextInView_data();
    void memoKeepsItsTextInView();
    void wheelOverTheAboutTextScrollsTheBox_data();
    void wheelOverTheAboutTextScrollsTheBox();
    void opensWithFocusAtTheStart_data() { AddDialogRows(); }
    void opensWithFocusAtTheStart();
    void centredOnTheDesktopEachTimeShown_data() { AddDialogRows(); }
    void centredOnTheDesktopEachTimeShown();
    void aboutLinks();
};

void DialogLayoutTest::initTestCase()
{
    // As main() does: the windowless controls repaint where a window shows
    // again.
    RepaintWindowlessControlsOnExpose();
}

void DialogLayoutTest::frame_data()
{
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("box");
    // In the coordinates of the box's viewport, while "box" and "button" are in those of the
    // dialog.
    QTest::addColumn<QRect>("memo");
    QTest::addColumn<QRect>("button");
    QTest::addColumn<TColor>("border");
    // The height of the button's font, not of the window's title.
    QTest::addColumn<int>("captionHeight");

    // The memo is 345 high in a box of 161, so this dialog has to scroll. In the other three the
    // memo ends inside its box: 8 + 177 = 185 of 193, and 8 + 89 = 97 of 113 twice.
    QTest::newRow("About") << 0 << QStringLiteral("  O programu") << QSize(227, 330)
                           << QRect(8, 8, 209, 161) << QRect(8, 0, 169, 345)
                           << QRect(16, 232, 193, 81) << clBtnText << 27;
    QTest::newRow("Instruction") << 1 << QStringLiteral("  Návod k použití") << QSize(435, 276)
                                 << QRect(8, 16, 417, 193) << QRect(8, 8, 401, 177)
                                 << QRect(152, 216, 145, 57) << clGreen << 21;
    QTest::newRow("PPM") << 2 << QStringLiteral("  ppm/°C") << QSize(273, 212)
                         << QRect(8, 16, 257, 113) << QRect(8, 8, 241, 89)
                         << QRect(40, 152, 201, 41) << clBtnText << 24;
    QTest::newRow("Percentage") << 3 << QStringLiteral("  Procenta") << QSize(301, 211)
                                << QRect(8, 16, 281, 113) << QRect(8, 8, 265, 89)
                                << QRect(56, 152, 177, 41) << clBtnText << 24;
}

void DialogLayoutTest::frame()
{
    QFETCH(int, dialog);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    QFETCH(QRect, box);
    QFETCH(QRect, memo);
    QFETCH(QRect, button);
    QFETCH(TColor, border);
    QFETCH(int, captionHeight);

    // The dialog is not shown in this test, so the places and sizes checked are those it has as
    // soon as it is made.
    const auto form = DialogCases[dialog].make();
    QCOMPARE(form->objectName(), QString::fromLatin1(DialogCases[dialog].form));
    QCOMPARE(form->windowTitle(), caption);
    QVERIFY(!form->parentWidget());

    // A fixed dialog frame: the client size cannot change; a close box only.
    QCOMPARE(form->size(), client);
    QCOMPARE(form->minimumSize(), client);
    QCOMPARE(form->maximumSize(), client);
    const Qt::WindowFlags flags = form->windowFlags();
    // Window types share bits: a Qt::Tool window has those of Qt::Dialog as well, so testFlag()
    // could not tell them apart. The type is therefore masked out and compared whole.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));

    QScrollArea* scrollBox = BoxOf(form.get());
    QTextEdit* text = MemoOf(form.get());
    TFlatButton* ok = ButtonOf(form.get());
    // Checked before the first use, since a renamed control would come back as null.
    QVERIFY(scrollBox && text && ok);
    QCOMPARE(scrollBox->parentWidget(), form.get());
    QCOMPARE(ok->parentWidget(), form.get());
    // Not a parentWidget() check, because a scroll area keeps its contents under a viewport of its
    // own.
    QVERIFY(scrollBox->isAncestorOf(text));
    QCOMPARE(scrollBox->geometry(), box);
    QCOMPARE(ok->geometry(), button);
    // The memo's place in the box, with the box scrolled to its start.
    QCOMPARE(QRect(text->mapTo(scrollBox->viewport(), QPoint(0, 0)), text->size()), memo);
    // The box refuses the focus, so that a click on it does not take the keyboard from the memo.
    QCOMPARE(scrollBox->focusPolicy(), Qt::NoFocus);

    QCOMPARE(ok->Caption(), QStringLiteral("OK"));
    QCOMPARE(ok->ColorBorder(), border);
    QCOMPARE(ok->Color(), clBtnFace);
    QCOMPARE(ok->ColorOver(), TColor(0x999966));
    QCOMPARE(ok->ColorDown(), TColor(0x669966));
    QCOMPARE(ok->ColorOverCaption(), clBlack);
    QVERIFY(ok->ShowCaption());
    QVERIFY(ok->Enabled());
    QCOMPARE(ok->Font()->Name(), QStringLiteral("Times New Roman"));
    QCOMPARE(ok->Font()->Height(), captionHeight);
    QVERIFY(ok->Font()->Bold());
    QCOMPARE(ok->Font()->Color(), clBlack);
}

// The comparison is letter for letter, spelling and blanks included, so a text changed in a dialog
// has to be changed in its row too.
void DialogLayoutTest::memoText_data()
{
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QStringList>("lines");

    // Written out from the texts as the program must show them, trailing
    // blanks and empty lines included.
    QTest::newRow("About") << 0
                           << QStringList{
                                  "",
                                  "Odpornik v2.0",
                                  "",
                                  "Tento program slouží pro ",
                                  "zjišťování hodnoty rezistoru ",
                                  "pomocí barevného kódu.",
                                  "",
                                  " ",
                                  " ",
                                  " ",
                                  " ",
                                  " ",
                                  "",
                                  "",
                                  " ",
                                  " ",
                                  " ",
                                  " ",
                                  "",
                                  "",
                                  " ",
                                  " ",
                                  "",
                              } + EmptyLines(13);
    // The two literals ending in "zobrazena " and "nad " have no comma between them and form one
    // line. That makes 14 lines here, and 28 with the empty ones.
    QTest::newRow("Instruction")
        << 1
        << QStringList{
               "Tento program slouží k určení číselné hodnoty rezistoru pomocí barevného kódu, ",
               "který je nakreslen na těle rezistoru.",
               "",
               "Nejprve podle počtu proužků na rezistoru přepněte na odpovídající kartu (3, 4, 5 ",
               "nebo 6 proužků). Potom najeďte myší na barvu, která se shoduje s barvou na ",
               "rezistoru a klikněte levým tlačítkem myši. Tato barva se zobrazí na nakresleném ",
               "rezistoru a současně se nad obrázkem zobrazí hodnota odpovídající vybrané barvě. ",
               "",
               "Takto poračujte do doby, než se barvy na nakresleném rezisoru shodují s barvami ",
               "skutečného rezistoru.",
               "",
               "Pak už jen přečtěte hodnotu rezistoru (i s jeho tolerancí), která je zobrazena "
               "nad ",
               "obrázkem rezistoru.",
               " ",
           } + EmptyLines(14);
    QTest::newRow("PPM") << 2
                         << QStringList{
                                "Pokud rezistor obsahuje šestý barevný proužek, ",
                                "tak to znamená, že je na něm vyznačen teplotní ",
                                "koeficient udávaný v ppm/°C. ",
                                "",
                                "Bohužel zatím přesně nevím, co to znamená, ale ",
                                "asi to bude závislost odporu na okolní teplotě.",
                            } + EmptyLines(7);
    QTest::newRow("Percentage") << 3
                                << QStringList{
                                       "Číslo se znakem procent udává hodnotu povolené ",
                                       "odchylky od jmenovité hodnoty odporu rezistoru.",
                                       "",
                                       "Např. když je dána hodnota 56 kiloohmů 2%, znamená ",
                                       "to, že se skutečná hodnota odporu může pohybovat     ",
                                       "v rozmezí 2%, tj. 54,880 kiloohmů až 57,120 kiloohmů. ",
                                   } + EmptyLines(5);
}

void DialogLayoutTest::memoText()
{
    QFETCH(int, dialog);
    QFETCH(QStringList, lines);

    const auto form = DialogCases[dialog].make();
    const QTextDocument* document = MemoOf(form.get())->document();
    QStringList shown;
    // Each line of the memo is a text block of its own, so this gives the lines as written,
    // whatever the word wrap does on the screen.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        shown << block.text();
    // Runs over the shorter of the two lists, so that a failure can name the first line that
    // differs, counted from one. If 35 of 36 lines are there and agree, the loop passes and the
    // comparison of the sizes below fails.
    for (int line = 0; line < std::min(shown.size(), lines.size()); ++line) {
        if (shown[line] != lines[line])
            QFAIL(qPrintable(QStringLiteral("line %1 is \"%2\", not \"%3\"")
                                 .arg(line + 1)
                                 .arg(shown[line], lines[line])));
    }
    QCOMPARE(shown.size(), lines.size());
}

// A row gives only the start of the memo, and the test compares as many lines as the row has:
// seven for About, two for Instruction and one for each of the others.
void DialogLayoutTest::englishTexts_data()
{
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("lines"); // the memo's first lines

    QTest::newRow("About") << 0 << QStringLiteral("  About")
                           << QStringList{"",
                                          "Odpornik v2.0",
                                          "",
                                          "This program is for reading",
                                          "the value of a resistor",
                                          "from its colour code.",
                                          ""};
    QTest::newRow("Instruction")
        << 1 << QStringLiteral("  Instructions")
        << QStringList{
               "This program reads a resistor's value from the colour code painted on its body.",
               ""};
    QTest::newRow("PPM") << 2 << QStringLiteral("  ppm/°C")
                         << QStringList{"If a resistor has a sixth colour band, the band"};
    QTest::newRow("Percentage") << 3 << QStringLiteral("  Percentage")
                                << QStringList{"The number with the percent sign is the permitted"};
}

// In English each dialog has its English title and text, in the same frame
// and with the same controls in the same places as in Czech.
void DialogLayoutTest::englishTexts()
{
    QFETCH(int, dialog);
    QFETCH(QString, caption);
    QFETCH(QStringList, lines);

    const auto czech = DialogCases[dialog].make();
    // Only the making of the second dialog runs in English. Its texts are read after the language
    // is back to Czech, so they must be those it was given when it was made.
    UseLanguage(lgEnglish);
    const auto english = DialogCases[dialog].make();
    // Set back before the first check: a QCOMPARE that fails leaves the function at once, and the
    // tests after it, which expect Czech texts, would then run in English.
    UseLanguage(lgCzech);

    QCOMPARE(english->windowTitle(), caption);
    const QStringList shown = MemoOf(english.get())->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(shown.mid(0, lines.size()), lines);
    QCOMPARE(english->size(), czech->size());
    for (const QString& name :
         {QStringLiteral("ScrollBox1"), QStringLiteral("Memo1"), QStringLiteral("FlatButton1"),
          QStringLiteral("Label1"), QStringLiteral("Label2")}) {
        const auto* inCzech = czech->findChild<QWidget*>(name);
        const auto* inEnglish = english->findChild<QWidget*>(name);
        // The labels need not be in every dialog. The two languages only have to agree on whether
        // a control is there, and its place is compared where it is.
        QCOMPARE(bool(inEnglish), bool(inCzech));
        if (inCzech)
            QCOMPARE(inEnglish->geometry(), inCzech->geometry());
    }
    QCOMPARE(ButtonOf(english.get())->Caption(), QStringLiteral("OK"));
}

void DialogLayoutTest::textFitsItsBox()
{
    QFETCH(int, dialog);
    const auto form = ShowDialog(dialog);
    QVERIFY(form);
    QTextEdit* memo = MemoOf(form.get());
    QScrollArea* box = BoxOf(form.get());

    // Word wrap at the memo's width must not push the last word of the text
    // below the memo, nor, where the box does not scroll, below the box.
    QTextCursor end(memo->document()->lastBlock());
    while (end.block().text().trimmed().isEmpty())
        end.movePosition(QTextCursor::PreviousBlock);
    // PreviousBlock leaves the cursor at the start of the line. Its end is what counts, because a
    // wrapped line would have its lowest part there.
    end.movePosition(QTextCursor::EndOfBlock);
    const int lastBottom = memo->cursorRect(end).bottom();
    QVERIFY2(lastBottom < memo->viewport()->height(),
             qPrintable(QStringLiteral("text ends at %1").arg(lastBottom)));
    if (!box->verticalScrollBar()->isVisible()) {
        // The bottom was measured in the memo and is needed in the box: in a memo that starts 8
        // pixels down the box, y becomes y + 8.
        const QPoint inBox = memo->viewport()->mapTo(box->viewport(), QPoint(0, lastBottom));
        QVERIFY(inBox.y() < box->viewport()->height());
    }
    // 13 pixels a line, as the texts were laid out.
    const QTextCursor second(memo->document()->findBlockByNumber(1));
    // The distance between the tops of the first two blocks is one line's height only if the first
    // does not wrap, which the loop below makes sure of.
    QCOMPARE(memo->cursorRect(second).top() - memo->cursorRect(QTextCursor(memo->document())).top(),
             13);
    // Each line as written fits the width: wrapping adds no lines.
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next())
        QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
}

void DialogLayoutTest::scrollBars()
{
    QFETCH(int, dialog);
    const auto form = ShowDialog(dialog);
    QVERIFY(form);
    QScrollArea* box = BoxOf(form.get());
    QTextEdit* memo = MemoOf(form.get());

    // Only the About text is taller than its box, and only there does the box
    // scroll, down to the memo's bottom edge.
    const bool tall = form->objectName() == QStringLiteral("About");
    QCOMPARE(box->verticalScrollBar()->isVisible(), tall);
    QVERIFY(!box->horizontalScrollBar()->isVisible());
    // The memo must show no bars of its own, even though its trailing empty lines go on below its
    // edge.
    QVERIFY(!memo->verticalScrollBar()->isVisible());
    QVERIFY(!memo->horizontalScrollBar()->isVisible());
    if (tall) {
        QCOMPARE(box->verticalScrollBar()->value(), 0);
        // The range is the memo's height less what the box shows at a time. A larger one would
        // scroll past the memo, a smaller one would leave its end out of reach.
        QCOMPARE(box->verticalScrollBar()->maximum(), 345 - box->viewport()->height());
        box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
        QCOMPARE(memo->mapTo(box->viewport(), QPoint(0, memo->height())).y(),
                 box->viewport()->height());
    }
}

void DialogLayoutTest::memoOnTheDialogFace()
{
    QFETCH(int, dialog);
    const auto form = ShowDialog(dialog);
    QVERIFY(form);
    QTextEdit* memo = MemoOf(form.get());
    QScrollArea* box = BoxOf(form.get());
    // The picture is painted by the widgets themselves, so other windows cannot get into it.
    // Widget coordinates serve as image coordinates below, which holds at a device pixel ratio of
    // 1.
    const QImage image = form->grab().toImage();
    const QColor face = ToQColor(clBtnFace);

    // No border of its own: the memo's corners and the box around it show the
    // dialog's face, so the text seems printed on the dialog.
    const QRect memoRect(memo->mapTo(form.get(), QPoint(0, 0)), memo->size());
    // Only the top corners are looked at: in About the bottom ones lie below the part of the memo
    // that the box shows.
    QCOMPARE(image.pixelColor(memoRect.topLeft()), face);
    QCOMPARE(image.pixelColor(memoRect.right(), memoRect.top()), face);
    // The memo starts 8 pixels from the left of the box in each dialog, so this pixel belongs to
    // the box's own ground and not to the memo.
    const QPoint insideBox = box->viewport()->mapTo(form.get(), QPoint(1, 1));
    QCOMPARE(image.pixelColor(insideBox), face);
    // One pixel up and left of the box, which is the dialog itself.
    QCOMPARE(image.pixelColor(box->geometry().topLeft() - QPoint(1, 1)), face);
    // The box's sunken edge: darker than the face at the top left, lighter
    // (or as light) at the bottom right.
    QVERIFY(image.pixelColor(box->geometry().topLeft()).lightness() < face.lightness());
    QVERIFY(image.pixelColor(box->geometry().bottomRight()).lightness() >= face.lightness());
}

void DialogLayoutTest::typingChangesNothingButTheCaretMoves()
{
    QFETCH(int, dialog);
    const auto form = ShowDialog(dialog);
    QVERIFY(form);
    QTextEdit* memo = MemoOf(form.get());
    const QString text = memo->toPlainText();

    // Gives Ctrl+V something to paste. With an empty clipboard an unchanged text would prove
    // nothing.
    QApplication::clipboard()->setText(QStringLiteral("vloženo"));
    QTest::keyClicks(memo, QStringLiteral("abc "));
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClick(memo, Qt::Key_Delete);
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    // Moves the caret to the end of its line, so that on a line with text Backspace has a
    // character before it.
    QTest::keyClick(memo, Qt::Key_End);
    QTest::keyClick(memo, Qt::Key_Backspace);
    QTest::keyClick(memo, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(memo->toPlainText(), text);

    // The keys above may have moved the caret, so the moves are counted from a known place. Down
    // then leads from block 0 to block 1, as no line wraps.
    memo->moveCursor(QTextCursor::Start);
    QTest::keyClick(memo, Qt::Key_Down);
    QCOMPARE(memo->textCursor().blockNumber(), 1);
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    // Blocks are numbered from 0, so the last of the 36 in About is number 35.
    QCOMPARE(memo->textCursor().blockNumber(), memo->document()->blockCount() - 1);
    // Ctrl+End left the caret on the last line, so there are lines above it to select. Refusing to
    // be edited must not keep the memo from letting its text be marked.
    QTest::keyClick(memo, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(memo, Qt::Key_Up, Qt::ShiftModifier);
    QVERIFY(memo->textCursor().hasSelection());
    QCOMPARE(memo->toPlainText(), text);
}

// In every dialog the text with its empty lines is taller than the memo, so the caret can go where
// the memo would have to scroll. About has 36 lines of 13 pixels, 468 in a memo of 345. The 40
// presses of Down are enough to reach the last line of the longest memo.
void DialogLayoutTest::memoKeepsItsTextInView_data()
{
    QTest::addColumn<int>("dialog");
    QTest::addColumn<int>("key"); // 0: a wheel turn
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("presses");

    const struct
    {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int presses;
    } inputs[] = {
        {"Space", Qt::Key_Space, Qt::NoModifier, 3},
        {"Page Down", Qt::Key_PageDown, Qt::NoModifier, 3},
        {"Ctrl+End", Qt::Key_End, Qt::ControlModifier, 1},
        {"Down to the last line", Qt::Key_Down, Qt::NoModifier, 40},
        {"Right along the text", Qt::Key_Right, Qt::NoModifier, 400},
        {"wheel", Qt::Key(0), Qt::NoModifier, 3},
    };
    for (int index = 0; index < int(DialogCases.size()); ++index) {
        // Each input is tried in each dialog: 4 times 6 gives 24 rows, with names such as "About:
        // Space". Key and modifiers are cast to int, because the type of a value must be exactly
        // that of its column.
        for (const auto& input : inputs) {
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(
                QString::fromLatin1(DialogCases[index].form), QString::fromLatin1(input.name))))
                << index << int(input.key) << int(input.modifiers) << input.presses;
        }
    }
}

// No key and no wheel turn moves the memo's own view: its text starts where
// the layout puts it, whatever the caret does.
void DialogLayoutTest::memoKeepsItsTextInView()
{
    QFETCH(int, dialog);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, presses);
    const auto form = ShowDialog(dialog);
    QVERIFY(form);
    QTextEdit* memo = MemoOf(form.get());
    // The focus can arrive after the window is exposed, so it is awaited before the first key is
    // sent.
    QTRY_COMPARE(QApplication::focusWidget(), memo);
    const QPoint start = TextStart(memo);

    for (int press = 0; press < presses; ++press) {
        // The wheel is turned over the viewport, as that is the widget under the pointer when it
        // is over the text.
        if (key)
            QTest::keyClick(memo, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        else
            TurnWheelDown(memo->viewport(), Qt::KeyboardModifiers(modifiers));
    }

    // In About the box may have scrolled and taken the memo along. That does not count here, since
    // the place is measured within the memo.
    QCOMPARE(TextStart(memo), start);
}

void DialogLayoutTest::wheelOverTheAboutTextScrollsTheBox_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::newRow("wheel") << int(Qt::NoModifier);
    // A read-only QTextEdit by itself takes Ctrl+wheel as a zoom of its text. Here it has to
    // scroll the box as a plain turn does.
    QTest::newRow("Ctrl+wheel") << int(Qt::ControlModifier);
}

// In the About box the text is taller than its box: a wheel turn over the
// text scrolls the box, and the text moves with it as a whole.
void DialogLayoutTest::wheelOverTheAboutTextScrollsTheBox()
{
    QFETCH(int, modifiers);
    const auto form = ShowDialog(0);
    QVERIFY(form);
    // Guards the fixed index: if the rows of DialogCases were put in another order, the test would
    // stop here and not go on with a box that has nothing to scroll.
    QCOMPARE(form->objectName(), QStringLiteral("About"));
    QTextEdit* memo = MemoOf(form.get());
    QScrollBar* boxScroll = BoxOf(form.get())->verticalScrollBar();
    const QPoint start = TextStart(memo);

    TurnWheelDown(memo->viewport(), Qt::KeyboardModifiers(modifiers));

    // The box opens at 0, so a value above that means that the turn passed from the viewport
    // through the memo to the box.
    QVERIFY(boxScroll->value() > 0);
    // With the check above, this tells the two kinds of scrolling apart: the box moved, while the
    // text kept its place inside the memo.
    QCOMPARE(TextStart(memo), start);
}

void DialogLayoutTest::opensWithFocusAtTheStart()
{
    QFETCH(int, dialog);
    const auto form = ShowDialog(dialog);
    QVERIFY(form);
    QTextEdit* memo = MemoOf(form.get());
    QTRY_COMPARE(QApplication::focusWidget(), memo);
    QCOMPARE(memo->textCursor().position(), 0);
    QVERIFY(!memo->textCursor().hasSelection());
    // The memo that has the focus is taller than its box in About, and still the box must open at
    // its top.
    QCOMPARE(BoxOf(form.get())->verticalScrollBar()->value(), 0);
}

void DialogLayoutTest::centredOnTheDesktopEachTimeShown()
{
    QFETCH(int, dialog);
    // The area of all screens together. On two screens side by side, each 1920 wide, a window 301
    // wide with its frame belongs at (3840 - 301) / 2 = 1769, across the seam.
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    const auto form = ShowDialog(dialog);
    QVERIFY(form);
    // Frame included, so the title bar counts in the centring. The size is read only after the
    // dialog is on the screen, when the frame is there.
    const QSize window = form->frameGeometry().size();
    const QPoint centred(desktop.left() + (desktop.width() - window.width()) / 2,
                         desktop.top() + (desktop.height() - window.height()) / 2);
    // Awaited, as the window system may report the final place only some time after the window is
    // exposed.
    QTRY_COMPARE(form->frameGeometry().topLeft(), centred);

    form->hide();
    // Put near the corner while hidden, so that the second showing passes only if the dialog is
    // centred anew and does not keep the place it had.
    form->move(desktop.topLeft() + QPoint(3, 5));
    form->show();
    QTRY_COMPARE(form->frameGeometry().topLeft(), centred);
}

void DialogLayoutTest::aboutLinks()
{
    TAbout about;
    struct Link
    {
        TLinkLabel* label;
        QPoint corner;
        TColor color;
        QString address;
    };
    // A label that was not found is null in this table, which the first check in the loop catches
    // before the label is used.
    const Link links[] = {
        {about.findChild<TLinkLabel*>(QStringLiteral("Label1")),
         {32, 184},
         clBlue,
         QString::fromUtf8(AuthorWebAddress)},
        {about.findChild<TLinkLabel*>(QStringLiteral("Label2")),
         {56, 208},
         clGreen,
         QString::fromUtf8(AuthorMailAddress)},
    };
    for (const Link& link : links) {
        QVERIFY(link.label);
        QCOMPARE(link.label->parentWidget(), &about);
        QCOMPARE(link.label->text(), link.address);
        QCOMPARE(link.label->pos(), link.corner);
        QVERIFY(link.label->font().bold());
        QVERIFY(!link.label->font().underline());
        QCOMPARE(link.label->font().pixelSize(), 11);
        QCOMPARE(link.label->palette().color(QPalette::WindowText), ToQColor(link.color));
        QCOMPARE(link.label->palette().color(QPalette::Window), ToQColor(clBtnFace));
        QCOMPARE(link.label->cursor().shape(), Qt::PointingHandCursor);
        // Sized to the address it shows.
        const QFontMetrics metrics(link.label->font());
        // Worked out from the label's own font, so the check holds whichever font the system
        // supplies for it.
        QCOMPARE(link.label->size(),
                 QSize(metrics.horizontalAdvance(link.address), metrics.height()));
    }
}

QTEST_MAIN(DialogLayoutTest)
#include "tst_dialoglayout.moc"
