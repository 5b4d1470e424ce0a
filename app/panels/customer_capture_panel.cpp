#include "customer_capture_panel.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "common/dpi.h"
#include "common/lang.h"
#include "common/message_box.h"
#include "common/settings_store.h"

namespace {
QSpinBox* spinBox(int minimum, int maximum) {
  auto* box = new QSpinBox;
  box->setRange(minimum, maximum);
  return box;
}

QPushButton* stepButton(const char* text) {
  auto* b = new QPushButton(text);
  b->setFixedSize(dpiScaled(28), dpiScaled(28));
  return b;
}
}  // namespace

OxOemCapturePanel_MORAV::OxOemCapturePanel_MORAV(QWidget* host) : OxOemCapturePanel(host) {
  initPanel();
  loadSettings();
  setInfoTimerActive(true);
}

OxOemCapturePanel_MORAV::~OxOemCapturePanel_MORAV() {
  setInfoTimerActive(false);
  saveSettings();
}

void OxOemCapturePanel_MORAV::initBody() {
  auto* column = new QVBoxLayout;
  column->addLayout(buildCaptureControls());
  column->addWidget(buildFocusGroup());
  column->addWidget(buildLightGroup());
  column->addWidget(buildIntervalGroup());
  column->addWidget(buildWatermarkGroup());
  makeBody(column);
}

QWidget* OxOemCapturePanel_MORAV::buildFocusGroup() {
  auto* group = new QGroupBox(langText("ids_focus"), this);
  m_coarseUp = stepButton("+");
  m_coarseDown = stepButton("-");
  m_fineUp = stepButton("+");
  m_fineDown = stepButton("-");
  auto* rows = new QVBoxLayout;
  rows->setContentsMargins(0, 0, 0, 0);
  auto row = [rows](const char* key, QPushButton* up, QPushButton* down) {
    auto* r = new QHBoxLayout;
    r->setSpacing(20);
    r->setContentsMargins(0, 0, 0, 0);
    r->addWidget(new QLabel(langText(key)), 3);
    r->addWidget(up, 1);
    r->addWidget(down, 1);
    rows->addLayout(r);
  };
  row("IDD_CAMERAMOTOR.c", m_coarseUp, m_coarseDown);
  row("IDD_CAMERAMOTOR.f", m_fineUp, m_fineDown);
  m_focusMax = new QLabel;
  m_focusMin = new QLabel;
  auto* limits = new QVBoxLayout;
  limits->setContentsMargins(0, 0, 0, 0);
  limits->addWidget(m_focusMax);
  limits->addStretch(0);
  limits->addWidget(m_focusMin);
  m_focus = new QSlider(Qt::Vertical);
  auto* layout = new QHBoxLayout(group);
  layout->addLayout(rows);
  layout->addStretch(1);
  layout->addLayout(limits);
  layout->addWidget(m_focus);
  connect(m_coarseUp, &QPushButton::clicked, this, &OxOemCapturePanel_MORAV::onCoarseAddCkbClicked);
  connect(m_coarseDown, &QPushButton::clicked, this, &OxOemCapturePanel_MORAV::onCoarseReduceCkbClicked);
  connect(m_fineUp, &QPushButton::clicked, this, &OxOemCapturePanel_MORAV::onFineAddCkbClicked);
  connect(m_fineDown, &QPushButton::clicked, this, &OxOemCapturePanel_MORAV::onFineReduceCkbClicked);
  connect(m_focus, &QSlider::sliderReleased, this, &OxOemCapturePanel_MORAV::onFocusSliderReleased);
  return group;
}

QWidget* OxOemCapturePanel_MORAV::buildLightGroup() {
  auto* group = new QGroupBox(langText("ids_lightsource"), this);
  m_lightValue = new QLabel("0");
  m_light = new QSlider(Qt::Horizontal);
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(new QLabel(langText("ids_off")));
  row->addStretch(1);
  row->addWidget(m_lightValue);
  row->addStretch(1);
  row->addWidget(new QLabel(langText("ids_high")));
  auto* layout = new QVBoxLayout(group);
  layout->addLayout(row);
  layout->addWidget(m_light);
  connect(m_light, &QSlider::sliderMoved, this, &OxOemCapturePanel_MORAV::onLightSliderMoved);
  return group;
}

