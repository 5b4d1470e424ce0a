// The camera-library camera's parameter record: built from the library's
// ranges and capabilities and the stored settings, applied, and stored back.
#include "camera/ucamera/ucamera.h"
#include "nerilux.h"

namespace {

// Builds the camera's parameter record in layers, applies it and keeps the copies the setters work
// on. Fixed defaults come first, then the library's ranges, the model's capabilities and the
// trigger entries; that state is kept as m_defaults before the stored settings are laid over it to
// give m_current. The caller gets a separate record, which applyParams writes to the library and
// deletes. An entry's enabled mark decides throughout whether its value is sent.
enum Avail : uint8_t { kNo, kYes, kColour };

// One starting entry. Its last field is settled at load time: kColour enables the entry only on
// models without the monochrome flag.
struct DefaultRow {
  int index;
  int64_t value, minimum, maximum;
  Avail enabled;
};

// Defaults before the library is asked; entries not listed start as zero.
// clang-format off
constexpr DefaultRow kDefaults[] = {
    {kParamAutoExpo, 1, 0, 1, kYes},        {kParamAutoExpoTarget, 120, 16, 220, kYes},
    {kParamExpoComp, 0, 0, 2147483647, kNo}, {kParamExpoTime, 0, 0, 0, kYes},
    {kParamExpoTimeTyped, 0, 0, 0, kYes},   {kParamExpoGain, 0, 0, 0, kYes},
    {kParamWbTemp, 6503, 2000, 15000, kColour}, {kParamWbTint, 1000, 200, 2500, kColour},
    {kParamCap10, 0, 0, 0, kColour},        {kParamAutoWb, 0, 0, 1, kNo},
    {kParamWbRed, 0, -127, 127, kNo},       {kParamWbGreen, 0, -127, 127, kNo},
    {kParamWbBlue, 0, -127, 127, kNo},      {kParamSharpness, 0, 0, 500, kNo},
    {kParamDenoise, 0, 0, 100, kNo},        {kParamSaturation, 128, 0, 255, kColour},
    {kParamGamma, 100, 20, 180, kYes},      {kParamContrast, 0, -255, 255, kYes},
    {kParamHue, 0, -180, 180, kColour},     {kParamBrightness, 0, -255, 255, kColour},
    {kParamPowerFreq, 2, 0, 2, kYes},       {kParamBitDepth, 0, 0, 1, kNo},
    {kParamHFlip, 0, 0, 1, kYes},           {kParamVFlip, 0, 0, 1, kYes},
    {kParamMonochrome, 0, 0, 1, kColour},   {kParamBinSkip, 0, 0, 1, kNo},
    {kParamTecSwitch, 0, 0, 1, kNo},        {kParamFanSpeed, 0, 0, 1, kNo},
    {kParamHeat, 0, 0, 1, kNo},             {kParamTriggerNumber, 1, 1, 65534, kYes},
};
// clang-format on

// Entries that the library's settings export mirrors, for saving.

void setEntry(ParamEntry& e, int64_t value, int64_t minimum, int64_t maximum, bool enabled) {
  // Replaces the whole entry, limits and enabled mark included, so a later layer fully overrides
  // an earlier one.
  e = ParamEntry{value, minimum, maximum, uint8_t(enabled)};
}

}  // namespace

// Returns null while the camera is closed. Otherwise the caller owns the record until it hands it
// to applyParams. The order of the loading steps matters, since later ones overwrite entries set
// by earlier ones.
pCameraParam OxUCamera::loadParamsCfg() {
  if (!m_handle) return nullptr;
  auto* cfg = new ParamsCfg{};
  ParamsCfg& p = *cfg;
  const bool colour = !m_model.has(NX_MODEL_FLAG_MONO);
  // Values and limits are filled in even for disabled entries: on a monochrome model hue still
  // holds 0 within -180 to 180 but is never applied.
  for (const DefaultRow& r : kDefaults)
    setEntry(p[r.index], r.value, r.minimum, r.maximum, r.enabled == kYes || (r.enabled == kColour && colour));
  setEntry(p[kParamPreviewRes], 0, 0, m_model.preview, true);
  setEntry(p[kParamSnapRes], 0, 0, m_model.still, false);
  setEntry(p[kParamCap11], 0, 0, 0, m_model.has(NX_MODEL_FLAG_BLACKLEVEL));
  setEntry(p[kParamFrameSpeed], m_model.maxSpeed, 0, m_model.maxSpeed, true);
  p[kParamTriggerNumber].enabled = !m_model.has(NX_MODEL_FLAG_TRIGGER_SINGLE);
  p[kParamCap34].enabled = m_model.has(NX_MODEL_FLAG_LOW_NOISE);
  p[kParamModelFlags].enabled = m_model.ioLines != 0;
  loadLibraryRanges(p);
  loadCapabilities(p);
  loadTriggerEntries(p);
  // Taken before the stored settings are read; the reset intents rely on this to return to
  // defaults rather than to the user's last values.
  m_defaults = p;
  readStoredParams(displayName(), p);
  // A copy: later changes to m_current do not reach the record handed to the caller.
  m_current = p;
  m_current[kParamModelFlags].value = int64_t(m_model.flag);
  int focus = 0;
  // The lens may not stand where the settings were saved, so the position the library reports
  // replaces the stored one in m_current. If the query fails, the stored one stays.
  if (p[kParamFocus].enabled && sdkCall<kSlotGetOption>(m_handle, 36u, &focus) == 0)
    m_current[kParamFocus].value = focus;
  // Equal counts mean that one index can serve both lists, so the still may be chosen separately;
  // otherwise it is tied to the preview here and in setPreviewResolution.
  m_sameResolutions = m_model.preview == m_model.still;
  if (!m_sameResolutions) m_current[kParamSnapRes].value = m_current[kParamPreviewRes].value;
  return cfg;
}

