#include "toolkit/controls/MessageBox.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QWidget>

void ShowWarning(QWidget* owner, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Odpornik"), text, QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("WarningBox"));
    // Qt's own button text follows the system's language, which need not be
    // the program's.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}
