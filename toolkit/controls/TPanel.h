// A panel: a coloured rectangle with an optional caption, centred, and an
// optional raised bevel one pixel wide. The program uses it for the reading
// panel, the band markers, the column headers and the colour selectors.
// With a click handler it is a push button to assistive technology, without
// one static text; a checkable panel is a radio button, one of the group
// its parent makes. While it has the keyboard focus it shows the focus mark
// inside its edge.
#pragma once

#include "toolkit/controls/TControl.h"
#include "toolkit/look/SystemColors.h"

#include <QString>

enum TBevelCut {
    bvNone,
    bvRaised
};

class TPanel : public TControl
{
    Q_OBJECT

public:
    TPanel(QWidget* parent, const QString& name);

    TColor Color() const { return color; }
    void SetColor(TColor value);

    QString Caption() const { return caption; }
    void SetCaption(const QString& text);

    void SetCaptionColor(TColor value);
    void SetBevel(TBevelCut value);

    // A checkable panel is checked or not; a change is announced to
    // assistive technology.
    void SetCheckable(bool value) { checkable = value; }
    bool Checked() const { return checked; }
    void SetChecked(bool value);

    QAccessible::Role AccessibleRole() const override;
    QString AccessibleCaption() const override { return caption; }
    void AddAccessibleStates(QAccessible::State& states) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    void PassColorToChildren();

    TColor color = clBtnFace;
    QString caption;
    TColor captionColor = clWindowText;
    TBevelCut bevel = bvNone;
    bool hasChildWidgets = false;
    bool checkable = false;
    bool checked = false;
};
