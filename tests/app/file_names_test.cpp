// Automatic file names: the rule vectors, the no-overwrite numbering, the
// refused prefixes, and the save page that makes the names.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "common/file_names.h"
#include "common/lang.h"
#include "shell/save_panel.h"

namespace {
// Checks the paths that reserveAutoPath gives for a fixed moment in temporary folders, then the
// same naming through two save pages whose clocks return that moment. A call creates the file it
// names, so the next call with the same rule finds it taken; the tests rely on this and on the
// counter passed from call to call. The moment has a one-digit month, minute and second to show
// the zero padding, and an hour of 13 to show the 24-hour clock.
const QDateTime kApril29(QDate(2025, 4, 29), QTime(13, 5, 7));

// Makes the parent folders too, so "0001.tif/inner" yields a folder called 0001.tif. A failed
// QVERIFY marks the test as failed but returns from this helper alone.
void touch(const QString& path) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write("x");
}
}  // namespace

class FileNamesTest : public QObject {
  Q_OBJECT
  LangTable m_lang;

 private slots:
  void initTestCase() { initLangTable(m_lang); }

  // Each row: the rule, the files already there, the counter before, and the
  // paths of successive calls (relative to the base folder).
  void namesFollowTheRules_data() {
    // The rows below stream their values in exactly this column order, and each type must match
    // the one named in the QFETCH that reads it.
    QTest::addColumn<int>("subFolder");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("nameRule");
    QTest::addColumn<int>("medium");
    QTest::addColumn<int>("fileType");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<int>("counter");
    QTest::addColumn<QStringList>("expected");
    // Folder rule 1 gives 250429, name rule 4 the counter in four digits, medium 0 an image and
    // type 1 a PNG. The counter is raised before use, so 0 leads to 0001.
    QTest::newRow("dated folder, counter")
        << 1 << "cap" << 4 << 0 << 1 << QStringList() << 0 << QStringList{"250429/cap0001.png", "250429/cap0002.png"};
    // The counter goes from 1 to 2, finds 0002 taken and adds (1) instead of skipping ahead. The
    // next call goes on with 0003.
    QTest::newRow("taken name gets (1)") << 1 << "cap" << 4 << 0 << 1 << QStringList{"250429/cap0002.png"} << 1
                                         << QStringList{"250429/cap0002(1).png", "250429/cap0003.png"};
    QTest::newRow("(1) taken too") << 0 << "" << 4 << 0 << 0 << QStringList{"0001.jpg", "0001(1).jpg"} << 0
                                   << QStringList{"0001(2).jpg"};
    QTest::newRow("a folder of that name counts")
        << 0 << "" << 4 << 0 << 2 << QStringList{"0001.tif/inner"} << 0 << QStringList{"0001(1).tif"};
    // Four digits are a minimum width: the number neither wraps round nor is cut.
    QTest::newRow("after 9999 comes 10000")
        << 0 << "" << 4 << 0 << 1 << QStringList() << 9999 << QStringList{"10000.png"};
    QTest::newRow("year/month/day folders")
        << 2 << "" << 4 << 0 << 3 << QStringList() << 0 << QStringList{"25/04/29/0001.fits"};
    // The clock stands still, so both calls form the same stamp and the second is told apart by
    // (1).
    QTest::newRow("stamp, same second") << 0 << "cap" << 3 << 0 << 0 << QStringList() << 0
                                        << QStringList{"cap2025-04-29-13-05-07.jpg", "cap2025-04-29-13-05-07(1).jpg"};
    QTest::newRow("short stamp") << 0 << "" << 0 << 0 << 0 << QStringList() << 0 << QStringList{"250429130507.jpg"};
    QTest::newRow("long stamp") << 0 << "" << 1 << 0 << 0 << QStringList() << 0 << QStringList{"20250429130507.jpg"};
    QTest::newRow("dashed short stamp") << 0 << "" << 2 << 0 << 0 << QStringList() << 0
                                        << QStringList{"25-04-29-13-05-07.jpg"};
    QTest::newRow("unknown rule: prefix only")
        << 0 << "p" << 9 << 0 << 0 << QStringList() << 0 << QStringList{"p.jpg", "p(1).jpg"};
    // A type outside the known image types falls back to JPEG.
    QTest::newRow("unknown image type") << 0 << "" << 4 << 0 << 7 << QStringList() << 0 << QStringList{"0001.jpg"};
    QTest::newRow("video mp4") << 0 << "rec" << 4 << 1 << 0 << QStringList() << 0 << QStringList{"rec0001.mp4"};
    QTest::newRow("video other type") << 0 << "" << 4 << 1 << 1 << QStringList() << 0 << QStringList{"0001.ser"};
    // Allowed, since the dots join the number to make "..0001.png". The refused "../" differs by
    // its separator.
    QTest::newRow("dots are a name, not a folder")
        << 0 << ".." << 4 << 0 << 1 << QStringList() << 0 << QStringList{"..0001.png"};
  }
  void namesFollowTheRules() {
    QFETCH(int, subFolder);
    QFETCH(QString, prefix);
    QFETCH(int, nameRule);
    QFETCH(int, medium);
    QFETCH(int, fileType);
    QFETCH(QStringList, existing);
    QFETCH(int, counter);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    // Neither data nor pics exists yet, so in rows without existing files the call has to create
    // the whole chain of folders.
    const QString base = dir.path() + "/data/pics";
    for (const QString& e : existing) touch(base + "/" + e);
    const SaveRule rule{base, subFolder, prefix, nameRule, fileType};
    for (const QString& e : expected) {
      // The counter is passed by address and carries over between the calls of a row, as do the
      // files reserved so far.
      const QString path = reserveAutoPath(rule, medium, kApril29, &counter);
      QCOMPARE(path, base + "/" + e);
      QVERIFY(QFileInfo(path).isFile());  // reserved at once
    }
  }

