/*
 * Keeps a table of cell widgets and a list of shape records, m_rows, in step: the row index is the
 * link between the two. Records come in through insertRow and updateRow, and fillRow spreads one
 * over its cells. An edit runs the other way, from a cell's signal through onContentChanged to
 * applyCellEdit, which changes the record and posts a message with the row. Clicks and keys work
 * on a separate list, m_selectedRows, guided by the Ctrl and Shift bits in m_keyState.
 * refreshSelection paints that list onto the table.
 */
#include "measure_info.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelection>
#include <QKeyEvent>

#include "common/lang.h"
#include "info_dialog.h"
#include "info_table.h"
#include "measure/measure_records.h"
#include "measure/measure_vocabulary.h"
#include "measure_cells.h"

namespace {

// The values are table column indexes, so their order has to match the titles from
// measureColumnTitleKeys(). fillRow also counts on from kColCenter, kColDiameter and kColAngle,
// three columns each, so those groups must stay consecutive.
enum Column : int {
  kColVisible = 0,
  kColLock = 1,
  kColType = 2,
  kColName = 3,
  kColLabel = 4,
  kColText = 5,
  kColCenter = 6,
  kColStart = 7,
  kColEnd = 8,
  kColDiameter = 9,
  kColPerimeter = 10,
  kColArea = 11,
  kColLength = 12,
  kColAngle = 13,
  kColDistance = 14,
  kColWidth = 15,
  kColPenWidth = 16,
  kColPenColor = 17,
  kColPenStyle = 18,
};

// Bounds with a width or height of zero or less, such as a default QSizeF, mean no limit. With
// bounds of 100 x 20 the point (-4, 30) becomes (0, 20).
QPointF clampedPoint(const QPointF& p, const QSizeF& bounds) {
  if (bounds.isEmpty()) return p;
  return QPointF(qBound(0.0, p.x(), bounds.width()), qBound(0.0, p.y(), bounds.height()));
}

}  // namespace

OxMeasureInfo::OxMeasureInfo(QWidget* parent) : QWidget(parent) {
  for (const QString& key : measureColumnTitleKeys()) m_columnNames << langText(qPrintable(key));
  m_table = new InfoTable(m_columnNames, true);
  m_dialog = new InfoDialog(this);
  auto* layout = new QHBoxLayout(this);
  layout->setSpacing(5);
  layout->setContentsMargins(5, 5, 5, 5);
  layout->addWidget(m_table);
  connect(m_table, &InfoTable::tableCellSingleClicked, this, &OxMeasureInfo::onCellSingleClicked);
  connect(m_table, &InfoTable::tableCellDoubleClicked, this, &OxMeasureInfo::onCellDoubleClicked);
}

int OxMeasureInfo::rowCount() const { return m_table->rowCount(); }

int OxMeasureInfo::columnCount() const { return m_table->columnCount(); }

bool OxMeasureInfo::isColumnVisible(int column) const { return !m_table->isColumnHidden(column); }

// A list whose length differs from the column count is ignored whole, so a list made for another
// set of columns changes nothing.
void OxMeasureInfo::setColumnsVisible(const QList<bool>& visible) {
  if (visible.size() != m_table->columnCount()) return;
  for (int i = 0; i < visible.size(); ++i) m_table->setColumnHidden(i, !visible.at(i));
}

// Null when there is no such cell or its widget is of another class; callers test for it.
OxMeasureItem* OxMeasureInfo::cell(int row, int column) const {
  return qobject_cast<OxMeasureItem*>(m_table->cellWidget(row, column));
}

// A row outside the present ones appends: with three rows, 1 inserts before the second, while -1
// and 3 both add at the end. Records further down keep the row number they came with, so a
// record's place in m_rows counts, not its row field.
void OxMeasureInfo::insertRow(const OxShapeInfo& info) {
  const int n = m_rows.size();
  const int at = info.row >= 0 && info.row < n ? info.row : n;
  m_rows.insert(at, info);
  m_table->insertRow(at);
  for (int c = 0; c < m_columnNames.size(); ++c) {
    auto* item = new OxMeasureItem(columnItemKind(m_columnNames[c], &langTextCopy));
    m_table->setColumnWidth(c, item->minimumWidth());
    m_table->setCellWidget(at, c, item);
  }
  fillRow(at, info);
  m_table->resizeRowsToContents();
  m_table->doItemsLayout();
}

