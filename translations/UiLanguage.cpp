#include "translations/UiLanguage.h"

#include "resources/StringTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <map>
#include <memory>
#include <vector>

namespace {

const QString kTranslationDir = QStringLiteral(":/i18n");
const QString kProgramCatalogue = QStringLiteral("zelvine");
const QString kQtCatalogue = QStringLiteral("qtbase");

// Chosen once by Install; until then, and in programs that never call it,
// the program's own language.
QString g_language = QString::fromLatin1(UiLanguage::kNative);

// Only the language counts: "en-GB" and "en-US" both read the English
// translation.
QString LanguageCode(const QString& uiLanguage)
{
    return QLocale::languageToCode(QLocale(uiLanguage).language());
}

// The translators of the language in use. They outlive every window: the
// application owns them.
std::vector<QPointer<QTranslator>> g_translators;

void InstallCatalogue(QCoreApplication& app, const QString& file, const QString& dir)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(file, dir) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return;
    }
    g_translators.emplace_back(translator);
}

void RemoveCatalogues()
{
    for (const QPointer<QTranslator>& translator : g_translators)
        delete translator.data();
    g_translators.clear();
}

// The program's catalogue of each language it carries, loaded when first
// asked for, whichever language is in use.
std::vector<std::string> TableTextInEveryTranslation(int id, const std::string& text)
{
    static std::map<QString, std::unique_ptr<QTranslator>> catalogues;
    static const QStringList languages = UiLanguage::Translated();
    const QByteArray key = QByteArray::number(id);
    std::vector<std::string> texts;
    for (const QString& language : languages) {
        std::unique_ptr<QTranslator>& catalogue = catalogues[language];
        if (!catalogue) {
            catalogue = std::make_unique<QTranslator>();
            if (!catalogue->load(kProgramCatalogue + u'_' + language, kTranslationDir))
                continue;
        }
        if (const QString translated = catalogue->translate("strings", text.c_str(), key.constData());
            !translated.isEmpty())
            texts.push_back(translated.toStdString());
    }
    return texts;
}

std::string TranslateTableText(int id, const std::string& text, int n)
{
    const QByteArray key = QByteArray::number(id);
    return QCoreApplication::translate("strings", text.c_str(), key.constData(), n).toStdString();
}

} // namespace

namespace UiLanguage {

QString Choose(const QStringList& uiLanguages, const QStringList& translated)
{
    for (const QString& uiLanguage : uiLanguages) {
        const QString code = LanguageCode(uiLanguage);
        if (code == QLatin1String(kNative) || translated.contains(code))
            return code;
    }
    return kNative;
}

QStringList Translated()
{
    QStringList languages;
    const QString prefix = kProgramCatalogue + u'_';
    const QString suffix = QStringLiteral(".qm");
    // Matched by hand: a name filter is a pattern compiled at every start.
    for (const QString& file : QDir(kTranslationDir).entryList(QDir::Files))
        if (file.startsWith(prefix) && file.endsWith(suffix) && file.size() > prefix.size() + suffix.size())
            languages << file.sliced(prefix.size(), file.size() - prefix.size() - suffix.size());
    return languages;
}

void Install(QCoreApplication& app)
{
    Use(app, Choose(QLocale::system().uiLanguages(), Translated()));
}

void Use(QCoreApplication& app, const QString& language)
{
    RemoveCatalogues();
    g_language = language;
    QLocale::setDefault(QLocale(language));
    if (language != kNative)
        InstallCatalogue(app, kProgramCatalogue + u'_' + language, kTranslationDir);
    InstallCatalogue(app, kQtCatalogue + u'_' + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    StringTable::SetTranslator(language != kNative ? StringTable::Translator(TranslateTableText) : nullptr);
    StringTable::SetVariants(TableTextInEveryTranslation);
}

QString Current() { return g_language; }

} // namespace UiLanguage
