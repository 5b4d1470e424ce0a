/*
 * Connects one camera to one live canvas in both directions: frames go from the camera to the
 * picture, dragged regions from the canvas through the view's signals to the camera. showCamera
 * sets up these links and may be called again to change the camera.
 */
#include "live_view.h"

#include "camera/camera.h"
#include "live_canvas.h"

OxVideoView::OxVideoView(QWidget* parent) : OxCanvasView(parent) {
  m_canvas = new OxLiveCanvas(this);
  adoptCanvas(m_canvas);
  connect(m_canvas, &OxLiveCanvas::auxRectChanged, this, &OxVideoView::auxRectChanged);
  connect(m_canvas, &OxLiveCanvas::auxRectChangedFini, this, &OxVideoView::auxRectChangedFini);
}

void OxVideoView::showCamera(OxCamera* camera) {
  // Links in both directions are cut, or the former camera would go on painting here and receiving
  // regions. The guarded pointer is null if that camera has already been destroyed.
  if (m_camera) {
    disconnect(m_camera, nullptr, this, nullptr);
    disconnect(this, nullptr, m_camera, nullptr);
  }
  m_camera = camera;
  if (!camera) return;
  // The direct connection runs the lambda inside the camera's emit, so the raw pixel pointer is
  // handed on before the emit returns.
  connect(
      camera, &OxCamera::frameReady, this,
      [this](const uchar* rgb, int width, int height) { updateFrame(rgb, width, height); }, Qt::DirectConnection);
  connect(this, &OxVideoView::auxRectChanged, camera, &OxCamera::setRegion);
  connect(this, &OxVideoView::auxRectChangedFini, camera, &OxCamera::finishRegion);
}

OxCamera* OxVideoView::camera() const { return m_camera; }

// The save flag is ignored: the view only announces the close.
void OxVideoView::closeView(bool) { emit close(kViewLive); }

bool OxVideoView::writeImage(const QString& path, const bool& withLayer) {
  return m_canvas->saveImage(path, &withLayer);
}

// Frames are copied into the canvas picture row by row as 24-bit RGB, so the
// picture is kept in that format whatever the caller hands in.
void OxVideoView::setImage(const QImage& image) { m_canvas->setImage(image.convertToFormat(QImage::Format_RGB888)); }

void OxVideoView::setAuxRect(int type, const QRect& r) { m_canvas->setAuxRect(type, r); }

void OxVideoView::setAuxRectHidden(int type, const bool& hidden) { m_canvas->setAuxRectHidden(type, hidden); }
