// The camera-library camera's slots for colour, frame speed, modes, flips,
// image processing, cooling and corrections.
#include "camera/ucamera.h"

namespace {

constexpr unsigned kOptDenoise = 53, kOptBitDepth = 6, kOptPixelFormat = 26;
constexpr int kRepaintColour = 3, kRepaintCapture = 0;

using IntSetter = HRESULT (*)(CamHandle, int);

// Joins a colour parameter's index in the record with the event that announces it and the library
// call that sets it.
struct ColourRow {
  int param;
  eEvent event;
  IntSetter put;
};

// Hue, saturation, brightness, contrast, gamma: the order of the defaults.
const ColourRow kColourRows[] = {
    {kParamHue, kEvtHue, [](CamHandle h, int v) { return sdkCall<kSlotPutHue>(h, v); }},
    {kParamSaturation, kEvtSaturation,
     [](CamHandle h, int v) { return sdkCall<kSlotPutSaturation>(h, v); }},
    {kParamBrightness, kEvtBrightness,
     [](CamHandle h, int v) { return sdkCall<kSlotPutBrightness>(h, v); }},
    {kParamContrast, kEvtContrast, [](CamHandle h, int v) { return sdkCall<kSlotPutContrast>(h, v); }},
    {kParamGamma, kEvtGamma, [](CamHandle h, int v) { return sdkCall<kSlotPutGamma>(h, v); }},
};

const ColourRow& colourRow(int param) {
  for (const ColourRow& r : kColourRows)
    if (r.param == param) return r;
  // A parameter outside the table falls back to the hue row, so callers must pass one of the five
  // listed.
  return kColourRows[0];
}

}  // namespace

// Shared body of the five colour slots below. The event is emitted before the record is written,
// so a directly connected listener that looks at m_current still finds the old value.
void OxUCamera::putColour(int param, int value) {
  if (!m_handle) return;
  const ColourRow& row = colourRow(param);
  row.put(m_handle, value);
  emit sendEvent(row.event, value);
  m_current[param].value = value;
}

void OxUCamera::onHueValueChanged(int value) { putColour(kParamHue, value); }
void OxUCamera::onSatValueChanged(int value) { putColour(kParamSaturation, value); }
void OxUCamera::onBriValueChanged(int value) { putColour(kParamBrightness, value); }
void OxUCamera::onContrastValueChanged(int value) { putColour(kParamContrast, value); }
void OxUCamera::onGammaValueChanged(int value) { putColour(kParamGamma, value); }

void OxUCamera::onColorDftClicked(bool) {
  if (!m_handle) return;
  // Two loops rather than one: the library has all five defaults before the first event goes out,
  // so a directly connected listener never meets a half-reset camera.
  for (const ColourRow& row : kColourRows) row.put(m_handle, int(m_defaults[row.param].value));
  for (const ColourRow& row : kColourRows) emit sendEvent(row.event, int(m_defaults[row.param].value));
  emit sendEvent(kEvtRepaintPanel, kRepaintColour);
}

void OxUCamera::onLightFrequencyClicked(int index, bool) {
  // Qt's button groups use -1 as the id of no button, so it is dropped here and in the other slots
  // that take a button's index.
  if (!m_handle || index == -1) return;
  sdkCall<kSlotPutHZ>(m_handle, index);
  m_current[kParamPowerFreq].value = index;
}

// Reads the three options afresh and announces them together. It does not test the handle; the two
// slots below that call it have done so already.
void OxUCamera::readFrameRateOptions() {
  emit preciseFramerate(option(50, 0), option(44, 0), option(45, 0));
}

void OxUCamera::onFrameSpeedLevelChanged(int value) {
  if (!m_handle) return;
  sdkCall<kSlotPutSpeed>(m_handle, (unsigned short)value);
  m_current[kParamFrameSpeed].value = value;
  // Read after the new speed is set, so the signal carries what the library reports for that
  // speed.
  readFrameRateOptions();
}

void OxUCamera::onBandWidthValueChanged(int value) {
  // E_FAIL as a signed HRESULT. The cast matters because the literal is unsigned and the library's
  // answer is not.
  constexpr HRESULT kEFail = HRESULT(0x80004005u);
  if (!m_handle) return;
  if (sdkCall<kSlotPutOption>(m_handle, 46u, value) != kEFail) readFrameRateOptions();
}

