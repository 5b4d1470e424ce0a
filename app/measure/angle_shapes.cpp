/*
 * Measures and draws angles from points that arrive one at a time, so the methods check how many
 * there are before using them. In both shapes angle() yields the value, or -1 when there is none,
 * and labelLines() offers a label only for a real value. draw() paints the arms first, then the
 * dashed arc, then the label. The directionAngle functions serve only to place the arc, while the
 * value itself comes from lengths or a dot product.
 */
#include "measure/angle_shapes.h"

#include <QPainter>
#include <cmath>

#include "measure/plane_geometry.h"

namespace {
constexpr double kPi = 3.1415926;
constexpr double kArcRadius = 20;
constexpr double kRayLength = 80;

// Whether the point lies within the arm's extent: on x, or on y for a
// vertical arm.
bool withinArm(const QPointF& i, const QPointF& a, const QPointF& b) {
  // The point tested is the crossing of the two lines and so already on the arm's line, which is
  // why one coordinate is enough.
  if (a.x() != b.x()) return qMin(a.x(), b.x()) <= i.x() && i.x() <= qMax(a.x(), b.x());
  return qMin(a.y(), b.y()) <= i.y() && i.y() <= qMax(a.y(), b.y());
}

// Whether the arm's tip b lies nearer to i than its tail a, along the arm.
bool tipNearer(const QPointF& i, const QPointF& a, const QPointF& b) {
  if (a.x() != b.x()) return std::fabs(b.x() - i.x()) < std::fabs(a.x() - i.x());
  return std::fabs(b.y() - i.y()) < std::fabs(a.y() - i.y());
}

}  // namespace

OxAngle::OxAngle() : OxShape(kShapeAngle) { labelItems = labelShown = kLabelAngle; }

// An unfinished angle contains nothing, although hitRegion already covers its first arm.
bool OxAngle::contains(const QPointF& p) { return points.size() >= 3 && OxShape::contains(p); }

QPointF OxAngle::labelAnchor() const { return points.size() == 3 ? points[1] : QPointF(); }

QRegion OxAngle::hitRegion(int m) const {
  QRegion region;
  if (points.size() >= 2) region = segmentRegion(points[0], points[1], m);
  if (points.size() == 3) region |= segmentRegion(points[2], points[1], m);
  return region;
}

// The law of cosines at the vertex; the cosine is clamped, as rounding can
// carry it just past +-1 for straight and folded angles.
double OxAngle::angle() const {
  if (points.size() < 3) return -1;
  const double a = distanceOf(points[0], points[1]);
  const double b = distanceOf(points[2], points[1]);
  const double c = distanceOf(points[0], points[2]);
  if (a <= 0 || b <= 0) return -1;
  // Arms of 3 and 4 with their ends 5 apart give (16 + 9 - 25) / 24 = 0, hence 90 degrees.
  return acosDegrees((b * b + a * a - c * c) / (2 * a * b));
}

double OxAngle::directionAngle(const QPointF& p, const QPointF& v) {
  if (p.x() == v.x()) return p.y() > v.y() ? 270 : 90;
  // Screen y grows downwards, hence the minus sign. From a vertex at the origin, (10, -10) gives
  // 45, (-10, -10) gives -45 + 180 = 135 and (10, 10) gives -45 + 360 = 315.
  const double g = std::atan(-(p.y() - v.y()) / (p.x() - v.x())) * 180 / kPi;
  if (p.x() < v.x()) return g + 180;
  if (p.y() > v.y()) return g + 360;
  return g;
}

QList<OxShape::LabelLine> OxAngle::labelLines() const {
  if (points.size() != 3 || !(labelShown & kLabelAngle) || angle() < 0) return {};
  return {{kValueAngle, 0}};
}

