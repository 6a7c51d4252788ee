#include "dialogs/DialogParts.h"

#include "controls/ButtonComps.h"
#include "toolkit/SystemLook.h"

#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>

namespace {

void PaintOnFace(QWidget* widget, QPalette::ColorRole role)
{
    QPalette palette = widget->palette();
    palette.setColor(role, ToQColor(clBtnFace));
    widget->setPalette(palette);
    widget->setBackgroundRole(role);
    widget->setAutoFillBackground(true);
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
    PaintOnFace(box->viewport(), QPalette::Window);
    return box;
}

QPlainTextEdit* MakeMemo(QScrollArea* box, const QRect& bounds, const QString& text)
{
    // The box scrolls one widget at its top-left corner, so the memo sits on a
    // plain face that reaches exactly to the memo's right and bottom edges:
    // the box's scroll range is then that of the memo's edges.
    auto* contents = new QWidget;
    contents->setObjectName(QStringLiteral("ScrollBox1Contents"));
    contents->resize(bounds.x() + bounds.width(), bounds.y() + bounds.height());
    PaintOnFace(contents, QPalette::Window);

    auto* memo = new QPlainTextEdit(contents);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setGeometry(bounds);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    memo->setPlainText(text);
    // Read-only, yet the caret still moves and text can be selected with the
    // keyboard: setReadOnly alone would take the keyboard caret away.
    memo->setReadOnly(true);
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo->setFocusPolicy(Qt::StrongFocus);

    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, ToQColor(clBtnFace));
    palette.setColor(QPalette::Text, ToQColor(clWindowText));
    memo->setPalette(palette);
    memo->setFont(box->font());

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
