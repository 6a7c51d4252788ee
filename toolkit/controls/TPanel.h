// A panel: a coloured rectangle with an optional caption, centred, and an
// optional raised bevel one pixel wide. The program uses it for the reading
// panel, the band markers, the column headers and the colour selectors.
#pragma once

#include "toolkit/input/TClickTracker.h"
#include "toolkit/look/SystemColors.h"

#include <QString>
#include <QWidget>

#include <functional>

enum TBevelCut {
    bvNone,
    bvRaised
};

class TPanel : public QWidget
{
    Q_OBJECT

public:
    TPanel(QWidget* parent, const QString& name);

    TColor Color() const { return color; }
    void SetColor(TColor value);

    QString Caption() const { return caption; }
    void SetCaption(const QString& text);

    TColor CaptionColor() const { return captionColor; }
    void SetCaptionColor(TColor value);

    TBevelCut Bevel() const { return bevel; }
    void SetBevel(TBevelCut value);

    // Called for a click: the left button pressed and released on the panel.
    void SetOnClick(std::function<void()> handler);
    bool Clickable() const { return static_cast<bool>(onClick); }
    // What a click does, for a click that comes from elsewhere than the mouse
    // (the press action of assistive technology).
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    void PassColorToChildren();

    TColor color = clBtnFace;
    QString caption;
    TColor captionColor = clWindowText;
    TBevelCut bevel = bvNone;
    TClickTracker clicks;
    bool hasChildWidgets = false;
    std::function<void()> onClick;
};
