#pragma once
// The measurement tool bar: display unit, calibration in use, one checkable
// action per drawing tool (some with a menu of variants), and the scale-bar,
// calibration, layer-mode and export actions. It knows nothing of shapes:
// it emits signals, which the main window turns into calls on the current
// canvas's measurement manager.

#include <QToolBar>

#include "measure/measure_types.h"

class QActionGroup;
class QComboBox;
class OxAction;

// Appends an item with its data at the end of a combo box.
void addComboItem(QComboBox* box, const QString& text, const QVariant& data = QVariant());

class OxMeasureBar : public QToolBar {
  Q_OBJECT
 public:
  explicit OxMeasureBar(QWidget* parent = nullptr);
  ~OxMeasureBar() override;

  QComboBox* magnifyBox() const { return m_magnify; }
  QComboBox* unitBox() const { return m_unit; }
  void setMagnifications(const QList<Calibration>& calibrations);
  void setMagnificationIndex(const int& index);
  void setUnitIndex(const int& index);
  void setLayerMode(const bool& layer);
  // The tools, scale bar, calibration and both lists; off while a
  // calibration runs.
  void setToolsEnabled(bool on);
  // The actions that act on the shapes of the table, off while it is empty.
  void setShapeActionsEnabled(bool on);
  // Checks the select tool without announcing it: the manager is already
  // back at selecting.
  void checkSelectTool();
  bool layerMode() const { return m_layerMode; }
  QAction* layerAction() const { return m_layer; }
  QAction* exportAction() const { return m_export; }
  QAction* deleteAction() const { return m_delete; }
  QAction* scaleBarAction() const { return m_scaleBar; }
  QAction* calibrationAction() const { return m_calibration; }
  QList<OxAction*> toolActions() const { return m_tools; }

 signals:
  void curUnitChanged(int index);
  void curMagnifyChanged(int index);
  void clicked(eActType type);
  void scaleBarClicked();
  void calibrationClicked();
  void deleteAllClicked();
  void exportClicked();
  void saveWithLayer(bool layer);

 private slots:
  void onActionClicked(QAction* action);
  void onLayerClicked();

 private:
  void buildTools();

  QAction* m_scaleBar = nullptr;
  QAction* m_delete = nullptr;
  QAction* m_layer = nullptr;
  QAction* m_calibration = nullptr;
  QAction* m_export = nullptr;
  QActionGroup* m_toolGroup = nullptr;
  QList<OxAction*> m_tools;
  QComboBox* m_unit = nullptr;
  QComboBox* m_magnify = nullptr;
  bool m_layerMode = true;
};
