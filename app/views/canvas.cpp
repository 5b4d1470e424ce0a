#include "canvas.h"

#include <QAction>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <cmath>
#include <cstring>

#include "measure/measure_manager.h"

double g_imageWidth = 0;
double g_imageHeight = 0;
double g_drawOffsetX = 0;
double g_drawOffsetY = 0;
int g_liveImageWidth = 0;
int g_liveImageHeight = 0;
double g_liveScale = 1.0;

namespace {
const QColor kCanvasGrey(171, 171, 171);

double roundHalfUp(double v) { return std::floor(v + 0.5); }
}  // namespace

OxWidget::OxWidget(QWidget* parent, bool live) : QWidget(parent), m_live(live) {
  setMouseTracking(true);
  setAutoFillBackground(false);
  m_manager = new OxMeasureManager;
  connect(m_manager, &OxMeasureManager::postMeasureMsg, this, &OxWidget::onRecvMeasureMsg);
  connect(m_manager, &OxMeasureManager::postProfileMsg, this, &OxWidget::onRecvProfileMsg);
  QAction* undo = m_manager->undoStack()->createUndoAction(this, QString());
  undo->setShortcut(QKeySequence("Ctrl+Z"));
  QAction* redo = m_manager->undoStack()->createRedoAction(this, QString());
  redo->setShortcut(QKeySequence("Ctrl+Shift+Z"));
  addAction(undo);
  addAction(redo);
}

OxWidget::~OxWidget() { delete m_manager; }

QPointF OxWidget::mapToImage(QPointF p) const {
  const QPoint c = rect().center();
  double x = (p.x() - c.x()) / m_scale + m_scrollOffset.x() + m_centre.x();
  double y = (p.y() - c.y()) / m_scale + m_scrollOffset.y() + m_centre.y();
  x = qBound(0.0, x, g_imageWidth);
  y = qBound(0.0, y, g_imageHeight);
  return QPointF(roundHalfUp(x), roundHalfUp(y));
}

void OxWidget::adoptSize(QSize size) {
  m_imageSize = size;
  m_centre = QPoint((size.width() - 1) / 2, (size.height() - 1) / 2);
  m_scrollOffset = QPoint(0, 0);
  g_imageWidth = size.width();
  g_imageHeight = size.height();
  if (m_live) {
    g_liveImageWidth = size.width();
    g_liveImageHeight = size.height();
  }
}

void OxWidget::setImage(const QImage& img) {
  if (img.size() != m_imageSize) adoptSize(img.size());
  m_image = img.copy();
  update();
}

void OxWidget::updateFrame(const void* data, int width, int height) {
  if (!data || QSize(width, height) != m_imageSize || m_image.isNull()) return;
  std::memcpy(m_image.bits(), data, size_t(height) * size_t(m_image.bytesPerLine()));
  update();
}

void OxWidget::resetImage(int width, int height) {
  m_image = QImage(qMax(width, 0), qMax(height, 0), QImage::Format_RGB888);
  m_image.fill(kCanvasGrey);
  adoptSize(QSize(width, height));
}

void OxWidget::setOverlayText(const QString& text) {
  m_overlayText = text;
  update();
}

void OxWidget::setScale(double scale) {
  if (std::fabs(m_scale - scale) <= 1e-6) return;
  m_scale = scale;
  if (m_live) g_liveScale = scale;
  update();
}

void OxWidget::syncImageSize() {
  if (m_imageSize != QSize(qRound(g_imageWidth), qRound(g_imageHeight))) {
    g_imageWidth = m_imageSize.width();
    g_imageHeight = m_imageSize.height();
  }
}

QRgb OxWidget::pixelAt(int x, int y) const {
  if (m_image.isNull() || !m_image.valid(x, y)) return 0xff000000;
  return m_image.pixel(x, y);
}

