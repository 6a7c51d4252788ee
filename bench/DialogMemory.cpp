// What opening and closing one dialog again and again does to the program's
// memory: the resident set and what Qt's pixmap cache holds, printed every so
// many showings. The dialog is opened by its menu item and closed by its OK
// button, as a user would.
//
//   odpornik-dialog-memory [form] [showings] [every] [style]
//       form: About (default), Instruction, Percentage or PPM
//       showings: 5000 by default, with a line every 250
//       style: program (default) or fusion, plain Fusion without our mend
//   Run it with QT_QPA_PLATFORM=offscreen when there is no display.
//
// The cache's own count is in MiB, rounded up, and counts every pixmap as at
// least 1 kB (a scroll-bar arrow is 12 x 12 pixels, 576 bytes); its limit is
// QPixmapCache::cacheLimit().

#define Q_TEST_QPIXMAPCACHE // for QPixmapCache::totalUsed()

#include "app/TMain.h"
#include "toolkit/controls/TGraphicControl.h"
#include "toolkit/input/TClickTracker.h"
#include "toolkit/look/ProgramLook.h"

#include <QAction>
#include <QApplication>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

namespace {

long ResidentKilobytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE) / 1024;
}

// Clicks the OK button of the dialog in front, from inside its modal loop.
void CloseByItsButton()
{
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || !QTest::qWaitForWindowExposed(dialog)) {
        std::fprintf(stderr, "no dialog came up\n");
        std::exit(1);
    }
    auto* ok = dialog->findChild<QWidget*>(QStringLiteral("FlatButton1"));
    QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {},
                      ok->mapTo(dialog, ok->rect().center()));
    if (QApplication::activeModalWidget()) {
        std::fprintf(stderr, "the OK button did not close the dialog\n");
        std::exit(1);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    UseProgramLook();
    RepaintWindowlessControlsOnExpose();

    const std::map<QString, QString> items{
        {QStringLiteral("About"), QStringLiteral("Oprogramu2")},
        {QStringLiteral("Instruction"), QStringLiteral("Nvodkpouit1")},
        {QStringLiteral("Percentage"), QStringLiteral("Hodnotaseznakem1")},
        {QStringLiteral("PPM"), QStringLiteral("HodnotaseznakyPPMC1")},
    };
    const QString form = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("About");
    const int showings = argc > 2 ? std::atoi(argv[2]) : 5000;
    const int every = argc > 3 ? std::max(1, std::atoi(argv[3])) : 250;
    const QString style = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral("program");
    if (!items.count(form) || showings < 1 ||
        (style != QStringLiteral("program") && style != QStringLiteral("fusion"))) {
        std::fprintf(stderr,
                     "usage: %s [About|Instruction|Percentage|PPM] [showings] [every] "
                     "[program|fusion]\n",
                     argv[0]);
        return 2;
    }
    if (style == QStringLiteral("fusion"))
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    TMain window;
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return 1;
    auto* item = window.findChild<QAction*>(items.at(form));

    std::printf("%s in the %s style, pixmap cache limit %d kB\n", qPrintable(form),
                qPrintable(style), QPixmapCache::cacheLimit());
    std::printf("%8s %12s %18s\n", "showings", "resident kB", "pixmap cache MiB");
    std::printf("%8d %12ld %18d\n", 0, ResidentKilobytes(), QPixmapCache::totalUsed());
    for (int showing = 1; showing <= showings; ++showing) {
        QTimer::singleShot(0, &CloseByItsButton);
        item->trigger();
        if (showing % every == 0 || showing == showings) {
            std::printf("%8d %12ld %18d\n", showing, ResidentKilobytes(),
                        QPixmapCache::totalUsed());
            std::fflush(stdout);
        }
    }
    return 0;
}
