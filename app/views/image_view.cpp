#include "image_view.h"

#include <QUndoStack>

#include "canvas.h"
#include "measure_manager.h"
#include "context/context.h"

OxImageView::OxImageView(bool unsaved, QWidget* parent)
    : OxCanvasView(parent), m_unsaved(unsaved) {
  m_canvas = new OxPresentWidget(false, this);
  adoptCanvas(m_canvas);
}

QImage OxImageView::image() const { return m_canvas->image(); }

bool OxImageView::isModified() const {
  return m_unsaved || !m_canvas->measureManager()->undoStack()->isClean();
}

void OxImageView::setImage(const QImage& image) { m_canvas->setImage(image); }

bool OxImageView::writeImage(const QString& path, const bool& withLayer) {
  if (!m_canvas->saveImage(path, &withLayer)) return false;
  m_unsaved = false;
  return true;
}

// Asked to save on close: the user picks the file, so nothing is lost.
void OxImageView::closeView(bool save) {
  if (save) saveImage(false, context() && context()->saveChoices().withLayer);
}
