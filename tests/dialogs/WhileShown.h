// Working with a modal dialog while it is shown: the test opens it, gets it
// inside its modal loop, and must close it the way it means to test.
#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

struct TShowing
{
    bool cameUp = false;   // a modal dialog came up and was exposed
    bool leftOpen = false; // whileShown did not close it
};

// Calls open, which shows a dialog modally and returns when it closes, and,
// once the dialog is up, hands it to whileShown, which must close it. A
// dialog that whileShown leaves open is closed here so that the test goes on,
// and that is reported as leftOpen: it is a failure, never a way to pass.
inline TShowing WhileShown(const std::function<void()>& open,
                           const std::function<void(QWidget* dialog)>& whileShown)
{
    TShowing showing;
    QTimer::singleShot(0, [&] {
        // The timer fires inside the dialog's modal loop.
        QWidget* dialog = QApplication::activeModalWidget();
        showing.cameUp = dialog && QTest::qWaitForWindowExposed(dialog);
        if (showing.cameUp)
            whileShown(dialog);
        if (QWidget* still = QApplication::activeModalWidget()) {
            showing.leftOpen = true;
            still->close();
        }
    });
    open();
    return showing;
}

// For the checks that follow a showing.
inline bool ClosedByTheTest(const TShowing& showing)
{
    return showing.cameUp && !showing.leftOpen;
}
