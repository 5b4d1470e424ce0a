#include "wb_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "shell/lang.h"

SliderRow OxWBPanel::addBalanceRow(QGridLayout* grid, int row, const char* titleKey, int minimum,
                                   int maximum, int value, void (OxWBPanel::*signal)(int)) {
  SliderRow r = addReportingRow(grid, row, titleKey, minimum, maximum, value,
                                [this, signal](int v) { emit(this->*signal)(v); });
  connect(r.slider, &QSlider::sliderPressed, this, &OxWBPanel::sliderPressed);
  connect(r.slider, &QSlider::sliderReleased, this, &OxWBPanel::sliderReleased);
  return r;
}

OxTWBPanel::OxTWBPanel(QWidget* host) : OxWBPanel(nullptr), m_host(host) { initPanel(); }

void OxTWBPanel::initHeader() { makeHeader(":/images/wb.png", "ids_whitebalance", m_host); }

void OxTWBPanel::initBody() {
  auto* grid = new QGridLayout;
  grid->setContentsMargins(0, 0, 0, 0);
  m_temperature = addBalanceRow(grid, 1, "IDD_CAMERAWB.tem", 2000, 15000, 6503,
                                  &OxWBPanel::valueWBTempChanged);
  m_tint = addBalanceRow(grid, 3, "IDD_CAMERAWB.tint", 200, 2500, 1000,
                           &OxWBPanel::valueWBTintChanged);
  m_balance = new QPushButton(labelText("ids_whitebalance"));
  m_defaults = new QPushButton(labelText("ids_defaults"));
  connect(m_balance, &QPushButton::clicked, this, &OxWBPanel::clickedWB);
  connect(m_defaults, &QPushButton::clicked, this, &OxWBPanel::clickedWBDft);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_balance);
  buttons->addWidget(m_defaults);
  m_note = new QLabel(langText("IDD_CAMERAWB.com"));
  m_note->setWordWrap(true);
  auto* column = new QVBoxLayout;
  column->addLayout(grid);
  column->addLayout(buttons);
  column->addWidget(m_note);
  makeBody(column);
}

void OxTWBPanel::setTemperatureEnabled(bool on) { m_temperature.slider->setEnabled(on); }
void OxTWBPanel::setTintEnabled(bool on) { m_tint.slider->setEnabled(on); }

void OxTWBPanel::setButtonsEnabled(bool on) {
  m_defaults->setEnabled(on);
  m_balance->setEnabled(on);
}

void OxTWBPanel::setTemperature(int value, int minimum, int maximum) {
  setSliderValue(m_temperature.slider, value, minimum, maximum);
}

void OxTWBPanel::setTint(int value, int minimum, int maximum) {
  setSliderValue(m_tint.slider, value, minimum, maximum);
}

int OxTWBPanel::temperature() const { return m_temperature.slider->value(); }
int OxTWBPanel::tint() const { return m_tint.slider->value(); }
QString OxTWBPanel::temperatureText() const { return m_temperature.value->text(); }
QString OxTWBPanel::tintText() const { return m_tint.value->text(); }
