/*
 * Measures, hit-tests and draws rectangles, ellipses and polygons from their points in image
 * coordinates. The box shapes share handles, label anchor and the completeness test through
 * OxBoxShape, and their measures return -1 until the needed points exist. dragHandle writes
 * straight into points, so later measures and drawing follow at once, and it marks the hit region
 * stale. The draw methods paint the outline first and then hand over to drawLabelLines.
 */
#include "measure/area_shapes.h"

#include <QPainter>
#include <QPolygonF>
#include <cmath>

#include "measure/plane_geometry.h"

namespace {
constexpr double kPi = 3.1415926;
}  // namespace

// Ramanujan's second approximation with a correction that makes it exact
// for a flat ellipse (four times the half axis) as it is for a circle; the
// error stays below 2e-5 of the perimeter at every ratio of the axes.
double ellipsePerimeter(double axisA, double axisB) {
  const double a = axisA / 2, b = axisB / 2;
  // Two zero axes would make the division below 0 / 0.
  if (a + b <= 0) return 0;
  // h is 0 for a circle and 1 for a flat ellipse. At h = 1 the last factor is 1 + 3/11 + 4/pi -
  // 14/11 = 4/pi, so the result is 4a. The twelfth power keeps the correction negligible until h
  // comes near 1.
  const double h = std::pow((a - b) / (a + b), 2);
  return kPi * (a + b) * (1 + 3 * h / (10 + std::sqrt(4 - 3 * h)) + (4 / kPi - 14.0 / 11) * std::pow(h, 12));
}

bool OxBoxShape::contains(const QPointF& p) { return complete() && OxShape::contains(p); }

QList<QRectF> OxBoxShape::updateHandles(const ShapeEnv& env) {
  if (!complete()) return handleRects;
  const QPointF p0 = points[0], p1 = points[1];
  const double mx = (p0.x() + p1.x()) / 2, my = (p0.y() + p1.y()) / 2;
  handleRects.clear();
  // dragHandle's cases follow this order, so change both together. Positions follow the points,
  // not the screen: handle 0 sits on points[0] even when that is the lower right corner.
  for (const QPointF& c : {p0, QPointF(p0.x(), my), QPointF(p0.x(), p1.y()), QPointF(mx, p0.y()), QPointF(mx, p1.y()),
                           QPointF(p1.x(), p0.y()), QPointF(p1.x(), my), p1})
    handleRects.append(handleRectAt(c, env));
  return handleRects;
}

// The middle of the top edge; qMin finds the top because y grows downwards, whichever corner was
// set first.
QPointF OxBoxShape::labelAnchor() const {
  if (!complete()) return QPointF();
  return QPointF((points[0].x() + points[1].x()) / 2, qMin(points[0].y(), points[1].y()));
}

// An edge handle changes one coordinate, a corner handle two, and corners 2 and 5 take one from
// either point. With (10,10) and (50,30), dragging handle 2 to (5,40) gives (5,10) and (50,40).
// Points dragged past each other are not reordered, so an index keeps its meaning during a drag.
void OxBoxShape::dragHandle(int i, const QPointF& p) {
  if (!complete() || !isFinitePoint(p)) return;
  QPointF& p0 = points[0];
  QPointF& p1 = points[1];
  switch (i) {
    case 0:
      p0 = p;
      break;
    case 1:
      p0.setX(p.x());
      break;
    case 2:
      p0.setX(p.x());
      p1.setY(p.y());
      break;
    case 3:
      p0.setY(p.y());
      break;
    case 4:
      p1.setY(p.y());
      break;
    case 5:
      p0.setY(p.y());
      p1.setX(p.x());
      break;
    case 6:
      p1.setX(p.x());
      break;
    case 7:
      p1 = p;
      break;
    default:
      return;
  }
  hitRegionDirty = true;
}

// Rounds the two corners and takes the size from their difference, so both edges land on rounded
// positions. A box from (10,10) to (50,30) with m = 3 gives a frame at (7,7) of 46 x 26.
QRect OxBoxShape::outerFrame(int m) const {
  const QRectF box = boundingRect().adjusted(-m, -m, m, m);
  const QPoint tl = box.topLeft().toPoint(), br = box.bottomRight().toPoint();
  return QRect(tl.x(), tl.y(), br.x() - tl.x(), br.y() - tl.y());
}

OxRect::OxRect() : OxBoxShape(kShapeRect) {
  labelItems = kLabelPerimeter | kLabelArea | kLabelLengthWidth;
  labelShown = kLabelLengthWidth;
}

QRegion OxRect::hitRegion(int m) const {
  const QRect outer = outerFrame(m);
  // Moving in by twice the margin leaves a band 2m wide, centred on the outline. The frame at
  // (7,7) of 46 x 26 with m = 3 has its hole at (13,13), 34 x 14.
  const QRect inner = outer.adjusted(2 * m, 2 * m, -2 * m, -2 * m);
  // A box no larger than 2m in one direction has no hole left and is hit as a whole.
  if (inner.isEmpty()) return QRegion(outer);
  return QRegion(outer).subtracted(QRegion(inner));
}

// Length is the horizontal extent and width the vertical one, whichever is longer.
double OxRect::length() const { return points.size() < 2 ? -1 : std::fabs(points.first().x() - points.last().x()); }

double OxRect::width() const { return points.size() < 2 ? -1 : std::fabs(points.first().y() - points.last().y()); }

