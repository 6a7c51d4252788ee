// Linked into a program built for the start-up benchmark: ends the program at
// its first painted frame, printing when that was on the monotonic clock (in
// nanoseconds) so that the harness that started it can take the difference.
//
// Both programs the harness compares carry this same file, so both stop at the
// same point: just after the window system has the first frame of the window.
#include <QApplication>
#include <QEvent>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

class TFirstFrame : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A widget window paints and flushes all its widgets while it handles
        // its expose event (or a later update request), so the frame is out
        // once the event loop comes round again.
        const QEvent::Type type = event->type();
        if (!pending && (type == QEvent::Expose || type == QEvent::UpdateRequest)) {
            if (auto* window = qobject_cast<QWindow*>(watched)) {
                pending = true;
                QMetaObject::invokeMethod(
                    this, [this, window] { Done(window); }, Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Done(QWindow* window)
    {
        pending = false;
        if (!window->isExposed())
            return; // an expose event that hid the window; wait for the next
        // Waits until the window system has processed the frame.
        QGuiApplication::sync();
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("first-frame %lld\n",
                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        // Ends here, without tearing down: teardown is not start-up.
        std::_Exit(0);
    }

    bool pending = false;
};

void InstallFirstFrame()
{
    qApp->installEventFilter(new TFirstFrame(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstFrame)