void OxMeasureInfo::updateRow(const OxShapeInfo& info) {
  // Unlike insertRow, an unknown row is dropped here and not appended.
  if (info.row < 0 || info.row >= m_rows.size()) return;
  m_rows[info.row] = info;
  fillRow(info.row, info);
}

// A negative row empties the table from the end, so no remaining row changes its index. Each inner
// call gets a valid index, which is what ends the loop.
void OxMeasureInfo::removeRow(int row) {
  if (row >= 0) {
    if (row >= m_rows.size()) return;
    m_rows.removeAt(row);
    m_table->removeRow(row);
    return;
  }
  while (!m_rows.isEmpty()) removeRow(m_rows.size() - 1);
}

OxShapeInfo OxMeasureInfo::rowInfo(int row) const {
  if (row < 0 || row >= m_rows.size()) {
    OxShapeInfo empty;
    // The invalid colour is set explicitly, so a record for an unknown row carries no usable pen
    // colour.
    empty.penColor = QColor();
    return empty;
  }
  return m_rows.at(row);
}

// Qt::UniqueConnection keeps a second call with on from doubling the connection, which would run
// onContentChanged twice for one edit.
void OxMeasureInfo::connectRow(int row, bool on) {
  for (int c = 0; c < m_table->columnCount(); ++c) {
    OxMeasureItem* item = cell(row, c);
    if (!item) continue;
    if (on)
      connect(item, &OxMeasureItem::contentChanged, this, &OxMeasureInfo::onContentChanged, Qt::UniqueConnection);
    else
      disconnect(item, &OxMeasureItem::contentChanged, this, &OxMeasureInfo::onContentChanged);
  }
}

// The cells are set without a word to the manager: their change signals
// are off meanwhile.
void OxMeasureInfo::fillRow(int row, const OxShapeInfo& r) {
  // A setter that signalled now would send onContentChanged into a half-filled row, and would also
  // pull the focus and the current cell to it.
  connectRow(row, false);
  auto set = [&](int column, bool editable) -> OxMeasureItem* {
    OxMeasureItem* item = cell(row, column);
    if (item) item->setEditable(editable);
    return item;
  };
  if (auto* c = set(kColVisible, true)) c->setChecked(r.visible);
  if (auto* c = set(kColLock, true)) c->setChecked(r.locked);
  if (auto* c = set(kColType, false)) c->setText(shapeShortName(r.type, &langTextCopy));
  if (auto* c = set(kColName, true)) c->setText(r.name);
  if (auto* c = set(kColLabel, true)) {
    c->setLabelChoices(r.labelItems);
    c->setLabelFlags(r.labelShown);
  }
  // Null and empty differ here: a null text makes the cell read-only, an empty one can still be
  // typed into.
  if (auto* c = set(kColText, !r.text.isNull())) c->setText(r.text);
  // QPointF::isNull() is true for (0, 0), so such a point counts as absent and its cell is
  // read-only.
  const QPointF points[] = {r.center, r.start, r.end};
  for (int i = 0; i < 3; ++i)
    if (auto* c = set(kColCenter + i, !points[i].isNull())) c->setPoint(points[i]);
  const double values[] = {r.diameter, r.perimeter, r.area};
  for (int i = 0; i < 3; ++i)
    if (auto* c = set(kColDiameter + i, false)) c->setValue(values[i]);
  if (auto* c = set(kColLength, !r.lengthText.isNull())) c->setText(r.lengthText);
  const double more[] = {r.angle, r.distance, r.width};
  for (int i = 0; i < 3; ++i)
    if (auto* c = set(kColAngle + i, false)) c->setValue(more[i]);
  if (auto* c = set(kColPenWidth, true)) c->setPenWidth(r.penWidth);
  if (auto* c = set(kColPenColor, true)) c->setPenColor(r.penColor);
  if (auto* c = set(kColPenStyle, true)) c->setPenStyle(r.penStyle);
  for (int c = 0; c < m_table->columnCount(); ++c)
    if (OxMeasureItem* item = cell(row, c)) item->setLocked(r.locked);
  connectRow(row, true);
}

