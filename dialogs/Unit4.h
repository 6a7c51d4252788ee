// Help text: what the ppm/°C figure of a six-band reading means.
#pragma once

#include "dialogs/DialogForm.h"

class QObject;
class QScrollArea;
class QTextEdit;
class TFlatButton;

class TPPM : public TDialogForm
{
    Q_OBJECT

public:
    TPPM();

    QScrollArea* ScrollBox1;
    QTextEdit* Memo1;
    TFlatButton* FlatButton1;

    void FlatButton1Click(QObject* sender);
};
