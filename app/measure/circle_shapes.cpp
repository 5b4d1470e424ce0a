/*
 * Turns the points placed for a circle, a ring or a pair of circles into measured values, hit
 * regions, label lines and painted outlines. The figures are derived on demand: diameter() reads
 * the points, and area, perimeter and box are computed from it, with -1 standing for too few
 * points. Painting adds env.drawOffset at the last moment, so the stored geometry stays free of
 * it. The pair through three points each also keeps its two centres in constructionPoints, and
 * updateConstruction has to run after the points change and before those centres are measured.
 */
#include "measure/circle_shapes.h"

#include <QPainter>
#include <cmath>

#include "measure/plane_geometry.h"

namespace {
constexpr double kPi = 3.1415926;

// Takes the diameter, not the radius: 10 gives 5 * pi * 5, about 78.54.
double discArea(double d) { return (d * 0.5) * kPi * (d * 0.5); }

void drawDashedLine(QPainter* painter, const QPointF& a, const QPointF& b) {
  // The dashed pen is confined to this one line; without save and restore the outlines and labels
  // painted next would be dashed too.
  painter->save();
  QPen dashed = painter->pen();
  dashed.setStyle(Qt::DashLine);
  painter->setPen(dashed);
  painter->drawLine(a, b);
  painter->restore();
}

void drawCircleIn(QPainter* painter, const QRectF& box, const QPointF& o) {
  // Skips a circle of diameter 0, whose box has neither width nor height. The test needs both to
  // be 0.
  if (box.width() != 0 || box.height() != 0) painter->drawEllipse(box.translated(o));
}

// The united boxes of two circles: least left and top, greatest right and
// bottom.
QRectF unitedBoxes(const QRectF& a, const QRectF& b) {
  // Done by hand because QRectF::united ignores a null rectangle, while here a circle of radius 0
  // still counts with its position. Boxes spanning x 0 to 10 and x 20 to 26 give left 0 and width
  // 26.
  const double left = qMin(a.left(), b.left()), top = qMin(a.top(), b.top());
  return QRectF(left, top, qMax(a.right(), b.right()) - left, qMax(a.bottom(), b.bottom()) - top);
}

}  // namespace

OxCircleShape::OxCircleShape(int type, int needed, int centreHandle)
    : OxShape(type), m_needed(needed), m_centreHandle(centreHandle) {
  // labelLines tests labelShown, so a new circle starts with its diameter as the one visible
  // value.
  labelItems = kLabelPerimeter | kLabelArea | kLabelDiameter;
  labelShown = kLabelDiameter;
}

// A press on the centre handle counts as a press on the shape, which together with handleContains
// refusing that handle makes it a move. The rectangles are those of the last updateHandles call,
// as there is no env here to rebuild them.
bool OxCircleShape::contains(const QPointF& p) {
  if (points.size() < m_needed || !visible || locked) return false;
  // value() yields an empty rectangle for an index past the end, so this line is harmless before
  // the centre handle exists.
  const QRectF centre = handleRects.value(m_centreHandle);
  if (m_centreHandle < handleRects.size() && centre.contains(p)) return true;
  return OxShape::contains(p);
}

// The centre handle moves the whole circle: it is no handle to drag.
bool OxCircleShape::handleContains(const QPointF& p, const ShapeEnv& env) {
  // Handle rectangles depend on the env, so they are rebuilt before the test.
  updateHandles(env);
  // The first rectangle that holds p decides. Where handles overlap on a tiny circle, OxCircle's
  // centre (index 0) wins over its rim handle, while the appended centre of the other two circles
  // loses to their defining points.
  for (int i = 0; i < handleRects.size(); ++i)
    if (handleRects[i].contains(p)) return i != m_centreHandle;
  return false;
}

QRectF OxCircleShape::boundingRect() const {
  // Keeps the -1 that diameter() gives for too few points from reaching circleBox as a radius of
  // -0.5.
  if (points.size() < m_needed) return QRectF(0, 0, 0, 0);
  return circleBox(circleCentre(), diameter() / 2);
}