QWidget* OxOemCapturePanel_MORAV::buildIntervalGroup() {
  auto* group = new QGroupBox(langText("ids_dspz"), this);
  m_minutes = spinBox(0, 999);
  m_seconds = spinBox(0, 60);
  m_continuous = new QRadioButton(langText("IDD_CAMERATRIGGER.lp"));
  m_countRadio = new QRadioButton(langText("ids_capnum"));
  m_count = spinBox(1, 9999);
  m_totalRadio = new QRadioButton(langText("ids_captt"));
  m_hours = spinBox(0, 199);
  m_totalMinutes = spinBox(0, 59);
  m_lightBox = new QCheckBox(langText("ids_capls"));
  m_lead = spinBox(1, 3600);
  auto* grid = new QGridLayout;
  grid->setContentsMargins(0, 0, 0, 0);
  auto label = [](const char* key) { return new QLabel(langText(key)); };
  grid->addWidget(label("ids_capspan"), 0, 0, 1, 8);
  grid->addWidget(m_minutes, 0, 8, 1, 2);
  grid->addWidget(label("ids_ssmi"), 0, 10);
  grid->addWidget(m_seconds, 0, 11, 1, 2);
  grid->addWidget(label("ids_ssec"), 0, 13);
  grid->addWidget(m_continuous, 1, 0, 1, 8);
  grid->addWidget(m_countRadio, 2, 0, 1, 8);
  grid->addWidget(m_count, 2, 8, 1, 6);
  grid->addWidget(m_totalRadio, 3, 0, 1, 8);
  grid->addWidget(m_hours, 3, 8, 1, 2);
  grid->addWidget(label("ids_sshr"), 3, 10);
  grid->addWidget(m_totalMinutes, 3, 11, 1, 2);
  grid->addWidget(label("ids_ssmi"), 3, 13);
  grid->addWidget(m_lightBox, 4, 0, 1, 8);
  grid->addWidget(m_lead, 4, 8, 1, 5);
  grid->addWidget(label("ids_ssec"), 4, 13);
  m_start = new QPushButton(QIcon(":/images/moravstart.svg"), langText("ids_strtdspz"), this);
  m_start->setFixedHeight(g_largeIconSize);
  auto* layout = new QVBoxLayout(group);
  layout->addLayout(grid);
  layout->addWidget(m_start);
  for (QRadioButton* r : {m_continuous, m_countRadio, m_totalRadio})
    connect(r, &QRadioButton::clicked, this, &OxOemCapturePanel_MORAV::onCapModeRadioClicked);
  connect(m_lightBox, &QCheckBox::clicked, this, &OxOemCapturePanel_MORAV::onCapCompCkbClicked);
  connect(m_start, &QPushButton::clicked, this, &OxOemCapturePanel_MORAV::onCapBtnClicked);
  return group;
}

QWidget* OxOemCapturePanel_MORAV::buildWatermarkGroup() {
  auto* group = new QGroupBox(this);
  m_dateLabel = new QLabel;
  m_timeLabel = new QLabel;
  m_tempLabel = new QLabel;
  m_dateBox = new QCheckBox(langText("ids_date"));
  m_timeBox = new QCheckBox(langText("ids_time"));
  m_tempBox = new QCheckBox(langText("ids_stemp"));
  auto* values = new QHBoxLayout;
  values->setContentsMargins(0, 0, 0, 0);
  const std::pair<const char*, QLabel*> parts[] = {
      {"ids_date", m_dateLabel}, {"ids_time", m_timeLabel}, {"ids_stemp", m_tempLabel}};
  for (const auto& [key, value] : parts) {
    values->addStretch(0);
    values->addWidget(new QLabel(langText(key) + ":"));
    values->addWidget(value);
  }
  values->addStretch(0);
  auto* boxes = new QHBoxLayout;
  boxes->setContentsMargins(0, 0, 0, 0);
  for (QCheckBox* b : {m_dateBox, m_timeBox, m_tempBox}) {
    boxes->addStretch(0);
    boxes->addWidget(b);
    connect(b, &QCheckBox::clicked, this, &OxOemCapturePanel_MORAV::onInfoCkbClicked);
  }
  boxes->addStretch(0);
  auto* layout = new QVBoxLayout(group);
  layout->addLayout(values);
  layout->addWidget(new QLabel(langText("ids_watermark")));
  layout->addLayout(boxes);
  return group;
}

QRadioButton* OxOemCapturePanel_MORAV::modeRadio(int mode) const {
  return mode == 1 ? m_countRadio : mode == 2 ? m_totalRadio : m_continuous;
}

QCheckBox* OxOemCapturePanel_MORAV::watermarkBox(int i) const {
  return i == 0 ? m_dateBox : i == 1 ? m_timeBox : m_tempBox;
}

QPushButton* OxOemCapturePanel_MORAV::focusButton(bool coarse, bool up) const {
  if (coarse) return up ? m_coarseUp : m_coarseDown;
  return up ? m_fineUp : m_fineDown;
}

