/*
 * Builds the exposure controls and passes values both ways: the user's changes leave as signals,
 * and the host's setters move sliders, texts and enable states. The automatic box is the shared
 * state: it decides which slider may be used and which changes are reported. initBody creates the
 * target row or the low-light box, never both, so the code for these two tests for null. The other
 * setters use their controls unchecked and need the body to be built first.
 */
#include "exposure_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "common/lang.h"
#include "imagepro/exposure_values.h"

// The flag is fixed here because initBody chooses the controls by it.
OxExpPanel::OxExpPanel(QWidget* host, bool lowLight) : OxPanel(nullptr), m_host(host), m_lowLightKind(lowLight) {}

OxNExpPanel::OxNExpPanel(QWidget* host) : OxExpPanel(host, false) { initPanel(); }
OxLLExpPanel::OxLLExpPanel(QWidget* host) : OxExpPanel(host, true) { initPanel(); }

void OxExpPanel::initHeader() { makeHeader(":/images/exposure.svg", "ids_expandgain", m_host); }

// The sliders share one pair of signals, which do not tell which slider was pressed or released.
void OxExpPanel::connectSlider(QSlider* slider) {
  connect(slider, &QSlider::sliderPressed, this, &OxExpPanel::sliderPressed);
  connect(slider, &QSlider::sliderReleased, this, &OxExpPanel::sliderReleased);
}

void OxExpPanel::initBody() {
  auto* grid = new QGridLayout;
  m_auto = new QCheckBox(labelText("ids_autoe"));
  grid->addWidget(m_auto, 0, 0, 1, 8, Qt::AlignLeft);
  connect(m_auto, &QCheckBox::toggled, this, &OxExpPanel::stateAEChanged);
  if (m_lowLightKind) {
    m_lowLight = new QCheckBox(labelText("IDD_CAMERAEXPOSURE.ll"));
    m_lowLight->setEnabled(false);
    grid->addWidget(m_lowLight, 1, 0, 1, 8, Qt::AlignLeft);
    connect(m_lowLight, &QCheckBox::toggled, this, &OxExpPanel::stateLLCChanged);
  } else {
    m_target = addSliderRow(grid, 2, "ids_expta");
    // Range and value are set before the connection, so building the panel reports no target; that
    // is why the text is written by hand.
    m_target.slider->setRange(16, 220);
    m_target.slider->setValue(120);
    m_target.value->setText("120");
    connect(m_target.slider, &QSlider::valueChanged, this, &OxExpPanel::onTargetMoved);
    connectSlider(m_target.slider);
  }
  m_time = addSliderRow(grid, 4, "ids_expti", false);
  m_timeButton = makeTimeButton();
  grid->addWidget(m_timeButton, 4, 7, Qt::AlignRight);
  connect(m_timeButton, &QPushButton::clicked, this, &OxExpPanel::valueExpTimeEdit);
  connect(m_time.slider, &QSlider::valueChanged, this, &OxExpPanel::onTimeMoved);
  connectSlider(m_time.slider);
  // Qt calls receivers in the order they were connected, so the general sliderReleased goes out
  // before this one.
  connect(m_time.slider, &QSlider::sliderReleased, this, &OxExpPanel::expTimeSliderReleased);

  m_gain = addSliderRow(grid, 6, "ids_gain");
  m_gain.value->setText("1.00");
  connect(m_gain.slider, &QSlider::valueChanged, this, &OxExpPanel::onGainMoved);
  connectSlider(m_gain.slider);

  m_defaults = new QPushButton(labelText("ids_defaults"));
  connect(m_defaults, &QPushButton::clicked, this, &OxExpPanel::clickedExpDft);
  auto* column = new QVBoxLayout;
  column->addLayout(grid);
  column->addWidget(m_defaults);
  makeBody(column);
}

void OxExpPanel::onTargetMoved(int value) {
  // In manual mode the target is not reported, but its number still follows the slider.
  if (isAutoExposure()) emit valueAETgtChanged(value);
  setTargetText(value);
}

