#pragma once
// The exposure panels of the dock: automatic exposure with its target, the
// exposure time (slider positions on the camera's own scale, and a button
// that shows the time and opens typed entry) and the gain. OxNExpPanel has
// the target; OxLLExpPanel has a low-light box instead and shows the gain
// unscaled. The host calls the virtual operations; an operation on a control
// the panel lacks does nothing.

#include <cstdint>

#include "panel.h"
#include "slider_rows.h"

class QCheckBox;
class QPushButton;

class OxExpPanel : public OxPanel {
  Q_OBJECT
 public:
  void initHeader() override;
  void initBody() override;
  void onHideStatusChanged() override { emit expPanelHideStatusChanged(1); }

  virtual void setTargetEnabled(bool on);
  virtual void setExposureTimeEnabled(bool on);
  virtual void setGainEnabled(bool on);
  virtual void setLowLightEnabled(bool on);
  virtual void setAutoEnabled(bool on);
  virtual void setDefaultEnabled(bool on);
  virtual void setAutoExposure(bool on);
  virtual void setLowLight(bool on);
  virtual bool isAutoExposure() const;
  virtual void setTarget(int value, int minimum, int maximum);
  virtual void setGain(int value, int minimum, int maximum);
  virtual void setExposureTime(int position, int minimum, int maximum);
  virtual int exposureTime() const;
  virtual int gain() const;
  virtual void setTargetText(int value);
  virtual void setExposureTimeText(uint32_t time);
  virtual void setGainText(int value);

  QCheckBox* autoBox() const { return m_auto; }
  QCheckBox* lowLightBox() const { return m_lowLight; }
  QSlider* targetSlider() const { return m_target.slider; }
  QSlider* timeSlider() const { return m_time.slider; }
  QSlider* gainSlider() const { return m_gain.slider; }
  QPushButton* timeButton() const { return m_timeButton; }
  QPushButton* defaultsButton() const { return m_defaults; }
  QString targetText() const;
  QString gainText() const;

  // Written by the host: times given in milliseconds, and whether the time
  // may be typed.
  bool expTimeInMs = false;
  bool expTimeEditable = false;

 signals:
  void sliderPressed();
  void sliderReleased();
  void expTimeSliderReleased();
  void stateAEChanged(bool on);
  void stateLLCChanged(bool on);
  void clickedExpDft(bool checked);
  void valueAETgtChanged(int value);
  void valueExpTimeChanged(int position);
  void valueExpGainChanged(int value);
  void expPanelHideStatusChanged(int code);
  void valueExpTimeEdit();

 protected:
  OxExpPanel(QWidget* host, bool lowLight);

 private:
  void onTargetMoved(int value);
  void onTimeMoved(int value);
  void onGainMoved(int value);
  void connectSlider(QSlider* slider);

  QWidget* m_host;
  const bool m_lowLightKind;
  QCheckBox* m_auto = nullptr;
  QCheckBox* m_lowLight = nullptr;  // OxLLExpPanel only
  SliderRow m_target;               // OxNExpPanel only
  SliderRow m_time;
  SliderRow m_gain;
  QPushButton* m_timeButton = nullptr;
  QPushButton* m_defaults = nullptr;
};

class OxNExpPanel : public OxExpPanel {
  Q_OBJECT
 public:
  explicit OxNExpPanel(QWidget* host);
};

class OxLLExpPanel : public OxExpPanel {
  Q_OBJECT
 public:
  explicit OxLLExpPanel(QWidget* host);
};
