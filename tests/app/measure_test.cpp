// Measuring on a canvas with a still image, driven by simulated mouse
// events: drawing with each tool, dragging handles and bodies, and undo and
// redo of every edit against a model of the shape list.
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStyleOptionMenuItem>
#include <QTest>
#include <QUndoStack>
#include <algorithm>

#include "common/dpi.h"
#include "measure/shape.h"
#include "views/canvas.h"
#include "views/image_view.h"
#include "views/measure_bar.h"
#include "views/measure_manager.h"
#include "views/tool_action.h"

using Points = QList<QPointF>;
// Test data columns hold values as QVariant, so the point list has to be a declared meta type
// before addColumn<Points>() and QFETCH can carry it.
Q_DECLARE_METATYPE(Points)

namespace {

// These two sizes also feed the model: movedPoints() stops at them and the flip in the random test
// mirrors about them. The literal coordinates in the cases assume 400 x 300 as well.
constexpr int kWidth = 400;
constexpr int kHeight = 300;

// Mouse events as the window system would deliver them. At zoom 100 % on a
// canvas of the image's size a canvas pixel is the image pixel.
void send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton,
          Qt::KeyboardModifiers mods = Qt::NoModifier) {
  // A move reports no held button, even in the middle of drag(). The drags in these tests
  // therefore rest on what the press left behind in the manager, not on the buttons of the move
  // event.
  const Qt::MouseButtons held =
      type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent e(type, QPointF(at), w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held, mods);
  // sendEvent() delivers the event before it returns, so a case can check shapes and messages on
  // the very next line. It also leaves the event with the caller, which is why one on the stack
  // will do.
  QApplication::sendEvent(w, &e);
}
// Only a press can carry modifiers here. release() and move() send none, so a Ctrl click has Ctrl
// in its press alone.
void press(QWidget* w, QPoint at, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  send(w, QEvent::MouseButtonPress, at, b, mods);
}
void release(QWidget* w, QPoint at, Qt::MouseButton b = Qt::LeftButton) { send(w, QEvent::MouseButtonRelease, at, b); }
void move(QWidget* w, QPoint at) { send(w, QEvent::MouseMove, at); }
void click(QWidget* w, QPoint at) {
  press(w, at);
  release(w, at);
}
void drag(QWidget* w, QPoint from, QPoint to) {
  press(w, from);
  // The stop halfway makes each drag two moves. Cases that expect one undo step per drag thus also
  // check that the moves are joined into a single step.
  move(w, (from + to) / 2);
  move(w, to);
  release(w, to);
}

// A canvas showing a still grey image of 400 x 300 pixels at 100 %.
struct Canvas {
  Canvas() {
    widget.resize(kWidth, kHeight);
    widget.resetImage(kWidth, kHeight);
  }
  OxMeasureManager* manager() { return widget.measureManager(); }
  OxPresentWidget widget{false};
};

// Draws with a tool by clicks alone.
void draw(Canvas& c, int tool, const QList<QPoint>& clicks) {
  // No move comes between the clicks, so each press has to place its point by itself. The tool
  // stays chosen afterwards; a case that wants to select or drag next must first set kToolSelect,
  // or its press starts another shape.
  c.manager()->setTool(tool);
  for (const QPoint& p : clicks) click(&c.widget, p);
}

// One shape as the model sees it.
struct ModelShape {
  int type;
  Points points;
  // Points are compared in order, with an absolute tolerance of 1e-9 on each coordinate. A
  // relative comparison would be too strict near 0, where shapes stopped at an edge lie. QList
  // uses this operator to compare whole models.
  bool operator==(const ModelShape& o) const {
    if (type != o.type || points.size() != o.points.size()) return false;
    for (int i = 0; i < points.size(); ++i)
      if (qAbs(points[i].x() - o.points[i].x()) > 1e-9 || qAbs(points[i].y() - o.points[i].y()) > 1e-9) return false;
    return true;
  }
};
using Model = QList<ModelShape>;

// Copies types and points by value in row order, so a later edit cannot change a snapshot and a
// shape that returns in the wrong row counts as a difference. Names, pens and label offsets are
// not compared.
Model snapshot(OxMeasureManager* m) {
  Model model;
  for (const OxShape* s : m->shapes()) model.append({s->type, s->points});
  return model;
}

QString describe(const Model& model) {
  QStringList out;
  for (const ModelShape& s : model) {
    QStringList pts;
    for (const QPointF& p : s.points) pts << QString("(%1,%2)").arg(p.x()).arg(p.y());
    out << QString("%1:%2").arg(s.type).arg(pts.join(""));
  }
  return out.join(" ");
}

// What a move does to points: the same shift for all, stopped at the
// image's edges.
Points movedPoints(const Points& points, QPointF d) {
  // Needs at least one point, as the bounding box starts from the first.
  double left = points[0].x(), right = left, top = points[0].y(), bottom = top;
  for (const QPointF& p : points) {
    left = qMin(left, p.x());
    right = qMax(right, p.x());
    top = qMin(top, p.y());
    bottom = qMax(bottom, p.y());
  }
  double dx = d.x(), dy = d.y();
  // The shift is cut for the whole bounding box, so the shape keeps its form. With x from 15 to 45
  // and a shift of -30, left + dx is -15, dx becomes -15 and the points end at 0 and 30. The far
  // limit is kWidth itself: a point may rest at x = 400.
  if (left + dx < 0) dx = -left;
  if (right + dx > kWidth) dx = kWidth - right;
  if (top + dy < 0) dy = -top;
  if (bottom + dy > kHeight) dy = kHeight - bottom;
  Points out;
  for (const QPointF& p : points) out << p + QPointF(dx, dy);
  return out;
}

