#pragma once
// The capture panel of the dock: snap and record buttons and the preview and
// still resolution choosers. OxCapturePanel is the base of the plain, the
// trigger and the customer capture panels; its virtual operations are the
// ones the host feeds whichever of them is current, harmless on the plain one.

#include <QMetaType>
#include <cstdint>

#include "camera/camera_params.h"
#include "camera/camera_types.h"
#include "panel.h"

class QComboBox;
class QPushButton;

// Codes of OxCapturePanel::setItemEnabled.
enum CaptureItem : int {
  kItemCapture = 0,
  kItemRecord = 1,
  kItemSnapCombo = 2,
  kItemPreviewCombo = 3,
  kItemModeRadios = 4,
  kItemTarget = 6,
  kItemExpTime = 7,
  kItemGain = 8,
  kItemSingleTrigger = 11,
  kItemLoopTrigger = 12,
  kItemSequenceTrigger = 13,
  kItemCustomer = 15
};

class OxCapturePanel : public OxPanel {
  Q_OBJECT
 public:
  explicit OxCapturePanel(QWidget* host);

  void initHeader() override;
  void initBody() override;

  virtual void setItemEnabled(int item, bool on);
  virtual void clearResolutions();
  virtual void setAutoExposure(bool) {}
  virtual bool isAutoExposure() const { return false; }
  virtual bool isTriggerMode() const { return false; }
  virtual void setTarget(int, int, int) {}
  virtual void setGain(int, int, int) {}
  virtual void setExposureTime(int, int, int) {}
  virtual void setTargetText(int) {}
  virtual void setExposureTimeText(uint32_t) {}
  virtual void setGainText(int) {}
  virtual void setTriggerEnabled(bool, const ParamsCfg&) {}
  virtual void setVideoMode(bool) {}
  virtual void resetTriggerButtons() {}
  virtual void setTriggerTime(uint64_t, uint64_t) {}
  virtual void setTriggerSources(uint64_t, bool) {}
  virtual void setTriggerSource(int, bool) {}
  virtual void setTriggerCount(int) {}
  virtual int exposureTime() const { return 0; }
  virtual int gain() const { return 0; }
  virtual uint64_t triggerTime() const { return 0; }
  virtual void setFocusPosition(int, int, int) {}
  virtual void setLightLevel(int, int, int) {}
  virtual void setIntervalCaptureRunning(const bool&) {}
  virtual int captureInterval() const { return 0; }
  virtual int captureCount() const { return 0; }
  virtual int captureTotalTime() const { return 0; }
  virtual int lightLeadTime() const { return 0; }

  void addPreviewResolution(const QString& text);
  void addSnapResolution(const QString& text);
  void setPreviewResolutionIndex(int index);
  void setSnapResolutionIndex(int index);
  void setRecordState(bool recording);

  QComboBox* previewCombo() const { return m_previewCombo; }
  QComboBox* snapCombo() const { return m_snapCombo; }
  QPushButton* captureButton() const { return m_captureButton; }
  QPushButton* recordButton() const { return m_recordButton; }

  // Written by the host from the camera's record before it fills the panel.
  bool expTimeEntryAllowed = false;

 signals:
  void expPanelHideStatusChanged(int code);
  void curPrevResIndexChanged(int index);
  void curSnapResIndexChanged(int index);
  void clickedBtnCapture(bool checked);
  void clickedBtnRecord(bool checked);
  void sliderPressed();
  void sliderReleased();
  void expTimeSliderReleased();
  void aexpStateChanged(bool on);
  void expTgtValueChanged(int value);
  void expTimeValueChanged(int value);
  void expGainValueChanged(int value);
  void captureModeChanged(bool video);
  void trigger(eTriggerType type);
  void triggerTimeChange(qulonglong microseconds);
  void triggerSourceChange(int index);
  void triggerNumberChange(int count);
  void btnOptionClicked();
  void valueExpTimeEdit();
  void focusValueChanged(int position);
  void lightValueChanged(int level);
  void startCapture(bool start);
  void showWatermark(const QString& text);

 protected:
  // The button row and the resolution grid that every capture panel starts with.
  QLayout* buildCaptureControls();
  QWidget* host() const { return m_host; }

 private:
  QPushButton* makeButton(const char* icon, const char* textKey, int key);

  QWidget* m_host;
  QComboBox* m_previewCombo = nullptr;
  QComboBox* m_snapCombo = nullptr;
  QPushButton* m_captureButton = nullptr;
  QPushButton* m_recordButton = nullptr;
};

class OxNCapturePanel : public OxCapturePanel {
  Q_OBJECT
 public:
  explicit OxNCapturePanel(QWidget* host);
};

// Base of the customer capture panel.
class OxOemCapturePanel : public OxCapturePanel {
  Q_OBJECT
 public:
  using OxCapturePanel::OxCapturePanel;
};
