/*
 * Holds a canvas's shapes and changes them along two paths. User edits such as moving, deleting,
 * flipping or applying a table record build undo commands and push them; the stack runs each at
 * once, and the insert, remove and set methods are the edits those commands use. These low-level
 * methods change the list or a shape and then post a message, without touching the history.
 * Ownership follows the same split: a shape taken out of the list is not freed there, since the
 * command keeps it for undo. The calibration line stays outside both list and history, though it
 * can be the current shape.
 */
#include "measure_manager.h"

#include <QPainter>
#include <cmath>

#include "common/lang.h"
#include "measure/annotation_shapes.h"
#include "measure/measure_vocabulary.h"
#include "measure/shape_factory.h"
#include "measure_commands.h"

namespace {

// The drawing tools: tool id, tool-bar kind, shape type created.
struct ToolRow {
  int tool;
  int kind;
  int type;
};
// Both lookups scan this table, so tool ids and kinds must each stay unique. Type -1 marks a tool
// that creates no shape: kind 22 leads to tool 4, which creates type 2, while tool 1 creates none.
const ToolRow kTools[] = {
    {1, 0, -1},   {2, 14, 0},   {3, 15, 1},   {4, 22, 2},   {5, 13, 17},  {6, 6, 3},    {7, 7, 4},    {8, 5, 5},
    {9, 4, 6},    {10, 1, 7},   {11, 2, 8},   {12, 3, 9},   {13, 8, 10},  {14, 9, 11},  {15, 16, 14}, {16, 17, 15},
    {17, 18, 16}, {18, 21, 18}, {19, 19, 19}, {20, 20, 20}, {21, 12, 21}, {22, 23, 22}, {25, 10, 12}, {26, 11, 13},
};

}  // namespace

// The result is -1 both for a tool listed without a type and for an id not in the table, such as
// kToolScaleBar.
int toolShapeType(int tool) {
  for (const ToolRow& row : kTools)
    if (row.tool == tool) return row.type;
  return -1;
}

int toolOfActType(int kind) {
  for (const ToolRow& row : kTools)
    if (row.kind == kind) return row.tool;
  return -1;
}

// Types not listed need two points, so a new type with another count needs a case here. Tool 14
// creates type 11, which is complete after 8 points.
int shapePointCount(int type) {
  switch (type) {
    case 8:
    case 12:
    case 16:
    case 18:
    case 21:
      return 3;
    case 9:
    case 10:
    case 13:
    case 19:
      return 4;
    case 20:
      return 6;
    case 11:
      return 8;
    default:
      return 2;
  }
}

// Stands in until setGeometry() is called, so that geometry() can return a reference at any time.
const CanvasGeometry OxMeasureManager::kNoGeometry;

OxMeasureManager::OxMeasureManager(QObject* parent) : QObject(parent) {}

// The history goes first: its commands free the shapes they hold, which the
// list does not; then the list's shapes, last first. The stack announces
// nothing while it goes: its listeners may be half destroyed already.
OxMeasureManager::~OxMeasureManager() {
  m_undoStack.blockSignals(true);
  m_undoStack.clear();
  while (!m_shapes.isEmpty()) delete m_shapes.takeLast();
  // The line is never in m_shapes, so the loop above does not reach it.
  delete m_calibrationLine;
}

// Built anew on each call, so a change of image size, scale, offset or unit takes effect with the
// next use. Without a resolution the unit fields keep the defaults of ShapeEnv.
ShapeEnv OxMeasureManager::env() const {
  const CanvasGeometry& g = geometry();
  ShapeEnv env;
  env.imageWidth = qMax(0, g.imageSize.width());
  env.imageHeight = qMax(0, g.imageSize.height());
  env.scale = g.scale;
  env.drawOffset = g.drawOffset();
  env.translate = &langTextCopy;
  if (m_resolution > 0) {
    env.unitFactor = computeUnitFactor(m_resolution, m_unit);
    env.unitText = unitAbbreviation(m_unit, &langTextCopy);
  }
  return env;
}

void OxMeasureManager::setResolution(double resolution) {
  // NaN, infinity, zero and negative values all become 0.0, the one value env() has to test for.
  m_resolution = std::isfinite(resolution) && resolution > 0 ? resolution : 0.0;
}

void OxMeasureManager::setUnit(int unit) { m_unit = unit >= 0 && unit < kUnitCount ? unit : 0; }

