// Option codes of the device and sensor switches: fan, cooler and its
// voltage limit, heater, light source and the sensor modes that the pipeline
// side keeps and sends. The table lists the whole family; the switches that
// go straight to the device and the list lengths live in the files beside it.
#include "camera/option_device.h"

#include "device/pl_base.h"

namespace vantrel {
namespace option {
namespace {

using namespace modelflag;

constexpr uint32_t kCapLowPower = 0x1000;
constexpr uint32_t kCapReadout = 0x2000;
constexpr uint32_t kCapTriggerCancel = 0x1000000;

// 7, 8, 15: the camera's own fan and cooler setters do the work.
HRESULT PutFan(BaseImpl& cam, int32_t value) {
  TracePut("fan", value);
  return cam.put_Fan(value);
}

HRESULT PutTec(BaseImpl& cam, int32_t value) {
  TracePut("tec", value);
  return cam.put_TEC(value);
}
HRESULT GetTec(BaseImpl& cam, int32_t* value) {
  if (!HasFlag(cam, kTecOnOff)) return E_NOTIMPL;
  if (!HasFlag(cam, kTec)) return Out(value, 0);  // control without a cooler
  if (!cam.pl) return E_UNEXPECTED;
  return Out(value, static_cast<int32_t>(cam.pl->tec));
}

HRESULT PutTecTarget(BaseImpl& cam, int32_t value) {
  TracePut("tectarget", value);
  return cam.put_TECTarget(value);
}
// The device's own reading when it has one, else the target last set.
HRESULT GetTecTarget(BaseImpl& cam, int32_t* value) {
  if (!HasFlag(cam, kTecOnOff)) return E_NOTIMPL;
  if (!value) return E_POINTER;
  int32_t target = 0;
  if (cam.usb && cam.UsbTecTarget(&target) >= 0) return Out(value, target);
  if (!cam.pl) return E_UNEXPECTED;
  return Out(value, cam.pl->tecTarget);
}

// 33: the cooler's voltage limit, inside the model's range.
HRESULT PutTecVoltageMax(BaseImpl& cam, int32_t value) {
  if (!HasFlag(cam, kTecOnOff)) return E_NOTIMPL;
  if (!cam.pl || !cam.device) return E_UNEXPECTED;
  const auto v = static_cast<uint32_t>(value);
  if (v == cam.pl->tecVoltageMax) return S_FALSE;
  TracePutU("tec voltage max", value);
  const ModelSlot* row = SlotOf(cam);
  // The range's minimum is the low half, its maximum the high half.
  if (!row || v < row->levelPair[0] || v > row->levelPair[1]) return E_INVALIDARG;
  LOG_DEBUG("%s: %u", "bSetTecVoltageMax", v);
  const HRESULT hr = cam.device->SetTecVoltage(v);
  if (hr >= 0) cam.pl->tecVoltageMax = static_cast<uint16_t>(v);
  return hr;
}

// 55, 67: device levels with a model maximum.
struct LevelOption {
  uint64_t flag;
  const char* name;
  uint16_t ModelSlot::*max;
  uint16_t PlBase::*level;
  HRESULT (PlBase::*set)(uint16_t);
};
constexpr LevelOption kHeatLevel = {kHeat, "heat", &ModelSlot::heatMax, &PlBase::heat, &PlBase::SetHeat};
constexpr LevelOption kLightLevel = {kLight, "lightsource", &ModelSlot::lightSourceMax, &PlBase::lightSource,
                                &PlBase::SetLightSource};

HRESULT PutLevel(BaseImpl& cam, const LevelOption& o, int32_t value) {
  TracePut(o.name, value);
  if (!HasFlag(cam, o.flag)) return E_NOTIMPL;
  const ModelSlot* row = SlotOf(cam);
  if (!row || value < 0 || value > row->*o.max) return E_INVALIDARG;
  if (!cam.pl) return E_UNEXPECTED;
  if (cam.started.load() && cam.pl->*o.level == value) return S_FALSE;
  const HRESULT open = cam.EnsureOpen();
  if (open < 0) return open;
  return (cam.pl->*o.set)(static_cast<uint16_t>(value));
}
HRESULT GetLevel(BaseImpl& cam, const LevelOption& o, int32_t* value) {
  if (!HasFlag(cam, o.flag)) return E_NOTIMPL;
  if (!cam.pl) return E_UNEXPECTED;
  return Out(value, cam.pl->*o.level);
}
HRESULT PutHeat(BaseImpl& cam, int32_t value) { return PutLevel(cam, kHeatLevel, value); }
HRESULT GetHeat(BaseImpl& cam, int32_t* value) { return GetLevel(cam, kHeatLevel, value); }
HRESULT PutLightSource(BaseImpl& cam, int32_t value) { return PutLevel(cam, kLightLevel, value); }
HRESULT GetLightSource(BaseImpl& cam, int32_t* value) { return GetLevel(cam, kLightLevel, value); }

// 56: low-noise mode, as the pipeline side holds it.
HRESULT PutLowNoise(BaseImpl& cam, int32_t value) {
  TracePut("low noise", value);
  if (!HasFlag(cam, kLowNoise)) return E_NOTIMPL;
  if (!cam.pl) return E_UNEXPECTED;
  if (cam.pl->GetLowNoise() == (value != 0)) return S_FALSE;
  return cam.pl->PL_SetLowNoise(value != 0);
}
HRESULT GetLowNoise(BaseImpl& cam, int32_t* value) {
  if (!HasFlag(cam, kLowNoise)) return E_NOTIMPL;
  if (!cam.pl) return E_UNEXPECTED;
  return Out(value, cam.pl->GetLowNoise() ? 1 : 0);
}

// 85: high full-well mode; the device reads the stored mode when it is sent.
HRESULT PutHighFullwell(BaseImpl& cam, int32_t value) {
  TracePut("high fullwell", value);
  if (!HasFlag(cam, kHighFullwell)) return E_NOTIMPL;
  if (!cam.pl) return E_UNEXPECTED;
  const uint8_t on = value != 0 ? 1 : 0;
  if (cam.pl->highFullwell == on) return S_FALSE;
  LOG_DEBUG("%s: %d", "SetHighFullwell", value);
  if (!HasFlag(cam, kLowNoise)) return E_NOTIMPL;
  cam.pl->highFullwell = on;
  if (!DeviceOpen(cam)) return S_FALSE;
  return cam.device->SetHighFullwell(on);
}

// 102, 105, 117: device modes that the pipeline side keeps and sends.
HRESULT PutLowPower(BaseImpl& cam, int32_t value) {
  TracePut("low powerconsumption", value);
  if (!HasCap(cam, kCapLowPower)) return E_NOTIMPL;
  if (!cam.pl) return E_UNEXPECTED;
  const uint8_t on = value != 0 ? 1 : 0;
  if (cam.pl->lowPower == on) return S_FALSE;
  return cam.pl->SetLowPower(on);
}

HRESULT PutReadout(BaseImpl& cam, int32_t value) {
  TracePut("readout", value);
  if (!HasCap(cam, kCapReadout)) return E_NOTIMPL;
  if (!cam.pl) return E_UNEXPECTED;
  const auto mode = static_cast<uint8_t>(value);
  if (cam.pl->readoutMode == mode) return S_FALSE;
  return cam.pl->SetReadoutMode(mode);
}

HRESULT PutTriggerCancel(BaseImpl& cam, int32_t value) {
  TracePut("trigger cancel mode", value);
  if (!HasCap(cam, kCapTriggerCancel)) return E_NOTIMPL;
  if (!cam.pl) return E_UNEXPECTED;
  const auto mode = static_cast<uint8_t>(value);
  if (cam.pl->triggerCancelMode == mode) return S_FALSE;
  return cam.pl->SetTriggerCancelMode(mode);
}

// 111: the exposure time of low-power mode, for models that have one.
bool HasLowPowerTime(const BaseImpl& cam) {
  const ModelSlot* row = SlotOf(cam);
  return row && row->lowpowertime != 0;
}
HRESULT PutLowPowerTime(BaseImpl& cam, int32_t value) {
  TracePut("low power expotime", value);
  if (!HasLowPowerTime(cam)) return E_NOTIMPL;
  if (!cam.pl) return E_UNEXPECTED;
  return Store(cam.pl->lowPowerTime, static_cast<uint32_t>(value));
}

constexpr Row kRows[] = {
    {7, PutFan, GetStored<FlagGuard<kFan>, &PlBase::fan>},
    {8, PutTec, GetTec},
    {15, PutTecTarget, GetTecTarget},
    {33, PutTecVoltageMax, GetStored<FlagGuard<kTecOnOff>, &PlBase::tecVoltageMax>},
    {34, PutDeviceReset, NoValue},
    {36, PutFocusPos, GetFocusPos},
    {37, PutAfMode, GetAfMode},
    {40, PutTestPattern, GetTestPattern},
    {51, PutSequencerOnOff, GetSequencerOnOff},
    {52, PutSequencerNumber, GetSequencerNumber},
    {55, PutHeat, GetHeat},
    {56, PutLowNoise, GetLowNoise},
    {67, PutLightSource, GetLightSource},
    {68, PutHeartbeat, GetHeartbeat},
    {78, PutDelay<0>, GetDelay<0>},
    {79, PutDelay<1>, GetDelay<1>},
    {82, PutDelay<2>, GetDelay<2>},
    {83, PutDelay<3>, GetDelay<3>},
    {85, PutHighFullwell, GetStored<FlagGuard<kHighFullwell>, &PlBase::highFullwell>},
    {94, PutResetSensor, NoValue},
    {95, PutIsp, GetIsp},
    {98, PutMotorNumber, GetMotorNumber},
    {102, PutLowPower, GetStored<CapGuard<kCapLowPower>, &PlBase::lowPower>},
    {105, PutReadout, GetStored<CapGuard<kCapReadout>, &PlBase::readoutMode>},
    {106, PutTaillight, GetStored<CapGuard<kCapTailLight>, &PlBase::taillight>},
    {107, PutLensState, NoValue},
    {111, PutLowPowerTime, GetStored<HasLowPowerTime, &PlBase::lowPowerTime>},
    {112, PutZeroOffset, GetStored<HasZeroOffset, &PlBase::zeroOffset>},
    {116, PutResetSeqTimestamp, GetResetSeqTimestamp},
    {117, PutTriggerCancel, GetStored<CapGuard<kCapTriggerCancel>, &PlBase::triggerCancelMode>},
    {118, PutMechanicalShutter, GetStored<CapGuard<kCapMechanicalShutter>, &PlBase::mechanicalShutter>},
    {123, PutModeSeqTimestamp, GetStored<CapGuard<kCapSeqTimestampMode>, &PlBase::modeSeqTimestamp>},
    {124, PutTimedTriggerNum, GetTimedTriggerNum},
    {0x1001, PutDigitalGain, GetDigitalGain},
    {0x1003, PutFpncHw, GetFpncHw},
    {0x1004, PutHdrGain, NoValue},
};

}  // namespace

Family DeviceOptions() { return FamilyOf(kRows); }

}  // namespace option
}  // namespace vantrel
