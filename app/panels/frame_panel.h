#pragma once
// The frame speed panel: a speed level between "low" and "high", or, for
// cameras with a precise frame rate, a bandwidth share and a frame-rate
// slider that the host drives.

#include "titled_panel.h"

class QLabel;
class QSlider;

class OxFramePanel : public OxTitledPanel {
  Q_OBJECT
 public:
  explicit OxFramePanel(QWidget* host);
  void initBody() override;

  void setFrameSpeed(int value, int minimum, int maximum);
  void showSpeedLevel();
  void showBandwidth();

  QSlider* speedSlider() const { return m_speed; }
  QSlider* frameRateSlider() const { return m_frameRate; }
  QSlider* bandwidthSlider() const { return m_bandwidth; }
  QLabel* bandwidthValueLabel() const { return m_bandwidthValue; }
  QLabel* frameRateValueLabel() const { return m_frameRateValue; }
  QLabel* frameRateRangeLabel() const { return m_frameRateRange; }

 signals:
  void valueFrameSpeedChanged(int level);
  void valueBandWidthChanged(int percent);

 private:
  void showFace(bool bandwidth);

  QSlider* m_speed = nullptr;
  QSlider* m_frameRate = nullptr;
  QSlider* m_bandwidth = nullptr;
  QLabel* m_low = nullptr;
  QLabel* m_high = nullptr;
  QLabel* m_bandwidthCaption = nullptr;
  QLabel* m_bandwidthValue = nullptr;
  QLabel* m_bandwidthMaximum = nullptr;
  QLabel* m_frameRateCaption = nullptr;
  QLabel* m_frameRateValue = nullptr;
  QLabel* m_frameRateRange = nullptr;
};
