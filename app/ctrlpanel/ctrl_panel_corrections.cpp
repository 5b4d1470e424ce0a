// The host's side of the correction panels: the dark-field reference is the
// application's own (the camera's accumulator), the flat-field and
// fixed-pattern ones are the library's; the host shows their progress.
#include "camera/camera.h"
#include "common/lang.h"
#include "ctrlpanel/ctrl_panel.h"
#include "panels/correction_panels.h"

void OxCtrlPanel::onDfcCaptureClicked() {
  if (m_camera && m_camera->startDarkFieldCapture(m_dfcPanel->captureCount()))
    m_dfcPanel->setCaptureText(langText("ids_stop"));
}

void OxCtrlPanel::onDfcCaptureCallback(int step, int total) {
  if (total != 0) {
    m_dfcPanel->setProgressText(QString("%1 / %2").arg(uint(step)).arg(uint(total)));
    return;
  }
  m_dfcPanel->setProgressText(" ");
  m_dfcPanel->setCaptureText(langText("ids_capture"));
  emit statusMessage(langText("ids_dfcdone"));
  m_dfcPanel->setStatusEnabled(m_camera && m_camera->hasDarkFrame());
}

void OxCtrlPanel::onDfcEnabled(bool on) {
  if (m_camera) m_camera->setDarkFieldEnabled(on);
}

void OxCtrlPanel::showCorrectionProgress(OxCorrectionPanel* panel, int step, int total) {
  if (total <= 0) {
    panel->setStatusEnabled(true);
    panel->setProgressText(QString());
    return;
  }
  panel->setProgressText(QString("%1 / %2").arg(uint(step)).arg(uint(total)));
}

void OxCtrlPanel::onFfcCapture(int step, int total) { showCorrectionProgress(m_ffcPanel, step, total); }
void OxCtrlPanel::onFpncCapture(int step, int total) { showCorrectionProgress(m_fpncPanel, step, total); }
