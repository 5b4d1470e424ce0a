#include "cooling_panels.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include "common/lang.h"
#include "slider_rows.h"

namespace {
QSlider* makeLevelSlider() {
  auto* slider = new QSlider(Qt::Horizontal);
  slider->setTickInterval(1);
  slider->setTickPosition(QSlider::TicksAbove);
  return slider;
}
}  // namespace

OxTecPanel::OxTecPanel(QWidget* host) : OxTitledPanel(host, ":/images/cooling.svg", "ids_cool") { initPanel(); }

void OxTecPanel::initBody() {
  m_apply = new QPushButton(labelText("ids_apply"));
  m_on = new QRadioButton(labelText("ids_on"));
  m_off = new QRadioButton(labelText("ids_off"));
  m_target = new QSpinBox;
  m_target->setValue(0);
  m_fan = makeLevelSlider();

  auto* tec = new QGroupBox(langText("ids_tec"));
  auto* tecGrid = new QGridLayout(tec);
  tecGrid->addWidget(m_on, 0, 0, Qt::AlignLeft);
  const QString caption = langText("ids_ttemp") + "(" + langText("ids_ucelsius") + "):";
  tecGrid->addWidget(new QLabel(caption), 1, 0, 1, 2, Qt::AlignLeft);
  tecGrid->addWidget(m_target, 1, 2, Qt::AlignRight);
  tecGrid->addWidget(m_apply, 1, 3, Qt::AlignRight);
  tecGrid->addWidget(m_off, 2, 0, Qt::AlignLeft);
  auto* fan = new QGroupBox(langText("ids_fan"));
  auto* fanGrid = new QGridLayout(fan);
  fanGrid->addWidget(new QLabel(langText("ids_off")), 0, 0, Qt::AlignLeft);
  fanGrid->addWidget(new QLabel(langText("ids_high")), 0, 7, Qt::AlignRight);
  fanGrid->addWidget(m_fan, 1, 0, 1, 8);
  auto* column = new QVBoxLayout;
  column->addWidget(tec);
  column->addWidget(fan);

  connect(m_on, &QRadioButton::toggled, this, &OxTecPanel::onTecStatusChanged);
  connect(m_off, &QRadioButton::toggled, this, &OxTecPanel::onTecStatusChanged);
  connect(m_apply, &QPushButton::clicked, this, [this] { emit tecTempChanged(m_target->value()); });
  connect(m_fan, &QSlider::valueChanged, this, &OxTecPanel::onFanSpeedLevelChanged);
  makeBody(column);
}

void OxTecPanel::onTecStatusChanged() {
  const bool on = m_on->isChecked();
  m_target->setEnabled(on);
  m_apply->setEnabled(on);
  if (on) {
    emit tecStatusChanged(true, m_target->value());
    m_fan->setValue(m_fan->maximum());
  } else {
    emit tecStatusChanged(false, 0);
  }
}

void OxTecPanel::onFanSpeedLevelChanged(int level) {
  if (level == 0) m_off->setChecked(true);
  emit fanSpeedLevelChanged(level);
}

void OxTecPanel::setTecEnabled(bool on) {
  m_on->setEnabled(on);
  m_off->setEnabled(on);
  if (on) return;
  m_target->setEnabled(false);
  m_apply->setEnabled(false);
}

void OxTecPanel::setTecOn(bool on) { (on ? m_on : m_off)->setChecked(true); }

void OxTecPanel::setTargetTemperature(int value, int minimum, int maximum) {
  if (minimum != 0 || maximum != 0) m_target->setRange(minimum / 10, maximum / 10);
  m_target->setValue(value / 10);
}

void OxTecPanel::setFanEnabled(bool on) { m_fan->setEnabled(on); }
void OxTecPanel::setFanSpeed(int value, int minimum, int maximum) { setSliderValue(m_fan, value, minimum, maximum); }

OxHeatPanel::OxHeatPanel(QWidget* host) : OxTitledPanel(host, ":/images/heat.svg", "ids_heat") { initPanel(); }

void OxHeatPanel::initBody() {
  m_heat = makeLevelSlider();
  m_heat->setRange(0, 5);
  auto* labels = new QHBoxLayout;
  labels->addWidget(new QLabel(langText("ids_off")));
  labels->addStretch();
  labels->addWidget(new QLabel(langText("ids_high")));
  auto* column = new QVBoxLayout;
  column->addLayout(labels);
  column->addWidget(m_heat);
  connect(m_heat, &QSlider::valueChanged, this, &OxHeatPanel::heatvalchanged);
  makeBody(column);
}

void OxHeatPanel::setHeatLevel(int value, int minimum, int maximum) { setSliderValue(m_heat, value, minimum, maximum); }
