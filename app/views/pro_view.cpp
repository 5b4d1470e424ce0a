/*
 * Shows the result of a running process on a canvas, with its measurements, and lets the user move
 * a small preview between the canvas's corners. OxProView answers questions about the result
 * through the canvas that a derived view hands to adoptCanvas, so that call has to come first.
 * Frames take two paths: updateFrame feeds the preview, showFrame replaces the pixels of the
 * result. While the preview is dragged it signals the corner under the mouse, which OxEdfWidget
 * highlights, and on release the layout alignment moves the preview there.
 */
#include "pro_view.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QUndoStack>
#include <cstring>

#include "common/dpi.h"
#include "common/lang.h"
#include "measure_manager.h"

namespace {
const QColor kPreviewGrey(171, 171, 171);
const QColor kHighlight(102, 102, 102, 120);

// The default serves the bottom left corner and also any value that names no corner.
Qt::Alignment cornerAlignment(int position) {
  switch (position) {
    case kPosTopLeft:
      return Qt::AlignTop | Qt::AlignLeft;
    case kPosTopRight:
      return Qt::AlignTop | Qt::AlignRight;
    case kPosBottomRight:
      return Qt::AlignBottom | Qt::AlignRight;
    default:
      return Qt::AlignBottom | Qt::AlignLeft;
  }
}
}  // namespace

OxProView::OxProView(QWidget* parent) : OxView(parent) {}

// The run ends before the view goes, so the result is whole when saved.
void OxProView::closeView(bool save) {
  setProcessing(false);
  // Without save choices the image is saved without its layer.
  if (save) saveImage(false, saveChoices() && saveChoices()->withLayer);
}

QString OxProView::resolutionText() const {
  const double r = m_canvas->measureManager()->resolution();
  // A resolution of 0 or less means there is none and shows as NA; 2.5 shows as 2.50.
  return langText("ids_res") + ": " + (r > 0 ? QString::number(r, 'f', 2) : QString("NA")) + " " +
         langText("IDD_CALIBRATE.pm");
}

bool OxProView::isModified() const { return m_canvas->measureManager()->undoStack()->canUndo() || !m_saved; }

bool OxProView::writeImage(const QString& path, const bool& withLayer) {
  // A failed write leaves m_saved as it was, so an unsaved result still counts as modified.
  if (!m_canvas->saveImage(path, &withLayer)) return false;
  m_saved = true;
  return true;
}

// Sets the base class's pointer. Derived views keep a second m_canvas of their own exact type, and
// both must point to the same widget.
void OxProView::adoptCanvas(OxWidget* canvas) {
  m_canvas = canvas;
  canvasRow()->insertWidget(0, canvas);
  connect(canvas, &OxWidget::postCustomMsg, this, &OxView::customMeasureMsg);
  connect(canvas, qOverload<int*, int, bool>(&OxWidget::postProMsg), this, &OxView::profileMsg);
  connect(canvas->measureManager()->undoStack(), &QUndoStack::canUndoChanged, this, &OxView::canUndoChanged);
}

OxAdditionWidget::OxAdditionWidget(QWidget* parent, int position) : QWidget(parent), m_position(position) {}

// Stores a copy of the frame, reusing the image while the size stays the same. The rows of data
// must be padded as QImage pads them, to a multiple of 4 bytes: a width of 301 takes 904 bytes a
// row, not 903.
void OxAdditionWidget::setFrame(const void* data, int w, int h) {
  if (!data || w <= 0 || h <= 0) return;
  if (QSize(w, h) != m_imageSize) {
    m_image = QImage(w, h, QImage::Format_RGB888);
    if (m_image.isNull()) {
      // The impossible size makes the next frame try the allocation again.
      m_imageSize = QSize(-1, -1);
      return;
    }
    m_image.fill(kPreviewGrey);
    m_imageSize = QSize(w, h);
  }
  std::memcpy(m_image.bits(), data, size_t(h) * size_t(m_image.bytesPerLine()));
  update();
}

void OxAdditionWidget::enterEvent(QEvent*) { setCursor(Qt::OpenHandCursor); }

void OxAdditionWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) setCursor(Qt::ClosedHandCursor);
}

