#include "measure_info.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include "shell/lang.h"

OxMeasureInfo::OxMeasureInfo(QWidget* parent) : QWidget(parent) {
  QStringList titles;
  for (const QString& key : measureColumnTitleKeys()) titles << langText(qPrintable(key));
  m_table = new QTableWidget(0, titles.size(), this);
  m_table->setHorizontalHeaderLabels(titles);
  m_table->verticalHeader()->hide();
  m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_table);
}

int OxMeasureInfo::rowCount() const { return m_table->rowCount(); }

int OxMeasureInfo::columnCount() const { return m_table->columnCount(); }

bool OxMeasureInfo::isColumnVisible(int column) const { return !m_table->isColumnHidden(column); }

void OxMeasureInfo::setColumnsVisible(const QList<bool>& visible) {
  if (visible.size() != m_table->columnCount()) return;
  for (int i = 0; i < visible.size(); ++i) m_table->setColumnHidden(i, !visible.at(i));
}

void OxMeasureInfo::selectAll() {
  m_table->selectAll();
  emit postTableMsg(eMMsg(8), m_table->rowCount() << 16);
}

void OxMeasureInfo::clearSelection() {
  m_table->clearSelection();
  emit postTableMsg(eMMsg(8), -1);
}

void OxMeasureInfo::handleKeyPress(QKeyEvent* event, bool fromTable) {
  (void)fromTable;
  if (event->key() == Qt::Key_Control) m_keyState |= 1;
  if (event->key() == Qt::Key_Shift) m_keyState |= 2;
  if (event->key() == Qt::Key_A && (event->modifiers() & Qt::ControlModifier)) selectAll();
  if (event->key() == Qt::Key_Escape) clearSelection();
}

void OxMeasureInfo::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Control) m_keyState &= ~1;
  if (event->key() == Qt::Key_Shift) m_keyState &= ~2;
}
