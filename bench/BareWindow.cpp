// The start-up reference: a bare Qt program whose window is as large as the
// main window, a QApplication with one QLabel.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Odpornik"));
    window.setWindowTitle(QStringLiteral("  Odpornik"));
    // The main window's client area plus its menu bar.
    window.setFixedSize(449, 516 + 21);
    window.show();
    return application.exec();
}
