/*
 * Builds three pixel-space annotations on top of OxShape. The draw methods test the point count
 * first, so a half-drawn shape paints nothing. For the scale bar and the calibration line,
 * setPoint refreshes decorationPoints, which hitRegion and draw then read as consecutive pairs of
 * tick ends. Drawing shifts image coordinates by env.drawOffset, while hit regions stay in image
 * coordinates.
 */
#include "measure/annotation_shapes.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "measure/plane_geometry.h"

namespace {
constexpr double kBarTick = 12;
constexpr double kCalibrationTick = 30;

// Takes the ends two at a time, 0-1, 2-3 and so on. A last point without a partner is left out,
// and an empty list gives an empty region.
QRegion segmentsRegion(const QList<QPointF>& ends, int m) {
  QRegion region;
  for (int i = 0; i + 1 < ends.size(); i += 2) region |= segmentRegion(ends[i], ends[i + 1], m);
  return region;
}

}  // namespace

OxText::OxText() : OxShape(kShapeText) {}

bool OxText::contains(const QPointF& p) { return points.size() > 1 && OxShape::contains(p); }

QList<QRectF> OxText::updateHandles(const ShapeEnv& env) {
  handleRects.clear();
  if (points.size() != 2) return handleRects;
  const QPointF p0 = points[0], p1 = points[1];
  const double xm = (p0.x() + p1.x()) / 2, ym = (p0.y() + p1.y()) / 2;
  // The column at p0's x comes first, then the two middles, then the column at p1's x. For (0,0)
  // and (100,40) that is (0,0), (0,20), (0,40), (50,0), (50,40), (100,0), (100,20), (100,40).
  for (const QPointF& c : {p0, QPointF(p0.x(), ym), QPointF(p0.x(), p1.y()), QPointF(xm, p0.y()), QPointF(xm, p1.y()),
                           QPointF(p1.x(), p0.y()), QPointF(p1.x(), ym), p1})
    handleRects.append(handleRectAt(c, env));
  return handleRects;
}

// The whole box is hit, not just its outline.
QRegion OxText::hitRegion(int m) const { return QRegion(boundingRect().adjusted(-m, -m, m, m).toRect()); }

// The text is cut with an ellipsis at the box's width; the box never grows.
void OxText::draw(QPainter* painter, const ShapeEnv& env) {
  if (points.size() != 2) return;
  const QRectF r = boundingRect();
  const QString shown =
      QFontMetricsF(painter->font()).elidedText(m_text, Qt::ElideRight, int(r.width()), Qt::TextShowMnemonic);
  painter->drawText(r.translated(env.drawOffset), Qt::AlignHCenter, shown);
}

OxScaleBar::OxScaleBar() : OxShape(kShapeScaleBar) { labelItems = labelShown = kLabelLength; }

bool OxScaleBar::contains(const QPointF& p) { return !points.isEmpty() && OxShape::contains(p); }

// The ticks hang on the centre point, so an accepted change has to rebuild them.
void OxScaleBar::setPoint(int i, const QPointF& p) {
  if (i > points.size()) return;
  OxShape::setPoint(i, p);
  updateDecoration();
}

// Relies on the order updateDecoration writes: entry 0 is the top left tick end and entry 3 the
// bottom right. With centre (100,50) and barLength 80 these are (60,38) and (140,62), so the box
// is 80 x 24.
QRectF OxScaleBar::boundingRect() const {
  if (decorationPoints.size() != 4) return QRectF();
  const QPointF a = decorationPoints[0], d = decorationPoints[3];
  return QRectF(a.x(), a.y(), d.x() - a.x(), d.y() - a.y());
}

QList<QRectF> OxScaleBar::updateHandles(const ShapeEnv&) {
  handleRects.clear();
  return handleRects;
}

QPointF OxScaleBar::labelAnchor() const { return points.size() == 1 ? points[0] : QPointF(); }

// Must run again after barLength changes, or the ticks and boundingRect keep the old length while
// hitRegion and draw stretch the line to the new one.
void OxScaleBar::updateDecoration() {
  if (points.isEmpty()) return;
  const QPointF p = points[0];
  const double h = barLength / 2;
  decorationPoints = {QPointF(p.x() - h, p.y() - kBarTick), QPointF(p.x() - h, p.y() + kBarTick),
                      QPointF(p.x() + h, p.y() - kBarTick), QPointF(p.x() + h, p.y() + kBarTick)};
}

