#pragma once
// The image processing panel: sharpness and denoise strength, low noise,
// anti-shutter, the demosaic method, tone mapping and the shutter mode,
// with a button that restores their defaults.

#include "slider_rows.h"
#include "titled_panel.h"

class QCheckBox;
class QComboBox;
class QPushButton;

class OxMiscPanel : public OxTitledPanel {
  Q_OBJECT
 public:
  explicit OxMiscPanel(QWidget* host);
  void initBody() override;

  void setSharpness(int value, int minimum, int maximum);
  void setDenoise(int value, int minimum, int maximum);
  void setSharpnessEnabled(bool on);
  void setDenoiseEnabled(bool on);
  void setLowNoiseEnabled(bool on);
  void setAntiShutterEnabled(bool on);
  void setDebayerEnabled(bool on);
  void setToneMappingEnabled(bool on);
  // With enable the combo is enabled and set silently; else the choice is
  // reported like the user's.
  void setDebayer(int index, bool enable);
  void setToneMapping(int index, bool enable);
  void setShutterMode(int index);
  void addShutterMode(const QString& text);
  void clearShutterModes();

  const SliderRow& sharpness() const { return m_sharpness; }
  const SliderRow& denoise() const { return m_denoise; }
  QComboBox* debayerCombo() const { return m_debayer; }
  QComboBox* toneMappingCombo() const { return m_toneMapping; }
  QComboBox* shutterCombo() const { return m_shutter; }
  QCheckBox* lowNoiseBox() const { return m_lowNoise; }
  QCheckBox* antiShutterBox() const { return m_antiShutter; }
  QPushButton* defaultsButton() const { return m_defaults; }

 signals:
  void valueSharpnessChanged(int value);
  void valueDenoiseChanged(int value);
  void clickedMiscDefault();
  void enableLowNoise(int on);
  void setAntiShutter(int state);
  void DebayerCbbIndexChanged(int index);
  void ToneMappingCbbIndexChanged(int index);
  void ShutterCbbIndexChanged(int index);

 private:
  SliderRow m_sharpness;
  SliderRow m_denoise;
  QComboBox* m_debayer = nullptr;
  QComboBox* m_toneMapping = nullptr;
  QComboBox* m_shutter = nullptr;
  QCheckBox* m_lowNoise = nullptr;
  QCheckBox* m_antiShutter = nullptr;
  QPushButton* m_defaults = nullptr;
};
