// The host's side of the mode, frame speed, black point, image processing
// and cooling panels: building them, which of them suit the open camera,
// their values from its record, and the ranges that follow its bit depth
// and frame-rate limits.
#include <QComboBox>
#include <QLabel>
#include <QSlider>

#include "camera/camera.h"
#include "common/lang.h"
#include "ctrlpanel/ctrl_panel.h"
#include "panels/black_panels.h"
#include "panels/cooling_panels.h"
#include "panels/correction_panels.h"
#include "panels/frame_panel.h"
#include "panels/misc_panel.h"
#include "panels/mode_panels.h"

// Panels are built once here; showModePanels() and the fill methods below dereference them without
// a null test, so this must have run first.
void OxCtrlPanel::buildModePanels() {
  m_blackLevelPanel = new OxBlackLevelPanel(this);
  m_bbPanel = new OxBBPanel(this);
  m_powerPanel = new OxPowerPanel(this);
  m_framePanel = new OxFramePanel(this);
  m_chromaPanels[0] = new OxChromaPanel(this, 0);
  m_chromaPanels[1] = new OxChromaPanel(this, 1);
  m_chromaPanels[1]->hide();
  // m_chromaPanel is the chroma panel the other methods here use. It must be set before the loop
  // below, which hides the group box of this one only; the second chroma panel is hidden as a
  // whole.
  m_chromaPanel = m_chromaPanels[0];
  m_flipPanel = new OxFlipPanel(this);
  m_samplePanel = new OxSamplePanel(this);
  m_bitdepthPanel = new OxBitdepthPanel(this);
  m_tecPanel = new OxTecPanel(this);
  m_heatPanel = new OxHeatPanel(this);
  m_miscPanel = new OxMiscPanel(this);
  m_gainPanel = new OxGainPanel(this);
  m_dfcPanel = new OxDfcPanel(this);
  m_ffcPanel = new OxFfcPanel(this);
  m_fpncPanel = new OxFpncPanel(this);
  for (OxPanel* panel : std::initializer_list<OxPanel*>{
           m_bbPanel, m_blackLevelPanel, m_powerPanel, m_framePanel, m_chromaPanel, m_flipPanel, m_samplePanel,
           m_bitdepthPanel, m_tecPanel, m_heatPanel, m_miscPanel, m_gainPanel, m_dfcPanel, m_ffcPanel, m_fpncPanel})
    panel->hideGroupBox();
}

// Panels appear only where the camera's record has their settings.
void OxCtrlPanel::showModePanels(int kind, const ParamsCfg& cfg) {
  const auto on = [&cfg](int i) { return cfg[i].enabled != 0; };
  // For a kind outside this range the chroma panel's visibility is left as it was, not switched
  // off.
  if (kind >= kCameraLibrary && kind <= 6) m_chromaPanel->setVisible(m_chromaPanelShown);
  m_bbPanel->show();
  m_blackLevelPanel->setVisible(on(kParamCap11));
  m_samplePanel->setVisible(on(kParamBinSkip));
  // Two settings share this panel. Without a bit depth setting, a pixel format maximum of 1 keeps
  // it hidden and a maximum of 2 shows it.
  m_bitdepthPanel->setVisible(on(kParamBitDepth) || (on(kParamPixelFormat) && cfg[kParamPixelFormat].maximum > 1));
  m_miscPanel->setVisible(on(kParamSharpness) || on(kParamDenoise));
  m_flipPanel->setVisible(on(kParamHFlip) || on(kParamVFlip));
  m_powerPanel->setVisible(on(kParamPowerFreq));
  m_framePanel->setVisible(on(kParamFrameSpeed));
  m_tecPanel->setVisible(on(kParamTecTarget) || on(kParamFanSpeed));
  m_heatPanel->setVisible(on(kParamHeat));
  m_gainPanel->setVisible(on(kParamConvGain));
  // The corrections are the camera library's (and the application's dark field on its frames).
  const bool library = m_camera && m_camera->type() == kCameraLibrary;
  // This test reads the open camera's type, not the kind argument, so with no camera all three
  // panels are hidden.
  for (OxPanel* panel : std::initializer_list<OxPanel*>{m_dfcPanel, m_ffcPanel, m_fpncPanel})
    panel->setVisible(library);
}

