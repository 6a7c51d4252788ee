// Opening and closing a dialog a thousand times, the way a user does it from
// the "Pomoc" menu and with the OK button: the program's memory settles, and
// nothing of any dialog outlives its showing.
#include "TMainWindowProbe.h"
#include "UnderAddressSanitizer.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWindow>

#include <unistd.h>

#include <fstream>
#include <set>

namespace {

constexpr int SettleCycles = 50;
constexpr int AllCycles = 1000;
constexpr long AllowedGrowth = 1024 * 1024;

// The resident set of this process in bytes, as the kernel counts it.
long ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// valgrind starts the program with its own preloaded libraries.
[[maybe_unused]] bool UnderValgrind()
{
    return qEnvironmentVariable("LD_PRELOAD").contains(QLatin1String("vgpreload"));
}

std::set<QWidget*> TopLevelWidgets()
{
    const QWidgetList list = QApplication::topLevelWidgets();
    return {list.begin(), list.end()};
}

} // namespace

class TestDialogMemory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void openAndCloseAThousandTimes_data();
    void openAndCloseAThousandTimes();

private:
    // Chooses the menu item, and from inside the dialog's modal loop clicks
    // its OK button once the dialog is on the screen. False, with the reason
    // in failure, when no dialog came or the button did not close it.
    bool OpenAndClose(const QString& item, const QString& form);

    std::unique_ptr<TMainWindowProbe> probe;
    QString failure;
};

void TestDialogMemory::initTestCase()
{
    UseProgramLook();
    probe = std::make_unique<TMainWindowProbe>();
    QVERIFY(probe->Ready());
}

void TestDialogMemory::cleanupTestCase()
{
    probe.reset();
}

bool TestDialogMemory::OpenAndClose(const QString& item, const QString& form)
{
    failure.clear();
    QTimer::singleShot(0, this, [&] {
        // Runs inside the dialog's modal loop.
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != form) {
            failure = QStringLiteral("the dialog did not open");
            return;
        }
        if (!QTest::qWaitForWindowExposed(dialog)) {
            failure = QStringLiteral("the dialog never reached the screen");
            return;
        }
        auto* ok = dialog->findChild<QWidget*>(QStringLiteral("FlatButton1"));
        QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {},
                          ok->mapTo(dialog, ok->rect().center()));
        if (QWidget* still = QApplication::activeModalWidget()) {
            failure = QStringLiteral("the OK button did not close the dialog");
            still->close(); // ends the modal loop so that the test can report it
        }
    });
    probe->Choose(item);
    return failure.isEmpty();
}

void TestDialogMemory::openAndCloseAThousandTimes_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("form");
    QTest::newRow("O programu") << "Oprogramu2"
                                << "About";
    QTest::newRow("Návod k použití") << "Nvodkpouit1"
                                     << "Instruction";
    QTest::newRow("Hodnota se znakem %") << "Hodnotaseznakem1"
                                         << "Percentage";
    QTest::newRow("Hodnota se znaky ppm/°C") << "HodnotaseznakyPPMC1"
                                             << "PPM";
}

void TestDialogMemory::openAndCloseAThousandTimes()
{
    QFETCH(QString, item);
    QFETCH(QString, form);

    const std::set<QWidget*> before = TopLevelWidgets();
    long settled = 0;
    for (int cycle = 1; cycle <= AllCycles; ++cycle) {
        QVERIFY2(OpenAndClose(item, form),
                 qPrintable(QStringLiteral("cycle %1: %2").arg(cycle).arg(failure)));
        if (cycle == SettleCycles)
            settled = ResidentBytes();
    }
    const long grown = ResidentBytes() - settled;
    qInfo("resident set after %d cycles %ld kB, after %d cycles %+ld kB", SettleCycles,
          settled / 1024, AllCycles, grown / 1024);

    for (QWidget* topLevel : TopLevelWidgets()) {
        QVERIFY2(before.count(topLevel),
                 qPrintable(QStringLiteral("left behind: %1 %2")
                                .arg(QString::fromLatin1(topLevel->metaObject()->className()),
                                     topLevel->objectName())));
    }
#ifdef ODPORNIK_UNDER_ASAN
    // AddressSanitizer keeps freed memory in quarantine and adds its own
    // shadow, so the resident set says nothing about the program here.
    qInfo("resident set not compared under AddressSanitizer");
#else
    // Under valgrind the resident set is valgrind's own.
    if (UnderValgrind())
        qInfo("resident set not compared under valgrind");
    else
        QVERIFY2(grown <= AllowedGrowth,
                 qPrintable(QStringLiteral("grew by %1 kB").arg(grown / 1024)));
#endif
}

QTEST_MAIN(TestDialogMemory)
#include "tst_dialogmemory.moc"
