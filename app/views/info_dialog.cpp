/*
 * Edits a copy of one shape's record. setShapeInfo stores the record and fills the widgets,
 * collectShapeInfo builds a new record from the widgets, and onAccepted compares the two to decide
 * how the dialog ends. The value table is driven by row number: the names left after filtering
 * must stand in the order that Row, valueField and pointField expect. Null texts, null points and
 * negative numbers mean that the shape has no such value, both when filling and when collecting.
 */
#include "info_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/lang.h"
#include "info_table.h"
#include "measure/measure_records.h"
#include "measure/measure_vocabulary.h"
#include "measure_cells.h"

namespace {

// The value rows: label, text, three points, three values, length text,
// three more values.
enum Row : int {
  // Each number names the first row of its group: the points take rows 2 to 4, the first values 5
  // to 7, the length text 8 and the last values 9 to 11.
  kRowLabel = 0,
  kRowText = 1,
  kRowCenter = 2,
  kRowDiameter = 5,
  kRowLength = 8,
  kRowAngle = 9,
};

// Returns a pointer into the record, so one mapping serves both filling and collecting. Row 6
// gives the perimeter; row 8 gives null because it holds a text. The pointer is valid only as long
// as the record passed in.
double* valueField(OxShapeInfo& r, int row) {
  switch (row) {
    case 5:
      return &r.diameter;
    case 6:
      return &r.perimeter;
    case 7:
      return &r.area;
    case 9:
      return &r.angle;
    case 10:
      return &r.distance;
    case 11:
      return &r.width;
    default:
      return nullptr;
  }
}

// Works like valueField for the three point rows. The two never both answer for one row, so the
// order in which they are asked does not matter.
QPointF* pointField(OxShapeInfo& r, int row) {
  switch (row) {
    case 2:
      return &r.center;
    case 3:
      return &r.start;
    case 4:
      return &r.end;
    default:
      return nullptr;
  }
}

}  // namespace

InfoDialog::InfoDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(langText("ids_property"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint & ~Qt::WindowMaximizeButtonHint);
  // These four have their own widgets in the basic group. Taking them out of the list is what
  // makes the remaining names start at row 0 with the label.
  const QStringList dropped = {langText("ids_layer0"), langText("ids_lock"), langText("ids_type"),
                               langText("ids_name")};
  for (const QString& name : measureValueNames(true, &langTextCopy))
    if (!dropped.contains(name)) m_valueNames << name;

  auto* basic = new QGroupBox(langText("ids_basic"), this);
  auto* basicGrid = new QGridLayout(basic);
  m_typeLabel = new QLabel("type", basic);
  m_nameEdit = new QLineEdit(basic);
  m_visibleBox = new QCheckBox(langText("ids_layer0"), basic);
  m_lockBox = new QCheckBox(langText("ids_lock"), basic);
  basicGrid->addWidget(new QLabel(langText("ids_type"), basic), 0, 0);
  basicGrid->addWidget(m_typeLabel, 0, 1);
  basicGrid->addWidget(new QLabel(langText("ids_name"), basic), 1, 0);
  basicGrid->addWidget(m_nameEdit, 1, 1);
  basicGrid->addWidget(m_visibleBox, 2, 0);
  basicGrid->addWidget(m_lockBox, 2, 1);
  connect(m_lockBox, &QCheckBox::toggled, this, &InfoDialog::onLockBoxToggled);

  auto* values = new QGroupBox(this);
  auto* valuesLayout = new QVBoxLayout(values);
  m_valueTable = new InfoTable(m_valueNames, false, values);
  m_valueTable->setColumnCount(1);
  // The header gets what the hinted width leaves beside the 140 pixel column, but at least 60: a
  // hint of 256 gives 116, a hint of 180 gives 60 instead of 40.
  m_valueTable->verticalHeader()->setFixedWidth(qMax(60, m_valueTable->sizeHint().width() - 140));
  m_valueTable->setColumnWidth(0, 140);
  for (int row = 0; row < m_valueNames.size(); ++row)
    m_valueTable->setCellWidget(row, 0, new OxMeasureItem(columnItemKind(m_valueNames[row], &langTextCopy)));
  valuesLayout->addWidget(m_valueTable);

  auto* look = new QGroupBox(langText("ids_appearance"), this);
  auto* lookGrid = new QGridLayout(look);
  m_widthItem = new PenWidthItem(0, look);
  m_colorItem = new PenColorItem(Qt::red, look);
  m_styleItem = new PenStyleItem(0, look);
  // The two arrays run in parallel: the caption at an index belongs to the editor at the same
  // index.
  const char* keys[] = {"ids_linewidth", "ids_linecolor", "ids_linestyle"};
  QWidget* editors[] = {m_widthItem, m_colorItem, m_styleItem};
  for (int i = 0; i < 3; ++i) {
    lookGrid->addWidget(new QLabel(langText(keys[i]), look), i, 0);
    lookGrid->addWidget(editors[i], i, 1);
  }

  QPushButton* ok = nullptr;
  QHBoxLayout* buttons = cancelOkRow(this, &ok);
  connect(ok, &QPushButton::released, this, &InfoDialog::onAccepted);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(basic);
  layout->addWidget(values);
  layout->addWidget(look);
  layout->addLayout(buttons);
  // The size is frozen only after all groups are in the layout, since the hint is computed from
  // them.
  setFixedSize(sizeHint());
}

