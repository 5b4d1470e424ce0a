/*
 * Builds the controls for video and trigger capture and turns user input into signals of the
 * capture panel. The setters put camera state into the widgets, and the lambdas connected while
 * building send user changes out, some of them only when the current mode takes the value. The
 * methods share m_running for the run buttons, m_ioControl for what a source index means, and
 * m_maxTriggerTime for which time fields are usable. initBody() creates the widgets, so it has to
 * run before the setters and getters.
 */
#include "trigger_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include "common/lang.h"
#include "imagepro/exposure_values.h"
#include "nerilux.h"
#include "slider_rows.h"

namespace {
// Rows of the list that setTriggerSources() fills under I/O control: five external entries take 0
// to 4 and software follows at 5. Reordering the keys there means changing these numbers too.
constexpr int kSoftwareWithIo = 5, kPwmWithIo = 4, kCounterWithIo = 3;
}  // namespace

// The call belongs in this constructor: made from a base constructor, a virtual call would not
// reach the overrides of this class.
OxTriggerPanel::OxTriggerPanel(QWidget* host) : OxCapturePanel(host) { initPanel(); }

void OxTriggerPanel::initBody() {
  auto* column = new QVBoxLayout;
  QLayout* capture = buildCaptureControls();  // buttons and the resolution grid
  column->addLayout(capture);
  auto* gainGrid = new QGridLayout;
  m_gain = makePanelSlider();
  m_gainValue = new QLabel("1.00");
  gainGrid->addWidget(new QLabel(langText("ids_gain")), 0, 0, Qt::AlignLeft);
  gainGrid->addWidget(m_gainValue, 0, 7, Qt::AlignRight);
  gainGrid->addWidget(m_gain, 1, 0, 1, 8);
  column->addLayout(gainGrid);
  m_video = new QRadioButton(labelText("IDD_CAMERATRIGGER.vm"));
  m_video->setChecked(true);
  column->addWidget(m_video);
  m_videoGroup = new QGroupBox;
  m_videoGroup->setLayout(buildVideoGroup());
  column->addWidget(m_videoGroup);
  m_trigger = new QRadioButton(labelText("IDD_CAMERATRIGGER.tr"));
  column->addWidget(m_trigger);
  m_triggerGroup = new QGroupBox;
  m_triggerGroup->setLayout(buildTriggerGroup());
  column->addWidget(m_triggerGroup);

  connect(m_gain, &QSlider::valueChanged, this, [this](int v) {
    // Automatic exposure in video mode silences the slider, so a gain shown there is not sent back
    // as a request. In trigger mode the gain is reported even with the box checked.
    if (!isAutoExposure() || isTriggerMode()) emit expGainValueChanged(v);
  });
  connect(m_gain, &QSlider::sliderPressed, this, &OxCapturePanel::sliderPressed);
  connect(m_gain, &QSlider::sliderReleased, this, &OxCapturePanel::sliderReleased);
  // clicked() comes from the user and not from setChecked(), so setVideoMode() can check a radio
  // button without calling itself again.
  connect(m_video, &QRadioButton::clicked, this, [this] { setVideoMode(true); });
  connect(m_trigger, &QRadioButton::clicked, this, [this] { setVideoMode(false); });
  makeBody(column);
}