void OxOemCapturePanel_MORAV::loadSettings() {
  const auto s = openSettingsStore();
  m_dateBox->setChecked(s->value("OemCaptureWatermarkDate", false).toBool());
  m_timeBox->setChecked(s->value("OemCaptureWatermarkTime", false).toBool());
  m_tempBox->setChecked(s->value("OemCaptureWatermarkTemp", false).toBool());
  const int interval = s->value("OemCaptureTime", m_defaultInterval).toInt();
  m_minutes->setValue(interval / 60);
  m_seconds->setValue(interval % 60);
  m_count->setValue(s->value("OemCaptureNumber", m_defaultCount).toInt());
  const int total = s->value("OemCaptureTotalTime", m_defaultTotalTime).toInt();
  m_hours->setValue(total / 3600);
  m_totalMinutes->setValue((total % 3600) / 60);
  m_lead->setValue(s->value("OemCaptureLightComp", m_defaultLightLead).toInt());
  setCaptureMode(s->value("OemCaptureMode", 0).toInt());
  m_lightBox->setChecked(s->value("OemCaptureLight", 0).toInt() != 0);
  m_lead->setEnabled(m_lightBox->isChecked());
  m_rememberedLight = s->value("OemCaptureLightVal", -1).toInt();
}

void OxOemCapturePanel_MORAV::saveSettings() {
  const auto s = openSettingsStore();
  s->setValue("OemCaptureTime", m_minutes->value() * 60 + m_seconds->value());
  s->setValue("OemCaptureNumber", m_count->value());
  s->setValue("OemCaptureTotalTime", m_hours->value() * 3600 + m_totalMinutes->value() * 60);
  s->setValue("OemCaptureLightComp", m_lead->value());
  s->setValue("OemCaptureWatermarkDate", m_dateBox->isChecked());
  s->setValue("OemCaptureWatermarkTime", m_timeBox->isChecked());
  s->setValue("OemCaptureWatermarkTemp", m_tempBox->isChecked());
  s->setValue("OemCaptureMode", m_continuous->isChecked() ? 0 : m_countRadio->isChecked() ? 1 : 2);
  s->setValue("OemCaptureLight", m_lightBox->isChecked() ? 1 : 0);
  s->setValue("OemCaptureLightVal", m_light->value());
}

void OxOemCapturePanel_MORAV::setItemEnabled(int item, bool on) {
  if (item == kItemCustomer) {
    for (QWidget* w : std::initializer_list<QWidget*>{m_coarseUp, m_coarseDown, m_fineUp, m_fineDown, m_focus, m_light,
                                                      m_minutes, m_seconds, m_continuous, m_countRadio, m_totalRadio,
                                                      m_lightBox, m_start, m_dateBox, m_timeBox, m_tempBox})
      w->setEnabled(on);
    m_count->setEnabled(on && m_countRadio->isChecked());
    m_hours->setEnabled(on && m_totalRadio->isChecked());
    m_totalMinutes->setEnabled(on && m_totalRadio->isChecked());
    m_lead->setEnabled(on && m_lightBox->isChecked());
  }
  OxCapturePanel::setItemEnabled(item, on);
}

// The slider runs inverted: the top is the motor's maximum position.
void OxOemCapturePanel_MORAV::setFocusPosition(int value, int minimum, int maximum) {
  if (minimum != 0 || maximum != 0) m_focus->setRange(minimum, maximum);
  m_focus->setValue(m_focus->maximum() - value);
  m_focusMax->setText(QString::number(maximum));
  m_focusMin->setText(QString::number(minimum));
}

// A level remembered from the last run is brought into the camera's range
// and handed to the camera when it differs from the camera's own.
void OxOemCapturePanel_MORAV::setLightLevel(int value, int minimum, int maximum) {
  if (maximum <= minimum) return;
  m_light->setRange(minimum, maximum);
  if (m_rememberedLight < 0) {
    m_rememberedLight = value;
  } else {
    m_rememberedLight = qBound(minimum, m_rememberedLight, maximum);
    if (m_rememberedLight != value) emit lightValueChanged(m_rememberedLight);
  }
  m_lightValue->setText(QString::number(m_rememberedLight));
  m_light->setValue(m_rememberedLight);
}

void OxOemCapturePanel_MORAV::onLightSliderMoved(int value) {
  m_lightValue->setText(QString::number(value));
  emit lightValueChanged(value);
}

void OxOemCapturePanel_MORAV::stepFocus(int step) {
  const int target = m_focus->value() + step;
  m_focus->setValue(target);
  emit focusValueChanged(m_focus->maximum() - target);
}

