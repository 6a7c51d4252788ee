// Help text: what the percentage (the tolerance) of a reading means.
#pragma once

#include "dialogs/DialogForm.h"

class QObject;
class QScrollArea;
class QTextEdit;
class TFlatButton;

class TPercentage : public TDialogForm
{
    Q_OBJECT

public:
    TPercentage();

    QScrollArea* ScrollBox1;
    QTextEdit* Memo1;
    TFlatButton* FlatButton1;

    void FlatButton1Click(QObject* sender);
};