void OxUCamera::loadLibraryRanges(ParamsCfg& p) {
  unsigned index = 0;
  if (sdkCall<kSlotGetESize>(m_handle, &index) != kENotImpl) p[kParamPreviewRes].value = index;
  unsigned tMin = 0, tMax = 0, tDef = 0;
  // A library without this call leaves the default entry as it was. The three values stay in scope
  // because the trigger exposure below reuses them.
  if (sdkCall<kSlotGetExpTimeRange>(m_handle, &tMin, &tMax, &tDef) != kENotImpl)
    setEntry(p[kParamExpoTime], tDef, tMin, tMax, true);
  unsigned short gMin = 0, gMax = 0, gDef = 0;
  if (sdkCall<kSlotGetExpoAGainRange>(m_handle, &gMin, &gMax, &gDef) != kENotImpl)
    setEntry(p[kParamExpoGain], gDef, gMin, gMax, true);
  int v = 0;
  if (sdkCall<kSlotGetChrome>(m_handle, &v) != kENotImpl) p[kParamMonochrome].value = v;
  // Stricter than the tests above: the model must name the feature and the query must succeed
  // before the control is enabled.
  if (m_model.has(NX_MODEL_FLAG_BINSKIP) && sdkCall<kSlotGetMode>(m_handle, &v) >= 0) {
    p[kParamBinSkip].enabled = 1;
    p[kParamBinSkip].value = v;
  }
  // A trigger exposure shares the exposure's range.
  if (m_model.triggerField()) setEntry(p[kParamTriggerExpo], tDef, tMin, tMax, true);
}

// Tells whether the library knows an option. Any result but kENotImpl counts as known, and the
// value is cleared first so that a variable reused across calls cannot carry over an earlier
// answer.
bool OxUCamera::answers(unsigned code, int* value) const {
  *value = 0;
  return sdkCall<kSlotGetOption>(m_handle, code, value) != kENotImpl;
}

