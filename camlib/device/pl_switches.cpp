// PlBase: the switches that go straight to the device — fan, cooler and its
// target, heater, light source, low noise, low power, readout and
// trigger-cancel mode. Each value is kept here first, so a value set while
// the device is closed reaches it at the next start.
#include <chrono>
#include <thread>

#include "base/trace.h"
#include "device/pl_pipeline.h"

namespace vantrel {

namespace {

constexpr auto kTecBusyPoll = std::chrono::milliseconds(10);

bool DeviceOpen(Cam* device) { return device && device->IsOpened(); }

// Holds the cooler's busy byte for one switch; the exchange makes taking it
// a single step, so two callers can never both see it free.
class TecBusy {
 public:
  explicit TecBusy(std::atomic<uint8_t>& busy) : busy_(busy) {
    while (busy_.exchange(1) != 0) std::this_thread::sleep_for(kTecBusyPoll);
  }
  ~TecBusy() { busy_.store(0); }
  TecBusy(const TecBusy&) = delete;
  TecBusy& operator=(const TecBusy&) = delete;

 private:
  std::atomic<uint8_t>& busy_;
};

// A device level with a model maximum (heater, light source): refused above
// the maximum, else kept and sent while the device is open.
struct LevelRule {
  uint64_t flag;
  const char* tag;
  const char* refusal;  // trace format: tag, value, maximum
  uint16_t ModelSlot::*max;
};

template <class Send>
HRESULT SetLevel(PlBase& pl, const LevelRule& rule, uint16_t level, uint16_t& kept, Send&& send) {
  if (!pl.model || !(pl.model->flag & rule.flag)) return E_NOTIMPL;
  const ModelSlot* row = RowOf(pl.model);
  const uint16_t max = row ? row->*rule.max : 0;
  if (level > max) {
    LOG_ERROR(rule.refusal, rule.tag, level, max);
    return E_INVALIDARG;
  }
  kept = level;
  if (!DeviceOpen(pl.device)) return S_FALSE;
  return send();
}

}  // namespace

bool PlBase::GetLowNoise() {
  bool on = false;
  if (WithPipeline(*this, [&](auto* p) { on = (p->settings.flags & pl::kFlagLowNoise) != 0; })) return on;
  const ModelSlot* row = RowOf(model);
  return row && row->deflownoise != 0;
}

HRESULT PlBase::PL_SetLowNoise(uint8_t on) {
  if (!(Flags() & modelflag::kLowNoise)) return E_NOTIMPL;
  WithPipeline(*this, [&](auto* p) {
    LOG_DEBUG("%s: %d", "PL_SetLowNoise", int{on});
    if (on)
      p->settings.flags |= pl::kFlagLowNoise;
    else
      p->settings.flags &= ~pl::kFlagLowNoise;
  });
  if (!opened || !device) return S_FALSE;
  return device->SetLowNoise(GetLowNoise() ? 1 : 0);
}

HRESULT PlBase::SetLowPower(uint8_t on) {
  LOG_DEBUG("%s: %d", "SetLowPower", int{on});
  if (!(Caps() & devcap::kLowPower)) return E_NOTIMPL;
  lowPower = on;
  const ModelSlot* row = RowOf(model);
  const bool timer = row && row->lowpowertime != 0;
  if (opened && device && !timer) return device->SetLowPower(on);
  return S_FALSE;
}

HRESULT PlBase::SetReadoutMode(uint8_t mode) {
  LOG_DEBUG("%s: %hhu", "SetReadoutMode", mode);
  if (!(Caps() & devcap::kReadout)) return E_NOTIMPL;
  readoutMode = mode;
  if (!opened || !device) return S_FALSE;
  return device->SetReadoutMode(mode);
}

HRESULT PlBase::SetTriggerCancelMode(uint8_t mode) {
  LOG_DEBUG("%s: %hhu", "SetTriggerCancelMode", mode);
  if (!(Caps() & devcap::kTriggerCancel)) return E_NOTIMPL;
  triggerCancelMode = mode;
  if (!opened || !device) return S_FALSE;
  return device->SetTriggerCancelMode(mode);
}

HRESULT PlBase::SetFan(uint16_t level) {
  if (!(Flags() & modelflag::kFan)) return E_NOTIMPL;
  if (level > model->maxfanspeed) return E_INVALIDARG;
  fan = level;
  if (level == 0) SetTEC(0);
  if (!DeviceOpen(device)) return S_FALSE;
  return device->SetFan(level);
}

HRESULT PlBase::SetTEC(uint32_t on) {
  if ((Flags() & modelflag::kCooled) != modelflag::kCooled) return E_NOTIMPL;
  tec = on;
  // A cooler without airflow overheats: the fan comes on first.
  if (on && fan == 0) SetFan(static_cast<uint16_t>(model->maxfanspeed));
  TecBusy busy(tecBusy);
  if (!DeviceOpen(device)) return S_FALSE;
  return device->SetTEC(static_cast<int32_t>(on));
}

HRESULT PlBase::GetTemperatureBetweenSwitches(int16_t* temperature) {
  TecBusy busy(tecBusy);
  return GetTemperature(temperature);
}

HRESULT PlBase::SetTECTarget(int32_t target) {
  if ((Flags() & modelflag::kCooled) != modelflag::kCooled) return E_NOTIMPL;
  const ModelSlot* row = RowOf(model);
  if (!row || target < row->tecTargetMin || target > row->tecTargetMax) {
    LOG_ERROR("%s: target = %d, out of range [%hd, %hd]", "SetTECTarget", target,
              static_cast<int16_t>(row ? row->tecTargetMin : 0), static_cast<int16_t>(row ? row->tecTargetMax : 0));
    return E_INVALIDARG;
  }
  tecTarget = target;
  if (!DeviceOpen(device)) return S_FALSE;
  return device->SetTECTarget(target);
}

HRESULT PlBase::SetHeat(uint16_t level) {
  constexpr LevelRule kHeat = {modelflag::kHeat, "SetHeat", "%s: val = %hd, max = %hu", &ModelSlot::heatMax};
  return SetLevel(*this, kHeat, level, heat, [&] { return device->SetHeat(level); });
}

HRESULT PlBase::SetLightSource(uint16_t level) {
  constexpr LevelRule kLight = {modelflag::kLight, "SetLightSource", "%s: val = %hu, max = %hu",
                                &ModelSlot::lightSourceMax};
  return SetLevel(*this, kLight, level, lightSource, [&] { return device->SetLightSource(level); });
}

}  // namespace vantrel
