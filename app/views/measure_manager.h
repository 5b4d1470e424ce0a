#pragma once
// OxMeasureManager: the measurement shapes of one canvas. It owns the shape
// list, the current drawing tool, the selection and the canvas's undo stack;
// the canvas hands it every mouse event in image pixels and lets it paint.
// Every change is reported through postMeasureMsg; every edit by the user is
// an undo command. A shape is in exactly one place: the list, or the one
// command that took it out.

#include <QList>
#include <QObject>
#include <QPointF>
#include <QUndoStack>

#include "measure/canvas_geometry.h"
#include "measure/measure_types.h"
#include "measure/shape.h"
#include "measure_commands.h"

class QMouseEvent;
class QPainter;

// Message codes of postMeasureMsg.
enum : int {
  kMsgValues = 1,
  kMsgCursor = 2,
  kMsgToolSelect = 3,
  kMsgInserted = 4,
  kMsgRemoved = 5,
  kMsgCurrent = 6,
  kMsgSelectionAdded = 7,
};

// Tool ids of setTool.
enum : int {
  kToolSelect = 1,
  kToolRect = 2,
  kToolEllipse = 3,
  kToolPolygon = 4,
  kToolCurve = 5,
  kToolHLine = 6,
  kToolVLine = 7,
  kToolLine = 8,
  kToolArrow = 9,
  kToolPoint = 10,
  kToolText = 22,
  kToolScaleBar = 23,
  kToolCalibration = 24,
};

// The shape type a drawing tool creates, -1 for the other tools; and the
// number of points that completes a shape of a type drawn point by point.
int toolShapeType(int tool);
int shapePointCount(int type);
// The tool id of a tool-bar kind (eActType), -1 for kinds without a tool.
int toolOfActType(int kind);

class OxMeasureManager : public QObject, public OxShapeEditor {
  Q_OBJECT
 public:
  explicit OxMeasureManager(QObject* parent = nullptr);
  ~OxMeasureManager() override;

  QUndoStack* undoStack() { return &m_undoStack; }
  int tool() const { return m_tool; }
  void setTool(int tool);
  void requestUpdate();
  double resolution() const { return m_resolution; }
  // Pixels per metre of this canvas's image; anything not finite and
  // positive means none.
  void setResolution(double resolution);
  int unit() const { return m_unit; }
  void setUnit(int unit);
  // The pens new shapes start with, one per shape type (by index).
  void setDefaultPens(const QList<ShapePen>& pens) { m_defaultPens = pens; }
  // The geometry of the canvas the shapes are on: they clamp to its image
  // and draw at its offset. Set by the canvas that owns the manager.
  const CanvasGeometry& geometry() const { return m_geometry ? *m_geometry : kNoGeometry; }
  void setGeometry(const CanvasGeometry* geometry) { m_geometry = geometry; }
  // What the shapes read of this canvas and of the unit.
  ShapeEnv env() const;
  // 1 while a shape is being placed point by point: the canvas then gives
  // presses and moves to the manager before anything else.
  int drawingStage() const { return m_stage; }
  int pointCount() const { return m_pointCount; }

  // Queries.
  QList<OxShape*> shapes() const { return m_shapes; }
  int shapeCount() const { return m_shapes.size(); }
  int indexOf(OxShape* shape) const override { return m_shapes.indexOf(shape); }
  OxShape* currentShape() const { return m_current; }
  void shapeInfos(QList<OxShapeInfo>& infos) const;
  void cloneShapes(QList<OxShape*>& copies) const;
  QString nextShapeName(int type) const;
  QPointF savedLabelOffset() const override { return m_savedLabelOffset; }

