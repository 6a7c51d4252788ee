#include "toolkit/look/SystemLook.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QWidget>

#include <array>
#include <utility>

namespace {

// The classic look of a desktop button face and its shades. Fixed values keep
// every screen the same wherever the program runs.
QColor SystemColor(TColor color)
{
    switch (color) {
    case clBtnFace:
        return QColor(240, 240, 240);
    case clBtnShadow:
        return QColor(160, 160, 160);
    case clBtnHighlight:
        return QColor(255, 255, 255);
    case clBtnText:
    case clWindowText:
    default:
        return QColor(0, 0, 0);
    }
}

// How far the form font's stand-in is squeezed to be as wide as the form
// font was, in percent.
constexpr int AsLaidOutStretch = 95;

// Fonts the forms name that Linux does not ship, with metric-compatible (or
// closest) free fonts from Debian.
void InstallFontSubstitutes()
{
#ifndef Q_OS_WIN
    const std::array<std::pair<const char*, const char*>, 3> substitutes{{
        {FormFontFamily, "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
    }};
    for (const auto& [family, substitute] : substitutes) {
        QFont::insertSubstitutions(QString::fromLatin1(family), {QString::fromLatin1(substitute),
                                                                 QStringLiteral("DejaVu Sans")});
    }
#endif
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFontSubstitutes)

QColor ToQColor(TColor color)
{
    if (IsSystemColor(color))
        return SystemColor(color);
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

void SetControlColor(QWidget* control, QPalette::ColorRole role, TColor color)
{
    QPalette palette = control->palette();
    palette.setColor(role, ToQColor(color));
    control->setPalette(palette);
}

void FillBackground(QWidget* control, TColor color, QPalette::ColorRole role)
{
    SetControlColor(control, role, color);
    control->setBackgroundRole(role);
    control->setAutoFillBackground(true);
}

namespace {

// The kind of face each family the forms name is, and the faces that take
// its place where it is missing, in order: a system without "MS Sans Serif"
// (Windows without its old bitmap fonts, Wine without Windows' fonts) would
// otherwise draw the forms in whatever face the font mapper picks, often a
// serif one. Windows' own faces of the kind come first; then the free ones
// that Wine finds among the fonts of the system it runs on; after the list,
// whatever face of that kind the platform has.
struct TFamilyFallbacks
{
    const char* family;
    QFont::StyleHint kind;
    std::array<const char*, 6> fallbacks; // null where the list ends
};

constexpr std::array<TFamilyFallbacks, 3> FamilyFallbacks{{
    {FormFontFamily, QFont::SansSerif,
     {"Microsoft Sans Serif", "Tahoma", "Segoe UI", "Arial", "Liberation Sans", "DejaVu Sans"}},
    {"Arial", QFont::SansSerif, {"Liberation Sans", "DejaVu Sans"}},
    {"Times New Roman", QFont::Serif, {"Liberation Serif", "DejaVu Serif"}},
}};

const TFamilyFallbacks* FallbacksOf(const QString& family)
{
    for (const TFamilyFallbacks& row : FamilyFallbacks) {
        if (family == QLatin1String(row.family))
            return &row;
    }
    return nullptr;
}

} // namespace

QFont MakeFont(const QString& family, int pixelHeight, bool bold)
{
    QFont font(family);
    const TFamilyFallbacks* fallbacks = FallbacksOf(family);
    if (fallbacks)
        font.setStyleHint(fallbacks->kind);
    // Straight to the free font that stands in for the family: asked for a
    // family it lacks, Qt first runs through the whole fontconfig fallback
    // list for it, once per style, at start-up. Only the first stand-in is
    // named (the package depends on it): with a second one in the list, Qt
    // has fontconfig sort every installed font for each font it loads. A
    // glyph the stand-in lacked would still be found, from the fallbacks Qt
    // works out when it first needs them.
    const QStringList substitutes = QFont::substitutes(family);
    if (!substitutes.isEmpty()) {
        font.setFamilies({substitutes.first()});
    } else if (fallbacks) {
        QStringList families{family};
        for (const char* fallback : fallbacks->fallbacks) {
            if (fallback)
                families.append(QString::fromLatin1(fallback));
        }
        font.setFamilies(families);
    }
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setItalic(false);
    font.setUnderline(false);
    // Pixel-exact layouts want glyphs placed on whole pixels.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QFont FormFont(bool bold)
{
    return MakeFont(QString::fromLatin1(FormFontFamily), 11, bold);
}

QFont FormFontAsLaidOut()
{
    // The form font's stand-in is a little wider than the form font's narrow
    // glyphs: squeezed, a line broken for the form font fits as it did.
    // Where the form font itself is there (Windows), it stays as it is.
    QFont font = FormFont();
    if (!QFont::substitutes(QString::fromLatin1(FormFontFamily)).isEmpty())
        font.setStretch(AsLaidOutStretch);
    return font;
}

QFont StatusBarFont()
{
    return MakeFont(QString::fromLatin1(FormFontFamily), 12);
}

void DrawFocusRect(QPainter& painter, const QRect& rect)
{
    // As Windows draws it (DrawFocusRect): a pixel on, a pixel off, counted
    // from the top-left corner, inverting what lies beneath. The corners
    // are each drawn once.
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const QColor invert(Qt::white);
    const auto dot = [&](int x, int y) {
        if ((x - rect.left() + y - rect.top()) % 2 == 0)
            painter.fillRect(x, y, 1, 1, invert);
    };
    for (int x = rect.left(); x <= rect.right(); ++x) {
        dot(x, rect.top());
        if (rect.bottom() != rect.top())
            dot(x, rect.bottom());
    }
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        dot(rect.left(), y);
        if (rect.right() != rect.left())
            dot(rect.right(), y);
    }
    painter.restore();
}
