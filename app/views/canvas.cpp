#include "canvas.h"

#include <QAction>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <cmath>
#include <cstring>

#include "imagepro/fits_file.h"
#include "imagepro/image_files.h"
#include "imagepro/image_text.h"
#include "measure/measure_layer.h"
#include "measure/shape_burn.h"
#include "measure_manager.h"

namespace {
const QColor kCanvasGrey(171, 171, 171);
}  // namespace

OxWidget::OxWidget(QWidget* parent, bool live) : QWidget(parent), m_live(live) {
  setMouseTracking(true);
  setAutoFillBackground(false);
  setMeasureManager(new OxMeasureManager);
}

OxWidget::~OxWidget() { delete m_manager; }

void OxWidget::setMeasureManager(OxMeasureManager* manager) {
  for (QAction* action : actions()) {
    removeAction(action);
    delete action;
  }
  delete m_manager;
  m_manager = manager;
  m_manager->setGeometry(&m_geometry);
  connect(m_manager, &OxMeasureManager::postMeasureMsg, this, &OxWidget::onRecvMeasureMsg);
  connect(m_manager, &OxMeasureManager::postProfileMsg, this, &OxWidget::onRecvProfileMsg);
  QAction* undo = m_manager->undoStack()->createUndoAction(this, QString());
  undo->setShortcut(QKeySequence("Ctrl+Z"));
  QAction* redo = m_manager->undoStack()->createRedoAction(this, QString());
  redo->setShortcut(QKeySequence("Ctrl+Shift+Z"));
  addAction(undo);
  addAction(redo);
}

QPointF OxWidget::mapToImage(QPointF p) const { return m_geometry.mapToImage(p, rect().center()); }

void OxWidget::setImage(const QImage& img) {
  if (img.size() != m_geometry.imageSize) m_geometry.setImageSize(img.size());
  m_image = img.copy();
  update();
}

void OxWidget::updateFrame(const void* data, int width, int height) {
  if (!data || QSize(width, height) != m_geometry.imageSize || m_image.isNull()) return;
  std::memcpy(m_image.bits(), data, size_t(height) * size_t(m_image.bytesPerLine()));
  update();
}

void OxWidget::resetImage(int width, int height) {
  m_image = QImage(qMax(width, 0), qMax(height, 0), QImage::Format_RGB888);
  m_image.fill(kCanvasGrey);
  m_geometry.setImageSize(QSize(width, height));
}

void OxWidget::setOverlayText(const QString& text) {
  m_overlayText = text;
  update();
}

void OxWidget::setScale(double scale) {
  if (std::fabs(m_geometry.scale - scale) <= 1e-6) return;
  m_geometry.scale = scale;
  update();
}

QRgb OxWidget::pixelAt(int x, int y) const {
  if (m_image.isNull() || !m_image.valid(x, y)) return 0xff000000;
  return m_image.pixel(x, y);
}

// FITS gets the picture alone. Every other format gets the overlay text and
// either the shapes' layer or the shapes burnt in. Burning belongs to the
// file: the open picture keeps its shapes as shapes, still listed and
// editable, and only the overlay text stays in its pixels. The canvas takes
// the new picture only once the file is written, so a failed save loses
// nothing. A live canvas writes the frame it shows: the next frame replaces
// it anyway.
bool OxWidget::saveImage(const QString& path, const bool* withLayer) {
  const QString suffix = path.mid(path.lastIndexOf('.') + 1);
  if (suffix == "fits") return writeFitsImage(path, m_image);
  QImage texted = m_image;
  burnText(m_overlayText, &texted);
  QImage out = texted;
  const QList<OxShape*> shapes = m_manager->shapes();
  const bool layer = withLayer && *withLayer;
  if (!layer) burnShapes(shapes, &out, m_manager->env());
  const LayerWriteResult result =
      layer ? saveImageWithLayer(out, path, m_manager->resolution(), shapes) : saveImageWithLayer(out, path, 0.0, {});
  if (result != LayerWriteResult::kWritten && result != LayerWriteResult::kNothingToWrite) return false;
  if (m_live) return true;
  m_image = texted;
  m_manager->undoStack()->clear();
  update();
  return true;
}

void OxWidget::onRecvMeasureMsg(eMMsg msg, int v1, int v2) {
  switch (int(msg)) {
    case 0:
      return;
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
    default:
      emit postCustomMsg(msg, v1);
  }
}

void OxWidget::onRecvProfileMsg(QPointF, QPointF) {}

OxPresentWidget::OxPresentWidget(bool live, QWidget* parent) : OxWidget(parent, live) {}

void OxPresentWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(event->rect(), kCanvasGrey);
  painter.save();
  const CanvasGeometry& g = m_geometry;
  painter.translate(rect().center());
  painter.scale(g.scale, g.scale);
  painter.translate(-g.scrollOffset);
  painter.drawImage(QRect(-g.centre, g.imageSize), m_image);
  painter.setClipRect(
      QRect(-g.centre, QPoint(g.imageSize.width() - g.centre.x() - 1, g.imageSize.height() - g.centre.y() - 1)));
  m_manager->paint(&painter);
  if (!m_overlayText.isEmpty() && g.scale > 0) {
    painter.setPen(Qt::green);
    QFont font = painter.font();
    font.setWeight(QFont::Bold);
    font.setPointSizeF(10 / g.scale);
    painter.setFont(font);
    const int u = int(20 / g.scale);
    painter.drawText(QRect(0, 0, g.centre.x() - u, g.centre.y() - u), Qt::AlignRight | Qt::AlignBottom, m_overlayText);
  }
  painter.restore();
}

// Positions reach the manager in image pixels, from the event's position
// rounded to whole widget pixels.
QPointF OxPresentWidget::imagePoint(const QMouseEvent* event) const { return mapToImage(QPointF(event->pos())); }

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
