/*
 * Shows a mosaic while it is being stitched and turns it into an ordinary picture when the run
 * ends. During the run, showStitchImage takes each result, and renderWindow draws the visible part
 * of the mosaic into m_windowImage when something changed; updateFrame supplies the live frame,
 * painted on top with a coloured outline. Scale, scroll offset and canvas size live in m_geometry,
 * shared by rendering, painting and mouse mapping. finishStitch stops the processor and renders
 * the whole content into m_image. OxStitchView connects the canvas to the scroll bars.
 */
#include "stitch_view.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QUndoStack>
#include <cmath>
#include <cstring>

#include "common/lang.h"
#include "common/message_box.h"
#include "imagepro/stitch_processor.h"
#include "measure_manager.h"

namespace {
const QColor kCanvasGrey(171, 171, 171);
const QColor kBarGrey(98, 98, 98);

QColor qualityColour(int quality) {
  switch (quality) {
    case COxProcessor::kQualityMoved:
      return QColor(255, 255, 0);
    case COxProcessor::kQualityLost:
      return QColor(255, 0, 0);
    default:
      return QColor(0, 255, 0);
  }
}

// One direction of the visible part: start `from` of a view `length` long
// kept inside the canvas `total` long; the whole canvas when the view is
// longer. Answers the first and the last canvas pixel.
std::pair<int, int> clampSpan(int from, int length, int total) {
  // With a view of 100 in a canvas of 800, a start of -20 gives 0 to 99 and a start of 750 gives
  // 700 to 799. A view of 900 gives 0 to 799.
  if (length > total) return {0, total - 1};
  if (from < 0) from = 0;
  if (from + length > total) from = total - length;
  return {from, from + length - 1};
}

QPen outlinePen(const QColor& colour, int width) {
  return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}
}  // namespace

OxStitchWidget::OxStitchWidget(QWidget* parent) : OxWidget(parent, false), m_labelFont(QApplication::font()) {}

// During a run the visible picture is rendered in advance, so a repaint alone would show the old
// view. The flag makes showStitchImage render anew with the next result.
void OxStitchWidget::refresh() {
  if (m_stitching)
    m_needsRender = true;
  else
    update();
}

// During a run the offset is set to the frame's centre relative to the canvas's, so m_framePos and
// m_frameSize must be up to date before the call. A frame 200 wide at x = 300 in a canvas 800 wide
// gives 100 + 300 - 400 = 0.
void OxStitchWidget::setCanvasSize(int w, int h) {
  m_geometry.imageSize = QSize(w, h);
  m_geometry.centre = QPoint((w - 1) / 2, (h - 1) / 2);
  m_geometry.scrollOffset = m_stitching ? QPoint(m_frameSize.width() / 2 + m_framePos.x() - w / 2,
                                                 m_frameSize.height() / 2 + m_framePos.y() - h / 2)
                                        : QPoint(0, 0);
}

void OxStitchWidget::setScale(const double& scale) {
  if (std::fabs(m_geometry.scale - scale) <= 1e-6) return;
  m_geometry.scale = scale;
  refresh();
}

void OxStitchWidget::setScrollX(int x) {
  m_geometry.scrollOffset.setX(x);
  refresh();
}

void OxStitchWidget::setScrollY(int y) {
  m_geometry.scrollOffset.setY(y);
  refresh();
}

void OxStitchWidget::setTrackMode(const bool& on) {
  m_trackMode = on;
  if (m_stitching) m_needsRender = true;
  emit trackModeChanged(on);
}

void OxStitchWidget::setExpanding(bool on) {
  m_expanding = on;
  update();
}

void OxStitchWidget::resizeEvent(QResizeEvent* event) {
  if (m_stitching) m_needsRender = true;
  OxWidget::resizeEvent(event);
}

// Takes over the state of one result and renders only if the mosaic or the view changed or
// tracking is on; otherwise a repaint with the new frame position is enough. Results are dropped
// once finishStitch has cleared m_processor.
void OxStitchWidget::showStitchImage(const StitchResult& r) {
  if (!m_processor || !r.outData) return;
  m_stitching = true;
  m_framePos = QPoint(r.posX, r.posY);
  m_frameSize = QSize(r.curW, r.curH);
  if (QSize(r.outW, r.outH) != m_geometry.imageSize || r.bsize != 0) {
    setCanvasSize(r.outW, r.outH);
    emit canvasSizeChanged(m_geometry.scale);
  }
  m_frameColour = qualityColour(r.quality);
  // A sharpness of about 0.01 or less becomes 0, which hides the bar in paintFrame.
  m_sharpness = (r.sharpness - 0.01) > 1e-6 ? r.sharpness : 0.0f;
  const bool placed = m_frameSize != QSize(0, 0) && m_framePos != QPoint(0, 0);
  if (placed && (r.bupdate != 0 || m_needsRender || m_trackMode)) renderWindow(r);
  update();
}