void OxOemCapturePanel_MORAV::onCoarseAddCkbClicked() { stepFocus(m_coarseStep); }
void OxOemCapturePanel_MORAV::onCoarseReduceCkbClicked() { stepFocus(-m_coarseStep); }
void OxOemCapturePanel_MORAV::onFineAddCkbClicked() { stepFocus(m_fineStep); }
void OxOemCapturePanel_MORAV::onFineReduceCkbClicked() { stepFocus(-m_fineStep); }

void OxOemCapturePanel_MORAV::onFocusSliderReleased() { emit focusValueChanged(m_focus->maximum() - m_focus->value()); }

void OxOemCapturePanel_MORAV::setCaptureMode(int mode) {
  m_mode = mode;
  if (mode == 1) {
    m_countRadio->setChecked(true);
    m_count->setEnabled(m_countRadio->isEnabled());
    m_hours->setEnabled(false);
    m_totalMinutes->setEnabled(false);
  } else if (mode == 2) {
    m_totalRadio->setChecked(true);
    m_count->setEnabled(false);
    m_hours->setEnabled(m_totalRadio->isEnabled());
    m_totalMinutes->setEnabled(m_totalRadio->isEnabled());
  } else {
    m_continuous->setChecked(true);
    for (QWidget* w : {m_count, m_hours, m_totalMinutes}) w->setEnabled(false);
  }
}

void OxOemCapturePanel_MORAV::onCapModeRadioClicked() {
  const QObject* s = sender();
  setCaptureMode(s == m_continuous ? 0 : s == m_countRadio ? 1 : 2);
}

void OxOemCapturePanel_MORAV::onCapCompCkbClicked() {
  auto* box = qobject_cast<QCheckBox*>(sender());
  m_lead->setEnabled(box && box->isChecked());
}

int OxOemCapturePanel_MORAV::captureInterval() const { return m_minutes->value() * 60 + m_seconds->value(); }
int OxOemCapturePanel_MORAV::captureCount() const { return m_mode == 1 ? m_count->value() : 0; }
int OxOemCapturePanel_MORAV::captureTotalTime() const {
  return m_mode == 2 ? m_hours->value() * 3600 + m_totalMinutes->value() * 60 : 0;
}
int OxOemCapturePanel_MORAV::lightLeadTime() const { return m_lightBox->isChecked() ? m_lead->value() : 0; }

// The first check that fails is told; the light lead is not checked against
// a total time.
void OxOemCapturePanel_MORAV::onCapBtnClicked() {
  const char* error = nullptr;
  if (captureInterval() <= 0)
    error = "ids_capspanerr";
  else if (m_totalRadio->isChecked() && captureTotalTime() <= 0)
    error = "ids_captterr";
  else if (!m_totalRadio->isChecked() && m_lightBox->isChecked() && 2 * lightLeadTime() >= captureInterval())
    error = "ids_capstless";
  if (error) {
    OxMessageBox(this, langText(error), kMsgOk, kMsgOk).execBox();
    return;
  }
  const bool start = !m_running;
  setIntervalCaptureRunning(start);
  emit startCapture(start);
}

void OxOemCapturePanel_MORAV::setIntervalCaptureRunning(const bool& running) {
  if (m_running == running) return;
  m_running = running;
  setItemEnabled(kItemCustomer, !running);
  m_start->setEnabled(true);
  m_start->setText(langText(running ? "ids_stopdspz" : "ids_strtdspz"));
  m_start->setIcon(QIcon(running ? ":/images/moravstop.svg" : ":/images/moravstart.svg"));
}

void OxOemCapturePanel_MORAV::onInfoCkbClicked() { updateWatermark(); }
void OxOemCapturePanel_MORAV::onInfoTimeout() { updateWatermark(); }

void OxOemCapturePanel_MORAV::updateWatermark() {
  const QDateTime now = QDateTime::currentDateTime();
  const QString date = now.toString("yyyy.MM.dd");
  const QString time = now.toString("hh:mm:ss");
  const QString temperature = m_temperature ? m_temperature() : QString();
  m_dateLabel->setText(date);
  m_timeLabel->setText(time);
  m_tempLabel->setText(temperature);
  QString text;
  auto append = [&text](const QString& part) { text += (text.isEmpty() ? "" : " ") + part; };
  if (m_dateBox->isChecked()) text = date;
  if (m_timeBox->isChecked()) append(time);
  if (m_tempBox->isChecked()) append(temperature);
  emit showWatermark(text);
}

void OxOemCapturePanel_MORAV::setInfoTimerActive(bool on) {
  if (!on) {
    delete m_infoTimer;
    m_infoTimer = nullptr;
    return;
  }
  if (!m_infoTimer) {
    m_infoTimer = new QTimer(this);
    connect(m_infoTimer, &QTimer::timeout, this, &OxOemCapturePanel_MORAV::onInfoTimeout);
  }
  m_infoTimer->start(1000);
}
