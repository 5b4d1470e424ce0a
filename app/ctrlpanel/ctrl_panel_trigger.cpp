// The host's side of the trigger panel: a run fires only with a trigger
// time inside the camera's range, and while it runs the controls that would
// disturb it are off.
#include "camera/camera.h"
#include "ctrlpanel/ctrl_panel.h"
#include "panels/correction_panels.h"
#include "panels/mode_panels.h"
#include "panels/trigger_panel.h"
#include "views/live_view.h"

void OxCtrlPanel::onTrigger(eTriggerType type) {
  if (!m_camera || m_capturePanel != m_triggerPanel) return;
  const ParamsCfg& cfg = m_camera->currentParams();
  const ParamEntry& time = cfg[kParamTriggerExpo];
  if (!time.enabled || time.value == 0) return;
  OxCapturePanel* capture = m_capturePanel;
  const bool inRange = time.value >= time.minimum && time.value <= time.maximum;
  if (type != kTriggerStop && !inRange) {
    emit warnOccured(eWarnings(0));
    capture->resetTriggerButtons();
    return;
  }
  if (type == kTriggerStop || (type >= kTriggerSingle && type <= kTriggerLoop)) {
    const bool stop = type == kTriggerStop;
    capture->setItemEnabled(kItemRecord, stop);
    capture->setItemEnabled(kItemPreviewCombo, stop);
    capture->setItemEnabled(kItemGain, stop && cfg[kParamExpoGain].enabled);
    capture->setTriggerEnabled(stop, cfg);
    if (!stop) {
      const int running = type == kTriggerSingle     ? kItemSingleTrigger
                          : type == kTriggerSequence ? kItemSequenceTrigger
                                                     : kItemLoopTrigger;
      capture->setItemEnabled(running, true);
    }
  }
  emit eventTrigger(type);
}

// Corrections need the live picture; the exposure region shows only in video
// mode with automatic exposure.
void OxCtrlPanel::onCaptureModeChanged(bool video) {
  for (OxPanel* panel : std::initializer_list<OxPanel*>{m_dfcPanel, m_ffcPanel, m_fpncPanel})
    panel->setBodyEnabled(video);
  OxVideoView* view = m_liveView;
  if (!view) return;
  const bool power = m_camera && m_camera->currentParams()[kParamPowerFreq].enabled;
  view->setAuxRectHidden(kAuxRectExposure, !video || !m_capturePanel->isAutoExposure());
  m_powerPanel->setBodyEnabled(video && power);
}
