#pragma once
// The white-balance panels of the dock. OxWBPanel carries the signals and
// the operations the host calls, each harmless where a panel lacks the
// control; OxTWBPanel balances by colour temperature and tint, once on a
// button press or by hand.

#include "panel.h"
#include "slider_rows.h"

class QLabel;
class QPushButton;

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
  void stateAutoWBChanged(bool on);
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
  SliderRow addBalanceRow(class QGridLayout* grid, int row, const char* titleKey, int minimum,
                          int maximum, int value, void (OxWBPanel::*signal)(int));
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
