#include "measure/plane_geometry.h"

#include <cmath>

namespace {
constexpr double kPi = 3.1415926;
}  // namespace

bool isFinitePoint(const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

QPointF projectOnSlope(const QPointF& q, const QPointF& a, double k) {
  const double x = (k * q.y() + q.x() - k * a.y() + k * k * a.x()) / (k * k + 1);
  return QPointF(x, a.y() - k * a.x() + k * x);
}

QPointF projectParallel(const QPointF& q, const QPointF& a, const QPointF& p0, const QPointF& p1) {
  if (std::fabs(p0.x() - p1.x()) < 1e-6) return QPointF(a.x(), q.y());
  return projectOnSlope(q, a, (p0.y() - p1.y()) / (p0.x() - p1.x()));
}

double distanceOf(const QPointF& a, const QPointF& b) { return std::hypot(b.x() - a.x(), b.y() - a.y()); }

QPointF midpoint(const QPointF& a, const QPointF& b) { return (a + b) / 2; }

bool collinear(const QPointF& a, const QPointF& b, const QPointF& c) {
  return std::fabs((c.x() - a.x()) * (b.y() - a.y()) - (b.x() - a.x()) * (c.y() - a.y())) < 1e-6;
}

std::optional<QPointF> circumcenter(const QPointF& a, const QPointF& b, const QPointF& c) {
  if (collinear(a, b, c)) return std::nullopt;
  const double x0 = a.x(), y0 = a.y(), x1 = b.x(), y1 = b.y(), x2 = c.x(), y2 = c.y();
  const double g = (x0 * x0 - x2 * x2 - (y2 * y2 - y0 * y0)) / 2;
  const double h = (x0 * x0 - x1 * x1 - (y1 * y1 - y0 * y0)) / 2;
  const double l = (x0 - x2) * (y0 - y1) - (y0 - y2) * (x0 - x1);
  return QPointF(-(h * (y0 - y2) - g * (y0 - y1)) / l, -(g * (x0 - x1) - h * (x0 - x2)) / l);
}

QPointF circumcenterOf(const QPointF& a, const QPointF& b, const QPointF& c) {
  return circumcenter(a, b, c).value_or(a);
}

QRectF circleBox(const QPointF& centre, double r) {
  if (!(r > 0)) return QRectF(0, 0, 0, 0);
  return QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
}

QRectF circleBoxOf(const QPointF& centre, const QPointF& point) { return circleBox(centre, distanceOf(centre, point)); }

// Boxes beyond this many pixels do not fit the integer regions; such a
// circle (three points very nearly on one line) is far beyond any image.
constexpr double kRegionLimit = 1e6;

bool fitsRegion(const QRectF& box) {
  return std::fabs(box.left()) < kRegionLimit && std::fabs(box.right()) < kRegionLimit &&
         std::fabs(box.top()) < kRegionLimit && std::fabs(box.bottom()) < kRegionLimit;
}

// A large ring as a chain of squares along the ellipse: an exact ring
// region costs time that grows with the square of the box's side (seconds
// from a few thousand pixels on), the chain only with its number of links.
QRegion chainedRing(const QRectF& box, int m) {
  const double a = box.width() / 2, b = box.height() / 2;
  const QPointF c = box.center();
  const int links = qBound(64, int(std::ceil(3.1415926 * (a + b) / 4)), 2048);
  const double half = m + 3.1415926 * qMax(a, b) / links;
  QRegion region;
  for (int i = 0; i < links; ++i) {
    const double t = 2 * 3.1415926 * i / links;
    const QPointF q(c.x() + a * std::cos(t), c.y() + b * std::sin(t));
    region |= QRegion(QRectF(q.x() - half, q.y() - half, 2 * half, 2 * half).toRect());
  }
  return region;
}

QRegion ringRegion(const QRectF& box, int m) {
  if (!fitsRegion(box)) return QRegion();
  if (qMax(box.width(), box.height()) > 2048) return chainedRing(box, m);
  const QRectF grown = box.adjusted(-m, -m, m, m);
  const QPoint tl = grown.topLeft().toPoint(), br = grown.bottomRight().toPoint();
  const QRect outer(tl.x(), tl.y(), br.x() - tl.x(), br.y() - tl.y());
  const QRect inner = outer.adjusted(2 * m, 2 * m, -2 * m, -2 * m);
  const QRegion ring(outer, QRegion::Ellipse);
  if (inner.isEmpty()) return ring;
  return ring.subtracted(QRegion(inner, QRegion::Ellipse));
}

double acosDegrees(double cosine) {
  if (std::isnan(cosine)) return -1;
  return std::acos(qBound(-1.0, cosine, 1.0)) / kPi * 180;
}