void OxAngle::draw(QPainter* painter, const ShapeEnv& env) {
  const QPointF o = env.drawOffset;
  if (points.size() >= 2) painter->drawLine(points[0] + o, points[1] + o);
  if (points.size() != 3) return;
  painter->drawLine(points[2] + o, points[1] + o);
  const double value = angle();
  if (value >= 0) {
    const double d0 = directionAngle(points[0], points[1]);
    const double d2 = directionAngle(points[2], points[1]);
    double span = value;
    // When the arms straddle direction 0, the arc must run clockwise from the smaller direction:
    // for 20 and 330 the value is 50, and a span of -50 from 20 ends at -30, which is 330.
    if (d2 - d0 > 180 || d0 - d2 > 180) span = -span;
    painter->save();
    QPen dashed = painter->pen();
    dashed.setStyle(Qt::DashLine);
    painter->setPen(dashed);
    const QPointF c = points[1] + o;
    // Qt takes arc angles in sixteenths of a degree, counter-clockwise when positive.
    painter->drawArc(QRectF(c.x() - kArcRadius, c.y() - kArcRadius, 2 * kArcRadius, 2 * kArcRadius),
                     int(qMin(d0, d2) * 16), int(span * 16));
    painter->restore();
  }
  drawLabelLines(painter, env);
}

Ox4PtAngle::Ox4PtAngle() : OxShape(kShape4PtAngle) { labelItems = labelShown = kLabelAngle; }

bool Ox4PtAngle::contains(const QPointF& p) { return points.size() >= 4 && OxShape::contains(p); }

QPointF Ox4PtAngle::labelAnchor() const { return points.size() == 4 ? points[0] : QPointF(); }

QPointF Ox4PtAngle::intersection() const {
  if (points.size() < 4) return QPointF();
  const QPointF p0 = points[0], p1 = points[1], p2 = points[2], p3 = points[3];
  // Cramer's rule on the two lines written as Ax + By + C = 0, with a and e as the constants. The
  // line (0, 2)-(4, 2) and the line (3, 0)-(3, 5) give d = 20 and the point (3, 2). An arm without
  // length makes d zero too.
  const double d = (p2.x() - p3.x()) * (p1.y() - p0.y()) - (p3.y() - p2.y()) * (p0.x() - p1.x());
  if (std::fabs(d) < 1e-6) return QPointF();
  const double a = p1.x() * p0.y() - p1.y() * p0.x();
  const double e = p3.x() * p2.y() - p3.y() * p2.x();
  return QPointF((e * (p0.x() - p1.x()) - (p2.x() - p3.x()) * a) / d,
                 ((p3.y() - p2.y()) * a - e * (p1.y() - p0.y())) / d);
}

QRegion Ox4PtAngle::hitRegion(int m) const {
  QRegion region;
  if (points.size() >= 2) region = segmentRegion(points[0], points[1], m);
  if (points.size() == 4) {
    region |= segmentRegion(points[2], points[3], m);
    const QPointF i = intersection();
    // The stretches between the crossing and the arms can be hit as well, not just the arms
    // themselves.
    if (!i.isNull()) region |= segmentRegion(i, points[0], m) | segmentRegion(i, points[2], m);
  }
  return region;
}

// Compares directions only, so parallel lines, which have no crossing, still read 0, or 180 when
// they point opposite ways.
double Ox4PtAngle::angle() const {
  if (points.size() < 4) return -1;
  const QPointF u = points[1] - points[0], w = points[3] - points[2];
  const double lengths = std::hypot(u.x(), u.y()) * std::hypot(w.x(), w.y());
  if (lengths <= 0) return -1;
  return acosDegrees((u.x() * w.x() + u.y() * w.y()) / lengths);
}

QPair<QPointF, QPointF> Ox4PtAngle::arrowHead(const QPointF& a, const QPointF& b) {
  const double len = distanceOf(a, b);
  // An arm without length has no direction; a fixed one avoids dividing by zero. For an arm from
  // (0, 0) to (20, 0) the barbs end at (12, -5.28) and (12, 5.28).
  const QPointF u = len > 0 ? (b - a) / len : QPointF(0, 1);
  const QPointF n(u.y(), -u.x());
  const QPointF back = b - 8 * u;
  return {back + 5.28 * n, back - 5.28 * n};
}

