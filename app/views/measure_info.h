#pragma once
// OxMeasureInfo: the measurement panel of the bottom dock. It lists the
// shapes of the current canvas, one row per shape record, and never calls
// the shapes' manager: every selection and edit made here leaves as one
// table message (postTableMsg), which the main window turns into calls of
// the manager; the main window inserts, updates and removes the rows.

#include <QSizeF>
#include <QWidget>

#include "measure/measure_types.h"
#include "measure/shape.h"

class QKeyEvent;
class InfoTable;
class InfoDialog;
class OxMeasureItem;

// Table message codes of postTableMsg.
enum : int {
  kTableEdited = 1,
  kTableCurrent = 6,
  kTableAdded = 7,
  kTableRange = 8,
};

class OxMeasureInfo : public QWidget {
  Q_OBJECT
 public:
  explicit OxMeasureInfo(QWidget* parent = nullptr);

  int rowCount() const;
  int columnCount() const;
  bool isColumnVisible(int column) const;
  void setColumnsVisible(const QList<bool>& visible);
  void insertRow(const OxShapeInfo& info);
  void updateRow(const OxShapeInfo& info);
  // One row, or every row for a negative one.
  void removeRow(int row);
  OxShapeInfo rowInfo(int row) const;
  const QList<OxShapeInfo>& rows() const { return m_rows; }
  void setCurrentRow(int row, bool exclusive);
  void selectAll(bool focus = false);
  void clearSelection(bool focus = false);
  QList<int> selectedRows() const { return m_selectedRows; }
  void handleKeyPress(QKeyEvent* event, bool focus);
  void keyReleaseEvent(QKeyEvent* event) override;
  // Bit 0 while Ctrl is held, bit 1 while Shift is held, as the keys reach
  // the table or the main window.
  int keyState() const { return m_keyState; }
  void setKeyState(int state) { m_keyState = state; }
  // The image's extent in the unit the records are in: typed points are
  // kept inside it.
  void setImageBounds(const QSizeF& bounds) { m_bounds = bounds; }
  InfoTable* table() const { return m_table; }
  OxMeasureItem* cell(int row, int column) const;
  InfoDialog* dialog() const { return m_dialog; }

 signals:
  void postTableMsg(eMMsg msg, int value);

 public slots:
  void onCellDoubleClicked(QModelIndex index);
  void onCellSingleClicked(QModelIndex index);
  void onContentChanged();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void post(int msg, int value) { emit postTableMsg(eMMsg(msg), value); }
  void fillRow(int row, const OxShapeInfo& info);
  void applyCellEdit(int row, int column);
  void refreshSelection(bool focus);
  void selectRange(int a, int b);
  void toggleRow(int row, bool clearFirst);
  void connectRow(int row, bool on);

  QList<OxShapeInfo> m_rows;
  InfoTable* m_table = nullptr;
  InfoDialog* m_dialog = nullptr;
  QStringList m_columnNames;
  int m_anchorRow = -1;
  QList<int> m_selectedRows;
  int m_keyState = 0;
  QSizeF m_bounds;
};
