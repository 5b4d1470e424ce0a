#pragma once
// The language string table: every user-visible text is looked up by key.

#include <QLocale>
#include <QMap>
#include <QString>
#include <QStringList>
#include <iterator>

using LangTable = QMap<QString, QString>;

struct LangEntry {
  const char* code;
  const wchar_t* displayName;
};

// The selectable languages, in the order the settings page lists them.
extern const LangEntry kLangTable[21];
inline constexpr int g_langCount = int(std::size(kLangTable));
extern LangTable* g_langTable;

void initLangTable(LangTable& table);
QString getSystemLangCode();
QString langCodeForLocale(const QLocale& locale);
// Chooses the file by the language setting ("def": the system's language),
// then completes it from en.xml. i18nFolder ends with "/".
void loadLanguage(LangTable* table, const QString& setting);
void loadLanguageFrom(LangTable* table, const QString& setting, const QString& i18nFolder);
void loadLangFile(LangTable* table, const QString& path, bool fillOnly);
// The folder of the language files: next to the program's folder.
QString languageFolder();
const QString& getLangString(LangTable* table, const char* key);

// The text of a key in the program's table.
inline const QString& langText(const char* key) { return getLangString(g_langTable, key); }
// The same as a copy, in the form the measurement vocabulary takes.
inline QString langTextCopy(const char* key) { return langText(key); }

// A language file's text used as a format with "%s" placeholders: the text is
// used only when its conversions are exactly as many "%s" as there are
// arguments (and "%%"); otherwise the arguments follow the text unformatted,
// so a faulty translation can neither crash nor hide the information.
QString formatLangText(const QString& text, const QStringList& args);
