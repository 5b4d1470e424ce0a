// The control-panel host's side of the camera connections.
#include "camera/camera.h"
#include "ctrlpanel/camera_connections.h"
#include "ctrlpanel/ctrl_panel.h"
#include "panels/panel.h"

namespace {

QObject* resolveRole(OxCtrlPanel* host, int role) {
  switch (role) {
    case kRoleCamera: return host->camera();
    case kRoleHost: return host;
    default: return host->groupPanel(role);
  }
}

}  // namespace

void OxCtrlPanel::connectCamera() {
  disconnectCamera();
  if (!m_camera) return;
  applyCameraConnections([this](int role) { return resolveRole(this, role); }, true);
}

void OxCtrlPanel::disconnectCamera() {
  if (!m_camera) return;
  applyCameraConnections([this](int role) { return resolveRole(this, role); }, false);
}
