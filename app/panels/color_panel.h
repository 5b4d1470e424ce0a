#pragma once
// The colour adjustment panel: hue, saturation, brightness, contrast and
// gamma of the picture. Every slider move, by the user or by the host, is
// reported.

#include "panel.h"
#include "slider_rows.h"

class QPushButton;

class OxColorPanel : public OxPanel {
  Q_OBJECT
 public:
  explicit OxColorPanel(QWidget* host);

  void initHeader() override;
  void initBody() override;

  void setHue(int value, int minimum, int maximum);
  void setSaturation(int value, int minimum, int maximum);
  void setBrightness(int value, int minimum, int maximum);
  void setContrast(int value, int minimum, int maximum);
  void setGamma(int value, int minimum, int maximum);
  void setHueEnabled(bool on);
  void setSaturationEnabled(bool on);
  void setBrightnessEnabled(bool on);
  void setContrastEnabled(bool on);
  void setGammaEnabled(bool on);

  enum Setting { kHue, kSaturation, kBrightness, kContrast, kGamma, kSettings };
  const SliderRow& row(Setting s) const { return m_rows[s]; }
  QPushButton* defaultsButton() const { return m_defaults; }

 signals:
  void sliderPressed();
  void sliderReleased();
  void clickedColorDft(bool checked);
  void valueHueChanged(int value);
  void valueSatChanged(int value);
  void valueBriChanged(int value);
  void valueConChanged(int value);
  void valueGamChanged(int value);

 private:
  QWidget* m_host;
  QPushButton* m_defaults = nullptr;
  SliderRow m_rows[kSettings];
};