  // Taking over shapes (from a file, or cloned from another canvas).
  void setShapes(const QList<OxShape*>& list);
  // Selection.
  void setCurrentShape(OxShape* shape);
  void selectRow(int row, bool keep);
  void selectRange(int first, int last);
  void clearSelection();
  void applyShapeInfo(const OxShapeInfo& info);
  // Keyboard moves: direction 1 left, 2 right, 3 up, 4 down.
  void moveSelectedShapes(int direction, int step);
  void deleteSelectedShapes();
  void deleteAllShapes();
  void resetShapes();
  void destroyAllShapes();
  void flipShapesHorizontally();
  void flipShapesVertically();
  void postCurrentProfile();
  void paint(QPainter* painter);
  // Calibration mode: on shows a horizontal calibration line of 0.6 of the
  // visible width around the visible centre; off deletes it. The line is
  // hit and dragged like a shape but never joins the list or the history.
  void setCalibrationMode(bool on, const QPointF& centre = QPointF(), double visibleWidth = 0);
  OxShape* calibrationLine() const { return m_calibrationLine; }
  // A scale bar `length` units long (0 pixel ... 6 inch) at the image
  // centre, as one undo step; a length that makes no finite, positive
  // pixel length adds nothing.
  void addScaleBar(float length, int unit);

  // The undo commands' edits (OxShapeEditor).
  void insertShape(OxShape* s, int row) override;
  void removeShape(OxShape* s) override;
  void removeRows(QList<int> rows) override;
  void removeAllShapes() override;
  void restoreShapes(const QList<OxShape*>& list) override;
  void setShapeColor(OxShape* s, const QColor& color) override;
  void setShapeLabelOffset(OxShape* s, const QPointF& offset) override;
  void setShapeLocked(OxShape* s, const bool& locked) override;
  void setShapeName(OxShape* s, const QString& name) override;
  void setShapePoints(OxShape* s, const QList<QPointF>& points) override;
  void setShapeStyle(OxShape* s, const int& style) override;
  void setShapeText(OxShape* s, const QString& text) override;
  void setShapeVisible(OxShape* s, const bool& visible) override;
  void setShapeWidth(OxShape* s, const int& width) override;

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
  void calibrationLengthChanged(double length);

 protected:
  int m_stage = 0;

 private:
  void post(int msg, int v1 = -1, int v2 = -1) { emit postMeasureMsg(eMMsg(msg), v1, v2); }
  void makeCurrent(OxShape* s);
  void lastShapeRule();
  void flipShapes(bool horizontal);
  template <typename T>
  void setField(OxShape* s, T OxShape::*field, const T& value);
  void setShapePoint(OxShape* s, int i, const QPointF& p);
  // Mouse work (measure_mouse.cpp).
  OxShape* shapeAt(const QPointF& p);
  bool anyLabelContains(const QPointF& p) const;
  bool anyShapeContains(const QPointF& p);
  void updateCursor(const QPointF& p);
  void pressSelect(const QPointF& p, bool ctrl);
  void pressDraw(const QPointF& p);
  void finishDraggedBox(const QPointF& p);
  void pressRight();
  void dragHandleTo(const QPointF& p);
  void finishDrag();
  void askText();
  // A new empty shape of a type, with the type's default pen.
  OxShape* newShape(int type) const;
  // The shape being placed, while it is still the current shape.
  OxShape* placingShape() const;

  static const CanvasGeometry kNoGeometry;
  const CanvasGeometry* m_geometry = nullptr;
  QUndoStack m_undoStack;
  QList<OxShape*> m_shapes;
  OxShape* m_current = nullptr;
  OxShape* m_placing = nullptr;
  int m_tool = kToolSelect;
  int m_pointCount = 0;
  QPointF m_lastPos;
  QPointF m_pressPos;
  QPointF m_drawPressPos;  // where the shape being placed began
  // Image pixels a release must lie from the press to count as a drag.
  static constexpr double kDragDistance = 3.0;
  QPointF m_savedLabelOffset;
  bool m_bodyDrag = false;
  bool m_handleDrag = false;
  bool m_labelDrag = false;
  bool m_pointsMoved = false;
  bool m_labelMoved = false;
  int m_dragHandle = -1;
  double m_resolution = 0.0;
  int m_unit = 0;
  QList<ShapePen> m_defaultPens;
  OxShape* m_calibrationLine = nullptr;
};
