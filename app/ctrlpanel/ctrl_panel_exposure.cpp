// The host's side of the exposure, colour and histogram panels: the
// exposure-time slider with its flicker rounding and typed entry, the
// defaults, the enable states that follow automatic exposure, and the live
// histogram that crosses from the library's frame thread.
#include "camera/camera.h"
#include "ctrlpanel/ctrl_panel.h"
#include "imagepro/exposure_values.h"
#include "panels/capture_panel.h"
#include "panels/exp_time_dialog.h"
#include "panels/exposure_panel.h"
#include "panels/hist_panel.h"

namespace {
constexpr int64_t kTriggerExposureTop = 5000000;  // µs
constexpr int kHistogramPanelCode = 9;

bool isDirectShowKind(int kind) { return kind >= kCameraDirectShow && kind <= 6; }
}  // namespace

int64_t OxCtrlPanel::exposureTop() const {
  const ParamsCfg& cfg = m_camera->currentParams();
  return cfg[kParamTriggerExpo].enabled ? kTriggerExposureTop : cfg[kParamExpoTime].maximum;
}

uint32_t OxCtrlPanel::roundExpTime(int64_t t) const {
  if (!m_camera || isDirectShowKind(m_camera->type())) return uint32_t(t < 0 ? 0 : t);
  return roundExposureTime(t, m_expStep, m_camera->currentParams()[kParamExpoTime].minimum, exposureTop());
}

void OxCtrlPanel::applyExposureTime(uint32_t microseconds) {
  const int position = m_camera->expTimeToSlider(int(microseconds));
  m_expPanel->setExposureTime(position, 0, 0);
  m_capturePanel->setExposureTime(position, 0, 0);
  m_camera->setExposureTime(int(microseconds));
}

void OxCtrlPanel::onExpTimeStepChanged(float milliseconds) {
  if (!m_camera || isDirectShowKind(m_camera->type())) return;
  m_expStep = exposureStepMicroseconds(milliseconds);
  applyExposureTime(roundExpTime(m_camera->currentParams()[kParamExpoTime].value));
}

// While the user drags, the camera follows; the slider stays under the hand.
void OxCtrlPanel::onSliderExpTimeChanged(int position) {
  if (m_camera) m_camera->setExposureTime(int(roundExpTime(m_camera->sliderToExpTime(position))));
}

void OxCtrlPanel::onSliderExpTimeReleased() {
  if (m_camera) applyExposureTime(roundExpTime(m_camera->currentParams()[kParamExpoTime].value));
}

void OxCtrlPanel::onValueExpTimeEdit() {
  if (!m_camera) return;
  const ParamEntry& time = m_camera->currentParams()[kParamExpoTime];
  const int kind = m_camera->type();
  OxExpTimeEditDialog dialog(time.value, time.minimum, exposureTop(), kind >= 4 && kind <= 6, this);
  if (dialog.exec() == QDialog::Accepted && m_camera) applyExposureTime(roundExpTime(dialog.value()));
}

void OxCtrlPanel::onExpDftClicked(bool) {
  if (!m_camera) return;
  const ParamsCfg& d = m_camera->defaultParams();
  m_expPanel->setTarget(int(d[kParamAutoExpoTarget].value), 0, 0);
  if (!m_expPanel->isAutoExposure()) {
    applyExposureTime(roundExpTime(d[kParamExpoTime].value));
    m_expPanel->setGain(int(d[kParamExpoGain].value), 0, 0);
  }
  m_expPanel->update();
}

void OxCtrlPanel::onAutoExpStateChanged(bool on) {
  if (!m_camera) return;
  const ParamsCfg& cfg = m_camera->currentParams();
  const bool target = cfg[kParamAutoExpoTarget].enabled, time = cfg[kParamExpoTime].enabled;
  const bool gain = cfg[kParamExpoGain].enabled;
  m_expPanel->setLowLightEnabled(on && cfg[kParamExpoComp].enabled);
  m_expPanel->setTargetEnabled(on && target);
  m_expPanel->setExposureTimeEnabled(!on && time);
  m_expPanel->setGainEnabled(!on && gain);
  m_capturePanel->setItemEnabled(kItemTarget, on && target);
  m_capturePanel->setItemEnabled(kItemExpTime, !on && time);
  m_capturePanel->setItemEnabled(kItemGain, !on && gain);
  onAuxRectChanged();
}

void OxCtrlPanel::onLevelChanged(ushort* low, ushort* high) {
  m_histPanel->setLevels(low, high);
  m_histPanel->update();
}

// Runs on the library's frame thread: it copies the arrays and queues the
// copy; the panel's visibility is an atomic flag, so no lock is taken and
// the frame is never held up by the drawing.
void OxCtrlPanel::histogramCallback(const float* grey, const float* red, const float* green, const float* blue,
                                    void* context) {
  auto* host = static_cast<OxCtrlPanel*>(context);
  if (!host || !host->m_histogramShown.load(std::memory_order_acquire)) return;
  emit host->histogramArrived(histogramBlock(grey, red, green, blue));
}

void OxCtrlPanel::installHistogram() {
  if (!m_camera) return;
  const bool off = m_histPanel->isGroupBoxHidden() && (!m_histPanel->sideBarMode() || m_histPanel->isHidden());
  m_histogramShown.store(!off, std::memory_order_release);
  m_camera->setHistogramCallback(off ? nullptr : &histogramCallback, off ? nullptr : this);
}

void OxCtrlPanel::onHistPanelHideStatusChanged(int type) {
  if (type == kHistogramPanelCode) installHistogram();
}
