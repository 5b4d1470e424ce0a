#include "common/lang.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>

const LangEntry kLangTable[21] = {
    {"def", L"Default"},
    {"en", L"English"},
    {"ar", L"Arabic (العربية)"},
    {"bg", L"Bulgarian (Български)"},
    {"ca", L"Catalan (Català)"},
    {"fr", L"French (Français)"},
    {"de", L"German (Deutsch)"},
    {"id", L"Indonesian (Bahasa Indonesia)"},
    {"it", L"Italian (Italiano)"},
    {"ja", L"Japanese (日本語)"},
    {"ko", L"Korean (한국어)"},
    {"pl", L"Polish (Polski)"},
    {"pt", L"Portuguese (Português)"},
    {"ptbr", L"Portuguese Brazil (Português (Brasil))"},
    {"ru", L"Russian (Русский)"},
    {"hans", L"Simplified Chinese (简体中文)"},
    {"es", L"Spanish (Español)"},
    {"th", L"Thai (ไทย)"},
    {"hant", L"Traditional Chinese (繁體中文)"},
    {"tr", L"Turkish (Türkçe)"},
    {"uk", L"Ukrainian (Українська)"},
};

LangTable* g_langTable = nullptr;

void initLangTable(LangTable& table) {
  table.clear();
  g_langTable = &table;
}

QString langCodeForLocale(const QLocale& locale) {
  const QLocale::Country country = locale.country();
  switch (locale.language()) {
    case QLocale::Arabic:
      return "ar";
    case QLocale::Bulgarian:
      return "bg";
    case QLocale::Catalan:
      return "ca";
    case QLocale::Chinese:
      return (country == QLocale::HongKong || country == QLocale::Macau || country == QLocale::Taiwan) ? "hant"
                                                                                                       : "hans";
    case QLocale::French:
      return "fr";
    case QLocale::German:
      return "de";
    case QLocale::Indonesian:
      return "id";
    case QLocale::Italian:
      return "it";
    case QLocale::Japanese:
      return "ja";
    case QLocale::Korean:
      return "ko";
    case QLocale::Polish:
      return "pl";
    case QLocale::Portuguese:
      return country == QLocale::Brazil ? "ptbr" : "pt";
    case QLocale::Russian:
      return "ru";
    case QLocale::Spanish:
      return "es";
    case QLocale::Thai:
      return "th";
    case QLocale::Turkish:
      return "tr";
    case QLocale::Ukrainian:
      return "uk";
    default:
      return "en";
  }
}

QString getSystemLangCode() { return langCodeForLocale(QLocale::system()); }

QString languageFolder() {
  // Neither step is checked: a failed step leaves the directory where it was.
  QDir dir(QCoreApplication::applicationDirPath());
  dir.cdUp();
  dir.cd("i18n");
  return dir.path() + "/";
}

void loadLanguageFrom(LangTable* table, const QString& setting, const QString& i18nFolder) {
  const QString code = setting == "def" ? getSystemLangCode() : setting;
  loadLangFile(table, i18nFolder + code + ".xml", false);
  if (code != "en") loadLangFile(table, i18nFolder + "en.xml", true);
}

void loadLanguage(LangTable* table, const QString& setting) { loadLanguageFrom(table, setting, languageFolder()); }

namespace {

void putEntry(LangTable* table, const QString& key, const QString& text, bool fillOnly) {
  if (fillOnly && table->contains(key)) return;
  table->insert(key, text);
}

void readSection(LangTable* table, const QDomElement& section, bool inDialog, bool fillOnly) {
  for (QDomElement child = section.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
    if (child.tagName() == "str") {
      putEntry(table, child.attribute("id"), child.attribute("val"), fillOnly);
    } else if (inDialog && child.tagName() == "dlg") {
      const QString group = child.attribute("id");
      for (QDomElement str = child.firstChildElement("str"); !str.isNull(); str = str.nextSiblingElement("str"))
        putEntry(table, group + "." + str.attribute("id"), str.attribute("val"), fillOnly);
    }
  }
}

}  // namespace

void loadLangFile(LangTable* table, const QString& path, bool fillOnly) {
  if (!table) return;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return;
  QDomDocument doc;
  if (!doc.setContent(&file)) return;
  for (const char* name : {"all", "string", "dialog", "menu"}) {
    const QDomNodeList found = doc.elementsByTagName(QString::fromLatin1(name));
    if (found.isEmpty()) continue;
    readSection(table, found.at(0).toElement(), qstrcmp(name, "dialog") == 0, fillOnly);
  }
}

const QString& getLangString(LangTable* table, const char* key) {
  // Created on first use (thread-safe static initialisation), released at exit.
  static const QString empty;
  if (!table || !key) return empty;
  const auto it = table->constFind(QString::fromUtf8(key));
  return it == table->constEnd() ? empty : it.value();
}

QString formatLangText(const QString& text, const QStringList& args) {
  QString out;
  int used = 0;
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c != '%') {
      out += c;
      continue;
    }
    const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
    if (next == '%') {
      out += '%';
    } else if (next == 's' && used < args.size()) {
      out += args.at(used++);
    } else {
      used = -1;  // a conversion the call site does not supply
      break;
    }
    ++i;
  }
  if (used == args.size()) return out;
  QString fallback = text;
  for (const QString& a : args) fallback += " " + a;
  return fallback;
}
