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
// clang-format off
constexpr LevelOption kLightLevel = {kLight, "lightsource", &ModelSlot::lightSourceMax, &PlBase::lightSource,
                                &PlBase::SetLightSource};
// clang-format on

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
  if (!HasCap(cam, devcap::kLowPower)) return E_NOTIMPL;
  if (!cam.pl) return E_UNEXPECTED;
  const uint8_t on = value != 0 ? 1 : 0;
  if (cam.pl->lowPower == on) return S_FALSE;
  return cam.pl->SetLowPower(on);
}

HRESULT PutReadout(BaseImpl& cam, int32_t value) {
  TracePut("readout", value);
  if (!HasCap(cam, devcap::kReadout)) return E_NOTIMPL;
  if (!cam.pl) return E_UNEXPECTED;
  const auto mode = static_cast<uint8_t>(value);
  if (cam.pl->readoutMode == mode) return S_FALSE;
  return cam.pl->SetReadoutMode(mode);
}

HRESULT PutTriggerCancel(BaseImpl& cam, int32_t value) {
  TracePut("trigger cancel mode", value);
  if (!HasCap(cam, devcap::kTriggerCancel)) return E_NOTIMPL;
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

// clang-format off
constexpr Row kRows[] = {
    {NX_OPTION_FAN, PutFan, GetStored<FlagGuard<kFan>, &PlBase::fan>},
    {NX_OPTION_TEC, PutTec, GetTec},
    {NX_OPTION_TECTARGET, PutTecTarget, GetTecTarget},
    {NX_OPTION_TEC_VOLTAGE_MAX, PutTecVoltageMax, GetStored<FlagGuard<kTecOnOff>, &PlBase::tecVoltageMax>},
    {NX_OPTION_DEVICE_RESET, PutDeviceReset, NoValue},
    {NX_OPTION_FOCUSPOS, PutFocusPos, GetFocusPos},
    {NX_OPTION_AFMODE, PutAfMode, GetAfMode},
    {NX_OPTION_TESTPATTERN, PutTestPattern, GetTestPattern},
    {NX_OPTION_SEQUENCER_ONOFF, PutSequencerOnOff, GetSequencerOnOff},
    {NX_OPTION_SEQUENCER_NUMBER, PutSequencerNumber, GetSequencerNumber},
    {NX_OPTION_HEAT, PutHeat, GetHeat},
    {NX_OPTION_LOW_NOISE, PutLowNoise, GetLowNoise},
    {NX_OPTION_LIGHTSOURCE, PutLightSource, GetLightSource},
    {NX_OPTION_HEARTBEAT, PutHeartbeat, GetHeartbeat},
    {NX_OPTION_EXPOSURE_PRE_DELAY, PutDelay<0>, GetDelay<0>},
    {NX_OPTION_EXPOSURE_POST_DELAY, PutDelay<1>, GetDelay<1>},
    {NX_OPTION_LINE_PRE_DELAY, PutDelay<2>, GetDelay<2>},
    {NX_OPTION_LINE_POST_DELAY, PutDelay<3>, GetDelay<3>},
    {NX_OPTION_HIGH_FULLWELL, PutHighFullwell, GetStored<FlagGuard<kHighFullwell>, &PlBase::highFullwell>},
    {NX_OPTION_RESET_SENSOR, PutResetSensor, NoValue},
    {NX_OPTION_ISP, PutIsp, GetIsp},
    {NX_OPTION_MOTOR_NUMBER, PutMotorNumber, GetMotorNumber},
    {NX_OPTION_LOW_POWERCONSUMPTION, PutLowPower, GetStored<CapGuard<devcap::kLowPower>, &PlBase::lowPower>},
    {NX_OPTION_READOUT_MODE, PutReadout, GetStored<CapGuard<devcap::kReadout>, &PlBase::readoutMode>},
    {NX_OPTION_TAILLIGHT, PutTaillight, GetStored<CapGuard<devcap::kTailLight>, &PlBase::taillight>},
    {NX_OPTION_LENSSTATE, PutLensState, NoValue},
    {NX_OPTION_LOW_POWER_EXPOTIME, PutLowPowerTime, GetStored<HasLowPowerTime, &PlBase::lowPowerTime>},
    {NX_OPTION_ZERO_OFFSET, PutZeroOffset, GetStored<HasZeroOffset, &PlBase::zeroOffset>},
    {NX_OPTION_RESET_SEQ_TIMESTAMP, PutResetSeqTimestamp, GetResetSeqTimestamp},
    {NX_OPTION_TRIGGER_CANCEL_MODE, PutTriggerCancel, GetStored<CapGuard<devcap::kTriggerCancel>, &PlBase::triggerCancelMode>},
    {NX_OPTION_MECHANICAL_SHUTTER, PutMechanicalShutter, GetStored<CapGuard<devcap::kMechanicalShutter>, &PlBase::mechanicalShutter>},
    {NX_OPTION_MODE_SEQ_TIMESTAMP, PutModeSeqTimestamp, GetStored<CapGuard<devcap::kSeqTimestamp>, &PlBase::modeSeqTimestamp>},
    {NX_OPTION_TIMED_TRIGGER_NUM, PutTimedTriggerNum, GetTimedTriggerNum},
    {NX_OPTION_DIGITAL_GAIN, PutDigitalGain, GetDigitalGain},
    {NX_OPTION_FPNC_HW, PutFpncHw, GetFpncHw},
    {NX_OPTION_HDR_GAIN, PutHdrGain, NoValue},
};
// clang-format on

}  // namespace

Family DeviceOptions() { return FamilyOf(kRows); }

}  // namespace option
}  // namespace vantrel
