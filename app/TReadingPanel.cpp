#include "app/TReadingPanel.h"

#include "app/AccessibleNames.h"
#include "reading/ReadingText.h"
#include "resources/Pictures.h"
#include "toolkit/accessibility/Accessibility.h"
#include "toolkit/accessibility/TAccessibleNameFollower.h"
#include "toolkit/accessibility/TAnnouncement.h"
#include "toolkit/controls/TImage.h"
#include "toolkit/controls/TLabel.h"
#include "toolkit/controls/TPanel.h"
#include "toolkit/controls/TReadOnlyText.h"
#include "toolkit/controls/Utf8.h"
#include "toolkit/input/CopyKeys.h"
#include "toolkit/language/Language.h"
#include "toolkit/look/SystemLook.h"

#include <QAction>
#include <QRect>

#include <optional>
#include <utility>

namespace {

// The labels of the reading line, in creation order: the fixed "R= " (no
// slot) and one label per slot of the reading.
struct TReadingLabelRow
{
    const char* name;
    int left;
    std::optional<TReadingSlot> slot;
};

constexpr std::array<TReadingLabelRow, 9> ReadingLabelRows{{
    {"Label1", 104, std::nullopt},
    {"Label3", 160, rsDigitC},
    {"Label4", 176, rsUnit},
    {"Label5", 136, rsCommaAB},
    {"Label6", 152, rsCommaBC},
    {"Label7", 288, rsTolerance},
    {"Label10", 128, rsDigitA},
    {"Label2", 144, rsDigitB},
    {"Label11", 336, rsTempCoefficient},
}};

// Panel45 in the client area.
constexpr QRect PanelBounds(0, 8, 449, 105);

constexpr int ReadingLabelTop = 8;

// The band markers over the resistor picture, band 1 first.
struct TMarkerRow
{
    const char* name;
    int left;
};

constexpr std::array<TMarkerRow, MarkerCount> MarkerRows{{
    {"prvni", 112},
    {"druhy", 152},
    {"treti", 192},
    {"ctvrty", 232},
    {"paty", 272},
    {"sesty", 328},
}};

constexpr int MarkerTop = 40;
constexpr int MarkerWidth = 33;
constexpr int MarkerHeight = 41;

// The reading line as one read-only text for the keyboard: laid over the
// labels, from two pixels left of "R= " to two short of the panel's right
// edge, two pixels above and below the labels.
constexpr int ReadingLineLeft = 102;
constexpr int ReadingLineTop = ReadingLabelTop - 2;
constexpr int ReadingLineRightMargin = 2;

QFont ReadingFont()
{
    return MakeFont(QString::fromLatin1(FormFontFamily), 13, true);
}

} // namespace

TReadingPanel::TReadingPanel(QWidget* client, TReading& reading) : reading(reading)
{
    Panel45 = new TPanel(client, QStringLiteral("Panel45"));
    Panel45->setGeometry(PanelBounds);
    CreateLabels();
    CreatePicture();
    // Last, so that the markers lie over the picture.
    CreateMarkers();
    CreateLine(client);
    BindReading();
    AddCopyKeys(client->window(), [this] { return LineText(); });
}

void TReadingPanel::CreateLabels()
{
    const QFont font = ReadingFont(); // one font shared by all the labels
    for (const TReadingLabelRow& row : ReadingLabelRows) {
        auto* label = new TLabel(Panel45, QString::fromLatin1(row.name));
        // The read-only text laid over them reads the line as a whole.
        label->SetExposed(false);
        label->setFont(font);
        SetControlColor(label, QPalette::WindowText, clWindowText);
        label->move(row.left, ReadingLabelTop);
        label->AdjustSize();
        if (row.slot)
            slotLabels[*row.slot] = label;
        else
            label->SetCaption(FromUtf8(ReadingLineStart));
    }
}

void TReadingPanel::CreatePicture()
{
    auto* picture = new TImage(Panel45, QStringLiteral("Image1"));
    picture->setGeometry(8, 32, 433, 65);
    picture->SetPictureMaker(ResistorPicture);
    // Made after "R= " and the last digit, before the other labels: that is
    // the stacking order of the form.
    picture->stackUnder(slotLabels[rsUnit]);
    // The markers on it tell what it shows.
    picture->SetExposed(false);
}

