/*
 * Gives shapes their shared behaviour: hit testing, dragging, mirroring, painting, label layout
 * and export of values. The points are the source of the rest: changing them marks the cached hit
 * region stale, and moving or mirroring then rebuilds decoration points before construction
 * points. Painting sets up pen and font, lets the subclass draw, then adds handles if the shape is
 * editable. Labels start from the subclass's list of value kinds, which become texts and then
 * rectangles stacked above an anchor. Geometry stays in image pixels; the unit factor from
 * ShapeEnv is applied only when values are written out.
 */
#include "measure/shape.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygon>
#include <cmath>

#include "measure/measure_layer_format.h"
#include "measure/measure_types.h"
#include "measure/measure_vocabulary.h"

namespace {

// Keys of the value names by value kind.
const char* const kValueNameKeys[10] = {"ids_perimeter", "ids_sheet4", "ids_sheet3", "ids_sheet3", "ids_sheet5",
                                        nullptr,         "ids_angle",  "ids_sheet9", "ids_sheet3", "ids_width"};

// Halves round upwards: 2.5 gives 3, -2.5 gives -2.
int roundHalfUp(double v) { return int(std::floor(v + 0.5)); }

// How far a box starting at `from` with extent `extent` must shift by
// `delta` to stay in [0, limit]; the far edge wins when both edges would
// leave.
double clampShift(double from, double extent, double delta, double limit) {
  // With from 10, extent 50 and limit 100, a delta of -30 is cut to -10 and a delta of 60 to 40.
  double d = delta;
  if (from + delta < 0) d = -from;
  if (from + extent + delta > limit) d = limit - (from + extent);
  return d;
}

// Numbers other than 1 to 4 draw a solid line.
Qt::PenStyle penStyleOf(int style) {
  switch (style) {
    case 1:
      return Qt::DashLine;
    case 2:
      return Qt::DotLine;
    case 3:
      return Qt::DashDotLine;
    case 4:
      return Qt::DashDotDotLine;
    default:
      return Qt::SolidLine;
  }
}

// The mirror of a coordinate in an image `extent` pixels wide or high.
double mirrored(double v, double extent) {
  // The integer division puts the mirror axis on a whole pixel: at an extent of 101 it is 50, so 0
  // goes to 100. Mirroring twice gives the old coordinate back.
  const int w = int(extent);
  return 2 * ((w - 1) / 2) - v;
}

}  // namespace

QString ShapeEnv::text(const char* key) const { return translate ? translate(key) : QString::fromUtf8(key); }

// Dividing by the scale cancels the zoom: 4 image pixels at scale 2 and 16 at scale 0.5 both show
// as 8.
int ShapeEnv::handleSide() const { return scale > 0 ? int(8 / scale) : 8; }

QFont ShapeEnv::labelFont() const {
  QFont font;
  // The font size cancels the zoom in the same way. A scale of 0 or less cannot be divided by, so
  // a fixed pixel size takes over.
  if (scale > 0)
    font.setPointSizeF(20 / scale);
  else
    font.setPixelSize(20);
  return font;
}

QRectF boundingRectOf(const QList<QPointF>& points) {
  if (points.isEmpty()) return QRectF(0, 0, 0, 0);
  // Starting from the first point, not from 0, keeps the origin out of the box. A single point
  // gives a box of size 0 at its own place.
  double left = points.first().x(), right = left;
  double top = points.first().y(), bottom = top;
  for (const QPointF& p : points) {
    left = qMin(left, p.x());
    right = qMax(right, p.x());
    top = qMin(top, p.y());
    bottom = qMax(bottom, p.y());
  }
  return QRectF(left, top, right - left, bottom - top);
}

QRectF handleRectAt(const QPointF& p, const ShapeEnv& env) {
  // Halving in integers keeps the square centred on the point; an odd side loses a pixel, so 5
  // gives a square of 4.
  const int half = env.handleSide() / 2;
  return QRectF(p.x() - half, p.y() - half, 2 * half, 2 * half);
}

