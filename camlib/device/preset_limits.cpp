#include "device/preset_limits.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "device/caps.h"
#include "pipeline/core/pixel_format.h"

namespace vantrel {
namespace {

constexpr uint8_t kFormatCodes = pl::kPixelFormatCount;
constexpr char16_t kDefaultName[] = u"default";

// Black levels are kept in 8-bit units scaled to the deepest format offered;
// their ceiling is 31 in those units. One row per BlackLevelDepth.
constexpr uint16_t kBlackLevelScale[] = {1, 4, 8, 16, 64, 256};
constexpr uint16_t kBlackLevelUnitMax = 31;

uint16_t BlackLevelScale(BlackLevelDepth depth) { return kBlackLevelScale[static_cast<uint8_t>(depth)]; }

template <typename T, typename L>
void Clamp(T& value, L low, L high) {
  value = static_cast<T>(std::clamp<L>(static_cast<L>(value), low, high));
}

template <typename T, typename L>
void AtMost(T& value, L high) {
  if (value > high) value = static_cast<T>(high);
}

bool Enabled(const PresetModel& m, uint8_t format) {
  return format < kFormatCodes && (m.enabledFormats >> format & 1u) != 0;
}

uint8_t DefaultPixelFormat(const PresetModel& m) {
  if (Enabled(m, m.defPixelFormat)) return m.defPixelFormat;
  for (uint8_t f = 0; f < kFormatCodes; ++f) {
    if (Enabled(m, f)) return f;
  }
  return 0;
}

void DefaultDevice(const PresetModel& m, PresetRecord& r) {
  r.speed = m.defSpeed;
  r.binSkip = m.skip && m.defSkip != 0;
  r.lightFrequency = r.settings.HZ50;
  r.fan = static_cast<uint8_t>(m.defFan);
  r.tec = m.tecOnOff && m.defTec != 0;
  r.binning = 1;
  if (m.blackLevel) r.blackLevel = static_cast<uint16_t>(m.defBlackLevel * BlackLevelScale(m.depth));
  r.tecTarget = m.defTecTarget;
  r.triggerExpoTime = std::min<uint32_t>(5000000, m.expoMax);
  r.videoExpoTime = m.expoDefault;
  r.aeMaxTime = 350000;
  r.aeMaxGain = 500;
  r.denoise = m.defDenoise;
  r.heater = static_cast<uint8_t>(m.defHeat);
  r.usmStrength = m.defUsm;
  r.usmRadius = 2;
  r.lightSource = static_cast<uint8_t>(m.lightSourceMax / 2);
}

void DefaultModes(const PresetModel& m, PresetRecord& r) {
  r.highFullWell = m.defHighFullWell != 0;
  r.hdrK = m.hdrKDefault;
  r.hdrB = m.hdrBDefault;
  r.hdrThreshold = m.hdrThresholdDefault;
  r.lowPower = m.defLowPower != 0;
  r.readoutMode = m.defReadoutMode;
  if (m.caps & devcap::kCds) r.cds = m.defCds;
  r.triggerCancel = m.defTriggerCancel;
  r.lowPowerTime = m.lowPowerTime;
  r.tailLightOff = 0;
  r.lane = m.defLane;
  if (m.voltageBiasMax != 0) r.voltageBias = m.voltageBiasDefault ? m.voltageBiasDefault : m.defVoltageBias;
}

void LimitImage(const PresetModel& m, PresetRecord& r) {
  pl::PipelineSettings& s = r.settings;
  Clamp(s.AutoExposureTarget, 16, 220);
  if (m.tempTint) {
    Clamp(s.WhiteBalanceTemp, 2000u, 15000u);
    Clamp(s.WhiteBalanceTint, 200u, 2500u);
  }
  if (m.mono) s.AwbContinuous = 0;
  Clamp(s.Hue, -180, 180);
  Clamp(s.Saturation, 0, 255);
  Clamp(s.Brightness, -255, 255);
  Clamp(s.Contrast, -255, 255);
  Clamp(s.Gamma, 20, 180);
  AtMost(s.HZ50, 2);
  s.AePolicy = !m.gainRange ? 0 : (s.AePolicy > 3 ? 1 : s.AePolicy);
  if (s.AeThreshold < 2 || s.AeThreshold > 15) s.AeThreshold = 5;
  if (s.AeThldTrigger < 2 || s.AeThldTrigger > 64) s.AeThldTrigger = 5;
  if (s.ExpoTimeDamp > 1000) s.ExpoTimeDamp = 0;
  if (s.ExpoGainDamp > 1000) s.ExpoGainDamp = 0;
  AtMost(s.DefectT1, 100);
  AtMost(s.DefectT2, 100);
  // Pseudo-colour ends are 24-bit colours; higher bits mean a damaged value.
  if (s.PseudoStart & 0x7F000000u) s.PseudoStart = 0;
  if (s.PseudoEnd & 0x7F000000u) s.PseudoEnd = 0;
}

void LimitPixelFormat(const PresetModel& m, PresetRecord& r) {
  const uint8_t f = r.pixelFormat();
  if (!Enabled(m, f) || (m.excludedFormats >> f & 1u) != 0) r.pixelFormat() = DefaultPixelFormat(m);
}

void LimitBinning(uint8_t& b) {
  if (b & 0x80) {
    const uint8_t factor = static_cast<uint8_t>(b & 0x0F);
    b = static_cast<uint8_t>(0x80 | (factor == 0 ? 1 : std::min<uint8_t>(factor, 8)));
  } else {
    b = b == 0 ? 1 : std::min<uint8_t>(b, 8);
  }
}

void LimitCooling(const PresetModel& m, PresetRecord& r) {
  AtMost(r.fan, m.maxFanSpeed);
  Clamp(r.tecTarget, m.tecTargetMin, m.tecTargetMax);
  // A cooler without airflow overheats: run the fan at full speed.
  if (r.tec && r.fan == 0) r.fan = static_cast<uint8_t>(m.maxFanSpeed);
  r.heater = m.heater ? static_cast<uint8_t>(std::min<unsigned>(r.heater, m.heatMax)) : 0;
}

void LimitDevice(const PresetModel& m, PresetRecord& r) {
  LimitCooling(m, r);
  r.aeMaxTime = r.aeMaxTime ? r.aeMaxTime : 350000;
  r.aeMaxGain = r.aeMaxGain ? r.aeMaxGain : 500;
  LimitPixelFormat(m, r);
  r.blackLevel = m.blackLevel ? std::min<uint16_t>(r.blackLevel, kBlackLevelUnitMax * BlackLevelScale(m.depth)) : 0;
  LimitBinning(r.binning);
  if (r.bandwidth == 0 || r.bandwidth > 100) r.bandwidth = 100;
  AtMost(r.denoise, 100);
  AtMost(r.usmStrength, 500);
  r.usmRadius = std::clamp<uint8_t>(r.usmRadius, 1, 10);
  r.hdrK = std::clamp<uint16_t>(r.hdrK, 1, 25500);
  AtMost(r.hdrThreshold, 4094);
  r.levelRangeMode = m.levelRange ? std::min<uint8_t>(r.levelRangeMode, 2) : 0;
}

void LimitModes(const PresetModel& m, PresetRecord& r) {
  if (!(m.caps & devcap::kLowPower)) r.lowPower = 0;
  if (!(m.caps & devcap::kLowPower) || m.lowPowerTime == 0) r.lowPowerTime = 0;
  AtMost(r.overclock, m.overclockMax);
  r.cds = (m.caps & devcap::kCds) ? std::min<uint8_t>(r.cds, 100) : 0;
  r.tailLightOff = (m.caps & devcap::kTailLight) ? std::min<uint8_t>(r.tailLightOff, 1) : 0;
  r.lane = m.laneCount == 0 ? 0 : std::min<uint8_t>(r.lane, static_cast<uint8_t>(m.laneCount - 1));
  Clamp(r.voltageBias, m.voltageBiasMin, m.voltageBiasMax);
}

}  // namespace

void DefaultPreset(const PresetModel& model, const pl::PipelineSettings* pipelineDefaults, PresetRecord* rec) {
  std::memset(rec, 0, sizeof *rec);
  std::copy(std::begin(kDefaultName), std::end(kDefaultName), rec->name);
  if (pipelineDefaults) rec->settings = *pipelineDefaults;
  rec->settings.ExpoTimeDamp = 0;
  rec->settings.ExpoGainDamp = 0;
  rec->settings.AeThreshold = 5;
  rec->settings.AeThldTrigger = 5;
  rec->pixelFormat() = DefaultPixelFormat(model);
  rec->formatMarker() = kPresetFormatMarker;
  DefaultDevice(model, *rec);
  DefaultModes(model, *rec);
}

void LimitPreset(const PresetModel& model, PresetRecord* rec) {
  LimitImage(model, *rec);
  LimitDevice(model, *rec);
  LimitModes(model, *rec);
}

}  // namespace vantrel
