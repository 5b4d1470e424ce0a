#pragma once
// The capture panel of the builds made for one customer: below the capture
// buttons and resolution choosers it drives a focus motor, a light source,
// a timed capture (every interval, continuously, n times or for a total
// time, with the light switched on ahead of each image) and an information
// line of date, time and temperature that the live view shows as a
// watermark. Its settings live under the "OemCapture" keys.

#include <functional>

#include "capture_panel.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTimer;

class OxOemCapturePanel_MORAV : public OxOemCapturePanel {
  Q_OBJECT
 public:
  explicit OxOemCapturePanel_MORAV(QWidget* host);
  ~OxOemCapturePanel_MORAV() override;

  void initBody() override;
  void setItemEnabled(int item, bool on) override;
  void setFocusPosition(int value, int minimum, int maximum) override;
  void setLightLevel(int value, int minimum, int maximum) override;
  void setIntervalCaptureRunning(const bool& running) override;
  int captureInterval() const override;
  int captureCount() const override;
  int captureTotalTime() const override;
  int lightLeadTime() const override;

  void setCaptureMode(int mode);
  int captureMode() const { return m_mode; }
  void updateWatermark();
  // The host's open camera's temperature text, for the information line.
  void setTemperatureSource(std::function<QString()> source) { m_temperature = std::move(source); }
  // Kept as a flag rather than read from the button's text, which a
  // language file could make the same for both states.
  bool isRunning() const { return m_running; }

  // Controls, for the host and tests.
  QSpinBox* intervalMinutes() const { return m_minutes; }
  QSpinBox* intervalSeconds() const { return m_seconds; }
  QSpinBox* countField() const { return m_count; }
  QSpinBox* totalHours() const { return m_hours; }
  QSpinBox* totalMinutes() const { return m_totalMinutes; }
  QSpinBox* lightLeadField() const { return m_lead; }
  QCheckBox* lightBox() const { return m_lightBox; }
  QRadioButton* modeRadio(int mode) const;
  QPushButton* startButton() const { return m_start; }
  QCheckBox* watermarkBox(int i) const;
  QSlider* focusSlider() const { return m_focus; }
  QSlider* lightSlider() const { return m_light; }
  QPushButton* focusButton(bool coarse, bool up) const;

 private slots:
  void onCoarseAddCkbClicked();
  void onCoarseReduceCkbClicked();
  void onFineAddCkbClicked();
  void onFineReduceCkbClicked();
  void onFocusSliderReleased();
  void onLightSliderMoved(int value);
  void onCapModeRadioClicked();
  void onCapCompCkbClicked();
  void onCapBtnClicked();
  void onInfoCkbClicked();
  void onInfoTimeout();

 private:
  QWidget* buildFocusGroup();
  QWidget* buildLightGroup();
  QWidget* buildIntervalGroup();
  QWidget* buildWatermarkGroup();
  void stepFocus(int step);
  void loadSettings();
  void saveSettings();
  void setInfoTimerActive(bool on);

  const int m_coarseStep = 10;
  const int m_fineStep = 2;
  const int m_defaultInterval = 300;
  const int m_defaultCount = 10;
  const int m_defaultTotalTime = 86400;
  const int m_defaultLightLead = 3;
  QPushButton* m_coarseUp = nullptr;
  QPushButton* m_coarseDown = nullptr;
  QPushButton* m_fineUp = nullptr;
  QPushButton* m_fineDown = nullptr;
  QSlider* m_focus = nullptr;
  QLabel* m_lightValue = nullptr;
  QSlider* m_light = nullptr;
  QSpinBox* m_minutes = nullptr;
  QSpinBox* m_seconds = nullptr;
  QRadioButton* m_continuous = nullptr;
  QRadioButton* m_countRadio = nullptr;
  QSpinBox* m_count = nullptr;
  QRadioButton* m_totalRadio = nullptr;
  QSpinBox* m_hours = nullptr;
  QSpinBox* m_totalMinutes = nullptr;
  QCheckBox* m_lightBox = nullptr;
  QSpinBox* m_lead = nullptr;
  QPushButton* m_start = nullptr;
  QLabel* m_dateLabel = nullptr;
  QLabel* m_timeLabel = nullptr;
  QLabel* m_tempLabel = nullptr;
  QCheckBox* m_dateBox = nullptr;
  QCheckBox* m_timeBox = nullptr;
  QCheckBox* m_tempBox = nullptr;
  QLabel* m_focusMax = nullptr;
  QLabel* m_focusMin = nullptr;
  QTimer* m_infoTimer = nullptr;
  int m_mode = 0;
  int m_rememberedLight = -1;
  bool m_running = false;
  std::function<QString()> m_temperature;
};
