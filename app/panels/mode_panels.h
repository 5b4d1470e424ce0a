#pragma once
// The panels that each choose one camera mode: light-source frequency,
// colour or grey, mirroring, binning or skipping, bit depth or pixel
// format, and conversion gain. Setters show the camera's state; except for
// the frequency (whose radios report any change), a setter reports nothing.

#include "titled_panel.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QRadioButton;

class OxPowerPanel : public OxTitledPanel {
  Q_OBJECT
 public:
  explicit OxPowerPanel(QWidget* host);
  void initBody() override;
  // 0 60 Hz, 1 50 Hz, 2 direct current.
  void setLightFrequency(int code, bool checked);
  QRadioButton* radio(int code) const;

 signals:
  void clickedLightFrequency(int code, bool checked);
  void expTimeStepChanged(float milliseconds);

 public slots:
  void onClickedLightFrequency(bool checked = false);

 private:
  QRadioButton* m_ac50 = nullptr;
  QRadioButton* m_ac60 = nullptr;
  QRadioButton* m_dc = nullptr;
};

class OxChromaPanel : public OxTitledPanel {
  Q_OBJECT
 public:
  OxChromaPanel(QWidget* host, int variant);
  void initBody() override;
  void setColorMode(bool colour);
  QRadioButton* radio(int id) const;

 signals:
  void clickedColorMode(bool colour);

 private:
  int m_variant;
  QButtonGroup* m_group = nullptr;
};

class OxFlipPanel : public OxTitledPanel {
  Q_OBJECT
 public:
  explicit OxFlipPanel(QWidget* host);
  void initBody() override;
  void setHFlip(bool on);
  void setVFlip(bool on);
  void setHFlipEnabled(bool on);
  void setVFlipEnabled(bool on);
  QCheckBox* hBox() const { return m_h; }
  QCheckBox* vBox() const { return m_v; }

 signals:
  void clickedHFlip(bool on);
  void clickedVFlip(bool on);

 private:
  QCheckBox* m_h = nullptr;
  QCheckBox* m_v = nullptr;
};

class OxSamplePanel : public OxTitledPanel {
  Q_OBJECT
 public:
  explicit OxSamplePanel(QWidget* host);
  void initBody() override;
  // 0 bin, 1 skip; any other mode disables the body.
  void setSampleMode(int mode, bool checked);
  QRadioButton* radio(int mode) const { return mode == 0 ? m_bin : m_skip; }

 signals:
  void clickedSubSample(int mode, bool checked);

 private:
  QRadioButton* m_bin = nullptr;
  QRadioButton* m_skip = nullptr;
};

class OxBitdepthPanel : public OxTitledPanel {
  Q_OBJECT
 public:
  explicit OxBitdepthPanel(QWidget* host);
  void initBody() override;
  void setBitDepth(int maxBits, int mode, bool checked);
  void showBitDepthChoice();
  void showPixelFormatChoice();
  QComboBox* pixelFormatCombo() const { return m_formats; }
  QRadioButton* radio(int mode) const { return mode == 0 ? m_low : m_high; }

 signals:
  void clickedBitdepth(int mode, bool checked);
  void showPixelFormatName();

 private:
  QRadioButton* m_low = nullptr;
  QRadioButton* m_high = nullptr;
  QComboBox* m_formats = nullptr;
};

class OxGainPanel : public OxTitledPanel {
  Q_OBJECT
 public:
  explicit OxGainPanel(QWidget* host);
  void initBody() override;
  // variant 0: HCG and LCG; 1: also MCG; 2: also HDR. mode 0 LCG, 1 HCG,
  // 2 MCG or HDR.
  void setGainMode(int variant, int mode, bool checked);
  enum Radio { kHcg, kMcg, kLcg, kHdr, kRadios };
  QRadioButton* radio(Radio r) const { return m_radios[r]; }

 signals:
  void clickedGain(int mode, bool checked);

 private:
  QRadioButton* m_radios[kRadios] = {};
};
