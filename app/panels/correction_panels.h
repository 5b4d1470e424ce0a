#pragma once
// The dark-field, flat-field and fixed-pattern correction panels: capture a
// reference over a number of frames, then switch the correction on. The
// enable box stays disabled until a reference exists.

#include "titled_panel.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

class OxCorrectionPanel : public OxTitledPanel {
  Q_OBJECT
 public:
  void initBody() override;

  int captureCount() const;
  void setCaptureText(const QString& text);
  void setProgressText(const QString& text);
  void setStatus(bool checked);
  void setStatusEnabled(bool enabled);

  QPushButton* captureButton() const { return m_capture; }
  QCheckBox* enableBox() const { return m_enable; }
  QSpinBox* countBox() const { return m_count; }
  QLabel* progressLabel() const { return m_progress; }

 protected:
  OxCorrectionPanel(QWidget* host, const char* icon, const char* titleKey, const char* tipKey);

 private:
  const char* m_tipKey;
  QPushButton* m_capture = nullptr;
  QCheckBox* m_enable = nullptr;
  QSpinBox* m_count = nullptr;
  QLabel* m_progress = nullptr;
};

class OxDfcPanel : public OxCorrectionPanel {
  Q_OBJECT
 public:
  explicit OxDfcPanel(QWidget* host);
 signals:
  void clickedDfcCapture();
  void dfcStatusChanged(bool enabled);
};

class OxFfcPanel : public OxCorrectionPanel {
  Q_OBJECT
 public:
  explicit OxFfcPanel(QWidget* host);
 signals:
  void clickedFfcCapture(int frames);
  void ffcStatusChanged(bool enabled);
};

class OxFpncPanel : public OxCorrectionPanel {
  Q_OBJECT
 public:
  explicit OxFpncPanel(QWidget* host);
 signals:
  void clickedFpncCapture(int frames);
  void fpncStatusChanged(bool enabled);
};
