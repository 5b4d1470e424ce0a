// The exposure, white-balance, colour and histogram panels and the
// exposure-time dialogs on their own, without a camera: what each control
// reports, when it stays silent, and the texts it shows.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include "../app/dialog_answer.h"
#include "common/lang.h"
#include "nerilux.h"
#include "panels/black_panels.h"
#include "panels/color_panel.h"
#include "panels/cooling_panels.h"
#include "panels/correction_panels.h"
#include "panels/exp_time_dialog.h"
#include "panels/exposure_panel.h"
#include "panels/hist_panel.h"
#include "panels/misc_panel.h"
#include "panels/mode_panels.h"
#include "panels/tool_button.h"
#include "panels/trigger_panel.h"
#include "panels/wb_panel.h"

namespace {
// Drags a slider as the user does: held down while its value moves.
void drag(QSlider* slider, int value) {
  // The down state marks the change as the user's. The exposure-time slider reports a drag but not
  // a move by code, so a bare setValue would leave that test without its signal.
  slider->setSliderDown(true);
  slider->setValue(value);
  slider->setSliderDown(false);
}

// The height is fixed because the drags under test are purely horizontal; x alone tells which line
// is hit.
QPoint at(int x) { return QPoint(x, 10); }

// Mouse events straight to the widget, as the pointer over it would send.
void mouse(QWidget* w, QEvent::Type type, int x, Qt::MouseButtons held) {
  // Qt names the button that changed only for presses and releases. A move carries no button of
  // its own and shows through the held set that one is down.
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, QPointF(at(x)), button, held, Qt::NoModifier);
  // sendEvent delivers at once, so the widget has finished handling the event, and its signals are
  // counted, when the helper returns. The event can therefore live on the stack.
  QApplication::sendEvent(w, &event);
}
void press(QWidget* w, int x) { mouse(w, QEvent::MouseButtonPress, x, Qt::LeftButton); }
void move(QWidget* w, int x) { mouse(w, QEvent::MouseMove, x, Qt::LeftButton); }
// The held set describes the state after the event, so a release of the one button in use reports
// none held.
void release(QWidget* w, int x) { mouse(w, QEvent::MouseButtonRelease, x, Qt::NoButton); }
}  // namespace

// QTest runs the private slots one by one, initTestCase first, and a slot whose name ends in _data
// supplies the rows for the slot of the same name. The tests build their own panels on the stack,
// so what they share is the language table loaded at the start. Most follow one pattern: set up
// the panel, attach a QSignalSpy, act by setter or by simulated input, then compare both the
// reports and the state. A spy attached after the setup does not count the signals that setup
// caused.
class ControlPanelsTest : public QObject {
  Q_OBJECT
  LangTable m_lang;

 private slots:
  void initTestCase() {
    initLangTable(m_lang);
    // The path starts at the executable's folder, not the working directory, so the tests can be
    // started from anywhere. English is loaded because several tests compare against literal
    // English texts.
    loadLanguageFrom(g_langTable, "en", QCoreApplication::applicationDirPath() + "/../i18n/");
    // A failure in initTestCase keeps the other tests from running, so a missing language file
    // shows up here and not as a string of wrong texts.
    QVERIFY(!langText("ids_expandgain").isEmpty());
  }

  // An "&" in a title is shown, not taken as a mnemonic.
  void titlesShowTheirAmpersand() {
    OxNExpPanel panel(nullptr);
    QCOMPARE(panel.title(), QString("Exposure & Gain"));
    // Qt button text treats a single & as the mark of a shortcut letter and draws && as one &. The
    // title itself stays undoubled; the doubling belongs to the button's text.
    QCOMPARE(panel.header()->titleButton()->text(), QString("Exposure && Gain"));
  }

  void exposureTextsAndTimeButton() {
    OxNExpPanel normal(nullptr);
    OxLLExpPanel lowLight(nullptr);
    QCOMPARE(normal.timeButton()->text(), QString("10ms"));
    // The value is in microseconds: 3725.25 s is 1 h, 2 min, 5 s and 250 ms. It is too large for a
    // signed 32-bit int, hence the unsigned literal.
    normal.setExposureTimeText(3725250000u);
    QCOMPARE(normal.timeButton()->text(), QString("01h02m05s250.00ms"));
    normal.setExposureTimeText(10);
    QCOMPARE(normal.timeButton()->text(), QString("0.01ms"));
    // With this flag set the same number is read as milliseconds, so 10 changes from 0.01ms to
    // 10.00ms.
    normal.expTimeInMs = true;
    normal.setExposureTimeText(10);
    QCOMPARE(normal.timeButton()->text(), QString("10.00ms"));
    // The two panels scale one raw gain differently: 250 reads as 2.50 on the normal panel, a
    // hundredth of it, and as 250.0 on the low-light one.
    normal.setGainText(250);
    lowLight.setGainText(250);
    QCOMPARE(normal.gainText(), QString("2.50"));
    QCOMPARE(lowLight.gainText(), QString("250.0"));
    // The low-light panel returns a null target slider, so code working on either kind of panel
    // must check the pointer before using it.
    QVERIFY(!lowLight.targetSlider());
    QVERIFY(lowLight.lowLightBox() && !lowLight.lowLightBox()->isEnabled());
  }

