// What the control-panel host does with each event a camera reports. Codes
// for panels this build does not hold change nothing.
#include "camera/camera.h"
#include "ctrlpanel/ctrl_panel.h"
#include "panels/capture_panel.h"
#include "panels/panel.h"
#include "views/live_view.h"
#include "views/measure_manager.h"

namespace {

// Panel groups repainted by kEvtRepaintPanel, by its value.
constexpr int kRepaintGroups[] = {kGroupCapture, kGroupExposure, kGroupWb, kGroupColor, kGroupMisc};

}  // namespace

void OxCtrlPanel::handleEvent(eEvent event, int value) {
  OxCapturePanel* capture = m_capturePanel;
  switch (event) {
    case kEvtError:
      closeCamera();
      emit errorOccured(eErrors(value));
      break;
    case kEvtWarning: emit warnOccured(eWarnings(value)); break;
    case kEvtAutoExpo: capture->setAutoExposure(value != 0); break;
    case kEvtExpoTarget: capture->setTarget(value, 0, 0); break;
    case kEvtExpoTime:
      if (uint32_t(value) == m_lastExpTime) break;
      m_lastExpTime = uint32_t(value);
      capture->setExposureTimeText(m_lastExpTime);
      break;
    case kEvtExpoGain: capture->setGainText(value); break;
    case kEvtAutoGain:
      capture->setGain(value, 0, 0);
      capture->setGainText(value);
      break;
    case kEvtAutoExpoTime: showAutoExposureTime(uint32_t(value)); break;
    case kEvtParamsReloaded: onParamsReloaded(); break;
    case kEvtTriggerEnded: capture->resetTriggerButtons(); break;
    case kEvtRepaintPanel:
      if (value >= 0 && value < int(std::size(kRepaintGroups)))
        if (OxPanel* panel = groupPanel(kRepaintGroups[value])) panel->update();
      break;
    default: break;
  }
}

void OxCtrlPanel::showAutoExposureTime(uint32_t microseconds) {
  if (microseconds == m_lastExpTime || !m_camera) return;
  m_lastExpTime = microseconds;
  const int position = m_camera->expTimeToSlider(int(microseconds));
  m_capturePanel->setExposureTime(position, 0, 0);
  m_capturePanel->setExposureTimeText(microseconds);
}

void OxCtrlPanel::onParamsReloaded() {
  if (!m_camera) return;
  const ParamsCfg& cfg = m_camera->currentParams();
  if (!m_camera->previewEqualsStill())
    m_capturePanel->setSnapResolutionIndex(int(cfg[kParamPreviewRes].value));
  OxView* view = m_liveView;
  if (!view) return;
  if (OxMeasureManager* manager = view->measureManager()) manager->resetShapes();
  const FrameHeader& header = m_camera->frameHeader();
  view->resetImage(header.width, header.height);  // the status bar follows the view
  view->zoomToFit();
  onAuxRectChanged();
}
