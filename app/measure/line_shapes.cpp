/*
 * Measures, hit-tests and paints two-point lines, the arrow and the point marker. Points enter
 * through setPoint, which holds an axis line to its row or column and recomputes the arrow head;
 * the other methods then work from the stored points. An incomplete shape reports length -1, draws
 * no labels and is not hit. The arrow head lives in decorationPoints, so updateDecoration must
 * follow a change of the end points before the arrow is drawn or its region is built.
 */
#include "measure/line_shapes.h"

#include <QPainter>
#include <cmath>

namespace {
// The arrow head: barbs 24 pixels back along the shaft and 15.84 aside.
constexpr double kBarbBack = 24.0;
constexpr double kBarbSide = 15.84;
// Half the height of the band in which a horizontal or vertical line is hit.
constexpr double kAxisBand = 4.0;
}  // namespace

bool OxLineShape::contains(const QPointF& p) { return complete() && OxShape::contains(p); }

QPointF OxLineShape::labelAnchor() const { return complete() ? (points[0] + points[1]) / 2 : QPointF(); }

QRegion OxLineShape::hitRegion(int margin) const {
  if (points.size() < 2) return QRegion();
  return segmentRegion(points[0], points[1], margin);
}

// Points (0, 0) and (3, 4) give 5; -1 marks a line without both points, while 0 is a real length.
double OxLineShape::length() const {
  if (!complete()) return -1;
  const QPointF d = points[1] - points[0];
  return std::hypot(d.x(), d.y());
}

QList<OxShape::LabelLine> OxLineShape::labelLines() const {
  if (!complete() || !(labelShown & kLabelLength)) return {};
  return {{kValueLength, 0}};
}

void OxLineShape::draw(QPainter* painter, const ShapeEnv& env) {
  if (!complete()) return;
  painter->drawLine(points[0] + env.drawOffset, points[1] + env.drawOffset);
  drawLabelLines(painter, env);
}

OxAxisLine::OxAxisLine(int type, bool horizontal) : OxLineShape(type), m_horizontal(horizontal) {
  labelItems = labelShown = kLabelLength;
}

bool OxAxisLine::contains(const QPointF& p) {
  // This override does not call the base test, so it has to check visible and locked itself.
  if (!visible || locked || points.size() < 2) return false;
  const QPointF a = points[0], b = points[1];
  const QPointF band = m_horizontal ? QPointF(0, kAxisBand) : QPointF(kAxisBand, 0);
  // The ends may come in either order, hence normalized(): a horizontal line from (50, 20) to (10,
  // 20) is hit for x 10 to 50 and y 16 to 24. The length test excludes a line whose ends coincide.
  const QRectF r = QRectF(a - band, b + band).normalized();
  return p.x() >= r.left() && p.x() <= r.right() && p.y() >= r.top() && p.y() <= r.bottom() && length() > 0;
}

void OxAxisLine::setPoint(int i, const QPointF& p) {
  if (i < 0 || i > points.size() || !isFinitePoint(p)) return;
  if (i < points.size()) {
    // An existing end moves along the line only; its other coordinate is kept, which keeps both
    // ends aligned.
    if (m_horizontal)
      points[i].setX(p.x());
    else
      points[i].setY(p.y());
  } else if (i == 0) {
    points.append(p);
  } else {
    // The second point takes over the first one's row or column: after (10, 20), a horizontal line
    // stores (80, 27) as (80, 20).
    points.append(m_horizontal ? QPointF(p.x(), points[0].y()) : QPointF(points[0].x(), p.y()));
  }
  // The points were changed here without the base setPoint, so the cached region must be marked
  // stale here as well.
  hitRegionDirty = true;
}

OxArbLine::OxArbLine() : OxLineShape(kShapeArbLine) { labelItems = labelShown = kLabelLength; }

OxArrow::OxArrow() : OxLineShape(kShapeArrow) { labelItems = labelShown = kLabelLength; }

void OxArrow::setPoint(int i, const QPointF& p) {
  OxShape::setPoint(i, p);
  // The head depends on both ends, so it is recomputed after the base has stored the point.
  if (complete()) updateDecoration();
}

void OxArrow::updateDecoration() {
  if (!complete()) return;
  const QPointF d = points[1] - points[0];
  const double len = std::hypot(d.x(), d.y());
  // Coinciding ends have no direction; a fixed one avoids dividing by 0.
  const QPointF u = len > 0 ? d / len : QPointF(0, 1);
  const QPointF n(u.y(), -u.x());
  const QPointF back = points[1] - kBarbBack * u;
  // For an arrow from (0, 0) to (100, 0), u is (1, 0), n is (0, -1) and back is (76, 0), so the
  // barbs end at (76, -15.84) and (76, 15.84).
  decorationPoints = {back + kBarbSide * n, back - kBarbSide * n};
}

QRegion OxArrow::hitRegion(int margin) const {
  if (!complete()) return QRegion();
  // Shaft and both barbs can be hit; the barbs come from the stored decoration points.
  return segmentRegion(points[0], points[1], margin) | segmentRegion(points[1], decorationPoint(0), margin) |
         segmentRegion(points[1], decorationPoint(1), margin);
}

void OxArrow::draw(QPainter* painter, const ShapeEnv& env) {
  const QPointF o = env.drawOffset;
  if (points.size() == 1) painter->drawLine(points[0] + o, points[0] + o);
  if (!complete()) return;
  painter->drawLine(points[0] + o, points[1] + o);
  painter->drawLine(points[1] + o, decorationPoint(0) + o);
  painter->drawLine(points[1] + o, decorationPoint(1) + o);
  drawLabelLines(painter, env);
}

OxPoint::OxPoint() : OxShape(kShapePoint) { labelItems = labelShown = kLabelPosition; }

QRectF OxPoint::boundingRect() const {
  if (points.isEmpty()) return QRectF();
  // The marker grows with the pen: width 2 gives a side of 14, 7 to each side of the point. Hit
  // test and drawing share this box.
  const double side = penWidth + 12;
  return QRectF(points[0].x() - side / 2, points[0].y() - side / 2, side, side);
}

bool OxPoint::contains(const QPointF& p) {
  if (!visible || locked || points.size() != 1) return false;
  const QRectF r = boundingRect();
  return p.x() >= r.left() && p.x() <= r.right() && p.y() >= r.top() && p.y() <= r.bottom();
}

QPointF OxPoint::labelAnchor() const { return points.size() == 1 ? points[0] : QPointF(); }

QRegion OxPoint::hitRegion(int margin) const {
  if (points.isEmpty()) return QRegion();
  // QRegion takes whole pixels, so the widened box is rounded.
  return QRegion(boundingRect().adjusted(-margin, -margin, margin, margin).toRect());
}

QList<OxShape::LabelLine> OxPoint::labelLines() const {
  if (points.size() != 1 || !(labelShown & kLabelPosition)) return {};
  return {{kValuePosition, 0}};
}

void OxPoint::draw(QPainter* painter, const ShapeEnv& env) {
  if (points.size() != 1) return;
  const QRectF box = boundingRect().translated(env.drawOffset);
  const QPointF c = box.center();
  // The two strokes cross at the box centre, which is the measured point plus the draw offset.
  painter->drawLine(QPointF(box.left(), c.y()), QPointF(box.right(), c.y()));
  painter->drawLine(QPointF(c.x(), box.top()), QPointF(c.x(), box.bottom()));
  drawLabelLines(painter, env);
}
