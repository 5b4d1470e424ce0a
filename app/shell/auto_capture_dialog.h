#pragma once
// The dialog shown before a time-lapse run: where the images go (its own
// save page) and when they are taken (every frame, or every n seconds,
// optionally n images). It keeps its controls' state between runs.

#include <QDialog>

class OxSavePanel;
class QCheckBox;
class QRadioButton;
class QSpinBox;

class OxAutoCaptureDlg : public QDialog {
 public:
  explicit OxAutoCaptureDlg(QWidget* parent = nullptr);

  OxSavePanel* savePanel() const { return m_savePanel; }
  QRadioButton* everyFrameRadio() const { return m_everyFrame; }
  QRadioButton* intervalRadio() const { return m_intervalRadio; }
  QSpinBox* intervalBox() const { return m_interval; }
  QCheckBox* countCheck() const { return m_countCheck; }
  QSpinBox* countBox() const { return m_count; }
  // Seconds between images while the interval box is enabled, else 0.
  int interval() const;
  // Number of images while the count box is enabled, else 0 (no limit).
  int count() const;

 private:
  OxSavePanel* m_savePanel;
  QRadioButton* m_everyFrame;
  QRadioButton* m_intervalRadio;
  QSpinBox* m_interval;
  QCheckBox* m_countCheck;
  QSpinBox* m_count;
};
