// The customer capture panel: its timed-capture checks and running state,
// the focus and light controls, the watermark line and its stored settings.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include "../app/dialog_answer.h"
#include "common/lang.h"
#include "common/settings_store.h"
#include "panels/customer_capture_panel.h"

// Drives one capture panel at a time through its own widgets and checks what comes out: the
// signals it emits, the message boxes it raises and the values it leaves in the settings store.
// Panels read that shared store when they are built, so a test writes its stored values before
// calling makePanel(). The store is emptied before each test and each data row, which keeps one
// case's settings out of the next.
class CustomerCapturePanelTest : public QObject {
  Q_OBJECT
  LangTable m_lang;
  QWidget m_host;

  // The panel has m_host as parent but is owned by the returned pointer. It is destroyed first and
  // then leaves the parent's child list, so it is not deleted twice.
  std::unique_ptr<OxOemCapturePanel_MORAV> makePanel() { return std::make_unique<OxOemCapturePanel_MORAV>(&m_host); }

 private slots:
  void initTestCase() {
    initLangTable(m_lang);
    loadLanguage(&m_lang, "en");
  }
  void init() { openSettingsStore()->clear(); }

  // Each row: interval (s), mode, total (h, min), light lead (0 = off), and
  // the message key shown, or empty when the run starts.
  void startChecksTheValues_data() {
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("lead");
    QTest::addColumn<QString>("error");
    QTest::newRow("no interval") << 0 << 0 << 0 << 0 << 0 << "ids_capspanerr";
    QTest::newRow("no total time") << 10 << 2 << 0 << 0 << 0 << "ids_captterr";
    // The lead must stay under half the interval: with 10 s, 5 is refused and 4 in the next row
    // passes. Mode 2 accepts even 60.
    QTest::newRow("lead half the interval") << 10 << 0 << 0 << 0 << 5 << "ids_capstless";
    QTest::newRow("lead below half") << 10 << 1 << 0 << 0 << 4 << "";
    QTest::newRow("total time skips the lead check") << 10 << 2 << 0 << 1 << 60 << "";
  }
  void startChecksTheValues() {
    QFETCH(int, interval);
    QFETCH(int, mode);
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(int, lead);
    QFETCH(QString, error);
    auto panel = makePanel();
    panel->intervalMinutes()->setValue(interval / 60);
    panel->intervalSeconds()->setValue(interval % 60);
    panel->modeRadio(mode)->click();
    panel->totalHours()->setValue(hours);
    panel->totalMinutes()->setValue(minutes);
    if (lead > 0) {
      panel->lightBox()->click();
      panel->lightLeadField()->setValue(lead);
    }
    QSignalSpy start(panel.get(), &OxCapturePanel::startCapture);
    // Has to exist before the click, because the error box opens and is answered while the click
    // is still being handled.
    DialogAnswerer ok({kMsgOk});
    panel->startButton()->click();
    if (!error.isEmpty()) {
      QCOMPARE(ok.shown.size(), 1);
      QCOMPARE(ok.shown[0].text, langText(qPrintable(error)));
      QCOMPARE(start.count(), 0);
      QVERIFY(!panel->isRunning());
      return;
    }
    QCOMPARE(ok.shown.size(), 0);
    QCOMPARE(start.count(), 1);
    QCOMPARE(start[0][0].toBool(), true);
    QVERIFY(panel->isRunning());
    QVERIFY(!panel->intervalMinutes()->isEnabled());
    QVERIFY(panel->startButton()->isEnabled());
    // No row enters a capture count, so the 10 expected in mode 1 is what the panel gives
    // unprompted. The other modes report 0.
    QCOMPARE(panel->captureCount(), mode == 1 ? 10 : 0);
    QCOMPARE(panel->captureTotalTime(), mode == 2 ? hours * 3600 + minutes * 60 : 0);
    // The same button ends the run, which is why it had to stay enabled while the interval fields
    // were locked.
    panel->startButton()->click();
    QCOMPARE(start.count(), 2);
    QCOMPARE(start[1][0].toBool(), false);
    QVERIFY(panel->intervalMinutes()->isEnabled());
    panel->setIntervalCaptureRunning(false);  // the host's end of a run, already idle
    QVERIFY(!panel->isRunning());
  }