// A point on the shape's outline, where a press takes its body.
QPoint bodyPoint(const ModelShape& s) {
  const QPointF a = s.points[0];
  // A point shape has no second point; b then equals a and the midpoint below is the point itself.
  const QPointF b = s.points.value(1, a);
  switch (s.type) {
    // For a rectangle the midpoint of its two points lies inside, off the outline, so the middle
    // of the left edge is used.
    case kShapeRect:
      return QPoint(int(qMin(a.x(), b.x())), int((a.y() + b.y()) / 2));
    case kShapeEllipse:
      // One pixel in from the leftmost column. The result is only a candidate: the random test
      // asks contains() before it presses there.
      return QPoint(int(qMin(a.x(), b.x())) + 1, int((a.y() + b.y()) / 2));
    default:
      // The middle of the first segment, which for a polygon is its first side.
      return ((a + b) / 2).toPoint();
  }
}

}  // namespace

// Each case builds its own canvas, view or tool bar, so no state passes between cases and they can
// run alone or in any order. They act through mouse events or manager calls, then read back the
// shape list, the position in the undo stack and the messages posted. A slot ending in _data
// supplies the rows for the slot of the same name, which runs once per row.
class MeasureTest : public QObject {
  Q_OBJECT

 private slots:
  void drawingEachToolCreatesItsShape_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<Points>("clicks");
    QTest::addColumn<int>("type");
    QTest::addColumn<Points>("points");
    // The shape types are written as plain numbers, so renumbering them fails here. Points are
    // expected in the order of the clicks, not sorted: the ellipse drawn from right to left keeps
    // (60, 20) first.
    QTest::newRow("rectangle") << int(kToolRect) << Points{{10, 20}, {50, 60}} << 0 << Points{{10, 20}, {50, 60}};
    QTest::newRow("ellipse") << int(kToolEllipse) << Points{{60, 20}, {10, 60}} << 1 << Points{{60, 20}, {10, 60}};
    // Only one coordinate of the second click counts for these two lines. Clicks at (10, 20) and
    // (50, 80) give an end at (50, 20) for the horizontal line and at (10, 80) for the vertical
    // one.
    QTest::newRow("horizontal line") << int(kToolHLine) << Points{{10, 20}, {50, 80}} << 3
                                     << Points{{10, 20}, {50, 20}};
    QTest::newRow("vertical line") << int(kToolVLine) << Points{{10, 20}, {50, 80}} << 4 << Points{{10, 20}, {10, 80}};
    QTest::newRow("free line") << int(kToolLine) << Points{{10, 20}, {50, 80}} << 5 << Points{{10, 20}, {50, 80}};
    QTest::newRow("arrow") << int(kToolArrow) << Points{{300, 200}, {10, 0}} << 6 << Points{{300, 200}, {10, 0}};
    QTest::newRow("point") << int(kToolPoint) << Points{{30, 40}} << 7 << Points{{30, 40}};
    // (0, 0) is what QPointF::isNull() reports as null, so this row checks that the origin is
    // still taken as a real position.
    QTest::newRow("point at the origin") << int(kToolPoint) << Points{{0, 0}} << 7 << Points{{0, 0}};
  }
  void drawingEachToolCreatesItsShape() {
    QFETCH(int, tool);
    QFETCH(Points, clicks);
    QFETCH(int, type);
    QFETCH(Points, points);
    Canvas c;
    // A spy records only what is emitted after it is made, so it has to exist before the first
    // click.
    QSignalSpy messages(c.manager(), &OxMeasureManager::postMeasureMsg);
    c.manager()->setTool(tool);
    // The first press adds the shape's row at once; the next point follows
    // the mouse until a press fixes it.
    click(&c.widget, clicks[0].toPoint());
    QCOMPARE(c.manager()->shapeCount(), 1);
    QVERIFY(std::any_of(messages.begin(), messages.end(), [](const QList<QVariant>& m) {
      return m.value(0).toInt() == kMsgInserted && m.value(1).toInt() == 0;
    }));
    for (int i = 1; i < clicks.size(); ++i) {
      // A stop on the way shows that the following point is already in the list before a press
      // fixes it: with i = 1 the shape has two points here. A one-click tool skips this loop.
      move(&c.widget, ((clicks[i - 1] + clicks[i]) / 2).toPoint());
      QCOMPARE(c.manager()->shapes()[0]->points.size(), i + 1);
      move(&c.widget, clicks[i].toPoint());
      click(&c.widget, clicks[i].toPoint());
    }
    OxShape* s = c.manager()->shapes().value(0);
    QCOMPARE(s->type, type);
    QCOMPARE(s->points, points);
    QCOMPARE(c.manager()->drawingStage(), 0);
    // The tool stays chosen while the stage returns to 0, so a further press would begin another
    // shape.
    QCOMPARE(c.manager()->tool(), tool);
    QCOMPARE(c.manager()->currentShape(), s);
    QVERIFY(!s->name.isEmpty());
    // Moving on with the tool idle changes nothing.
    move(&c.widget, QPoint(200, 150));
    QCOMPARE(s->points, points);
  }

  void polygonEndsOnARightClick() {
    Canvas c;
    c.manager()->setTool(kToolPolygon);
    const QList<QPoint> vertices = {{10, 10}, {50, 10}, {50, 50}};
    for (const QPoint& v : vertices) {
      // The vertex first goes 3 pixels off and then to its place, so the click has to fix the last
      // position and not an earlier one.
      move(&c.widget, v + QPoint(3, 3));
      move(&c.widget, v);
      click(&c.widget, v);
    }
    move(&c.widget, QPoint(80, 90));
    QCOMPARE(c.manager()->shapes()[0]->points.size(), 4);
    press(&c.widget, QPoint(80, 90), Qt::RightButton);
    // The fourth point was only following the pointer at (80, 90). The right press drops it and
    // keeps the three that were clicked.
    QCOMPARE(c.manager()->shapes()[0]->points, (Points{{10, 10}, {50, 10}, {50, 50}}));
    QCOMPARE(c.manager()->tool(), int(kToolPolygon));
    QCOMPARE(c.manager()->drawingStage(), 0);
    // A right press on the idle polygon tool goes back to selecting.
    QSignalSpy messages(c.manager(), &OxMeasureManager::postMeasureMsg);
    press(&c.widget, QPoint(80, 90), Qt::RightButton);
    QCOMPARE(c.manager()->tool(), int(kToolSelect));
    QCOMPARE(messages.last().value(0).toInt(), int(kMsgToolSelect));
  }

  void rightPressTakesAHalfDrawnShapeAway() {
    Canvas c;
    c.manager()->setTool(kToolRect);
    click(&c.widget, QPoint(10, 10));
    move(&c.widget, QPoint(40, 40));
    press(&c.widget, QPoint(40, 40), Qt::RightButton);
    QCOMPARE(c.manager()->shapeCount(), 0);
    QCOMPARE(c.manager()->tool(), int(kToolRect));
    // A redo being possible shows that the rectangle was taken away by undoing its addition, not
    // by a new removal step.
    QVERIFY(c.manager()->undoStack()->canRedo());
    press(&c.widget, QPoint(40, 40), Qt::RightButton);
    QCOMPARE(c.manager()->tool(), int(kToolSelect));
  }

  // Points go only to the shape being placed; other steps in between do not
  // make a right press undo the wrong thing.
  void placingSurvivesOtherSteps() {
    Canvas c;
    draw(c, kToolPoint, {{300, 250}});
    OxShape* point = c.manager()->shapes()[0];
    c.manager()->setTool(kToolRect);
    click(&c.widget, QPoint(10, 10));
    move(&c.widget, QPoint(40, 40));
    OxShape* rect = c.manager()->shapes()[1];
    // Direction 2 is right, so the points go from x = 10 and 40 to 15 and 45. The move is now the
    // newest step, above the addition; a right press that merely undid one step would take back
    // the move and leave the rectangle.
    c.manager()->moveSelectedShapes(2, 5);
    QCOMPARE(rect->points, (Points{{15, 10}, {45, 40}}));
    press(&c.widget, QPoint(40, 40), Qt::RightButton);
    QCOMPARE(c.manager()->shapes(), QList<OxShape*>{point});
    // With the move in between, the removal is a step of its own, so undoing it brings the
    // rectangle back. This differs from the plain case, where the addition itself is undone.
    c.manager()->undoStack()->undo();
    QCOMPARE(c.manager()->shapes(), (QList<OxShape*>{point, rect}));
    // Deleted while placed: the next press reaches no other shape, it
    // begins a new line.
    c.manager()->setTool(kToolLine);
    click(&c.widget, QPoint(100, 100));
    c.manager()->deleteSelectedShapes();
    c.manager()->setCurrentShape(point);
    move(&c.widget, QPoint(150, 150));
    QCOMPARE(point->points, (Points{{300, 250}}));
    click(&c.widget, QPoint(150, 150));
    QCOMPARE(point->points, (Points{{300, 250}}));
    // The point, the rectangle and the line just begun; the deleted line is not among them. Stage
    // 1 below means that the new line still waits for its second point.
    QCOMPARE(c.manager()->shapeCount(), 3);
    QCOMPARE(c.manager()->shapes().last()->points, (Points{{150, 150}}));
    QCOMPARE(c.manager()->drawingStage(), 1);
  }

  void draggingAHandleChangesExactlyThatPoint_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<Points>("drawn");
    QTest::addColumn<QPoint>("handle");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<Points>("after");
    QTest::newRow("rect corner 7") << int(kToolRect) << Points{{100, 80}, {200, 160}} << QPoint(200, 160)
                                   << QPoint(230, 190) << Points{{100, 80}, {230, 190}};
    QTest::newRow("rect corner 0") << int(kToolRect) << Points{{100, 80}, {200, 160}} << QPoint(100, 80)
                                   << QPoint(90, 60) << Points{{90, 60}, {200, 160}};
    // An edge handle changes one coordinate only. Dragging the left edge from (100, 120) to (70,
    // 10) sets x to 70 and ignores the way up, so the top stays at 80.
    QTest::newRow("rect left edge") << int(kToolRect) << Points{{100, 80}, {200, 160}} << QPoint(100, 120)
                                    << QPoint(70, 10) << Points{{70, 80}, {200, 160}};
    QTest::newRow("ellipse bottom edge") << int(kToolEllipse) << Points{{100, 80}, {200, 160}} << QPoint(150, 160)
                                         << QPoint(0, 200) << Points{{100, 80}, {200, 200}};
    QTest::newRow("line end") << int(kToolLine) << Points{{100, 80}, {200, 160}} << QPoint(200, 160) << QPoint(250, 20)
                              << Points{{100, 80}, {250, 20}};
    QTest::newRow("arrow tail") << int(kToolArrow) << Points{{100, 80}, {200, 160}} << QPoint(100, 80) << QPoint(30, 40)
                                << Points{{30, 40}, {200, 160}};
    // The end keeps the line horizontal: of the target (260, 150) only x is used. The vertical
    // line below likewise takes only y.
    QTest::newRow("horizontal line slides") << int(kToolHLine) << Points{{100, 80}, {200, 80}} << QPoint(200, 80)
                                            << QPoint(260, 150) << Points{{100, 80}, {260, 80}};
    QTest::newRow("vertical line slides") << int(kToolVLine) << Points{{100, 80}, {100, 200}} << QPoint(100, 80)
                                          << QPoint(150, 20) << Points{{100, 20}, {100, 200}};
  }
  void draggingAHandleChangesExactlyThatPoint() {
    QFETCH(int, tool);
    QFETCH(Points, drawn);
    QFETCH(QPoint, handle);
    QFETCH(QPoint, to);
    QFETCH(Points, after);
    Canvas c;
    c.manager()->setTool(tool);
    click(&c.widget, drawn[0].toPoint());
    move(&c.widget, drawn[1].toPoint());
    click(&c.widget, drawn[1].toPoint());
    // Without this the press of the drag would draw a new shape. The shape just drawn is still the
    // current one, so its handles can be grabbed without selecting it first.
    c.manager()->setTool(kToolSelect);
    OxShape* s = c.manager()->shapes()[0];
    const int steps = c.manager()->undoStack()->count();
    drag(&c.widget, handle, to);
    QCOMPARE(s->points, after);
    QCOMPARE(c.manager()->undoStack()->count(), steps + 1);
    c.manager()->undoStack()->undo();
    QCOMPARE(s->points, drawn);
    c.manager()->undoStack()->redo();
    QCOMPARE(s->points, after);
  }

  void polygonVertexDragMovesOnlyThatVertex() {
    Canvas c;
    c.manager()->setTool(kToolPolygon);
    for (QPoint v : {QPoint(100, 100), QPoint(200, 100), QPoint(200, 200)}) click(&c.widget, v);
    // This move adds a fourth point that follows the pointer, and the right press drops it again,
    // which leaves the three clicked vertices.
    move(&c.widget, QPoint(150, 250));
    press(&c.widget, QPoint(150, 250), Qt::RightButton);
    c.manager()->setTool(kToolSelect);
    const Points before = c.manager()->shapes()[0]->points;
    QCOMPARE(before.size(), 3);
    drag(&c.widget, QPoint(200, 100), QPoint(220, 60));
    QCOMPARE(c.manager()->shapes()[0]->points, (Points{{100, 100}, {220, 60}, {200, 200}}));
  }

  void clicksSelectAndCtrlAddsToTheSelection() {
    Canvas c;
    c.manager()->setTool(kToolLine);
    for (auto ends :
         {std::make_pair(QPoint(10, 10), QPoint(100, 10)), std::make_pair(QPoint(10, 100), QPoint(100, 100))}) {
      click(&c.widget, ends.first);
      click(&c.widget, ends.second);
    }
    c.manager()->setTool(kToolSelect);
    OxShape* first = c.manager()->shapes()[0];
    OxShape* second = c.manager()->shapes()[1];
    // The line lies at y = 10 and the click at y = 12, so a press need not hit the outline
    // exactly. The press at y = 98 below does the same for the line at y = 100.
    click(&c.widget, QPoint(50, 12));
    QVERIFY(first->selected && !second->selected);
    QSignalSpy messages(c.manager(), &OxMeasureManager::postMeasureMsg);
    press(&c.widget, QPoint(50, 98), Qt::LeftButton, Qt::ControlModifier);
    release(&c.widget, QPoint(50, 98));
    QVERIFY(first->selected && second->selected);
    QCOMPARE(c.manager()->currentShape(), second);
    // The order matters as well as the content: the values of the new current shape come first,
    // then the row added to the selection, here row 1.
    QCOMPARE(messages.value(0).value(0).toInt(), int(kMsgValues));
    QCOMPARE(messages.value(1).value(0).toInt(), int(kMsgSelectionAdded));
    QCOMPARE(messages.value(1).value(1).toInt(), 1);
    // A body drag moves both; one undo puts both back.
    drag(&c.widget, QPoint(50, 100), QPoint(60, 120));
    QCOMPARE(first->points, (Points{{20, 30}, {110, 30}}));
    QCOMPARE(second->points, (Points{{20, 120}, {110, 120}}));
    c.manager()->undoStack()->undo();
    QCOMPARE(first->points, (Points{{10, 10}, {100, 10}}));
    QCOMPARE(second->points, (Points{{10, 100}, {100, 100}}));
    // A click on nothing clears the selection.
    click(&c.widget, QPoint(300, 250));
    QVERIFY(!first->selected && !second->selected);
    QCOMPARE(c.manager()->currentShape(), nullptr);
  }

  void pressAndReleaseWithoutMoveRecordsNothing() {
    Canvas c;
    draw(c, kToolLine, {{10, 10}, {100, 10}});
    c.manager()->setTool(kToolSelect);
    const int steps = c.manager()->undoStack()->count();
    click(&c.widget, QPoint(50, 10));
    QCOMPARE(c.manager()->undoStack()->count(), steps);
  }

  void removalsComeBackInTheirRows() {
    Canvas c;
    c.manager()->setTool(kToolPoint);
    for (int i = 0; i < 5; ++i) click(&c.widget, QPoint(20 + 40 * i, 50));
    const QList<OxShape*> before = c.manager()->shapes();
    // The second argument tells whether the row joins the selection: false replaces it, true adds
    // to it. Rows 1 and 3 are chosen so that the removed rows are not neighbours.
    c.manager()->selectRow(1, false);
    c.manager()->selectRow(3, true);
    c.manager()->deleteSelectedShapes();
    QCOMPARE(c.manager()->shapes(), (QList<OxShape*>{before[0], before[2], before[4]}));
    c.manager()->undoStack()->undo();
    // The lists hold pointers, so this demands the very same objects back in their old rows, not
    // copies and not shapes appended at the end.
    QCOMPARE(c.manager()->shapes(), before);
    c.manager()->deleteAllShapes();
    QCOMPARE(c.manager()->shapeCount(), 0);
    c.manager()->undoStack()->undo();
    QCOMPARE(c.manager()->shapes(), before);
    QCOMPARE(c.manager()->currentShape(), before[4]);
    // Deleting with nothing selected still makes one step that changes nothing.
    c.manager()->setCurrentShape(nullptr);
    // The position in the stack is compared, not its length. The undone delete-all is still there
    // to redo; a new step discards it and takes its place, so count() would stay the same.
    const int steps = c.manager()->undoStack()->index();
    c.manager()->deleteSelectedShapes();
    QCOMPARE(c.manager()->undoStack()->index(), steps + 1);
    QCOMPARE(c.manager()->shapes(), before);
  }

  void defaultNamesCountByAbbreviation() {
    Canvas c;
    draw(c, kToolVLine, {{10, 10}, {10, 50}});
    draw(c, kToolHLine, {{20, 10}, {60, 10}});
    // The number counts shapes with the same abbreviation, whatever their type. Vertical and
    // horizontal lines share L, so the second line is L2, while the first arrow still gets Ao1.
    QCOMPARE(c.manager()->shapes()[1]->name, QString("L2"));
    QCOMPARE(c.manager()->nextShapeName(kShapeArrow), QString("Ao1"));
  }

  // Clearing the history frees the shapes that only it held, once; the
  // sanitizer build reports a shape freed twice or left behind.
  void clearedHistoryFreesWhatItHeld() {
    Canvas c;
    c.manager()->setTool(kToolPoint);
    for (int i = 0; i < 4; ++i) click(&c.widget, QPoint(20 + 40 * i, 50));
    c.manager()->selectRow(0, false);
    c.manager()->deleteSelectedShapes();  // the removal holds the first point
    c.manager()->undoStack()->undo();
    c.manager()->undoStack()->undo();  // the last point's addition holds it
    c.manager()->deleteAllShapes();    // holds the other two
    c.manager()->undoStack()->clear();
    QCOMPARE(c.manager()->shapeCount(), 0);
    // A cleared stack has nothing to undo, so this must neither bring a shape back nor touch one
    // that was freed.
    c.manager()->undoStack()->undo();
    QCOMPARE(c.manager()->shapeCount(), 0);
    click(&c.widget, QPoint(30, 30));
    c.manager()->resetShapes();
    QCOMPARE(c.manager()->shapeCount(), 0);
    QCOMPARE(c.manager()->undoStack()->count(), 0);
  }

  // Fifty random edits by mouse, keyboard and menu, each undone and redone
  // at random, against a model of the shape list and its history.
  void randomEditsUndoAndRedoLikeTheModel() {
    Canvas c;
    OxMeasureManager* m = c.manager();
    QRandomGenerator rng(20261217);
    // Entry 0 is the empty canvas and the entry at index "at" is the current state, so "at" should
    // equal the index of the undo stack after every edit. That holds only while each edit makes
    // exactly one step.
    QList<Model> history{Model()};
    int at = 0;
    auto record = [&](const Model& next) {
      // Drops the states that could be redone, as QUndoStack does on a push. With six states and
      // at = 3, entries 4 and 5 go, the new state becomes entry 4 and at becomes 4.
      history.erase(history.begin() + at + 1, history.end());
      history.append(next);
      ++at;
    };
    // Keeps drawn points at least 20 pixels from the image's edges: x runs from 20 to 379 and y
    // from 20 to 279.
    auto randomPoint = [&] { return QPoint(20 + rng.bounded(kWidth - 40), 20 + rng.bounded(kHeight - 40)); };
    const int tools[] = {kToolRect,  kToolEllipse, kToolPolygon, kToolHLine,
                         kToolVLine, kToolLine,    kToolArrow,   kToolPoint};
    QStringList log;
    for (int step = 0; step < 50; ++step) {
      Model model = history[at];
      // Every other edit needs a shape to work on, so an empty canvas always draws. The fixed seed
      // gives the same sequence on each run; an added or removed call to rng changes all the edits
      // after it.
      const int op = model.isEmpty() ? 0 : rng.bounded(7);
      if (op == 0) {  // draw
        const int tool = tools[rng.bounded(8)];
        m->setTool(tool);
        ModelShape drawn{toolShapeType(tool), {}};
        const int n = tool == kToolPoint ? 1 : tool == kToolPolygon ? 3 + rng.bounded(3) : 2;
        for (int i = 0; i < n; ++i) {
          QPoint p = randomPoint();
          // The model has to predict what the tool makes, so the second point takes over the
          // coordinate that the tool would force.
          if (tool == kToolHLine && i == 1) p.setY(int(drawn.points[0].y()));
          if (tool == kToolVLine && i == 1) p.setX(int(drawn.points[0].x()));
          move(&c.widget, p);
          click(&c.widget, p);
          drawn.points << p;
        }
        if (tool == kToolPolygon) {
          // The point following the pointer, and wherever the right press lands, are not part of
          // the polygon; the model holds only the clicked vertices.
          move(&c.widget, randomPoint());
          press(&c.widget, randomPoint(), Qt::RightButton);
        }
        model << drawn;
        log << QString("draw %1").arg(drawn.type);
      } else if (op == 1 || op == 2) {  // move by keyboard, or by dragging the body
        const int row = rng.bounded(model.size());
        m->setTool(kToolSelect);
        const QPoint d(rng.bounded(61) - 30, rng.bounded(61) - 30);
        const QPoint from = bodyPoint(model[row]);
        bool byMouse = op == 2 && m->shapes()[row]->contains(from);
        // A press may go to another shape: one in an earlier row at the same spot comes first, and
        // a label there, even the shape's own, is taken instead of the body. In these cases the
        // move is made by keyboard.
        for (int other = 0; other < model.size() && byMouse; ++other) {
          OxShape* s = m->shapes()[other];
          if ((other < row && s->contains(from)) || s->labelContains(from, m->env())) byMouse = false;
        }
        if (byMouse) {
          // With the shape still current, a press on its outline could grab a handle: bodyPoint()
          // gives the middle of a rectangle's left edge, which is where its edge handle sits.
          // Clearing the selection makes the press take the body.
          m->setCurrentShape(nullptr);
          drag(&c.widget, from, from + d);
          QCOMPARE(m->currentShape(), m->shapes()[row]);
        } else {
          m->selectRow(row, false);
          // This call takes a direction, 1 for left and 2 for right, and a distance that is not
          // negative. The vertical part of d is dropped, so the model below shifts by (d.x(), 0).
          m->moveSelectedShapes(d.x() < 0 ? 1 : 2, qAbs(d.x()));
        }
        model[row].points = movedPoints(model[row].points, byMouse ? QPointF(d) : QPointF(d.x(), 0));
        log << QString("move %1 by %2,%3%4")
                   .arg(row)
                   .arg(d.x())
                   .arg(byMouse ? d.y() : 0)
                   .arg(byMouse ? " (mouse)" : "");
      } else if (op == 3) {  // delete
        const int row = rng.bounded(model.size());
        m->selectRow(row, false);
        m->deleteSelectedShapes();
        model.removeAt(row);
        log << QString("delete %1").arg(row);
      } else if (op == 4) {  // flip
        const bool horizontal = rng.bounded(2) == 0;
        horizontal ? m->flipShapesHorizontally() : m->flipShapesVertically();
        // A flip applies to every shape, selected or not. The integer division sets the axis: (400
        // - 1) / 2 is 199, so x becomes 398 - x and 20 goes to 378; vertically y becomes 298 - y.
        // Writing kWidth - 1 - x would be off by one pixel.
        for (ModelShape& s : model)
          for (QPointF& p : s.points)
            horizontal ? p.setX(2 * ((kWidth - 1) / 2) - p.x()) : p.setY(2 * ((kHeight - 1) / 2) - p.y());
        log << QString("flip %1").arg(horizontal ? "h" : "v");
      } else if (op == 5 && at > 0) {
        m->undoStack()->undo();
        --at;
        log << "undo";
        model = history[at];
      } else if (op == 6 && at + 1 < history.size()) {
        m->undoStack()->redo();
        ++at;
        log << "redo";
        model = history[at];
      } else {
        // Reached only by a redo with nothing to redo: an undo is chosen only with shapes on the
        // canvas, and then "at" is above 0. The step is given back, so the loop still makes 50
        // real edits.
        --step;
        continue;
      }
      // Undo and redo only move along the known states. Recording them would cut off the states
      // still to be redone.
      if (log.last() != "undo" && log.last() != "redo") record(model);
      QVERIFY2(snapshot(m) == history[at],
               qPrintable(log.join("; ") + "\n got  " + describe(snapshot(m)) + "\n want " + describe(history[at])));
      // Every step undoes to the state before it and redoes to itself.
      if (at > 0) {
        // Nothing is pushed between the two calls, so this pair returns to the same position,
        // keeps later steps available for redo and needs no change to "at".
        m->undoStack()->undo();
        QVERIFY2(snapshot(m) == history[at - 1], qPrintable(log.join("; ") + " (undo)"));
        m->undoStack()->redo();
        QVERIFY2(snapshot(m) == history[at], qPrintable(log.join("; ") + " (redo)"));
      }
    }
    QCOMPARE(m->undoStack()->index(), at);
    // Guards the test itself: a new seed or other changes to the choices could leave undo and redo
    // nearly unused while every comparison still passed.
    QVERIFY2(log.size() == 50 && log.count("undo") >= 3 && log.count("redo") >= 1, qPrintable(log.join("; ")));
  }

  void labelDragIsOneStep() {
    Canvas c;
    draw(c, kToolLine, {{20, 200}, {220, 200}});
    c.manager()->setTool(kToolSelect);
    OxShape* line = c.manager()->shapes()[0];
    const QRectF label = line->labelRect(c.manager()->env());
    QVERIFY(label.bottom() <= 200 && label.height() > 10);
    // The press has to hit the label and not the line beneath it. The label ends at or above y =
    // 200 and is over 10 pixels high, so 3 pixels below its top is still about 7 pixels clear of
    // the line.
    const QPoint on = QPointF(label.center().x(), label.top() + 3).toPoint();
    const int steps = c.manager()->undoStack()->index();
    click(&c.widget, on);
    QCOMPARE(c.manager()->undoStack()->index(), steps);
    drag(&c.widget, on, on + QPoint(30, -20));
    QCOMPARE(line->labelOffset, QPointF(30, -20));
    QCOMPARE(line->points, (Points{{20, 200}, {220, 200}}));
    QCOMPARE(c.manager()->undoStack()->index(), steps + 1);
    c.manager()->undoStack()->undo();
    QCOMPARE(line->labelOffset, QPointF(0, 0));
    c.manager()->undoStack()->redo();
    QCOMPARE(line->labelOffset, QPointF(30, -20));
  }

  void cursorFollowsWhatIsUnderThePointer_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("cursor");
    QTest::newRow("drawing tool") << int(kToolLine) << QPoint(300, 250) << 2 << int(Qt::CrossCursor);
    // How the last column is read depends on the kind: rows of kind 2 name Qt cursor shapes, while
    // those of kind 1 carry a plain number.
    QTest::newRow("nothing") << int(kToolSelect) << QPoint(300, 250) << 1 << 3;
    QTest::newRow("corner handle") << int(kToolSelect) << QPoint(10, 10) << 2 << int(Qt::SizeFDiagCursor);
    QTest::newRow("other corner") << int(kToolSelect) << QPoint(10, 80) << 2 << int(Qt::SizeBDiagCursor);
    // The rectangle runs from (10, 10) to (100, 80), so x = 55 is the middle of its bottom edge,
    // where the handle is. The next row stays on the same edge at x = 30, away from any handle.
    QTest::newRow("edge handle") << int(kToolSelect) << QPoint(55, 80) << 2 << int(Qt::SizeVerCursor);
    QTest::newRow("outline") << int(kToolSelect) << QPoint(30, 80) << 1 << 4;
  }
  void cursorFollowsWhatIsUnderThePointer() {
    QFETCH(int, tool);
    QFETCH(QPoint, at);
    QFETCH(int, kind);
    QFETCH(int, cursor);
    Canvas c;
    draw(c, kToolRect, {{10, 10}, {100, 80}});
    c.manager()->setTool(tool);
    // Made after drawing and choosing the tool, so that exactly one message, from the single move,
    // is expected.
    QSignalSpy messages(c.manager(), &OxMeasureManager::postMeasureMsg);
    move(&c.widget, at);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].value(0).toInt(), int(kMsgCursor));
    QCOMPARE(messages[0].value(1).toInt(), kind);
    QCOMPARE(messages[0].value(2).toInt(), cursor);
  }

  void editedRecordIsOneStep() {
    Canvas c;
    draw(c, kToolArrow, {{20, 20}, {120, 20}});
    OxShape* arrow = c.manager()->shapes()[0];
    QList<OxShapeInfo> infos;
    c.manager()->shapeInfos(infos);
    QCOMPARE(infos.size(), 1);
    QCOMPARE(infos[0].name, QString("Ao1"));
    QCOMPARE(infos[0].lengthText, QString("100"));
    const int steps = c.manager()->undoStack()->index();
    c.manager()->applyShapeInfo(infos[0]);
    QCOMPARE(c.manager()->undoStack()->index(), steps + 1);
    // Applying a record that changes nothing still pushes a step. The index before the call is the
    // place of the new command, and that command has one child.
    QCOMPARE(c.manager()->undoStack()->command(steps)->childCount(), 1);
    OxShapeInfo edited = infos[0];
    edited.name = "tip";
    edited.penStyle = 2;
    edited.end = QPointF(120, 60);
    // A null centre is left out when the record is applied, so the new end at (120, 60) stands.
    edited.center = QPointF();  // the centre would move the shape back
    c.manager()->applyShapeInfo(edited);
    QCOMPARE(arrow->name, QString("tip"));
    QCOMPARE(arrow->point(1), QPointF(120, 60));
    QCOMPARE(arrow->decorationPoints.size(), 2);
    // Name, style and end point were changed by one record, so one undo has to take all three
    // back.
    c.manager()->undoStack()->undo();
    QCOMPARE(arrow->name, QString("Ao1"));
    QCOMPARE(arrow->penStyle, 0);
    QCOMPARE(arrow->point(1), QPointF(120, 20));
    // Setting an unchanged style says nothing.
    QSignalSpy messages(c.manager(), &OxMeasureManager::postMeasureMsg);
    c.manager()->setShapeStyle(arrow, 0);
    QCOMPARE(messages.count(), 0);
  }

  void newShapesTakeTheDefaultPens() {
    Canvas c;
    QList<ShapePen> pens;
    // The width is set to the type's own number, so a pen taken from the wrong type would show: a
    // point, type 7, must come out 7 wide.
    for (int type = 0; type < kShapeTypeCount; ++type) pens.append({type, QColor(Qt::cyan), type, 1});
    c.manager()->setDefaultPens(pens);
    c.manager()->setTool(kToolPoint);
    click(&c.widget, QPoint(50, 50));
    OxShape* point = c.manager()->shapes()[0];
    QCOMPARE(point->penColor, QColor(Qt::cyan));
    QCOMPARE(point->penWidth, int(kShapePoint));
    QCOMPARE(point->penStyle, 1);
  }

  // A view closed with shapes and history behind it takes them along
  // without announcing anything to its half-destroyed self.
  void closingAViewWithHistory() {
    auto* parent = new QWidget;
    auto* view = new OxImageView(false, parent);
    view->resetImage(kWidth, kHeight);
    auto* canvas = view->findChild<OxPresentWidget*>();
    canvas->resize(kWidth, kHeight);
    view->measureManager()->setTool(kToolLine);
    click(canvas, QPoint(10, 10));
    click(canvas, QPoint(100, 80));
    view->measureManager()->deleteAllShapes();
    QVERIFY(view->measureManager()->undoStack()->canUndo());
    // The parent owns the view, so this destroys canvas, manager and history while the history
    // still holds the deleted line. Nothing is compared afterwards; the case fails by crashing or
    // by a sanitizer report.
    delete parent;
  }

  void toolBarAnnouncesToolsAndVariants() {
    OxMeasureBar bar;
    QSignalSpy clicked(&bar, &OxMeasureBar::clicked);
    const QList<OxAction*> tools = bar.toolActions();
    QCOMPARE(tools.size(), 16);
    QVERIFY(std::none_of(tools.begin(), tools.end(), [](OxAction* a) { return a->isChecked(); }));
    OxAction* rectangle = tools[9];
    rectangle->trigger();
    // takeFirst() removes the signal it reads, so each check sees only the newest one and the
    // final count of 0 shows that checkSelectTool() announces nothing.
    QCOMPARE(clicked.takeFirst().value(0).value<eActType>(), eActType(14));
    QCOMPARE(toolOfActType(14), int(kToolRect));
    // The circle's third variant: announced at once, and again by the action.
    OxAction* circle = tools[11];
    circle->menu()->actions().at(2)->trigger();
    QCOMPARE(clicked.takeFirst().value(0).value<eActType>(), eActType(18));
    QVERIFY(circle->isChecked() && !rectangle->isChecked());
    QVERIFY(circle->menu()->actions().at(2)->isChecked());
    circle->trigger();
    QCOMPARE(clicked.takeFirst().value(0).value<eActType>(), eActType(18));
    bar.checkSelectTool();
    QVERIFY(tools[0]->isChecked());
    QCOMPARE(clicked.count(), 0);
    // The variant menu shows icons only, in items half again as wide as high.
    IconProxyStyle style;
    QStyleOptionMenuItem item;
    const QSize size = style.sizeFromContents(QStyle::CT_MenuItem, &item, QSize(80, 30), nullptr);
    QCOMPARE(size.width(), int(size.height() * 1.5));
    QCOMPARE(style.pixelMetric(QStyle::PM_SmallIconSize), 24);
  }

  void toolBarListsAndLayerMode() {
    OxMeasureBar bar;
    QVERIFY(!bar.isEnabled());
    QCOMPARE(bar.unitBox()->count(), 7);
    // Indexes out of range are brought to the nearest entry: -3 gives the first, NA, and 99 below
    // gives the last, 100x.
    bar.setMagnificationIndex(-3);
    QCOMPARE(bar.magnifyBox()->currentText(), QString("NA"));
    QList<Calibration> five;
    for (const char* name : {"4x", "10x", "20x", "40x", "100x"}) five.append({name, 1e6, 2});
    bar.setMagnifications(five);
    bar.setMagnificationIndex(99);
    QCOMPARE(bar.magnifyBox()->currentText(), QString("100x"));
    // The chosen entry is no longer in the shorter list, so the choice falls to its last one. An
    // empty list still leaves one entry to stand on.
    bar.setMagnifications(five.mid(0, 3));
    QCOMPARE(bar.magnifyBox()->currentText(), QString("20x"));
    bar.setMagnifications({});
    QCOMPARE(bar.magnifyBox()->count(), 1);
    QCOMPARE(bar.magnifyBox()->currentIndex(), 0);
    QSignalSpy layer(&bar, &OxMeasureBar::saveWithLayer);
    bar.layerAction()->trigger();
    bar.layerAction()->trigger();
    QCOMPARE(layer.count(), 2);
    // The first trigger reports false, so the layer mode is on when the bar is made, and two
    // triggers bring it back on.
    QCOMPARE(layer[0].value(0).toBool(), false);
    QCOMPARE(layer[1].value(0).toBool(), true);
    QCOMPARE(bar.layerAction()->toolTip(), QString("Layer Mode"));
    QVERIFY(!bar.exportAction()->isEnabled());
    // An action's enabled state is its own, so it is tested here apart from that of the bar, which
    // starts disabled.
    bar.setShapeActionsEnabled(true);
    QVERIFY(bar.exportAction()->isEnabled() && bar.deleteAction()->isEnabled());
  }
};

// Supplies main() with the application object that the widgets need. The moc file is included
// below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(MeasureTest)
#include "measure_test.moc"
