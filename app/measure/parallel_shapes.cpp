/*
 * Implements four shapes built on a first segment and measures the distances or lengths they
 * define. Where a point is constrained, setPoint projects it onto the line it may lie on, marks
 * the hit region stale and has the derived points rebuilt. Distances, label anchors, hit regions
 * and drawing read those derived points, so a change of the points has to be followed by a
 * rebuild. With two pairs of parallels the decoration points, which are the centre lines, come
 * before the construction points computed from them. An unfinished shape answers with -1, an empty
 * list or a default point.
 */
#include "measure/parallel_shapes.h"

#include <QPainter>
#include <cmath>

#include "measure/plane_geometry.h"

namespace {

// Only the style changes, on a copy of the current pen, so dashes keep the shape's colour and
// width; restoring the painter keeps later lines solid.
void drawDashedLines(QPainter* painter, const QList<QPair<QPointF, QPointF>>& lines, const QPointF& o) {
  painter->save();
  QPen dashed = painter->pen();
  dashed.setStyle(Qt::DashLine);
  painter->setPen(dashed);
  for (const auto& l : lines) painter->drawLine(l.first + o, l.second + o);
  painter->restore();
}

// The foot of q on the perpendicular to p0-p1 through a; a horizontal
// p0-p1 keeps q's y on a's column.
QPointF projectPerpendicular(const QPointF& q, const QPointF& a, const QPointF& p0, const QPointF& p1) {
  if (std::fabs(p0.y() - p1.y()) < 1e-6) return QPointF(a.x(), q.y());
  // The slope is the negative inverse of that of p0-p1: from (0,0) to (10,5) it is (0 - 10) / (5 -
  // 0) = -2 against 0.5. A horizontal base would divide by zero here, hence the case above.
  return projectOnSlope(q, a, (p0.x() - p1.x()) / (p1.y() - p0.y()));
}

// Places or appends point i without any constraint.
void putPoint(QList<QPointF>& points, int i, const QPointF& p) {
  // Callers have already checked that i lies between 0 and the size, so the other case overwrites
  // an existing point.
  if (i == points.size())
    points.append(p);
  else
    points[i] = p;
}

}  // namespace

OxParallel::OxParallel() : OxShape(kShapeParallel) { labelItems = labelShown = kLabelDistance; }

// Only a finished shape can be hit, although hitRegion already covers the first line before that.
bool OxParallel::contains(const QPointF& p) { return points.size() >= 4 && OxShape::contains(p); }

void OxParallel::setPoint(int i, const QPointF& p) {
  if (i < 0 || i > points.size() || !isFinitePoint(p)) return;
  // The check i <= size means points 0 to 2 exist here. After (0,0), (10,0) and (2,5), a point at
  // (9,7) lands on (9,5).
  if (i == 3) {
    putPoint(points, 3, projectParallel(p, points[2], points[0], points[1]));
  } else if (i <= 2 && points.size() == 4) {
    // The old position fixes the line to slide along, so a drag moves neither line and the
    // distance stays the same.
    points[i] = projectParallel(p, points[i], points[0], points[1]);
  } else {
    // Until the shape is complete these points are free, and there is nothing to construct yet.
    return OxShape::setPoint(i, p);
  }
  hitRegionDirty = true;
  updateConstruction();
}

void OxParallel::updateConstruction() {
  // Returning early leaves earlier construction points in place, which is why their readers test
  // the number of points as well.
  if (points.size() < 4) return;
  // Joins the middle of the first segment to its foot on the second line: (0,0)-(10,0) and
  // (2,5)-(9,5) give (5,0) and (5,5), a distance of 5.
  const QPointF c0 = midpoint(points[0], points[1]);
  constructionPoints = {c0, projectParallel(c0, points[2], points[0], points[1])};
}

double OxParallel::distance() const {
  if (points.size() < 4 || constructionPoints.size() < 2) return -1;
  return distanceOf(constructionPoints[0], constructionPoints[1]);
}