  void lightLevelIsRememberedAndClamped() {
    openSettingsStore()->setValue("OemCaptureLightVal", 80);
    auto panel = makePanel();
    QSignalSpy light(panel.get(), &OxCapturePanel::lightValueChanged);
    panel->setLightLevel(20, 5, 5);  // no range: nothing
    QCOMPARE(light.count(), 0);
    // The stored 80 wins over the camera's 20 and is cut to the maximum of 50. That differs from
    // 20, so the new level is signalled once.
    panel->setLightLevel(20, 0, 50);
    QCOMPARE(light.count(), 1);
    QCOMPARE(light[0][0].toInt(), 50);
    QCOMPARE(panel->lightSlider()->value(), 50);
    panel->setLightLevel(50, 0, 50);  // the camera has it now
    QCOMPARE(light.count(), 1);
  }

  void focusStepsRunInverted() {
    auto panel = makePanel();
    panel->setFocusPosition(30, 0, 100);
    // The slider mirrors the position within its range: 0 + 100 - 30 = 70.
    QCOMPARE(panel->focusSlider()->value(), 70);
    QSignalSpy focus(panel.get(), &OxCapturePanel::focusValueChanged);
    panel->focusButton(true, true)->click();
    panel->focusButton(false, false)->click();
    QCOMPARE(focus.count(), 2);
    // Signals carry positions, not slider values: 30 - 10 = 20, then the second button continues
    // from there, 20 + 2 = 22.
    QCOMPARE(focus[0][0].toInt(), 20);
    QCOMPARE(focus[1][0].toInt(), 22);
  }

  void watermarkJoinsTheCheckedParts() {
    auto panel = makePanel();
    panel->setTemperatureSource([] { return QString("21.5C"); });
    QSignalSpy mark(panel.get(), &OxCapturePanel::showWatermark);
    panel->updateWatermark();
    QCOMPARE(mark.last()[0].toString(), QString());
    panel->watermarkBox(2)->click();
    QCOMPARE(mark.last()[0].toString(), QString("21.5C"));
    // The date is ticked after the temperature yet comes first, so the parts follow a fixed order,
    // not the order of clicks.
    panel->watermarkBox(0)->click();
    const QString text = mark.last()[0].toString();
    QVERIFY(QRegularExpression("^\\d{4}\\.\\d\\d\\.\\d\\d 21\\.5C$").match(text).hasMatch());
  }

  void settingsSurviveARestart() {
    {
      auto store = openSettingsStore();
      store->setValue("OemCaptureTime", 125);
      store->setValue("OemCaptureMode", 2);
      store->setValue("OemCaptureTotalTime", 7260);
    }
    {
      auto panel = makePanel();
      // 125 s splits into 2 min 5 s; changing the seconds to 9 later gives 2 * 60 + 9 = 129.
      QCOMPARE(panel->intervalMinutes()->value(), 2);
      QCOMPARE(panel->intervalSeconds()->value(), 5);
      QVERIFY(panel->modeRadio(2)->isChecked());
      QCOMPARE(panel->captureTotalTime(), 7260);
      panel->watermarkBox(1)->click();
      panel->lightBox()->click();
      panel->intervalSeconds()->setValue(9);
    }
    auto store = openSettingsStore();
    QCOMPARE(store->value("OemCaptureTime").toInt(), 129);
    QCOMPARE(store->value("OemCaptureWatermarkTime").toBool(), true);
    QCOMPARE(store->value("OemCaptureLight").toInt(), 1);
    QCOMPARE(store->value("OemCaptureMode").toInt(), 2);
    store->setValue("OemCaptureTime", 100000);
    auto panel = makePanel();
    // 100000 s is 1666 whole minutes, more than the field holds, so it stops at 999.
    QCOMPARE(panel->intervalMinutes()->value(), 999);
  }
};

QTEST_MAIN(CustomerCapturePanelTest)
#include "customer_capture_panel_test.moc"
