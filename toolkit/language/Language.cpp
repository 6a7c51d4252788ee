/*
 * Picks Czech or English and looks up texts for that choice. The choice is one process-wide value
 * that each lookup reads afresh, so a text fetched before UseLanguage keeps its old language. The
 * Czech text itself is the key to its English translation.
 */
#include "toolkit/language/Language.h"

#include <QLocale>
#include <QTranslator>

namespace {

// The English translation, built from odpornik_en.ts and embedded.
constexpr auto EnglishTranslation = ":/i18n/odpornik_en.qm";

class TTranslatedWording final : public TWording
{
public:
    TTranslatedWording()
    {
        // The file is embedded: it loads unless the build left it out.
        if (!m_translator.load(QString::fromLatin1(EnglishTranslation)))
            qWarning("odpornik: the English translation is missing from the program");
    }

    QString Translated(const char* context, const char* czech) const
    {
        const QString english = m_translator.translate(context, czech);
        // Empty means no entry was found or the translation never loaded; the Czech text then
        // shows instead of a blank.
        return english.isEmpty() ? QString::fromUtf8(czech) : english;
    }

    std::string Text(std::string_view context, std::string_view czech) const override
    {
        // The translator takes texts that end in a zero.
        return Translated(std::string(context).c_str(), std::string(czech).c_str())
            .toStdString();
    }
    bool IsCzech() const override { return false; }

private:
    QTranslator m_translator;
};

const TTranslatedWording& English()
{
    // Loaded at the first request for English, then shared by all later ones.
    static const TTranslatedWording wording;
    return wording;
}

// Has no lock, so set it before other threads read it.
TLanguage g_language = lgCzech;

} // namespace

TLanguage LanguageFor(const QStringList& languages)
{
    bool anySet = false;
    for (const QString& tag : languages) {
        // Both "en-GB" and "en_US" become "en".
        const QString language = tag.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (language == u"cs" || language == u"sk")
            return lgCzech;
        if (language == u"en")
            return lgEnglish;
        // Only noted, as a later entry may still decide: "de", "cs" gives Czech, "de" alone
        // English.
        if (!language.isEmpty() && language != u"c" && language != u"posix")
            anySet = true;
    }
    // An empty list also ends up Czech.
    return anySet ? lgEnglish : lgCzech;
}

TLanguage DesktopLanguage()
{
    return LanguageFor(QLocale::system().uiLanguages());
}

void UseLanguage(TLanguage language)
{
    g_language = language;
}

TLanguage ProgramLanguage()
{
    return g_language;
}

const TWording& ProgramWording()
{
    if (g_language == lgEnglish)
        return English();
    return CzechWording();
}

const TWording& EnglishWording()
{
    return English();
}

QString Tr(const char* context, const char* czech)
{
    if (g_language == lgEnglish)
        return English().Translated(context, czech);
    return QString::fromUtf8(czech);
}
