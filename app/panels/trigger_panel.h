/*
 * Declares a panel that holds its widgets as plain pointers and is driven through the overrides of
 * OxCapturePanel. The host pushes camera state in through the setters, and user input leaves
 * through signals of the base class. The accessors hand out the widgets themselves, so a change
 * made through them runs the same connections as one made by the user.
 */
#pragma once
// The capture panel of cameras that can be triggered: video mode with
// automatic exposure, target, exposure time and gain, or trigger mode with a
// trigger source, a trigger time typed in five fields, a count, and buttons
// that fire once, in a loop or a sequence.

#include "capture_panel.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;
class QSpinBox;

class OxTriggerPanel : public OxCapturePanel {
  Q_OBJECT
 public:
  explicit OxTriggerPanel(QWidget* host);

  void initBody() override;
  // The code 1 is fixed for this panel; the white-balance panels send 2 through a signal of their
  // own.
  void onHideStatusChanged() override { emit expPanelHideStatusChanged(1); }

  void setItemEnabled(int item, bool on) override;
  void setAutoExposure(bool on) override;
  bool isAutoExposure() const override;
  bool isTriggerMode() const override;
  void setTarget(int value, int minimum, int maximum) override;
  void setGain(int value, int minimum, int maximum) override;
  void setExposureTime(int position, int minimum, int maximum) override;
  void setTargetText(int value) override;
  void setExposureTimeText(uint32_t microseconds) override;
  void setGainText(int value) override;
  void setTriggerEnabled(bool on, const ParamsCfg& cfg) override;
  void setVideoMode(bool video) override;
  void resetTriggerButtons() override;
  void setTriggerTime(uint64_t time, uint64_t maximum) override;
  void setTriggerSources(uint64_t flags, bool ioControl) override;
  void setTriggerSource(int index, bool enabled) override;
  void setTriggerCount(int count) override;
  int exposureTime() const override;
  int gain() const override;
  uint64_t triggerTime() const override;

  // Runs from the largest unit to the smallest, which limitTimeFields() relies on. kTimeFields is
  // the number of fields and not a field.
  enum TimeField { kHours, kMinutes, kSeconds, kMilliseconds, kMicroseconds, kTimeFields };
  QSpinBox* timeField(TimeField f) const { return m_time[f]; }
  QSpinBox* countField() const { return m_count; }
  QComboBox* sourceCombo() const { return m_source; }
  QPushButton* singleButton() const { return m_single; }
  QPushButton* loopButton() const { return m_loop; }
  QPushButton* sequenceButton() const { return m_sequence; }
  QRadioButton* videoRadio() const { return m_video; }
  QRadioButton* triggerRadio() const { return m_trigger; }
  QSlider* gainSlider() const { return m_gain; }
  QString gainText() const;

 private:
  QLayout* buildVideoGroup();
  QLayout* buildTriggerGroup();
  // Takes an index so that a source can be tested before the list shows it; the overload without
  // one tests the current row.
  bool isSoftwareSource(int index) const;
  bool isSoftwareSource() const;
  void limitTimeFields(uint64_t maximum);
  void onTriggerSourceChanged(int index);
  void onRunPressed(QPushButton* button, eTriggerType type, const char* idleKey);
  void restoreIdleTexts();

  // True from a press that starts a run until the press or reset that stops it.
  bool m_running = false;
  // Set by setTriggerSources(); decides how a source index is read.
  bool m_ioControl = false;
  QCheckBox* m_auto = nullptr;
  QSlider* m_target = nullptr;
  QLabel* m_targetValue = nullptr;
  QSlider* m_exposure = nullptr;
  QPushButton* m_timeButton = nullptr;
  QSlider* m_gain = nullptr;
  QLabel* m_gainValue = nullptr;
  QRadioButton* m_video = nullptr;
  QRadioButton* m_trigger = nullptr;
  QComboBox* m_source = nullptr;
  QSpinBox* m_time[kTimeFields] = {};
  QPushButton* m_single = nullptr;
  QPushButton* m_loop = nullptr;
  QPushButton* m_sequence = nullptr;
  QPushButton* m_option = nullptr;
  QSpinBox* m_count = nullptr;
  QGroupBox* m_videoGroup = nullptr;
  QGroupBox* m_triggerGroup = nullptr;
  // In microseconds; kept so that the time fields can be limited again when the source changes.
  uint64_t m_maxTriggerTime = 0;
  QMetaObject::Connection m_sourceLink;
};
