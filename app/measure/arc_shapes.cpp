/*
 * Measures, hit-tests and draws arcs, free curves and cross-hair lines in image coordinates. For
 * an arc the work starts from arcCenter: angleRange turns the three points into degrees around
 * that centre, and angle, length, boundingRect, hitRegion and draw build on that range. Without a
 * centre the measured values become -1 and the geometry falls back to the points themselves.
 * Angles count with y up while image y grows downwards, so going from an angle to a point
 * subtracts the sine.
 */
#include "measure/arc_shapes.h"

#include <QPainter>
#include <cmath>

#include "measure/plane_geometry.h"

namespace {
constexpr double kPi = 3.1415926;
constexpr double kTurn = 6.2831852;
constexpr double kCrossBand = 4;
}  // namespace

// f is the acute angle to the horizontal, and the quadrant then places it on the full turn. Seen
// from (0,0), the point (-10,-10) lies up and left, so f = 45 gives 135; (0,10) is straight below,
// so f = 90 gives 270. A point equal to the centre yields 90.
double OxArc::directionAngle(const QPointF& p, const QPointF& c) {
  const double dx = std::fabs(p.x() - c.x()), dy = std::fabs(p.y() - c.y());
  const double f = dx == 0 ? 90 : std::atan(dy / dx) / kTurn * 360;
  if (p.y() <= c.y() && p.x() < c.x()) return 180 - f;
  if (p.y() > c.y() && p.x() <= c.x()) return 180 + f;
  if (p.y() > c.y() && p.x() > c.x()) return 360 - f;
  return f;
}

void arcAngleRange(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& centre, double* start,
                   double* end) {
  double s = OxArc::directionAngle(a, centre);
  const double m = OxArc::directionAngle(b, centre);
  double e = OxArc::directionAngle(c, centre);
  // The two end angles do not tell which way round the arc runs; b decides. If m lies between them
  // nothing is added, otherwise the smaller one is raised by a turn so that the range passes
  // through 0 degrees and covers b. With s = 30, m = 10 and e = 300 the range becomes 300 to 390,
  // which holds m as 370.
  if (e >= s && m <= s)
    s += 360;
  else if (s >= e && (m <= e || m >= s))
    e += 360;
  else if (e >= s && m >= e)
    s += 360;
  *start = qMin(s, e);
  *end = qMax(s, e);
}

OxArc::OxArc() : OxShape(kShapeArc) {
  labelItems = kLabelLength | kLabelAngle | kLabelDiameter;
  labelShown = kLabelDiameter;
}

std::optional<QPointF> OxArc::arcCenter() const {
  if (points.size() < 3) return std::nullopt;
  return circumcenter(points[0], points[1], points[2]);
}

// Leaves start and end unwritten when it returns false, so test the result before reading them.
bool OxArc::angleRange(double* start, double* end) const {
  const auto c = arcCenter();
  if (!c) return false;
  arcAngleRange(points[0], points[1], points[2], *c, start, end);
  return true;
}

bool OxArc::contains(const QPointF& p) { return points.size() >= 3 && OxShape::contains(p); }

double OxArc::angle() const {
  double start, end;
  return angleRange(&start, &end) ? end - start : -1;
}

double OxArc::diameter() const {
  const auto c = arcCenter();
  return c ? 2 * distanceOf(points[0], *c) : -1;
}

// A diameter that is not negative means there is a centre, so angle() is valid too. Diameter 100
// and 90 degrees give about 78.54.
double OxArc::length() const {
  const double d = diameter();
  return d < 0 ? -1 : d * kPi * angle() / 360;
}

QRectF OxArc::boundingRect() const {
  if (points.size() < 2) return QRectF(0, 0, 0, 0);
  double start, end;
  if (points.size() == 2 || !angleRange(&start, &end)) return boundingRectOf(points);
  const QPointF c = *arcCenter();
  const double r = distanceOf(points[0], c);
  double left = qMin(points[0].x(), points[2].x()), right = qMax(points[0].x(), points[2].x());
  double top = qMin(points[0].y(), points[2].y()), bottom = qMax(points[0].y(), points[2].y());
  const auto inside = [&](double a) { return start < a && a < end; };
  // The arc reaches beyond its two ends only where it crosses an axis direction. As end may pass
  // 360, the directions 90, 180 and 270 are tested again one turn later; 360 needs one test, since
  // start is at least 0 and end below 720. For 300 to 390 only 360 is inside, so only the right
  // side moves out, to c.x + r.
  if (inside(90) || inside(450)) top = qMin(top, c.y() - r);
  if (inside(360)) right = qMax(right, c.x() + r);
  if (inside(180) || inside(540)) left = qMin(left, c.x() - r);
  if (inside(270) || inside(630)) bottom = qMax(bottom, c.y() + r);
  return QRectF(left, top, right - left, bottom - top);
}

QPointF OxArc::labelAnchor() const { return points.size() == 3 ? points[0] : QPointF(); }

// A chain of squares, one per degree; a straight arc (three points on one
// line) is hit along its two segments.
QRegion OxArc::hitRegion(int m) const {
  if (points.size() == 2 || (points.size() == 3 && points[1] == points[2]))
    return segmentRegion(points[0], points[1], m);
  if (points.size() != 3) return QRegion();
  double start, end;
  if (!angleRange(&start, &end)) return segmentRegion(points[0], points[1], m) | segmentRegion(points[1], points[2], m);
  const QPointF c = *arcCenter();
  const double r = distanceOf(points[0], c);
  // A circle that fitsRegion turns down is hit along its two chords instead of being walked degree
  // by degree.
  if (!fitsRegion(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r)))
    return segmentRegion(points[0], points[1], m) | segmentRegion(points[1], points[2], m);
  // Half the arc length of one degree plus the margin, so that neighbouring squares still meet at
  // a large radius. With r = 100 and m = 5 this is about 0.87 + 5 = 5.87.
  const double o = r / 180 * kPi * 0.5 + m;
  QRegion region;
  // Running up to end + 1 covers the end when the span is not a whole number of degrees: 10 to
  // 12.5 gives 10, 11, 12 and 13.
  for (double u = start; u < end + 1; u += 1) {
    const double w = u / 180 * kPi;
    const QPointF q(c.x() + r * std::cos(w), c.y() - r * std::sin(w));
    region |= QRegion(QRectF(q.x() - o, q.y() - o, 2 * o, 2 * o).toRect());
  }
  return region;
}

