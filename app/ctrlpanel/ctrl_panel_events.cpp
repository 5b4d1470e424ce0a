// What the control-panel host does with each event a camera reports. Codes
// for panels this build does not hold change nothing.
#include "camera/camera.h"
#include "ctrlpanel/ctrl_panel.h"
#include "panels/capture_panel.h"
#include "panels/color_panel.h"
#include "panels/exp_time_dialog.h"
#include "panels/exposure_panel.h"
#include "panels/hist_panel.h"
#include "panels/misc_panel.h"
#include "panels/mode_panels.h"
#include "panels/panel.h"
#include "panels/wb_panel.h"
#include "views/live_view.h"
#include "views/measure_manager.h"

namespace {

// Panel groups repainted by kEvtRepaintPanel, by its value.
constexpr int kRepaintGroups[] = {kGroupCapture, kGroupExposure, kGroupWb, kGroupColor, kGroupMisc};

}  // namespace

// What value means depends on the event code: an error or warning number, a flag, a new setting or
// an index. Setters such as setSharpness() get 0, 0 in the two places where
// fillProcessingAndCooling() passes the minimum and maximum, because an event carries only the
// setting itself.
void OxCtrlPanel::handleEvent(eEvent event, int value) {
  OxCapturePanel* capture = m_capturePanel;
  OxExpPanel* exposure = m_expPanel;
  OxWBPanel* wb = m_wbPanel;
  OxColorPanel* colour = m_colorPanel;
  switch (event) {
    case kEvtError:
      // The camera is closed before errorOccured goes out, so a directly connected slot runs after
      // closeCamera() has returned.
      closeCamera();
      // A device the camera saw leave is a device change the system may
      // never announce: listed still, it would only fail to open again.
      if (value == kCamErrRemoved) enumCameras(false);
      emit errorOccured(eErrors(value));
      break;
    case kEvtWarning:
      emit warnOccured(eWarnings(value));
      break;
    case kEvtDfcEnded:
    case kEvtFfcEnded:
    case kEvtFpncEnded:
      // One handler serves all three codes. It subtracts kEvtDfcEnded from the event and uses the
      // result, 0 to 2, as an array index, so the three codes must stay consecutive and in this
      // order.
      onCorrectionDropped(event);
      break;
    case kEvtAutoExpo:
      exposure->setAutoExposure(value != 0);
      capture->setAutoExposure(value != 0);
      break;
    case kEvtExpoTarget:
      exposure->setTarget(value, 0, 0);
      capture->setTarget(value, 0, 0);
      break;
    case kEvtLowLight:
      exposure->setLowLight(value != 0);
      break;
    case kEvtExpoTime:
      // A time already on display is skipped. m_lastExpTime is shared with showAutoExposureTime(),
      // so both paths must keep it up to date when they write the text.
      if (uint32_t(value) == m_lastExpTime) break;
      m_lastExpTime = uint32_t(value);
      exposure->setExposureTimeText(m_lastExpTime);
      capture->setExposureTimeText(m_lastExpTime);
      break;
    case kEvtExpoGain:
      exposure->setGainText(value);
      capture->setGainText(value);
      break;
    case kEvtAutoGain:
      // The gain chosen by the automatic moves the sliders as well as the text; kEvtExpoGain above
      // rewrites the text alone.
      exposure->setGain(value, 0, 0);
      exposure->setGainText(value);
      capture->setGain(value, 0, 0);
      capture->setGainText(value);
      break;
    case kEvtAutoExpoTime:
      // The reported time goes through the same rounding as a typed or dragged one before it is
      // shown.
      showAutoExposureTime(roundExpTime(value));
      break;
    case kEvtAutoWb:
      wb->setAutoWB(value);
      break;
    case kEvtWbMode:
      showWhiteBalanceMode(value);
      break;
    case kEvtWbTint:
      wb->setTint(value, 0, 0);
      break;
    case kEvtWbTemp:
      wb->setTemperature(value, 0, 0);
      break;
    case kEvtWbRed:
      wb->setRed(value, 0, 0);
      break;
    case kEvtWbGreen:
      wb->setGreen(value, 0, 0);
      break;
    case kEvtWbBlue:
      wb->setBlue(value, 0, 0);
      break;
    case kEvtHue:
      colour->setHue(value, 0, 0);
      break;
    case kEvtSaturation:
      colour->setSaturation(value, 0, 0);
      break;
    case kEvtGamma:
      colour->setGamma(value, 0, 0);
      break;
    case kEvtContrast:
      colour->setContrast(value, 0, 0);
      break;
    case kEvtBrightness:
      colour->setBrightness(value, 0, 0);
      break;
    case kEvtMonochrome:
      m_histPanel->setMonochrome(value);
      break;
    case kEvtHistChannel:
      // Only the low byte names the channel: 0x102 selects channel 2.
      m_histPanel->setChannel(value & 0xFF);
      break;
    case kEvtParamsReloaded:
      onParamsReloaded();
      break;
    case kEvtPowerFreq:
      m_powerPanel->setLightFrequency(value, true);
      break;
    case kEvtBinSkip:
      m_samplePanel->setSampleMode(value, true);
      break;
    case kEvtSharpness:
      m_miscPanel->setSharpness(value, 0, 0);
      break;
    case kEvtDenoise:
      m_miscPanel->setDenoise(value, 0, 0);
      break;
    case kEvtDebayer:
      m_miscPanel->setDebayer(value, false);
      break;
    case kEvtToneMapping:
      m_miscPanel->setToneMapping(value, false);
      break;
    case kEvtShutterMode:
      m_miscPanel->setShutterMode(value);
      break;
    case kEvtTriggerEnded:
      capture->resetTriggerButtons();
      break;
    case kEvtRepaintPanel:
      // The value is used as an index into kRepaintGroups, so anything outside 0 to 4 is dropped
      // here. groupPanel() may also give null, which is skipped.
      if (value >= 0 && value < int(std::size(kRepaintGroups)))
        if (OxPanel* panel = groupPanel(kRepaintGroups[value])) panel->update();
      break;
    case kEvtWaitDialog: {
      // The countdown starts before exec(), which blocks until the dialog closes; handleEvent()
      // does not return to its caller until then.
      OxTimerDialog wait(nullptr);
      wait.startCountdown(value);
      wait.exec();
      break;
    }
    default:
      break;
  }
}

