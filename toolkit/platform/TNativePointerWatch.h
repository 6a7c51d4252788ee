// The pointer over a window that a modal dialog blocks. Qt hands the
// pointer's events over such a window to no one, yet the program still
// follows the pointer there (its controls show their hints). For that time
// the window system's own pointer events are watched, where the window system
// lets them be seen (TWindowSystemBackEnd.h).
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <functional>

class TNativePointerWatch : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    // Calls moved, queued, once for each batch of the window system's pointer
    // events that come while a modal dialog is open.
    TNativePointerWatch(QObject* parent, std::function<void()> moved);
    ~TNativePointerWatch() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::function<void()> moved;
    bool queued = false;
};