QLayout* OxTriggerPanel::buildVideoGroup() {
  auto* grid = new QGridLayout;
  m_auto = new QCheckBox(labelText("ids_autoe"));
  grid->addWidget(m_auto, 0, 0, 1, 8, Qt::AlignLeft);
  m_target = makePanelSlider();
  // The range comes first because setValue() clamps to the current range. The label below gets its
  // 120 by hand, as valueChanged is not connected yet.
  m_target->setRange(16, 220);
  m_target->setValue(120);
  m_targetValue = new QLabel("120");
  grid->addWidget(new QLabel(langText("ids_expta")), 2, 0, Qt::AlignLeft);
  grid->addWidget(m_targetValue, 2, 7, Qt::AlignRight);
  grid->addWidget(m_target, 3, 0, 1, 8);
  m_exposure = makePanelSlider();
  m_timeButton = makeTimeButton();
  grid->addWidget(new QLabel(langText("ids_expti")), 4, 0, Qt::AlignLeft);
  grid->addWidget(m_timeButton, 4, 7, Qt::AlignRight);
  grid->addWidget(m_exposure, 5, 0, 1, 8);
  connect(m_auto, &QCheckBox::toggled, this, &OxCapturePanel::aexpStateChanged);
  connect(m_target, &QSlider::valueChanged, this, [this](int v) {
    // The number follows the slider in any case, but the target is reported under automatic
    // exposure only.
    if (isAutoExposure()) emit expTgtValueChanged(v);
    setTargetText(v);
  });
  connect(m_exposure, &QSlider::valueChanged, this, [this](int v) {
    // Requires the handle to be held down, so a position set by setExposureTime() while it is up
    // is not reported as a user's choice.
    if (m_exposure->isSliderDown() && !isAutoExposure()) emit expTimeValueChanged(v);
  });
  for (QSlider* s : {m_target, m_exposure}) {
    connect(s, &QSlider::sliderPressed, this, &OxCapturePanel::sliderPressed);
    connect(s, &QSlider::sliderReleased, this, &OxCapturePanel::sliderReleased);
  }
  connect(m_exposure, &QSlider::sliderReleased, this, &OxCapturePanel::expTimeSliderReleased);
  connect(m_timeButton, &QPushButton::clicked, this, &OxCapturePanel::valueExpTimeEdit);
  return grid;
}

QLayout* OxTriggerPanel::buildTriggerGroup() {
  auto* grid = new QGridLayout;
  m_source = new QComboBox;
  grid->addWidget(new QLabel(langText("IDD_CAMERATRIGGER.ts")), 0, 0, Qt::AlignLeft);
  grid->addWidget(m_source, 0, 2, Qt::AlignRight);
  grid->addWidget(new QLabel(langText("ids_expti")), 1, 0, Qt::AlignLeft);
  auto* times = new QGridLayout;
  // Both arrays follow the order of TimeField. Minutes and seconds may exceed 59; triggerTime()
  // simply adds them up.
  const int maxima[kTimeFields] = {99, 99, 99, 999, 999};
  const QString units[kTimeFields] = {"h", "m", "s", "ms", langText("ids_us")};
  for (int i = 0; i < kTimeFields; ++i) {
    m_time[i] = new QSpinBox;
    m_time[i]->setRange(0, maxima[i]);
    // A field spans three grid columns with its unit above the middle one: for i = 3 the field
    // covers columns 9 to 11 and "ms" sits in column 10.
    times->addWidget(new QLabel(units[i]), 0, 3 * i + 1);
    times->addWidget(m_time[i], 1, 3 * i, 1, 3);
    connect(m_time[i], qOverload<int>(&QSpinBox::valueChanged), this,
            [this] { emit triggerTimeChange(qulonglong(triggerTime())); });
  }
  grid->addLayout(times, 2, 0, 1, 3, Qt::AlignCenter);
  m_single = new QPushButton(labelText("ids_si"));
  m_loop = new QPushButton(labelText("IDD_CAMERATRIGGER.lp"));
  m_sequence = new QPushButton(labelText("ids_sq"));
  m_option = new QPushButton(labelText("ids_option"));
  m_count = new QSpinBox;
  m_count->setRange(1, 65534);
  grid->addWidget(m_single, 3, 0, Qt::AlignLeft);
  grid->addWidget(m_loop, 3, 2, Qt::AlignRight);
  grid->addWidget(m_sequence, 4, 0, Qt::AlignLeft);
  grid->addWidget(m_count, 4, 1, Qt::AlignLeft);
  grid->addWidget(m_option, 4, 2, Qt::AlignRight);
  connect(m_single, &QPushButton::pressed, this, [this] { onRunPressed(m_single, kTriggerSingle, "ids_si"); });
  connect(m_loop, &QPushButton::pressed, this, [this] { onRunPressed(m_loop, kTriggerLoop, "IDD_CAMERATRIGGER.lp"); });
  connect(m_sequence, &QPushButton::pressed, this, [this] {
    // Checked here as well, because setTriggerEnabled() switches this button on without looking at
    // the source.
    if (isSoftwareSource()) onRunPressed(m_sequence, kTriggerSequence, "ids_sq");
  });
  connect(m_option, &QPushButton::clicked, this, &OxCapturePanel::btnOptionClicked);
  connect(m_count, qOverload<int>(&QSpinBox::valueChanged), this, &OxCapturePanel::triggerNumberChange);
  // The handle is kept so that setTriggerSources() can cut exactly this connection while it
  // refills the list.
  m_sourceLink =
      connect(m_source, qOverload<int>(&QComboBox::currentIndexChanged), this, &OxTriggerPanel::onTriggerSourceChanged);
  return grid;
}

