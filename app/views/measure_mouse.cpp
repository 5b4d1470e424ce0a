// The measurement manager's mouse work: drawing shapes tool by tool,
// selecting, dragging handles, labels and whole shapes, and the cursor.

#include <QApplication>
#include <QMouseEvent>

#include "info_dialog.h"
#include "measure/area_shapes.h"
#include "measure/circle_shapes.h"
#include "measure/shape_factory.h"
#include "measure_cells.h"
#include "measure_commands.h"
#include "measure_manager.h"

namespace {

// Cursor requests (message 2): the manager's own cursors, or Qt's shapes.
enum : int { kOwnCursor = 1, kQtCursor = 2 };
// These values go with kOwnCursor; with kQtCursor the second argument is a Qt::CursorShape number,
// so the first argument decides how the second is read.
enum : int { kArrowCursor = 3, kDragMoveCursor = 4, kLabelMoveCursor = 5 };

bool isBoxType(int type) { return type == kShapeRect || type == kShapeEllipse || type == kShapeText; }

// The resize cursor of a box handle; d tells which diagonal the box's
// defining corners lie on.
int boxHandleCursor(int handle, double d) {
  // With y growing downwards, corners (10,10) and (50,40) give d = (-30) * (-40) = 1200, and
  // handles 0 and 7 get the falling diagonal. Corners (50,10) and (10,40) give -1200 and the two
  // diagonals swap. A d of 0 counts as not swapped.
  switch (handle) {
    case 0:
    case 7:
      return d >= 0 ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    case 2:
    case 5:
      return d >= 0 ? Qt::SizeBDiagCursor : Qt::SizeFDiagCursor;
    case 1:
    case 6:
      return Qt::SizeHorCursor;
    case 3:
    case 4:
      return Qt::SizeVerCursor;
    default:
      return Qt::SizeAllCursor;
  }
}

}  // namespace

// Creates a shape and gives it the default pen of its type. An invalid default colour leaves the
// shape's own, and a negative width becomes 0. The type indexes m_defaultPens and must not be
// negative, which pressDraw checks first. The result may be null and is not added to m_shapes
// here.
OxShape* OxMeasureManager::newShape(int type) const {
  OxShape* s = createShape(type);
  if (s && type < m_defaultPens.size()) {
    const ShapePen& pen = m_defaultPens.at(type);
    if (pen.color.isValid()) s->penColor = pen.color;
    s->penWidth = qMax(0, pen.width);
    s->penStyle = pen.style;
  }
  return s;
}

// Answers null once the shape being placed is no longer current or no longer listed. m_placing is
// compared here, not dereferenced, so a pointer left over from a removed shape does no harm in
// this test.
OxShape* OxMeasureManager::placingShape() const {
  return m_placing && m_placing == m_current && m_shapes.contains(m_placing) ? m_placing : nullptr;
}

// The calibration line is tried first, then the shapes in list order, so the first hit wins where
// shapes overlap. A listed shape can also be hit through its label.
OxShape* OxMeasureManager::shapeAt(const QPointF& p) {
  if (m_calibrationLine && m_calibrationLine->contains(p)) return m_calibrationLine;
  const ShapeEnv e = env();
  for (OxShape* s : m_shapes)
    if (s->contains(p) || s->labelContains(p, e)) return s;
  return nullptr;
}

bool OxMeasureManager::anyLabelContains(const QPointF& p) const {
  const ShapeEnv e = env();
  for (const OxShape* s : m_shapes)
    if (s->labelContains(p, e)) return true;
  return false;
}

bool OxMeasureManager::anyShapeContains(const QPointF& p) {
  if (m_calibrationLine && m_calibrationLine->contains(p)) return true;
  for (OxShape* s : m_shapes)
    if (s->contains(p)) return true;
  return false;
}