void OxUCamera::loadCapabilities(ParamsCfg& p) {
  int v = 0, w = 0;
  // Only the existence of these four options matters here; the value read is discarded.
  p[kParamSharpness].enabled = answers(NX_OPTION_SHARPENING, &v);
  p[kParamDenoise].enabled = answers(NX_OPTION_DENOISE, &v);
  p[kParamAntiShutter].enabled = answers(75, &v);
  p[kParamShutterMode].enabled = answers(58, &v);
  if (answers(18, &v)) setEntry(p[kParamDebayer], v, 0, 0, true);
  if (answers(10, &v)) setEntry(p[kParamToneMapping], v, 0, 0, true);
  p[m_model.has(NX_MODEL_FLAG_VARIANT_ANY) ? kParamCap38 : kParamCap39].enabled = 1;
  int formats = 0;
  const bool hasFormats = sdkCall<kSlotGetPixelFormatSupport>(m_handle, char(-1), &formats) != kENotImpl;
  // Exactly two formats are offered as a bit-depth switch, any other count as a list of pixel
  // formats. With 5 formats the list entry is enabled and bit depth stays off.
  if (hasFormats && formats == 2 && answers(6, &v))
    setEntry(p[kParamBitDepth], v, 0, sdkCall<kSlotGetMaxBitDepth>(m_handle), true);
  if (hasFormats && formats != 2) {
    setEntry(p[kParamPixelFormat], option(26, 0), 0, formats, true);
    // Emptied for listPixelFormats, which appends to it.
    m_pixelFormats.clear();
  }
  // A cooler the model names but the library does not drive (its target
  // unanswered) gets no controls.
  const bool cooler = m_model.has(NX_MODEL_FLAG_TEC) && answers(NX_OPTION_TECTARGET, &v);
  if (cooler && m_model.has(NX_MODEL_FLAG_TEC_ONOFF)) setEntry(p[kParamTecSwitch], option(8, 0), 0, 1, true);
  if (cooler) {
    const int range = option(109, 0);
    // Both limits are packed in one number, the minimum in the low half and the maximum in the
    // high half. The 16-bit cast restores the minimum's sign: 0x012CFE0C gives -500 and 300, that
    // is -50.0 to 30.0 degrees.
    setEntry(p[kParamTecTarget], option(NX_OPTION_TECTARGET, 0), int16_t(range & 0xFFFF), range >> 16, true);
  }
  if (m_model.has(NX_MODEL_FLAG_FAN))
    setEntry(p[kParamFanSpeed], option(7, 0), 0, sdkCall<kSlotGetFanMaxSpeed>(m_handle), true);
  if (m_model.has(NX_MODEL_FLAG_HEAT)) setEntry(p[kParamHeat], option(55, 0), 0, option(54, 0), true);
  if (m_model.has(NX_MODEL_FLAG_CG)) {
    answers(25, &v);
    // The gain entries share one option and start from the same reading; applyEntries decides
    // which of them is sent.
    setEntry(p[kParamConvGain], v, 0, 0, true);
    if (m_model.has(NX_MODEL_FLAG_CGHDR)) setEntry(p[kParamConvGainAlt1], v, 0, 0, true);
    if (m_model.has(NX_MODEL_FLAG_CG3)) setEntry(p[kParamConvGainAlt2], v, 0, 0, true);
  }
  int32_t motor[8] = {};
  if (m_model.has(NX_MODEL_FLAG_FOCUSMOTOR | NX_MODEL_FLAG_AUTOFOCUS) &&
      sdkCall<kSlotGetFocusMotor>(m_handle, motor) >= 0)
    setEntry(p[kParamFocus], motor[2], motor[1], motor[0], true);
  if (m_model.has(NX_MODEL_FLAG_AUTOFOCUS)) setEntry(p[kParamLensMode], 0, 0, 3, true);
  // The upper limit is itself an option, as it is for heating above.
  if (m_model.has(NX_MODEL_FLAG_LIGHTSOURCE)) setEntry(p[kParamLight], option(67, 0), 0, option(66, 0), true);
  if (m_model.has(NX_MODEL_FLAG_PRECISE_FRAMERATE)) {
    answers(45, &w);
    setEntry(p[kParamPreciseFps], w, 0, 0, true);
    p[kParamBandwidth].value = option(46, 0);
  }
}

// Sets the trigger source from the model's trigger field. Fields 1 and 2 fix it and leave the
// entry disabled: field 1 gives 5 with trigger lines and 0 without, field 2 gives 0 and 1. Field 3
// lets the user choose.
void OxUCamera::loadTriggerEntries(ParamsCfg& p) {
  const bool io = m_model.ioLines != 0;
  setEntry(p[kParamTriggerSource], 0, 0, io ? 5 : 1, false);
  switch (m_model.triggerField()) {
    case 1:
      p[kParamTriggerSource].value = io ? 5 : 0;
      break;
    case 2:
      p[kParamTriggerSource].value = io ? 0 : 1;
      break;
    case 3: {
      int source = 0;
      p[kParamTriggerSource].enabled = 1;
      // The present source can be asked for only when there are lines; without them, or on
      // failure, it stays 0.
      if (io && sdkCall<kSlotIoControl>(m_handle, 0u, 13u, 0, &source) == 0) p[kParamTriggerSource].value = source;
      break;
    }
    default:
      break;
  }
}

// Takes ownership: the record is deleted even when the camera is closed, so the caller must not
// use the pointer afterwards.
void OxUCamera::applyParams(ParamsCfg* cfg) {
  if (!cfg) return;
  if (m_handle) applyEntries(*cfg);
  delete cfg;
}

