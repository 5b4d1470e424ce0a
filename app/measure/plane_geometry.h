#pragma once
// Plane geometry the shapes share: feet of perpendiculars, circles through
// three points, circle boxes and the ring a circle is hit in. Every function
// answers for degenerate input (coincident or collinear points) without
// dividing by zero.

#include <QPointF>
#include <QRectF>
#include <QRegion>
#include <optional>

// Whether both coordinates are finite: the only points a shape takes.
bool isFinitePoint(const QPointF& p);
// The foot of the perpendicular from q on the line through a with slope k.
QPointF projectOnSlope(const QPointF& q, const QPointF& a, double k);
// The foot from q on the line through a parallel to the line p0-p1; a
// vertical p0-p1 keeps q's y on a's column.
QPointF projectParallel(const QPointF& q, const QPointF& a, const QPointF& p0, const QPointF& p1);
double distanceOf(const QPointF& a, const QPointF& b);
QPointF midpoint(const QPointF& a, const QPointF& b);
// Whether three points lie on one line (or two coincide), within 1e-6 of
// twice the triangle's area.
bool collinear(const QPointF& a, const QPointF& b, const QPointF& c);
// The centre of the circle through three points; a itself when they are
// collinear.
QPointF circumcenterOf(const QPointF& a, const QPointF& b, const QPointF& c);
// The same, but no centre at all for collinear points.
std::optional<QPointF> circumcenter(const QPointF& a, const QPointF& b, const QPointF& c);
// The square around a centre of the radius r; empty when r is not positive.
QRectF circleBox(const QPointF& centre, double r);
// The box of the circle around `centre` through `point`.
QRectF circleBoxOf(const QPointF& centre, const QPointF& point);
// Whether a box lies within the range integer regions can hold.
bool fitsRegion(const QRectF& box);
// The band 2m wide straddling the ellipse inscribed in a box; empty for a
// box beyond that range.
QRegion ringRegion(const QRectF& box, int m);
// acos of a cosine that rounding may have pushed past +-1, in degrees.
double acosDegrees(double cosine);
