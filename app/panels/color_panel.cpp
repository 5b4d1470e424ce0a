#include "color_panel.h"

#include <QGridLayout>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {
struct ColourSetting {
  const char* titleKey;
  int minimum, maximum, initial;
  void (OxColorPanel::*signal)(int);
};

// In the order of OxColorPanel::Setting, which is also their order on the panel.
const ColourSetting kSettings[] = {
    {"ids_hue", -180, 180, 0, &OxColorPanel::valueHueChanged},
    {"ids_sat", 0, 255, 128, &OxColorPanel::valueSatChanged},
    {"ids_bri", -255, 255, 0, &OxColorPanel::valueBriChanged},
    {"ids_con", -255, 255, 0, &OxColorPanel::valueConChanged},
    {"ids_gamma", 20, 180, 100, &OxColorPanel::valueGamChanged},
};
}  // namespace

OxColorPanel::OxColorPanel(QWidget* host) : OxPanel(nullptr), m_host(host) { initPanel(); }

void OxColorPanel::initHeader() { makeHeader(":/images/color.svg", "ids_coloradjust", m_host); }

void OxColorPanel::initBody() {
  auto* grid = new QGridLayout;
  for (int i = 0; i < kSettings; ++i) {
    const ColourSetting& s = ::kSettings[i];
    SliderRow& r = m_rows[i];
    const auto signal = s.signal;
    r = addReportingRow(grid, 1 + 2 * i, s.titleKey, s.minimum, s.maximum, s.initial,
                        [this, signal](int v) { emit(this->*signal)(v); });
    connect(r.slider, &QSlider::sliderPressed, this, &OxColorPanel::sliderPressed);
    connect(r.slider, &QSlider::sliderReleased, this, &OxColorPanel::sliderReleased);
  }
  m_defaults = new QPushButton(labelText("ids_defaults"));
  connect(m_defaults, &QPushButton::clicked, this, &OxColorPanel::clickedColorDft);
  auto* column = new QVBoxLayout;
  column->addLayout(grid);
  column->addWidget(m_defaults);
  makeBody(column);
}

void OxColorPanel::setHue(int v, int lo, int hi) { setSliderValue(m_rows[kHue].slider, v, lo, hi); }
void OxColorPanel::setSaturation(int v, int lo, int hi) { setSliderValue(m_rows[kSaturation].slider, v, lo, hi); }
void OxColorPanel::setBrightness(int v, int lo, int hi) { setSliderValue(m_rows[kBrightness].slider, v, lo, hi); }
void OxColorPanel::setContrast(int v, int lo, int hi) { setSliderValue(m_rows[kContrast].slider, v, lo, hi); }
void OxColorPanel::setGamma(int v, int lo, int hi) { setSliderValue(m_rows[kGamma].slider, v, lo, hi); }
void OxColorPanel::setHueEnabled(bool on) { m_rows[kHue].slider->setEnabled(on); }
void OxColorPanel::setSaturationEnabled(bool on) { m_rows[kSaturation].slider->setEnabled(on); }
void OxColorPanel::setBrightnessEnabled(bool on) { m_rows[kBrightness].slider->setEnabled(on); }
void OxColorPanel::setContrastEnabled(bool on) { m_rows[kContrast].slider->setEnabled(on); }
void OxColorPanel::setGammaEnabled(bool on) { m_rows[kGamma].slider->setEnabled(on); }
