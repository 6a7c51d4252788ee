// The reading display at the top of the main window, Panel45: "R= " and one
// label per slot of the reading line, the resistor picture with one marker
// per band laid over it, and the reading line as one read-only text that
// the keyboard and screen readers take as a whole.
//
// The panel shows the reading it is given: every write to the reading shows
// at once in its label or marker. What each marker shows is the reading's
// marker colour and nothing else; its name for assistive technology is
// worked out from that colour. Ctrl+C and Ctrl+Insert copy the line from
// anywhere in the window.
//
// The line takes values as text too: typed on it, in an editor that opens
// in its place, or pasted from its context menu.
#pragma once

#include "reading/Reading.h"
#include "toolkit/controls/TReadOnlyText.h"

#include <QString>

#include <array>
#include <functional>

class QWidget;
class TAccessibleNameFollower;
class TAnnouncement;
class TLabel;
class TPanel;

class TReadingPanel
{
public:
    // Makes the panel and the announcement on the window's client area, in
    // that order, and binds the reading, which outlives the panel.
    TReadingPanel(QWidget* client, TReading& reading);

    TReadingPanel(const TReadingPanel&) = delete;
    TReadingPanel& operator=(const TReadingPanel&) = delete;

    // The read-only text over the line, last in the window's tab order.
    QWidget* Line() const;

    // Assistive technology sees the markers of the first bandCount bands
    // only; all six are drawn.
    void ExposeMarkers(int bandCount);

    // Tells a screen reader the line as it reads now, wherever the focus is.
    void Announce();

    // Where a value typed on the line goes (true when it was applied), and
    // what the context menu's paste item does.
    void TakeValues(std::function<TEditVerdict(const QString& text)> apply,
                    std::function<void()> paste);

private:
    void CreateLabels();
    void CreatePicture();
    void CreateMarkers();
    void CreateLine(QWidget* client);
    void CreateLineMenu(std::function<void()> paste);
    void BindReading();
    void ShowMarker(int band, TColor color);
    QString LineText() const;

    TReading& reading;
    TPanel* Panel45 = nullptr;
    // The label of each slot and the marker of each band (band 1 first),
    // filled where they are made.
    std::array<TLabel*, ReadingSlotCount> slotLabels{};
    std::array<TPanel*, MarkerCount> markers{};
    TReadOnlyText* line = nullptr;
    TAccessibleNameFollower* lineName = nullptr;
    TAnnouncement* announcement = nullptr;
};
