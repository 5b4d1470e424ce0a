// The host's side of the correction panels: the dark-field reference is the
// application's own (the camera's accumulator), the flat-field and
// fixed-pattern ones are the library's; the host shows their progress.
// A finished capture says so on the status line; starting one clears what
// the line said of an earlier action, and a reference that is gone takes
// its message with it.
#include "camera/camera.h"
#include "common/lang.h"
#include "ctrlpanel/ctrl_panel.h"
#include "panels/correction_panels.h"

namespace {
// What the status line says of a captured reference: dark field, flat
// field, fixed pattern, in the order of their events.
constexpr const char* kCapturedKeys[] = {"ids_dfcdone", "ids_ffcdone", "ids_fpncdone"};
}  // namespace

void OxCtrlPanel::onDfcCaptureClicked() {
  if (m_camera && m_camera->startDarkFieldCapture(m_dfcPanel->captureCount())) {
    m_dfcPanel->setCaptureText(langText("ids_stop"));
    emit statusMessage(QString());
  }
}

void OxCtrlPanel::onDfcCaptureCallback(int step, int total) {
  if (total != 0) {
    m_dfcPanel->setProgressText(QString("%1 / %2").arg(uint(step)).arg(uint(total)));
    return;
  }
  m_dfcPanel->setProgressText(" ");
  m_dfcPanel->setCaptureText(langText("ids_capture"));
  emit statusMessage(langText(kCapturedKeys[0]));
  m_dfcPanel->setStatusEnabled(m_camera && m_camera->hasDarkFrame());
}

void OxCtrlPanel::onDfcEnabled(bool on) {
  if (m_camera) m_camera->setDarkFieldEnabled(on);
}

// The library's captures start from their panels' buttons straight at the
// camera; what the status line said before is of an earlier action.
void OxCtrlPanel::onLibraryCorrectionCaptureClicked() { emit statusMessage(QString()); }

void OxCtrlPanel::showCorrectionProgress(OxCorrectionPanel* panel, const char* capturedKey, int step, int total) {
  if (total <= 0) {
    panel->setStatusEnabled(true);
    panel->setProgressText(QString());
    emit statusMessage(langText(capturedKey));
    return;
  }
  panel->setProgressText(QString("%1 / %2").arg(uint(step)).arg(uint(total)));
}

void OxCtrlPanel::onFfcCapture(int step, int total) {
  showCorrectionProgress(m_ffcPanel, kCapturedKeys[1], step, total);
}
void OxCtrlPanel::onFpncCapture(int step, int total) {
  showCorrectionProgress(m_fpncPanel, kCapturedKeys[2], step, total);
}

void OxCtrlPanel::onCorrectionDropped(eEvent event) {
  const int kind = event - kEvtDfcEnded;
  OxCorrectionPanel* const panels[] = {m_dfcPanel, m_ffcPanel, m_fpncPanel};
  OxCorrectionPanel* panel = panels[kind];
  panel->setStatus(false);
  panel->setStatusEnabled(false);
  if (panel == m_dfcPanel) {
    m_dfcPanel->setProgressText(" ");
    m_dfcPanel->setCaptureText(langText("ids_capture"));
  } else {
    panel->setProgressText(QString());  // a capture the drop ended
  }
  emit statusMessageWithdrawn(langText(kCapturedKeys[kind]));
}
