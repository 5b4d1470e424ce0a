// The camera-library camera's intents for colour, frame speed, modes, flips,
// image processing, cooling and corrections.
#include "camera/ucamera/ucamera.h"
#include "nerilux.h"

namespace {

// Carries the colour, speed, mode, flip, processing, cooling, recording and correction controls to
// the library. The five colour controls share one table that pairs each parameter with its setter
// and event, used for single changes and for the reset. Controls the model may lack check the
// enabled mark that loading the parameters left in m_current. Changes that affect other readings,
// such as speed, bit depth or a flip, end by fetching and announcing those again.
constexpr int kRepaintColour = 3, kRepaintCapture = 0;

using IntSetter = HRESULT (*)(CamHandle, int);

// Ties a parameter index to the event its panel listens for and the library call that writes it,
// so putColour and resetColour need no switch of their own.
struct ColourRow {
  int param;
  eEvent event;
  IntSetter put;
};

// Hue, saturation, brightness, contrast, gamma: the order of the defaults.
// clang-format off
const ColourRow kColourRows[] = {
    {kParamHue, kEvtHue, [](CamHandle h, int v) { return sdkCall<kSlotPutHue>(h, v); }},
    {kParamSaturation, kEvtSaturation,
     [](CamHandle h, int v) { return sdkCall<kSlotPutSaturation>(h, v); }},
    {kParamBrightness, kEvtBrightness,
     [](CamHandle h, int v) { return sdkCall<kSlotPutBrightness>(h, v); }},
    {kParamContrast, kEvtContrast, [](CamHandle h, int v) { return sdkCall<kSlotPutContrast>(h, v); }},
    {kParamGamma, kEvtGamma, [](CamHandle h, int v) { return sdkCall<kSlotPutGamma>(h, v); }},
};
// clang-format on

const ColourRow& colourRow(int param) {
  for (const ColourRow& r : kColourRows)
    if (r.param == param) return r;
  // The setters here pass listed parameters only. Any other would reach the hue setter while
  // putColour stored the value under its own index, so a new colour control needs a row in the
  // table first.
  return kColourRows[0];
}

}  // namespace

void OxUCamera::putColour(int param, int value) {
  if (!m_handle) return;
  const ColourRow& row = colourRow(param);
  row.put(m_handle, value);
  emit sendEvent(row.event, value);
  m_current[param].value = value;
}

void OxUCamera::setHue(int value) { putColour(kParamHue, value); }
void OxUCamera::setSaturation(int value) { putColour(kParamSaturation, value); }
void OxUCamera::setBrightness(int value) { putColour(kParamBrightness, value); }
void OxUCamera::setContrast(int value) { putColour(kParamContrast, value); }
void OxUCamera::setGamma(int value) { putColour(kParamGamma, value); }

void OxUCamera::resetColour() {
  if (!m_handle) return;
  // All five values reach the library before any event goes out, so a panel that reacts to an
  // event finds the reset already complete. The values are the defaults from before the stored
  // settings were read.
  for (const ColourRow& row : kColourRows) row.put(m_handle, int(m_defaults[row.param].value));
  for (const ColourRow& row : kColourRows) emit sendEvent(row.event, int(m_defaults[row.param].value));
  emit sendEvent(kEvtRepaintPanel, kRepaintColour);
}

void OxUCamera::setPowerFrequency(int index) {
  // An index of -1, which a Qt combo box gives when nothing is selected, is ignored; the mode
  // setters below do the same.
  if (!m_handle || index == -1) return;
  sdkCall<kSlotPutHZ>(m_handle, index);
  m_current[kParamPowerFreq].value = index;
}

// Announces three options in the signal's order, each falling back to 0. Option 45 is the one
// setPreciseFrameRate writes, so it is read again after a change of speed or bandwidth.
void OxUCamera::readFrameRateOptions() { emit preciseFramerate(option(50, 0), option(44, 0), option(45, 0)); }

void OxUCamera::setFrameSpeed(int value) {
  if (!m_handle) return;
  sdkCall<kSlotPutSpeed>(m_handle, (unsigned short)value);
  m_current[kParamFrameSpeed].value = value;
  readFrameRateOptions();
}

void OxUCamera::setBandwidth(int value) {
  constexpr HRESULT kEFail = HRESULT(0x80004005u);
  if (!m_handle) return;
  // Only the general failure code suppresses the new reading; any other result lets it run.
  if (sdkCall<kSlotPutOption>(m_handle, 46u, value) != kEFail) readFrameRateOptions();
}