// The first corner of the canvas, in this order, that holds the mouse is
// where the preview would go.
void OxAdditionWidget::mouseMoveEvent(QMouseEvent* event) {
  // The mouse position is mapped to the parent because the corners are laid out in the parent's
  // coordinates. In a canvas of 1000 x 800, a preview of 300 x 200 has its bottom left corner area
  // at (0, 600).
  if (event->buttons() == Qt::NoButton || !parentWidget()) return;
  const QPoint p = mapToParent(event->pos());
  const QSize c = parentWidget()->size();
  const int w = width(), h = height();
  const struct {
    int position;
    QRect rect;
  } corners[] = {{kPosBottomLeft, QRect(0, c.height() - h, w, h)},
                 {kPosTopLeft, QRect(0, 0, w, h)},
                 {kPosTopRight, QRect(c.width() - w, 0, w, h)},
                 {kPosBottomRight, QRect(c.width() - w, c.height() - h, w, h)}};
  for (const auto& corner : corners) {
    if (corner.rect.contains(p)) {
      m_position = corner.position;
      emit regionWillChange(corner.rect);
      return;
    }
  }
  // Outside all corners the release emits nothing, and the preview stays where it is.
  m_position = kPosNone;
}

void OxAdditionWidget::mouseReleaseEvent(QMouseEvent*) {
  setCursor(Qt::OpenHandCursor);
  if (m_position != kPosNone) emit regionDidChange(ePOS(m_position));
}

void OxAdditionWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!m_image.isNull()) painter.drawImage(rect(), m_image);
}

OxEdfWidget::OxEdfWidget(QWidget* parent, int position) : OxPresentWidget(false, parent) {
  m_previewLayout = new QHBoxLayout(this);
  m_previewLayout->setContentsMargins(0, 0, 0, 0);
  m_preview = new OxAdditionWidget(this, position);
  m_preview->setFixedWidth(dpiScaled(300));
  m_previewLayout->addWidget(m_preview, 0, cornerAlignment(position));
  connect(m_preview, &OxAdditionWidget::regionWillChange, this, &OxEdfWidget::onAdditionRegionWillChange);
  connect(m_preview, &OxAdditionWidget::regionDidChange, this, &OxEdfWidget::onAdditionRegionDidChange);
}

// The preview keeps the frame's aspect ratio at its fixed width.
void OxEdfWidget::updatePreview(const void* data, int w, int h) {
  if (!data || w <= 0 || h <= 0) return;
  // A frame of 1600 x 1200 in a preview 300 wide gives a height of 225; fractions are cut off.
  m_preview->setFixedHeight(int(double(m_preview->width()) * h / w));
  m_preview->setFrame(data, w, h);
}

// The undo stack is emptied at the start and at the end of a run, also when closeView ends it, so
// steps from before cannot be undone afterwards.
void OxEdfWidget::setProcessing(const bool& processing) {
  m_preview->setVisible(!processing);
  m_manager->undoStack()->clear();
}

bool OxEdfWidget::showFrame(const void* data, int w, int h) {
  if (!data || m_image.isNull() || QSize(w, h) != m_image.size()) return false;
  const auto* src = static_cast<const uchar*>(data);
  // The source rows are packed while QImage pads its own, so the copy goes row by row: a width of
  // 5 is 15 bytes in the source and 16 in the image.
  const size_t row = size_t(w) * 3;
  for (int y = 0; y < h; ++y) std::memcpy(m_image.scanLine(y), src + row * size_t(y), row);
  update();
  return true;
}

void OxEdfWidget::onAdditionRegionWillChange(QRect rect) {
  m_highlight = rect;
  update();
}

void OxEdfWidget::onAdditionRegionDidChange(ePOS position) {
  // An empty rectangle is invalid, which makes paintEvent skip the highlight.
  m_highlight = QRect();
  update();
  m_previewLayout->setAlignment(m_preview, cornerAlignment(position));
}

void OxEdfWidget::paintEvent(QPaintEvent* event) {
  OxPresentWidget::paintEvent(event);
  if (!m_highlight.isValid()) return;
  QPainter painter(this);
  painter.fillRect(m_highlight, kHighlight);
}

OxEdfView::OxEdfView(QWidget* parent, int position) : OxProView(parent) {
  m_canvas = new OxEdfWidget(this, position);
  adoptCanvas(m_canvas);
}

void OxEdfView::showFrame(const void* data, int w, int h) { m_canvas->showFrame(data, w, h); }

void OxEdfView::setScrollX(const int& x) {
  m_canvas->setScrollX(x);
  m_canvas->update();
}

void OxEdfView::setScrollY(const int& y) {
  m_canvas->setScrollY(y);
  m_canvas->update();
}

void OxEdfView::setProcessing(const bool& processing) {
  OxView::setProcessing(processing);
  m_canvas->setProcessing(processing);
}