  // Automatic exposure decides which sliders report and which are usable.
  void exposureSignalsFollowAutomaticExposure() {
    OxNExpPanel panel(nullptr);
    // The ranges are fixed before the spies exist. The later setters pass 0, 0 as limits, which
    // leaves the slider's range as it is, so 300 and 400 fit within 100 to 500.
    panel.gainSlider()->setRange(100, 500);
    panel.timeSlider()->setRange(0, 100);
    QSignalSpy target(&panel, &OxExpPanel::valueAETgtChanged);
    QSignalSpy gain(&panel, &OxExpPanel::valueExpGainChanged);
    QSignalSpy time(&panel, &OxExpPanel::valueExpTimeChanged);
    QSignalSpy autoState(&panel, &OxExpPanel::stateAEChanged);

    panel.setAutoExposure(true);
    QCOMPARE(autoState.count(), 1);
    QVERIFY(panel.targetSlider()->isEnabled());
    QVERIFY(!panel.gainSlider()->isEnabled() && !panel.timeSlider()->isEnabled());
    // Under automatic exposure the gain still moves and its text follows, 300 becoming 3.00, but
    // no signal goes out.
    panel.setGain(300, 0, 0);
    QCOMPARE(gain.count(), 0);
    QCOMPARE(panel.gainText(), QString("3.00"));
    // In the same mode the target does report, even when set by code. Limits of 0, 0 leave the
    // slider's minimum at 16.
    panel.setTarget(130, 0, 0);
    QCOMPARE(target.count(), 1);
    QCOMPARE(panel.targetSlider()->minimum(), 16);
    QCOMPARE(panel.targetText(), QString("130"));

    panel.setAutoExposure(false);
    QVERIFY(!panel.targetSlider()->isEnabled());
    // With automatic exposure off, a gain set by code is reported. This differs from the exposure
    // time below, which stays silent until the slider is dragged.
    panel.setGain(400, 0, 0);
    QCOMPARE(gain.count(), 1);
    panel.setExposureTime(50, 0, 0);  // moved by code: not reported
    drag(panel.timeSlider(), 60);
    QCOMPARE(time.count(), 1);
    QCOMPARE(time.at(0).at(0).toInt(), 60);
  }

