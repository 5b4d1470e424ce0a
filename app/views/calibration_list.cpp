/*
 * Lists calibrations, edits them, and lets one of them or a typed number become a resolution. The
 * panel keeps table row and list index equal; Edit opens the entry dialog modally and writes its
 * result back into the panel's copy. Results are fetched, not sent: calibrations() from the panel,
 * edited() or resolution() once a dialog is accepted. Both dialogs check their input in onAccept
 * and stay open when it is refused.
 */
#include "calibration_list.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "common/lang.h"
#include "common/message_box.h"
#include "measure/calibration.h"
#include "measure/measure_vocabulary.h"
#include "measure_cells.h"

namespace {

void removeHelpAndMaximise(QDialog* d) {
  d->setWindowFlags(d->windowFlags() & ~Qt::WindowContextHelpButtonHint & ~Qt::WindowMaximizeButtonHint);
}

bool askOk(QWidget* parent, const char* key) {
  OxMessageBox box(parent, langText(key), kMsgCancel | kMsgOk, kMsgOk);
  return box.execBox() == kMsgOk;
}

// Returning void lets the onAccept methods write "return tell(...)" to show the message and leave
// without accepting.
void tell(QWidget* parent, const QString& text) {
  OxMessageBox box(parent, text, kMsgOk, kMsgOk);
  box.execBox();
}

QString fixed2(double v) { return QString::number(v, 'f', 2); }

}  // namespace

// The order is part of the stored data: the calibration dialog and the edit dialog both save the
// row plus one as the unit code, from nm as 1 to inch as 6. Moving an entry would change the
// meaning of existing codes.
QStringList calibrationUnitTexts(const QString& gap) {
  return {langText("ids_nm") + gap + "(nm)", langText("ids_um") + gap + "(" + langText("ids_abbrum") + ")",
          langText("ids_mm") + gap + "(mm)", langText("ids_cm") + gap + "(cm)",
          langText("ids_m") + gap + "(m)",   langText("ids_in") + gap + "(in)"};
}

OxCalibManagerPanel::OxCalibManagerPanel(QWidget* parent) : QWidget(parent) {
  m_table = new QTableWidget(0, 2, this);
  m_table->setHorizontalHeaderLabels({langText("ids_name"), langText("ids_res")});
  m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  m_table->horizontalHeader()->setHighlightSections(false);
  m_table->verticalHeader()->hide();
  m_table->verticalHeader()->setDefaultSectionSize(20);
  m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_table->setSelectionMode(QAbstractItemView::SingleSelection);
  m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_edit = new QPushButton(langText("ids_edit"), this);
  m_delete = new QPushButton(langText("ids_del"), this);
  m_clear = new QPushButton(langText("IDD_MAG.cla"), this);
  m_edit->setEnabled(false);
  m_delete->setEnabled(false);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(m_edit);
  buttons->addWidget(m_delete);
  buttons->addWidget(m_clear);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(m_table);
  layout->addLayout(buttons);
  connect(m_table, &QTableWidget::itemClicked, this, &OxCalibManagerPanel::onItemClicked);
  connect(m_table, &QTableWidget::itemDoubleClicked, this, &OxCalibManagerPanel::onItemDoubleClicked);
  connect(m_edit, &QPushButton::clicked, this, &OxCalibManagerPanel::onEditBtnClicked);
  connect(m_delete, &QPushButton::clicked, this, &OxCalibManagerPanel::onDeleteBtnClicked);
  connect(m_clear, &QPushButton::clicked, this, &OxCalibManagerPanel::onClearBtnClicked);
}

// The row must exist in both the list and the table. setItem takes ownership of the new item and
// deletes the one it replaces, so a row can be shown again after an edit.
void OxCalibManagerPanel::showRow(int row) {
  const Calibration& c = m_calibrations.at(row);
  const QString texts[] = {c.magnification, fixed2(c.resolution)};
  for (int col = 0; col < 2; ++col) {
    auto* item = new QTableWidgetItem(texts[col]);
    item->setTextAlignment(Qt::AlignCenter);
    m_table->setItem(row, col, item);
  }
}