void OxCtrlPanel::fillModes(const ParamsCfg& cfg) {
  // Remembered beyond this call: onDefBlackBalance() and onSetBlackBalanceValue() use it to choose
  // between the single grey value and the three colour ones.
  m_greyBlackBalance = !cfg[kParamCap10].enabled;
  if (m_greyBlackBalance)
    m_bbPanel->showGrayControls();
  else
    m_bbPanel->showColorControls();
  if (cfg[kParamPreciseFps].enabled) {
    m_framePanel->showBandwidth();
    m_framePanel->bandwidthSlider()->setValue(int(cfg[kParamBandwidth].value));
    m_framePanel->bandwidthValueLabel()->setText(QString::number(cfg[kParamBandwidth].value));
    // The slider holds tenths of a frame per second and the label divides by ten: 305 is shown as
    // 30.5 and 300 as 30.
    m_framePanel->frameRateSlider()->setValue(int(cfg[kParamPreciseFps].value));
    m_framePanel->frameRateValueLabel()->setText(QString::number(cfg[kParamPreciseFps].value / 10.0, 'g', 6));
  } else {
    m_framePanel->showSpeedLevel();
  }
  // The speed level is filled in either case, even while the bandwidth controls are the ones
  // shown.
  const ParamEntry& speed = cfg[kParamFrameSpeed];
  m_framePanel->setFrameSpeed(int(speed.value), int(speed.minimum), int(speed.maximum));
  m_chromaPanel->setColorMode(cfg[kParamMonochrome].value == 0);
  m_samplePanel->setSampleMode(int(cfg[kParamBinSkip].value), true);
  if (cfg[kParamPixelFormat].enabled) m_bitdepthPanel->showPixelFormatChoice();
  // When a camera has both settings, the bit depth choice is asked for last, after the pixel
  // format choice.
  if (cfg[kParamBitDepth].enabled) {
    m_bitdepthPanel->setBitDepth(int(cfg[kParamBitDepth].maximum), int(cfg[kParamBitDepth].value), true);
    m_bitdepthPanel->showBitDepthChoice();
  }
  m_powerPanel->setLightFrequency(int(cfg[kParamPowerFreq].value), true);
  m_flipPanel->setVFlipEnabled(cfg[kParamVFlip].enabled);
  m_flipPanel->setHFlipEnabled(cfg[kParamHFlip].enabled);
  m_flipPanel->setVFlip(cfg[kParamVFlip].value != 0);
  m_flipPanel->setHFlip(cfg[kParamHFlip].value != 0);
  if (cfg[kParamConvGain].enabled) {
    // The main entry only opens this block; which alternative is enabled decides both the mode and
    // the entry the value is read from. Alt1 wins over Alt2, so with both enabled the mode is 2
    // and the Alt2 value is not used.
    if (cfg[kParamConvGainAlt1].enabled)
      m_gainPanel->setGainMode(2, int(cfg[kParamConvGainAlt1].value), true);
    else if (cfg[kParamConvGainAlt2].enabled)
      m_gainPanel->setGainMode(1, int(cfg[kParamConvGainAlt2].value), true);
    else
      m_gainPanel->setGainMode(0, int(cfg[kParamConvGain].value), true);
  }
}

