// Options of the precise frame rate and bandwidth, the device's frame-rate
// range while streaming, and the restore of the factory defaults.
#include <cstdint>

#include "base/implcfg.h"
#include "camera/option_rules.h"
#include "device/pl_base.h"

namespace vantrel {
namespace option {
namespace {

constexpr uint64_t kOtherNetwork = modelflag::kPcie | modelflag::kGrabber;
constexpr int32_t kBandwidthMin = 1, kBandwidthMax = 100;

bool Precise(const BaseImpl& cam) { return HasFlag(cam, modelflag::kPreciseFrameRate) && cam.pl; }
bool BandwidthModel(const BaseImpl& cam) { return Precise(cam) && !HasFlag(cam, kOtherNetwork); }

// Pipeline and device settings back to the model's defaults, then the
// camera object's own state. The defaults may change resolution, binning
// and pixel format, so a running stream is stopped completely and started
// again with the host's own delivery, which programs the sensor anew.
HRESULT PutFactory(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: factory = %d", "putOption", value);
  if (value != 0) return E_INVALIDARG;
  const HRESULT wrong = cam.CheckWrongThread();
  if (wrong < 0) return wrong;
  const bool streaming = cam.started.load();
  if (streaming) cam.Stop();
  if (cam.pl) cam.pl->Preset::ApplyPreset(-1);
  const HRESULT hr = cam.RestoreDefaults();
  if (!streaming) return hr;
  const HRESULT restarted = cam.StartAgain();
  if (restarted < 0) LOG_ERROR("%s: factory, restart = 0x%08x", "putOption", static_cast<unsigned>(restarted));
  return restarted < 0 ? restarted : hr;
}

HRESULT PutPrecise(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: precise framerate = %d", "putOption", value);
  if (!Precise(cam)) return E_NOTIMPL;
  PlBase& pl = *cam.pl;
  const uint32_t min = pl.GetPreciseMin(), max = pl.GetPreciseMax();
  if (value < 0 || uint32_t(value) < min || uint32_t(value) > max) {
    LOG_ERROR("%s: %d, out of range [%d, %d]", "putOption", value, int32_t(min), int32_t(max));
    return E_INVALIDARG;
  }
  if (uint32_t(value) == pl.preciseRate) return S_FALSE;
  pl.precise = 1;
  LOG_DEBUG("%s: %u", "SetPreciseLoose", uint32_t(value));
  pl.SetPrecise(uint32_t(value));
  if (cam.cfg && cam.cfg->active()) cam.cfg->PutPrecise(pl.preciseRate, pl.resolution, pl.pixelFormat);
  return S_OK;
}

HRESULT GetPrecise(BaseImpl& cam, int32_t* value) {
  if (!Precise(cam)) return E_NOTIMPL;
  return Out(value, int32_t(cam.pl->preciseRate));
}

HRESULT PutBandwidth(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: bandwidth = %d", "putOption", value);
  if (!BandwidthModel(cam)) return E_NOTIMPL;
  if (value < kBandwidthMin || value > kBandwidthMax) return E_INVALIDARG;
  if (value == cam.pl->bandwidth) return S_FALSE;
  cam.pl->precise = 1;
  return cam.pl->SetBandwidthLoose(uint32_t(value));
}

HRESULT GetBandwidth(BaseImpl& cam, int32_t* value) {
  if (!BandwidthModel(cam)) return E_NOTIMPL;
  return Out(value, cam.pl->bandwidth);
}

// The device reports its frame-rate range only for the running format.
template <uint32_t (PlBase::*Bound)()>
HRESULT GetStreamingBound(BaseImpl& cam, int32_t* value) {
  if (!Precise(cam)) return E_NOTIMPL;
  if (!cam.started.load()) return E_UNEXPECTED;
  return Out(value, int32_t((cam.pl->*Bound)()));
}

constexpr Row kRows[] = {
    {NX_OPTION_FACTORY, PutFactory, NoValue},
    {NX_OPTION_MAX_PRECISE_FRAMERATE, nullptr, GetStreamingBound<&PlBase::GetPreciseMax>},
    {NX_OPTION_PRECISE_FRAMERATE, PutPrecise, GetPrecise},
    {NX_OPTION_BANDWIDTH, PutBandwidth, GetBandwidth},
    {NX_OPTION_MIN_PRECISE_FRAMERATE, nullptr, GetStreamingBound<&PlBase::GetPreciseMin>},
};

}  // namespace

Family FrameRateOptions() { return FamilyOf(kRows); }

}  // namespace option
}  // namespace vantrel
