#pragma once
// The white-balance panels of the dock. OxWBPanel carries the signals and
// the operations the host calls, each harmless where a panel lacks the
// control; OxTWBPanel balances by colour temperature and tint, once on a
// button press or by hand.

#include "panel.h"
#include "slider_rows.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

class OxWBPanel : public OxPanel {
  Q_OBJECT
 public:
  void onHideStatusChanged() override { emit wbPanelHideStatusChanged(2); }

  virtual void setTemperatureEnabled(bool) {}
  virtual void setTintEnabled(bool) {}
  virtual void setAutoEnabled(bool) {}
  virtual void setButtonsEnabled(bool) {}
  virtual void setWBButtonEnabled(bool) {}
  virtual void setDefaultEnabled(bool) {}
  virtual void setRedEnabled(bool) {}
  virtual void setGreenEnabled(bool) {}
  virtual void setBlueEnabled(bool) {}
  virtual void setModeEnabled(bool) {}
  virtual void setAutoWB(int) {}
  virtual void setTemperature(int, int, int) {}
  virtual void setTint(int, int, int) {}
  virtual void setRed(int, int, int) {}
  virtual void setGreen(int, int, int) {}
  virtual void setBlue(int, int, int) {}
  virtual bool isAutoWB() const { return false; }
  virtual bool isManual() const { return true; }
  virtual bool isRoiMode() const { return true; }
  virtual void setWBMode(int) {}
  virtual int temperature() const { return 0; }
  virtual int tint() const { return 0; }
  virtual int red() const { return 0; }
  virtual int green() const { return 0; }
  virtual int blue() const { return 0; }

 signals:
  void sliderPressed();
  void sliderReleased();
  void wbPanelHideStatusChanged(int code);
  // 0 manual, 1 automatic, 2 balance on the region.
  void stateAutoWBChanged(int mode);
  void clickedWB(bool checked);
  void clickedWBDft(bool checked);
  void valueWBTempChanged(int value);
  void valueWBTintChanged(int value);
  void valueWBRChanged(int value);
  void valueWBGChanged(int value);
  void valueWBBChanged(int value);
  void wbMode(int mode);

 protected:
  using OxPanel::OxPanel;
  // A slider row whose every move, by the user or by code, is reported.
  SliderRow addBalanceRow(class QGridLayout* grid, int row, const char* titleKey, int minimum, int maximum, int value,
                          void (OxWBPanel::*signal)(int));
};

class OxTWBPanel : public OxWBPanel {
  Q_OBJECT
 public:
  explicit OxTWBPanel(QWidget* host);

  void initHeader() override;
  void initBody() override;

  void setTemperatureEnabled(bool on) override;
  void setTintEnabled(bool on) override;
  void setButtonsEnabled(bool on) override;
  void setTemperature(int value, int minimum, int maximum) override;
  void setTint(int value, int minimum, int maximum) override;
  int temperature() const override;
  int tint() const override;

  QSlider* temperatureSlider() const { return m_temperature.slider; }
  QSlider* tintSlider() const { return m_tint.slider; }
  QPushButton* whiteBalanceButton() const { return m_balance; }
  QPushButton* defaultsButton() const { return m_defaults; }
  QString temperatureText() const;
  QString tintText() const;

 private:
  QWidget* m_host;
  QPushButton* m_defaults = nullptr;
  QPushButton* m_balance = nullptr;
  SliderRow m_temperature;
  SliderRow m_tint;
  QLabel* m_note = nullptr;
};

// Automatic balance with a temperature.
class OxAWBPanel : public OxWBPanel {
  Q_OBJECT
 public:
  explicit OxAWBPanel(QWidget* host);
  void initHeader() override;
  void initBody() override;

  void setTemperatureEnabled(bool on) override;
  void setAutoEnabled(bool on) override;
  void setButtonsEnabled(bool on) override;
  void setAutoWB(int value) override;
  void setTemperature(int value, int minimum, int maximum) override;
  bool isAutoWB() const override;
  int temperature() const override;
  QCheckBox* autoBox() const { return m_auto; }
  QSlider* temperatureSlider() const { return m_temperature.slider; }

 private:
  QWidget* m_host;
  QCheckBox* m_auto = nullptr;
  QPushButton* m_defaults = nullptr;
  SliderRow m_temperature;
};

// Red, green and blue gains. Both kinds have automatic, manual and region
// modes; OxRGBWBPanel's variant 1 shows the automatic and manual buttons
// without green, variant 0 no mode buttons; OxROIWBPanel shows all three.
class OxGainWBPanel : public OxWBPanel {
  Q_OBJECT
 public:
  void setDefaultEnabled(bool on) override;
  void setModeEnabled(bool on) override;
  void setRed(int value, int minimum, int maximum) override;
  void setGreen(int value, int minimum, int maximum) override;
  void setBlue(int value, int minimum, int maximum) override;
  bool isManual() const override;
  int red() const override;
  int green() const override;
  int blue() const override;

  enum Mode { kAuto, kManual, kRegion, kModes };
  QRadioButton* modeButton(Mode m) const { return m_modes[m]; }
  const SliderRow& gainRow(int channel) const { return m_gains[channel]; }
  QPushButton* defaultsButton() const { return m_defaults; }

 protected:
  OxGainWBPanel(QWidget* host, const char* const modeKeys[kModes]);
  void initHeader() override;
  // The three gain rows from grid row `first` on (green left out when asked).
  void addGainRows(class QGridLayout* grid, int first, bool withGreen);
  // A control the panel does not place: owned, hidden, still answering.
  void keepHidden(QWidget* w);

  QWidget* m_host;
  QRadioButton* m_modes[kModes] = {};
  SliderRow m_gains[3];
  QPushButton* m_defaults = nullptr;
};

class OxRGBWBPanel : public OxGainWBPanel {
  Q_OBJECT
 public:
  OxRGBWBPanel(QWidget* host, bool variant);
  void initBody() override;

  void setButtonsEnabled(bool on) override;
  void setWBButtonEnabled(bool on) override;
  void setRedEnabled(bool on) override;
  void setGreenEnabled(bool on) override;
  void setBlueEnabled(bool on) override;
  void setWBMode(int mode) override;
  QPushButton* whiteBalanceButton() const { return m_balance; }

 private:
  void enableGain(int channel, bool on);
  bool m_variant;
  QButtonGroup* m_group = nullptr;
  QPushButton* m_balance = nullptr;
};

class OxROIWBPanel : public OxGainWBPanel {
  Q_OBJECT
 public:
  explicit OxROIWBPanel(QWidget* host);
  void initBody() override;

  void setRedEnabled(bool on) override;
  void setGreenEnabled(bool on) override;
  void setBlueEnabled(bool on) override;
  void setAutoWB(int mode) override;
  bool isRoiMode() const override;
};
