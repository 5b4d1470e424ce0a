#pragma once
// InfoDialog: the modal dialog in which one shape's name, flags, pen, label
// contents, text and points are edited beside its measured values. It
// changes no shape: it ends accepted only when the record changed, and the
// caller reads the edited record.

#include <QDialog>
#include <QSizeF>

#include "measure/shape.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class InfoTable;
class OxMeasureItem;
class PenColorItem;
class PenStyleItem;
class PenWidthItem;

class InfoDialog : public QDialog {
  Q_OBJECT
 public:
  explicit InfoDialog(QWidget* parent = nullptr);
  void setShapeInfo(const OxShapeInfo& info);
  OxShapeInfo shapeInfo() const { return m_info; }
  // The image's extent in the unit of the records: typed points stay in it.
  void setImageBounds(const QSizeF& bounds) { m_bounds = bounds; }
  OxShapeInfo collectShapeInfo() const;
  InfoTable* valueTable() const { return m_valueTable; }
  QLineEdit* nameEdit() const { return m_nameEdit; }
  QCheckBox* lockBox() const { return m_lockBox; }

 public slots:
  void onLockBoxToggled(bool locked);
  void onAccepted();

 private:
  OxMeasureItem* valueCell(int row) const;
  void fillValues(const OxShapeInfo& info);

  OxShapeInfo m_info;
  QStringList m_valueNames;
  QLabel* m_typeLabel = nullptr;
  QLineEdit* m_nameEdit = nullptr;
  QCheckBox* m_visibleBox = nullptr;
  QCheckBox* m_lockBox = nullptr;
  InfoTable* m_valueTable = nullptr;
  PenWidthItem* m_widthItem = nullptr;
  PenColorItem* m_colorItem = nullptr;
  PenStyleItem* m_styleItem = nullptr;
  QSizeF m_bounds;
};