// Stage, point count and placing shape describe one placement and are reset together; a leftover
// count would carry over into the next shape.
void OxMeasureManager::setTool(int tool) {
  m_tool = tool;
  m_stage = m_pointCount = 0;
  m_placing = nullptr;
  if (tool == kToolScaleBar || tool == kToolCalibration) m_stage = 2;
  if (tool == kToolSelect) post(kMsgToolSelect);
}

void OxMeasureManager::requestUpdate() { post(kMsgValues, 0); }

void OxMeasureManager::shapeInfos(QList<OxShapeInfo>& infos) const {
  infos.clear();
  const ShapeEnv e = env();
  for (int row = 0; row < m_shapes.size(); ++row) {
    OxShapeInfo info;
    m_shapes[row]->toShapeInfo(row, &info, e);
    infos.append(info);
  }
}

// clear() drops the old pointers without deleting them. The clones belong to the caller.
void OxMeasureManager::cloneShapes(QList<OxShape*>& copies) const {
  copies.clear();
  for (const OxShape* s : m_shapes) copies.append(s->clone());
}

// Counts by abbreviation and not by type, so types that share one share a numbering: two such
// shapes make the next number 3. The number is a count, so a name serves as a label and not as a
// key.
QString OxMeasureManager::nextShapeName(int type) const {
  const QString a = shapeAbbreviation(type);
  int n = 1;
  for (const OxShape* s : m_shapes)
    if (shapeAbbreviation(s->type) == a) ++n;
  return QString("%1%2").arg(a).arg(n);
}

// Shapes handed over become this manager's. Shapes it held before are
// freed first, with the history that referred to them.
void OxMeasureManager::setShapes(const QList<OxShape*>& list) {
  // An empty list leaves the present shapes alone; it does not clear them. The list must not
  // contain shapes this manager already holds, as those are deleted before the new list is taken
  // over.
  if (list.isEmpty()) return;
  if (!m_shapes.isEmpty()) destroyAllShapes();
  restoreShapes(list);
}

void OxMeasureManager::restoreShapes(const QList<OxShape*>& list) {
  if (list.isEmpty()) return;
  // The old list is overwritten, not freed, so it has to be empty by now. All shapes are in place
  // before the first message, which lets a listener look up the row it is told about.
  m_shapes = list;
  for (int row = 0; row < m_shapes.size(); ++row) post(kMsgInserted, row);
  if (m_shapes.last() == m_current) return;
  clearSelection();
  m_current = m_shapes.last();
  m_current->selected = true;
  post(kMsgCurrent);
}

// Resets the flags only: m_current stays and no message goes out, so callers see to both.
void OxMeasureManager::clearSelection() {
  for (OxShape* s : m_shapes) s->selected = false;
}

void OxMeasureManager::makeCurrent(OxShape* s) {
  clearSelection();
  m_current = s;
  if (s) s->selected = true;
  post(kMsgCurrent);
}

// Choosing the current shape again does nothing, which also keeps the other selected shapes
// selected. Null always goes through and leaves no shape current.
void OxMeasureManager::setCurrentShape(OxShape* s) {
  if (s && s == m_current) return;
  makeCurrent(s);
}

// A row outside the list falls back to the current shape, so the call then keeps that one
// selected. With keep the row joins the selection.
void OxMeasureManager::selectRow(int row, bool keep) {
  if (!keep) clearSelection();
  OxShape* s = m_shapes.value(row, m_current);
  if (s) {
    m_current = s;
    s->selected = true;
  }
  post(kMsgValues);
}

// The ends may come in either order, and a negative one just clears the flags. Rows past the end
// resolve to the current shape, and m_current itself does not change.
void OxMeasureManager::selectRange(int first, int last) {
  clearSelection();
  if (first < 0 || last < 0) return;
  for (int row = qMin(first, last); row <= qMax(first, last); ++row) {
    OxShape* s = m_shapes.value(row, m_current);
    if (s) s->selected = true;
  }
  post(kMsgValues);
}

// Run after a removal: the last shape in the list becomes current. If it already is, the selection
// stays and only the values are refreshed. Callers first null m_current when they took that shape
// out, so it is never compared or kept after leaving the list.
void OxMeasureManager::lastShapeRule() {
  if (m_shapes.isEmpty()) {
    m_current = nullptr;
  } else if (m_shapes.last() == m_current) {
    post(kMsgValues);
    return;
  }
  clearSelection();
  m_current = m_shapes.isEmpty() ? nullptr : m_shapes.last();
  if (m_current) m_current->selected = true;
  post(kMsgCurrent);
  post(kMsgValues);
}