// The region follows the rim of the circle; the inside is not part of it.
QRegion OxCircleShape::hitRegion(int m) const { return ringRegion(boundingRect(), m); }

double OxCircleShape::perimeter() const {
  const double d = diameter();
  // Passes the "not measurable" -1 on instead of multiplying it by pi. A diameter of 0 is a valid
  // value and gives 0.
  return d < 0 ? -1 : kPi * d;
}

double OxCircleShape::area() const {
  const double d = diameter();
  return d < 0 ? -1 : discArea(d);
}

// The order of these tests is the order of the lines: area, perimeter, diameter. The second field
// is 0 because a single circle has one value of each kind; the two-circle shapes use 1 and 2
// there.
QList<OxShape::LabelLine> OxCircleShape::labelLines() const {
  QList<LabelLine> lines;
  if (!complete()) return lines;
  if (labelShown & kLabelArea) lines.append({kValueArea, 0});
  if (labelShown & kLabelPerimeter) lines.append({kValuePerimeter, 0});
  if (labelShown & kLabelDiameter) lines.append({kValueDiameter, 0});
  return lines;
}

void OxCircleShape::draw(QPainter* painter, const ShapeEnv& env) {
  if (!complete()) return;
  const QPointF o = env.drawOffset;
  const QRectF box = boundingRect();
  drawCircleIn(painter, box, o);
  if ((labelShown & kLabelDiameter) && (box.width() != 0 || box.height() != 0)) {
    const QPointF c = circleCentre(), rim = rimPoint();
    // 2 * c - rim is the rim point mirrored at the centre, so the line spans the full diameter:
    // centre (5, 5) and rim (8, 5) give the other end (2, 5).
    drawDashedLine(painter, 2 * c - rim + o, rim + o);
  }
  drawLabelLines(painter, env);
}

// Needs two points; the centre is points[0] itself, so its handle is index 0 and no extra handle
// is appended.
OxCircle::OxCircle() : OxCircleShape(kShapeCircle, 2, 0) {}

// The points are centre and rim, so their distance is the radius: (0, 0) and (3, 4) give 10.
double OxCircle::diameter() const { return points.size() < 2 ? -1 : 2 * distanceOf(points[0], points[1]); }

QPointF OxCircle::labelAnchor() const { return points.size() == 2 ? points[0] : QPointF(); }

// Handles 0 and 1 are the ends of the diameter; index 2 is the centre that updateHandles appends.
Ox2PtCircle::Ox2PtCircle() : OxCircleShape(kShape2PtCircle, 2, 2) {}

// Here the points are the two ends, so their distance already is the diameter and is not doubled.
double Ox2PtCircle::diameter() const { return points.size() < 2 ? -1 : distanceOf(points[0], points[1]); }

QPointF Ox2PtCircle::circleCentre() const { return midpoint(point(0), point(1)); }

QPointF Ox2PtCircle::labelAnchor() const { return points.size() >= 2 ? circleCentre() : QPointF(); }

QList<QRectF> Ox2PtCircle::updateHandles(const ShapeEnv& env) {
  OxShape::updateHandles(env);
  // Has to follow the base call, so that the centre lands at index 2, the number given to the
  // constructor. It is present only while the circle has exactly its two points.
  if (points.size() == 2) handleRects.append(handleRectAt(circleCentre(), env));
  return handleRects;
}

// Index 3 is the computed centre, appended behind the three defining points.
Ox3PtCircle::Ox3PtCircle() : OxCircleShape(kShape3PtCircle, 3, 3) {}

QPointF Ox3PtCircle::circleCenter() const {
  if (points.size() < 3) return QPointF();
  return circumcenterOf(points[0], points[1], points[2]);
}

// Any of the three points would do, as all lie equally far from the centre. Points (0, 0), (6, 0)
// and (0, 8) have their centre at (3, 4) and give 10.
double Ox3PtCircle::diameter() const { return points.size() < 3 ? -1 : 2 * distanceOf(points[0], circleCenter()); }

QPointF Ox3PtCircle::labelAnchor() const { return points.size() >= 3 ? points[0] : QPointF(); }