// A handle, label or body drag on its own keeps its cursor even when the pointer slips off the
// shape. With no drag running, the current shape's handles win over labels, labels win over
// bodies, and the arrow is what remains.
void OxMeasureManager::updateCursor(const QPointF& p) {
  if (m_tool != kToolSelect) return post(kMsgCursor, kQtCursor, Qt::CrossCursor);
  const ShapeEnv e = env();
  if (m_current && (m_handleDrag || (!m_labelDrag && !m_bodyDrag && m_current->handleContains(p, e)))) {
    m_current->updateHandles(e);
    int shape = Qt::SizeAllCursor;
    if (isBoxType(m_current->type)) {
      const QPointF p0 = m_current->point(0), p1 = m_current->point(1);
      shape = boxHandleCursor(m_current->handleAt(p), (p0.y() - p1.y()) * (p0.x() - p1.x()));
    }
    return post(kMsgCursor, kQtCursor, shape);
  }
  if (!m_bodyDrag && (m_labelDrag || anyLabelContains(p))) return post(kMsgCursor, kOwnCursor, kLabelMoveCursor);
  if (!m_labelDrag && (m_bodyDrag || anyShapeContains(p))) return post(kMsgCursor, kOwnCursor, kDragMoveCursor);
  post(kMsgCursor, kOwnCursor, kArrowCursor);
}

void OxMeasureManager::mousePressEvent(QMouseEvent* event, const QPointF& p) {
  if (!event || !isFinitePoint(p)) return;
  if (event->button() == Qt::RightButton) {
    // An ignored mouse event is passed on by Qt to the parent widget.
    event->ignore();
    return pressRight();
  }
  if (event->button() != Qt::LeftButton) return;
  event->accept();
  if (m_tool == kToolSelect)
    pressSelect(p, event->modifiers() & Qt::ControlModifier);
  else
    pressDraw(p);
}

// Decides what the following moves will drag. A handle of the current shape is tried before any
// shape, so it can be grabbed where another shape lies on top; a press on nothing clears the
// current shape.
void OxMeasureManager::pressSelect(const QPointF& p, bool ctrl) {
  const ShapeEnv e = env();
  if (m_current && m_current->handleContains(p, e)) {
    m_handleDrag = true;
    m_dragHandle = m_current->handleAt(p);
    m_current->savePoints();
  } else if (OxShape* s = shapeAt(p)) {
    if (ctrl && s == m_calibrationLine) {
      // The calibration line is not in m_shapes, so it is reported with index -1 and does not
      // become current here.
      post(kMsgSelectionAdded, -1);
    } else if (ctrl) {
      m_current = s;
      s->selected = true;
      post(kMsgValues);
      post(kMsgSelectionAdded, indexOf(s));
    } else if (s != m_current) {
      makeCurrent(s);
    }
    if (anyLabelContains(p)) {
      m_labelDrag = true;
      m_savedLabelOffset = s->labelOffset;
    }
    // A body drag moves all editable shapes together, so the points of all of them are saved
    // before the first move changes them.
    if (anyShapeContains(p)) {
      m_bodyDrag = true;
      s->savePoints();
      for (OxShape* other : m_shapes)
        if (other->editable()) other->savePoints();
    }
  } else {
    makeCurrent(nullptr);
  }
  m_lastPos = m_pressPos = p;
}

// Places a shape press by press. For a rectangle, the first press sets point 0 and leaves
// m_pointCount at 1, moves rewrite point 1, and the second press fixes it, which makes the count 2
// and ends the placing. A point is finished by its first press, a curve starts anew with each
// press, and a polygon never ends by count but by a right click.
void OxMeasureManager::pressDraw(const QPointF& p) {
  const int type = toolShapeType(m_tool);
  if (type < 0) return;
  const bool polygon = m_tool == kToolPolygon;
  // A shape whose placing was undone or deleted meanwhile is over: the press
  // begins the next one.
  if (m_stage == 1 && !placingShape()) m_stage = 0;
  if (m_tool == kToolPoint || m_tool == kToolCurve || m_stage == 0) {
    OxShape* s = newShape(type);
    if (!s) return;
    m_pointCount = 0;
    setShapePoint(s, m_pointCount++, p);
    m_drawPressPos = p;
    if (m_tool == kToolPoint) {
      m_pointCount = 0;
    } else {
      m_stage = 1;
      m_placing = s;
    }
    // QUndoStack::push runs the command at once, so the first point and the placing state are set
    // before it.
    m_undoStack.push(new AddShapeCommand(this, s));
    return;
  }
  if (OxShape* s = placingShape()) setShapePoint(s, m_pointCount++, p);
  if (!polygon && m_pointCount == shapePointCount(type)) {
    // The placing is over before askText opens its modal dialog, whose event loop can deliver
    // further events.
    m_stage = m_pointCount = 0;
    m_placing = nullptr;
    if (type == kShapeText) askText();
  }
}

