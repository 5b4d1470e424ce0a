#pragma once
// The measurement state of one canvas. Shapes and their tools come with the
// measurement subsystem; for now a canvas carries an empty shape list, the
// current tool, the calibration resolution and the undo stack.

#include <QObject>
#include <QPointF>
#include <QUndoStack>

#include "measure_types.h"

class QPainter;

class OxMeasureManager : public QObject {
  Q_OBJECT
 public:
  explicit OxMeasureManager(QObject* parent = nullptr);

  QUndoStack* undoStack() { return &m_undoStack; }
  int tool() const { return m_tool; }
  void setTool(int tool);
  void requestUpdate();
  double resolution() const { return m_resolution; }
  void setResolution(double resolution) { m_resolution = resolution; }
  int drawingStage() const { return m_stage; }
  int shapeCount() const { return 0; }
  void resetShapes();
  void deleteSelectedShapes();
  void moveSelectedShapes(int direction, int step);
  void paint(QPainter* painter);

 signals:
  void postMeasureMsg(eMMsg msg, int v1, int v2);
  void postProfileMsg(QPointF start, QPointF end);

 private:
  QUndoStack m_undoStack;
  int m_tool = 1;
  int m_stage = 0;
  double m_resolution = 0.0;
};
