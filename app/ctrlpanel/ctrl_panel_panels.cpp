// The host's panel set: which panels suit the open camera, their values from
// the camera's record, their enabled state and their stored collapsed state.

#include "camera/camera.h"
#include "ctrlpanel/ctrl_panel.h"
#include "panels/black_panels.h"
#include "panels/capture_panel.h"
#include "panels/color_panel.h"
#include "panels/cooling_panels.h"
#include "panels/correction_panels.h"
#include "panels/exposure_panel.h"
#include "panels/frame_panel.h"
#include "panels/hist_panel.h"
#include "panels/misc_panel.h"
#include "panels/mode_panels.h"
#include "panels/trigger_panel.h"
#include "panels/wb_panel.h"

namespace {
const char kStatusGroup[] = "PanelStatus";

struct GroupKey {
  const char* key;
  int collapsedByDefault;
};

// In the order of PanelGroup.
// clang-format off
constexpr GroupKey kGroupKeys[kGroupCount] = {
    {"PanelCamList", 0},  {"PanelCapture", 0},    {"PanelExposure", 1}, {"PanelBb", 1},
    {"PanelBlacklevel", 1}, {"PanelWb", 1},       {"PanelColor", 1},    {"PanelChroma", 1},
    {"PanelFrameSpeed", 1}, {"PanelFlip", 1},     {"PanelPower", 1},    {"PanelSample", 1},
    {"PanelBitdepth", 1}, {"PanelHist", 1},       {"PanelDfc", 1},      {"PanelFfc", 1},
    {"PanelFpnc", 1},     {"PanelMisc", 1},       {"PanelTec", 1},      {"PanelHeat", 1},
    {"PanelGain", 1}};
// clang-format on

// Capture items that follow the panels' enabled state.
// clang-format off
constexpr int kEnabledItems[] = {kItemCapture, kItemRecord, kItemPreviewCombo, kItemModeRadios,
                                 kItemTarget,  kItemExpTime, kItemGain, kItemCustomer};
// clang-format on

bool isCorrectionGroup(int group) { return group == kGroupDfc || group == kGroupFfc || group == kGroupFpnc; }
}  // namespace

OxPanel* OxCtrlPanel::groupPanel(int group) const {
  switch (group) {
    case kGroupCamList:
      return m_camListPanel;
    case kGroupCapture:
      return m_capturePanel;
    case kGroupExposure:
      return m_expPanel;
    case kGroupWb:
      return m_wbPanel;
    case kGroupColor:
      return m_colorPanel;
    case kGroupHist:
      return m_histPanel;
    case kGroupBb:
      return m_bbPanel;
    case kGroupBlacklevel:
      return m_blackLevelPanel;
    case kGroupChroma:
      return m_chromaPanel;
    case kGroupFrameSpeed:
      return m_framePanel;
    case kGroupFlip:
      return m_flipPanel;
    case kGroupPower:
      return m_powerPanel;
    case kGroupSample:
      return m_samplePanel;
    case kGroupBitdepth:
      return m_bitdepthPanel;
    case kGroupMisc:
      return m_miscPanel;
    case kGroupTec:
      return m_tecPanel;
    case kGroupHeat:
      return m_heatPanel;
    case kGroupGain:
      return m_gainPanel;
    case kGroupDfc:
      return m_dfcPanel;
    case kGroupFfc:
      return m_ffcPanel;
    case kGroupFpnc:
      return m_fpncPanel;
    default:
      return nullptr;
  }
}

void OxCtrlPanel::setupPanels() {
  const ParamsCfg cfg = m_camera ? m_camera->currentParams() : ParamsCfg{};
  const int kind = m_camera ? m_camera->type() : kCameraBase;
  if (kind >= kCameraLibrary && kind <= 6) chooseCurrentPanels(kind, cfg);
  m_camListPanel->show();
  m_capturePanel->show();
  // A trigger camera's capture panel carries the exposure controls.
  m_expPanel->setVisible(!m_triggerCamera);
  m_colorPanel->show();
  m_wbPanel->setVisible(m_camera && m_camera->isColor());
  m_histPanel->setVisible(kind == kCameraLibrary);
  showModePanels(kind, cfg);

  m_capturePanel->clearResolutions();
  if (m_camera) {
    for (const QString& text : OxCamera::resolutionTexts(m_camera->resolutions())) {
      m_capturePanel->addPreviewResolution(text);
      m_capturePanel->addSnapResolution(text);
    }
  }
  m_layoutPanels.clear();
  for (OxPanel* panel : m_allPanels)
    if (!panel->isHidden()) m_layoutPanels.append(panel);
  emit panelsLaidOut();
  loadPanelStatus();
  connectCamera();
  fillPanels();
  installHistogram();
}