void OxCtrlPanel::fillProcessingAndCooling(const ParamsCfg& cfg) {
  // Passes value, minimum and maximum of one record entry to a setter, each narrowed to int, so
  // the three always come from the same entry.
  const auto range = [&cfg](int i, auto setter) {
    setter(int(cfg[i].value), int(cfg[i].minimum), int(cfg[i].maximum));
  };
  m_tecPanel->setTecEnabled(cfg[kParamTecSwitch].enabled);
  m_tecPanel->setFanEnabled(cfg[kParamFanSpeed].enabled);
  range(kParamTecTarget, [this](int v, int lo, int hi) { m_tecPanel->setTargetTemperature(v, lo, hi); });
  m_tecPanel->setTecOn(cfg[kParamTecSwitch].value != 0);
  range(kParamFanSpeed, [this](int v, int lo, int hi) { m_tecPanel->setFanSpeed(v, lo, hi); });
  range(kParamHeat, [this](int v, int lo, int hi) { m_heatPanel->setHeatLevel(v, lo, hi); });

  OxMiscPanel* misc = m_miscPanel;
  misc->setSharpnessEnabled(cfg[kParamSharpness].enabled);
  misc->setDenoiseEnabled(cfg[kParamDenoise].enabled);
  misc->setLowNoiseEnabled(cfg[kParamCap34].enabled);
  misc->setDebayerEnabled(cfg[kParamDebayer].enabled);
  // The value is applied only where the setting exists; elsewhere the control is disabled and
  // keeps what it showed. Tone mapping below works the same way.
  if (cfg[kParamDebayer].enabled) misc->setDebayer(int(cfg[kParamDebayer].value), true);
  misc->setToneMappingEnabled(cfg[kParamToneMapping].enabled);
  if (cfg[kParamToneMapping].enabled) misc->setToneMapping(int(cfg[kParamToneMapping].value), true);
  // The list is rebuilt on each fill; without clearing it first, a second fill would add the same
  // entries again.
  misc->clearShutterModes();
  // At most one of these two base modes is added, with kParamCap38 taking precedence. The entry
  // after them is independent, so the list ends up with zero, one or two modes, the base one
  // first.
  if (cfg[kParamCap38].enabled)
    misc->addShutterMode(langText("ids_glsh"));
  else if (cfg[kParamCap39].enabled)
    misc->addShutterMode(langText("ids_rosh"));
  if (cfg[kParamShutterMode].enabled) misc->addShutterMode(langText("ids_globalrs"));
  misc->setAntiShutterEnabled(cfg[kParamAntiShutter].enabled);
  range(kParamSharpness, [misc](int v, int lo, int hi) { misc->setSharpness(v, lo, hi); });
  range(kParamDenoise, [misc](int v, int lo, int hi) { misc->setDenoise(v, lo, hi); });
}

// The frame-rate and pixel-format links belong to the camera that closes.
void OxCtrlPanel::dropCameraLinks() {
  for (QMetaObject::Connection* c : {&m_frameRateToHost, &m_frameRateToCamera, &m_pixelFormatToCamera}) {
    // Disconnecting an empty handle does nothing, so links that were never made need no test. The
    // handle is then emptied because UpdateFrameRange() and OnsetPrePixelFormat() connect only
    // when they find it empty; a stale one could leave the next camera without its link.
    disconnect(*c);
    *c = QMetaObject::Connection();
  }
}

void OxCtrlPanel::onDefBlackBalance(bool) {
  if (m_greyBlackBalance) {
    m_bbPanel->setValue(OxBBPanel::kGray, 0);
    return;
  }
  for (auto c : {OxBBPanel::kRed, OxBBPanel::kGreen, OxBBPanel::kBlue}) m_bbPanel->setValue(c, 0);
}

// Values the camera found: shown without being sent back to it.
void OxCtrlPanel::onSetBlackBalanceValue(unsigned short* values) {
  // A null array changes nothing. Otherwise it must hold at least one value in grey mode and three
  // in colour mode, ordered as channels 0, 1 and 2 of OxBBPanel::Channel.
  if (!values) return;
  const bool blocked = m_bbPanel->blockSignals(true);
  if (m_greyBlackBalance) {
    m_bbPanel->setValue(OxBBPanel::kGray, values[0]);
  } else {
    for (int i = 0; i < 3; ++i) m_bbPanel->setValue(OxBBPanel::Channel(i), values[i]);
  }
  // Restores the earlier blocking state instead of plain false, so a block set by a caller stays
  // in force.
  m_bbPanel->blockSignals(blocked);
}

void OxCtrlPanel::UpdateBlackBalanceRange(int bitdepth, int mode, bool pixelFormats) {
  // Mode 0 means 8 bits whatever the depth says. At 12 bits, a mode above 0 gives the range 0 to
  // 4095 and mode 0 gives 0 to 255.
  const int bits = mode > 0 ? bitdepth : 8;
  if (bits < 8 || bits > 16) return;  // no range a slider could hold
  // The shift comes from bitdepth even in mode 0, so going down undoes going up: at 12 bits the
  // shift is 4, 10 becomes 160, and 160 becomes 10 again.
  const int shift = qBound(0, bitdepth - 8, 8);
  const OxBBPanel::Channel order[] = {OxBBPanel::kGray, OxBBPanel::kRed, OxBBPanel::kGreen, OxBBPanel::kBlue};
  int values[4];
  for (int i = 0; i < 4; ++i) {
    // Each value is read before its range changes, so that a narrower range cannot cut it down
    // before it is scaled.
    values[i] = m_bbPanel->value(order[i]);
    m_bbPanel->setRange(order[i], 0, (1 << bits) - 1);
  }
  // With pixel formats, a value is scaled only when the mode crosses between zero and non-zero,
  // which is why m_previousBitMode is compared here and updated only after both tests.
  const bool up = pixelFormats ? (mode != 0 && m_previousBitMode == 0) : mode != 0;
  const bool down = pixelFormats ? (mode == 0 && m_previousBitMode != 0) : mode == 0;
  for (int& v : values) v = up ? v << shift : down ? v >> shift : 0;
  if (pixelFormats) m_previousBitMode = mode;
  for (int i = 0; i < 4; ++i) m_bbPanel->setValue(order[i], values[i]);
}

