// A small form that shows the flat button in its three looks side by side:
// the "OK" button as the dialogs set it up, and a button with a glyph beside
// its caption. The hover and pressed looks are brought up by handing the
// buttons the events a pointer would, once the form is on the screen; move
// the real pointer over them and they behave as usual.
#include "controls/TFlatButton.h"
#include "toolkit/input/TClickTracker.h"
#include "toolkit/look/SystemLook.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

namespace {

// A 16 x 16 picture of a resistor with bands; lime, its top-left colour,
// is transparent.
TBitmap ResistorGlyph()
{
    QImage glyph(16, 16, QImage::Format_RGB32);
    glyph.fill(ToQColor(clLime));
    for (int x = 0; x < 16; ++x)
        glyph.setPixelColor(x, 8, ToQColor(clBlack)); // the leads
    for (int y = 5; y < 12; ++y)
        for (int x = 3; x < 13; ++x)
            glyph.setPixelColor(x, y, ToQColor(0x8CC8E6)); // the body
    const TColor bands[] = {clYellow, 0xEE82EE, clRed, 0x37AFD4};
    for (int band = 0; band < 4; ++band)
        for (int y = 5; y < 12; ++y)
            glyph.setPixelColor(4 + band * 2 + (band == 3), y, ToQColor(bands[band]));
    return TBitmap(glyph);
}

TFlatButton* OkButton(QWidget* form, const QString& name, int left, int top)
{
    auto* button = new TFlatButton(form);
    button->setObjectName(name);
    button->SetParent(form);
    button->setGeometry(left, top, 145, 57);
    button->SetCaption(QStringLiteral("OK"));
    button->SetColorBorder(clBtnText);
    button->SetColorOver(0x999966);
    button->SetColorDown(0x669966);
    button->Font()->SetName(QStringLiteral("Times New Roman"));
    button->Font()->SetHeight(-21);
    button->Font()->SetBold(true);
    return button;
}

TFlatButton* GlyphButton(QWidget* form, const QString& name, int left, int top)
{
    auto* button = new TFlatButton(form);
    button->setObjectName(name);
    button->SetParent(form);
    button->setGeometry(left + 30, top, 86, 22);
    button->SetCaption(QStringLiteral("Číst"));
    const TBitmap glyph = ResistorGlyph();
    button->SetGlyph(&glyph);
    return button;
}

void Label(QWidget* form, const QString& text, int left, int top)
{
    auto* label = new QLabel(text, form);
    label->setFont(FormFont());
    label->setGeometry(left, top, 145, 16);
    label->setAlignment(Qt::AlignHCenter);
}

void PointerComesOver(QWidget* button)
{
    const QPointF at(5, 5);
    QEnterEvent enter(at, button->mapTo(button->window(), at), button->mapToGlobal(at));
    QCoreApplication::sendEvent(button, &enter);
}

void PointerPresses(QWidget* button)
{
    PointerComesOver(button);
    const QPointF at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, button->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &press);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    RepaintWindowlessControlsOnExpose();

    QWidget form;
    form.setObjectName(QStringLiteral("FlatButtonDemo"));
    form.setWindowTitle(QStringLiteral("  TFlatButton"));
    form.setAutoFillBackground(true);
    QPalette palette = form.palette();
    palette.setColor(QPalette::Window, ToQColor(clBtnFace));
    form.setPalette(palette);
    form.setGeometry(0, 0, 505, 150);

    const QString looks[] = {QStringLiteral("normal"), QStringLiteral("hover"),
                             QStringLiteral("pressed")};
    TFlatButton* ok[3];
    TFlatButton* withGlyph[3];
    for (int i = 0; i < 3; ++i) {
        const int left = 15 + i * 165;
        Label(&form, looks[i], left, 8);
        ok[i] = OkButton(&form, QStringLiteral("FlatButton%1").arg(i + 1), left, 28);
        withGlyph[i] = GlyphButton(&form, QStringLiteral("FlatButton%1").arg(i + 4), left, 105);
    }
    form.show();

    // The looks are drawn straight onto the screen, so wait until the form's
    // first repaint (which draws every button normal) is over.
    QTimer::singleShot(500, &form, [&] {
        PointerComesOver(ok[1]);
        PointerComesOver(withGlyph[1]);
        PointerPresses(ok[2]);
        PointerPresses(withGlyph[2]);
    });
    return app.exec();
}