void OxMeasureManager::insertShape(OxShape* s, int row) {
  if (!s) return;
  // Named before it joins the list, so it does not count itself. Only a null name is filled in: a
  // shape that comes back through undo keeps its name, even an empty one.
  if (s->name.isNull()) s->name = nextShapeName(s->type);
  if (row < 0 || row >= m_shapes.size()) {
    m_shapes.append(s);
    row = m_shapes.size() - 1;
  } else {
    m_shapes.insert(row, s);
  }
  // The shape is in the list before either message, and kMsgCurrent goes out ahead of
  // kMsgInserted.
  setCurrentShape(s);
  post(kMsgInserted, row);
}

// Takes the shape out without deleting it; whoever removes it must keep the pointer and free it
// later.
void OxMeasureManager::removeShape(OxShape* s) {
  if (!s) return;
  const int row = m_shapes.indexOf(s);
  if (row >= 0) m_shapes.removeAt(row);
  if (m_current == s) m_current = nullptr;
  post(kMsgRemoved, row);
  lastShapeRule();
}

void OxMeasureManager::removeRows(QList<int> rows) {
  if (rows.isEmpty()) return;
  // From the back, so that a removal does not shift the rows still to come: for 1 and 3, row 3
  // goes first. This needs the rows in ascending order, as deleteSelectedShapes() collects them.
  // The messages follow the same order, so a table can repeat them one by one.
  for (int i = rows.size() - 1; i >= 0; --i) {
    const int row = rows[i];
    if (row >= 0 && row < m_shapes.size()) {
      if (m_shapes[row] == m_current) m_current = nullptr;
      m_shapes.removeAt(row);
    }
    post(kMsgRemoved, row);
  }
  lastShapeRule();
}

// Nothing is freed; the caller must already hold the pointers. The flags are cleared while the
// shapes can still be reached, and -1 as the removed row stands for all rows, as in
// OxMeasureInfo::removeRow.
void OxMeasureManager::removeAllShapes() {
  clearSelection();
  m_shapes.clear();
  m_current = nullptr;
  post(kMsgCurrent);
  post(kMsgRemoved, -1);
  post(kMsgValues);
}

// One property of one shape from an undo command; each posts message 1.
template <typename T>
void OxMeasureManager::setField(OxShape* s, T OxShape::*field, const T& value) {
  if (!s) return;
  s->*field = value;
  post(kMsgValues);
}

void OxMeasureManager::setShapeColor(OxShape* s, const QColor& color) { setField(s, &OxShape::penColor, color); }

void OxMeasureManager::setShapeLabelOffset(OxShape* s, const QPointF& offset) {
  if (isFinitePoint(offset)) setField(s, &OxShape::labelOffset, offset);
}

void OxMeasureManager::setShapeLocked(OxShape* s, const bool& locked) { setField(s, &OxShape::locked, locked); }

void OxMeasureManager::setShapeName(OxShape* s, const QString& name) { setField(s, &OxShape::name, name); }

// The points are put back whole: a horizontal or vertical line's own
// setPoint would keep the row or column that a move changed.
void OxMeasureManager::setShapePoints(OxShape* s, const QList<QPointF>& points) {
  if (!s) return;
  // Checked before anything is written: one point that is not finite rejects the whole list, so
  // the shape never ends up with a mix of old and new points.
  for (const QPointF& p : points)
    if (!isFinitePoint(p)) return;
  s->points = points;
  // Assigning the list bypasses setPoint, so whatever derives from the points is brought up to
  // date here, and the hit region is marked as stale.
  s->updateDecoration();
  s->updateConstruction();
  s->hitRegionDirty = true;
  post(kMsgValues);
}

void OxMeasureManager::setShapeStyle(OxShape* s, const int& style) {
  if (s && s->penStyle == style) return;
  setField(s, &OxShape::penStyle, style);
}

void OxMeasureManager::setShapeText(OxShape* s, const QString& text) {
  if (!s || s->text() == text) return;
  s->setText(text);
  post(kMsgValues);
}

void OxMeasureManager::setShapeVisible(OxShape* s, const bool& visible) { setField(s, &OxShape::visible, visible); }

void OxMeasureManager::setShapeWidth(OxShape* s, const int& width) { setField(s, &OxShape::penWidth, width); }