void OxUCamera::setPreciseFrameRate(int value) {
  if (m_handle) putOption(45, value);
}

void OxUCamera::setColour(bool colour) {
  if (!m_handle) return;
  // The panel speaks of colour while the library and the record hold monochrome, so the flag is
  // inverted: true is written as 0.
  const int mono = colour ? 0 : 1;
  sdkCall<kSlotPutChrome>(m_handle, mono);
  emit sendEvent(kEvtMonochrome, mono);
  m_current[kParamMonochrome].value = mono;
}

void OxUCamera::setBinning(int mode) {
  if (!m_handle || mode == -1) return;
  sdkCall<kSlotPutMode>(m_handle, mode);
  m_current[kParamBinSkip].value = mode;
}

void OxUCamera::setBitDepth(int mode) {
  if (!m_handle || mode == -1) return;
  putOption(NX_OPTION_BITDEPTH, mode);
  m_current[kParamBitDepth].value = mode;
  // The last argument tells the receiver what the middle one is: false for a bit-depth mode, true
  // for a pixel-format code as in setPixelFormat.
  emit getBitdepth(sdkCall<kSlotGetMaxBitDepth>(m_handle), mode, false);
}

void OxUCamera::listPixelFormats() {
  if (!m_handle) return;
  int count = 0;
  // Index -1 asks for the number of formats rather than for one of them.
  sdkCall<kSlotGetPixelFormatSupport>(m_handle, char(-1), &count);
  // The library answers indexes as a signed byte.
  count = qBound(0, count, 127);
  for (int i = 0; i < count; ++i) {
    int code = 0;
    // A format that fails is skipped in both the list and the names, so a name's place still
    // matches the index that setPixelFormat looks up.
    if (sdkCall<kSlotGetPixelFormatSupport>(m_handle, char(i), &code) < 0) continue;
    m_pixelFormats.append(code);
    emit setPixelFormatName(sdkCall<kSlotGetPixelFormatName>(code));
  }
  int current = 0;
  sdkCall<kSlotGetOption>(m_handle, NX_OPTION_PIXEL_FORMAT, &current);
  // This carries the format's code, not its place in the list.
  emit setPrePixelFormat(current);
}

void OxUCamera::setPixelFormat(int index) {
  // The upper check also covers a list that has not been filled yet.
  if (!m_handle || index < 0 || index >= m_pixelFormats.size()) return;
  const int code = m_pixelFormats[index];
  putOption(NX_OPTION_PIXEL_FORMAT, code);
  emit getBitdepth(sdkCall<kSlotGetMaxBitDepth>(m_handle), code, true);
}

void OxUCamera::setConversionGain(int mode) {
  if (!m_handle || mode == -1) return;
  putOption(25, mode);
  m_current[kParamConvGain].value = mode;
}

void OxUCamera::setVFlip(bool on) {
  if (!m_handle) return;
  m_current[kParamVFlip].value = on;
  sdkCall<kSlotPutVFlip>(m_handle, on ? 1 : 0);
  // Regions are kept in live-view coordinates, which turn over with the image, so they are
  // refreshed only after the record and the library both hold the new flip.
  refreshAuxRects();
}

void OxUCamera::setHFlip(bool on) {
  if (!m_handle) return;
  m_current[kParamHFlip].value = on;
  sdkCall<kSlotPutHFlip>(m_handle, on ? 1 : 0);
  refreshAuxRects();
}

void OxUCamera::setSharpness(int value) {
  // The mark was set in loadCapabilities according to whether the library answered the option;
  // without it the value is neither sent nor recorded.
  if (!m_handle || !m_current[kParamSharpness].enabled) return;
  putSharpening(value);
  emit sendEvent(kEvtSharpness, value);
  m_current[kParamSharpness].value = value;
}

void OxUCamera::setDenoise(int value) {
  if (!m_handle || !m_current[kParamDenoise].enabled) return;
  putOption(NX_OPTION_DENOISE, value);
  emit sendEvent(kEvtDenoise, value);
  m_current[kParamDenoise].value = value;
}