QList<QRectF> Ox3PtCircle::updateHandles(const ShapeEnv& env) {
  OxShape::updateHandles(env);
  if (points.size() == 3) handleRects.append(handleRectAt(circleCenter(), env));
  return handleRects;
}

// Two points show the guide line to the third.
void Ox3PtCircle::draw(QPainter* painter, const ShapeEnv& env) {
  // With two points the base draw returns at once, so the guide line stands alone; with three the
  // circle replaces it.
  if (points.size() == 2) painter->drawLine(points[0] + env.drawOffset, points[1] + env.drawOffset);
  OxCircleShape::draw(painter, env);
}

OxAnnulus::OxAnnulus() : OxShape(kShapeAnnulus) { labelItems = labelShown = kLabelDiameter; }

bool OxAnnulus::contains(const QPointF& p) { return points.size() >= 3 && OxShape::contains(p); }

// Already valid with two points, which lets draw and boundingRect show the first circle while the
// third point is still to come.
double OxAnnulus::diameter() const { return points.size() >= 2 ? 2 * distanceOf(points[0], points[1]) : -1; }

double OxAnnulus::secondDiameter() const { return points.size() >= 3 ? 2 * distanceOf(points[0], points[2]) : -1; }

// The third point may lie inside or outside the first circle, hence the absolute value. Diameters
// 10 and 6 give 78.54 - 28.27, about 50.27, in either order.
double OxAnnulus::area() const {
  if (points.size() < 3) return -1;
  return std::fabs(discArea(diameter()) - discArea(secondDiameter()));
}

// The width of the ring: diameters 10 and 6 give 5 - 3 = 2.
double OxAnnulus::distance() const {
  if (points.size() < 3) return -1;
  return std::fabs(diameter() * 0.5 - secondDiameter() * 0.5);
}

QRectF OxAnnulus::boundingRect() const {
  if (points.size() == 2) return circleBox(points[0], diameter() / 2);
  // Both circles share the centre points[0], so the box of the larger one encloses the smaller.
  if (points.size() == 3) return circleBox(points[0], qMax(diameter(), secondDiameter()) / 2);
  return QRectF(0, 0, 0, 0);
}

QPointF OxAnnulus::labelAnchor() const { return points.size() == 3 ? points[0] : QPointF(); }

QRegion OxAnnulus::hitRegion(int m) const {
  QRegion region;
  if (points.size() >= 2) region = ringRegion(circleBox(points[0], diameter() / 2), m);
  // Joins the two rims; the band between them is not added.
  if (points.size() >= 3) region |= ringRegion(circleBox(points[0], secondDiameter() / 2), m);
  return region;
}

QList<OxShape::LabelLine> OxAnnulus::labelLines() const {
  if (points.size() != 3 || !(labelShown & kLabelDiameter)) return {};
  return {{kValueDiameter, 2}, {kValueDiameter, 1}};
}

void OxAnnulus::draw(QPainter* painter, const ShapeEnv& env) {
  const QPointF o = env.drawOffset;
  if (points.size() >= 2) drawCircleIn(painter, circleBox(points[0], diameter() / 2), o);
  if (points.size() != 3) return;
  drawCircleIn(painter, circleBox(points[0], secondDiameter() / 2), o);
  drawLabelLines(painter, env);
}

OxCirclePair::OxCirclePair(int type, int needed) : OxShape(type), m_needed(needed) {}

// The distance, then the second and the first radius.
QList<OxShape::LabelLine> OxCirclePair::labelLines() const {
  QList<LabelLine> lines;
  // The count must match exactly, so a pair still being placed has no label lines.
  if (points.size() != m_needed) return lines;
  if (labelShown & kLabelDistance) lines.append({kValueDistance, 0});
  if (labelShown & kLabelDiameter) lines << LabelLine{kValueDiameter, 2} << LabelLine{kValueDiameter, 1};
  return lines;
}

OxTwoCircles::OxTwoCircles() : OxCirclePair(kShapeTwoCircles, 4) {
  labelItems = kLabelDistance | kLabelDiameter | 0x400;
  labelShown = kLabelDistance;
}

