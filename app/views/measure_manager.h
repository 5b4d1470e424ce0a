#pragma once
// The measurement state of one canvas. Shapes and their tools come with the
// measurement subsystem; for now a canvas carries an empty shape list, the
// current tool, the calibration resolution and the undo stack, and takes the
// canvas's mouse events without drawing anything from them.

#include <QObject>
#include <QPointF>
#include <QUndoStack>

#include "measure/canvas_geometry.h"
#include "measure/measure_types.h"

class QMouseEvent;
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
  // The geometry of the canvas the shapes are on: they clamp to its image
  // and draw at its offset. Set by the canvas that owns the manager.
  const CanvasGeometry& geometry() const { return m_geometry ? *m_geometry : kNoGeometry; }
  void setGeometry(const CanvasGeometry* geometry) { m_geometry = geometry; }
  // 1 while a shape is being placed point by point: the canvas then gives
  // presses and moves to the manager before anything else.
  int drawingStage() const { return m_stage; }
  int shapeCount() const { return 0; }
  void resetShapes();
  void deleteSelectedShapes();
  void moveSelectedShapes(int direction, int step);
  void paint(QPainter* painter);

  // Mouse input from the canvas, positions already in image pixels. Virtual so
  // that a test can watch what the canvas hands on.
  virtual void mousePressEvent(QMouseEvent* event, const QPointF& pos);
  virtual void mouseMoveEvent(const QPointF& pos);
  virtual void mouseReleaseEvent(QMouseEvent* event, const QPointF& pos);
  // True when the double click was taken (it opens a shape's properties).
  virtual bool mouseDoubleClickEvent(QMouseEvent* event, const QPointF& pos);

 signals:
  void postMeasureMsg(eMMsg msg, int v1 = -1, int v2 = -1);
  void postProfileMsg(QPointF start = QPointF(), QPointF end = QPointF());

 protected:
  int m_stage = 0;

 private:
  static const CanvasGeometry kNoGeometry;
  const CanvasGeometry* m_geometry = nullptr;
  QUndoStack m_undoStack;
  int m_tool = 1;
  double m_resolution = 0.0;
};
