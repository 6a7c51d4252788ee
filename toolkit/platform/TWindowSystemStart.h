// The application object's first connection to the window system, watched.
//
// When no display answers (a DISPLAY left over from a closed session, an ssh
// login without forwarding, a compositor that has gone), Qt ends the program
// with abort(): a core file, and its advice to reinstall the application.
// While this object watches, such an end is turned into one line of the
// program's own on standard error and exit code 1. What Qt says meanwhile is
// held back: dropped when the start fails (it only repeats that there was no
// display), passed on as it was when the start succeeds.
#pragma once

#include <QString>
#include <QtMessageHandler>

#include <string>
#include <vector>

class TWindowSystemStart
{
public:
    // Watches from here until Started; failureLine is what to print.
    explicit TWindowSystemStart(std::string failureLine);
    TWindowSystemStart(const TWindowSystemStart&) = delete;
    TWindowSystemStart& operator=(const TWindowSystemStart&) = delete;
    ~TWindowSystemStart();

    // The application object exists: the watch ends, and what Qt said
    // meanwhile goes where it would have gone.
    void Started();

private:
    struct THeldMessage
    {
        QtMsgType type;
        QString category;
        QString text;
    };

    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

    std::string failureLine;
    std::vector<THeldMessage> held;
    QtMessageHandler previous = nullptr;
    bool watching = false;
};