bool OxWidget::saveImage(const QString& path, const bool* withLayer) {
  const QString suffix = path.mid(path.lastIndexOf('.') + 1);
  if (suffix == "fits") return false;  // needs the FITS writer, which this build lacks
  burnText(m_overlayText, &m_image);
  if (withLayer && *withLayer) {
    if (!m_image.save(path, nullptr, 100)) return false;
    m_manager->undoStack()->clear();
    return true;
  }
  m_manager->resetShapes();
  update();
  return m_image.save(path, nullptr, 100);
}

void OxWidget::onRecvMeasureMsg(eMMsg msg, int v1, int v2) {
  switch (int(msg)) {
    case 0: return;
    case 1:
    case 6:
      update();
      emit postCustomMsg(msg, v1);
      return;
    case 2:
      if (v1 == 1 && v2 == 4)
        setCursor(QCursor(QPixmap(":/images/dragMoveCursor.png"), 12, 10));
      else if (v1 == 1 && v2 == 5)
        setCursor(QCursor(QPixmap(":/images/labelMoveCursor.png")));
      else if (v1 == 1 && v2 == 3)
        setCursor(Qt::ArrowCursor);
      else if (v1 == 2 && v2 >= 0 && v2 <= Qt::LastCursor)
        setCursor(Qt::CursorShape(v2));
      return;
    default: emit postCustomMsg(msg, v1);
  }
}

void OxWidget::onRecvProfileMsg(QPointF, QPointF) {}

void burnText(const QString& text, QImage* image) {
  if (text.isEmpty() || !image || image->isNull()) return;
  QPainter painter(image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(20);
  painter.setFont(font);
  painter.setPen(Qt::green);
  painter.drawText(image->rect().adjusted(20, 20, -20, -20), Qt::AlignRight | Qt::AlignBottom,
                   text);
}

OxPresentWidget::OxPresentWidget(bool live, QWidget* parent) : OxWidget(parent, live) {}

void OxPresentWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(event->rect(), kCanvasGrey);
  painter.save();
  painter.translate(rect().center());
  painter.scale(m_scale, m_scale);
  painter.translate(-m_scrollOffset);
  painter.drawImage(QRect(-m_centre, m_imageSize), m_image);
  g_drawOffsetX = -m_centre.x();
  g_drawOffsetY = -m_centre.y();
  painter.setClipRect(QRect(QPoint(-m_centre.x(), -m_centre.y()),
                            QPoint(m_imageSize.width() - m_centre.x() - 1,
                                   m_imageSize.height() - m_centre.y() - 1)));
  m_manager->paint(&painter);
  if (!m_overlayText.isEmpty() && m_scale > 0) {
    painter.setPen(Qt::green);
    QFont font = painter.font();
    font.setWeight(QFont::Bold);
    font.setPointSizeF(10 / m_scale);
    painter.setFont(font);
    const int u = int(20 / m_scale);
    painter.drawText(QRect(0, 0, m_centre.x() - u, m_centre.y() - u),
                     Qt::AlignRight | Qt::AlignBottom, m_overlayText);
  }
  painter.restore();
}

// Positions reach the manager in image pixels, from the event's position
// rounded to whole widget pixels.
QPointF OxPresentWidget::imagePoint(const QMouseEvent* event) const {
  return mapToImage(QPointF(event->pos()));
}

// While a shape is being placed the manager has the mouse first; otherwise
// the region frames of the live view take it first when they join the canvas,
// and everything they leave goes to the manager. Either way the manager sees
// each event once.
void OxPresentWidget::mousePressEvent(QMouseEvent* event) {
  m_manager->mousePressEvent(event, imagePoint(event));
  QWidget::mousePressEvent(event);
}

void OxPresentWidget::mouseMoveEvent(QMouseEvent* event) {
  m_manager->mouseMoveEvent(imagePoint(event));
  event->ignore();
}

void OxPresentWidget::mouseReleaseEvent(QMouseEvent* event) {
  m_manager->mouseReleaseEvent(event, imagePoint(event));
  update();
  event->ignore();
}

void OxPresentWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  m_manager->mouseDoubleClickEvent(event, imagePoint(event));
}
