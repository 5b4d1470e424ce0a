/*
 * Combines a pixel length delivered to onLengthChanged with a typed real length into a resolution.
 * Edits of the length or the unit pass through updateResolution, which fills the resolution field,
 * and then updateOk, which reads that field back to decide whether OK is enabled. OK compares the
 * name with the calibrations given at construction, and both accepting and rejecting end in
 * onFinished, which sends calibrationComplete.
 */
#include "calibration_dialog.h"

#include <QComboBox>
#include <QGridLayout>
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

OxCalibrationDlg::OxCalibrationDlg(const QList<Calibration>& calibrations, bool withApply, QWidget* parent)
    : QDialog(parent), m_calibrations(calibrations) {
  setWindowTitle(langText("ids_calibrate"));
  setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint & ~Qt::WindowMaximizeButtonHint) |
                 Qt::WindowStaysOnTopHint);
  // The dialog deletes itself once closed, so it has to be created with new and its pointer must
  // not be used afterwards.
  setAttribute(Qt::WA_DeleteOnClose);

  m_magnification = new QComboBox(this);
  m_magnification->setEditable(true);
  m_magnification->addItems({"4X", "10X", "20X", "40X", "100X"});
  // No preset is chosen at the start. The empty edit text matches m_name, which is still empty
  // because the signals are connected further down.
  m_magnification->setCurrentIndex(-1);
  m_length = new QLineEdit(this);
  m_unit = new QComboBox(this);
  m_unit->setEditable(true);
  m_unit->lineEdit()->setReadOnly(true);
  m_unit->addItems(calibrationUnitTexts(" "));
  m_unit->setCurrentIndex(0);
  m_pixels = new QLineEdit(this);
  m_pixels->setEnabled(false);
  m_resolution = new QLineEdit(this);
  m_resolution->setEnabled(false);
  m_message = new QLabel(this);
  m_message->setStyleSheet("color:red");
  m_message->hide();

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(langText("ids_beilv"), this), 0, 0);
  grid->addWidget(m_magnification, 0, 1);
  grid->addWidget(new QLabel(langText("IDD_CALIBRATE.ac"), this), 1, 0);
  grid->addWidget(m_length, 1, 1);
  grid->addWidget(m_unit, 1, 2);
  grid->addWidget(new QLabel(langText("IDD_CALIBRATE.pi"), this), 2, 0);
  grid->addWidget(m_pixels, 2, 1);
  grid->addWidget(new QLabel(langText("ids_res"), this), 3, 0);
  grid->addWidget(m_resolution, 3, 1);
  grid->addWidget(new QLabel(langText("IDD_CALIBRATE.pm"), this), 3, 2);
  grid->addWidget(m_message, 4, 0, 1, 3);

  auto* cancel = new QPushButton(langText("ids_cancel"), this);
  m_ok = new QPushButton(langText("ids_ok"), this);
  m_ok->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cancel);
  buttons->addWidget(m_ok);
  if (withApply) {
    m_apply = new QPushButton(langText("ids_apply"), this);
    buttons->addWidget(m_apply);
    connect(m_apply, &QPushButton::clicked, this, &OxCalibrationDlg::onApply);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);

  connect(m_magnification, &QComboBox::editTextChanged, this, &OxCalibrationDlg::onMagnificationEditChanged);
  connect(m_length, &QLineEdit::textChanged, this, &OxCalibrationDlg::onActualLengthEditTextChanged);
  connect(m_unit, qOverload<int>(&QComboBox::currentIndexChanged), this, &OxCalibrationDlg::onCurUnitIndexChanged);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(m_ok, &QPushButton::clicked, this, &OxCalibrationDlg::onOk);
  connect(this, &QDialog::finished, this, &OxCalibrationDlg::onFinished);
  m_magnification->setFocus();
}

// OK needs a name, a real length and a resolution that could be made.
void OxCalibrationDlg::updateOk() {
  m_ok->setEnabled(!m_actual.isEmpty() && !m_magnification->currentText().isEmpty() && !m_resolution->text().isEmpty());
}

// Keeps two forms of the result: m_lastResolution is unrounded and goes out in the signals, while
// the field shows two decimals, 2.3456 as 2.35. The pixel length is read back from its own
// two-decimal text, so a line of 123.456 is calculated as 123.46.
void OxCalibrationDlg::updateResolution(double length) {
  const double pixels = readTypedNumber(m_pixels->text());
  const double r = calibrationResolution(pixels, length, m_unit->currentIndex());
  if (!validCalibrationLength(length)) {
    m_message->setText(langText("ids_calibratelengthinvalid"));
    m_message->show();
  } else if (!validCalibrationLength(pixels)) {
    m_message->setText(langText("ids_calibratelineinvalid"));
    m_message->show();
  } else {
    m_message->hide();
  }
  m_lastResolution = r;
  // An empty field is how updateOk learns that there is no resolution.
  m_resolution->setText(r > 0 ? QString::number(r, 'f', 2) : QString());
}

void OxCalibrationDlg::onActualLengthEditTextChanged(const QString& text) {
  m_actual = text;
  if (!m_actual.isEmpty()) {
    updateResolution(readTypedNumber(m_actual));
  } else {
    m_resolution->clear();
    m_message->hide();
  }
  updateOk();
}

void OxCalibrationDlg::onMagnificationEditChanged(const QString&) {
  updateOk();
  m_name = m_magnification->currentText();
}

void OxCalibrationDlg::onCurUnitIndexChanged(int) {
  // After a new pixel length m_actual is empty, so changing the unit alone does not bring a result
  // back.
  if (!m_actual.isEmpty()) updateResolution(readTypedNumber(m_actual));
  updateOk();
}

// A new pixel length asks for the real length again: the field keeps its
// characters, but the resolution and OK wait for the next edit.
void OxCalibrationDlg::onLengthChanged(double length) {
  // A repeat of the same length would wipe the answer already given, so changes of up to 1e-6
  // pixel are dropped, as are NaN and infinity.
  if (!std::isfinite(length) || std::fabs(length - m_lastPixels) <= 1e-6) return;
  m_lastPixels = length;
  m_pixels->setText(QString::number(length, 'f', 2));
  m_actual.clear();
  m_resolution->clear();
  m_message->hide();
  updateOk();
}

void OxCalibrationDlg::onOk(bool) {
  // The match is exact, so "10x" passes beside "10X". A duplicate leaves the dialog open for
  // another name.
  for (const Calibration& c : m_calibrations) {
    if (c.magnification != m_name) continue;
    OxMessageBox box(this, QString(langText("ids_calibratedlgmagnificationexists")).replace("%s", m_name), kMsgOk,
                     kMsgOk);
    box.execBox();
    return;
  }
  accept();
}

// Even an accepted dialog needs a name and a positive resolution, otherwise it reports the same
// empty calibration as a cancelled one. The unit code is the row plus one: row 1 goes out as 2.
void OxCalibrationDlg::onFinished(int result) {
  if (result == QDialog::Accepted && !m_name.isEmpty() && m_lastResolution > 0)
    emit calibrationComplete(Calibration{m_name, m_lastResolution, m_unit->currentIndex() + 1});
  else
    emit calibrationComplete(Calibration{QString(), 1.0, 0});
}

// Sends the resolution without asking for a name and leaves the dialog open.
void OxCalibrationDlg::onApply() {
  if (m_lastResolution > 0) emit calibrationApply(m_lastResolution);
}
