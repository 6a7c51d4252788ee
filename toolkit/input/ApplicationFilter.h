// Event filters that watch the whole program: one of each class, installed
// on the application where it is set up and kept as long as it lives.
#pragma once

#include <QCoreApplication>
#include <QPointer>

template <class TFilter> void InstallApplicationFilterOnce()
{
    static QPointer<TFilter> filter;
    QCoreApplication* application = QCoreApplication::instance();
    if (filter || !application)
        return;
    filter = new TFilter(application);
    application->installEventFilter(filter);
}
