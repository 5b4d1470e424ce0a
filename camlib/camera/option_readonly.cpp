// Option codes that are only read: device readings, model limits, queue
// lengths and counters. Their put answers E_NOTIMPL, or E_INVALIDARG for the
// codes that never had a put (and for the unassigned codes, both ways).
#include <mutex>

#include "camera/option_device.h"
#include "device/pl_pipeline.h"

namespace vantrel {
namespace option {
namespace {

using namespace modelflag;

constexpr uint32_t kNoReading = 0xFFFFFFFF;

// Two 16-bit halves in one value, the first one high.
int32_t Halves(uint32_t high, uint32_t low) { return static_cast<int32_t>((high & 0xFFFF) << 16 | (low & 0xFFFF)); }

// A model limit, for models with the feature.
template <uint64_t kFlag, typename F>
HRESULT ModelLimit(BaseImpl& cam, int32_t* value, F&& limit) {
  if (!HasFlag(cam, kFlag)) return E_NOTIMPL;
  const ModelSlot* row = SlotOf(cam);
  if (!row) return E_UNEXPECTED;
  return Out(value, limit(*row));
}

// 32: the cooler's voltage, once the device is open and has not failed.
HRESULT GetTecVoltage(BaseImpl& cam, int32_t* value) {
  if (!HasFlag(cam, kTecOnOff)) return E_NOTIMPL;
  if (cam.deviceError.load()) return E_UNEXPECTED;
  const HRESULT open = cam.EnsureOpen();
  if (open < 0) return open;
  if (!value) return E_POINTER;
  uint32_t voltage = 0;
  const HRESULT hr = cam.device->GetTecVoltage(&voltage);
  if (hr < 0) return hr;
  if (voltage == kNoReading) return E_FAIL;
  return Out(value, static_cast<int32_t>(voltage));
}

// 39: the lens controller's state: where its continuous watch stands.
HRESULT GetLensValue(BaseImpl& cam, int32_t* value) {
  if (!HasFlag(cam, kAutoFocus) || !cam.afLens) return E_NOTIMPL;
  return Out(value, cam.afLens->WatchState());
}

HRESULT GetHeatMax(BaseImpl& cam, int32_t* value) {  // 54
  return ModelLimit<kHeat>(cam, value, [](const ModelSlot& r) { return r.heatMax; });
}
HRESULT GetLightSourceMax(BaseImpl& cam, int32_t* value) {  // 66
  return ModelLimit<kLight>(cam, value, [](const ModelSlot& r) { return r.lightSourceMax; });
}
HRESULT GetTecVoltageRange(BaseImpl& cam, int32_t* value) {  // 84
  return ModelLimit<kTecOnOff>(cam, value, [](const ModelSlot& r) { return Halves(r.levelPair[1], r.levelPair[0]); });
}
HRESULT GetTecTargetRange(BaseImpl& cam, int32_t* value) {  // 109, 0.1 degree units
  return ModelLimit<kTecOnOff>(cam, value, [](const ModelSlot& r) {
    return Halves(static_cast<uint32_t>(r.tecTargetMax), static_cast<uint32_t>(r.tecTargetMin));
  });
}
HRESULT GetVoltageBiasRange(BaseImpl& cam, int32_t* value) {  // 128
  const ModelSlot* row = SlotOf(cam);
  if (!row || row->voltagebias == 0) return E_NOTIMPL;
  return Out(value, Halves(row->voltagebias, row->modeWordB));
}

// 57.
HRESULT GetPower(BaseImpl& cam, int32_t* value) {
  if (!value) return E_POINTER;
  if (!cam.device) return E_UNEXPECTED;
  uint32_t power = 0;
  const HRESULT hr = cam.device->GetPower(&power);
  return hr < 0 ? hr : Out(value, static_cast<int32_t>(power));
}

// 62: frames grabbed but not yet handed on.
HRESULT GetFramesInFlight(BaseImpl& cam, int32_t* value) {
  if (!value) return E_POINTER;
  std::lock_guard<std::mutex> lock(cam.rateMutex);
  const uint32_t grabbed = cam.grabbedCount.load(), delivered = cam.deliveredCount.load();
  return Out(value, static_cast<int32_t>(delivered < grabbed ? grabbed - delivered : 0));
}

// 69, 70: events waiting for the callback thread, frames waiting for a pull.
HRESULT GetEventsWaiting(BaseImpl& cam, int32_t* value) {
  if (!value) return E_POINTER;
  std::lock_guard<std::mutex> lock(cam.events.eventMutex);
  return Out(value, static_cast<int32_t>(cam.events.eventQueue.size()));
}
HRESULT GetFramesWaiting(BaseImpl& cam, int32_t* value) {
  return Out(value, static_cast<int32_t>(cam.backBuffers.UsedSize()));
}

// 71: packets the USB transport received.
HRESULT GetUsbPackets(BaseImpl& cam, int32_t* value) {
  if (!cam.usb) return E_NOTIMPL;
  return Out(value, static_cast<int32_t>(cam.UsbBlocksReceived()));
}

// 76, 77: humidity in the high half, temperature in the low half.
HRESULT ReadHumidity(BaseImpl& cam, int32_t* value, HRESULT (Cam::*read)(int16_t*, int16_t*)) {
  if (!value) return E_POINTER;
  if (!cam.device) return E_UNEXPECTED;
  int16_t humidity = 0, temperature = 0;
  const HRESULT hr = (cam.device->*read)(&humidity, &temperature);
  if (hr < 0) return hr;
  return Out(value, Halves(static_cast<uint16_t>(humidity), static_cast<uint16_t>(temperature)));
}
HRESULT GetChamber(BaseImpl& cam, int32_t* value) { return ReadHumidity(cam, value, &Cam::GetChamberHT); }
HRESULT GetEnvironment(BaseImpl& cam, int32_t* value) { return ReadHumidity(cam, value, &Cam::GetEnvHT); }

// 80: -1 not yet measured, 1 converged, 0 not converged.
HRESULT GetAeState(BaseImpl& cam, int32_t* value) {
  int32_t state = 0;
  if (cam.pl) WithPipeline(*cam.pl, [&](auto* p) { state = p->aeStable; });
  return Out(value, state);
}

// 92, 119: device answers where 0 means the device has none.
HRESULT GetOverclockMax(BaseImpl& cam, int32_t* value) {
  const uint32_t max = cam.device ? cam.device->GetOverClockMax() : 0;
  if (max == 0) return E_NOTIMPL;
  return Out(value, static_cast<int32_t>(max));
}
HRESULT GetDeviceQuery(BaseImpl& cam, int32_t* value) {
  const uint32_t answer = cam.device ? cam.device->DeviceQuery() : 0;
  if (answer == 0) return E_NOTIMPL;
  return Out(value, static_cast<int32_t>(answer));
}

// 59, 91, 121 and 0x1002 are read by the get_Option slot itself; 72 and 73
// belong to the filter wheel and answer nothing on a camera.
constexpr Row kRows[] = {
    {3, RefusePut, NoValue},  // unassigned
    {NX_OPTION_TEC_VOLTAGE, nullptr, GetTecVoltage},
    {38, RefusePut, NoValue},  // unassigned
    {NX_OPTION_LENS_VALUE, nullptr, GetLensValue},
    {NX_OPTION_HEAT_MAX, RefusePut, GetHeatMax},
    {NX_OPTION_POWER, nullptr, GetPower},
    {NX_OPTION_OPEN_RESULT, RefusePut, nullptr},
    {60, RefusePut, NoValue},  // unassigned
    {NX_OPTION_FRAMES_IN_FLIGHT, RefusePut, GetFramesInFlight},
    {NX_OPTION_LIGHTSOURCE_MAX, nullptr, GetLightSourceMax},
    {NX_OPTION_EVENTS_WAITING, nullptr, GetEventsWaiting},
    {NX_OPTION_FRAMES_WAITING, nullptr, GetFramesWaiting},
    {NX_OPTION_PACKETS_RECEIVED, nullptr, GetUsbPackets},
    {NX_OPTION_FILTERWHEEL_SLOT, nullptr, nullptr},
    {NX_OPTION_FILTERWHEEL_POSITION, nullptr, nullptr},
    {NX_OPTION_CHAMBER_HT, nullptr, GetChamber},
    {NX_OPTION_ENV_HT, nullptr, GetEnvironment},
    {NX_OPTION_AUTOEXP_STATE, nullptr, GetAeState},
    {NX_OPTION_TEC_VOLTAGE_MAX_RANGE, RefusePut, GetTecVoltageRange},
    {89, RefusePut, NoValue},  // unassigned
    {NX_OPTION_DEVICE_WORD, RefusePut, nullptr},
    {NX_OPTION_OVERCLOCK_MAX, nullptr, GetOverclockMax},
    {NX_OPTION_TECTARGET_RANGE, RefusePut, GetTecTargetRange},
    {NX_OPTION_DEVICE_QUERY, nullptr, GetDeviceQuery},
    {NX_OPTION_UPTIME, RefusePut, nullptr},
    {NX_OPTION_VOLTAGE_BIAS_RANGE, nullptr, GetVoltageBiasRange},
    {NX_OPTION_EXT_FEATURE, RefusePut, nullptr},
};

}  // namespace

Family ReadOnlyOptions() { return FamilyOf(kRows); }

}  // namespace option
}  // namespace vantrel