void OxCtrlPanel::onBlackBlanceValueChanged(int value) {
  m_blackLevelPanel->valueLabel->setText(QString::number(value));
}

void OxCtrlPanel::UpdateBlackLevelRange(int bitdepth, int mode, bool) {
  QSlider* slider = m_blackLevelPanel->levelSlider;
  // Read before setRange(), which clamps the slider. From 12 bits to mode 0, a value of 496 would
  // first be cut to 31 and then shifted to 1; read here, it becomes 496 >> 4 = 31.
  const int value = slider->value();
  const int bits = mode > 0 ? bitdepth : 8;
  if (bits == 8 || bits == 10 || bits == 11 || bits == 12 || bits == 14 || bits == 16) {
    // The top is 31 at 8 bits and doubles with each further bit: 124 at 10 bits, 496 at 12, 7936
    // at 16. Other depths keep the old range and label.
    const int maximum = 31 << (bits - 8);
    slider->setRange(0, maximum);
    m_blackLevelPanel->maximumLabel->setText(QString::number(maximum));
  }
  const int shift = qBound(0, bitdepth - 8, 8);
  slider->setValue(mode != 0 ? value << shift : value >> shift);
}

// Precise frame rate in tenths of a frame per second.
void OxCtrlPanel::UpdateFrameRange(int minimum, int maximum, int current) {
  QSlider* slider = m_framePanel->frameRateSlider();
  // On the first call for a camera the range is set before the links below exist, so a value
  // clamped by the new range is not sent to it.
  slider->setRange(minimum, maximum);
  slider->setTickInterval(1);
  if (!m_frameRateToHost)
    m_frameRateToHost = connect(slider, &QSlider::valueChanged, this, &OxCtrlPanel::OnPFRValueChange);
  // Connected once per camera; without the test on the handle, each new range would add another
  // link and one move of the slider would reach the camera several times.
  if (!m_frameRateToCamera && m_camera)
    m_frameRateToCamera = connect(slider, &QSlider::valueChanged, m_camera, &OxCamera::setPreciseFrameRate);
  // Set after connecting, so a changed value reaches both the label and the camera. QSlider emits
  // nothing when the value stays the same. A current rate above the new maximum is lowered to it.
  slider->setValue(qMin(current, maximum));
  m_framePanel->frameRateRangeLabel()->setText(
      QString("[%1,%2]").arg(minimum / 10.0, 0, 'f', 1).arg(maximum / 10.0, 0, 'f', 1));
}

void OxCtrlPanel::OnPFRValueChange(int value) {
  m_framePanel->frameRateValueLabel()->setText(QString::number(value / 10.0, 'g', 6));
}

void OxCtrlPanel::UpdatePixelFormatList(const char* name) {
  // Adds to the combo without clearing it; a null name adds nothing.
  if (name) m_bitdepthPanel->pixelFormatCombo()->addItem(QString::fromUtf8(name));
}

// The current format is selected before the combo is connected, so that it
// does not travel back to the camera.
void OxCtrlPanel::OnsetPrePixelFormat(int index) {
  // The combo should already have been filled through UpdatePixelFormatList(), since an index
  // without an entry selects nothing.
  QComboBox* combo = m_bitdepthPanel->pixelFormatCombo();
  combo->setCurrentIndex(index);
  // Later calls find the link in place and add no second one, until dropCameraLinks() empties the
  // handle.
  if (!m_pixelFormatToCamera && m_camera)
    m_pixelFormatToCamera =
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), m_camera, &OxCamera::setPixelFormat);
}
