// Shows one dialog and photographs it: dialog_shot FORM FILE.png, FORM being
// About, Instruction, PPM or Percentage. Run on an X server with no window
// manager (scripts/dialog-screenshots.sh), so the picture is the client area.
// The dialog speaks the desktop's language, as in the program: Czech unless
// LANGUAGE (or LANG) says otherwise.
#include "DialogCases.h"

#include "toolkit/controls/TGraphicControl.h"
#include "toolkit/input/TClickTracker.h"
#include "toolkit/language/Language.h"

#include <QApplication>
#include <QProcess>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    RepaintWindowlessControlsOnExpose();
    UseLanguage(DesktopLanguage());
    if (argc != 3) {
        std::fprintf(stderr, "usage: dialog_shot About|Instruction|PPM|Percentage FILE.png\n");
        return 2;
    }
    std::unique_ptr<TDialogForm> dialog;
    for (const DialogCase& row : DialogCases) {
        if (QString::fromLatin1(row.form) == QString::fromLocal8Bit(argv[1]))
            dialog = row.make();
    }
    if (!dialog) {
        std::fprintf(stderr, "no dialog %s\n", argv[1]);
        return 2;
    }
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        return 1;
    // Let the first paint reach the X server before the picture is taken.
    QApplication::processEvents();
    QApplication::sync();

    const QRect area = dialog->geometry();
    const QString crop = QStringLiteral("%1x%2+%3+%4")
                             .arg(area.width())
                             .arg(area.height())
                             .arg(area.x())
                             .arg(area.y());
    return QProcess::execute(QStringLiteral("import"),
                             {QStringLiteral("-window"), QStringLiteral("root"),
                              QStringLiteral("-crop"), crop, QStringLiteral("+repage"),
                              QString::fromLocal8Bit(argv[2])});
}
