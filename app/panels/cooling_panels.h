#pragma once
// Temperature control: the cooler switch with its target and the fan level;
// the heater level. Switching the cooler on drives the fan to its top level,
// and turning the fan down to 0 switches the cooler off.

#include "titled_panel.h"

class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;

class OxTecPanel : public OxTitledPanel {
  Q_OBJECT
 public:
  explicit OxTecPanel(QWidget* host);
  void initBody() override;

  void setTecEnabled(bool on);
  void setTecOn(bool on);
  // All three in tenths of a degree; the box shows whole degrees.
  void setTargetTemperature(int value, int minimum, int maximum);
  void setFanEnabled(bool on);
  void setFanSpeed(int value, int minimum, int maximum);

  QRadioButton* onRadio() const { return m_on; }
  QRadioButton* offRadio() const { return m_off; }
  QSpinBox* targetBox() const { return m_target; }
  QPushButton* applyButton() const { return m_apply; }
  QSlider* fanSlider() const { return m_fan; }

 signals:
  void tecStatusChanged(bool on, int degrees = 0);
  void tecTempChanged(int degrees);
  void fanSpeedLevelChanged(int level);

 private:
  void onTecStatusChanged();
  void onFanSpeedLevelChanged(int level);

  QPushButton* m_apply = nullptr;
  QRadioButton* m_on = nullptr;
  QRadioButton* m_off = nullptr;
  QSpinBox* m_target = nullptr;
  QSlider* m_fan = nullptr;
};

class OxHeatPanel : public OxTitledPanel {
  Q_OBJECT
 public:
  explicit OxHeatPanel(QWidget* host);
  void initBody() override;
  void setHeatLevel(int value, int minimum, int maximum);
  QSlider* heatSlider() const { return m_heat; }

 signals:
  void heatvalchanged(int level);

 private:
  QSlider* m_heat = nullptr;
};
