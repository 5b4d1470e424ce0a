// PlBase: the setters that start-up replays, and the way automatic
// exposure's choice reaches the device.
#include <algorithm>

#include "api/trace.h"
#include "usb/cam.h"
#include "usb/pl_pipeline.h"

namespace vantrel {

// Stored, set and restored black levels share one ceiling, so a value that
// was accepted once is never cut at the next open.
HRESULT PlBase::SetBlackLevel(uint16_t level) {
  const uint64_t flags = Flags();
  if (!(flags & modelflag::kBlackLevel)) return E_NOTIMPL;
  if (level > BlackLevelMaxOf(flags)) return E_INVALIDARG;
  blackLevel = level;
  return opened && device ? device->SetBlackLevel(level) : S_OK;
}

HRESULT PlBase::SetUSM(uint32_t packed, bool force) {
  const uint16_t strength = static_cast<uint16_t>(std::min<uint32_t>(packed & 0xFFFF, 500));
  const uint8_t radius = static_cast<uint8_t>(std::clamp<uint32_t>((packed >> 16) & 0xFF, 1, 10));
  const uint8_t threshold = static_cast<uint8_t>(packed >> 24);
  const bool same = strength == usmStrength && radius == usmRadius && threshold == usmThreshold;
  if (same && !force) return S_FALSE;
  usmStrength = strength, usmRadius = radius, usmThreshold = threshold;
  const uint32_t word = ((uint32_t{threshold} << 8 | radius) << 16) | strength;
  if (Caps() & plcap::kHwUsm) return opened && device ? device->SetSharpen(static_cast<int32_t>(word)) : S_OK;
  HRESULT hr = E_UNEXPECTED;
  WithPipeline(*this, [&](auto* p) { hr = pl::PL_SetUSM(p, word); });
  return hr;
}

HRESULT PlBase::SetAutoExpoEnable(int32_t mode) {
  if (mode < 0 || mode > 2) return E_INVALIDARG;
  const bool found = WithPipeline(*this, [&](auto* p) {
    std::lock_guard<std::mutex> lock(p->aeMutex);
    p->settings.AutoExposureEnable = static_cast<uint32_t>(mode);
  });
  return found ? S_OK : E_UNEXPECTED;
}

void PlBase::SetMaxAutoExpoTimeGain(uint32_t maxTime, uint16_t maxGain) {
  aeMaxTime = maxTime;
  aeMaxGain = maxGain;
  WithPipeline(*this, [&](auto* p) { pl::PL_SetAutoExpoRange(p, maxTime, 0, maxGain, 0); });
}

// The pipeline's current time and gain to the device: together when the
// device takes both at once, else each one that changed.
void PlBase::ExpoProcBoth(uint16_t gain) {
  uint32_t time = 0;
  if (!WithPipeline(*this, [&](auto* p) { time = p->settings.ExposureTime; })) return;
  if (device && opened) {
    if (Caps() & plcap::kExpoBoth) {
      device->SetExpoBoth(time, gain);
    } else {
      if (time != lastExpoTime) device->SetExpoTime(time);
      if (gain != lastGain) device->SetExpoGain(gain);
    }
  }
  lastExpoTime = time;
  lastGain = gain;
  if (exposureNotify) exposureNotify();
}

void PlBase::CallExpoProcBoth() {
  uint16_t gain = 0;
  if (!WithPipeline(*this, [&](auto* p) { gain = p->settings.ExposureAGain; })) return;
  // Start-up sends both values whatever was sent before.
  lastExpoTime = ~uint32_t{0};
  lastGain = static_cast<uint16_t>(~gain);
  ExpoProcBoth(gain);
}

}  // namespace vantrel
