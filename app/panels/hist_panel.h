#pragma once
// The histogram panel: the live per-channel histogram with the output level
// range of each channel drawn as two lines that the user drags, a channel
// chooser, and buttons for the full range and for a range the camera picks.

#include <QWidget>
#include <cstdint>

#include "imagepro/histogram_levels.h"
#include "panel.h"

class QComboBox;
class QPushButton;

class OxHistWidget : public QWidget {
  Q_OBJECT
 public:
  OxHistWidget();

  // 1024 bins: red, green, blue, grey.
  void setHistogram(const float* data);
  // 0 red, 1 green, 2 blue, 3 the three together, 4 grey.
  void setChannel(uint8_t code);
  // Shows a range without reporting it back.
  void setLevels(const ushort* low, const ushort* high);

  uint8_t channel() const { return m_channel; }
  const LevelPairs& levels() const { return m_levels; }
  const HistogramBlock& bins() const { return m_bins; }

 signals:
  // Four lows and four highs (red, green, blue, grey), valid during the call.
  void levelChanged(ushort* low, ushort* high);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  bool near(uint16_t level, int x) const;
  void emitLevels();

  bool m_dragLow = false;
  bool m_dragHigh = false;
  uint8_t m_channel = 0;
  LevelPairs m_levels;
  HistogramBlock m_bins{};
};

class OxHistPanel : public OxPanel {
  Q_OBJECT
 public:
  explicit OxHistPanel(QWidget* host);

  void initHeader() override;
  void initBody() override;
  void onHideStatusChanged() override { emit histPanelHideStatusChanged(9); }

  void setMonochrome(int mono);
  void setHistogram(const float* data) { m_widget->setHistogram(data); }
  void setChannel(int code) { m_widget->setChannel(uint8_t(code)); }
  void setLevels(const ushort* low, const ushort* high) { m_widget->setLevels(low, high); }

  OxHistWidget* histWidget() const { return m_widget; }
  QComboBox* channelCombo() const { return m_combo; }
  QPushButton* defaultsButton() const { return m_defaults; }
  QPushButton* autoButton() const { return m_auto; }

 signals:
  void levelChanged(ushort* low, ushort* high);
  void currentIndexChanged(int index);
  void clickedHisDft(bool checked);
  void clickedHisAuto(bool checked);
  void histPanelHideStatusChanged(int code);

 private:
  void fillColourChannels();

  QWidget* m_host;
  OxHistWidget* m_widget = nullptr;
  QComboBox* m_combo = nullptr;
  QPushButton* m_defaults = nullptr;
  QPushButton* m_auto = nullptr;
};
