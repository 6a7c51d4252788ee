// The fixture of the main window's tests: the program's look for the whole
// run, set as main() sets it, and for every test function a window of its
// own, on the screen and active before the test starts and gone after it.
//
// A test class derives from it and declares only its test functions; Qt Test
// runs the initTestCase, init and cleanup below as the class's own. A class
// that needs more in one of them declares a slot of that name, which Qt Test
// runs instead, and calls this one from it first.
#pragma once

#include "TMainWindowProbe.h"

#include <QObject>

#include <memory>

class TMainWindowTest : public QObject
{
    Q_OBJECT

protected slots:
    void initTestCase() { UseProgramLook(); }
    void init()
    {
        probe = std::make_unique<TMainWindowProbe>();
        QVERIFY(probe->Ready());
    }
    void cleanup() { probe.reset(); }

protected:
    std::unique_ptr<TMainWindowProbe> probe;
};