void OxUCamera::onPFRValueChange(int value) {
  if (m_handle) putOption(45, value);
}

void OxUCamera::onColorModeClicked(int, bool checked) {
  if (!m_handle) return;
  // The button stands for colour, so its state is inverted: checked sends 0 for monochrome,
  // unchecked sends 1.
  const int mono = checked ? 0 : 1;
  sdkCall<kSlotPutChrome>(m_handle, mono);
  emit sendEvent(kEvtMonochrome, mono);
  m_current[kParamMonochrome].value = mono;
}

void OxUCamera::onSubsampleClicked(int mode, bool) {
  if (!m_handle || mode == -1) return;
  sdkCall<kSlotPutMode>(m_handle, mode);
  m_current[kParamBinSkip].value = mode;
}

void OxUCamera::onBitdepthClicked(int mode, bool) {
  if (!m_handle || mode == -1) return;
  putOption(kOptBitDepth, mode);
  m_current[kParamBitDepth].value = mode;
  // The last argument tells listeners what the middle one is: false for a bit depth mode, true for
  // a pixel format code, as onSetPixelFormat sends it.
  emit getBitdepth(sdkCall<kSlotGetMaxBitDepth>(m_handle), mode, false);
}

// Asks for the number of formats with index -1, then for each code in turn, filling m_pixelFormats
// and announcing the names in the same order. onSetPixelFormat later uses a position in that list.
void OxUCamera::onShowPixelFormatName() {
  if (!m_handle) return;
  int count = 0;
  sdkCall<kSlotGetPixelFormatSupport>(m_handle, char(-1), &count);
  // The library answers indexes as a signed byte.
  count = qBound(0, count, 127);
  for (int i = 0; i < count; ++i) {
    int code = 0;
    // A format whose code cannot be read is left out of both the list and the names, so the two
    // stay in step.
    if (sdkCall<kSlotGetPixelFormatSupport>(m_handle, char(i), &code) < 0) continue;
    m_pixelFormats.append(code);
    emit setPixelFormatName(sdkCall<kSlotGetPixelFormatName>(code));
  }
  int current = 0;
  sdkCall<kSlotGetOption>(m_handle, kOptPixelFormat, &current);
  emit setPrePixelFormat(current);
}

void OxUCamera::onSetPixelFormat(int index) {
  // The upper bound also covers a list that has not been filled yet: with size 0 every index is
  // refused.
  if (!m_handle || index < 0 || index >= m_pixelFormats.size()) return;
  const int code = m_pixelFormats[index];
  putOption(kOptPixelFormat, code);
  // The maximum depth is asked for after the format is set, since it may depend on the format.
  emit getBitdepth(sdkCall<kSlotGetMaxBitDepth>(m_handle), code, true);
}

void OxUCamera::onGainClicked(int mode, bool) {
  if (!m_handle || mode == -1) return;
  putOption(25, mode);
  m_current[kParamConvGain].value = mode;
}

void OxUCamera::onVFlipClicked(bool checked) {
  if (!m_handle) return;
  // The record is written before refreshAuxRects, which mirrors with it. With the old value the
  // regions would be turned into view coordinates for the wrong orientation.
  m_current[kParamVFlip].value = checked;
  sdkCall<kSlotPutVFlip>(m_handle, checked ? 1 : 0);
  refreshAuxRects();
}

void OxUCamera::onHFlipClicked(bool checked) {
  if (!m_handle) return;
  m_current[kParamHFlip].value = checked;
  sdkCall<kSlotPutHFlip>(m_handle, checked ? 1 : 0);
  refreshAuxRects();
}

void OxUCamera::onSharpnessValueChanged(int value) {
  if (!m_handle || !m_current[kParamSharpness].enabled) return;
  putSharpening(value);
  emit sendEvent(kEvtSharpness, value);
  m_current[kParamSharpness].value = value;
}

void OxUCamera::onDenoiseValueChanged(int value) {
  if (!m_handle || !m_current[kParamDenoise].enabled) return;
  putOption(kOptDenoise, value);
  emit sendEvent(kEvtDenoise, value);
  m_current[kParamDenoise].value = value;
}

