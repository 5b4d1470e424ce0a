#include "aux_rect.h"

#include <QPainter>

#include "canvas.h"

namespace {
constexpr int kHitTolerance = 5;  // image pixels, at every zoom
constexpr int kMinSize = 25;
constexpr int kEdgeMargin = 5;

bool near(int coordinate, int v) { return v - kHitTolerance < coordinate && coordinate < v + kHitTolerance; }

const CanvasGeometry kNoCanvas;
}  // namespace

OxAuxRect::OxAuxRect(const QString& title, const QColor& colour, int type, OxPresentWidget* owner)
    : m_type(type), m_title(title), m_owner(owner) {
  m_pen = QPen(colour, 0, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin);
}

// Later tests win: corners over the inside, side middles over corners.
int OxAuxRect::hitTest(const QPointF& p, const QRect& r) {
  const int x = int(p.x());
  const int y = int(p.y());
  int code = (r.left() < x && x < r.right() && r.top() < y && y < r.bottom()) ? kPosInside : kPosNone;
  const bool left = near(x, r.left()), right = near(x, r.right());
  const bool top = near(y, r.top()), bottom = near(y, r.bottom());
  if (left && top) code = kPosTopLeft;
  if (right && top) code = kPosTopRight;
  if (left && bottom) code = kPosBottomLeft;
  if (right && bottom) code = kPosBottomRight;
  const int ym = r.top() + (r.bottom() - r.top() + 1) / 2;
  if (left && near(y, ym)) code = kPosLeft;
  if (right && near(y, ym)) code = kPosRight;
  const int xm = r.left() + (r.right() - r.left() + 1) / 2;
  if (near(x, xm)) {
    if (top) code = kPosTop;
    if (bottom) code = kPosBottom;
  }
  return code;
}

bool OxAuxRect::contains(const QPointF& p) {
  m_hitCode = hitTest(p, m_rect);
  return !m_hidden && m_hitCode != kPosNone;
}

int OxAuxRect::hitCodeAt(const QPointF& p) const { return m_hidden ? kPosNone : hitTest(p, m_rect); }

const CanvasGeometry& OxAuxRect::canvas() const { return m_owner ? m_owner->geometry() : kNoCanvas; }

// A frame keeps a minimum size, a margin to the image edges and room above it
// for its title, all on the canvas it is drawn on.
bool OxAuxRect::acceptable(const QRect& r) const {
  const CanvasGeometry& g = canvas();
  const double titleRoom = g.scale > 0 ? 10 / g.scale : 10;
  return r.right() - r.left() >= kMinSize && r.bottom() - r.top() >= kMinSize && r.left() >= kEdgeMargin &&
         r.top() >= titleRoom + kEdgeMargin && r.right() <= g.imageSize.width() - kEdgeMargin &&
         r.bottom() <= g.imageSize.height() - kEdgeMargin;
}

void OxAuxRect::dragTo(const QPointF& p) {
  if (m_hitCode == kPosNone) return;
  const int dx = qRound(p.x() - m_pressPoint.x());
  const int dy = qRound(p.y() - m_pressPoint.y());
  const int x = int(p.x());
  const int y = int(p.y());
  QRect r = m_rect;
  switch (m_hitCode) {
    case kPosInside:
      r.translate(dx, dy);
      break;
    case kPosTopLeft:
      r.setTop(y);
      r.setLeft(x);
      break;
    case kPosLeft:
      r.setLeft(x);
      break;
    case kPosTop:
      r.setTop(y);
      break;
    case kPosTopRight:
      r.setTop(y);
      r.setRight(x);
      break;
    case kPosRight:
      r.setRight(x);
      break;
    case kPosBottomLeft:
      r.setBottom(y);
      r.setLeft(x);
      break;
    case kPosBottom:
      r.setBottom(y);
      break;
    case kPosBottomRight:
      r.setBottom(y);
      r.setRight(x);
      break;
    default:
      return;
  }
  m_pressPoint = p;
  if (!acceptable(r)) return;
  m_rect = r;
  emit sizeChanged(m_rect, eAuxRectType(m_type));
}

void OxAuxRect::finishDrag() {
  emit sizeChangedFini(m_rect, eAuxRectType(m_type));
  m_hitCode = kPosNone;
}

void OxAuxRect::paint(QPainter* painter, const QPoint& centre) const {
  if (m_hidden || !m_rect.isValid() || m_rect.width() <= 10) return;
  painter->save();
  const QRect display = m_rect.translated(-centre);
  painter->setPen(m_pen);
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(display);
  QFont font = painter->font();
  const double scale = canvas().scale;
  if (scale > 0) font.setPointSizeF(15 / scale);
  painter->setFont(font);
  painter->drawText(display.left() + 10, display.top() - 10, m_title);
  paintHandles(painter, display, centre);
  painter->restore();
}

// Each handle takes the inverse of the picture's blue under it, so that it
// stands out whatever the picture.
void OxAuxRect::paintHandles(QPainter* painter, const QRect& d, const QPoint& centre) const {
  const double scale = canvas().scale;
  const int a = scale > 0 ? int(5 / scale) : 5;
  const int xm = d.left() + (d.right() - d.left() + 1) / 2;
  const int ym = d.top() + (d.bottom() - d.top() + 1) / 2;
  // clang-format off
  const QPoint handles[] = {{d.left(), d.top()},    {xm, d.top()},    {d.right(), d.top()},
                            {d.left(), ym},         {d.right(), ym},  {d.left(), d.bottom()},
                            {xm, d.bottom()},       {d.right(), d.bottom()}};
  // clang-format on
  painter->setBrush(Qt::NoBrush);
  for (const QPoint& h : handles) {
    QColor colour(Qt::black);
    if (m_owner) {
      const QPoint image = h + centre;
      const int g = qBlue(m_owner->pixelAt(image.x(), image.y()));
      colour = QColor(255 - g, 255 - g, 255 - g);
    }
    painter->setPen(QPen(colour, 0));
    painter->drawRect(QRect(h.x() - a, h.y() - a, 2 * a, 2 * a));
  }
}