OxMeasureItem* InfoDialog::valueCell(int row) const {
  return qobject_cast<OxMeasureItem*>(m_valueTable->cellWidget(row, 0));
}

void InfoDialog::setShapeInfo(const OxShapeInfo& r) {
  // The stored record is the baseline that onAccepted compares with, and the source of the fields
  // that have no editor.
  m_info = r;
  m_typeLabel->setText(shapeShortName(r.type, &langTextCopy));
  m_nameEdit->setText(r.name);
  m_visibleBox->setChecked(r.visible);
  m_lockBox->setChecked(r.locked);
  // Called directly because setChecked emits toggled only on a change: a second locked shape in a
  // row would send no signal.
  onLockBoxToggled(r.locked);
  m_widthItem->setValue(r.penWidth);
  m_colorItem->setColor(r.penColor);
  m_styleItem->setCurrentIndex(r.penStyle);
  fillValues(r);
}

// A row hidden for one shape shows again for the next that has its value.
void InfoDialog::fillValues(const OxShapeInfo& info) {
  // The field lookups need a record they may point into for writing, so a local copy is used.
  OxShapeInfo r = info;
  // With no current row left over, the first click on a row selects it instead of editing its
  // cell.
  m_valueTable->setCurrentIndex(QModelIndex());
  for (int row = 0; row < m_valueNames.size(); ++row) {
    OxMeasureItem* cell = valueCell(row);
    if (!cell) continue;
    bool shown = true;
    if (row == kRowLabel) {
      cell->setEditable(true);
      cell->setLabelChoices(r.labelItems);
      cell->setLabelFlags(r.labelShown);
    } else if (row == kRowText || row == kRowLength) {
      const QString& text = row == kRowText ? r.text : r.lengthText;
      // Null and empty differ here: an empty text keeps its row, open for typing, while a null one
      // hides it.
      shown = !text.isNull();
      cell->setEditable(shown);
      cell->setText(text);
    } else if (QPointF* p = pointField(r, row)) {
      shown = !p->isNull();
      cell->setEditable(shown);
      cell->setPoint(*p);
    } else if (double* v = valueField(r, row)) {
      // Zero is a real measurement and stays visible; only a negative number hides the row.
      // Measured values are shown but cannot be typed over.
      shown = *v >= 0;
      cell->setEditable(false);
      cell->setValue(*v);
    }
    m_valueTable->setRowHidden(row, !shown);
  }
}

void InfoDialog::onLockBoxToggled(bool locked) {
  // The lock box itself is not in the list, otherwise a locked shape could not be unlocked here.
  for (QWidget* w :
       std::initializer_list<QWidget*>{m_visibleBox, m_nameEdit, m_valueTable, m_widthItem, m_colorItem, m_styleItem})
    w->setEnabled(!locked);
}

OxShapeInfo InfoDialog::collectShapeInfo() const {
  // Starting from the stored record carries over whatever the widgets do not show, such as the
  // shape's type.
  OxShapeInfo r = m_info;
  r.name = m_nameEdit->text();
  r.visible = m_visibleBox->isChecked();
  r.locked = m_lockBox->isChecked();
  r.penWidth = m_widthItem->value();
  r.penColor = m_colorItem->color();
  r.penStyle = m_styleItem->currentIndex();
  for (int row = 0; row < m_valueNames.size(); ++row) {
    const OxMeasureItem* cell = valueCell(row);
    if (!cell) continue;
    if (row == kRowLabel) r.labelShown = cell->labelFlags();
    // A cell without a text returns null, and the stored text is then kept.
    const QString text = cell->text();
    if (!text.isNull() && row == kRowText) r.text = text;
    if (!text.isNull() && row == kRowLength) r.lengthText = text;
    const QPointF p = cell->point();
    // Points are clamped to the image when its bounds are known. With bounds of 100 by 80, a typed
    // (120, -5) becomes (100, 0); with empty bounds the point is taken as typed.
    if (QPointF* target = pointField(r, row); target && !p.isNull())
      *target =
          m_bounds.isEmpty() ? p : QPointF(qBound(0.0, p.x(), m_bounds.width()), qBound(0.0, p.y(), m_bounds.height()));
    if (double* target = valueField(r, row); target && cell->value() >= 0) *target = cell->value();
  }
  return r;
}

void InfoDialog::onAccepted() {
  const OxShapeInfo r = collectShapeInfo();
  // Closing with OK but without a change counts as a rejection, so the caller can take acceptance
  // as a sign that there is something to apply.
  if (sameShapeInfo(r, m_info)) return reject();
  m_info = r;
  accept();
}