// A cell does not know its row, and rows shift as others come and go, so the index is looked up
// from the widget's position at the moment of the edit. Called directly, without a sender, it does
// nothing.
void OxMeasureInfo::onContentChanged() {
  auto* item = qobject_cast<OxMeasureItem*>(sender());
  if (!item) return;
  m_table->setFocus();
  const QPoint centre = item->geometry().center();
  const QModelIndex index = m_table->indexAt(centre);
  if (!index.isValid()) return;
  m_table->setCurrentIndex(index);
  applyCellEdit(index.row(), index.column());
}

// Works on a copy of the record, so that the old and the new state can be compared before anything
// is stored or posted.
void OxMeasureInfo::applyCellEdit(int row, int column) {
  OxMeasureItem* item = cell(row, column);
  if (!item || row < 0 || row >= m_rows.size()) return;
  OxShapeInfo r = m_rows[row];
  // The stored number may be out of date after rows were inserted or removed above, and
  // OxMeasureManager::applyShapeInfo finds the shape by it.
  r.row = row;
  switch (column) {
    case kColVisible:
      r.visible = item->checked();
      break;
    case kColLock:
      r.locked = item->checked();
      break;
    case kColName:
      r.name = item->text();
      break;
    case kColText:
      r.text = item->text();
      break;
    case kColLabel:
      r.labelShown = item->labelFlags();
      break;
    case kColCenter:
    case kColStart:
    case kColEnd: {
      const QPointF p = item->point();
      // A null point leaves the record's point as it was.
      if (p.isNull()) break;
      QPointF& target = column == kColCenter ? r.center : column == kColStart ? r.start : r.end;
      target = clampedPoint(p, m_bounds);
      break;
    }
    case kColPenWidth:
      r.penWidth = item->penWidth();
      break;
    case kColPenColor:
      r.penColor = item->penColor();
      break;
    case kColPenStyle:
      r.penStyle = item->penStyle();
      break;
    default:
      break;
  }
  if (sameShapeInfo(r, m_rows[row])) return;
  // The manager refreshes only the rows of shapes that take edits, which a
  // shape just locked no longer does: its cells lock here.
  if (r.locked != m_rows[row].locked)
    for (int c = 0; c < m_table->columnCount(); ++c)
      if (OxMeasureItem* other = cell(row, c)) other->setLocked(r.locked);
  // Stored before the message goes out, so a listener that calls rowInfo() gets the edited record.
  m_rows[row] = r;
  post(kTableEdited, row);
}

// Ctrl adds or removes a row and wins when Shift is held too; Shift selects from the anchor; a
// plain click selects the row alone and makes it the anchor. The range message packs two rows into
// one int, the clicked one in the upper 16 bits: anchor 2 and a click on row 5 give (5 << 16) | 2
// = 327682.
void OxMeasureInfo::onCellSingleClicked(QModelIndex index) {
  const int row = index.row();
  if (m_keyState & 1) {
    toggleRow(row, false);
    refreshSelection(true);
    post(kTableAdded, row);
  } else if (!(m_keyState & 2)) {
    m_anchorRow = row;
    toggleRow(m_anchorRow, true);
    post(kTableCurrent, row);
  } else if (m_anchorRow != -1) {
    selectRange(m_anchorRow, row);
    refreshSelection(true);
    post(kTableRange, (row << 16) | m_anchorRow);
  } else {
    m_anchorRow = row;
  }
}

