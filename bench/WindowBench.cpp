// How the main window compares with a bare Qt window doing the least that the
// same user action needs, measured in one run on one machine. The figures are
// ratios, so they say something on any machine: a ratio near 1 means the
// program adds nothing noticeable to what Qt itself costs.
//
//   odpornik-bench [rounds]      (default 200; the platform is Qt's usual one,
//                                 offscreen when there is no display)

#include "app/TMain.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The median of rounds, in microseconds: steadier than the mean when the
// machine is busy with something else for a moment.
double MedianMicroseconds(int rounds, const std::function<void()>& action)
{
    std::vector<double> times;
    times.reserve(rounds);
    QElapsedTimer timer;
    for (int i = 0; i < rounds; ++i) {
        timer.start();
        action();
        times.push_back(timer.nsecsElapsed() / 1000.0);
    }
    std::nth_element(times.begin(), times.begin() + rounds / 2, times.end());
    return times[rounds / 2];
}

void Report(const char* what, double program, double bare)
{
    std::printf("%-34s %10.1f us %10.1f us %8.2f\n", what, program, bare, program / bare);
}

// A window of the same size with a menu bar and a status bar, and nothing in it.
std::unique_ptr<QMainWindow> BareWindow()
{
    auto window = std::make_unique<QMainWindow>();
    window->menuBar()->addMenu(QStringLiteral("Menu"));
    window->setStatusBar(new QStatusBar);
    window->setFixedSize(449, 540);
    return window;
}

void ShowAndPaint(QWidget* window)
{
    window->show();
    QApplication::processEvents();
    window->grab(); // forces the whole window to be painted once
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;

    std::printf("%-34s %13s %13s %8s\n", "action (median)", "Odpornik", "bare Qt", "ratio");

    const double startProgram = MedianMicroseconds(rounds, [] {
        TMain window;
        ShowAndPaint(&window);
    });
    const double startBare = MedianMicroseconds(rounds, [] {
        const auto window = BareWindow();
        ShowAndPaint(window.get());
    });
    Report("open and paint the window", startProgram, startBare);

    // A colour click: the handler, the label and marker updates, and the repaint
    // of what changed, as the event loop does it.
    TMain window;
    ShowAndPaint(&window);
    window.findChild<QAction*>(QStringLiteral("N4prouky1"))->trigger();
    QWidget* yellow = window.findChild<QWidget*>(QStringLiteral("Panel5"));
    QWidget* red = window.findChild<QWidget*>(QStringLiteral("Panel23"));
    if (!yellow || !red) {
        std::fprintf(stderr, "odpornik-bench: selectors not found\n");
        return 1;
    }
    bool flip = false;
    const double clickProgram = MedianMicroseconds(rounds, [&] {
        flip = !flip;
        QTest::mouseClick(flip ? yellow : red, Qt::LeftButton, {}, QPoint(5, 5));
        QApplication::processEvents(); // the repaint of what changed
    });

    const auto bare = BareWindow();
    auto* button = new QPushButton(QStringLiteral("Žlutá"), bare.get());
    auto* label = new QLabel(bare.get());
    button->setGeometry(40, 200, 81, 17);
    label->move(144, 16);
    QObject::connect(button, &QPushButton::clicked, label, [label, &flip] {
        label->setText(flip ? QStringLiteral("4") : QStringLiteral("7"));
        label->adjustSize();
    });
    ShowAndPaint(bare.get());
    const double clickBare = MedianMicroseconds(rounds, [&] {
        flip = !flip;
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
        QApplication::processEvents();
    });
    Report("click a colour, repaint", clickProgram, clickBare);

    // Painting the whole window, as when it is uncovered.
    const double paintProgram = MedianMicroseconds(rounds, [&] { window.grab(); });
    const double paintBare = MedianMicroseconds(rounds, [&] { bare->grab(); });
    Report("repaint the whole window", paintProgram, paintBare);
    return 0;
}