// Placing a point where the shape has none yet always takes it, also at the
// image's origin.
void OxMeasureManager::setShapePoint(OxShape* s, int i, const QPointF& p) {
  if (!s || (i < s->points.size() && s->point(i) == p)) return;
  s->setPoint(i, p);
  s->keepLabelInImage(env());
  post(kMsgValues);
}

// The direction counts from 1 while the table counts from 0: direction 3 with step 5 gives (0,
// -5). Which shapes move is decided by editable().
void OxMeasureManager::moveSelectedShapes(int direction, int step) {
  static const QPointF kDirections[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  if (direction < 1 || direction > 4) return;
  const QPointF d = kDirections[direction - 1] * step;
  const ShapeEnv e = env();
  bool open = false;
  for (OxShape* s : m_shapes) {
    if (!s->editable()) continue;
    // Opened at the first shape that moves, so a key press that moves nothing leaves no empty step
    // in the history.
    if (!open) m_undoStack.beginMacro("update pts");
    open = true;
    // The command is handed just the new points, so the old ones must be saved before the move.
    s->savePoints();
    s->moveBy(d, e);
    post(kMsgValues);
    m_undoStack.push(new SetPtsCommand(this, s, s->points));
  }
  if (open) m_undoStack.endMacro();
}

void OxMeasureManager::deleteSelectedShapes() {
  QList<OxShape*> shapes;
  QList<int> rows;
  for (int row = 0; row < m_shapes.size(); ++row) {
    if (!m_shapes[row]->selected) continue;
    shapes.append(m_shapes[row]);
    rows.append(row);
  }
  // The two lists run in parallel, rows ascending. The shapes leave the list when push() runs the
  // command, not in the loop above.
  m_undoStack.push(new RemoveShapeCommand(this, shapes, rows));
}

void OxMeasureManager::deleteAllShapes() {
  if (!m_shapes.isEmpty()) m_undoStack.push(new RemoveAllShapesCommand(this, m_shapes));
}

// The order does the freeing: the first call hands the shapes to a command, and clearing the stack
// destroys that command along with them. An empty list still loses its history.
void OxMeasureManager::resetShapes() {
  deleteAllShapes();
  m_undoStack.clear();
}

// The history goes with the shapes it refers to.
void OxMeasureManager::destroyAllShapes() {
  // The pointers go first, because clearing the stack emits signals whose listeners could ask for
  // the current shape. Rows are not reported as removed; only kMsgValues is posted.
  m_current = nullptr;
  m_placing = nullptr;
  m_undoStack.clear();
  while (!m_shapes.isEmpty()) delete m_shapes.takeLast();
  post(kMsgValues);
}

// A flip is one step of the history like any move: every shape's points
// before and after it.
void OxMeasureManager::flipShapes(bool horizontal) {
  const ShapeEnv e = env();
  // The line flips with the image but outside the history, so undo does not turn it back.
  if (m_calibrationLine) {
    if (horizontal)
      m_calibrationLine->flipHorizontal(e);
    else
      m_calibrationLine->flipVertical(e);
  }
  // Returns before the macro opens, so a flip without shapes adds no empty undo step.
  if (m_shapes.isEmpty()) return post(kMsgValues);
  m_undoStack.beginMacro("update pts");
  for (OxShape* s : m_shapes) {
    s->savePoints();
    if (horizontal)
      s->flipHorizontal(e);
    else
      s->flipVertical(e);
    m_undoStack.push(new SetPtsCommand(this, s, s->points));
  }
  m_undoStack.endMacro();
  post(kMsgValues);
}

void OxMeasureManager::flipShapesHorizontally() { flipShapes(true); }

void OxMeasureManager::flipShapesVertically() { flipShapes(false); }

void OxMeasureManager::postCurrentProfile() {
  const int type = m_current ? m_current->type : -1;
  // Tests a range of type numbers, so a type numbered between the two would count as a line as
  // well. For other shapes, or none, two null points tell the listener there is no profile.
  if (type >= kShapeHLine && type <= kShapeArrow)
    emit postProfileMsg(m_current->startPoint(), m_current->endPoint());
  else
    emit postProfileMsg(QPointF(), QPointF());
}

void OxMeasureManager::paint(QPainter* painter) {
  const ShapeEnv e = env();
  if (m_calibrationLine) {
    m_calibrationLine->paint(painter, e);
    // Sent with each paint, so the reported length follows the line while it is dragged.
    emit calibrationLengthChanged(m_calibrationLine->length());
  }
  for (OxShape* s : m_shapes) s->paint(painter, e);
}

// A line already shown is replaced by the new one.
void OxMeasureManager::setCalibrationMode(bool on, const QPointF& centre, double visibleWidth) {
  // Dropped before the delete, or m_current would point to freed memory.
  if (m_current == m_calibrationLine) m_current = nullptr;
  delete m_calibrationLine;
  m_calibrationLine = nullptr;
  if (!on) {
    clearSelection();
    m_current = nullptr;
    post(kMsgCurrent);
    return;
  }
  m_calibrationLine = createShape(kShapeCalibration);
  // Half the length, cut to whole pixels: a visible width of 805 gives 241, so around x = 400 the
  // line runs from 159 to 641. A width that is not finite is caught first, as converting it to int
  // is undefined.
  const double h = std::isfinite(visibleWidth) ? int(visibleWidth * 0.3) : 0;
  const QPointF c = isFinitePoint(centre) ? centre : QPointF();
  m_calibrationLine->setPoint(0, QPointF(c.x() - h, c.y()));
  m_calibrationLine->setPoint(1, QPointF(c.x() + h, c.y()));
  clearSelection();
  // The line is now current without being in m_shapes, so indexOf() gives -1 for it.
  m_current = m_calibrationLine;
  m_current->selected = true;
  post(kMsgCurrent);
}

void OxMeasureManager::addScaleBar(float length, int unit) {
  const double f = computeUnitFactor(m_resolution, unit);
  // The factor is units per pixel: at 0.5, a length of 100 becomes 200 pixels. A factor that
  // yields zero, infinity or NaN is caught by the test below, before a shape is created.
  const double pixels = double(length) / f;
  if (!std::isfinite(pixels) || pixels <= 0) return;
  auto* bar = static_cast<OxScaleBar*>(newShape(kShapeScaleBar));
  if (!bar) return;
  bar->barLength = pixels;
  const ShapeEnv e = env();
  bar->setPoint(0, QPointF(e.imageWidth * 0.5, e.imageHeight * 0.5));
  m_undoStack.push(new AddShapeCommand(this, bar));
}

// Turns an edited table record into one undo step. Properties are compared first, and those that
// changed get a command each, all inside one macro. The shape is found by info.row, so the record
// must carry its present row.
void OxMeasureManager::applyShapeInfo(const OxShapeInfo& info) {
  OxShape* s = m_shapes.value(info.row, nullptr);
  if (!s) return;
  setCurrentShape(s);
  m_undoStack.beginMacro("update info");
  if (info.visible != s->visible) m_undoStack.push(new SetVisibleCommand(this, s, info.visible));
  if (info.locked != s->locked) m_undoStack.push(new SetLockCommand(this, s, info.locked));
  if (info.name != s->name) m_undoStack.push(new SetNameCommand(this, s, info.name));
  s->labelShown = info.labelShown;
  if (info.penWidth != s->penWidth) m_undoStack.push(new SetWidthCommand(this, s, info.penWidth));
  if (info.penColor != s->penColor) m_undoStack.push(new SetColorCommand(this, s, info.penColor));
  if (info.penStyle != s->penStyle) m_undoStack.push(new SetStyleCommand(this, s, info.penStyle));
  if (info.text != s->text()) m_undoStack.push(new SetTextCommand(this, s, info.text));
  // Must come before the points change below, since it keeps the state that undo returns to.
  s->savePoints();
  const ShapeEnv e = env();
  const double f = e.unitFactor;
  // The record holds points in the display unit, and dividing by the factor gives pixels: 30 at
  // 0.5 becomes 60. Start and end are applied only as a pair, and (0, 0) counts as not given.
  if (!info.start.isNull() && !info.end.isNull()) {
    setShapePoint(s, 0, info.start / f);
    setShapePoint(s, 1, info.end / f);
  }
  if (!info.center.isNull() && isFinitePoint(info.center)) {
    // Moves the whole shape by the gap between the wanted centre and the one it has after the end
    // points were set. From (50, 50) to a wanted (60, 60) in pixels, each point shifts by (10,
    // 10).
    s->moveBy(info.center / f - s->center(), e);
    post(kMsgValues);
  }
  // Pushed whether or not a point changed, so the macro is never empty.
  m_undoStack.push(new SetPtsCommand(this, s, s->points));
  m_undoStack.endMacro();
}
