#pragma once
// The black point: OxBBPanel offsets red, green and blue (or grey on a
// monochrome camera) with a one-push black balance; OxBlackLevelPanel sets
// one black level. The host owns their ranges, which follow the bit depth.

#include "slider_rows.h"
#include "titled_panel.h"

class QPushButton;

class OxBBPanel : public OxTitledPanel {
  Q_OBJECT
 public:
  explicit OxBBPanel(QWidget* host);
  void initBody() override;
  void onHideStatusChanged() override { emit bbPanelHideStatusChanged(2); }

  enum Channel { kRed, kGreen, kBlue, kGray, kChannels };
  int value(Channel c) const;
  void setRange(Channel c, int minimum, int maximum);
  void setValue(Channel c, int value);
  void showGrayControls();
  void showColorControls();
  const SliderRow& row(Channel c) const { return m_rows[c]; }
  QPushButton* balanceButton() const { return m_balance; }
  QPushButton* defaultsButton() const { return m_defaults; }

 signals:
  void bbPanelHideStatusChanged(int code);
  void clickedBB(bool checked);
  void clickedBBDft(bool checked);
  void valueBBRedChanged(int value);
  void valueBBGreenChanged(int value);
  void valueBBBlueChanged(int value);
  void valueBBGrayChanged(int value);

 private:
  void showRows(bool gray);

  QPushButton* m_defaults = nullptr;
  QPushButton* m_balance = nullptr;
  SliderRow m_rows[kChannels];
};

class OxBlackLevelPanel : public OxTitledPanel {
  Q_OBJECT
 public:
  explicit OxBlackLevelPanel(QWidget* host);
  void initBody() override;

  QSlider* levelSlider = nullptr;
  QLabel* valueLabel = nullptr;
  QLabel* maximumLabel = nullptr;

 signals:
  void sliderValChanged(int value);
};
