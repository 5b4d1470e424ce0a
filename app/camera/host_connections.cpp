// The control-panel host's side of the camera connections.
#include "camera/camera.h"
#include "camera/camera_connections.h"
#include "panels/panel.h"
#include "shell/ctrl_panel.h"
#include "shell/main_window.h"

namespace {

QObject* resolveRole(OxCtrlPanel* host, int role) {
  switch (role) {
    case kRoleCamera: return host->camera();
    case kRoleHost: return host;
    case kRoleMainWindow: return g_mainWindow;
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
