#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The language the program speaks: the first of the user's UI languages
// that the program has, its own Japanese or one it carries a translation
// into; Japanese when it has none of them.
namespace UiLanguage {

// The program's own language, which needs no translation.
inline constexpr char kNative[] = "ja";

// The language for a list of UI languages, best first (as
// QLocale::uiLanguages gives them), among the translated ones.
QString Choose(const QStringList& uiLanguages, const QStringList& translated);

// The languages the program carries a translation into, e.g. "en".
QStringList Translated();

// Picks the language from the system's UI languages, makes it Qt's default
// locale and installs the program's translation and Qt's own, and makes the
// string table answer in it. Call once, before any window is made.
void Install(QCoreApplication& app);

// The same for the language given, in place of the one in use: Japanese
// or one of Translated().
void Use(QCoreApplication& app, const QString& language);

// The language in use, e.g. "ja": the one Install chose, else the
// program's own.
QString Current();

} // namespace UiLanguage