// The balance mode decides which gains and buttons the user can reach; the
// green gain keeps its state.
void OxCtrlPanel::showWhiteBalanceMode(int mode) {
  OxWBPanel* wb = m_wbPanel;
  // An unknown mode leaves every control as it was.
  if (mode < 0 || mode > 2) return;
  // Red and blue can be moved in mode 0 only; modes 1 and 2 both lock them.
  wb->setBlueEnabled(mode == 0);
  wb->setRedEnabled(mode == 0);
  // Mode 1 turns the buttons off as a group and returns, so the two single-button calls below
  // cannot switch one on again.
  if (mode == 1) {
    wb->setButtonsEnabled(false);
    return;
  }
  // Modes 0 and 2 are opposites here: 0 enables the default button and disables the balance
  // button, 2 does the reverse.
  wb->setDefaultEnabled(mode == 0);
  wb->setWBButtonEnabled(mode == 2);
}

// An exposure chosen by automatic exposure moves both sliders.
void OxCtrlPanel::showAutoExposureTime(uint32_t microseconds) {
  // The camera is needed to turn a time into a slider position, so without one m_lastExpTime stays
  // untouched too.
  if (microseconds == m_lastExpTime || !m_camera) return;
  m_lastExpTime = microseconds;
  // Sliders hold positions, not microseconds; the text setters below get the time itself.
  const int position = m_camera->expTimeToSlider(int(microseconds));
  m_expPanel->setExposureTime(position, 0, 0);
  m_expPanel->setExposureTimeText(microseconds);
  m_capturePanel->setExposureTime(position, 0, 0);
  m_capturePanel->setExposureTimeText(microseconds);
}

void OxCtrlPanel::onParamsReloaded() {
  if (!m_camera) return;
  const ParamsCfg& cfg = m_camera->currentParams();
  // The snap index follows the preview resolution only when previewEqualsStill() is false;
  // otherwise the panel keeps its own index.
  if (!m_camera->previewEqualsStill()) m_capturePanel->setSnapResolutionIndex(int(cfg[kParamPreviewRes].value));
  // Done before the test for a view, so the histogram callback is renewed even when there is no
  // live view.
  installHistogram();
  OxView* view = m_liveView;
  if (!view) return;
  if (OxMeasureManager* manager = view->measureManager()) manager->resetShapes();
  // The image size comes from the current frame header, and the fit is made after resetImage() has
  // taken that size, not against the old one.
  const FrameHeader& header = m_camera->frameHeader();
  view->resetImage(header.width, header.height);  // the status bar follows the view
  view->zoomToFit();
  onAuxRectChanged();
}