double Ox4PtAngle::directionAngle(const QPointF& p, const QPointF& c) {
  if (p.x() == c.x()) return p.y() > c.y() ? 270 : 90;
  const double t = std::atan((c.y() - p.y()) / (c.x() - p.x()));
  double k = 0;
  if (p.x() < c.x())
    k = kPi;
  else if (t < 0)
    k = 2 * kPi;
  // The arctangent is taken with y down, so subtracting from 360 turns it counter-clockwise. A
  // point level with the centre and to its right gives 360, not 0.
  return 360 - (k + t) / kPi * 180;
}

QList<OxShape::LabelLine> Ox4PtAngle::labelLines() const {
  if (points.size() != 4 || !(labelShown & kLabelAngle) || angle() < 0) return {};
  return {{kValueAngle, 0}};
}

void Ox4PtAngle::drawArms(QPainter* painter, const QPointF& o) const {
  // Takes the points in pairs, so a third point without its partner draws nothing yet.
  for (int first = 0; first + 1 < points.size() && first < 4; first += 2) {
    const QPointF a = points[first], b = points[first + 1];
    painter->drawLine(a + o, b + o);
    const auto barbs = arrowHead(a, b);
    painter->drawLine(b + o, barbs.first + o);
    painter->drawLine(b + o, barbs.second + o);
  }
}

void Ox4PtAngle::drawAngleArc(QPainter* painter, const QPointF& i, const QPointF& s, const QPointF& r,
                              const QPointF* ray, const QPointF& o) const {
  const double e = directionAngle(s, i);
  double f = directionAngle(r, i) - e;
  // Folds the difference so that the arc takes the short way round: from 350 to 20 is -330, which
  // becomes 30.
  if (f > 180) f -= 360;
  if (f < -180) f += 360;
  const QPointF c = i + o;
  painter->drawArc(QRectF(c.x() - kArcRadius, c.y() - kArcRadius, 2 * kArcRadius, 2 * kArcRadius), int(e * 16),
                   int(f * 16));
  if (!ray) return;
  const QPointF t = *ray;
  QPointF end;
  if (t.x() != i.x()) {
    const double a = std::atan((t.y() - i.y()) / (t.x() - i.x()));
    const QPointF step = kRayLength * QPointF(std::cos(a), std::sin(a));
    // The arctangent covers only directions to the right, so a ray to the left subtracts the step.
    end = t.x() > i.x() ? i + step : i - step;
  } else {
    end = QPointF(i.x(), i.y() < t.y() ? i.y() + kRayLength : i.y() - kRayLength);
  }
  painter->drawLine(c, end + o);
}

void Ox4PtAngle::draw(QPainter* painter, const ShapeEnv& env) {
  const QPointF o = env.drawOffset;
  drawArms(painter, o);
  if (points.size() != 4) return;
  const QPointF p0 = points[0], p1 = points[1], p2 = points[2], p3 = points[3];
  const QPointF i = intersection();
  // Without a crossing there is no arc, but the label below is still drawn.
  if (!i.isNull()) {
    painter->save();
    QPen dashed = pen(env);
    dashed.setStyle(Qt::DashLine);
    painter->setPen(dashed);
    const bool inside1 = withinArm(i, p0, p1), inside2 = withinArm(i, p2, p3);
    const bool far1 = !inside1 && tipNearer(i, p0, p1);
    const bool far2 = !inside2 && tipNearer(i, p2, p3);
    if (!inside1) painter->drawLine(i + o, (far1 ? p1 : p0) + o);
    if (!inside2) painter->drawLine(i + o, (far2 ? p3 : p2) + o);
    // If the crossing lies beyond an arm's tip, the tip is seen from there against the arrow's
    // direction, and the arc would show the supplement. Adding the arm's vector to the crossing
    // restores the direction: for (0, 0)-(10, 0) crossed at (30, 0), s is (40, 0). When both arms
    // are like this, both directions are reversed and the angle between them is unchanged, so the
    // tips serve as they are.
    if (far1 && !far2) {
      const QPointF s = i + (p1 - p0);
      drawAngleArc(painter, i, s, p3, &s, o);
    } else if (far2 && !far1) {
      const QPointF r = i + (p3 - p2);
      drawAngleArc(painter, i, p1, r, &r, o);
    } else {
      drawAngleArc(painter, i, p1, p3, nullptr, o);
    }
    painter->restore();
  }
  drawLabelLines(painter, env);
}
