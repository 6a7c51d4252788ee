// The language the program speaks: Czech, in which its texts are written,
// or English, from the translation built into the program.
//
// It follows the desktop, as Qt programs do: the first of Czech, Slovak or
// English among the languages the user reads wins, Czech for the first two.
// Where the desktop sets no language at all (C, POSIX: scripts, tests) the
// program stays Czech, and under any other language it speaks English. A user
// who wants the other one sets LANGUAGE, as for any program.
//
// The command line answers before Qt starts; none of this needs a
// QCoreApplication.
#pragma once

#include "reading/Wording.h"

#include <QString>
#include <QStringList>

enum TLanguage {
    lgCzech,
    lgEnglish
};

// The language for a list of languages in the user's order, as
// QLocale::uiLanguages() gives it ("en-GB", "cs", "C").
TLanguage LanguageFor(const QStringList& languages);
TLanguage DesktopLanguage();

// Makes the program speak the language from here on. Call it once, at start.
void UseLanguage(TLanguage language);
TLanguage ProgramLanguage();

// The program's texts in its language, and in English whatever the language
// (the command line's error lines are in both).
const TWording& ProgramWording();
const TWording& EnglishWording();

// A marked Czech text in the program's language. lupdate gathers every
// Tr("Context", "text") as it does QCoreApplication::translate.
QString Tr(const char* context, const char* czech);
