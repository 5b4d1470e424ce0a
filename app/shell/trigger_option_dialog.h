#pragma once
// The trigger and I/O options dialog behind the trigger panel's option
// button: what becomes of each triggered frame (shown, opened, saved with its
// own save page) and, for models with I/O lines, the line settings that the
// camera applies.

#include <QDialog>

#include "camera/camera_types.h"

class OxSavePanel;
class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;

class OxTriggerOptionDlg : public QDialog {
  Q_OBJECT
 public:
  explicit OxTriggerOptionDlg(QWidget* parent = nullptr);

  void setShowMode(const int& mode);
  int showMode() const { return m_showMode; }
  void setIoTabShown(bool shown);
  bool ioTabShown() const { return m_ioShown; }
  void setOption(const TriggerOption& option);
  const TriggerOption& option() const { return m_option; }
  OxSavePanel* savePanel() const { return m_savePanel; }
  QTabWidget* tabs() const { return m_tabs; }

  enum Combo {
    kLine,
    kGpio,
    kActivation,
    kInverter,
    kOutputMode,
    kStrobeMode,
    kCounterSource,
    kPwmSource,
    kComboCount
  };
  enum Box { kDebounce, kTriggerDelay, kStrobeDelay, kStrobeDuration, kUserValue, kCounter, kBoxCount };
  QComboBox* combo(Combo c) const { return m_combos[c]; }
  QSpinBox* box(Box b) const { return m_boxes[b]; }
  QLabel* lineFormatLabel() const { return m_lineFormat; }

 signals:
  void counterReset();

 private slots:
  void onTriggerModeClicked(int index);
  void onLsComboIndexChanged(int index);
  void onGmComboIndexChanged(int index);
  void onOmComboIndexChanged(int index);
  void onAccept();

 private:
  QWidget* buildModePage();
  QWidget* buildIoPage();
  void applyGpioRule(int mode);
  void applyOutputModeRule(int mode);
  void enableAll(std::initializer_list<QWidget*> widgets, bool on);

  bool m_ioShown = true;
  QTabWidget* m_tabs = nullptr;
  QWidget* m_modePage = nullptr;
  QWidget* m_ioPage = nullptr;
  QButtonGroup* m_modeGroup = nullptr;
  OxSavePanel* m_savePanel = nullptr;
  int m_showMode = 0;
  QComboBox* m_combos[kComboCount] = {};
  QSpinBox* m_boxes[kBoxCount] = {};
  QLabel* m_lineFormat = nullptr;
  QPushButton* m_resetButton = nullptr;
  TriggerOption m_option;
};
