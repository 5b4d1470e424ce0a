/*
 * Draws three region frames over the picture and gives them the mouse before the base canvas.
 * Moving without a button finds the frame under the pointer, a left press on it starts a drag,
 * further moves drag it, and the release finishes it. The hovered frame and the dragging flag
 * carry this state between events; whatever the frames do not take goes on to the base class.
 */
#include "live_canvas.h"

#include <QMouseEvent>
#include <QPainter>

#include "common/lang.h"
#include "measure_manager.h"

OxLiveCanvas::OxLiveCanvas(QWidget* parent) : OxPresentWidget(true, parent) {
  m_whiteBalanceRect = makeRect("ids_whitebalance", Qt::red, kAuxRectWhiteBalance);
  m_blackBalanceRect = makeRect("ids_blackbalance", Qt::red, kAuxRectBlackBalance);
  m_autoExposureRect = makeRect("ids_autoe", Qt::green, kAuxRectExposure);
}

// The canvas is the parent and so frees the frame. Both size signals are passed on, one for
// changes and one for their end, so listeners need not know the single frames.
OxAuxRect* OxLiveCanvas::makeRect(const char* titleKey, const QColor& colour, int type) {
  auto* frame = new OxAuxRect(langText(titleKey), colour, type, this);
  frame->setParent(this);
  connect(frame, &OxAuxRect::sizeChanged, this, &OxLiveCanvas::auxRectChanged);
  connect(frame, &OxAuxRect::sizeChangedFini, this, &OxLiveCanvas::auxRectChangedFini);
  return frame;
}

OxAuxRect* OxLiveCanvas::auxRect(int type) const {
  switch (type) {
    case kAuxRectWhiteBalance:
      return m_whiteBalanceRect;
    case kAuxRectBlackBalance:
      return m_blackBalanceRect;
    case kAuxRectExposure:
      return m_autoExposureRect;
    default:
      return nullptr;
  }
}

void OxLiveCanvas::setAuxRect(int type, const QRect& r) {
  // A type without a frame is ignored apart from the repaint.
  if (OxAuxRect* frame = auxRect(type)) frame->setRect(r);
  update();
}

void OxLiveCanvas::setAuxRectHidden(int type, bool hidden) {
  if (OxAuxRect* frame = auxRect(type)) frame->setHidden(hidden);
  update();
}

void OxLiveCanvas::paintEvent(QPaintEvent* event) {
  OxPresentWidget::paintEvent(event);
  QPainter painter(this);
  // After these three steps the painter takes image coordinates: a point lands at the view centre
  // plus scale times its distance from the scroll offset. With scale 2 and offset (10, 0), the
  // point (60, 0) is drawn 100 pixels right of the centre.
  painter.translate(rect().center());
  painter.scale(m_geometry.scale, m_geometry.scale);
  painter.translate(-m_geometry.scrollOffset);
  for (const OxAuxRect* frame : {m_blackBalanceRect, m_whiteBalanceRect, m_autoExposureRect})
    frame->paint(&painter, m_geometry.centre);
  if (m_notice.isEmpty()) return;
  // Back to widget pixels, so the notice keeps its size and place at any zoom.
  painter.resetTransform();
  QFont font = painter.font();
  font.setBold(true);
  painter.setFont(font);
  // Three text lines high and centred: with a line height of 20 in a view 400 high, the band runs
  // from 170 to 230.
  const QRect band(0, height() / 2 - 3 * painter.fontMetrics().height() / 2, width(),
                   3 * painter.fontMetrics().height());
  painter.fillRect(band, QColor(0, 0, 0, 150));
  painter.setPen(Qt::white);
  painter.drawText(band, Qt::AlignCenter, m_notice);
}

void OxLiveCanvas::setNotice(const QString& text) {
  if (text == m_notice) return;
  m_notice = text;
  update();
}

// The cursor tells what a drag would do to the frame under the pointer.
void OxLiveCanvas::hover(const QPointF& p) {
  m_hovered = nullptr;
  // The first hit wins, so this order decides which of several overlapping frames can be grabbed.
  // The hit code read below comes after the frame has tested the point.
  for (OxAuxRect* frame : {m_blackBalanceRect, m_whiteBalanceRect, m_autoExposureRect}) {
    if (frame->contains(p)) {
      m_hovered = frame;
      break;
    }
  }
  if (!m_hovered) return;
  switch (m_hovered->hitCode()) {
    case kPosInside:
      setCursor(Qt::SizeAllCursor);
      break;
    case kPosTop:
    case kPosBottom:
      setCursor(Qt::SizeVerCursor);
      break;
    case kPosLeft:
    case kPosRight:
      setCursor(Qt::SizeHorCursor);
      break;
    case kPosTopLeft:
    case kPosBottomRight:
      setCursor(Qt::SizeFDiagCursor);
      break;
    case kPosTopRight:
    case kPosBottomLeft:
      setCursor(Qt::SizeBDiagCursor);
      break;
    default:
      setCursor(Qt::ArrowCursor);
      break;
  }
}

void OxLiveCanvas::mouseMoveEvent(QMouseEvent* event) {
  const QPointF p = mapToImage(QPointF(event->pos()));
  // The hovered frame is not looked up again during a drag, so a fast pointer that leaves the
  // frame does not lose it.
  if (m_dragging && m_hovered) {
    m_hovered->dragTo(p);
    update();
    return;
  }
  // Frames are looked for only while no button is down and no shape is being drawn; a half-drawn
  // shape keeps the mouse even above a frame.
  if (event->buttons() == Qt::NoButton && m_manager->drawingStage() == 0) {
    OxAuxRect* before = m_hovered;
    hover(p);
    if (m_hovered) return;
    // Only the move that leaves a frame resets the cursor.
    if (before) unsetCursor();
  }
  OxPresentWidget::mouseMoveEvent(event);
}

void OxLiveCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && m_hovered && m_manager->drawingStage() == 0) {
    // Uses image coordinates like the later dragTo calls, so the drag does not depend on zoom or
    // scroll.
    m_hovered->setPressPoint(mapToImage(QPointF(event->pos())));
    m_dragging = true;
    m_manager->setTool(1);
    update();
    return;
  }
  OxPresentWidget::mousePressEvent(event);
}

void OxLiveCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (m_dragging) {
    m_dragging = false;
    if (m_hovered) m_hovered->finishDrag();
    update();
    // The base class never saw the press that began this drag, so it is not given the release
    // either.
    return;
  }
  OxPresentWidget::mouseReleaseEvent(event);
}