bool OxTwoCircles::contains(const QPointF& p) { return points.size() >= 4 && OxShape::contains(p); }

// Waits for all four points although two would determine this radius, so both radii and the
// distance become available together.
double OxTwoCircles::diameter() const { return points.size() == 4 ? distanceOf(points[0], points[1]) : -1; }

double OxTwoCircles::secondDiameter() const { return points.size() == 4 ? distanceOf(points[2], points[3]) : -1; }

double OxTwoCircles::distance() const { return points.size() == 4 ? distanceOf(points[0], points[2]) : -1; }

QRectF OxTwoCircles::boundingRect() const {
  if (points.size() != 4) return QRectF(0, 0, 0, 0);
  return unitedBoxes(circleBoxOf(points[0], points[1]), circleBoxOf(points[2], points[3]));
}

QPointF OxTwoCircles::labelAnchor() const { return points.size() == 4 ? midpoint(points[0], points[2]) : QPointF(); }

// Grows with the points as draw does: the first rim from two, the line between the centres from
// three, the second rim from four.
QRegion OxTwoCircles::hitRegion(int m) const {
  QRegion region;
  if (points.size() >= 2) region = ringRegion(circleBoxOf(points[0], points[1]), m);
  if (points.size() >= 4) region |= ringRegion(circleBoxOf(points[2], points[3]), m);
  if (points.size() > 2) region |= segmentRegion(points[0], points[2], m);
  return region;
}

void OxTwoCircles::draw(QPainter* painter, const ShapeEnv& env) {
  const QPointF o = env.drawOffset;
  if (points.size() >= 2) drawCircleIn(painter, circleBoxOf(points[0], points[1]), o);
  if (points.size() > 2) drawDashedLine(painter, points[0] + o, points[2] + o);
  if (points.size() != 4) return;
  drawCircleIn(painter, circleBoxOf(points[2], points[3]), o);
  drawLabelLines(painter, env);
}

Ox3PtTwoCircles::Ox3PtTwoCircles() : OxCirclePair(kShape3PtTwoCircles, 6) {
  labelItems = kLabelDistance | kLabelDiameter;
  labelShown = kLabelDistance;
}

bool Ox3PtTwoCircles::contains(const QPointF& p) { return points.size() >= 6 && OxShape::contains(p); }

// Handles 6 and 7 move a circle whole, unclamped; the manager drags them
// through moveCircle, which keeps the circle in the image.
void Ox3PtTwoCircles::setPoint(int i, const QPointF& p) {
  if (!isFinitePoint(p)) return;
  // Checked before the range test, so index 6 on a complete shape moves the first circle instead
  // of passing as the next free index. Index 7 shifts points 3 to 5.
  if ((i == 6 || i == 7) && points.size() == 6) {
    const QPointF d = p - constructionPoint(i - 6);
    for (int j = 3 * (i - 6); j < 3 * (i - 5); ++j) points[j] += d;
  } else if (i < 0 || i > points.size()) {
    return;
  } else {
    OxShape::setPoint(i, p);
    // Before the shape is complete only a circle's third point makes a centre.
    if (i != 2 && i != 5 && points.size() != 6) return;
  }
  hitRegionDirty = true;
  updateConstruction();
}

// The limits apply to the box of the three defining points, not to the circle, whose rim may still
// cross the image edge.
void Ox3PtTwoCircles::moveCircle(int k, const QPointF& p, const ShapeEnv& env) {
  if ((k != 0 && k != 1) || points.size() != 6 || !isFinitePoint(p)) return;
  QPointF d = p - constructionPoint(k);
  const QRectF r = boundingRectOf(points.mid(3 * k, 3));
  // A shift that goes too far is cut back to the one that puts the box on the edge: left 30 with a
  // shift of -50 becomes -30. The right and bottom tests come second, so they prevail when both
  // edges apply.
  if (r.left() + d.x() < 0) d.setX(-r.left());
  if (r.right() + d.x() > env.imageWidth) d.setX(env.imageWidth - r.right());
  if (r.top() + d.y() < 0) d.setY(-r.top());
  if (r.bottom() + d.y() > env.imageHeight) d.setY(env.imageHeight - r.bottom());
  for (int j = 3 * k; j < 3 * k + 3; ++j) points[j] += d;
  hitRegionDirty = true;
  // The diameters, distance and label anchor read constructionPoints, so the centres must follow
  // the shifted points at once.
  updateConstruction();
}