double OxRect::perimeter() const { return complete() ? 2 * (width() + length()) : -1; }

double OxRect::area() const { return complete() ? width() * length() : -1; }

QList<OxShape::LabelLine> OxRect::labelLines() const {
  QList<LabelLine> lines;
  if (!complete()) return lines;
  if (labelShown & kLabelArea) lines.append({kValueArea, 0});
  if (labelShown & kLabelPerimeter) lines.append({kValuePerimeter, 0});
  // Either flag brings both lines, width first.
  if (labelShown & (kLabelLengthWidth | kLabelLength)) lines << LabelLine{kValueWidth, 0} << LabelLine{kValueLength, 0};
  return lines;
}

void OxRect::draw(QPainter* painter, const ShapeEnv& env) {
  if (!complete()) return;
  painter->drawRect(boundingRect().translated(env.drawOffset));
  drawLabelLines(painter, env);
}

OxEllipse::OxEllipse() : OxBoxShape(kShapeEllipse) {
  labelItems = kLabelAxes;
  labelShown = kLabelAxes;
}

QRegion OxEllipse::hitRegion(int m) const { return ringRegion(boundingRect(), m); }

// Axes are full lengths, not halves. Comparing the two extents makes A the longer one for wide and
// tall boxes alike.
double OxEllipse::axisA() const {
  if (!complete()) return -1;
  return qMax(std::fabs(points[1].x() - points[0].x()), std::fabs(points[1].y() - points[0].y()));
}

double OxEllipse::axisB() const {
  if (!complete()) return -1;
  return qMin(std::fabs(points[1].x() - points[0].x()), std::fabs(points[1].y() - points[0].y()));
}

double OxEllipse::perimeter() const { return complete() ? ellipsePerimeter(axisA(), axisB()) : -1; }

double OxEllipse::area() const { return complete() ? axisA() * 0.5 * kPi * axisB() * 0.5 : -1; }

QList<OxShape::LabelLine> OxEllipse::labelLines() const {
  if (!complete() || !(labelShown & kLabelAxes)) return {};
  return {{kValueAxisB, 0}, {kValueAxisA, 0}};
}

void OxEllipse::draw(QPainter* painter, const ShapeEnv& env) {
  if (!complete()) return;
  const QPointF o = env.drawOffset;
  painter->drawEllipse(boundingRect().translated(o));
  if (labelShown & kLabelAxes) {
    // The dashed pen is for the axes only; restoring the painter gives the labels the caller's pen
    // again.
    painter->save();
    QPen dashed = painter->pen();
    dashed.setStyle(Qt::DashLine);
    painter->setPen(dashed);
    const QPointF p0 = points[0], p1 = points[1];
    const double mx = (p0.x() + p1.x()) / 2, my = (p0.y() + p1.y()) / 2;
    painter->drawLine(QPointF(mx, p0.y()) + o, QPointF(mx, p1.y()) + o);
    painter->drawLine(QPointF(p0.x(), my) + o, QPointF(p1.x(), my) + o);
    painter->restore();
  }
  drawLabelLines(painter, env);
}

OxPolygon::OxPolygon() : OxShape(kShapePolygon) {
  labelItems = kLabelPerimeter | kLabelArea;
  labelShown = kLabelPerimeter | kLabelArea;
}

bool OxPolygon::contains(const QPointF& p) { return points.size() >= 2 && OxShape::contains(p); }

QPointF OxPolygon::labelAnchor() const { return points.size() < 2 ? QPointF() : points[0]; }

QRegion OxPolygon::hitRegion(int m) const {
  QRegion region;
  if (points.size() < 2) return region;
  for (int i = 0; i < points.size(); ++i) region |= segmentRegion(points[i], points[(i + 1) % points.size()], m);
  return region;
}

// The modulo adds the closing side from the last vertex to the first. Two points therefore count
// their segment twice: (0,0) and (10,0) give 20.
double OxPolygon::perimeter() const {
  if (points.size() < 2) return -1;
  double sum = 0;
  for (int i = 0; i < points.size(); ++i) {
    const QPointF d = points[(i + 1) % points.size()] - points[i];
    sum += std::hypot(d.x(), d.y());
  }
  return sum;
}

// The shoelace sum: its sign depends on the drawing direction, hence the fabs. (0,0), (10,0),
// (0,10) sum to 100, so the area is 50. Where the outline crosses itself, parts that run in
// opposite directions cancel.
double OxPolygon::area() const {
  if (points.size() < 2) return -1;
  double sum = 0;
  for (int i = 0; i < points.size(); ++i) {
    const QPointF a = points[i], b = points[(i + 1) % points.size()];
    sum += a.x() * b.y() - b.x() * a.y();
  }
  return std::fabs(sum) * 0.5;
}

QList<OxShape::LabelLine> OxPolygon::labelLines() const {
  QList<LabelLine> lines;
  if (points.size() < 2) return lines;
  if (labelShown & kLabelArea) lines.append({kValueArea, 0});
  if (labelShown & kLabelPerimeter) lines.append({kValuePerimeter, 0});
  return lines;
}

void OxPolygon::draw(QPainter* painter, const ShapeEnv& env) {
  if (points.size() < 2) return;
  QPolygonF outline;
  for (const QPointF& p : points) outline << p + env.drawOffset;
  painter->drawPolygon(outline, Qt::OddEvenFill);
  drawLabelLines(painter, env);
}