QRegion OxScaleBar::hitRegion(int m) const {
  if (points.size() != 1) return QRegion();
  const QPointF p = points[0];
  return segmentRegion(QPointF(p.x() - barLength / 2, p.y()), QPointF(p.x() + barLength / 2, p.y()), m) |
         segmentsRegion(decorationPoints, m);
}

void OxScaleBar::draw(QPainter* painter, const ShapeEnv& env) {
  if (points.size() != 1) return;
  const QPointF o = env.drawOffset, p = points[0];
  painter->drawLine(QPointF(p.x() - barLength / 2, p.y()) + o, QPointF(p.x() + barLength / 2, p.y()) + o);
  for (int i = 0; i + 1 < decorationPoints.size(); i += 2)
    painter->drawLine(decorationPoints[i] + o, decorationPoints[i + 1] + o);
  if (!(labelShown & kLabelLength)) return;
  // Red is set only after the bar and its ticks, so that these keep the caller's pen.
  painter->setPen(QPen(Qt::red));
  const QString text = labelText(kValueLength, 0, env);
  // The top edge rises by 10 and the bottom by 5: a rect from y 20 to 40 becomes 10 to 35.
  const QRectF r = labelLineRect(text, 0, env).adjusted(0, -5, 0, 0).translated(0, -5);
  painter->drawText(r.translated(o), Qt::AlignLeft | Qt::AlignVCenter, text);
}

OxCalibrationShape::OxCalibrationShape() : OxShape(kShapeCalibration) {}

bool OxCalibrationShape::contains(const QPointF& p) { return points.size() > 1 && OxShape::contains(p); }

void OxCalibrationShape::setPoint(int i, const QPointF& p) {
  if (i < 0 || i > points.size()) return;
  OxShape::setPoint(i, p);
  if (points.size() == 2) updateDecoration();
}

QPointF OxCalibrationShape::labelAnchor() const {
  return points.size() == 2 ? midpoint(points[0], points[1]) : QPointF();
}

double OxCalibrationShape::length() const { return points.size() == 2 ? distanceOf(points[0], points[1]) : -1; }

// Ticks stand across the line at both ends.
void OxCalibrationShape::updateDecoration() {
  if (points.size() != 2) return;
  const QPointF a = points[0], b = points[1];
  // A vertical line has no finite slope, so its ticks are laid out horizontally without the
  // division below.
  if (std::fabs(a.x() - b.x()) < 1e-6) {
    decorationPoints = {a - QPointF(kCalibrationTick, 0), a + QPointF(kCalibrationTick, 0),
                        b - QPointF(kCalibrationTick, 0), b + QPointF(kCalibrationTick, 0)};
    return;
  }
  const double t = std::atan((a.y() - b.y()) / (a.x() - b.x()));
  // The line's direction is (cos t, sin t); n is that turned by a quarter and scaled to 30. From
  // (0,0) to (100,100), t is 45 degrees and n about (-21.2, 21.2), so a tick is 60 long. Swapped
  // ends give the same t, which does not matter as ticks reach equally far to both sides.
  const QPointF n(-kCalibrationTick * std::sin(t), kCalibrationTick * std::cos(t));
  decorationPoints = {a + n, a - n, b + n, b - n};
}

QRegion OxCalibrationShape::hitRegion(int m) const {
  if (points.size() != 2) return QRegion();
  return segmentRegion(points[0], points[1], m) | segmentsRegion(decorationPoints, m);
}

// The length always reads in pixels, whatever the unit: it is what the
// calibration turns into a unit.
void OxCalibrationShape::draw(QPainter* painter, const ShapeEnv& env) {
  if (points.size() != 2) return;
  const QPointF o = env.drawOffset;
  painter->drawLine(points[0] + o, points[1] + o);
  QPen dashed = painter->pen();
  dashed.setStyle(Qt::DashLine);
  painter->setPen(dashed);
  for (int i = 0; i + 1 < decorationPoints.size(); i += 2)
    painter->drawLine(decorationPoints[i] + o, decorationPoints[i + 1] + o);
  painter->setPen(QPen(Qt::red));
  const QString text = QString::number(length(), 'f', 2) + " px";
  painter->drawText(labelLineRect(text, 0, env).translated(o), Qt::AlignLeft | Qt::AlignVCenter, text);
}