// Every kind starts from all alternatives hidden; the second library's
// device says which controls its camera has, tested from the widest (gains
// with a region) down; video-class devices with an extension unit have a
// sensor of the camera library's sort, those of type codes 4 to 6 take
// their exposure in milliseconds.
void OxCtrlPanel::chooseCurrentPanels(int kind, const ParamsCfg& cfg) {
  for (OxPanel* panel : std::initializer_list<OxPanel*>{m_normalCapturePanel, m_triggerPanel, m_nExpPanel, m_llExpPanel,
                                                        m_awbPanel, m_twbPanel, m_rgbWbPanels[0], m_rgbWbPanels[1],
                                                        m_roiWbPanel, m_chromaPanels[0], m_chromaPanels[1]})
    panel->hide();
  if (m_customerPanel) m_customerPanel->hide();
  m_triggerCamera = cfg[kParamTriggerExpo].enabled != 0;
  m_capturePanel = m_normalCapturePanel;
  m_expPanel = m_nExpPanel;
  bool inMs = false;
  int chroma = 0;
  if (kind == kCameraLibrary) {
    if (m_triggerCamera) m_capturePanel = m_triggerPanel;
    if (m_customerPanel) m_capturePanel = m_customerPanel;
    m_wbPanel = m_twbPanel;
  } else if (kind == kCameraSecondLib) {
    const uint32_t flags = m_cameras.secondLibraryFlags();
    if (flags & 0x800) {
      m_wbPanel = m_roiWbPanel;
    } else if (flags & 0x40) {
      m_wbPanel = m_rgbWbPanels[0];
    } else if (flags & 0x20) {
      m_expPanel = m_llExpPanel;
      m_wbPanel = m_awbPanel;
    } else {
      m_wbPanel = m_twbPanel;
    }
  } else if (kind == kCameraDirectShow) {
    const bool sensor = m_camera->hasSensorControl();
    if (!sensor) m_expPanel = m_llExpPanel;
    m_wbPanel = sensor ? static_cast<OxWBPanel*>(m_rgbWbPanels[0]) : m_awbPanel;
    chroma = -1;
  } else {
    inMs = true;
    m_wbPanel = kind == 6 ? static_cast<OxWBPanel*>(m_roiWbPanel) : m_rgbWbPanels[1];
    chroma = kind == 6 ? 0 : 1;
  }
  m_expPanel->expTimeInMs = inMs;
  // Video-class cameras keep the chroma panel they had, out of sight.
  if (chroma >= 0) m_chromaPanel = m_chromaPanels[chroma];
  m_chromaPanelShown = chroma >= 0 && kind != 5 && cfg[kParamMonochrome].enabled != 0;
}

void OxCtrlPanel::fillPanels() {
  if (!m_camera) return;
  const ParamsCfg& cfg = m_camera->currentParams();
  OxCapturePanel* capture = m_capturePanel;
  const ParamEntry& target = cfg[kParamAutoExpoTarget];
  const ParamEntry& time = cfg[kParamExpoTime];
  const ParamEntry& gain = cfg[kParamExpoGain];
  const bool autoExpo = cfg[kParamAutoExpo].value != 0;
  capture->expTimeEntryAllowed = cfg[kParamExpoTimeTyped].enabled != 0;
  capture->setItemEnabled(kItemCapture, true);
  capture->setItemEnabled(kItemRecord, true);
  capture->setPreviewResolutionIndex(int(cfg[kParamPreviewRes].value));
  capture->setSnapResolutionIndex(int(cfg[kParamSnapRes].value));
  capture->setVideoMode(true);
  capture->setRecordState(false);
  capture->setItemEnabled(kItemModeRadios, true);
  capture->setItemEnabled(kItemCustomer, true);
  capture->setItemEnabled(kItemTarget, target.enabled && autoExpo);
  capture->setItemEnabled(kItemExpTime, time.enabled);
  capture->setItemEnabled(kItemGain, gain.enabled);

  const ParamEntry& trigger = cfg[kParamTriggerExpo];
  const int top = trigger.enabled ? 5000000 : int(time.maximum);
  int sliderMin = 0, sliderMax = 0;
  m_camera->setExpTimeRange(int(time.minimum), top, &sliderMin, &sliderMax);
  const int position = m_camera->expTimeToSlider(int(time.value));
  fillExposureAndColour(cfg);
  OxExpPanel* exposure = m_expPanel;
  exposure->setExposureTime(position, sliderMin, sliderMax);
  exposure->setExposureTimeText(uint32_t(time.value));
  exposure->setGain(int(gain.value), int(gain.minimum), int(gain.maximum));
  exposure->setAutoExposure(autoExpo);
  exposure->setLowLight(cfg[kParamExpoComp].value != 0);
  capture->setTarget(int(target.value), int(target.minimum), int(target.maximum));
  capture->setExposureTime(position, sliderMin, sliderMax);
  capture->setExposureTimeText(uint32_t(time.value));
  capture->setGain(int(gain.value), int(gain.minimum), int(gain.maximum));
  capture->setAutoExposure(autoExpo);
  capture->setTriggerTime(uint64_t(trigger.value), uint64_t(trigger.maximum));
  capture->setTriggerCount(int(cfg[kParamTriggerNumber].value));
  const ParamEntry& flags = cfg[kParamModelFlags];
  capture->setTriggerSources(uint64_t(flags.value), flags.enabled);
  const ParamEntry& source = cfg[kParamTriggerSource];
  capture->setTriggerSource(int(source.value), source.enabled);
  const ParamEntry& focus = cfg[kParamFocus];
  capture->setFocusPosition(int(focus.value), int(focus.minimum), int(focus.maximum));
  const ParamEntry& light = cfg[kParamLight];
  capture->setLightLevel(int(light.value), int(light.minimum), int(light.maximum));
  fillBalanceAndHistogram(cfg);
  fillModes(cfg);
  fillProcessingAndCooling(cfg);
}

