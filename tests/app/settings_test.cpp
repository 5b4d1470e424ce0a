/*
 * Checks how application and camera settings are stored, read back and repaired, using Qt Test.
 * Many tests put raw values or a whole settings structure into the application's store, then read
 * them through the production functions and compare the result. Others work on files in a
 * temporary directory and use Qt's own INI reader as the reference for the custom file format. The
 * application's store outlives a single test, so it is emptied and the screen dpi reset before a
 * test starts.
 */
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "camera/camera_params.h"
#include "common/dpi.h"
#include "common/lang.h"
#include "common/settings_format.h"
#include "common/settings_store.h"
#include "shell/main_settings.h"

namespace {

// A file that can't be opened gives an empty array rather than a failed check, so the caller's
// comparison has to show the difference.
QByteArray contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The check macros return from the function they stand in, so this helper must return void. A
// failed check marks the running test as failed and leaves this helper, but the calling test goes
// on with its next statement.
void writeFile(const QString& path, const QByteArray& text) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  QCOMPARE(f.write(text), qint64(text.size()));
}

}  // namespace

// Qt Test finds the tests through the private slots. A slot whose name ends in _data fills the
// table for the slot of the same name without that ending, which then runs once per row and picks
// up its columns with QFETCH. clearStore stands outside the slots section so that it isn't run as
// a test.
class SettingsTest : public QObject {
  Q_OBJECT

  void clearStore() {
    auto store = openSettingsStore();
    store->clear();
    store->sync();
  }

 private slots:
  // Qt Test calls this before each test function and again before each data row. The dpi has to be
  // set again because a row may change it: after the 144 dpi row, the panel limits of later tests
  // would otherwise be the larger ones.
  void init() {
    applyScreenDpi(96);
    clearStore();
  }

  void storeIsTheNativeFileOfTheApplication() {
    auto store = openSettingsStore();
    store->setValue("x", 1);
    store->sync();
    // The expected path is built from the environment, so XDG_CONFIG_HOME must be set for the run
    // and must be the directory Qt uses.
    QCOMPARE(store->fileName(), qEnvironmentVariable("XDG_CONFIG_HOME") + "/VESPRAN/Mirovex.conf");
  }

  void freshStoreGivesDefaults() {
    auto store = openSettingsStore();
    const MainSettings m = readMainSettings(*store);
    QCOMPARE(m.panelWidth, 320);
    QCOMPARE(m.calibrationIndex, 1);
    QCOMPARE(m.save.image.nameRule, 4);
    QCOMPARE(m.save.video.nameRule, 4);
    QCOMPARE(m.language, QString("def"));
    QCOMPARE(m.defaultImgFmt, QString("*.jpg"));
    QCOMPARE(m.defaultWorkDir, QDir::homePath());
    QVERIFY(m.measureWithLayer);
    QCOMPARE(m.measureColumns.size(), 18);
    QVERIFY(!m.measureColumns.contains(false));
    QCOMPARE(m.defaultPens.size(), 25);
    QCOMPARE(m.defaultPens.at(0).color, QColor("blue"));
    QCOMPARE(m.defaultPens.at(24).color, QColor("red"));
    QVERIFY(m.calibrations.isEmpty());
  }