// Sharpness and denoise go to the library where enabled, and their events go out regardless. Tone
// mapping, shutter mode and debayer are reset by event alone; no option is written for them here.
void OxUCamera::onMiscDftClicked() {
  if (!m_handle) return;
  const int sharpen = int(m_defaults[kParamSharpness].value);
  const int denoise = int(m_defaults[kParamDenoise].value);
  if (m_current[kParamSharpness].enabled) putSharpening(sharpen);
  if (m_current[kParamDenoise].enabled) putOption(kOptDenoise, denoise);
  emit sendEvent(kEvtSharpness, sharpen);
  emit sendEvent(kEvtDenoise, denoise);
  if (m_current[kParamToneMapping].enabled) emit sendEvent(kEvtToneMapping, 2);
  emit sendEvent(kEvtShutterMode, 0);
  emit sendEvent(kEvtDebayer, 0);
}

// This slot and the four after it hand the value to an option without writing m_current, so the
// record does not follow these settings.
void OxUCamera::onEnableLowNoise(int value) {
  if (m_handle) putOption(56, value);
}
void OxUCamera::onSetAntiShutter(int value) {
  if (m_handle) putOption(75, value);
}
void OxUCamera::onDebayerCbbIndexChanged(int value) {
  if (m_handle) putOption(18, value);
}
void OxUCamera::onToneMappingCbbIndexChanged(int value) {
  if (m_handle) putOption(10, value);
}
void OxUCamera::onShutterCbbIndexChanged(int value) {
  if (m_handle) putOption(58, value);
}

// Library and record both hold ten times the panel's value: 15 becomes 150, and -10 becomes -100.
// The target is sent only when cooling is switched on, but is recorded either way.
void OxUCamera::onTecStatusChanged(bool checked, int value) {
  if (!m_handle || !m_current[kParamTecSwitch].enabled) return;
  putOption(8, checked ? 1 : 0);
  if (checked) sdkCall<kSlotPutTemperature>(m_handle, short(value * 10));
  m_current[kParamTecSwitch].value = checked ? 1 : 0;
  m_current[kParamTecTarget].value = value * 10;
}

void OxUCamera::onTecTempChanged(int value) {
  if (!m_handle || !m_current[kParamTecSwitch].enabled) return;
  sdkCall<kSlotPutTemperature>(m_handle, short(value * 10));
  m_current[kParamTecTarget].value = value * 10;
}

void OxUCamera::onFanSpeedLevelChanged(int value) {
  if (!m_handle || !m_current[kParamFanSpeed].enabled) return;
  putOption(7, value);
  m_current[kParamFanSpeed].value = value;
}

void OxUCamera::onHeatLevelChanged(int value) {
  if (!m_handle || !m_current[kParamHeat].enabled) return;
  putOption(55, value);
  m_current[kParamHeat].value = value;
}

void OxUCamera::onRecordVideoClicked(bool) {
  if (!m_handle) return;
  // Zeroed beforehand, so a failed size query passes 0 by 0 to startRecord and not stray values.
  int w = 0, h = 0;
  sdkCall<kSlotGetSize>(m_handle, &w, &h);
  startRecord(w, h);
  emit sendEvent(kEvtRepaintPanel, kRepaintCapture);
}

void OxUCamera::onPanelHideStatusChanged(int type) {
  if (m_handle && (type == 1 || type == 2 || type == 12)) refreshAuxRects();
}

void OxUCamera::onCaptureFfc(int frames) {
  if (!m_handle) return;
  // The frame count sits in the low bits under a top byte of ones, so 16 goes out as 0xFF000010.
  // That keeps a count of 1 apart from the plain 1 with which onFfcEnabled switches the same
  // option on. It is set before the capture call, which uses it.
  putOption(27, int(unsigned(frames) | 0xFF000000u));
  sdkCall<kSlotFfcOnce>(m_handle);
}

void OxUCamera::onFfcEnabled(bool enable) {
  if (m_handle) putOption(27, enable ? 1 : 0);
}

void OxUCamera::onCaptureFpnc(int frames) {
  if (!m_handle) return;
  // The same packing as for the flat field, on this correction's own option; onFpncEnabled writes
  // the plain 1 or 0.
  putOption(103, int(unsigned(frames) | 0xFF000000u));
  sdkCall<kSlotFpncOnce>(m_handle);
}

void OxUCamera::onFpncEnabled(bool enable) {
  if (m_handle) putOption(103, enable ? 1 : 0);
}