void OxCalibManagerPanel::setCalibrations(const QList<Calibration>& calibrations) {
  m_table->setRowCount(0);
  m_clear->setEnabled(!calibrations.isEmpty());
  m_calibrations = calibrations;
  m_table->setRowCount(m_calibrations.size());
  for (int row = 0; row < m_calibrations.size(); ++row) showRow(row);
  if (!m_calibrations.isEmpty()) m_table->selectRow(m_calibrations.size() - 1);
  // The last row stays highlighted but is no longer current, so currentRow() is -1 and the edit
  // and delete handlers find no row until the user picks one.
  m_table->setCurrentItem(nullptr, QItemSelectionModel::NoUpdate);
}

void OxCalibManagerPanel::onItemClicked(QTableWidgetItem*) {
  m_edit->setEnabled(true);
  m_delete->setEnabled(true);
}

void OxCalibManagerPanel::onItemDoubleClicked(QTableWidgetItem*) { onEditBtnClicked(); }

void OxCalibManagerPanel::onEditBtnClicked() {
  const int row = m_table->currentRow();
  if (row < 0 || row >= m_calibrations.size()) return;
  OxCalibEditDlg dialog(m_calibrations.at(row), m_calibrations, this);
  if (dialog.exec() != QDialog::Accepted) return;
  m_calibrations[row] = dialog.edited();
  showRow(row);
}

void OxCalibManagerPanel::onDeleteBtnClicked() {
  if (!askOk(this, "ids_deleteitem")) return;
  const int row = m_table->currentRow();
  // List and table lose the same row together, so later rows still match: deleting row 0 moves
  // entry 1 to index 0 in both.
  if (row >= 0 && row < m_calibrations.size()) {
    m_calibrations.removeAt(row);
    m_table->removeRow(row);
  }
  m_clear->setEnabled(!m_calibrations.isEmpty());
}

void OxCalibManagerPanel::onClearBtnClicked() {
  if (!askOk(this, "ids_deleteallitem")) return;
  m_calibrations.clear();
  for (int row = m_table->rowCount() - 1; row >= 0; --row) m_table->removeRow(row);
}

