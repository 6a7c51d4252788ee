// The About box: the program's name and version, its terms of use, and two
// links, to the author's web page and to a new mail message to the author.
#pragma once

#include "dialogs/TDialogForm.h"

class QObject;
class QScrollArea;
class QTextEdit;
class TFlatButton;
class TLinkLabel;

class TAbout : public TDialogForm
{
    Q_OBJECT

public:
    TAbout();

    TFlatButton* FlatButton1;
    TLinkLabel* Label1;
    TLinkLabel* Label2;
    QScrollArea* ScrollBox1;
    QTextEdit* Memo1;

    void FlatButton1Click(QObject* sender);
    void Label2Click(QObject* sender);
    void Label1Click(QObject* sender);
};