QPointF OxParallel::labelAnchor() const {
  if (points.size() != 4 || constructionPoints.size() < 2) return QPointF();
  return midpoint(constructionPoints[0], constructionPoints[1]);
}

QRegion OxParallel::hitRegion(int m) const {
  QRegion region;
  if (points.size() >= 2) region = segmentRegion(points[0], points[1], m);
  // The foot may lie beyond the ends of the second segment, so the dashed piece from it to
  // points[2] belongs to the region too.
  if (points.size() == 4 && constructionPoints.size() >= 2)
    region |= segmentRegion(points[2], points[3], m) | segmentRegion(constructionPoints[0], constructionPoints[1], m) |
              segmentRegion(constructionPoints[1], points[2], m);
  return region;
}

QList<OxShape::LabelLine> OxParallel::labelLines() const {
  if (points.size() != 4 || !(labelShown & kLabelDistance)) return {};
  return {{kValueDistance, 0}};
}

// The label lines come last because drawLabelLines leaves the painter with a red pen and without
// antialiasing.
void OxParallel::draw(QPainter* painter, const ShapeEnv& env) {
  const QPointF o = env.drawOffset;
  if (points.size() >= 2) painter->drawLine(points[0] + o, points[1] + o);
  if (points.size() < 4) return;
  painter->drawLine(points[2] + o, points[3] + o);
  // clang-format off
  if (constructionPoints.size() >= 2)
    drawDashedLines(painter,
                    {{constructionPoints[0], constructionPoints[1]},
                     {constructionPoints[1], points[2]}},
                    o);
  // clang-format on
  drawLabelLines(painter, env);
}

OxTwoParallels::OxTwoParallels() : OxShape(kShapeTwoParallels) { labelItems = labelShown = kLabelDistance; }

bool OxTwoParallels::contains(const QPointF& p) { return points.size() >= 8 && OxShape::contains(p); }

void OxTwoParallels::setPoint(int i, const QPointF& p) {
  if (i < 0 || i > points.size() || !isFinitePoint(p)) return;
  // Each line after the first starts at an even point, and its odd end point is snapped parallel
  // to 0-1. Since i <= size, the start point i - 1 exists.
  if (i == 3 || i == 5 || i == 7) {
    putPoint(points, i, projectParallel(p, points[i - 1], points[0], points[1]));
    hitRegionDirty = true;
    updateDecoration();
    // The eighth point completes the second centre line. updateConstruction reads both centre
    // lines, so it must follow updateDecoration.
    if (i == 7) updateConstruction();
  } else if (i != 3 && i != 5 && i < 7 && points.size() == 8) {
    points[i] = projectParallel(p, points[i], points[0], points[1]);
    hitRegionDirty = true;
    updateDecoration();
    updateConstruction();
  } else {
    OxShape::setPoint(i, p);
  }
}

// Each pair's centre line joins the midpoints of its ends taken in the same
// direction.
void OxTwoParallels::updateDecoration() {
  decorationPoints.clear();
  // Four points give one centre line and eight give two, so decorationPoints holds 0, 2 or 4
  // entries.
  for (int first = 0; first + 3 < points.size() && first <= 4; first += 4) {
    const QPointF a = points[first], b = points[first + 1];
    const QPointF c = points[first + 2], d = points[first + 3];
    // A negative product means the two lines run in opposite x directions. For (0,0)-(10,0) and
    // (9,4)-(1,4) it is 8 * -10 = -80, so a pairs with d and the centre line runs from (0.5,2) to
    // (9.5,2). Pairing a with c would shrink it to (4.5,2)-(5.5,2).
    if ((c.x() - d.x()) * (a.x() - b.x()) >= 0)
      decorationPoints << midpoint(a, c) << midpoint(b, d);
    else
      decorationPoints << midpoint(a, d) << midpoint(b, c);
  }
}

