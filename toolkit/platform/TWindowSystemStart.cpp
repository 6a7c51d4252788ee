#include "toolkit/platform/TWindowSystemStart.h"

#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// The one watch in force; a message handler is a plain function.
TWindowSystemStart* current = nullptr;

} // namespace

TWindowSystemStart::TWindowSystemStart(std::string failureLine)
    : failureLine(std::move(failureLine))
{
    current = this;
    watching = true;
    previous = qInstallMessageHandler(&TWindowSystemStart::Handle);
}

TWindowSystemStart::~TWindowSystemStart()
{
    Started();
}

void TWindowSystemStart::Started()
{
    if (!watching)
        return;
    watching = false;
    qInstallMessageHandler(previous);
    current = nullptr;
    for (const THeldMessage& message : held) {
        const QByteArray category = message.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        qt_message_output(message.type, context, message.text);
    }
    held.clear();
}

void TWindowSystemStart::Handle(QtMsgType type, const QMessageLogContext& context,
                                const QString& text)
{
    if (!current)
        return;
    if (type == QtFatalMsg) {
        // Qt gives up on every platform it was to try: nothing has been
        // shown, nothing is to be saved, and an abort would only leave a
        // core file behind.
        std::fputs(current->failureLine.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    current->held.push_back({type, QString::fromUtf8(context.category), text});
}