QList<OxShape::LabelLine> OxArc::labelLines() const {
  QList<LabelLine> lines;
  if (points.size() != 3 || !arcCenter()) return lines;
  if (labelShown & kLabelLength) lines.append({kValueLength, 0});
  if (labelShown & kLabelAngle) lines.append({kValueAngle, 0});
  if (labelShown & kLabelDiameter) lines.append({kValueDiameter, 0});
  return lines;
}

void OxArc::draw(QPainter* painter, const ShapeEnv& env) {
  const QPointF o = env.drawOffset;
  if (points.size() == 2) painter->drawLine(points[0] + o, points[1] + o);
  if (points.size() != 3) return;
  double start, end;
  if (angleRange(&start, &end)) {
    const QPointF c = *arcCenter() + o;
    const double r = distanceOf(points[1], *arcCenter());
    // Qt counts in sixteenths of a degree, counter-clockwise from three o'clock, which matches
    // directionAngle: 300 to 390 becomes start 4800 and span 1440.
    painter->drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), int(start * 16), int((end - start) * 16));
  } else {
    painter->drawLine(points[0] + o, points[1] + o);
    painter->drawLine(points[1] + o, points[2] + o);
  }
  drawLabelLines(painter, env);
}

OxCurve::OxCurve() : OxShape(kShapeCurve) { labelItems = labelShown = kLabelLength; }

bool OxCurve::contains(const QPointF& p) { return points.size() >= 2 && OxShape::contains(p); }

QList<QRectF> OxCurve::updateHandles(const ShapeEnv& env) {
  handleRects.clear();
  if (!points.isEmpty()) handleRects.append(handleRectAt(points.first(), env));
  if (points.size() > 1) handleRects.append(handleRectAt(points.last(), env));
  return handleRects;
}

// Sums the open chain, without a segment from the last point to the first. Fewer than two points
// give 0, not the -1 of an arc.
double OxCurve::length() const {
  double sum = 0;
  for (int i = 0; i + 1 < points.size(); ++i) sum += distanceOf(points[i], points[i + 1]);
  return sum;
}

QPointF OxCurve::labelAnchor() const { return points.size() >= 2 ? points[0] : QPointF(); }

QRegion OxCurve::hitRegion(int m) const {
  QRegion region;
  if (points.size() < 2) return region;
  for (int i = 0; i < points.size(); ++i) region |= segmentRegion(points[i], points[(i + 1) % points.size()], m);
  return region;
}

QList<OxShape::LabelLine> OxCurve::labelLines() const {
  if (points.size() < 2 || !(labelShown & kLabelLength)) return {};
  return {{kValueLength, 0}};
}

void OxCurve::draw(QPainter* painter, const ShapeEnv& env) {
  if (points.size() < 2) return;
  const QPointF o = env.drawOffset;
  for (int i = 0; i + 1 < points.size(); ++i) painter->drawLine(points[i] + o, points[i + 1] + o);
  drawLabelLines(painter, env);
}

OxCrossLine::OxCrossLine(int type, bool horizontal) : OxShape(type), m_horizontal(horizontal) {}

bool OxCrossLine::contains(const QPointF& p) {
  if (points.size() < 2) return false;
  const QPointF a = points[0], b = points[1];
  // The band reaches 4 pixels to both sides across the line and stops at its ends. Point a must be
  // the left or upper end, because a negative extent lets no point pass both comparisons. For
  // (0,50) to (200,50) a hit needs x from 0 to 200 and y from 46 to 54.
  const QRectF r = m_horizontal ? QRectF(a.x(), a.y() - kCrossBand, b.x() - a.x(), b.y() - a.y() + 2 * kCrossBand)
                                : QRectF(a.x() - kCrossBand, a.y(), b.x() - a.x() + 2 * kCrossBand, b.y() - a.y());
  if (distanceOf(a, b) <= 0) return false;
  return p.x() >= r.left() && p.x() <= r.right() && p.y() >= r.top() && p.y() <= r.bottom();
}

// A cross-hair line ignores the image's borders.
void OxCrossLine::moveBy(const QPointF& d, const ShapeEnv&) {
  if (!isFinitePoint(d)) return;
  for (QPointF& p : points) {
    if (m_horizontal)
      p.ry() += d.y();
    else
      p.rx() += d.x();
  }
  // The points were changed directly, so the hit region has to be marked stale here.
  hitRegionDirty = true;
}

QList<QRectF> OxCrossLine::updateHandles(const ShapeEnv& env) {
  OxShape::updateHandles(env);
  if (points.size() >= 2) handleRects.append(handleRectAt(midpoint(points[0], points[1]), env));
  return handleRects;
}

QRegion OxCrossLine::hitRegion(int m) const {
  return points.size() >= 2 ? segmentRegion(points[0], points[1], m) : QRegion();
}

void OxCrossLine::draw(QPainter* painter, const ShapeEnv& env) {
  if (points.size() >= 2) painter->drawLine(point(0) + env.drawOffset, point(1) + env.drawOffset);
}
