#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

// Keeps a control's accessible name in step with a text that changes in
// bursts, such as the reading line, which one selection writes in up to
// three places. Changed() may come many times; the name follows once the
// event loop next runs, so a burst is announced once, with its end result.
class TAccessibleNameFollower : public QObject
{
    Q_OBJECT

public:
    TAccessibleNameFollower(QWidget* control, std::function<QString()> text);

    void Changed();

private:
    void Follow();

    QWidget* control;
    std::function<QString()> text;
    bool pending = false;
};
