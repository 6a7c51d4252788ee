// Event filters that watch the whole program: one of each class, installed
// on the application by the first control that needs it and kept as long as
// the application lives.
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