// Works as a toggle: the first press shows the stop text and emits the given type, the next
// restores the text of idleKey and emits kTriggerStop. The one flag m_running serves all three run
// buttons.
void OxTriggerPanel::onRunPressed(QPushButton* button, eTriggerType type, const char* idleKey) {
  if (!m_running) {
    button->setText(labelText("ids_stop"));
    emit trigger(type);
  } else {
    button->setText(labelText(idleKey));
    emit trigger(kTriggerStop);
  }
  m_running = !m_running;
}

void OxTriggerPanel::restoreIdleTexts() {
  m_single->setText(labelText("ids_si"));
  m_sequence->setText(labelText("ids_sq"));
  m_loop->setText(labelText("IDD_CAMERATRIGGER.lp"));
}

// Emits kTriggerStop even when nothing was running, so callers need not check first.
void OxTriggerPanel::resetTriggerButtons() {
  m_running = false;
  restoreIdleTexts();
  emit trigger(kTriggerStop);
}

// An empty list has the current index -1, which counts as not software in both cases.
bool OxTriggerPanel::isSoftwareSource(int index) const { return m_ioControl ? index == kSoftwareWithIo : index == 0; }
bool OxTriggerPanel::isSoftwareSource() const { return isSoftwareSource(m_source->currentIndex()); }

// Adapts the controls to the source, then reports it. Under I/O control, index 4 turns off the
// time fields and the count, while index 3 turns off the count alone; in both cases the run
// buttons are off, since they need the software source.
void OxTriggerPanel::onTriggerSourceChanged(int index) {
  const bool software = isSoftwareSource(index);
  for (QPushButton* b : {m_single, m_loop, m_sequence}) b->setEnabled(software);
  const bool pwm = m_ioControl && index == kPwmWithIo;
  const bool counter = m_ioControl && index == kCounterWithIo;
  for (QSpinBox* f : m_time) f->setEnabled(!pwm);
  // The line above enables the fields without regard to the maximum, so the limit has to be
  // applied again.
  if (!pwm) limitTimeFields(m_maxTriggerTime);
  m_count->setEnabled(!pwm && !counter);
  emit triggerSourceChange(index);
}

// Fields of units the maximum does not reach are disabled, from the hours
// down to its leading unit.
void OxTriggerPanel::limitTimeFields(uint64_t maximum) {
  // Starts from all fields enabled, since an earlier, smaller maximum may have disabled some. A
  // maximum of 15,000,000 (15 s) then disables hours and minutes; 3,600,000,000 (1 h) disables
  // none, because the loop stops at the first nonzero part. Zero disables all five.
  for (QSpinBox* f : m_time) f->setEnabled(true);
  const TimeParts p = splitMicroseconds(maximum);
  const uint32_t parts[kTimeFields] = {p.hours, p.minutes, p.seconds, p.milliseconds, p.microseconds};
  for (int i = 0; i < kTimeFields && parts[i] == 0; ++i) m_time[i]->setEnabled(false);
}