void OxTwoParallels::updateConstruction() {
  if (points.size() < 8 || decorationPoints.size() < 4) return;
  // The distance is taken from the middle of the first centre line to its foot on the second, not
  // between the drawn lines.
  const QPointF c0 = midpoint(decorationPoints[0], decorationPoints[1]);
  // clang-format off
  constructionPoints = {
      c0, projectParallel(c0, decorationPoints[2], decorationPoints[0], decorationPoints[1])};
  // clang-format on
}

double OxTwoParallels::distance() const {
  if (points.size() < 8 || constructionPoints.size() < 2) return -1;
  return distanceOf(constructionPoints[0], constructionPoints[1]);
}

QPointF OxTwoParallels::labelAnchor() const {
  if (points.size() != 8 || constructionPoints.size() < 2) return QPointF();
  return midpoint(constructionPoints[0], constructionPoints[1]);
}

QRegion OxTwoParallels::hitRegion(int m) const {
  QRegion region;
  const int n = points.size();
  const QList<QPointF>& d = decorationPoints;
  const QList<QPointF>& c = constructionPoints;
  // A line counts as soon as both its ends exist; a lone start point adds nothing.
  for (int first = 0; first + 1 < n && first < 8; first += 2)
    region |= segmentRegion(points[first], points[first + 1], m);
  if (n >= 4 && d.size() >= 2) region |= segmentRegion(d[0], d[1], m);
  if (n >= 8 && d.size() >= 4 && c.size() >= 2)
    region |= segmentRegion(d[2], d[3], m) | segmentRegion(c[0], c[1], m) | segmentRegion(c[1], d[2], m);
  return region;
}

QList<OxShape::LabelLine> OxTwoParallels::labelLines() const {
  if (points.size() != 8 || !(labelShown & kLabelDistance)) return {};
  return {{kValueDistance, 0}};
}

void OxTwoParallels::draw(QPainter* painter, const ShapeEnv& env) {
  const QPointF o = env.drawOffset;
  for (int first = 0; first + 1 < points.size() && first < 8; first += 2)
    painter->drawLine(points[first] + o, points[first + 1] + o);
  const QList<QPointF>& d = decorationPoints;
  const QList<QPointF>& c = constructionPoints;
  QList<QPair<QPointF, QPointF>> dashed;
  if (d.size() >= 2) dashed.append({d[0], d[1]});
  // The last piece links the foot to the second centre line, which the foot may miss when the
  // pairs are offset lengthwise.
  if (d.size() >= 4 && c.size() >= 2) dashed << qMakePair(d[2], d[3]) << qMakePair(c[0], c[1]) << qMakePair(c[1], d[2]);
  drawDashedLines(painter, dashed, o);
  if (points.size() == 8) drawLabelLines(painter, env);
}

OxVertical::OxVertical() : OxShape(kShapeVertical) { labelItems = labelShown = kLabelDistance; }

bool OxVertical::contains(const QPointF& p) { return points.size() >= 3 && OxShape::contains(p); }

void OxVertical::setPoint(int i, const QPointF& p) {
  // The base class ignores a bad index or a point that is not finite; the rebuild after that gives
  // the same result as before.
  OxShape::setPoint(i, p);
  updateConstruction();
}

void OxVertical::updateConstruction() {
  if (points.size() < 3) return;
  // The foot comes first, then the measured point: a base (0,0)-(10,0) and a point (3,4) give
  // (3,0) and (3,4), a distance of 4. All three points stay free; only the foot is derived.
  constructionPoints = {projectParallel(points[2], points[0], points[0], points[1]), points[2]};
}

double OxVertical::distance() const {
  if (points.size() < 3 || constructionPoints.isEmpty()) return -1;
  return distanceOf(constructionPoints[0], points[2]);
}

QPointF OxVertical::labelAnchor() const {
  if (points.size() != 3 || constructionPoints.isEmpty()) return QPointF();
  return midpoint(points[2], constructionPoints[0]);
}