// Only the user's drag is reported: the host reads the final position when
// the slider is released, and code that moves the slider has its own time.
void OxExpPanel::onTimeMoved(int value) {
  if (m_time.slider->isSliderDown() && !isAutoExposure()) emit valueExpTimeChanged(value);
}

void OxExpPanel::onGainMoved(int value) {
  // While automatic exposure moves the gain, the text follows without the value being sent back as
  // a user's choice.
  if (!isAutoExposure()) emit valueExpGainChanged(value);
  setGainText(value);
}

// A request to enable is combined with the mode: the target can be used only in automatic mode,
// time and gain only in manual mode.
void OxExpPanel::setTargetEnabled(bool on) {
  if (m_target.slider) m_target.slider->setEnabled(on && isAutoExposure());
}

void OxExpPanel::setExposureTimeEnabled(bool on) {
  m_time.slider->setEnabled(on && !isAutoExposure());
  // Takes the state the slider has just been given, so it must come second. expTimeEditable is
  // read at this moment; a later change of the flag needs another call.
  m_timeButton->setEnabled(m_time.slider->isEnabled() && expTimeEditable);
}

void OxExpPanel::setGainEnabled(bool on) { m_gain.slider->setEnabled(on && !isAutoExposure()); }

void OxExpPanel::setLowLightEnabled(bool on) {
  if (m_lowLight) m_lowLight->setEnabled(on);
}

void OxExpPanel::setAutoEnabled(bool on) { m_auto->setEnabled(on); }
void OxExpPanel::setDefaultEnabled(bool on) { m_defaults->setEnabled(on); }

// The box tells its receivers first; the enable states then follow it.
void OxExpPanel::setAutoExposure(bool on) {
  // Has to come first, since the three setters below read the box. setChecked signals only a real
  // change, but the enable states are refreshed in either case.
  m_auto->setChecked(on);
  setExposureTimeEnabled(!on);
  setGainEnabled(!on);
  setTargetEnabled(on);
}

void OxExpPanel::setLowLight(bool on) {
  if (m_lowLight) m_lowLight->setChecked(on);
}

bool OxExpPanel::isAutoExposure() const { return m_auto->isChecked(); }

void OxExpPanel::setTarget(int value, int minimum, int maximum) {
  if (m_target.slider) setSliderValue(m_target.slider, value, minimum, maximum);
}

void OxExpPanel::setGain(int value, int minimum, int maximum) {
  setSliderValue(m_gain.slider, value, minimum, maximum);
}

void OxExpPanel::setExposureTime(int position, int minimum, int maximum) {
  setTimeSlider(m_time.slider, position, minimum, maximum);
}

int OxExpPanel::exposureTime() const { return m_time.slider->value(); }
int OxExpPanel::gain() const { return m_gain.slider->value(); }

void OxExpPanel::setTargetText(int value) {
  if (m_target.value) m_target.value->setText(QString::number(value));
}

void OxExpPanel::setExposureTimeText(uint32_t time) {
  // Widened before multiplying: 5,000,000 ms are 5,000,000,000 µs, more than 32 bits hold.
  const uint64_t us = expTimeInMs ? uint64_t(time) * 1000 : time;
  m_timeButton->setText(exposureTimeText(us));
}

void OxExpPanel::setGainText(int value) {
  // A value of 250 reads "250.0" on the low-light panel and "2.50" on the other, where the gain
  // counts in hundredths.
  m_gain.value->setText(m_lowLightKind ? QString("%1").arg(double(value), 2, 'f', 1)
                                       : QString("%1").arg(value / 100.0, 2, 'f', 2));
}

// Empty on the low-light panel, which has no target row.
QString OxExpPanel::targetText() const { return m_target.value ? m_target.value->text() : QString(); }
QString OxExpPanel::gainText() const { return m_gain.value->text(); }
