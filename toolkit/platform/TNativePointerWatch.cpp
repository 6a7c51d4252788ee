/*
 * Filters the application's native events for as long as the object lives, and turns pointer
 * events under a modal dialog into queued calls of moved.
 */
#include "toolkit/platform/TNativePointerWatch.h"

#include "toolkit/platform/TWindowSystemBackEnd.h"

#include <QApplication>

TNativePointerWatch::TNativePointerWatch(QObject* parent, std::function<void()> moved)
    : QObject(parent), moved(std::move(moved))
{
    qApp->installNativeEventFilter(this);
}

TNativePointerWatch::~TNativePointerWatch()
{
    qApp->removeNativeEventFilter(this);
}

bool TNativePointerWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (!queued && QApplication::activeModalWidget() &&
        WindowSystem().IsNativePointerEvent(eventType, message)) {
        queued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared before the call, so that a pointer event arriving while moved runs
                // queues another.
                queued = false;
                moved();
            },
            Qt::QueuedConnection);
    }
    return false;
}
