#pragma once
// The settings dialog: a column of page buttons beside the page stack with
// the save page, the language, the measurement-table columns, the default
// pens and the calibrations. One dialog serves the whole run of the program.

#include <QDialog>

#include "main_settings.h"
#include "views/calibration_list.h"

class OxCalibManagerPanel;
class OxLangPanel;
class OxOptionPanel;
class OxSavePanel;
class OxShapeSetPanel;
class QButtonGroup;
class QTabWidget;

class OxSetDlg : public QDialog {
  Q_OBJECT
 public:
  explicit OxSetDlg(const MainSettings& settings, QWidget* parent = nullptr);

  // Loads every page from the settings, and takes the pages' values into them.
  void loadPages(const MainSettings& settings);
  void takePages(MainSettings& settings) const;

  QTabWidget* pages() const { return m_stack; }
  OxSavePanel* savePanel() const { return m_save; }
  OxLangPanel* langPanel() const { return m_lang; }
  OxOptionPanel* optionPanel() const { return m_option; }
  OxShapeSetPanel* shapePanel() const { return m_shape; }
  OxCalibManagerPanel* calibPanel() const { return m_calib; }

 public slots:
  void onButtonClicked(int id);

 private:
  QButtonGroup* m_buttons = nullptr;
  QTabWidget* m_stack = nullptr;
  OxSavePanel* m_save = nullptr;
  OxLangPanel* m_lang = nullptr;
  OxOptionPanel* m_option = nullptr;
  OxShapeSetPanel* m_shape = nullptr;
  OxCalibManagerPanel* m_calib = nullptr;
};