QRegion segmentRegion(const QPointF& a, const QPointF& b, int margin) {
  const QPointF L = b.x() > a.x() ? a : b;
  const QPointF R = b.x() > a.x() ? b : a;
  const double m = margin;
  // Level and upright segments become a plain rectangle, grown by the margin on all sides:
  // (2,5)-(9,5) with margin 5 gives x -3 to 14 and y 0 to 10. Coincident ends also come here,
  // which keeps len below from being 0.
  if (std::fabs(L.x() - R.x()) < 1e-6 || std::fabs(L.y() - R.y()) < 1e-6) {
    const bool fromR = std::fabs(L.x() - R.x()) < 1e-6 && R.y() <= L.y();
    const QPointF top = fromR ? R : L;
    const QPointF other = fromR ? L : R;
    const QRectF r(top.x() - m, top.y() - m, other.x() - top.x() + 2 * m, other.y() - top.y() + 2 * m);
    return QRegion(r.toRect());
  }
  const double dx = R.x() - L.x(), dy = R.y() - L.y();
  const double len = std::hypot(dx, dy);
  // A and B are the margin's x and y parts along the segment; swapped, they step sideways. From
  // (0,0) to (30,40) with margin 5, A is 3 and B is 4, and the first corner is (1,-7): 5 back
  // along the line and 5 to the side.
  const double A = m * std::fabs(dx) / len, B = m * std::fabs(dy) / len;
  QPolygonF band;
  if (R.y() > L.y())
    band << QPointF(L.x() - A + B, L.y() - B - A) << QPointF(L.x() - A - B, L.y() - B + A)
         << QPointF(R.x() + A - B, R.y() + B + A) << QPointF(R.x() + A + B, R.y() + B - A);
  else
    band << QPointF(L.x() - A - B, L.y() + B - A) << QPointF(L.x() - A + B, L.y() + B + A)
         << QPointF(R.x() + A + B, R.y() - B + A) << QPointF(R.x() + A - B, R.y() - B - A);
  return QRegion(band.toPolygon(), Qt::OddEvenFill);
}

// The copy constructor below names its fields one by one, so a new field needs an entry there or
// clones lose it.
OxShape::OxShape(int type_) : type(type_), penColor(defaultShapeColor(type_)) {}

// The copy keeps everything but the snapshot of a drag.
OxShape::OxShape(const OxShape& o)
    : type(o.type),
      labelOffset(o.labelOffset),
      name(o.name),
      penStyle(o.penStyle),
      hitRegionDirty(o.hitRegionDirty),
      visible(o.visible),
      locked(o.locked),
      selected(o.selected),
      penWidth(o.penWidth),
      points(o.points),
      constructionPoints(o.constructionPoints),
      decorationPoints(o.decorationPoints),
      handleRects(o.handleRects),
      labelItems(o.labelItems),
      labelShown(o.labelShown),
      penColor(o.penColor),
      m_hitRegion(o.m_hitRegion) {}

OxShape::~OxShape() = default;

bool OxShape::contains(const QPointF& p) {
  if (!visible || locked) return false;
  // The region is costly to build and is kept until the points change, so code that writes to
  // points must set hitRegionDirty or clicks are tested against the old place.
  if (hitRegionDirty) {
    m_hitRegion = hitRegion(5);
    hitRegionDirty = false;
  }
  return m_hitRegion.contains(QPoint(roundHalfUp(p.x()), roundHalfUp(p.y())));
}

bool OxShape::handleContains(const QPointF& p, const ShapeEnv& env) {
  if (!visible || locked) return false;
  // Handle size depends on the scale, so the rectangles are made anew for each test. handleAt()
  // then reads the ones stored here.
  updateHandles(env);
  for (const QRectF& r : handleRects)
    if (r.contains(p)) return true;
  return false;
}