void OxTriggerPanel::setItemEnabled(int item, bool on) {
  switch (item) {
    case kItemModeRadios:
      m_video->setEnabled(on);
      m_trigger->setEnabled(on);
      // Enabling the radio buttons must not wake the group of the mode that is not selected.
      m_videoGroup->setEnabled(on && !isTriggerMode());
      m_triggerGroup->setEnabled(on && isTriggerMode());
      break;
    case kItemTarget:
      m_target->setEnabled(on);
      break;
    case kItemExpTime:
      m_exposure->setEnabled(on);
      m_timeButton->setEnabled(on && expTimeEntryAllowed);
      break;
    case kItemGain:
      m_gain->setEnabled(on);
      break;
    case kItemSingleTrigger:
      m_single->setEnabled(on);
      break;
    case kItemLoopTrigger:
      m_loop->setEnabled(on);
      break;
    case kItemSequenceTrigger:
      m_sequence->setEnabled(on);
      break;
    default:
      break;
  }
  // The base class is told about every item, including those with no case above.
  OxCapturePanel::setItemEnabled(item, on);
}

// Exposure time and gain are the opposite of the target: one side is open to the user while the
// other is locked. Checking the box emits aexpStateChanged only if its state really changes.
void OxTriggerPanel::setAutoExposure(bool on) {
  m_auto->setChecked(on);
  setItemEnabled(kItemExpTime, !on);
  setItemEnabled(kItemGain, !on);
  setItemEnabled(kItemTarget, on);
}

bool OxTriggerPanel::isAutoExposure() const { return m_auto->isChecked(); }
bool OxTriggerPanel::isTriggerMode() const { return m_trigger->isChecked(); }
void OxTriggerPanel::setTarget(int v, int lo, int hi) { setSliderValue(m_target, v, lo, hi); }
void OxTriggerPanel::setGain(int v, int lo, int hi) { setSliderValue(m_gain, v, lo, hi); }

void OxTriggerPanel::setExposureTime(int position, int minimum, int maximum) {
  setTimeSlider(m_exposure, position, minimum, maximum);
}

void OxTriggerPanel::setTargetText(int value) { m_targetValue->setText(QString::number(value)); }
void OxTriggerPanel::setExposureTimeText(uint32_t microseconds) {
  m_timeButton->setText(exposureTimeText(microseconds));
}
// The value is in hundredths and is shown with one decimal: 250 gives "2.5".
void OxTriggerPanel::setGainText(int value) { m_gainValue->setText(QString("%1").arg(value / 100.0, 2, 'f', 1)); }
QString OxTriggerPanel::gainText() const { return m_gainValue->text(); }

void OxTriggerPanel::setTriggerEnabled(bool on, const ParamsCfg& cfg) {
  // The source is taken from cfg, not from the row the list shows at the moment.
  const bool software = isSoftwareSource(int(cfg[kParamTriggerSource].value));
  m_video->setEnabled(on);
  m_trigger->setEnabled(on);
  m_single->setEnabled(on && software);
  m_loop->setEnabled(on && software);
  m_sequence->setEnabled(on);
  m_option->setEnabled(on);
  m_source->setEnabled(on && cfg[kParamTriggerSource].enabled);
  m_count->setEnabled(on);
  // Stored even when switching off, because onTriggerSourceChanged() applies it later. The 0
  // passed below disables all time fields without losing the real maximum.
  m_maxTriggerTime = uint64_t(cfg[kParamTriggerExpo].maximum);
  limitTimeFields(on ? m_maxTriggerTime : 0);
  update();
}

