#include "dialogs/DialogParts.h"

#include "controls/TFlatButton.h"
#include "toolkit/look/SystemLook.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextFrame>

namespace {

// The lines of the help texts were broken by hand for the form font's
// narrow glyphs, 13 pixels a line. Its substitute is a little wider and a
// little lower: squeezed to 95 percent every line fits its memo as written,
// and a fixed line pitch keeps the text as tall as it was laid out.
constexpr int MemoStretch = 95;
constexpr int MemoLinePitch = 13;
constexpr int MemoSideMargin = 2;

QFont MemoFont()
{
    QFont font = FormFont();
    font.setStretch(MemoStretch);
    return font;
}

void SetMemoLayout(QTextDocument* document)
{
    QTextFrameFormat frame = document->rootFrame()->frameFormat();
    frame.setTopMargin(0);
    frame.setBottomMargin(0);
    frame.setLeftMargin(MemoSideMargin);
    frame.setRightMargin(MemoSideMargin);
    document->rootFrame()->setFrameFormat(frame);

    QTextBlockFormat lines;
    lines.setLineHeight(MemoLinePitch, QTextBlockFormat::FixedHeight);
    QTextCursor all(document);
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(lines);
}

// QTextEdit keeps a wheel turn with Ctrl held for zooming, even where the
// zoom does nothing (a font sized in pixels), and then the turn is lost. The
// memo has nothing to scroll or zoom: every turn over it is left unused, so
// that it goes on to the scroll box around the memo.
class TPassWheelOn : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        event->ignore();
        return true;
    }
};

// A memo of fixed text shows it from its first line, always. QTextEdit
// scrolls its own view for keys (Space and Page Down in a read-only one, the
// caret keys to keep the caret in sight) and for the wheel; with no scroll
// range it has nothing to scroll.
void KeepViewAtTop(QTextEdit* memo)
{
    for (QScrollBar* bar : {memo->verticalScrollBar(), memo->horizontalScrollBar()}) {
        bar->setRange(0, 0);
        QObject::connect(bar, &QScrollBar::rangeChanged, bar, [bar](int minimum, int maximum) {
            if (minimum != 0 || maximum != 0)
                bar->setRange(0, 0);
        });
    }
    memo->viewport()->installEventFilter(new TPassWheelOn(memo));
}

} // namespace

QString MemoText(const char* rawLines)
{
    QString text = QString::fromUtf8(rawLines);
    if (text.startsWith(QLatin1Char('\n')))
        text.remove(0, 1);
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

QScrollArea* MakeScrollBox(QWidget* form, const QRect& bounds)
{
    auto* box = new QScrollArea(form);
    box->setObjectName(QStringLiteral("ScrollBox1"));
    box->setGeometry(bounds);
    // The classic two-pixel sunken edge, drawn alike by every Qt style.
    box->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    box->setFocusPolicy(Qt::NoFocus);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The box scrolls its contents at their own size; it never stretches them.
    box->setWidgetResizable(false);
    FillBackground(box->viewport(), clBtnFace);
    return box;
}

QTextEdit* MakeMemo(QScrollArea* box, const QRect& bounds, const QString& text)
{
    // The box scrolls one widget at its top-left corner, so the memo sits on a
    // plain face that reaches exactly to the memo's right and bottom edges:
    // the box's scroll range is then that of the memo's edges.
    auto* contents = new QWidget;
    contents->setObjectName(QStringLiteral("ScrollBox1Contents"));
    contents->resize(bounds.x() + bounds.width(), bounds.y() + bounds.height());
    FillBackground(contents, clBtnFace);

    auto* memo = new QTextEdit(contents);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setGeometry(bounds);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(QTextEdit::WidgetWidth);
    memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    memo->setAcceptRichText(false);
    memo->setUndoRedoEnabled(false);
    memo->setFont(MemoFont());
    memo->setPlainText(text);
    SetMemoLayout(memo->document());
    // Read-only, yet the caret still moves and text can be selected with the
    // keyboard: setReadOnly alone would take the keyboard caret away.
    memo->setReadOnly(true);
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo->setFocusPolicy(Qt::StrongFocus);
    KeepViewAtTop(memo);

    SetControlColor(memo, QPalette::Base, clBtnFace);
    SetControlColor(memo, QPalette::Text, clWindowText);

    box->setWidget(contents);
    memo->setFocus();
    return memo;
}

TFlatButton* MakeOkButton(QWidget* form, const QRect& bounds, TColor border, int fontHeight)
{
    auto* button = new TFlatButton(form);
    button->SetName(QStringLiteral("FlatButton1"));
    button->SetParent(form);
    button->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    button->SetCaption(QStringLiteral("OK"));
    button->SetColor(clBtnFace);
    button->SetColorBorder(border);
    button->SetColorOver(0x999966);
    button->SetColorDown(0x669966);
    button->SetColorOverCaption(clBlack);
    button->SetShowCaption(true);
    button->SetEnabled(true);
    // A hint shown on its own, yet there is no hint text, so none appears.
    button->SetShowHint(true);
    button->SetParentShowHint(false);
    button->Font()->SetName(QStringLiteral("Times New Roman"));
    button->Font()->SetHeight(fontHeight);
    button->Font()->SetBold(true);
    button->Font()->SetColor(clBlack);
    return button;
}
