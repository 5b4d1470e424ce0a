/*
 * Checks how the program's texts are chosen and read: from the system locale to a language code,
 * from an XML file to a LangTable, and from a text with a placeholder to a finished message. The
 * loading tests write small XML files into one temporary folder shared by the test object and load
 * them into fresh tables, so they share files but no table. The last test works on the real tree
 * instead: it gathers the text keys quoted in the sources and looks them up in en.xml.
 */
#include <QDirIterator>
#include <QDomDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "common/lang.h"
#include "support/tree_paths.h"

class LangTest : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;

  // Returns the full path, ready for loadLangFile. The QFile closes and flushes as it leaves
  // scope, so the text is complete on disk before a caller reads it.
  QString write(const QString& name, const QString& xml) {
    QFile f(m_dir.filePath(name));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(xml.toUtf8());
    return f.fileName();
  }

 private slots:
  // Chinese and Portuguese are split by territory, so the language part alone is not enough:
  // zh_TW, zh_HK and zh_MO share one code, zh_CN has another, and pt_BR differs from pt_PT. A
  // language without a code of its own, such as nl_NL, gives "en".
  void systemLocaleChoosesTheCode_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("code");
    QTest::newRow("taiwan") << "zh_TW"
                            << "hant";
    QTest::newRow("hong kong") << "zh_HK"
                               << "hant";
    QTest::newRow("macau") << "zh_MO"
                           << "hant";
    QTest::newRow("china") << "zh_CN"
                           << "hans";
    QTest::newRow("brazil") << "pt_BR"
                            << "ptbr";
    QTest::newRow("portugal") << "pt_PT"
                              << "pt";
    QTest::newRow("german") << "de_DE"
                            << "de";
    QTest::newRow("ukrainian") << "uk_UA"
                               << "uk";
    QTest::newRow("dutch falls back") << "nl_NL"
                                      << "en";
  }
  void systemLocaleChoosesTheCode() {
    QFETCH(QString, locale);
    QFETCH(QString, code);
    QCOMPARE(langCodeForLocale(QLocale(locale)), code);
  }

  void fileRules() {
    // One file holds the rules side by side. A key in "string" beats the same key in "all", and
    // the last duplicate wins. A text inside a "dlg" is stored under the dialog's id and a dot, so
    // "res" and "IDD_SFT.res" live together. Element names and keys are case-sensitive, and
    // sections count only directly below the root.
    const QString path = write("rules.xml", R"(<?xml version="1.0"?>
<root>
  <all><str id="shared" val="from all"/><str id="only_all" val="A"/></all>
  <string>
    <str id="shared" val="from string"/>
    <str id="dup" val="first"/><str id="dup" val="second"/>
    <str id="res" val="plain res"/>
    <str id="noval"/>
    <group><str id="nested" val="ignored"/></group>
    <Str id="upper" val="ignored"/>
  </string>
  <dialog>
    <dlg id="IDD_SFT"><str id="res" val="dialog res"/></dlg>
    <str id="direct" val="direct in dialog"/>
  </dialog>
  <other><string><str id="second_string" val="ignored"/></string></other>
  <menu><str id="ids_menu" val="menu text"/><dlg id="X"><str id="y" val="ignored"/></dlg></menu>
</root>)");
    LangTable table;
    loadLangFile(&table, path, false);
    const QList<QPair<const char*, QString>> expected = {
        {"shared", "from string"},
        {"only_all", "A"},
        {"dup", "second"},
        {"res", "plain res"},
        {"IDD_SFT.res", "dialog res"},
        {"direct", "direct in dialog"},
        {"ids_menu", "menu text"},
        {"noval", ""},
    };
    for (const auto& e : expected) QCOMPARE(getLangString(&table, e.first), e.second);
    // An absent key and a key without a value both read as an empty text, so only contains() tells
    // them apart.
    for (const char* absent : {"nested", "upper", "second_string", "X.y", "RES", "Shared"}) {
      QVERIFY2(!table.contains(absent), absent);
      QVERIFY(getLangString(&table, absent).isEmpty());
    }
  }

  void unreadableFilesLeaveTheTable() {
    LangTable table;
    table.insert("keep", "kept");
    loadLangFile(&table, m_dir.filePath("missing.xml"), false);
    // The first str element precedes the tag mismatch. A table size of 1 afterwards shows that
    // nothing read before the error gets in.
    loadLangFile(&table, write("broken.xml", "<root><string><str id='a' val='b'></root>"), false);
    QCOMPARE(table.size(), 1);
    QCOMPARE(getLangString(&table, "keep"), QString("kept"));
  }

  void chosenLanguageWinsAndEnglishCompletes() {
    write("en.xml", "<r><string><str id='both' val='english'/><str id='en_only' val='E'/></string></r>");
    write("fr.xml", "<r><string><str id='both' val='francais'/></string></r>");
    write("hant.xml", "<r><string><str id='both' val='hant'/></string></r>");
    const QString folder = m_dir.path() + "/";
    LangTable fr;
    loadLanguageFrom(&fr, "fr", folder);
    QCOMPARE(getLangString(&fr, "both"), QString("francais"));
    QCOMPARE(getLangString(&fr, "en_only"), QString("E"));
    // This test runs with the locale zh_TW: "def" means Traditional Chinese.
    LangTable def;
    loadLanguageFrom(&def, "def", folder);
    QCOMPARE(getLangString(&def, "both"), QString("hant"));
    QCOMPARE(getLangString(&def, "en_only"), QString("E"));
    // English is here both the chosen language and the one that completes it; its two keys must
    // still count once each.
    LangTable en;
    loadLanguageFrom(&en, "en", folder);
    QCOMPARE(en.size(), 2);
  }

  // A text is used as a format only if it holds exactly one %s and no other conversion; "%%" is
  // allowed and becomes "%". Any other text stays as written and the argument follows after a
  // space, so a bad translation still shows the path: "Cannot save %d." gives "Cannot save %d.
  // /a.png".
  void formatTextsAreChecked_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::newRow("one %s") << "Cannot save %s."
                            << "Cannot save /a.png.";
    QTest::newRow("percent sign") << "100%% of %s"
                                  << "100% of /a.png";
    QTest::newRow("integer conversion") << "Cannot save %d."
                                        << "Cannot save %d. /a.png";
    QTest::newRow("two strings") << "%s and %s"
                                 << "%s and %s /a.png";
    QTest::newRow("no conversion") << "Cannot save."
                                   << "Cannot save. /a.png";
    QTest::newRow("trailing percent") << "bad %"
                                      << "bad % /a.png";
  }
  void formatTextsAreChecked() {
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(formatLangText(text, {"/a.png"}), result);
  }

  // Every key the program looks up has an English text, and en.xml parses.
  void englishFileCoversEveryKey() {
    const QString enPath = QString(MIROVEX_SOURCE_DIR) + "/i18n/en.xml";
    QFile file(enPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDomDocument doc;
    QString error;
    // Parsed here first because loadLangFile leaves the table alone on a broken file; the parser's
    // own message then appears instead of a list of every key.
    QVERIFY2(doc.setContent(&file, &error), qPrintable(error));
    LangTable table;
    loadLangFile(&table, enPath, false);
    // Matches whole quoted literals and captures them without the quotes. Keys put together at run
    // time are not found. The raw string needs its "re" delimiter because the pattern itself
    // contains a parenthesis followed by a quote.
    static const QRegularExpression kKey(R"re("((?:ids_|IDD_)[A-Za-z0-9_.]+|nccl[sa])")re");
    QStringList missing;
    int keys = 0;
    QDirIterator it(QString(MIROVEX_SOURCE_DIR) + "/app", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      QFile source(it.next());
      QVERIFY(source.open(QIODevice::ReadOnly));
      const QString text = QString::fromUtf8(source.readAll());
      for (auto m = kKey.globalMatch(text); m.hasNext();) {
        const QString key = m.next().captured(1);
        ++keys;
        // value() gives an empty text for an unknown key, so absent keys and blank texts are both
        // reported.
        if (table.value(key).isEmpty()) missing << key;
      }
    }
    // Without this, a wrong source folder would find no keys and the test would pass having
    // checked nothing.
    QVERIFY(keys > 0);
    missing.removeDuplicates();
    QVERIFY2(missing.isEmpty(), qPrintable("en.xml lacks: " + missing.join(", ")));
  }
};

QTEST_GUILESS_MAIN(LangTest)
#include "lang_test.moc"