// Takes the shape being placed away: by undoing its addition when that is
// the newest step, else by a removal of its own.
void OxMeasureManager::pressRight() {
  // What a right click does depends on the state: with the select tool it clears the current
  // shape, with a polygon under way it ends the polygon, with another unfinished shape it removes
  // that shape, and otherwise it returns to the select tool.
  const bool idle = m_stage != 1;
  if (m_tool == kToolSelect) return makeCurrent(nullptr);
  m_pointCount = 0;
  if (m_tool == kToolPolygon && !idle) {
    if (OxShape* s = placingShape()) {
      // Mouse moves keep writing a trailing point after the last pressed one; ending the polygon
      // drops the last point.
      s->removeLastPoint();
      post(kMsgValues);
    }
    m_stage = 0;
    m_placing = nullptr;
    return;
  }
  const bool drawing = toolShapeType(m_tool) >= 0 && m_tool != kToolPoint;
  if (drawing && !idle && m_current) {
    if (OxShape* s = placingShape()) {
      const auto* top = dynamic_cast<const OxCommand*>(m_undoStack.command(m_undoStack.index() - 1));
      if (top && top->target() == s)
        m_undoStack.undo();
      else
        m_undoStack.push(new RemoveShapeCommand(this, {s}, {indexOf(s)}));
    }
    m_stage = 0;
    m_placing = nullptr;
    return;
  }
  m_tool = kToolSelect;
  m_stage = 0;
  m_placing = nullptr;
  post(kMsgToolSelect);
}

// Needs a current shape, which mouseMoveEvent has checked. Handles 6 and 7 of a two-circle shape
// move circle 0 or 1 as a whole; for the remaining shapes accepted here the handle number is the
// index of the point to set.
void OxMeasureManager::dragHandleTo(const QPointF& p) {
  OxShape* s = m_current;
  if (auto* box = dynamic_cast<OxBoxShape*>(s)) {
    box->dragHandle(m_dragHandle, p);
    s->keepLabelInImage(env());
    post(kMsgValues);
  } else if (auto* circles = dynamic_cast<Ox3PtTwoCircles*>(s); circles && (m_dragHandle == 6 || m_dragHandle == 7)) {
    circles->moveCircle(m_dragHandle - 6, p, env());
    post(kMsgValues);
  } else if (s->type != kShapePoint && s->type != 17 && s->type <= kShapeCalibration) {
    setShapePoint(s, m_dragHandle, p);
  }
}

void OxMeasureManager::mouseMoveEvent(const QPointF& p) {
  if (!isFinitePoint(p)) return;
  updateCursor(p);
  if (!m_current || !m_current->editable()) return;
  // The moved flags are set here and not at the press, so a plain click leaves no undo step
  // behind.
  m_pointsMoved = m_bodyDrag || m_handleDrag;
  m_labelMoved = m_labelDrag;
  if (m_tool == kToolSelect) {
    if (m_handleDrag) {
      dragHandleTo(p);
    } else if (m_labelDrag) {
      // The offset grows by the distance since the previous move, so m_pressPos has to follow. A
      // press at x = 100 and moves to 103 and 105 add 3 and 2, 5 in all.
      m_current->labelOffset += p - m_pressPos;
      m_pressPos = p;
      m_current->keepLabelInImage(env());
      post(kMsgValues);
    } else if (m_bodyDrag) {
      const QPointF d = p - m_lastPos;
      m_lastPos = p;
      const ShapeEnv e = env();
      if (m_calibrationLine) {
        m_calibrationLine->moveBy(d, e);
        post(kMsgValues);
      }
      for (OxShape* s : m_shapes) {
        if (!s->editable()) continue;
        s->moveBy(d, e);
        post(kMsgValues);
      }
    }
    return;
  }
  OxShape* s = m_stage == 1 ? placingShape() : nullptr;
  if (!s) return;
  // A curve gains a point with each move. Other shapes rewrite the same index, so the loose point
  // follows the mouse until a press fixes it.
  if (m_tool == kToolCurve)
    setShapePoint(s, m_pointCount++, p);
  else if (m_tool != kToolPoint)
    setShapePoint(s, m_pointCount, p);
}

