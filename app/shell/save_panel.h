#pragma once
// The page on which the user edits the automatic-name rules, and the object
// that makes the names. The settings dialog's page edits the image and the
// video rule; the trigger-options and time-lapse pages only the image rule.
// Each page keeps its own copy of the rules and its own running number.

#include <QDateTime>
#include <QWidget>
#include <functional>

#include "common/file_names.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class OxSavePanel : public QWidget {
  Q_OBJECT
 public:
  explicit OxSavePanel(bool mediaChoice, QWidget* parent = nullptr);

  void setSaveSettings(const SaveSettings& settings);
  SaveSettings saveSettings() const { return {m_image, m_video}; }
  // The full path of the next file, created empty so no one else takes it;
  // empty when the folder or the file cannot be made or the prefix is refused.
  QString nextFilePath(int medium);
  QString folderPath(int medium) const;
  void resetCounter() { m_counter = 0; }
  int counter() const { return m_counter; }
  // Tests fix the time the names are made at.
  void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

  void showRule(bool image);
  void updatePreview();
  QString previewText() const;

 private slots:
  void onBrowsePath();
  void onCurPrefixChanged(const QString& prefix);
  void onCurSubPathChanged(int index);
  void onCurRulesChanged(int index);
  void onCurTypeChanged(int index);
  void onImageClicked(bool checked);
  void onVideoClicked(bool checked);

 private:
  SaveRule& shownRule() { return imageShown() ? m_image : m_video; }
  const SaveRule& shownRule() const { return imageShown() ? m_image : m_video; }
  bool imageShown() const;
  QWidget* buildFolderGroup();
  QWidget* buildFileGroup();

  bool m_mediaChoice;
  SaveRule m_image;
  SaveRule m_video;
  int m_counter = 0;
  std::function<QDateTime()> m_clock;
  QPushButton* m_browse = nullptr;
  QLineEdit* m_folderEdit = nullptr;
  QLineEdit* m_prefixEdit = nullptr;
  QComboBox* m_subFolderBox = nullptr;
  QComboBox* m_typeBox = nullptr;
  QLabel* m_preview = nullptr;
  QComboBox* m_ruleBox = nullptr;
  QRadioButton* m_imageRadio = nullptr;
  QRadioButton* m_videoRadio = nullptr;
};