  // A prefix can never lead out of the chosen folder; nothing is made and
  // the counter is not used up.
  void refusedPrefixesMakeNothing_data() {
    QTest::addColumn<QString>("prefix");
    QTest::newRow("parent") << "../";
    QTest::newRow("absolute") << "/tmp/x";
    QTest::newRow("inner separator") << "a/b";
    // The escape stands for a single backslash. The row expects it to be refused even where the
    // platform does not use it as a separator.
    QTest::newRow("backslash") << "..\\x";
    QTest::newRow("control character") << QString("a\nb");
  }
  void refusedPrefixesMakeNothing() {
    QFETCH(QString, prefix);
    QTemporaryDir dir;
    const QString base = dir.path() + "/pics";
    int counter = 0;
    // Apart from the prefix the rule is a valid one, so the empty result can be put down to the
    // prefix.
    QCOMPARE(reserveAutoPath({base, 1, prefix, 4, 1}, 0, kApril29, &counter), QString());
    QCOMPARE(counter, 0);
    QVERIFY(!QFileInfo::exists(base));
  }

  void aFolderThatCannotBeMadeGivesNoPath() {
    QTemporaryDir dir;
    touch(dir.path() + "/file");
    int counter = 0;
    // The base is an ordinary file, so the dated folder cannot be made under it. The second call
    // has no base folder at all and must not fall back to the current directory.
    QCOMPARE(reserveAutoPath({dir.path() + "/file", 1, "", 4, 1}, 0, kApril29, &counter), QString());
    QCOMPARE(reserveAutoPath({QString(), 0, "", 4, 1}, 0, kApril29, &counter), QString());
  }

  // The page: its counter is its own, the preview shows the rule, and the
  // video rule has its own folder and type list.
  void savePageNamesWithItsOwnCounter() {
    QTemporaryDir dir;
    OxSavePanel page(true), other(false);
    for (OxSavePanel* p : {&page, &other}) p->setClock([] { return kApril29; });
    SaveSettings s;
    s.image = {dir.path() + "/img", 1, "cap", 4, 1};
    s.video = {dir.path() + "/vid", 0, "", 4, 0};
    page.setSaveSettings(s);
    other.setSaveSettings(s);
    // The preview shows the coming name without using it up: the call after it still gets 0001. It
    // is written with the platform's separators, while nextFilePath returns forward slashes.
    QCOMPARE(page.previewText(), QDir::toNativeSeparators(dir.path() + "/img/250429/cap0001.png"));
    QCOMPARE(page.nextFilePath(0), dir.path() + "/img/250429/cap0001.png");
    // Images and videos draw on one counter per page, so the first video after the first image is
    // number 2, although its own folder is empty.
    QCOMPARE(page.nextFilePath(1), dir.path() + "/vid/0002.mp4");
    // The other page numbers from 1 and steps around the first page's file.
    QCOMPARE(other.nextFilePath(0), dir.path() + "/img/250429/cap0001(1).png");
    // Numbering starts again at 1, where both cap0001 and cap0001(1) now exist, so the result is
    // (2) and no file is overwritten.
    page.resetCounter();
    QCOMPARE(page.nextFilePath(0), dir.path() + "/img/250429/cap0001(2).png");
    // Editing the prefix on the page changes the rule it hands back.
    page.findChildren<QLineEdit*>().at(1)->setText("x");
    QCOMPARE(page.saveSettings().image.prefix, QString("x"));
    // The other page was given the same settings but holds its own copy, so the edit does not
    // reach it.
    QCOMPARE(other.saveSettings().image.prefix, QString("cap"));
  }
};

QTEST_MAIN(FileNamesTest)
#include "file_names_test.moc"