// Rebuilds the list from the points: one centre for three to five points, two for six. With fewer
// than three points the list stays as it was.
void Ox3PtTwoCircles::updateConstruction() {
  if (points.size() < 3) return;
  constructionPoints = {circumcenterOf(points[0], points[1], points[2])};
  if (points.size() == 6) constructionPoints.append(circumcenterOf(points[3], points[4], points[5]));
}

QList<QRectF> Ox3PtTwoCircles::updateHandles(const ShapeEnv& env) {
  OxShape::updateHandles(env);
  // Appended behind the handles of the points, which gives the centres indices 6 and 7 once six
  // points exist.
  for (const QPointF& c : constructionPoints.mid(0, 2)) handleRects.append(handleRectAt(c, env));
  return handleRects;
}

double Ox3PtTwoCircles::diameter() const {
  // The radius is measured from a stored centre, so it is right only after updateConstruction has
  // seen the current points.
  return points.size() == 6 && !constructionPoints.isEmpty() ? distanceOf(points[0], constructionPoints[0]) : -1;
}

double Ox3PtTwoCircles::secondDiameter() const {
  return points.size() == 6 && constructionPoints.size() >= 2 ? distanceOf(points[3], constructionPoints[1]) : -1;
}

double Ox3PtTwoCircles::distance() const {
  return points.size() == 6 && constructionPoints.size() >= 2 ? distanceOf(constructionPoints[0], constructionPoints[1])
                                                              : -1;
}

// The rectangle the two centres span, as they lie (not normalised).
QRectF Ox3PtTwoCircles::boundingRect() const {
  if (points.size() < 6 || constructionPoints.size() < 2) return QRectF(0, 0, 0, 0);
  const QPointF c1 = constructionPoints[0], c2 = constructionPoints[1];
  // Width and height may be negative: centres (50, 20) and (10, 60) give width -40 and height 40,
  // so left() can exceed right().
  return QRectF(c1.x(), c1.y(), c2.x() - c1.x(), c2.y() - c1.y());
}

QPointF Ox3PtTwoCircles::labelAnchor() const {
  if (points.size() != 6 || constructionPoints.size() < 2) return QPointF();
  return midpoint(constructionPoints[0], constructionPoints[1]);
}

// Computes the centres afresh from the points, so the region does not depend on constructionPoints
// being current.
QRegion Ox3PtTwoCircles::hitRegion(int m) const {
  QRegion region;
  if (points.size() > 2)
    region = ringRegion(circleBoxOf(circumcenterOf(points[0], points[1], points[2]), points[0]), m);
  if (points.size() > 5) {
    const QPointF c2 = circumcenterOf(points[3], points[4], points[5]);
    region |= ringRegion(circleBoxOf(c2, points[3]), m);
    region |= segmentRegion(circumcenterOf(points[0], points[1], points[2]), c2, m);
  }
  return region;
}

void Ox3PtTwoCircles::draw(QPainter* painter, const ShapeEnv& env) {
  const QPointF o = env.drawOffset;
  if (points.size() > 2)
    drawCircleIn(painter, circleBoxOf(circumcenterOf(points[0], points[1], points[2]), points[0]), o);
  if (points.size() != 6) return;
  // The dashed line uses the stored centres while the circles recompute theirs; the two agree as
  // long as updateConstruction ran after the last change.
  if (constructionPoints.size() >= 2) drawDashedLine(painter, constructionPoints[0] + o, constructionPoints[1] + o);
  drawCircleIn(painter, circleBoxOf(circumcenterOf(points[3], points[4], points[5]), points[3]), o);
  drawLabelLines(painter, env);
}