QRegion OxVertical::hitRegion(int m) const {
  QRegion region;
  if (points.size() >= 2) region = segmentRegion(points[0], points[1], m);
  if (points.size() == 3 && !constructionPoints.isEmpty()) region |= segmentRegion(constructionPoints[0], points[2], m);
  return region;
}

QList<OxShape::LabelLine> OxVertical::labelLines() const {
  if (points.size() != 3 || !(labelShown & kLabelDistance)) return {};
  return {{kValueDistance, 0}};
}

void OxVertical::draw(QPainter* painter, const ShapeEnv& env) {
  const QPointF o = env.drawOffset;
  if (points.size() >= 2) painter->drawLine(points[0] + o, points[1] + o);
  if (points.size() != 3 || constructionPoints.isEmpty()) return;
  painter->drawLine(points[2] + o, constructionPoints[0] + o);
  // Ties the foot to the base line when it falls outside the segment. hitRegion leaves this dashed
  // line out.
  drawDashedLines(painter, {{constructionPoints[0], points[0]}}, o);
  drawLabelLines(painter, env);
}

Ox4PtVertical::Ox4PtVertical() : OxShape(kShape4PtVertical) { labelItems = labelShown = kLabelLength; }

bool Ox4PtVertical::contains(const QPointF& p) { return points.size() >= 4 && OxShape::contains(p); }

void Ox4PtVertical::setPoint(int i, const QPointF& p) {
  if (i < 0 || i > points.size() || !isFinitePoint(p)) return;
  if (i == 3) {
    // With a base (0,0)-(10,0) and points[2] at (4,2), a point at (6,9) lands on (4,9).
    putPoint(points, 3, projectPerpendicular(p, points[2], points[0], points[1]));
  } else if (i <= 1 && points.size() == 4) {
    // Sliding an end along the base keeps the slope, so the second segment stays perpendicular
    // without being moved.
    points[i] = projectParallel(p, points[i], points[0], points[1]);
  } else if (i == 2 && points.size() == 4) {
    points[2] = projectPerpendicular(p, points[2], points[0], points[1]);
  } else {
    return OxShape::setPoint(i, p);
  }
  hitRegionDirty = true;
  updateConstruction();
}

void Ox4PtVertical::updateConstruction() {
  if (points.size() < 4) return;
  constructionPoints = {projectParallel(points[2], points[0], points[0], points[1])};
}

double Ox4PtVertical::length() const { return points.size() >= 2 ? distanceOf(points[0], points[1]) : -1; }

double Ox4PtVertical::secondLength() const { return points.size() >= 4 ? distanceOf(points[2], points[3]) : -1; }

QPointF Ox4PtVertical::labelAnchor() const { return points.size() == 4 ? points[0] : QPointF(); }

QRegion Ox4PtVertical::hitRegion(int m) const {
  QRegion region;
  if (points.size() >= 2) region = segmentRegion(points[0], points[1], m);
  if (points.size() == 4 && !constructionPoints.isEmpty())
    region |= segmentRegion(points[2], points[3], m) | segmentRegion(constructionPoints[0], points[2], m);
  return region;
}

// The second segment's length sits on the lower line.
QList<OxShape::LabelLine> Ox4PtVertical::labelLines() const {
  if (points.size() != 4 || !(labelShown & kLabelLength)) return {};
  // Index 2 makes valueText take secondLength() instead of length(), and labelText also prints the
  // index after the name.
  return {{kValueLength, 2}, {kValueLength, 1}};
}

void Ox4PtVertical::draw(QPainter* painter, const ShapeEnv& env) {
  const QPointF o = env.drawOffset;
  if (points.size() >= 2) painter->drawLine(points[0] + o, points[1] + o);
  if (points.size() == 4 && !constructionPoints.isEmpty()) {
    painter->drawLine(points[2] + o, points[3] + o);
    drawDashedLines(painter, {{constructionPoints[0], points[0]}, {constructionPoints[0], points[2]}}, o);
  }
  // This also runs for an unfinished shape, where labelLines() is empty and nothing is drawn.
  drawLabelLines(painter, env);
}
