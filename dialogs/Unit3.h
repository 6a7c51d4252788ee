// Help text: how to use the program.
#pragma once

#include "dialogs/DialogForm.h"

class QObject;
class QScrollArea;
class QTextEdit;
class TFlatButton;

class TInstruction : public TDialogForm
{
    Q_OBJECT

public:
    TInstruction();

    QScrollArea* ScrollBox1;
    QTextEdit* Memo1;
    TFlatButton* FlatButton1;

    void FlatButton1Click(QObject* sender);
};