  // The exposure time reads dark on the panel's light ground, whether it may
  // be edited or automatic exposure holds it.
  void exposureTimeIsReadable_data() {
    QTest::addColumn<bool>("automatic");
    QTest::newRow("editable") << false;
    QTest::newRow("automatic") << true;
  }
  void exposureTimeIsReadable() {
    QFETCH(bool, automatic);
    OxNExpPanel panel(nullptr);
    panel.resize(300, 300);
    panel.setExposureTimeEnabled(true);
    panel.setAutoExposure(automatic);
    panel.setExposureTime(40, 0, 100);
    panel.show();
    // The window must be on screen before the picture is taken, so that layout and styling have
    // settled.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QPushButton* button = panel.timeButton();
    // The picture is cut out of the panel instead of being taken from the button, so it holds the
    // panel's own painting beneath the button as well. mapTo turns the button's corner into panel
    // coordinates.
    const QImage shot = panel.grab(QRect(button->mapTo(&panel, QPoint(0, 0)), button->size())).toImage();
    QHash<QRgb, int> counts;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) ++counts[shot.pixel(x, y)];
    // The ground is the most frequent colour, since text covers fewer pixels than what lies behind
    // it. The start value 0 is transparent black; if that colour is not in the picture its count
    // is 0 and the first entry replaces it.
    QRgb ground = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
      if (it.value() > counts.value(ground)) ground = it.key();
    QVERIFY2(qGray(ground) > 180, qPrintable(QString("ground grey %1").arg(qGray(ground))));
    int darkest = 255;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) darkest = qMin(darkest, qGray(it.key()));
    // The contrast is measured from the ground to the darkest pixel: on a ground of grey 240
    // something must be darker than 160. Edge smoothing leaves many greys between, so the darkest
    // one stands for the text.
    QVERIFY2(qGray(ground) - darkest > 80, qPrintable(QString("text grey %1").arg(darkest)));
  }

  void exposureSliderMovesOnlyPastOnePosition() {
    OxNExpPanel panel(nullptr);
    panel.setExposureTime(40, 0, 100);
    // From 40, both 41 and 39 are one position away and are ignored; 42 is two away and is taken.
    // The value read back can therefore differ by one from the value last set.
    panel.setExposureTime(41, 0, 0);
    QCOMPARE(panel.exposureTime(), 40);
    panel.setExposureTime(39, 0, 0);
    QCOMPARE(panel.exposureTime(), 40);
    panel.setExposureTime(42, 0, 0);
    QCOMPARE(panel.exposureTime(), 42);
  }

  void timeButtonNeedsTypedEntry() {
    OxNExpPanel panel(nullptr);
    panel.setExposureTimeEnabled(true);
    // Enabling the exposure time frees the slider, but the button also needs expTimeEditable. The
    // enabling call is repeated after the flag is set, and the button is checked after that.
    QVERIFY(panel.timeSlider()->isEnabled());
    QVERIFY(!panel.timeButton()->isEnabled());
    panel.expTimeEditable = true;
    panel.setExposureTimeEnabled(true);
    QVERIFY(panel.timeButton()->isEnabled());
    // Automatic exposure overrides both permissions and locks slider and button together.
    panel.setAutoExposure(true);
    QVERIFY(!panel.timeSlider()->isEnabled() && !panel.timeButton()->isEnabled());
  }

  // Temperature and tint report every move, by code too; a repeated value
  // does not move the slider and reports nothing.
  void whiteBalanceReportsEveryMove() {
    OxTWBPanel panel(nullptr);
    QSignalSpy temp(&panel, &OxWBPanel::valueWBTempChanged);
    panel.setTemperature(7000, 0, 0);
    panel.setTemperature(7000, 0, 0);
    QCOMPARE(temp.count(), 1);
    QCOMPARE(panel.temperatureText(), QString("7000"));
    // The value is cut to the slider's upper end, and the signal carries the 15000 that was
    // reached, not the 20000 asked for.
    panel.setTemperature(20000, 0, 0);
    QCOMPARE(panel.temperature(), 15000);
    QCOMPARE(temp.last().at(0).toInt(), 15000);
    QVERIFY(panel.isRoiMode());
    QSignalSpy once(&panel, &OxWBPanel::clickedWB);
    panel.whiteBalanceButton()->click();
    QCOMPARE(once.count(), 1);
  }

  // The region panel's modes decide whether the gains can move.
  void regionBalanceModes() {
    // No mode is checked on a new panel. The codes used here are 2 for region and 0 for manual,
    // and the three gain sliders are usable in manual mode.
    OxROIWBPanel panel(nullptr);
    for (int m = 0; m < OxGainWBPanel::kModes; ++m) QVERIFY(!panel.modeButton(OxGainWBPanel::Mode(m))->isChecked());
    panel.setAutoWB(2);
    QVERIFY(panel.modeButton(OxGainWBPanel::kRegion)->isChecked());
    QVERIFY(!panel.modeButton(OxGainWBPanel::kManual)->isChecked());
    QVERIFY(panel.isRoiMode());
    for (int c = 0; c < 3; ++c) QVERIFY(!panel.gainRow(c).slider->isEnabled());
    panel.setAutoWB(0);
    for (int c = 0; c < 3; ++c) QVERIFY(panel.gainRow(c).slider->isEnabled());
    QSignalSpy state(&panel, &OxWBPanel::stateAutoWBChanged);
    panel.modeButton(OxGainWBPanel::kAuto)->click();
    QVERIFY(!panel.gainRow(0).slider->isEnabled());
    // One click gives one report, although it both enters automatic mode and leaves manual.
    QCOMPARE(state.count(), 1);
    QCOMPARE(panel.gainRow(0).value->text(), QString("-101"));
  }

  // Variant 1 shows automatic and manual modes without green; a gain can be
  // enabled only in manual mode, which the user's click alone does not give.
  void gainBalanceVariant() {
    OxRGBWBPanel panel(nullptr, true);
    // isHidden tells whether a widget was hidden itself. It works on a panel that was never shown,
    // where isVisible would be false for all its controls.
    QVERIFY(panel.gainRow(1).slider->isHidden());
    QVERIFY(panel.modeButton(OxGainWBPanel::kRegion)->isHidden());
    // Enabling red before manual mode is chosen has no effect, and the request is not remembered:
    // after the click below the slider is still disabled, and setRedEnabled has to be called
    // again.
    panel.setRedEnabled(true);
    QVERIFY(!panel.gainRow(0).slider->isEnabled());
    QSignalSpy mode(&panel, &OxWBPanel::wbMode);
    panel.modeButton(OxGainWBPanel::kManual)->click();
    QCOMPARE(mode.count(), 1);
    QCOMPARE(mode.at(0).at(0).toInt(), 0);
    QVERIFY(!panel.gainRow(0).slider->isEnabled());
    panel.setRedEnabled(true);
    QVERIFY(panel.gainRow(0).slider->isEnabled());
    // The white-balance button follows the opposite rule: the request is refused in manual mode
    // and accepted once the mode is 2.
    panel.setWBButtonEnabled(true);
    QVERIFY(!panel.whiteBalanceButton()->isEnabled());
    panel.setWBMode(2);
    panel.setWBButtonEnabled(true);
    QVERIFY(panel.whiteBalanceButton()->isEnabled());
    QCOMPARE(mode.count(), 1);  // set by code: not reported

    OxAWBPanel automatic(nullptr);
    automatic.setAutoWB(1);
    QVERIFY(!automatic.temperatureSlider()->isEnabled());
    automatic.setAutoWB(0);
    QVERIFY(automatic.temperatureSlider()->isEnabled());
  }

  void colourSlidersKeepOrWidenTheirRange() {
    OxColorPanel panel(nullptr);
    QSignalSpy gamma(&panel, &OxColorPanel::valueGamChanged);
    panel.setGamma(150, 0, 0);
    panel.setGamma(150, 0, 0);
    QCOMPARE(gamma.count(), 1);
    QCOMPARE(panel.row(OxColorPanel::kGamma).value->text(), QString("150"));
    // Limits of 0, 0 keep the range, so -200 stops at -180. The saturation call below passes a
    // real pair, 0 and 510, which becomes the new range.
    panel.setHue(-200, 0, 0);
    QCOMPARE(panel.row(OxColorPanel::kHue).slider->value(), -180);
    panel.setSaturation(100, 0, 510);
    QCOMPARE(panel.row(OxColorPanel::kSaturation).slider->maximum(), 510);
  }

  void histogramChannels() {
    OxHistPanel panel(nullptr);
    QCOMPARE(panel.channelCombo()->count(), 4);
    // The cast matters because QCOMPARE needs both sides to have the same type.
    QCOMPARE(panel.histWidget()->channel(), uint8_t(3));
    QSignalSpy index(&panel, &OxHistPanel::currentIndexChanged);
    panel.setMonochrome(1);
    QCOMPARE(panel.channelCombo()->count(), 1);
    QCOMPARE(panel.channelCombo()->itemText(0), langText("ids_gray"));
    // In monochrome the list has a single entry at index 0 while the plot uses channel 4, so index
    // and channel must not be taken for the same number.
    QCOMPARE(panel.histWidget()->channel(), uint8_t(4));
    panel.setMonochrome(0);
    QCOMPARE(panel.channelCombo()->currentIndex(), 3);
    QCOMPARE(panel.histWidget()->channel(), uint8_t(3));
    // This is a lower bound only, as switching the list there and back may report more than twice.
    QVERIFY(index.count() >= 2);
  }

  // Choosing RGB joins the colour ranges and reports them; a range from the
  // camera is shown but never sent back.
  void histogramLevelsMergeAndStayQuiet() {
    OxHistWidget widget;
    QSignalSpy levels(&widget, &OxHistWidget::levelChanged);
    const ushort low[] = {10, 20, 5, 7}, high[] = {200, 250, 180, 230};
    widget.setLevels(low, high);
    QCOMPARE(levels.count(), 0);
    // The joined range runs from the lowest low, 5 out of 10, 20 and 5, to the highest high, 250
    // out of 200, 250 and 180. It is written into all three colours with a single report.
    widget.setChannel(3);
    QCOMPARE(levels.count(), 1);
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(widget.levels().low[i], uint16_t(5));
      QCOMPARE(widget.levels().high[i], uint16_t(250));
    }
  }

  // On a 256-pixel plot a press less than 3 pixels off grabs a line; dragging the
  // low line past the high one swaps them, and that move reports twice.
  void histogramDrag() {
    OxHistWidget widget;
    // At 256 pixels wide a position x stands for level x * 255 / 256, which the numbers below rely
    // on.
    widget.resize(256, 120);
    widget.setChannel(0);
    const ushort low[] = {50, 0, 0, 0}, high[] = {100, 255, 255, 255};
    widget.setLevels(low, high);
    QSignalSpy levels(&widget, &OxHistWidget::levelChanged);
    // The low line stands at 50 * 256 / 255 = 50.2: 53 is 2.8 away, 54 is 3.8.
    press(&widget, 54);
    // The press at 54 caught no line, so this move changes and reports nothing.
    move(&widget, 128);
    QCOMPARE(levels.count(), 0);
    release(&widget, 128);

    press(&widget, 53);
    move(&widget, 128);
    // 128 * 255 / 256 = 127 passes the high line at 100: the two swap and
    // the high pass of the same move reports again.
    QCOMPARE(levels.count(), 2);
    // After the swap the old high level of 100 is the low one, and the dragged line has become the
    // high one at 127.
    QCOMPARE(widget.levels().low[0], uint16_t(100));
    QCOMPARE(widget.levels().high[0], uint16_t(127));
    // The drag goes on with the line now acting as the high one: 150 * 255 / 256 is 149.4, stored
    // as 149. The low level stays at 100, and without a swap the move reports once.
    move(&widget, 150);
    QCOMPARE(widget.levels().low[0], uint16_t(100));
    QCOMPARE(widget.levels().high[0], uint16_t(149));
    QCOMPARE(levels.count(), 3);
    release(&widget, 150);
    // The helper always sends a move with the left button held, even after a release, so the
    // silence does not come from the event's button state.
    move(&widget, 300);  // outside: nothing
    QCOMPARE(levels.count(), 3);
  }

  void histogramDataIsCopiedAndScaled() {
    OxHistWidget widget;
    // The data is four channels of 256 bins in a row, so bin 3 of the second channel is at 256 +
    // 3.
    std::vector<float> data(1024, 0.0f);
    data[3] = 4.0f;
    data[256 + 3] = 2.0f;
    widget.setHistogram(data.data());
    QCOMPARE(widget.bins()[3], 1.0f);
    // One scale serves the channels together: the largest bin, 4, becomes 1.0 and the 2 in the
    // second channel becomes 0.5. Scaling each channel by itself would give 1.0 here too.
    QCOMPARE(widget.bins()[256 + 3], 0.5f);
    widget.resize(256, 120);
    widget.grab();  // paints without trouble
  }

  void exposureDialogShowsTheUnitsOfItsMaximum() {
    // The arguments are the current time, the minimum and the maximum, here in microseconds: 1500
    // is 1.5 ms. A maximum of 2 s can never need hours or minutes, so those fields are hidden.
    OxExpTimeEditDialog dialog(1500, 100, 2000000, false, nullptr);
    QCOMPARE(dialog.rangeText(), QString("[0.10ms,02s00ms]"));
    QVERIFY(dialog.hoursField()->isHidden() && dialog.minutesField()->isHidden());
    QCOMPARE(dialog.millisecondsField()->value(), 1.5);

    // Ninety minutes is 5400000000 microseconds, beyond a 32-bit int, so the ll suffix must stand
    // on the first factor for the whole product to be computed in 64 bits.
    OxExpTimeEditDialog hours(0, 100, 90ll * 60 * 1000000, false, nullptr);
    QVERIFY(!hours.hoursField()->isHidden());
    hours.hoursField()->setValue(1);
    hours.minutesField()->setValue(10);
    hours.onOkReleased();
    QCOMPARE(hours.result(), int(QDialog::Accepted));
    // One hour and ten minutes is 4200 s, or 4200000000 microseconds. The handler is called
    // directly, so the dialog need not be opened for the result to be set.
    QCOMPARE(hours.value(), 4200000000ll);
  }

  // The dialog opens with the leading unit's field selected: a number typed
  // there is the new time, not a mix with the old value's smaller units;
  // arrows still step the field alone.
  void exposureDialogTypedValueReplacesTheTime_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qlonglong>("expected");
    QTest::newRow("10 over 1.3 s") << "10" << 10000000ll;
    // An empty text stands for the arrow key. From 1.3 s it raises the seconds from 1 to 2 and
    // keeps the 300 ms, giving 2300000; typing 10 drops them and gives 10000000.
    QTest::newRow("arrow up over 1.3 s") << "" << 2300000ll;
  }
  void exposureDialogTypedValueReplacesTheTime() {
    QFETCH(QString, typed);
    QFETCH(qlonglong, expected);
    OxExpTimeEditDialog dialog(1300000, 100, 60000000, false, nullptr);
    dialog.show();
    // Keyboard focus exists only in an active window; without this wait focusWidget could be null.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    // A spin box does its editing in a child line edit, so focus may be on the field or on that
    // child.
    QVERIFY(focus == dialog.secondsField() || focus->parentWidget() == dialog.secondsField());
    if (typed.isEmpty())
      QTest::keyClick(focus, Qt::Key_Up);
    else
      QTest::keyClicks(focus, typed);
    dialog.onOkReleased();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(qlonglong(dialog.value()), expected);
  }

  void exposureDialogRefusesOutOfRange() {
    OxExpTimeEditDialog dialog(1000, 100, 2000000, false, nullptr);
    dialog.secondsField()->setValue(0);
    dialog.millisecondsField()->setValue(0);
    // The answerer has to exist before OK is handled, because the message box opens inside that
    // call and would otherwise wait for a user.
    DialogAnswerer ok({kMsgOk});
    dialog.onOkReleased();
    QCOMPARE(ok.shown.size(), 1);
    QCOMPARE(ok.shown.first().text, QString("The exposure time must lie between 0.10ms and 02s00ms."));
    QVERIFY(dialog.result() != int(QDialog::Accepted));

    OxExpTimeEditDialog ms(1, 1, 1000, true, nullptr);
    // In millisecond mode the value is a whole number of milliseconds: 1.5 is cut to 1, not
    // rounded up to 2.
    ms.millisecondsField()->setValue(1.5);
    ms.onOkReleased();
    QCOMPARE(ms.value(), 1ll);
  }

  // Both limits are times the dialog takes, not only the times between them.
  void exposureDialogTakesItsLimits_data() {
    QTest::addColumn<int>("seconds");
    QTest::addColumn<double>("milliseconds");
    QTest::addColumn<qlonglong>("expected");
    QTest::newRow("maximum, 2 s") << 2 << 0.0 << 2000000ll;
    // 0.1 has no exact binary form, yet the conversion must arrive at exactly 100 microseconds; 99
    // would fall below the minimum and be refused.
    QTest::newRow("minimum, 0.1 ms") << 0 << 0.1 << 100ll;
  }
  void exposureDialogTakesItsLimits() {
    QFETCH(int, seconds);
    QFETCH(double, milliseconds);
    QFETCH(qlonglong, expected);
    OxExpTimeEditDialog dialog(1000, 100, 2000000, false, nullptr);
    dialog.secondsField()->setValue(seconds);
    dialog.millisecondsField()->setValue(milliseconds);
    DialogAnswerer ok({kMsgOk});
    dialog.onOkReleased();
    // The answerer keeps an unexpected refusal from blocking the run, and its empty list proves
    // that no message appeared.
    QVERIFY(ok.shown.isEmpty());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(qlonglong(dialog.value()), expected);
  }

  // The frequency radios report any change with the matching exposure step;
  // the one switched off reports nothing.
  void lightFrequencySteps() {
    OxPowerPanel panel(nullptr);
    QSignalSpy codes(&panel, &OxPowerPanel::clickedLightFrequency);
    QSignalSpy steps(&panel, &OxPowerPanel::expTimeStepChanged);
    panel.radio(0)->click();
    panel.radio(2)->click();
    // A change by code is reported like a click, and repeating the same setting is not, so the
    // four actions give three reports.
    panel.setLightFrequency(1, true);
    panel.setLightFrequency(1, true);
    QCOMPARE(codes.count(), 3);
    QCOMPARE(codes.at(0).at(0).toInt(), 0);
    QCOMPARE(steps.at(0).at(0).toFloat(), 8.333333f);
    QCOMPARE(codes.at(1).at(0).toInt(), 2);
    QCOMPARE(steps.at(1).at(0).toFloat(), 0.001f);
    QCOMPARE(codes.at(2).at(0).toInt(), 1);
    QCOMPARE(steps.at(2).at(0).toFloat(), 10.0f);
  }

  void modeSettersAndTheirBodies() {
    OxSamplePanel sample(nullptr);
    sample.setSampleMode(2, true);
    QVERIFY(!sample.body()->isEnabled());
    OxBitdepthPanel bits(nullptr);
    // Depth 12 names the second radio "12 bits" and makes it usable. Depth 8 disables it and gives
    // it the text "16 bits" again.
    bits.setBitDepth(12, 1, true);
    QVERIFY(bits.radio(1)->isEnabled() && bits.radio(1)->isChecked());
    QCOMPARE(bits.radio(1)->text(), QString("12 bits"));
    bits.setBitDepth(8, 0, true);
    QVERIFY(bits.radio(0)->isChecked() && !bits.radio(1)->isEnabled());
    QCOMPARE(bits.radio(1)->text(), QString("16 bits"));
    OxGainPanel gain(nullptr);
    QSignalSpy modes(&gain, &OxGainPanel::clickedGain);
    gain.setGainMode(1, 2, true);
    QVERIFY(gain.radio(OxGainPanel::kMcg)->isChecked());
    QVERIFY(gain.radio(OxGainPanel::kHdr)->isHidden());
    // The gain mode was set by code, and unlike the light frequency it reports clicks alone.
    QCOMPARE(modes.count(), 0);
    gain.setGainMode(0, 2, true);
    QVERIFY(!gain.body()->isEnabled());
    OxChromaPanel chroma(nullptr, 1);
    QSignalSpy colour(&chroma, &OxChromaPanel::clickedColorMode);
    chroma.radio(2)->click();
    QCOMPARE(colour.count(), 1);
    QCOMPARE(colour.at(0).at(0).toBool(), false);
  }

  void processingPanel() {
    OxMiscPanel panel(nullptr);
    QSignalSpy lowNoise(&panel, &OxMiscPanel::enableLowNoise);
    QSignalSpy antiShutter(&panel, &OxMiscPanel::setAntiShutter);
    QSignalSpy debayer(&panel, &OxMiscPanel::DebayerCbbIndexChanged);
    panel.lowNoiseBox()->click();
    panel.lowNoiseBox()->click();
    panel.antiShutterBox()->click();
    QCOMPARE(lowNoise.count(), 2);
    QCOMPARE(lowNoise.at(0).at(0).toInt(), 1);
    QCOMPARE(lowNoise.at(1).at(0).toInt(), 0);
    // The anti-shutter signal passes 2, the number Qt uses for a checked box, while low noise
    // passes 1 and 0. Receivers must not compare both with 1.
    QCOMPARE(antiShutter.at(0).at(0).toInt(), 2);
    // With true as the second argument the choice is made silently; with false the same setter
    // reports the change.
    panel.setDebayer(2, true);
    QCOMPARE(debayer.count(), 0);
    panel.setDebayer(1, false);
    QCOMPARE(debayer.count(), 1);
    QSignalSpy sharp(&panel, &OxMiscPanel::valueSharpnessChanged);
    panel.setSharpness(120, 0, 500);
    QCOMPARE(panel.sharpness().slider->maximum(), 500);
    QCOMPARE(panel.sharpness().value->text(), QString("120"));
    QCOMPARE(sharp.count(), 1);
  }

  // Switching the cooler on drives the fan to its top; the fan at 0 switches
  // the cooler off.
  void coolerAndFan() {
    OxTecPanel panel(nullptr);
    // The setter takes tenths of a degree while the box shows whole degrees: -500 becomes -50, and
    // -155 becomes -15 because the fraction is cut towards zero.
    panel.setTargetTemperature(-155, -500, 300);
    QCOMPARE(panel.targetBox()->minimum(), -50);
    QCOMPARE(panel.targetBox()->value(), -15);
    // The fan starts at 0 with a top of 3 before the spies are attached, so the rise to 3 below
    // can come only from switching the cooler on.
    panel.setFanSpeed(0, 0, 3);
    QSignalSpy status(&panel, &OxTecPanel::tecStatusChanged);
    QSignalSpy fan(&panel, &OxTecPanel::fanSpeedLevelChanged);
    panel.onRadio()->click();
    // last() on an empty spy is not allowed, so the list is checked first. The comparisons use the
    // last report because one action may cause several.
    QVERIFY(!status.isEmpty());
    QCOMPARE(status.last().at(0).toBool(), true);
    QCOMPARE(status.last().at(1).toInt(), -15);
    QCOMPARE(panel.fanSlider()->value(), 3);
    panel.fanSlider()->setValue(0);
    QVERIFY(panel.offRadio()->isChecked());
    QCOMPARE(status.last().at(0).toBool(), false);
    QCOMPARE(fan.last().at(0).toInt(), 0);
    panel.setTecEnabled(false);
    QVERIFY(!panel.targetBox()->isEnabled() && !panel.applyButton()->isEnabled());
  }

  void blackBalanceRows() {
    OxBBPanel panel(nullptr);
    panel.setRange(OxBBPanel::kRed, 0, 31);
    QSignalSpy red(&panel, &OxBBPanel::valueBBRedChanged);
    // 40 is cut to the range's end, and the slider, the signal and the text all agree on 31.
    panel.setValue(OxBBPanel::kRed, 40);
    QCOMPARE(panel.value(OxBBPanel::kRed), 31);
    QCOMPARE(red.at(0).at(0).toInt(), 31);
    QCOMPARE(panel.row(OxBBPanel::kRed).value->text(), QString("31"));
    panel.showGrayControls();
    QVERIFY(panel.row(OxBBPanel::kRed).slider->isHidden() && !panel.row(OxBBPanel::kGray).slider->isHidden());
    panel.showColorControls();
    QVERIFY(!panel.row(OxBBPanel::kBlue).slider->isHidden() && panel.row(OxBBPanel::kGray).slider->isHidden());
  }

  void correctionPanels() {
    OxFfcPanel flat(nullptr);
    QCOMPARE(flat.countBox()->value(), 10);
    QCOMPARE(flat.countBox()->maximum(), 99);
    // The correction box stays locked until setStatusEnabled allows it; only then can the click
    // below have an effect.
    QVERIFY(!flat.enableBox()->isEnabled());
    QSignalSpy capture(&flat, &OxFfcPanel::clickedFfcCapture);
    flat.countBox()->setValue(25);
    flat.captureButton()->click();
    QCOMPARE(capture.at(0).at(0).toInt(), 25);
    QSignalSpy status(&flat, &OxFfcPanel::ffcStatusChanged);
    flat.setStatusEnabled(true);
    flat.enableBox()->click();
    flat.setStatus(false);
    // One report is from the click that switches correction on and one from setStatus, so here a
    // change by code is reported too.
    QCOMPARE(status.count(), 2);
    QCOMPARE(status.at(1).at(0).toBool(), false);
  }

  // The trigger panel: source list, PWM and counter sources, run buttons.
  void triggerPanel() {
    OxTriggerPanel panel(nullptr);
    QSignalSpy sources(&panel, &OxCapturePanel::triggerSourceChange);
    panel.setTriggerSources(NX_MODEL_FLAG_TRIGGER_SOFTWARE | NX_MODEL_FLAG_TRIGGER_EXTERNAL, true);
    QCOMPARE(panel.sourceCombo()->count(), 6);
    QCOMPARE(sources.count(), 0);  // refilling reports nothing
    // The time is 2.5 hours with a maximum of 99 hours. Both exceed 32 bits in microseconds, which
    // is why the literals are ull.
    panel.setTriggerTime(9000000000ull, 99ull * 3600000000ull);
    panel.sourceCombo()->setCurrentIndex(4);  // PWM
    for (int f = 0; f < OxTriggerPanel::kTimeFields; ++f)
      QVERIFY(!panel.timeField(OxTriggerPanel::TimeField(f))->isEnabled());
    QVERIFY(!panel.countField()->isEnabled());
    panel.sourceCombo()->setCurrentIndex(3);  // counter
    QVERIFY(panel.timeField(OxTriggerPanel::kHours)->isEnabled());
    QVERIFY(!panel.countField()->isEnabled());

    QSignalSpy triggers(&panel, &OxCapturePanel::trigger);
    // The button is enabled by force because a disabled one would ignore the click anyway. The
    // silence then shows that the source itself is checked.
    panel.sequenceButton()->setEnabled(true);
    QTest::mouseClick(panel.sequenceButton(), Qt::LeftButton);  // not the software source
    QCOMPARE(triggers.count(), 0);
    panel.sourceCombo()->setCurrentIndex(5);  // software
    QTest::mouseClick(panel.singleButton(), Qt::LeftButton);
    QCOMPARE(triggers.count(), 1);
    QCOMPARE(triggers.at(0).at(0).value<eTriggerType>(), kTriggerSingle);
    QCOMPARE(panel.singleButton()->text(), langText("ids_stop"));
    // Resetting is not just a change of labels: it also sends a stop trigger to whoever listens.
    panel.resetTriggerButtons();
    QCOMPARE(triggers.last().at(0).value<eTriggerType>(), kTriggerStop);
    QCOMPARE(panel.singleButton()->text(), langText("ids_si"));

    QSignalSpy times(&panel, &OxCapturePanel::triggerTimeChange);
    // The hours are cleared first, or the 2 hours from the earlier time would be added. The
    // minutes field takes more than 59, and 90 minutes give 5400000000 microseconds.
    panel.timeField(OxTriggerPanel::kHours)->setValue(0);
    panel.timeField(OxTriggerPanel::kMinutes)->setValue(90);
    QCOMPARE(panel.triggerTime(), 5400000000ull);
    QCOMPARE(times.last().at(0).toULongLong(), 5400000000ull);
    // The braces zero the whole table, so the one maximum set below is the only limit that is not
    // 0.
    ParamsCfg cfg{};
    cfg[kParamTriggerExpo].maximum = 10000000;
    panel.setTriggerEnabled(false, cfg);
    for (int f = 0; f < OxTriggerPanel::kTimeFields; ++f)
      QVERIFY(!panel.timeField(OxTriggerPanel::TimeField(f))->isEnabled());
  }

  // A control its panel disables reads as disabled: its text is drawn
  // clearly lighter than when it is enabled (the trigger group's buttons
  // while the panel is in video mode).
  void disabledControlsLookDisabled() {
    // The darkest pixel stands for the text, so a higher result means paler writing.
    const auto darkest = [](QWidget* w) {
      const QImage image = w->grab().toImage();
      int ink = 255;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ink = qMin(ink, qGray(image.pixel(x, y)));
      return ink;
    };
    OxTriggerPanel panel(nullptr);
    panel.setTriggerSources(NX_MODEL_FLAG_TRIGGER_SOFTWARE, false);
    panel.resize(360, 700);
    panel.show();
    panel.setVideoMode(true);
    QVERIFY(!panel.singleButton()->isEnabled());
    const int disabledInk = darkest(panel.singleButton());
    panel.setVideoMode(false);
    QVERIFY(panel.singleButton()->isEnabled());
    const int enabledInk = darkest(panel.singleButton());
    // The limit is a difference between two pictures of the same button, so it does not depend on
    // the theme's exact colours.
    QVERIFY2(disabledInk >= enabledInk + 60,
             qPrintable(QString("disabled %1, enabled %2").arg(disabledInk).arg(enabledInk)));
    // The panel's title is a button that takes no clicks: it keeps the dark text.
    OxToolButton* title = panel.header()->titleButton();
    QVERIFY(!title->isEnabled());
    // The icon is hidden so that its dark pixels cannot pass for dark text in the measurement.
    title->setIconHidden(true);
    QVERIFY2(darkest(title) <= enabledInk + 20, qPrintable(QString("title %1").arg(darkest(title))));
  }

  void waitDialogCountsDown() {
    OxTimerDialog wait(nullptr);
    // exec runs the event loop that the countdown needs, and the dialog accepts itself when the
    // time is up, with no user involved.
    wait.startCountdown(1);
    QCOMPARE(wait.exec(), int(QDialog::Accepted));
    OxTimerDialog zero(nullptr);
    // A wait of zero must still end the exec call that comes after it, so the dialog has to close
    // from inside the event loop. The counter goes one step past zero, hence the -1.
    zero.startCountdown(0);
    QCOMPARE(zero.exec(), int(QDialog::Accepted));
    QCOMPARE(zero.remaining(), -1);
  }
};

// The macro supplies main with a QApplication, which widgets need. The moc output is included
// below it because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(ControlPanelsTest)
#include "control_panels_test.moc"