// Turns a finished drag into undo steps and clears the drag state. The shapes already hold their
// new points and label offset, which are handed to the commands. The calibration line takes part
// in the drag but gets no undo step.
void OxMeasureManager::finishDrag() {
  if (m_bodyDrag && m_calibrationLine) m_calibrationLine->hitRegionDirty = true;
  if (m_bodyDrag)
    for (OxShape* s : m_shapes)
      if (s->editable()) s->hitRegionDirty = true;
  if (m_current && m_pointsMoved) {
    QList<OxShape*> moved;
    if (m_handleDrag) {
      if (m_current != m_calibrationLine) moved.append(m_current);
    } else {
      for (OxShape* s : m_shapes)
        if (s->editable()) moved.append(s);
    }
    // All moved shapes share one macro and are undone together. An empty macro would still add a
    // step, hence the test.
    if (!moved.isEmpty()) {
      m_undoStack.beginMacro("update pts");
      for (OxShape* s : moved) m_undoStack.push(new SetPtsCommand(this, s, s->points));
      m_undoStack.endMacro();
    }
  }
  if (m_current && m_labelMoved && m_current != m_calibrationLine)
    m_undoStack.push(new SetLabelDiffCommand(this, m_current, m_current->labelOffset));
  m_savedLabelOffset = QPointF();
  m_bodyDrag = m_handleDrag = m_labelDrag = m_pointsMoved = m_labelMoved = false;
  m_dragHandle = -1;
}

// A release ends a select drag or a curve. For the other tools the placing goes on to the next
// press, unless finishDraggedBox completes a box.
void OxMeasureManager::mouseReleaseEvent(QMouseEvent* event, const QPointF& p) {
  if (m_tool == kToolSelect) {
    if (event) event->accept();
    finishDrag();
  } else if (m_tool == kToolCurve) {
    if (event) event->ignore();
    m_stage = m_pointCount = 0;
    m_placing = nullptr;
  } else {
    if (event) event->accept();
    finishDraggedBox(p);
  }
  if (isFinitePoint(p)) updateCursor(p);
  postCurrentProfile();
}

// A box may be dragged out as well as placed by two clicks: a release away
// from the first corner places the second there (and a text box asks for
// its text), so a drag never leaves a box waiting for a click.
void OxMeasureManager::finishDraggedBox(const QPointF& p) {
  const int type = toolShapeType(m_tool);
  if (m_stage != 1 || m_pointCount != 1 || !isBoxType(type) || !placingShape()) return;
  // A release nearer than kDragDistance to the press counts as a click, and the box waits for its
  // second one.
  if (!isFinitePoint(p) || QLineF(m_drawPressPos, p).length() < kDragDistance) return;
  pressDraw(p);
}

// A new text box asks for its text; cancelling takes the box away again.
void OxMeasureManager::askText() {
  TextEditDialog dialog(QString(), QApplication::activeWindow());
  if (dialog.exec() != QDialog::Accepted) {
    // This takes back whatever step is newest, so cancelling relies on the addition of the box
    // being on top of the stack.
    m_undoStack.undo();
    return;
  }
  if (m_current && m_current->text() != dialog.text()) {
    m_current->setText(dialog.text());
    post(kMsgValues);
  }
}

// Answers whether the double click was used for a shape, so that the caller can give it another
// meaning if not. Cancelling the dialog still answers true; the calibration line and the drawing
// tools answer false.
bool OxMeasureManager::mouseDoubleClickEvent(QMouseEvent* event, const QPointF& p) {
  if (m_tool != kToolSelect) return false;
  if (event) event->accept();
  OxShape* s = shapeAt(p);
  if (!s || s == m_calibrationLine) return false;
  const ShapeEnv e = env();
  OxShapeInfo info;
  s->toShapeInfo(indexOf(s), &info, e);
  InfoDialog dialog(QApplication::activeWindow());
  // The bounds are in measuring units: an image of 2000 x 1000 pixels with a unitFactor of 0.5
  // gives 1000 x 500.
  dialog.setImageBounds(QSizeF(e.imageWidth, e.imageHeight) * e.unitFactor);
  dialog.setShapeInfo(info);
  if (dialog.exec() == QDialog::Accepted) applyShapeInfo(dialog.shapeInfo());
  return true;
}
