// The four dialogs as rows of a test table: each made on its own or opened
// the way the menu opens it.
#pragma once

#include "dialogs/ShowDialog.h"
#include "dialogs/THelpDialog.h"

#include <QTest>

#include <array>
#include <memory>

struct DialogCase
{
    const char* form;
    std::unique_ptr<THelpDialog> (*make)();
    void (*showModal)();
};

template <class TDialog> std::unique_ptr<THelpDialog> MakeDialog()
{
    return std::make_unique<TDialog>();
}

inline const std::array<DialogCase, 4> DialogCases{{
    {"About", &MakeDialog<TAbout>, &ShowDialogModal<TAbout>},
    {"Instruction", &MakeDialog<TInstruction>, &ShowDialogModal<TInstruction>},
    {"PPM", &MakeDialog<TPPM>, &ShowDialogModal<TPPM>},
    {"Percentage", &MakeDialog<TPercentage>, &ShowDialogModal<TPercentage>},
}};

// One row per dialog in an int column "dialog", indexing DialogCases.
inline void AddDialogRows()
{
    QTest::addColumn<int>("dialog");
    for (int index = 0; index < int(DialogCases.size()); ++index)
        QTest::newRow(DialogCases[index].form) << index;
}