// The dialog ends accepted only when the user changed something.
void OxMeasureInfo::onCellDoubleClicked(QModelIndex index) {
  const int row = index.row();
  if (row < 0 || row >= m_rows.size()) return;
  // Posted before exec() blocks, so the row is already announced as current while the dialog is
  // open.
  post(kTableCurrent, row);
  m_dialog->setImageBounds(m_bounds);
  m_dialog->setShapeInfo(m_rows[row]);
  if (m_dialog->exec() != QDialog::Accepted) return;
  OxShapeInfo r = m_dialog->shapeInfo();
  if (sameShapeInfo(r, m_rows[row])) return;
  r.row = row;
  m_rows[row] = r;
  post(kTableEdited, row);
}

// With clearFirst the list is empty and the row always ends up selected; without it a second call
// takes the row out again. Rows stay in the order they were added, not sorted.
void OxMeasureInfo::toggleRow(int row, bool clearFirst) {
  if (clearFirst) m_selectedRows.clear();
  if (m_selectedRows.contains(row))
    m_selectedRows.removeAll(row);
  else
    m_selectedRows.append(row);
}

// The ends may come in either order and are cut at the last row: 6 and 3 in a table of five rows
// select 3 and 4. An end of -1 leaves nothing selected.
void OxMeasureInfo::selectRange(int a, int b) {
  m_selectedRows.clear();
  if (a == -1 || b == -1) return;
  for (int row = qMin(a, b); row <= qMin(qMax(a, b), rowCount() - 1); ++row) m_selectedRows.append(row);
}

// Several rows show as selected in a view that selects one at a time.
void OxMeasureInfo::refreshSelection(bool focus) {
  if (focus) m_table->setFocus(Qt::OtherFocusReason);
  m_table->clearSelection();
  // The selection goes straight to the selection model, past the view's own selection mode. Select
  // only adds, hence the clearSelection() before it. Rows in the list that the table no longer has
  // are passed over.
  QItemSelection selection;
  for (int row : m_selectedRows) {
    if (row < 0 || row >= rowCount()) continue;
    selection.select(m_table->model()->index(row, 0), m_table->model()->index(row, m_table->columnCount() - 1));
  }
  m_table->selectionModel()->select(selection, QItemSelectionModel::Select);
}

// Posts no message itself. Exclusive selects just this row and keeps the current column; otherwise
// the call toggles, so repeating it deselects the row.
void OxMeasureInfo::setCurrentRow(int row, bool exclusive) {
  if (row < 0) return;
  if (exclusive) {
    m_selectedRows.clear();
    const int column = m_table->currentColumn() >= 0 ? m_table->currentColumn() : 0;
    m_table->setCurrentCell(row, column);
    toggleRow(row, false);
  } else {
    toggleRow(row, false);
    refreshSelection(true);
  }
}

void OxMeasureInfo::selectAll(bool focus) {
  m_selectedRows.clear();
  for (int row = 0; row < rowCount(); ++row) m_selectedRows.append(row);
  refreshSelection(focus);
  // The upper half carries the row count, not the last index, and the lower half is 0: four rows
  // post 4 << 16 = 262144.
  post(kTableRange, rowCount() << 16);
}

void OxMeasureInfo::clearSelection(bool focus) {
  m_selectedRows.clear();
  refreshSelection(focus);
  post(kTableRange, -1);
}

void OxMeasureInfo::handleKeyPress(QKeyEvent* event, bool focus) {
  if (event->key() == Qt::Key_Control) m_keyState |= 1;
  if (event->key() == Qt::Key_Shift) m_keyState |= 2;
  // The event's own modifier is tested as well, because the press of Ctrl may have gone to another
  // widget and left bit 0 unset.
  if (event->key() == Qt::Key_A && ((m_keyState & 1) || (event->modifiers() & Qt::ControlModifier))) selectAll(focus);
  if (event->key() == Qt::Key_Escape) clearSelection(focus);
}

void OxMeasureInfo::keyPressEvent(QKeyEvent* event) {
  handleKeyPress(event, true);
  QWidget::keyPressEvent(event);
}

// With just two bits in use, masking with the other bit clears one key: from 3, releasing Ctrl
// leaves 2, so Shift still counts as held.
void OxMeasureInfo::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Control && (m_keyState & 1)) m_keyState &= 2;
  if (event->key() == Qt::Key_Shift && (m_keyState & 2)) m_keyState &= 1;
}