OxCalibEditDlg::OxCalibEditDlg(const Calibration& entry, const QList<Calibration>& calibrations, QWidget* parent)
    : QDialog(parent), m_entry(entry), m_calibrations(calibrations) {
  setWindowTitle(langText("ids_edit"));
  removeHelpAndMaximise(this);
  auto* box = new QGroupBox(this);
  auto* grid = new QGridLayout(box);
  m_magnification = new QComboBox(box);
  m_magnification->setEditable(true);
  m_magnification->addItems({"4X", "10X", "20X", "40X", "100X"});
  // In an editable box this sets the text itself, so a name outside the presets, such as 60X, is
  // shown too.
  m_magnification->setCurrentText(entry.magnification);
  m_resolution = new QLineEdit(fixed2(entry.resolution), box);
  m_unit = new QComboBox(box);
  m_unit->setEditable(true);
  m_unit->lineEdit()->setReadOnly(true);
  m_unit->addItems(calibrationUnitTexts(""));
  // Unit codes start at 1 and rows at 0: code 3 selects row 2, mm. A code outside the range is
  // pulled to the nearest row, so 0 selects nm, and edited() then returns 1.
  m_unit->setCurrentIndex(qBound(0, entry.unit - 1, m_unit->count() - 1));
  grid->addWidget(new QLabel(langText("ids_beilv"), box), 0, 0);
  grid->addWidget(m_magnification, 0, 1);
  grid->addWidget(new QLabel(langText("ids_res"), box), 1, 0);
  grid->addWidget(m_resolution, 1, 1);
  grid->addWidget(new QLabel(langText("IDD_CALIBRATE.pm"), box), 1, 2);
  grid->addWidget(new QLabel(langText("ids_unit"), box), 2, 0);
  grid->addWidget(m_unit, 2, 1);
  QPushButton* ok = nullptr;
  QHBoxLayout* buttons = cancelOkRow(this, &ok);
  connect(ok, &QPushButton::clicked, this, &OxCalibEditDlg::onAccept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(box);
  layout->addLayout(buttons);
}

Calibration OxCalibEditDlg::edited() const {
  return Calibration{m_magnification->currentText(), readTypedNumber(m_resolution->text()), m_unit->currentIndex() + 1};
}

void OxCalibEditDlg::onAccept() {
  const QString name = m_magnification->currentText();
  const double r = readTypedNumber(m_resolution->text());
  if (name.isEmpty() || m_resolution->text().isEmpty() || !validCalibrationLength(r))
    return tell(this, langText("ids_inputv"));
  // An unchanged name is skipped because the entry itself is in the list and would count as its
  // own duplicate.
  if (name != m_entry.magnification)
    for (const Calibration& c : m_calibrations)
      if (c.magnification == name)
        return tell(this, QString(langText("ids_calibratedlgmagnificationexists")).replace("%s", name));
  accept();
}

OxReadCalibDlg::OxReadCalibDlg(const QList<Calibration>& calibrations, double resolution, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(langText("ids_res"));
  removeHelpAndMaximise(this);
  // m_resolutions runs parallel to the box: slot 0 belongs to the custom row and starts with the
  // given resolution, and calibration i sits at i + 1. Both must be extended together.
  m_resolutions << resolution;
  auto* box = new QGroupBox(this);
  auto* grid = new QGridLayout(box);
  m_magnification = new QComboBox(box);
  m_magnification->addItem(langText("ids_customize"));
  for (const Calibration& c : calibrations) {
    m_magnification->addItem(c.magnification);
    m_resolutions << c.resolution;
  }
  m_resolution = new QLineEdit(fixed2(resolution), box);
  grid->addWidget(new QLabel(langText("ids_beilv"), box), 0, 0);
  grid->addWidget(m_magnification, 0, 1);
  grid->addWidget(new QLabel(langText("ids_res"), box), 1, 0);
  grid->addWidget(m_resolution, 1, 1);
  grid->addWidget(new QLabel(langText("IDD_CALIBRATE.pm"), box), 1, 2);
  QPushButton* ok = nullptr;
  QHBoxLayout* buttons = cancelOkRow(this, &ok);
  connect(ok, &QPushButton::released, this, &OxReadCalibDlg::onAccept);
  // Connected after the box is filled, since the first addItem already changes the index, at a
  // time when m_resolution is still null.
  connect(m_magnification, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &OxReadCalibDlg::onMagnificationIndexChanged);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(box);
  layout->addLayout(buttons);
  m_magnification->setCurrentIndex(0);
}

// Only the custom row can be typed in. Picking an entry also copies its value to slot 0 as the
// starting point for a custom number: with 1.5, 2 and 4, picking row 2 puts 4 in slot 0, and going
// back to row 0 shows 4.00, now editable.
void OxReadCalibDlg::onMagnificationIndexChanged(int index) {
  if (index < 0 || index >= m_resolutions.size()) return;
  m_resolution->setText(fixed2(m_resolutions.at(index)));
  m_resolution->setEnabled(index == 0);
  if (index > 0) m_resolutions[0] = m_resolutions.at(index);
}

double OxReadCalibDlg::resolution() const { return m_resolutions.value(m_magnification->currentIndex(), 0); }

// A typed 0 clears the image's calibration; letters, negative numbers and
// numbers too large to be finite are refused.
void OxReadCalibDlg::onAccept() {
  // A disabled field means a listed entry is chosen, and its stored value is used without passing
  // through the two-decimal text.
  if (m_resolution->isEnabled()) {
    bool ok = false;
    const double v = fullWidthToAscii(m_resolution->text()).trimmed().toDouble(&ok);
    m_resolutions[0] = ok && std::isfinite(v) ? v : -1;
  }
  if (resolution() < 0) return tell(this, langText("ids_inputv"));
  accept();
}