// The exposure panel's enable states and target, and the colour panel.
void OxCtrlPanel::fillExposureAndColour(const ParamsCfg& cfg) {
  OxExpPanel* exposure = m_expPanel;
  const bool autoExpo = cfg[kParamAutoExpo].value != 0;
  const ParamEntry& target = cfg[kParamAutoExpoTarget];
  exposure->expTimeEditable = cfg[kParamExpoTimeTyped].enabled != 0;
  exposure->setTargetEnabled(target.enabled && autoExpo);
  exposure->setExposureTimeEnabled(cfg[kParamExpoTime].enabled);
  exposure->setGainEnabled(cfg[kParamExpoGain].enabled);
  exposure->setLowLightEnabled(cfg[kParamExpoComp].enabled);
  exposure->setAutoEnabled(cfg[kParamAutoExpo].enabled);
  exposure->setTarget(int(target.value), int(target.minimum), int(target.maximum));

  OxColorPanel* colour = m_colorPanel;
  const struct {
    int index;
    void (OxColorPanel::*enable)(bool);
    void (OxColorPanel::*set)(int, int, int);
  } rows[] = {{kParamHue, &OxColorPanel::setHueEnabled, &OxColorPanel::setHue},
              {kParamSaturation, &OxColorPanel::setSaturationEnabled, &OxColorPanel::setSaturation},
              {kParamBrightness, &OxColorPanel::setBrightnessEnabled, &OxColorPanel::setBrightness},
              {kParamContrast, &OxColorPanel::setContrastEnabled, &OxColorPanel::setContrast},
              {kParamGamma, &OxColorPanel::setGammaEnabled, &OxColorPanel::setGamma}};
  for (const auto& r : rows) (colour->*r.enable)(cfg[r.index].enabled);
  for (const auto& r : rows)
    (colour->*r.set)(int(cfg[r.index].value), int(cfg[r.index].minimum), int(cfg[r.index].maximum));
}

void OxCtrlPanel::fillBalanceAndHistogram(const ParamsCfg& cfg) {
  OxWBPanel* wb = m_wbPanel;
  wb->setAutoEnabled(cfg[kParamAutoWb].enabled);
  wb->setTemperatureEnabled(cfg[kParamWbTemp].enabled);
  wb->setTintEnabled(cfg[kParamWbTint].enabled);
  wb->setRedEnabled(cfg[kParamWbRed].enabled);
  wb->setGreenEnabled(cfg[kParamWbGreen].enabled);
  wb->setBlueEnabled(cfg[kParamWbBlue].enabled);
  const struct {
    int index;
    void (OxWBPanel::*set)(int, int, int);
  } rows[] = {{kParamWbTemp, &OxWBPanel::setTemperature},
              {kParamWbTint, &OxWBPanel::setTint},
              {kParamWbRed, &OxWBPanel::setRed},
              {kParamWbGreen, &OxWBPanel::setGreen},
              {kParamWbBlue, &OxWBPanel::setBlue}};
  for (const auto& r : rows)
    (wb->*r.set)(int(cfg[r.index].value), int(cfg[r.index].minimum), int(cfg[r.index].maximum));
  wb->setAutoWB(int(cfg[kParamAutoWb].value));
  m_histPanel->setMonochrome(int(cfg[kParamMonochrome].value));
}

void OxCtrlPanel::enablePanels(bool on) {
  for (int item : kEnabledItems) m_capturePanel->setItemEnabled(item, on);
  m_capturePanel->setItemEnabled(kItemSnapCombo, on && m_camera && m_camera->previewEqualsStill());
  const bool triggerMode = m_capturePanel->isTriggerMode();
  for (int group = kGroupExposure; group < kGroupCount; ++group) {
    if (OxPanel* panel = groupPanel(group)) panel->setBodyEnabled(on && !(isCorrectionGroup(group) && triggerMode));
  }
}

void OxCtrlPanel::loadPanelStatus() {
  for (int group = 0; group < kGroupCount; ++group) {
    OxPanel* panel = groupPanel(group);
    if (!panel) continue;
    const GroupKey& k = kGroupKeys[group];
    const int v = readCameraSettingClamped(kStatusGroup, k.key, k.collapsedByDefault, 0, 1);
    if ((v != 0) != panel->isGroupBoxHidden()) panel->hideGroupBox();
  }
  enablePanels(true);
}

void OxCtrlPanel::savePanelStatus() {
  for (int group = 0; group < kGroupCount; ++group) {
    if (OxPanel* panel = groupPanel(group))
      writeCameraSetting(kStatusGroup, kGroupKeys[group].key, panel->isGroupBoxHidden() ? 1 : 0);
  }
}
