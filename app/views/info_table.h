#pragma once
// InfoTable: the table of the measurement panel (one column per property)
// and of the shape property dialog (one row per value). Its cells are
// widgets; it never selects or edits by itself, and tells a single click
// from a double click by waiting 200 ms after a press.

#include <QModelIndex>
#include <QPoint>
#include <QTableWidget>
#include <QTimer>

class InfoTable : public QTableWidget {
  Q_OBJECT
 public:
  InfoTable(const QStringList& labels, bool horizontal, QWidget* parent = nullptr);

 signals:
  void tableCellSingleClicked(QModelIndex index);
  void tableCellDoubleClicked(QModelIndex index);

 public slots:
  void onSingleClicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QTimer m_clickTimer;
  QModelIndex m_pressedIndex;
  QPoint m_pressPos;
};
