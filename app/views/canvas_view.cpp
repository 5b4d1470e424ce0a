/*
 * Forwards view operations to a single canvas widget and relays the signals of that canvas and its
 * undo stack as signals of the view. The canvas arrives through adoptCanvas, and the other methods
 * use it without a null test, so a derived view must adopt its canvas before anything else is
 * called. The canvas holds the scale, scroll position and picture; the view keeps no copy that
 * could fall out of step.
 */
#include "canvas_view.h"

#include <QHBoxLayout>
#include <QUndoStack>

#include "canvas.h"
#include "measure_manager.h"

OxCanvasView::OxCanvasView(QWidget* parent) : OxView(parent) {}

void OxCanvasView::adoptCanvas(OxPresentWidget* canvas) {
  m_present = canvas;
  canvasRow()->insertWidget(0, canvas);
  connect(canvas, &OxWidget::postCustomMsg, this, &OxView::customMeasureMsg);
  connect(canvas, qOverload<int*, int, bool>(&OxWidget::postProMsg), this, &OxView::profileMsg);
  // The connection is to the undo stack that the manager returns at this moment.
  connect(canvas->measureManager()->undoStack(), &QUndoStack::canUndoChanged, this, &OxView::canUndoChanged);
}

// A new image size changes what the status bar shows for the view.
void OxCanvasView::resetImage(int w, int h) {
  m_present->resetImage(w, h);
  // Sent after the canvas has taken the new size, so a receiver that asks for imageSize gets the
  // new one.
  emit canvChanged();
}
OxMeasureManager* OxCanvasView::measureManager() { return m_present->measureManager(); }
QPointF OxCanvasView::viewCentre() const { return m_present->viewCentre(); }
double OxCanvasView::scale() const { return m_present->scale(); }
void OxCanvasView::setOverlayText(const QString& text) { m_present->setOverlayText(text); }
QString OxCanvasView::overlayText() const { return m_present->overlayText(); }
void OxCanvasView::setScale(const double& scale) { m_present->setScale(scale); }
QSize OxCanvasView::imageSize() const { return m_present->imageSize(); }
QPoint OxCanvasView::scrollOffset() const { return m_present->scrollOffset(); }
QSize OxCanvasView::viewportSize() const { return m_present->size(); }

void OxCanvasView::updateFrame(const void* data, int w, int h) { m_present->updateFrame(data, w, h); }

void OxCanvasView::setScrollX(const int& x) {
  m_present->setScrollX(x);
  m_present->update();
}

void OxCanvasView::setScrollY(const int& y) {
  m_present->setScrollY(y);
  m_present->update();
}
