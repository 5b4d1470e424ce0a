// PlBase: frame rate, bandwidth, speed and bin/skip sampling. Older models
// take a speed level; models with a precise frame rate take a bandwidth
// share of the bus and a precise value that the device turns into line and
// frame timing. The device's exposure limits follow that timing, so every
// change re-applies the exposure time afterwards. Values are kept here
// first: a failed device write is returned, and the next start sends the
// kept value again.
#include <algorithm>

#include "base/implcfg.h"
#include "base/trace.h"
#include "device/cam.h"
#include "device/pl_pipeline.h"

namespace vantrel {
namespace {

constexpr uint32_t kBandwidthMin = 1;
constexpr uint32_t kBandwidthMax = 100;
constexpr uint32_t kDefaultPrecisePercent = 90;
constexpr uint64_t kOtherNetwork = modelflag::kPcie | modelflag::kGrabber;
constexpr uint64_t kNetworkModel = modelflag::kGige | kOtherNetwork;

const char* TrueFalse(bool v) { return v ? "true" : "false"; }

// The low byte as a percentage: 0 becomes 1, above 100 becomes 100.
uint8_t BandwidthPercent(uint32_t value) {
  return static_cast<uint8_t>(std::clamp<uint32_t>(value & 0xFF, kBandwidthMin, kBandwidthMax));
}

struct PreciseRange {
  uint32_t min, max;
};

// The device's range; a minimum of 0 reads as 1 and an empty range is
// widened to one step above the minimum.
PreciseRange RangeOf(Cam* device) {
  const uint32_t low = device ? device->GetMinFrameRate() : 1;
  const uint32_t high = device ? device->GetMaxFrameRate() : 0;
  const uint32_t min = std::max<uint32_t>(low, 1);
  return {min, high > min ? high : min + 1};
}

}  // namespace

uint32_t PlBase::GetPreciseMin() { return RangeOf(device).min; }

uint32_t PlBase::GetPreciseMax() { return RangeOf(device).max; }

uint32_t PlBase::FixPrecise(uint32_t value) {
  const PreciseRange r = RangeOf(device);
  LOG_DEBUG("%s: %u, min = %u, max = %u", "FixPrecise", value, r.min, r.max);
  if (value == 0) value = static_cast<uint32_t>(uint64_t{r.max} * kDefaultPrecisePercent / 100);
  const uint32_t fixed = value < r.min ? r.min : std::min(value, r.max);
  LOG_DEBUG("%s: %u", "FixPrecise", fixed);
  return fixed;
}

// Network models take the rate itself; USB models derive their timing from
// it with the next exposure write, and every sequencer entry's exposure is
// limited by the same timing, so all of them are sent again.
void PlBase::SetPrecise(uint32_t value) {
  LOG_DEBUG("%s: %u", "SetPrecise", value);
  if (value == 0) return;
  const PreciseRange r = RangeOf(device);
  LOG_DEBUG("%s: %u, min = %u, max = %u", "SetPrecise", value, r.min, r.max);
  preciseRate = std::clamp(value, r.min, r.max);
  if (Flags() & kNetworkModel) {
    if (device) device->SetFrameRate(preciseRate);
    return;
  }
  CallExpoProcTime();
  if (!device || !opened) return;
  for (size_t k = 0; k < seqExpoTimes.size(); ++k)
    device->SetSequencerExpoTime(static_cast<uint32_t>(k + 1), seqExpoTimes[k]);
}

HRESULT PlBase::SetBandwidthLoose(uint32_t value) {
  LOG_DEBUG("%s: %u", "SetBandwidthLoose", value);
  if (value == bandwidth) {
    LOG_DEBUG("%s: sfalse, %u", "SetBandwidthLoose", value);
    return S_FALSE;
  }
  LOG_DEBUG("%s: %u, precise = %s", "PlbSetBandwidth", value, TrueFalse(true));
  bandwidth = BandwidthPercent(value);
  const HRESULT hr = device ? device->SetBandwidth(bandwidth, true) : E_UNEXPECTED;
  if (hr >= 0 && Store()) cfg->PutByte("Bandwidth", bandwidth);
  return hr;
}

void PlBase::PlbSetBandwidth(uint32_t value, bool preciseMode) {
  LOG_DEBUG("%s: %u, precise = %s", "PlbSetBandwidth", value, TrueFalse(preciseMode));
  bandwidth = BandwidthPercent(value);
  if (device) device->SetBandwidth(bandwidth, preciseMode);
}

HRESULT PlBase::SetSpeed(uint16_t level, bool force) {
  LOG_DEBUG("%s: %hu, bForce = %d", "SetSpeed", level, force ? 1 : 0);
  if (!force && level == speed) {
    LOG_DEBUG("%s: sfalse", "SetSpeed");
    return S_FALSE;
  }
  speed = level;
  const uint64_t flags = Flags();
  if (flags & modelflag::kPreciseFrameRate) {
    if (!(flags & kOtherNetwork)) {
      const uint32_t maxSpeed = model ? model->maxspeed : 0;
      const HRESULT hr = SetBandwidthLoose((uint32_t{level} + 1) * 100 / (maxSpeed + 1));
      if (hr < 0) return hr;
    }
    SetPrecise(GetPreciseMax());
  } else if (device && opened) {
    LOG_DEBUG("%s: SetSpeedInternal, %hu", "SetSpeed", level);
    const HRESULT hr = device->SetSpeed(level);
    if (hr < 0) return hr;
  }
  LOG_DEBUG("%s", "CallExpoProcTime");
  return ExpoProcTime(true);
}

HRESULT PlBase::SetBinSkipMode(int32_t mode) {
  LOG_DEBUG("%s: %d", "SetBinSkipMode", mode);
  if (!(Flags() & modelflag::kBinSkip)) return E_NOTIMPL;
  if ((mode != 0) == (skip != 0)) return S_FALSE;
  skip = static_cast<uint32_t>(mode);
  if (resolution != 0 && device && opened) device->SetBinSkipMode(static_cast<int32_t>(skip));
  return S_OK;
}

}  // namespace vantrel
