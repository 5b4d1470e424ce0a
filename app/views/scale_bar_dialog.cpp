/*
 * Builds a small modal form for a length and an optional unit, and closes with acceptance only
 * when the length is usable. The caller reads length() and unitIndex() afterwards; both are taken
 * from the input widgets at the time of the call.
 */
#include "scale_bar_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "calibration_list.h"
#include "common/lang.h"
#include "common/message_box.h"
#include "measure/calibration.h"
#include "measure_bar.h"

OxScaleBarDlg::OxScaleBarDlg(bool withUnit, int unitIndex, QWidget* parent) : QDialog(parent) {
  setWindowTitle(langText("ids_scalebar"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint & ~Qt::WindowMaximizeButtonHint);
  m_length = new QLineEdit(this);
  auto* first = new QHBoxLayout;
  first->addWidget(m_length);
  if (withUnit) {
    m_unit = new QComboBox(this);
    // An editable box with a read-only line edit shows its text in a line edit but takes no
    // typing.
    m_unit->setEditable(true);
    m_unit->lineEdit()->setReadOnly(true);
    // Pixel goes in first, so its index 0 matches what unitIndex() answers when there is no unit
    // box.
    addComboItem(m_unit, langText("IDD_CALIBRATE.pi"));
    for (const QString& text : calibrationUnitTexts("")) addComboItem(m_unit, text);
    m_unit->setCurrentIndex(unitIndex);
    first->addWidget(m_unit);
  } else {
    first->addWidget(new QLabel(langText("IDD_CALIBRATE.pi"), this));
  }
  auto* cancel = new QPushButton(langText("ids_cancel"), this);
  cancel->setAutoDefault(false);
  auto* ok = new QPushButton(langText("ids_ok"), this);
  ok->setAutoDefault(true);
  auto* second = new QHBoxLayout;
  second->addWidget(cancel);
  second->addWidget(ok);
  connect(ok, &QPushButton::pressed, this, &OxScaleBarDlg::onAccept);
  connect(cancel, &QPushButton::pressed, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(first);
  layout->addLayout(second);
  m_length->setFocus(Qt::OtherFocusReason);
  setFixedSize(sizeHint());
}

float OxScaleBarDlg::length() const { return float(readTypedNumber(m_length->text())); }

int OxScaleBarDlg::unitIndex() const { return m_unit ? m_unit->currentIndex() : 0; }

void OxScaleBarDlg::onAccept() {
  const float l = length();
  // The bound is the smallest normal float, so zero and negative lengths fail; isfinite turns away
  // infinity and NaN.
  if (std::isfinite(l) && l > 1.17549435e-38f) return accept();
  OxMessageBox box(this, langText("ids_inputv"), kMsgOk, kMsgOk);
  box.execBox();
}
