// Counts the times a control comes into view: the announcement shows anew
// for each thing it says.
#pragma once

#include <QEvent>
#include <QObject>

class TShowCounter : public QObject
{
public:
    explicit TShowCounter(QObject* watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++count;
        return false;
    }
};