void TReadingPanel::CreateMarkers()
{
    for (std::size_t band = 0; band < MarkerRows.size(); ++band) {
        auto* marker = new TPanel(Panel45, QString::fromLatin1(MarkerRows[band].name));
        marker->setGeometry(MarkerRows[band].left, MarkerTop, MarkerWidth, MarkerHeight);
        markers[band] = marker;
    }
}

void TReadingPanel::CreateLine(QWidget* client)
{
    // After the grid of the first tab in the tab order; the grids made later
    // are put in front of it.
    line = new TReadOnlyText(Panel45, QStringLiteral("ReadingLine"));
    const QRect labels = slotLabels[rsDigitA]->geometry();
    line->setGeometry(ReadingLineLeft, ReadingLineTop,
                      Panel45->width() - ReadingLineRightMargin - ReadingLineLeft,
                      labels.height() + 2 * (ReadingLabelTop - ReadingLineTop));
    // The editor that opens in the line's place writes as the labels do.
    line->setFont(ReadingFont());
    announcement = new TAnnouncement(client, QStringLiteral("ReadingAnnouncement"));
}

void TReadingPanel::BindReading()
{
    // Every write shows at once in its control; the controls start with
    // what the reading holds now. For assistive technology the reading line
    // reads as a whole and each marker names its colour.
    lineName = new TAccessibleNameFollower(line, [this] { return LineText(); });
    reading.SetSlotListener([this](TReadingSlot slot, const std::string& text) {
        slotLabels[slot]->SetCaption(FromUtf8(SlotText(text, ProgramWording())));
        lineName->Changed();
    });
    reading.SetMarkerListener([this](int band, TColor color) { ShowMarker(band, color); });
    for (int band = 1; band <= MarkerCount; ++band) {
        markers[static_cast<std::size_t>(band - 1)]->SetAccessibleNameSource(
            [this, band] { return MarkerAccessibleName(band, BandColorOf(reading.Marker(band))); });
    }
    for (int slot = 0; slot < ReadingSlotCount; ++slot) {
        const auto readingSlot = static_cast<TReadingSlot>(slot);
        slotLabels[readingSlot]->SetCaption(
            FromUtf8(SlotText(reading.Text(readingSlot), ProgramWording())));
    }
    for (int band = 1; band <= MarkerCount; ++band)
        ShowMarker(band, reading.Marker(band));
}

void TReadingPanel::ShowMarker(int band, TColor color)
{
    TPanel* marker = markers[static_cast<std::size_t>(band - 1)];
    marker->SetColor(color);
    AccessibleNameMayHaveChanged(marker);
}

QWidget* TReadingPanel::Line() const
{
    return line;
}

void TReadingPanel::ExposeMarkers(int bandCount)
{
    for (std::size_t index = 0; index < markers.size(); ++index)
        markers[index]->SetExposed(static_cast<int>(index) < bandCount);
}

void TReadingPanel::Announce()
{
    if (AssistiveTechnologyListens())
        announcement->Say(LineText());
}

void TReadingPanel::TakeValues(std::function<TEditVerdict(const QString& text)> apply,
                               std::function<void()> paste)
{
    line->SetEditing([this] { return LineText(); }, std::move(apply));
    CreateLineMenu(std::move(paste));
}

void TReadingPanel::CreateLineMenu(std::function<void()> paste)
{
    // The keys are shown in the items; the window has them already.
    auto* copy = new QAction(Tr("TReadingPanel", "Kopírovat\tCtrl+C"), line);
    copy->setObjectName(QStringLiteral("ReadingLineCopy"));
    QObject::connect(copy, &QAction::triggered, line, [this] { PutOnClipboard(LineText()); });
    auto* pasteItem = new QAction(Tr("TReadingPanel", "Vložit hodnotu\tCtrl+V"), line);
    pasteItem->setObjectName(QStringLiteral("ReadingLinePaste"));
    QObject::connect(pasteItem, &QAction::triggered, line, std::move(paste));
    line->SetContextActions({copy, pasteItem});
}

QString TReadingPanel::LineText() const
{
    return FromUtf8(ReadingLineText(reading, ProgramWording()));
}