void OxShape::moveBy(const QPointF& delta, const ShapeEnv& env) {
  if (!isFinitePoint(delta)) return;
  // The box of all points is clamped as a whole and every point gets the same shift, so the shape
  // stops at the image edge without being distorted.
  const QRectF r = boundingRectOf(points);
  const double dx = clampShift(r.x(), r.width(), delta.x(), env.imageWidth);
  const double dy = clampShift(r.y(), r.height(), delta.y(), env.imageHeight);
  for (QPointF& p : points) p += QPointF(dx, dy);
  hitRegionDirty = true;
  // Decoration goes first because a construction may be computed from it, as in OxTwoParallels.
  // The label comes last, since its place depends on the rebuilt points.
  updateDecoration();
  updateConstruction();
  keepLabelInImage(env);
}

// An index equal to the size appends, so points must be set in order. Derived points are not
// rebuilt here; subclasses that have them do that themselves.
void OxShape::setPoint(int i, const QPointF& p) {
  if (i < 0 || i > points.size() || !isFinitePoint(p)) return;
  if (i == points.size())
    points.append(p);
  else
    points[i] = p;
  hitRegionDirty = true;
}

QRectF OxShape::boundingRect() const { return boundingRectOf(points); }

QList<QRectF> OxShape::updateHandles(const ShapeEnv& env) {
  handleRects.clear();
  for (const QPointF& p : points) handleRects.append(handleRectAt(p, env));
  return handleRects;
}

QRectF OxShape::labelRect(const ShapeEnv& env) const { return labelLinesRect(env); }

QPointF OxShape::labelAnchor() const { return QPointF(); }

// value() answers an index out of range with the default point (0,0), here and in the two methods
// below.
QPointF OxShape::constructionPoint(int i) const { return constructionPoints.value(i); }

QPointF OxShape::point(int i) const { return points.value(i); }

QPointF OxShape::decorationPoint(int i) const { return decorationPoints.value(i); }

// Takes no ShapeEnv and relies on the rectangles of the last updateHandles(). Where handles
// overlap, the lowest index wins.
int OxShape::handleAt(const QPointF& p) const {
  for (int i = 0; i < handleRects.size(); ++i)
    if (handleRects.at(i).contains(p)) return i;
  return -1;
}

bool OxShape::labelContains(const QPointF& p, const ShapeEnv& env) const {
  if (!visible || locked) return false;
  const QRectF r = labelRect(env);
  const int left = int(r.x()), top = int(r.y());
  const int right = int(r.x() + r.width()), bottom = int(r.y() + r.height());
  // A point exactly on the frame does not count as inside, although QRectF::contains would accept
  // it.
  if (p.x() == left || p.y() == top || p.x() == right || p.y() == bottom) return false;
  return r.contains(p);
}

void OxShape::keepLabelInImage(const ShapeEnv& env) {
  const QRectF r = labelRect(env);
  if (r.width() == 0 && r.height() == 0) return;
  // A delta of 0 makes clampShift return just the correction: a label from y = -12 to 12 is moved
  // down by 12, and one inside the image stays put.
  labelOffset +=
      QPointF(clampShift(r.x(), r.width(), 0, env.imageWidth), clampShift(r.y(), r.height(), 0, env.imageHeight));
}

void OxShape::savePoints() {
  // The assignment shares the list's data until points is next written to, so saving is cheap, and
  // a snapshot still shared is already up to date.
  if (!savedPoints.isSharedWith(points)) savedPoints = points;
}

void OxShape::removeLastPoint() {
  if (!points.isEmpty()) points.removeLast();
  hitRegionDirty = true;
}

void OxShape::flipHorizontal(const ShapeEnv& env) {
  // Mirroring preserves parallels and right angles, so the points can be written directly without
  // going through setPoint.
  for (QPointF& p : points) p.setX(mirrored(p.x(), env.imageWidth));
  updateDecoration();
  updateConstruction();
  hitRegionDirty = true;
}