// Writes the enabled entries to the library, the resolution first. Results are not checked, so one
// refused value does not stop the rest. m_current is not touched.
void OxUCamera::applyEntries(const ParamsCfg& p) {
  auto on = [&p](int i) { return p[i].enabled != 0; };
  auto val = [&p](int i) { return int(p[i].value); };
  if (on(kParamPreviewRes)) sdkCall<kSlotPutESize>(m_handle, unsigned(val(kParamPreviewRes)));
  if (on(kParamAutoExpo)) sdkCall<kSlotPutAutoExpoEnable>(m_handle, val(kParamAutoExpo));
  if (on(kParamAutoExpoTarget)) sdkCall<kSlotPutAutoExpoTarget>(m_handle, (unsigned short)val(kParamAutoExpoTarget));
  if (on(kParamExpoTime)) sdkCall<kSlotPutExpoTime>(m_handle, unsigned(val(kParamExpoTime)));
  if (on(kParamExpoGain)) sdkCall<kSlotPutExpoAGain>(m_handle, (unsigned short)val(kParamExpoGain));
  applyIntSetters(p);
  const struct {
    int index;
    unsigned code;
  } options[] = {{kParamBitDepth, 6},   {kParamPixelFormat, 26}, {kParamTecSwitch, 8},
                 {kParamTecTarget, 15}, {kParamFanSpeed, 7},     {kParamHeat, 55}};
  for (const auto& o : options)
    if (on(o.index)) putOption(o.code, val(o.index));
  if (on(kParamConvGain)) {
    // One option takes the gain, so the entries are ranked: the first alternative if enabled, then
    // the second, then the plain one.
    const int gain = on(kParamConvGainAlt1)   ? val(kParamConvGainAlt1)
                     : on(kParamConvGainAlt2) ? val(kParamConvGainAlt2)
                                              : val(kParamConvGain);
    putOption(25, gain);
  }
  // The library takes these two in one call, so both must be enabled.
  if (on(kParamWbTemp) && on(kParamWbTint)) sdkCall<kSlotPutTempTint>(m_handle, val(kParamWbTemp), val(kParamWbTint));
  // Kept out of the tables because the option's upper half must survive the write.
  if (on(kParamSharpness)) putSharpening(val(kParamSharpness));
  const struct {
    int index;
    unsigned code;
  } late[] = {
      {kParamDenoise, NX_OPTION_DENOISE}, {kParamAntiShutter, 75}, {kParamDebayer, 18}, {kParamToneMapping, 10}};
  for (const auto& o : late)
    if (on(o.index)) putOption(o.code, val(o.index));
}

// The (handle, int) setters, in the order the library expects them.
void OxUCamera::applyIntSetters(const ParamsCfg& p) {
  using Setter = HRESULT (*)(CamHandle, int);
  // Lambdas without captures convert to plain function pointers, which gives these calls one
  // shape; the speed is narrowed to the 16 bits its setter takes.
  const struct {
    int index;
    Setter put;
  } setters[] = {
      {kParamHue, [](CamHandle h, int v) { return sdkCall<kSlotPutHue>(h, v); }},
      {kParamSaturation, [](CamHandle h, int v) { return sdkCall<kSlotPutSaturation>(h, v); }},
      {kParamBrightness, [](CamHandle h, int v) { return sdkCall<kSlotPutBrightness>(h, v); }},
      {kParamContrast, [](CamHandle h, int v) { return sdkCall<kSlotPutContrast>(h, v); }},
      {kParamGamma, [](CamHandle h, int v) { return sdkCall<kSlotPutGamma>(h, v); }},
      {kParamFrameSpeed, [](CamHandle h, int v) { return sdkCall<kSlotPutSpeed>(h, (unsigned short)v); }},
      {kParamHFlip, [](CamHandle h, int v) { return sdkCall<kSlotPutHFlip>(h, v); }},
      {kParamVFlip, [](CamHandle h, int v) { return sdkCall<kSlotPutVFlip>(h, v); }},
      {kParamPowerFreq, [](CamHandle h, int v) { return sdkCall<kSlotPutHZ>(h, v); }},
      {kParamBinSkip, [](CamHandle h, int v) { return sdkCall<kSlotPutMode>(h, v); }},
      {kParamMonochrome, [](CamHandle h, int v) { return sdkCall<kSlotPutChrome>(h, v); }},
  };
  for (const auto& s : setters)
    if (p[s.index].enabled) s.put(m_handle, int(p[s.index].value));
}

void OxUCamera::putSharpening(int strength) {
  // The strength fills only the low 16 bits, so the option is read first and its upper half kept:
  // 0x00020064 with strength 200 becomes 0x000200C8. If the read falls back to 0, the upper half
  // is written as 0.
  const int old = option(NX_OPTION_SHARPENING, 0);
  putOption(NX_OPTION_SHARPENING, int((unsigned(old) & 0xFFFF0000u) | (unsigned(strength) & 0xFFFFu)));
}
