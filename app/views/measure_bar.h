#pragma once
// The measurement tool bar: magnification and unit choice and the layer mode.
// The drawing tools join it with the shapes.

#include <QToolBar>

#include "measure/measure_types.h"

class QComboBox;

class OxMeasureBar : public QToolBar {
  Q_OBJECT
 public:
  OxMeasureBar();

  QComboBox* magnifyBox() const { return m_magnify; }
  QComboBox* unitBox() const { return m_unit; }
  void setMagnifications(const QList<Calibration>& calibrations);
  void setMagnificationIndex(const int& index);
  void setUnitIndex(const int& index);
  void setLayerMode(const bool& layer);
  // The actions that act on the shapes of the table, off while it is empty.
  void setShapeActionsEnabled(bool on);
  bool layerMode() const { return m_layerMode; }
  QAction* layerAction() const { return m_layer; }

 signals:
  void clicked(eActType type);
  void scaleBarClicked();
  void calibrationClicked();
  void deleteAllClicked();
  void exportClicked();
  void curUnitChanged(int index);
  void curMagnifyChanged(int index);
  void saveWithLayer(bool layer);

 private slots:
  void onLayerClicked();

 private:
  bool m_layerMode = true;
  QComboBox* m_magnify = nullptr;
  QComboBox* m_unit = nullptr;
  QAction* m_layer = nullptr;
};