void OxShape::flipVertical(const ShapeEnv& env) {
  for (QPointF& p : points) p.setY(mirrored(p.y(), env.imageHeight));
  updateDecoration();
  updateConstruction();
  hitRegionDirty = true;
}

QPen OxShape::pen(const ShapeEnv& env) const {
  QPen pen(penColor);
  // Width 0 means one pixel on screen at any zoom: at scale 4 the pen is 0.25 image pixels wide.
  pen.setWidthF(penWidth == 0 && env.scale > 0 ? 1 / env.scale : penWidth);
  pen.setStyle(penStyleOf(penStyle));
  return pen;
}

void OxShape::paint(QPainter* painter, const ShapeEnv& env) {
  if (!visible) return;
  painter->save();
  painter->setFont(env.labelFont());
  painter->setPen(pen(env));
  painter->setBrush(Qt::NoBrush);
  painter->setRenderHint(QPainter::Antialiasing, true);
  // The subclass may leave the painter changed, as drawLabelLines does; the restore below undoes
  // it before the handles are drawn.
  draw(painter, env);
  painter->restore();
  if (editable()) drawHandles(painter, env);
}

void OxShape::drawHandles(QPainter* painter, const ShapeEnv& env) {
  painter->save();
  QPen blue(Qt::blue, 0);
  painter->setPen(blue);
  painter->setBrush(Qt::NoBrush);
  // drawOffset is applied only while drawing. The stored handle rectangles stay in image
  // coordinates, where clicks are tested.
  for (const QRectF& r : updateHandles(env)) painter->drawRect(r.translated(env.drawOffset));
  const QRectF label = labelRect(env);
  if (label.width() != 0 || label.height() != 0) {
    blue.setStyle(Qt::DashLine);
    painter->setPen(blue);
    painter->drawRect(label.translated(env.drawOffset));
  }
  painter->restore();
}

QString OxShape::valueName(int kind, const ShapeEnv& env) const {
  // Null and empty differ here: labelText adds no index to a null name but does add it to an empty
  // one.
  if (type == kShapeScaleBar || type == kShapeCalibration) return QString();
  if (kind < 0 || kind > 9 || kind == kValuePosition) return QString("");
  QString name = env.text(kValueNameKeys[kind]);
  if (kind == kValueAxisA) name += "A";
  if (kind == kValueAxisB) name += "B";
  return name;
}

QString OxShape::valueText(int kind, int index, const ShapeEnv& env) const {
  const double f = env.unitFactor;
  auto fixed = [](double v) { return QString::number(v, 'f', 2); };
  switch (kind) {
    case kValuePerimeter:
      return fixed(perimeter() * f);
    case kValueArea:
      // Area takes the factor twice: at 0.5 units per pixel, 40 square pixels are 10 square units.
      return fixed(area() * f * f);
    case kValueAxisA:
      return fixed(axisA() * f);
    case kValueAxisB:
      return fixed(axisB() * f);
    case kValueLength: {
      const double v = (index == 2 ? secondLength() : length()) * f;
      // A scale bar of 20 pixels at factor 0.5 reads "10" instead of "10.00"; lengths below 1 or
      // with a fraction keep two decimals.
      if (type == kShapeScaleBar && v >= 1 && v == std::floor(v)) return QString::number(v, 'f', 0);
      return fixed(v);
    }
    case kValuePosition:
      return "(" + fixed(position().x() * f) + "," + fixed(position().y() * f) + ")";
    case kValueAngle:
      return fixed(angle()) + QString::fromUtf8("°");
    case kValueDistance:
      return fixed(distance() * f);
    case kValueDiameter:
      return fixed((index == 2 ? secondDiameter() : diameter()) * f);
    case kValueWidth:
      return fixed(width() * f);
    default:
      return QString("");
  }
}