  // The panel width is held between limits that grow with the dpi: 320 to 640 at 96 dpi, and an
  // upper limit of 640 * 144 / 96 = 960 at 144 dpi, so a stored 1000 reads as 960 there. Language
  // codes must match exactly, including case, or they fall back to "def".
  void storedValuesAreClampedAndChecked_data() {
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("read");
    QTest::newRow("wide panel") << 96 << "PanelWidth" << QVariant(1000) << QVariant(640);
    QTest::newRow("narrow panel") << 96 << "PanelWidth" << QVariant(100) << QVariant(320);
    QTest::newRow("wide panel at 144 dpi") << 144 << "PanelWidth" << QVariant(1000) << QVariant(960);
    QTest::newRow("panel as text") << 96 << "PanelWidth" << QVariant("wide") << QVariant(320);
    QTest::newRow("upper-case language") << 96 << "SettingLang" << QVariant("EN") << QVariant("def");
    QTest::newRow("unknown language") << 96 << "SettingLang" << QVariant("xx") << QVariant("def");
    QTest::newRow("known language") << 96 << "SettingLang" << QVariant("ptbr") << QVariant("ptbr");
    // Text that isn't a number reads as 0 here, unlike a missing key, which gives index 1 in the
    // test of a fresh store.
    QTest::newRow("index as text") << 96 << "CalibrationIndex" << QVariant("two") << QVariant(0);
  }
  void storedValuesAreClampedAndChecked() {
    QFETCH(int, dpi);
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, read);
    // Must come before the settings are read, since the width limits follow the dpi in force at
    // that moment.
    applyScreenDpi(dpi);
    auto store = openSettingsStore();
    store->setValue(key, stored);
    const MainSettings m = readMainSettings(*store);
    const QVariant got = key == "PanelWidth"    ? QVariant(m.panelWidth)
                         : key == "SettingLang" ? QVariant(m.language)
                                                : QVariant(m.calibrationIndex);
    // Compared as text, so the same check serves the numbers and the language codes.
    QCOMPARE(got.toString(), read.toString());
  }

  // Entries the array holds are taken as stored, and the rest are filled with defaults up to 25
  // pens. With three entries, pen 2 has colour (20, 0, 0) and width 2 + 1 = 3, while pen 3 is the
  // first to get its default colour and width 0. The last pen's type equals its index, 24.
  void shortPenArrayStillGivesEveryPen() {
    auto store = openSettingsStore();
    store->beginWriteArray("Default_Property", 3);
    for (int i = 0; i < 3; ++i) {
      store->setArrayIndex(i);
      store->setValue("DefaultColor", QColor(10 * i, 0, 0));
      store->setValue("DefaultWidth", i + 1);
      store->setValue("DefaultStyle", 2);
    }
    store->endArray();
    const MainSettings m = readMainSettings(*store);
    QCOMPARE(m.defaultPens.size(), 25);
    QCOMPARE(m.defaultPens.at(2).color, QColor(20, 0, 0));
    QCOMPARE(m.defaultPens.at(2).width, 3);
    QCOMPARE(m.defaultPens.at(3).color, defaultShapeColor(3));
    QCOMPARE(m.defaultPens.at(3).width, 0);
    QCOMPARE(m.defaultPens.at(24).type, 24);
  }

  // Starts from the defaults, changes fields of several kinds and sends them through a write and a
  // read. The new values must be ones the reader accepts: a width of 500 lies within the 96 dpi
  // limits, so it comes back unclamped.
  void writeAndReadBack() {
    MainSettings m;
    {
      auto store = openSettingsStore();
      m = readMainSettings(*store);
    }
    m.defaultWorkDir = "/data/images";
    m.panelWidth = 500;
    m.measureWithLayer = false;
    m.save.image.prefix = "slide";
    m.trigger.values[7] = 250;
    m.trigger.values[14] = 9;
    m.language = "fr";
    m.measureColumns[3] = false;
    m.defaultPens[5].width = 4;
    m.calibrations = {{"10x", 1.5e6, 2}, {"40x", 6e6, 3}};
    {
      auto store = openSettingsStore();
      // The calibration index is passed as its own argument. The field in m isn't changed here,
      // and the 2 read back below comes from this argument.
      writeMainSettings(*store, m, 2);
    }
    auto store = openSettingsStore();
    const MainSettings r = readMainSettings(*store);
    QCOMPARE(r.defaultWorkDir, m.defaultWorkDir);
    QCOMPARE(r.panelWidth, 500);
    QCOMPARE(r.measureWithLayer, false);
    QCOMPARE(r.save.image.prefix, QString("slide"));
    // Read from the raw key, which ties position 7 of the trigger values to the name TriggerDelay.
    QCOMPARE(store->value("TriggerDelay").toInt(), 250);
    QCOMPARE(r.trigger.values[14], 9);
    QCOMPARE(r.language, QString("fr"));
    QCOMPARE(r.calibrationIndex, 2);
    QCOMPARE(r.measureColumns, m.measureColumns);
    QCOMPARE(r.defaultPens.at(5).width, 4);
    QCOMPARE(r.defaultPens.at(5).color, m.defaultPens.at(5).color);
    QCOMPARE(r.calibrations.size(), 2);
    QCOMPARE(r.calibrations.at(1).magnification, QString("40x"));
    QCOMPARE(r.calibrations.at(1).resolution, 6e6);
    QCOMPARE(r.calibrations.at(1).unit, 3);

    // A removed calibration leaves the store: the array is rewritten whole.
    MainSettings fewer = r;
    // With "10x" gone, "40x" moves from entry 2 to entry 1. A key left under entry 2 would be a
    // stale copy of it.
    fewer.calibrations.removeFirst();
    writeMainSettings(*store, fewer, 1);
    QCOMPARE(readMainSettings(*store).calibrations.size(), 1);
    QVERIFY(!store->contains("Calibration/2/Magnification"));
  }

  // A hand-edited or damaged store: the array's size says more entries than
  // it holds. Only the entries there are read, in their order; a size of
  // two thousand million no longer makes as many empty calibrations.
  void calibrationsAreTheEntriesStored_data() {
    // The size column is an upper bound on entry numbers, not a count to fill. In "gap", entry 2
    // is skipped and 1 and 3 remain; in "beyond the size", entry 2 is ignored because the size is
    // 1. The "huge size" row stores 2 before 1 to show that the result follows the entry numbers,
    // not the order of writing.
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<QStringList>("read");
    QTest::newRow("as written") << 2 << QList<int>{1, 2} << QStringList{"m1", "m2"};
    QTest::newRow("gap") << 3 << QList<int>{1, 3} << QStringList{"m1", "m3"};
    QTest::newRow("beyond the size") << 1 << QList<int>{1, 2} << QStringList{"m1"};
    QTest::newRow("huge size") << 2000000000 << QList<int>{2, 1} << QStringList{"m1", "m2"};
    QTest::newRow("none stored") << 2000000000 << QList<int>{} << QStringList{};
  }
  void calibrationsAreTheEntriesStored() {
    QFETCH(int, size);
    QFETCH(QList<int>, stored);
    QFETCH(QStringList, read);
    auto store = openSettingsStore();
    store->setValue("Calibration/size", size);
    for (int i : stored) store->setValue(QString("Calibration/%1/Magnification").arg(i), QString("m%1").arg(i));
    // A key in the same group that isn't a numbered entry; it must not turn into a calibration.
    store->setValue("Calibration/junk", 1);
    QStringList got;
    for (const Calibration& c : readMainSettings(*store).calibrations) got << c.magnification;
    QCOMPARE(got, read);
  }

  // A pen colour stored as a colour, as a name, as a colour whose model
  // byte a damaged file set out of range (31), and as a brush holding such a
  // colour: the last two read as the shape's default colour instead of a
  // colour no copy may be made of.
  void damagedPenColoursReadAsTheDefault() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("pens.ini");
    {
      // The inner block matters: the store's destructor writes the file, and the raw lines can be
      // appended only after that. They then fall into the Default_Property section, the one
      // section written.
      QSettings store(path, QSettings::IniFormat);
      store.setValue("Default_Property/1/DefaultColor", QColor(10, 20, 30));
      store.setValue("Default_Property/2/DefaultColor", QString("#405060"));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    file.write("3\\DefaultColor=@Variant(\\0\\0\\0\\x43\\x1f\\xff\\xff\\0\\0\\0\\0\\0\\0)\n");
    file.write("4\\DefaultColor=@Variant(\\0\\0\\0\\x42\\x1\\x1f\\xff\\xff\\0\\0\\0\\0\\0\\0\\0\\0)\n");
    file.close();
    // Opened with Qt's own INI format, so the damaged values get past the file reader and the
    // check in readMainSettings itself is what gets tested. No size key was written for the array
    // either, yet its entries must be found.
    QSettings store(path, QSettings::IniFormat);
    // The array's keys count from 1.
    const QList<ShapePen> pens = readMainSettings(store).defaultPens;
    // Stops the test before the indexing below could run past the end of the list.
    QVERIFY(pens.size() > 3);
    QCOMPARE(pens[0].color, QColor(10, 20, 30));
    QCOMPARE(pens[1].color, QColor(0x40, 0x50, 0x60));
    QCOMPARE(pens[2].color, defaultShapeColor(2));
    QCOMPARE(pens[3].color, defaultShapeColor(3));
  }

  // The store's format writes the bytes Qt's INI format writes, and reads
  // back what Qt's reader reads, for every kind of value the two write.
  void storeFormatIsQtsIniText() {
    const QVariantMap values{
        {"plain", "text"},
        {"at/start", "@home"},
        {"at/twice", "@@x"},
        {"at/middle", "a@b"},
        {"at/form", "@Variant(not stored)"},
        {"list", QStringList{"@a", "b@", "@@c"}},
        {"bytes", QByteArray("\x00\x40@\xff)", 5)},
        {"colour", QColor(1, 2, 3, 4)},
        {"rect", QRect(1, -2, 3, 4)},
        {"size", QSize(5, 6)},
        {"point", QPoint(-7, 8)},
        {"number", 42},
        {"real", 6e6},
        {"flag", true},
        {"unicode", QString::fromUtf8("\xc2\xb5m\xc2\xb2, \"quoted\"")},
        {"Group With Spaces/key=odd", "v"},
        {"empty", QString()},
    };
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString qt = dir.filePath("qt.ini"), ours = dir.filePath("ours.conf");
    {
      // Both stores must be destroyed before the files are compared, as their destructors write
      // out what is still pending.
      QSettings a(qt, QSettings::IniFormat), b(ours, settingsFileFormat());
      for (auto it = values.cbegin(); it != values.cend(); ++it) {
        a.setValue(it.key(), it.value());
        b.setValue(it.key(), it.value());
      }
    }
    QCOMPARE(contents(ours), contents(qt));
    // Both readers now open the file Qt wrote, so a difference can come only from the reading. The
    // key lists are compared first, because the loop over the keys of a would not notice an extra
    // key in b.
    QSettings a(qt, QSettings::IniFormat), b(qt, settingsFileFormat());
    QCOMPARE(b.allKeys(), a.allKeys());
    for (const QString& key : a.allKeys()) QCOMPARE(b.value(key), a.value(key));
  }

  // Hand-written values, escapes and '@' forms among them: the store reads
  // each as Qt's reader does.
  void storeFormatReadsHandWrittenValuesAsQt_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("escaped at") << QByteArray("k=\\x40home");
    QTest::newRow("octal at") << QByteArray("k=\\100x");
    QTest::newRow("quoted") << QByteArray("k=\"@quoted, still\"");
    QTest::newRow("list of ats") << QByteArray("k=a, @b, @@c");
    QTest::newRow("list with a rect") << QByteArray("k=a, @Rect(1 2 3 4)");
    QTest::newRow("rect") << QByteArray("k=@Rect(1 2 3 4)");
    QTest::newRow("short rect") << QByteArray("k=@Rect(1 2 3)");
    QTest::newRow("size") << QByteArray("k=@Size(1 2)");
    QTest::newRow("point") << QByteArray("k=@Point(3 4)");
    QTest::newRow("invalid") << QByteArray("k=@Invalid()");
    QTest::newRow("bytes") << QByteArray("k=@ByteArray(\\x40\\0z)");
    QTest::newRow("colour") << QByteArray(
        "k=@Variant(\\0\\0\\0\\x43\\x1\\xff\\xff\\x12\\x12\\x34\\x34\\x56\\x56\\0\\0)");
    QTest::newRow("continued") << QByteArray("k=line \\\n continued");
    QTest::newRow("unknown form") << QByteArray("k=@Other(1)");
  }
  void storeFormatReadsHandWrittenValuesAsQt() {
    QFETCH(QByteArray, line);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("hand.ini");
    writeFile(path, "[g]\n" + line + "\nafter=1\n");
    QSettings a(path, QSettings::IniFormat), b(path, settingsFileFormat());
    // Without this, a key that neither reader found would give two invalid values that compare
    // equal. The "invalid" row passes it because the key exists even though its value is invalid.
    QVERIFY(a.contains("g/k"));
    QCOMPARE(b.value("g/k"), a.value("g/k"));
    // The key after the tested one shows that the reader ended the value at the right place, which
    // matters most for the row continued over two lines. The INI text carries no type, so the 1
    // comes back as a string.
    QCOMPARE(b.value("g/after"), QVariant("1"));
  }

  // Stored types the application never writes, which Qt's reader would
  // build from counts the file gives (a list of 2^31 entries, the damaged
  // value of a fuzzed file), however the '@' is spelled: each reads as
  // missing, and the keys beside it as they are.
  void storedTypesNotWrittenReadAsMissing_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("list of 2^31") << QByteArray("@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)");
    // The next rows spell the same '@' in other ways: hexadecimal 40 and octal 100 are both 64,
    // its character code, and hexadecimal 10040 cut to 16 bits is 40 again. A check on the raw
    // text for a leading '@' would miss them.
    QTest::newRow("escaped at") << QByteArray("\\x40Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)");
    QTest::newRow("octal at") << QByteArray("\\100Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)");
    QTest::newRow("wrapped escape") << QByteArray("\\x10040Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)");
    QTest::newRow("fuzzed") << QByteArray("@Variant(\\0\\0\\0\\Q14x\\x1\\xff\\xff\\xff\\xff\\0\\0\\0\\0\\0\\1)");
    QTest::newRow("brush") << QByteArray("@Variant(\\0\\0\\0\\x42\\x1\\x1\\xff\\xff\\0\\0\\0\\0\\0\\0\\0\\0)");
    // Colours are a type the format does read, so here it is the shortened data that makes the
    // value count as missing.
    QTest::newRow("short colour") << QByteArray("@Variant(\\0\\0\\0\\x43\\x1)");
    QTest::newRow("date") << QByteArray("@DateTime(\\0\\0\\0\\0)");
  }
  void storedTypesNotWrittenReadAsMissing() {
    QFETCH(QByteArray, value);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("damaged.conf");
    writeFile(path, "[Default_Property]\n1\\DefaultColor=" + value + "\n1\\DefaultWidth=3\n");
    QSettings store(path, settingsFileFormat());
    // The key is still listed while its value is invalid, so code that reads it must test the
    // value and not rely on contains.
    QVERIFY(store.contains("Default_Property/1/DefaultColor"));
    QVERIFY(!store.value("Default_Property/1/DefaultColor").isValid());
    QCOMPARE(store.value("Default_Property/1/DefaultWidth"), QVariant("3"));
  }

  // A fresh store gives 18 flags, so a list of two doesn't fit and its key is left out. The store
  // was emptied before the test, so the missing key shows that this write skipped it.
  void columnFlagsOfTheWrongLengthAreNotWritten() {
    MainSettings m;
    auto store = openSettingsStore();
    m = readMainSettings(*store);
    m.measureColumns = {false, false};
    writeMainSettings(*store, m, 1);
    QVERIFY(!store->contains("MeasureState_Visible"));
  }

  // A camera's own values: clamped to their range, the default when the key
  // is missing, and 64 bits wide (exposures in microseconds pass 2^31).
  void cameraSettingsAreClampedAnd64Bit() {
    // The name holds a comma, quotes, spaces and a slash, characters that mean something in INI
    // text or in key paths, and values must still be found under it.
    const QString group = "Camera, with \"odd\" name/1";
    // The first three numbers are the default, the lowest and the highest value: a missing key
    // gives 100, a stored 500 gives 255 and -3 gives 0.
    const ParamEntry range{100, 0, 255, 1};
    QCOMPARE(readCameraSettingInRange(group, "gain", range), int64_t(100));
    struct Case {
      int64_t stored, expected;
    } cases[] = {{500, 255}, {-3, 0}, {77, 77}};
    for (const Case& c : cases) {
      writeCameraSetting(group, "gain", c.stored);
      QCOMPARE(readCameraSettingInRange(group, "gain", range), c.expected);
    }
    // The cast makes the product 64 bits wide. 3600 * 1000000 is 3,600,000,000, above the
    // 2,147,483,647 a 32-bit int can hold.
    const int64_t hour = int64_t(3600) * 1000000;
    writeCameraSetting(group, "exposure", hour);
    QCOMPARE(readCameraSettingClamped(group, "exposure", 1000, 1, int64_t(1) << 40), hour);
    // The stored hour is unchanged; the last argument is the upper limit, so the same key now
    // reads as 1,000,000.
    QCOMPARE(readCameraSettingClamped(group, "exposure", 1000, 1, 1000000), int64_t(1000000));
  }
};

// The guiless main creates a QCoreApplication, so the tests run without a display. The moc output
// is included after it because the Q_OBJECT class is defined in a source file rather than a
// header.
QTEST_GUILESS_MAIN(SettingsTest)
#include "settings_test.moc"
