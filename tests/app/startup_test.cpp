#include <QLibrary>
#include <QTemporaryDir>
#include <QTest>

#include "common/dpi.h"
#include "common/sdk_table.h"
#include "support/tree_paths.h"

namespace {

// A program folder holding the named files, each a copy of a built library.
struct ProgramFolder {
  QTemporaryDir dir;
  explicit ProgramFolder(const QList<QPair<QString, QString>>& files) {
    for (const auto& f : files) QFile::copy(f.second, dir.filePath(f.first));
  }
  QString path() const { return dir.path() + "/"; }
};

const QString kVantrel = QString(MIROVEX_BIN_DIR) + "/libvantrel.so";
const QString kPalvo = QString(MIROVEX_BIN_DIR) + "/libpalvo.so";
const QString kNoPrefix = MIROVEX_NOPREFIX_LIB;

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT
 private slots:
  void bindingNeedsBothLibrariesWithPrefix_data() {
    QTest::addColumn<QString>("vantrel");
    QTest::addColumn<QString>("palvo");
    QTest::addColumn<bool>("bound");
    QTest::newRow("both") << kVantrel << kPalvo << true;
    QTest::newRow("no camera library") << QString() << kPalvo << false;
    QTest::newRow("no second library") << kVantrel << QString() << false;
    QTest::newRow("camera library without prefix") << kNoPrefix << kPalvo << false;
    QTest::newRow("second library without prefix") << kVantrel << kNoPrefix << false;
  }
  void bindingNeedsBothLibrariesWithPrefix() {
    QFETCH(QString, vantrel);
    QFETCH(QString, palvo);
    QFETCH(bool, bound);
    QList<QPair<QString, QString>> files;
    if (!vantrel.isEmpty()) files << qMakePair(QString("libvantrel.so"), vantrel);
    if (!palvo.isEmpty()) files << qMakePair(QString("libpalvo.so"), palvo);
    ProgramFolder folder(files);
    SdkFuncTable table;
    QCOMPARE(loadSdkLibrariesFrom(table, folder.path()), bound);
    QCOMPARE(g_sdkTable, &table);
    QVERIFY(table.cameraLibrary);
    // The second library is not tried when the first fails.
    QCOMPARE(table.secondLibrary != nullptr, !vantrel.isEmpty() && vantrel != kNoPrefix);
    g_sdkTable = nullptr;
  }

  void everyEntryOfTheSecondLibraryIsBound() {
    ProgramFolder folder({{"libvantrel.so", kVantrel}, {"libpalvo.so", kPalvo}});
    SdkFuncTable table;
    QVERIFY(loadSdkLibrariesFrom(table, folder.path()));
    QVERIFY(!table.entries[kSlotCameraLibrary] && !table.entries[kSlotSecondLibrary]);
    for (int slot = kSlotPalvoEnum; slot <= kSlotMJPGDecoderClose; ++slot)
      QVERIFY2(table.entries[slot], qPrintable(QString::number(slot)));
    // The stand-in lists no devices.
    PalvoDevice records[PALVO_MAX_DEVICES];
    QCOMPARE(sdkCall<kSlotPalvoEnum>(records, unsigned(PALVO_MAX_DEVICES)), 0u);
    g_sdkTable = nullptr;
  }

  void slotsFollowTheNameTable() {
    QCOMPARE(kSdkEntryCount, 104);
    for (int i = 0; i < kSdkEntryCount; ++i) QCOMPARE(kSdkEntries[i].slot, i + 2);
    QCOMPARE(int(kSlotDllEnumCamera), 25);
    QCOMPARE(int(kSlotGigeEnable), 100);
    QCOMPARE(int(kSlotDllputPrivateFlag), 105);
  }

  void missingEntriesAnswerWithoutCalling() {
    SdkFuncTable table;
    g_sdkTable = &table;
    QCOMPARE(sdkCall<kSlotGigeEnable>(nullptr, nullptr), kENotImpl);
    QCOMPARE(sdkCall<kSlotPutExpoTime>(nullptr, 1000u), kENotImpl);
    QCOMPARE(sdkCall<kSlotOpen>(u"cam"), nullptr);
    QCOMPARE(sdkCall<kSlotDllEnumCamera>(nullptr), 0u);
    QCOMPARE(sdkCall<kSlotGetPixelFormatName>(1), static_cast<const char*>(nullptr));
    sdkCall<kSlotPalvoFini>();
    g_sdkTable = nullptr;
    QCOMPARE(sdkCall<kSlotPalvoInit>(nullptr, nullptr), kENotImpl);
  }

  void sizesFollowTheScreen_data() {
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("large");
    QTest::addColumn<int>("scaled320");
    QTest::newRow("96") << 96 << 22 << 48 << 320;
    QTest::newRow("144") << 144 << 33 << 72 << 480;
    QTest::newRow("120") << 120 << 28 << 60 << 400;
    QTest::newRow("unmeasured") << 0 << 22 << 48 << 320;
  }
  void sizesFollowTheScreen() {
    QFETCH(int, dpi);
    QFETCH(int, tool);
    QFETCH(int, large);
    QFETCH(int, scaled320);
    applyScreenDpi(dpi);
    QCOMPARE(g_toolIconSize, tool);
    QCOMPARE(g_largeIconSize, large);
    QCOMPARE(dpiScaled(320), scaled320);
    applyScreenDpi(96);
  }
};

QTEST_GUILESS_MAIN(StartupTest)
#include "startup_test.moc"
