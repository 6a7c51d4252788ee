#pragma once

#include <QObject>
#include <QString>

#include <functional>

class TControl;

// Names a control by a text that changes in bursts, such as the reading
// line, which one selection writes in up to three places. Changed() may come
// many times; while assistive technology listens, the change is announced
// once the event loop next runs, so a burst is announced once, with its end
// result. While none listens, nothing is done: the name is the text as it
// reads when asked.
class TAccessibleNameFollower : public QObject
{
    Q_OBJECT

public:
    TAccessibleNameFollower(TControl* control, std::function<QString()> text);

    void Changed();

private:
    void Follow();

    TControl* control;
    bool pending = false;
};
