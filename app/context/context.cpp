/*
 * Setters store before they signal, so a directly connected slot already reads the new value;
 * after viewOpened, a parent on the view means somebody took it.
 */
#include "context/context.h"

OxContext::OxContext(QObject* parent) : QObject(parent) {}

void OxContext::setCurrentCamera(OxCamera* camera) {
  if (m_camera == camera) return;
  m_camera = camera;
  emit currentCameraChanged(camera);
}

void OxContext::setCurrentView(OxView* view) {
  if (m_view == view) return;
  m_view = view;
  emit currentViewChanged(view);
}

bool OxContext::openView(OxView* view, const ViewPlacement& placement) {
  if (!view) return false;
  emit viewOpened(view, placement);
  if (view->parent()) return true;
  delete view;
  return false;
}