QString OxShape::labelText(int kind, int index, const ShapeEnv& env) const {
  QString name = valueName(kind, env);
  if (index > 0 && !name.isNull()) name += QString::number(index);
  QString unit = env.unitText;
  if (kind == kValueArea) unit += QString::fromUtf8("²");
  QString line = name;
  // Tested after the index is added, so a position with an index still gets a colon. A name N with
  // index 2, value 12.5 and unit mm gives "N2:12.50mm ".
  if (!name.isEmpty()) line += ":";
  line += valueText(kind, index, env);
  // valueText has already put the degree sign on an angle.
  if (kind != kValueAngle) line += unit;
  return line + " ";
}

QRectF OxShape::labelLineRect(const QString& text, int line, const ShapeEnv& env) const {
  const QFontMetricsF metrics(env.labelFont());
  const double w = metrics.horizontalAdvance(text);
  const double h = metrics.height() * 1.2;
  const QPointF a = labelAnchor();
  return QRectF(a.x() - w / 2 + labelOffset.x(), a.y() - (line + 1) * h + labelOffset.y(), w, h);
}

QRectF OxShape::labelLinesRect(const ShapeEnv& env) const {
  // Starts as a null rectangle, which a union ignores, so a shape without lines gives size 0 and
  // callers take that as no label.
  QRect all;
  const QList<LabelLine> lines = labelLines();
  for (int i = 0; i < lines.size(); ++i)
    all |= labelLineRect(labelText(lines[i].kind, lines[i].index, env), i, env).toRect();
  return QRectF(all);
}

void OxShape::drawLabelLines(QPainter* painter, const ShapeEnv& env) const {
  const QList<LabelLine> lines = labelLines();
  if (lines.isEmpty()) return;
  // Pen and hint are left changed, so a draw() method should call this after its own lines.
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->setPen(QPen(Qt::red, 1));
  for (int i = 0; i < lines.size(); ++i) {
    const QString text = labelText(lines[i].kind, lines[i].index, env);
    painter->drawText(labelLineRect(text, i, env).translated(env.drawOffset), Qt::AlignLeft | Qt::AlignVCenter, text);
  }
}

void OxShape::toShapeInfo(int row, OxShapeInfo* info, const ShapeEnv& env) const {
  if (!info) return;
  const double f = env.unitFactor;
  info->row = row;
  info->type = type;
  info->name = name;
  info->visible = visible;
  info->locked = locked;
  info->penWidth = penWidth;
  info->penStyle = penStyle;
  info->penColor = penColor;
  info->labelItems = labelItems;
  info->labelShown = labelShown;
  info->text = text();
  info->start = startPoint() * f;
  info->end = endPoint() * f;
  info->center = center() * f;
  info->width = width() * f;
  // A result of -1 means the shape has no such length. Two lengths share one quoted field, as in
  // "12.500000,3.000000", while a single one is written with up to six significant digits. With
  // neither, lengthText is left as it was.
  if (secondLength() != -1)
    info->lengthText = QString::asprintf("\"%lf,%lf\"", length() * f, secondLength() * f);
  else if (length() != -1)
    info->lengthText = QString::number(length() * f, 'g', 6);
  info->angle = angle();
  // The factor is positive, so a distance of -1 stays negative and formatMeasureValue still shows
  // it as blank.
  info->distance = distance() * f;
  info->diameter = diameter() * f;
  info->perimeter = perimeter() * f;
  info->area = area() * f * f;
}

void OxShape::storeLayerExtras(LayerRecord* record) const {
  record->text = text();
  // These are appended, so the record's list should be empty beforehand. loadLayerExtras does not
  // read them back.
  for (const QPointF& p : constructionPoints) record->construction.append(layerPoint(p));
}

void OxShape::loadLayerExtras(const LayerRecord& record) {
  // An empty text does not call setText, so the shape keeps what it has.
  if (!record.text.isEmpty()) setText(record.text);
}

QStringList OxShape::labelTexts(const ShapeEnv& env) const {
  QStringList texts;
  // The order is that of the drawn lines from the bottom up.
  for (const LabelLine& l : labelLines()) texts << labelText(l.kind, l.index, env);
  return texts;
}
