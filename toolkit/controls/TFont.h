// A font as the forms describe it: a family name, a character height in
// pixels, bold or not, and a colour. A control's font tells its control when
// it changes so the control can repaint; a canvas's font is just state.
#pragma once

#include "reading/Colors.h"

#include <QFont>
#include <QString>

#include <functional>

class TFont
{
public:
    // The toolkit's default: the form family (FormFontFamily), 8 point (11
    // pixels at 96 dpi), regular, in the window-text colour.
    TFont();

    QString Name() const { return name; }
    void SetName(const QString& value);

    // The character height in pixels. The forms write it negative (-27 for
    // 20 point) as the classic toolkit did; the sign is dropped.
    int Height() const { return height; }
    void SetHeight(int pixels);
    // The height given in points at 96 pixels per inch.
    void SetSize(int points);

    bool Bold() const { return bold; }
    void SetBold(bool value);

    TColor Color() const { return color; }
    void SetColor(TColor value);

    // Takes over name, height, style and colour of another font.
    void Assign(const TFont& source);

    // Called after every change made through the setters or Assign.
    void SetOnChange(std::function<void()> handler) { onChange = std::move(handler); }

    // The Qt font to draw with, substitutes applied.
    QFont ToQFont() const;

private:
    void Changed();

    QString name;
    int height;
    bool bold = false;
    TColor color;
    std::function<void()> onChange;
};
