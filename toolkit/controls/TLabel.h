// A label that sizes itself to its text: it keeps its top-left corner and
// grows to the right. The text is drawn left-aligned on an opaque background
// in the parent's colour. An empty label is as wide as one blank, so that it
// still covers what an earlier text left behind. Static text to assistive
// technology.
#pragma once

#include "toolkit/controls/TControl.h"

#include <QString>

class TLabel : public TControl
{
    Q_OBJECT

public:
    TLabel(QWidget* parent, const QString& name);

    QString Caption() const { return caption; }
    void SetCaption(const QString& text);

    // Call after a change of font, so that the size follows it.
    void AdjustSize();

    QAccessible::Role AccessibleRole() const override { return QAccessible::StaticText; }
    QString AccessibleCaption() const override { return caption; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption;
};
