/*
 * Replaces the table's own mouse handling with a timer that separates single from double clicks. A
 * press records the cell and position and starts the timer; a double click stops it, otherwise its
 * timeout runs onSingleClicked. Both paths work on the recorded press, not on where the pointer is
 * by then.
 */
#include "info_table.h"

#include <QHeaderView>
#include <QMouseEvent>

#include "measure_cells.h"

InfoTable::InfoTable(const QStringList& labels, bool horizontal, QWidget* parent) : QTableWidget(parent) {
  if (horizontal) {
    setColumnCount(labels.size());
    setHorizontalHeaderLabels(labels);
    horizontalHeader()->setFrameShape(QFrame::NoFrame);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    setShowGrid(false);
  } else {
    setRowCount(labels.size());
    setVerticalHeaderLabels(labels);
    verticalHeader()->setFrameShape(QFrame::NoFrame);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setDefaultSectionSize(26);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->hide();
    setShowGrid(true);
  }
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The timer repeats by nature, so each handler that consumes a click has to stop it.
  m_clickTimer.setSingleShot(false);
  connect(&m_clickTimer, &QTimer::timeout, this, &InfoTable::onSingleClicked);
}

// The view's own press handling would select, edit or start a drag.
void InfoTable::mousePressEvent(QMouseEvent* event) {
  m_pressPos = event->pos();
  m_pressedIndex = indexAt(m_pressPos);
  if (m_pressedIndex.row() < 0 || m_pressedIndex.column() < 0 || !m_pressedIndex.model()) {
    // A press outside the cells clears the current row.
    setCurrentIndex(QModelIndex());
    return;
  }
  if (event->button() == Qt::LeftButton) m_clickTimer.start(200);
}

void InfoTable::mouseDoubleClickEvent(QMouseEvent*) {
  // Stopped first, so that a double click does not also report a single one.
  m_clickTimer.stop();
  setCurrentIndex(m_pressedIndex);
  emit tableCellDoubleClicked(m_pressedIndex);
}

// A click into a cell of the current row edits that cell; a click on
// another row makes it current.
void InfoTable::onSingleClicked() {
  m_clickTimer.stop();
  // Without a current row, both rows can be -1; the validity test keeps that from counting as a
  // match.
  if (m_pressedIndex.row() == currentIndex().row() && m_pressedIndex.isValid()) {
    if (auto* cell = qobject_cast<OxMeasureItem*>(indexWidget(m_pressedIndex)))
      cell->clickAt(m_pressPos.x() - cell->geometry().left());
  } else {
    setCurrentIndex(m_pressedIndex);
  }
  emit tableCellSingleClicked(m_pressedIndex);
}
