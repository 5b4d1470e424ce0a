/*
 * Builds the settings pages behind a column of buttons and moves values between them and a
 * MainSettings. A button's id in the group is the index of its page in the stack. The dialog keeps
 * no settings of its own: loadPages() fills the pages, takePages() collects the edits, and
 * accepting alone writes nothing back.
 */
#include "settings_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QFrame>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "dialog_buttons.h"
#include "save_panel.h"
#include "settings_pages.h"

OxSetDlg::OxSetDlg(const MainSettings& settings, QWidget* parent) : QDialog(parent, kDialogFlags) {
  setStyleSheet(";");
  auto* left = new QFrame;
  left->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
  auto* buttonColumn = new QVBoxLayout(left);
  buttonColumn->setContentsMargins(0, 0, 0, 0);
  buttonColumn->setSpacing(2);
  m_buttons = new QButtonGroup(this);
  m_buttons->setExclusive(true);
  const char* keys[] = {"ids_save", "ids_misclang", "ids_measurelist", "ids_object", "ids_beilv"};
  // The ids follow the order in which the pages are added below, so id 2 opens m_option. Button 0
  // starts checked because the first tab added becomes the current one.
  for (int id = 0; id < 5; ++id) {
    auto* button = new QPushButton(langText(keys[id]));
    button->setCheckable(true);
    button->setChecked(id == 0);
    m_buttons->addButton(button, id);
    buttonColumn->addWidget(button);
  }
  buttonColumn->addStretch();
  connect(m_buttons, &QButtonGroup::idClicked, this, &OxSetDlg::onButtonClicked);

  auto* right = new QFrame;
  right->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
  auto* pageColumn = new QVBoxLayout(right);
  pageColumn->setContentsMargins(0, 0, 0, 0);
  m_stack = new QTabWidget;
  m_stack->tabBar()->hide();
  m_save = new OxSavePanel(true);
  m_lang = new OxLangPanel;
  m_option = new OxOptionPanel;
  m_shape = new OxShapeSetPanel;
  m_calib = new OxCalibManagerPanel;
  // The casts give the list a single element type, which the loop needs to deduce it.
  for (QWidget* page : {static_cast<QWidget*>(m_save), static_cast<QWidget*>(m_lang), static_cast<QWidget*>(m_option),
                        static_cast<QWidget*>(m_shape), static_cast<QWidget*>(m_calib)})
    m_stack->addTab(page, QString());
  pageColumn->addWidget(m_stack);
  m_save->setSaveSettings(settings.save);
  m_lang->setLanguageCode(settings.language);
  m_option->setColumnFlags(settings.measureColumns);
  m_calib->setCalibrations(settings.calibrations);

  auto* row = new QHBoxLayout;
  row->setSpacing(5);
  row->addWidget(left);
  row->addWidget(right, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addLayout(okCancelRow(this, [this] { accept(); }));

  // Sized by the language list, so a larger font grows the dialog with it.
  const int p = int(std::size(kLangTable)) * QFontMetrics(QApplication::font()).height();
  // With 10 languages and a font height of 16, p is 160 and the dialog 560 by 400. Multiplying
  // comes first because 7 / 2 alone is 3 in integers.
  setFixedSize(p * 7 / 2, p * 5 / 2);
}

void OxSetDlg::onButtonClicked(int id) { m_stack->setCurrentIndex(id); }

// Also discards edits left in the pages by a cancelled run.
void OxSetDlg::loadPages(const MainSettings& settings) {
  m_save->setSaveSettings(settings.save);
  m_lang->setLanguageCode(settings.language);
  m_option->setColumnFlags(settings.measureColumns);
  m_shape->setDefaultPens(settings.defaultPens);
  m_calib->setCalibrations(settings.calibrations);
}

// Other fields of the settings stay as they are. A page added to loadPages() needs its line here
// too, or its edits are lost.
void OxSetDlg::takePages(MainSettings& settings) const {
  settings.save = m_save->saveSettings();
  settings.language = m_lang->languageCode();
  settings.measureColumns = m_option->columnFlags();
  settings.defaultPens = m_shape->defaultPens();
  settings.calibrations = m_calib->calibrations();
}
