/*
 * Builds a dialog whose answers depend on which controls are enabled: the radio buttons and the
 * check box switch the two number boxes on and off, and the getters turn a disabled box into 0.
 */
#include "auto_capture_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "common/lang.h"
#include "dialog_buttons.h"
#include "save_panel.h"

OxAutoCaptureDlg::OxAutoCaptureDlg(QWidget* parent)
    : QDialog(parent, kDialogFlags),
      m_savePanel(new OxSavePanel(false)),
      m_everyFrame(new QRadioButton(langText("IDD_AUTO.ef"))),
      m_intervalRadio(new QRadioButton(langText("IDD_AUTO.time"))),
      m_interval(new QSpinBox),
      m_countCheck(new QCheckBox(langText("IDD_AUTO.tt"))),
      m_count(new QSpinBox) {
  setWindowTitle(langText("IDD_AUTO.tl"));
  // Checked before the connections below exist; the number boxes start enabled, which already
  // matches.
  m_intervalRadio->setChecked(true);
  m_interval->setRange(1, 3600);
  m_interval->setValue(5);
  m_countCheck->setChecked(true);
  m_count->setRange(1, 9999);
  m_count->setValue(10);

  auto* pageGroup = new QGroupBox;
  auto* pageRow = new QHBoxLayout(pageGroup);
  pageRow->addWidget(m_savePanel);

  auto* modeGroup = new QGroupBox(langText("IDD_AUTO.cm"));
  auto* grid = new QGridLayout(modeGroup);
  grid->addWidget(m_everyFrame, 0, 0);
  grid->addWidget(m_intervalRadio, 1, 0);
  grid->addWidget(m_interval, 1, 1);
  grid->addWidget(m_countCheck, 2, 0);
  grid->addWidget(m_count, 2, 1);
  // Choosing one radio button unchecks the other, so this runs for both toggles, and the last run
  // sees the final choice.
  auto follow = [this] { m_interval->setEnabled(m_intervalRadio->isChecked()); };
  connect(m_everyFrame, &QRadioButton::toggled, this, follow);
  connect(m_intervalRadio, &QRadioButton::toggled, this, follow);
  connect(m_countCheck, &QCheckBox::toggled, m_count, &QSpinBox::setEnabled);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pageGroup);
  layout->addWidget(modeGroup);
  layout->addLayout(okCancelRow(this, [this] { accept(); }));
  resize(sizeHint());
}

// The range starts at 1, so 0 cannot be mistaken for an entered value. The defaults give 5;
// choosing every frame gives 0.
int OxAutoCaptureDlg::interval() const { return m_interval->isEnabled() ? m_interval->value() : 0; }

int OxAutoCaptureDlg::count() const { return m_count->isEnabled() ? m_count->value() : 0; }