void OxUCamera::resetProcessing() {
  if (!m_handle) return;
  const int sharpen = int(m_defaults[kParamSharpness].value);
  const int denoise = int(m_defaults[kParamDenoise].value);
  // Only supported options are written, but the sharpness and denoise panels are told either way.
  // Tone mapping, shutter mode and demosaicing are announced as events without an option write
  // here.
  if (m_current[kParamSharpness].enabled) putSharpening(sharpen);
  if (m_current[kParamDenoise].enabled) putOption(NX_OPTION_DENOISE, denoise);
  emit sendEvent(kEvtSharpness, sharpen);
  emit sendEvent(kEvtDenoise, denoise);
  if (m_current[kParamToneMapping].enabled) emit sendEvent(kEvtToneMapping, 2);
  emit sendEvent(kEvtShutterMode, 0);
  emit sendEvent(kEvtDebayer, 0);
}

void OxUCamera::setLowNoise(int value) {
  if (m_handle) putOption(56, value);
}
void OxUCamera::setAntiShutter(int value) {
  if (m_handle) putOption(75, value);
}
void OxUCamera::setDemosaic(int value) {
  if (m_handle) putOption(18, value);
}
void OxUCamera::setToneMapping(int value) {
  if (!m_handle) return;
  putOption(10, value);
  m_current[kParamToneMapping].value = value;
}
void OxUCamera::setShutterMode(int value) {
  if (m_handle) putOption(58, value);
}

// Switching off sends no target (the panel reports 0), so the target the
// user set stays the camera's, is stored and comes back with the next on.
void OxUCamera::setCooling(bool on, int target) {
  if (!m_handle || !m_current[kParamTecSwitch].enabled) return;
  putOption(8, on ? 1 : 0);
  m_current[kParamTecSwitch].value = on ? 1 : 0;
  if (!on) return;
  // The panel gives whole degrees while the library and the record hold tenths: a target of -15
  // becomes -150. applyEntries later writes the recorded number unscaled, so it must stay in
  // tenths.
  sdkCall<kSlotPutTemperature>(m_handle, short(target * 10));
  m_current[kParamTecTarget].value = target * 10;
}

void OxUCamera::setCoolingTarget(int value) {
  // This looks at whether the cooler exists, not whether it runs, so a target can be set while
  // cooling is off.
  if (!m_handle || !m_current[kParamTecSwitch].enabled) return;
  sdkCall<kSlotPutTemperature>(m_handle, short(value * 10));
  m_current[kParamTecTarget].value = value * 10;
}

void OxUCamera::setFanSpeed(int value) {
  if (!m_handle || !m_current[kParamFanSpeed].enabled) return;
  putOption(7, value);
  m_current[kParamFanSpeed].value = value;
}

void OxUCamera::setHeating(int value) {
  if (!m_handle || !m_current[kParamHeat].enabled) return;
  putOption(55, value);
  m_current[kParamHeat].value = value;
}

void OxUCamera::toggleRecording() {
  if (!m_handle) return;
  int w = 0, h = 0;
  // The size is asked for at the moment of the toggle, so it follows the current resolution.
  sdkCall<kSlotGetSize>(m_handle, &w, &h);
  startRecord(w, h);
  emit sendEvent(kEvtRepaintPanel, kRepaintCapture);
}

void OxUCamera::refreshRegions(int panel) {
  if (m_handle && (panel == 1 || panel == 2 || panel == 12)) refreshAuxRects();
}

void OxUCamera::captureFlatField(int frames) {
  if (!m_handle) return;
  // The frame count sits in the low bits under a filled top byte: 10 frames give 0xFF00000A. The
  // option must be written before the call below, which starts the capture. A count above 0xFFFFFF
  // would run into the top byte.
  putOption(27, int(unsigned(frames) | 0xFF000000u));
  sdkCall<kSlotFfcOnce>(m_handle);
}

void OxUCamera::setFlatField(bool enable) {
  // The same option also carries the capture request, told apart by its top byte; plain 1 and 0
  // switch the correction.
  if (m_handle) putOption(27, enable ? 1 : 0);
}

void OxUCamera::captureFixedPattern(int frames) {
  if (!m_handle) return;
  // Packed like the flat-field count in captureFlatField, and likewise written before the capture
  // starts.
  putOption(103, int(unsigned(frames) | 0xFF000000u));
  sdkCall<kSlotFpncOnce>(m_handle);
}

void OxUCamera::setFixedPattern(bool enable) {
  if (m_handle) putOption(103, enable ? 1 : 0);
}