void OxStitchWidget::renderWindow(const StitchResult& r) {
  m_needsRender = false;
  computeWindow(r);
  const double s = m_geometry.scale;
  // The picture is made in screen pixels, already scaled, and paintEvent draws it unscaled.
  const int l = int(m_window.width() * s), m = int(m_window.height() * s);
  if (l <= 0 || m <= 0) return;
  QImage rendered(l, m, QImage::Format_RGB888);
  if (rendered.isNull()) return;
  // While the mosaic grows it refuses, and the previous picture stays.
  if (m_processor->mosaic.render(rendered.bits(), l, m, m_window.x(), m_window.y(), m_window.width(),
                                 m_window.height()))
    m_windowImage = rendered;
}

// Finds the part of the canvas that the widget shows, in canvas pixels: 1000 screen pixels at a
// scale of 0.5 cover 2000. Tracking centres it on the frame, otherwise the scroll offset decides.
void OxStitchWidget::computeWindow(const StitchResult& r) {
  const double s = m_geometry.scale > 0 ? m_geometry.scale : 1.0;
  const QSize total = m_geometry.imageSize;
  const int vw = int(width() / s), vh = int(height() / s);
  const int hw = vw / 2, hh = vh / 2;
  const QPoint from = m_trackMode ? QPoint(r.curW / 2 - hw + r.posX, r.curH / 2 - hh + r.posY)
                                  : QPoint(total.width() / 2 - hw + m_geometry.scrollOffset.x(),
                                           total.height() / 2 - hh + m_geometry.scrollOffset.y());
  const auto [left, right] = clampSpan(from.x(), vw, total.width());
  const auto [top, bottom] = clampSpan(from.y(), vh, total.height());
  m_window = QRect(QPoint(left, top), QPoint(right, bottom));
  if (!m_trackMode) return;
  // The offset is taken back from the clamped window, so the shapes, painted by that offset, stay
  // in line with the mosaic at the canvas edges too. The scroll bars work in tenths: an offset of
  // 250 sends 25.
  m_geometry.scrollOffset = QPoint((left + right) / 2, (top + bottom) / 2) - m_geometry.centre;
  emit changeHorScrollValue(m_geometry.scrollOffset.x() / 10);
  emit changeVerScrollValue(m_geometry.scrollOffset.y() / 10);
}

void OxStitchWidget::updateFrame(const void* data, int w, int h) {
  // m_window becomes valid with the first rendered result; before that the frame has no place to
  // be painted.
  if (!data || !m_stitching || !m_window.isValid() || w <= 0 || h <= 0) return;
  if (m_frameImage.isNull() || m_frameImage.size() != QSize(w, h)) m_frameImage = QImage(w, h, QImage::Format_RGB888);
  if (m_frameImage.isNull()) return;
  // The source rows must have QImage's padding to 4 bytes, as whole padded rows are copied.
  std::memcpy(m_frameImage.bits(), data, size_t(h) * size_t(m_frameImage.bytesPerLine()));
  update();
}

void OxStitchWidget::paintFrame(QPainter& painter) {
  const double s = m_geometry.scale;
  painter.save();
  // After these steps the origin is the frame's centre and one unit is one canvas pixel, so the
  // frame, bar and text below are placed around (0, 0).
  painter.translate(rect().center());
  painter.scale(s, s);
  painter.translate(m_framePos.x() + m_frameSize.width() / 2 - (m_window.left() + m_window.right()) / 2,
                    m_framePos.y() + m_frameSize.height() / 2 - (m_window.top() + m_window.bottom()) / 2);
  const QRect frame(QPoint(-m_frameImage.width() / 2, -m_frameImage.height() / 2), m_frameImage.size());
  painter.drawImage(frame.topLeft(), m_frameImage);
  painter.setPen(outlinePen(m_frameColour, 6));
  painter.setBrush(Qt::NoBrush);
  // Moving the outline out by 3, half the pen's width, keeps it around the frame instead of over
  // it.
  painter.drawRect(frame.adjusted(-3, -3, 3, 3));
  if (m_sharpness > 1.1920929e-7f) {
    const QRect box(QPoint(frame.left() - 2, frame.top() - 35), QPoint(frame.right() + 2, frame.top() - 12));
    painter.setPen(outlinePen(kBarGrey, 4));
    painter.drawRect(box);
    // The filled part grows with the sharpness: 0.5 on a frame 200 wide fills 102 of the 204
    // pixels.
    painter.fillRect(QRect(box.topLeft(), QSize(int((frame.width() + 4) * m_sharpness), box.height())), kBarGrey);
  }
  if (m_expanding && s > 0) {
    painter.setPen(Qt::red);
    QFont font = m_labelFont;
    // Dividing by the scale cancels the painter's scaling, so the text keeps its size on screen:
    // at 0.5 the font is set to 40 points.
    font.setPointSizeF(20 / s);
    painter.setFont(font);
    const int line = painter.fontMetrics().height();
    painter.drawText(QRect(frame.left() + 10, frame.bottom() - 10 - line, frame.width() - 20, line), Qt::AlignLeft,
                     langText("ids_stitchexpand"));
  }
  painter.restore();
}

void OxStitchWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(event->rect(), kCanvasGrey);
  const CanvasGeometry& g = m_geometry;
  if (m_stitching) {
    if (!m_windowImage.isNull()) {
      const QRect r = m_windowImage.rect();
      painter.drawImage(rect().center() - QPoint(r.width() / 2, r.height() / 2), m_windowImage);
    }
    if (!m_frameImage.isNull() && m_window.isValid()) paintFrame(painter);
  }
  // From here on the painter works in image coordinates around the centre; the window picture and
  // the frame had to be drawn before this.
  painter.translate(rect().center());
  painter.scale(g.scale, g.scale);
  painter.translate(-g.scrollOffset);
  if (!m_stitching && !m_image.isNull()) painter.drawImage(QRect(-g.centre, g.imageSize), m_image);
  // Shapes are clipped to the image. A width of 800 has its centre at 399 and runs from -399 to
  // 400.
  painter.setClipRect(
      QRect(-g.centre, QPoint(g.imageSize.width() - g.centre.x() - 1, g.imageSize.height() - g.centre.y() - 1)));
  m_manager->paint(&painter);
}

void OxStitchWidget::mousePressEvent(QMouseEvent* event) {
  m_manager->mousePressEvent(event, mapToImage(QPointF(event->pos())));
}

void OxStitchWidget::mouseMoveEvent(QMouseEvent* event) {
  m_manager->mouseMoveEvent(mapToImage(QPointF(event->pos())));
}

void OxStitchWidget::mouseReleaseEvent(QMouseEvent* event) {
  m_manager->mouseReleaseEvent(event, mapToImage(QPointF(event->pos())));
  update();
}

// A double click on a shape is the shape's; on empty canvas it toggles
// tracking.
void OxStitchWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  // The manager also declines the click while a drawing tool is active or when it hits the
  // calibration line, and tracking is toggled then as well.
  if (m_manager->mouseDoubleClickEvent(event, mapToImage(QPointF(event->pos())))) return;
  setTrackMode(!m_trackMode);
}

// The stitched content becomes the canvas's picture; the shapes drawn on the
// moving picture mean nothing on it and go.
void OxStitchWidget::finishStitch() {
  m_needsRender = false;
  // Cleared before setCanvasSize, which then resets the scroll offset to 0 instead of centring on
  // the last frame.
  m_stitching = false;
  m_trackMode = false;
  emit trackModeChanged(false);
  m_manager->destroyAllShapes();
  m_manager->undoStack()->clear();
  if (!m_processor) return;
  // The member is cleared before the stop, so a result arriving late is dropped by
  // showStitchImage. The content is measured after the stop.
  COxProcessor* processor = m_processor;
  m_processor = nullptr;
  processor->stop();
  int x = 0, y = 0, w = 0, h = 0;
  processor->contentRect(x, y, w, h);
  // With no content there is nothing to show, and the canvas gets no picture.
  if (w <= 0 || h <= 0) return;
  setCanvasSize(w, h);
  m_image = QImage(w, h, QImage::Format_RGB888);
  if (m_image.isNull()) {
    OxMessageBox(QWidget::window(), langText("ids_stitchfail"), kMsgOk, kMsgOk).execBox();
    return;
  }
  emit canvasSizeChanged(m_geometry.scale);
  // Source and target have the same size, so the content is rendered at full resolution, whatever
  // the view's scale.
  processor->mosaic.render(m_image.bits(), w, h, x, y, w, h);
  update();
}

OxStitchView::OxStitchView(QWidget* parent) : OxProView(parent) {
  m_canvas = new OxStitchWidget(this);
  adoptCanvas(m_canvas);
  connect(m_canvas, &OxStitchWidget::canvasSizeChanged, this, &OxStitchView::onCanvasSizeChanged);
  connect(m_canvas, &OxStitchWidget::trackModeChanged, this, &OxStitchView::onTrackModeChanged);
  connect(m_canvas, &OxStitchWidget::changeVerScrollValue, verticalBar(), &QScrollBar::setValue);
  connect(m_canvas, &OxStitchWidget::changeHorScrollValue, horizontalBar(), &QScrollBar::setValue);
  // Comes after the connections, so that onTrackModeChanged hears it and disables the scroll bars.
  m_canvas->setTrackMode(true);
}

// Only the end of a run finishes the stitch: closing a view that finished
// earlier must keep the shapes measured on the result since.
void OxStitchView::setProcessing(const bool& processing) {
  // Has to be read before the base class stores the new value.
  const bool wasProcessing = this->processing();
  OxView::setProcessing(processing);
  if (!processing && wasProcessing) m_canvas->finishStitch();
}

// While stitching, the canvas is eight frames each way and the content a
// quarter of it: fitting shows that.
QSize OxStitchView::contentSize() const {
  const QSize s = imageSize();
  if (!processing()) return s;
  return QSize(int(std::lround(s.width() * 0.25)), int(std::lround(s.height() * 0.25)));
}

void OxStitchView::onTrackModeChanged(bool track) {
  // While tracking, computeWindow moves the bars after the frame, so the user cannot.
  verticalBar()->setEnabled(!track);
  horizontalBar()->setEnabled(!track);
}

void OxStitchView::onCanvasSizeChanged(double scale) {
  updateScrollBars(scale);
  emit canvChanged();
}