// Serves both the radio buttons and the host, and emits captureModeChanged even if the mode was
// already set.
void OxTriggerPanel::setVideoMode(bool video) {
  (video ? m_video : m_trigger)->setChecked(true);
  const bool software = isSoftwareSource();
  m_single->setEnabled(software);
  m_loop->setEnabled(software);
  m_videoGroup->setEnabled(video);
  m_triggerGroup->setEnabled(!video);
  // Same condition as in the gain slider's lambda: the slider is locked exactly when its moves
  // would not be reported.
  m_gain->setEnabled(!(video && isAutoExposure()));
  emit captureModeChanged(video);
}

void OxTriggerPanel::setTriggerTime(uint64_t time, uint64_t maximum) {
  m_maxTriggerTime = maximum;
  limitTimeFields(maximum);
  const TimeParts p = splitMicroseconds(time);
  const uint32_t parts[kTimeFields] = {p.hours, p.minutes, p.seconds, p.milliseconds, p.microseconds};
  // Each field whose value changes emits triggerTimeChange, at a moment when the fields after it
  // still hold their old values.
  for (int i = 0; i < kTimeFields; ++i) m_time[i]->setValue(int(parts[i]));
}

// Refilling the list reports nothing.
void OxTriggerPanel::setTriggerSources(uint64_t flags, bool ioControl) {
  m_ioControl = ioControl;
  // clear() and the first addItem() change the current index, and each change would otherwise run
  // onTriggerSourceChanged() and emit triggerSourceChange.
  disconnect(m_sourceLink);
  m_source->clear();
  const bool software = flags & NX_MODEL_FLAG_TRIGGER_SOFTWARE, external = flags & NX_MODEL_FLAG_TRIGGER_EXTERNAL;
  QStringList keys;
  // The order of the keys fixes the indexes the other methods test: software comes last under I/O
  // control, and first without it.
  if (ioControl) {
    if (external)
      keys << "ids_ioctrlii"
           << "ids_ioctrlg0"
           << "ids_ioctrlg1"
           << "ids_ioctrlco"
           << "ids_ioctrlpw";
    if (software) keys << "ids_sw";
  } else {
    if (software) keys << "ids_sw";
    if (external) keys << "ids_extrigger";
  }
  for (const QString& key : keys) m_source->addItem(langText(qPrintable(key)));
  // With fewer than two entries there is nothing to choose.
  m_source->setEnabled(m_source->count() > 1);
  m_sourceLink =
      connect(m_source, qOverload<int>(&QComboBox::currentIndexChanged), this, &OxTriggerPanel::onTriggerSourceChanged);
}

void OxTriggerPanel::setTriggerSource(int index, bool enabled) {
  // Picking a different row runs onTriggerSourceChanged() and so reports the source; picking the
  // current row does neither.
  m_source->setCurrentIndex(index);
  m_source->setEnabled(enabled);
}

// Only the value: whether the camera counts a sequence's frames itself or
// the application fires one trigger a period and counts them, the count is
// the sequence's length, so the field is on whenever the trigger controls
// are (and the source takes a count), before a first run as after one.
void OxTriggerPanel::setTriggerCount(int count) { m_count->setValue(count); }

int OxTriggerPanel::exposureTime() const { return m_exposure->value(); }
int OxTriggerPanel::gain() const { return m_gain->value(); }

uint64_t OxTriggerPanel::triggerTime() const {
  // Microseconds need 64 bits: 99 h alone is 356,400,000,000. For 1 min 2 s 3 ms 4 us the sum goes
  // 62 s, 62,003 ms, 62,003,004 us. Disabled fields count too.
  const uint64_t ms = ((uint64_t(m_time[kHours]->value()) * 60 + uint64_t(m_time[kMinutes]->value())) * 60 +
                       uint64_t(m_time[kSeconds]->value())) *
                          1000 +
                      uint64_t(m_time[kMilliseconds]->value());
  return ms * 1000 + uint64_t(m_time[kMicroseconds]->value());
}
