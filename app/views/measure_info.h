#pragma once
// The measurement table panel of the bottom dock.

#include <QWidget>

#include "measure/measure_types.h"

class QKeyEvent;
class QTableWidget;

class OxMeasureInfo : public QWidget {
  Q_OBJECT
 public:
  explicit OxMeasureInfo(QWidget* parent = nullptr);

  int rowCount() const;
  int columnCount() const;
  bool isColumnVisible(int column) const;
  void setColumnsVisible(const QList<bool>& visible);
  void selectAll();
  void clearSelection();
  void handleKeyPress(QKeyEvent* event, bool fromTable);
  void keyReleaseEvent(QKeyEvent* event) override;
  // Bit 0 while Ctrl is held, bit 1 while Shift is held, as the keys reach
  // the table or the main window.
  int keyState() const { return m_keyState; }

 signals:
  void postTableMsg(eMMsg msg, int value);

 private:
  QTableWidget* m_table = nullptr;
  int m_keyState = 0;
};
