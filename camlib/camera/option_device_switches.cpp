// Device switches of the device family that go straight to the device: reset,
// focus, lens, test pattern, heartbeat, the on-board processor, tail light,
// zero offset, time stamps, shutter, delays and the gain words.
#include <cstring>

#include "base/implcfg.h"
#include "camera/option_device.h"
#include "device/pl_base.h"

namespace vantrel {
namespace option {
namespace {

using namespace modelflag;

constexpr int32_t kMaxAfMode = 4;
// The stored lens state belongs to another lens than the one fitted.
constexpr HRESULT kStoredLensMismatch = static_cast<HRESULT>(0x80070017u);
constexpr int32_t kMinHeartbeatMs = 100, kMaxHeartbeatMs = 10000;

// A byte the pipeline side keeps and sends while the device is open; the
// caller has checked the guard and that the value changes.
template <typename Arg>
HRESULT SendSwitch(BaseImpl& cam, const char* tag, uint8_t PlBase::*field, uint8_t value, HRESULT (Cam::*send)(Arg)) {
  LOG_DEBUG("%s: %hhu", tag, value);
  cam.pl->*field = value;
  if (!DeviceOpen(cam)) return S_FALSE;
  return (cam.device->*send)(static_cast<Arg>(value));
}

struct Delay {
  const char* name;
  HRESULT (Cam::*send)(uint32_t);
};
// Options 78, 79, 82, 83 in that order.
constexpr Delay kDelays[] = {
    {"exposure pre delay", &Cam::SetExposurePreDelay},
    {"exposure post delay", &Cam::SetExposurePostDelay},
    {"line pre delay", &Cam::SetLinePreDelay},
    {"line post delay", &Cam::SetLinePostDelay},
};

}  // namespace

// 34.
HRESULT PutDeviceReset(BaseImpl& cam, int32_t value) {
  TracePut("device reset", value);
  const HRESULT open = cam.EnsureOpen();
  if (open < 0) return open;
  return cam.device->DeviceReset();
}

// 36.
HRESULT PutFocusPos(BaseImpl& cam, int32_t value) {
  TracePut("focuspos", value);
  if (!HasFlag(cam, kFocusMotor)) return E_NOTIMPL;
  if (!cam.device) return E_UNEXPECTED;
  return cam.device->SetFocusPos(value);
}
HRESULT GetFocusPos(BaseImpl& cam, int32_t* value) {
  if (!HasFlag(cam, kFocusMotor)) return E_NOTIMPL;
  if (!value) return E_POINTER;
  if (!cam.device) return E_UNEXPECTED;
  return cam.device->GetFocusPos(value);
}

// 37, 107: the lens controller's mode and its stored state.
HRESULT PutAfMode(BaseImpl& cam, int32_t value) {
  TracePut("afmode", value);
  if (!HasFlag(cam, kAutoFocus) || !cam.afLens) return E_NOTIMPL;
  if (value < 0 || value > kMaxAfMode) return E_INVALIDARG;
  LOG_DEBUG("%s: mode = %u, fixwd = %d, near = %u, far = %u", "AF_Set_Mode", static_cast<uint32_t>(value), 0, 0u, 0u);
  cam.afLens->SetMode(static_cast<uint32_t>(value), false, 0, 0);
  return S_OK;
}
HRESULT GetAfMode(BaseImpl& cam, int32_t* value) {
  if (!HasFlag(cam, kAutoFocus) || !cam.afLens) return E_NOTIMPL;
  int32_t mode = 0, result = 0, ready = 0;
  cam.afLens->State(&mode, &result, &ready);
  return Out(value, mode);
}
// The stored lens state, 6 bytes at the start of the lens's memory: 1, the
// aperture step, the lens identifier and the focus motor position.
HRESULT PutLensState(BaseImpl& cam, int32_t value) {
  TracePut("lensstate", value);
  if (!HasFlag(cam, kAutoFocus)) return E_NOTIMPL;
  if (!cam.afLens) return E_UNEXPECTED;
  const LensInfo info = cam.afLens->Info();
  uint8_t record[6] = {};
  if (value == 1) {
    const auto position = static_cast<uint16_t>(info.requestedPosition);
    record[0] = 1;
    record[1] = static_cast<uint8_t>(info.requestedStep);
    std::memcpy(record + 2, &info.id, 2);
    std::memcpy(record + 4, &position, 2);
    return cam.WriteEEPROM(0, record, sizeof record);
  }
  const HRESULT hr = cam.ReadEEPROM(0, record, sizeof record);
  if (hr < 0) return hr;
  uint16_t id = 0, position = 0;
  std::memcpy(&id, record + 2, 2);
  std::memcpy(&position, record + 4, 2);
  if (id != info.id) return kStoredLensMismatch;
  cam.afLens->RestoreRequests(static_cast<int8_t>(record[1]), position);
  return S_OK;
}

// 40: kept, and sent when it changes while the device is open.
HRESULT PutTestPattern(BaseImpl& cam, int32_t value) {
  TracePut("testpattern", value);
  LOG_DEBUG("%s: %d", "SetTestPattern", value);
  if (!cam.pl) return E_UNEXPECTED;
  const auto pattern = static_cast<uint32_t>(value);
  const bool changed = cam.pl->testPattern != pattern;
  cam.pl->testPattern = pattern;
  if (!changed || !DeviceOpen(cam)) return S_FALSE;
  return cam.device->SetTestPattern(value);
}
HRESULT GetTestPattern(BaseImpl& cam, int32_t* value) {
  if (!cam.pl) return E_UNEXPECTED;
  return Out(value, static_cast<int32_t>(cam.pl->testPattern));
}

// 68: the device's heartbeat period in ms, 0 off.
HRESULT PutHeartbeat(BaseImpl& cam, int32_t value) {
  TracePut("heartbeat", value);
  if (!HasFlag(cam, kLensPorts)) return E_NOTIMPL;
  if (value != 0 && (value < kMinHeartbeatMs || value > kMaxHeartbeatMs)) return E_INVALIDARG;
  if (!cam.device) return E_UNEXPECTED;
  return cam.device->SetWord92(static_cast<uint16_t>(value));
}
HRESULT GetHeartbeat(BaseImpl& cam, int32_t* value) {
  if (!HasFlag(cam, kLensPorts)) return E_NOTIMPL;
  if (!value) return E_POINTER;
  if (!cam.device) return E_UNEXPECTED;
  uint16_t word = 0;
  const HRESULT hr = cam.device->GetWord93(&word);
  if (hr < 0) return hr;
  *value = word;
  return S_OK;
}

// 94.
HRESULT PutResetSensor(BaseImpl& cam, int32_t value) {
  TracePut("reset sensor", value);
  if (!cam.device) return E_UNEXPECTED;
  return cam.device->ResetSensor();
}

// 95: the on-board processor switch that the next start reads: 1 on, -1
// off, anything else on unless raw output is asked for.
HRESULT PutIsp(BaseImpl& cam, int32_t value) {
  TracePut("isp", value);
  if (!HasFlag(cam, kIsp)) return E_NOTIMPL;
  if (!cam.cfg) return E_UNEXPECTED;
  if (cam.started.load()) return E_UNEXPECTED;
  return Store(cam.cfg->processorMode, value);
}
HRESULT GetIsp(BaseImpl& cam, int32_t* value) {
  if (!HasFlag(cam, kIsp)) return E_NOTIMPL;
  if (!cam.cfg) return E_UNEXPECTED;
  return Out(value, cam.cfg->processorMode);
}

// 106: the tail light, also remembered in the per-camera store.
HRESULT PutTaillight(BaseImpl& cam, int32_t value) {
  TracePut("taillight", value);
  if (!HasCap(cam, devcap::kTailLight)) return E_NOTIMPL;
  if (!cam.pl) return E_UNEXPECTED;
  const uint8_t on = value != 0 ? 1 : 0;
  if (cam.pl->taillight == on) return S_FALSE;
  if (cam.cfg) cam.cfg->PutByte("Taillight", on);
  return SendSwitch(cam, "SetTaillight", &PlBase::taillight, on, &Cam::SetTailLight);
}

// 112: a device with the zero offset takes it; for models whose frame path
// applies it, the stored switch becomes the applied one.
bool HasZeroOffset(const BaseImpl& cam) {
  const ModelSlot* row = SlotOf(cam);
  return (row && row->rawOffset) || HasCap(cam, devcap::kZeroOffset);
}
HRESULT PutZeroOffset(BaseImpl& cam, int32_t value) {
  TracePut("zero offset", value);
  if (!HasZeroOffset(cam)) return E_NOTIMPL;
  if (!cam.pl) return E_UNEXPECTED;
  LOG_DEBUG("%s: %d", "SetZeroOffset", value);
  cam.pl->zeroOffset = value != 0 ? 1 : 0;
  if (HasCap(cam, devcap::kZeroOffset)) return cam.device->SetZeroOffset(cam.pl->zeroOffset);
  cam.pl->zeroOffsetApplied = cam.pl->zeroOffset;
  return S_OK;
}

// 116: resets the sequence time stamp; there is nothing to read back.
HRESULT PutResetSeqTimestamp(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: reset seq timestamp, %d", "putOption", value);
  if (!HasCap(cam, devcap::kSeqTimestampReset)) return E_NOTIMPL;
  return cam.device->ResetSeqTimestamp(value);
}
HRESULT GetResetSeqTimestamp(BaseImpl& cam, int32_t*) {
  return HasCap(cam, devcap::kSeqTimestampReset) ? E_NOTIMPL : E_INVALIDARG;
}

// 118.
HRESULT PutMechanicalShutter(BaseImpl& cam, int32_t value) {
  TracePut("mechanical shutter", value);
  if (!HasCap(cam, devcap::kMechanicalShutter)) return E_NOTIMPL;
  if (!cam.pl) return E_UNEXPECTED;
  const auto v = static_cast<uint8_t>(value);
  if (cam.pl->mechanicalShutter == v) return S_FALSE;
  return SendSwitch(cam, "SetMechanicalShutter", &PlBase::mechanicalShutter, v, &Cam::SetMechanicalShutter);
}

// 123.
HRESULT PutModeSeqTimestamp(BaseImpl& cam, int32_t value) {
  TracePutU("mode seq timestamp", value);
  if (!HasCap(cam, devcap::kSeqTimestamp)) return E_NOTIMPL;
  if (!cam.pl) return E_UNEXPECTED;
  const auto v = static_cast<uint8_t>(value);
  if (cam.pl->modeSeqTimestamp == v) {
    LOG_DEBUG("%s: mode seq timestamp, sfalse, %d", "putOption", value);
    return S_FALSE;
  }
  return SendSwitch(cam, "SetModeSeqTimestamp", &PlBase::modeSeqTimestamp, v, &Cam::SetModeSeqTimestamp);
}

// 0x1001, 0x1003, 0x1004: words the device takes as they are.
HRESULT PutDigitalGain(BaseImpl& cam, int32_t value) {
  TracePut("digital gain", value);
  if (!cam.device) return E_UNEXPECTED;
  return cam.device->SetDigitalGain(value);
}
HRESULT GetDigitalGain(BaseImpl& cam, int32_t* value) {
  if (!value) return E_POINTER;
  if (!cam.device) return E_UNEXPECTED;
  return cam.device->GetDigitalGain(value);
}

HRESULT PutFpncHw(BaseImpl& cam, int32_t value) {
  TracePut("fpnc hw", value);
  if (!HasCap(cam, devcap::kFpncHw)) return E_NOTIMPL;
  return cam.device->SetFpncHw(value);
}
HRESULT GetFpncHw(BaseImpl& cam, int32_t*) { return HasCap(cam, devcap::kFpncHw) ? E_INVALIDARG : E_NOTIMPL; }

// The high half is the first gain, the low half the second; the device
// takes the word whole.
HRESULT PutHdrGain(BaseImpl& cam, int32_t value) {
  const auto word = static_cast<uint32_t>(value);
  LOG_DEBUG("%s: hdr gain = %hu, %hu", "putOption", static_cast<uint16_t>(word >> 16), static_cast<uint16_t>(word));
  if (!cam.device) return E_UNEXPECTED;
  return cam.device->SetHdrGain(word);
}

// 78, 79, 82, 83: the device takes the delay; the camera keeps what it took.
template <unsigned kIndex>
HRESULT PutDelay(BaseImpl& cam, int32_t value) {
  const Delay& d = kDelays[kIndex];
  TracePutU(d.name, value);
  if (!HasCap(cam, devcap::kDelays)) return E_NOTIMPL;
  const HRESULT hr = (cam.device->*d.send)(static_cast<uint32_t>(value));
  if (hr >= 0) cam.deviceDelays[kIndex] = static_cast<uint32_t>(value);
  return hr;
}
template <unsigned kIndex>
HRESULT GetDelay(BaseImpl& cam, int32_t* value) {
  if (!HasCap(cam, devcap::kDelays)) return E_NOTIMPL;
  return Out(value, static_cast<int32_t>(cam.deviceDelays[kIndex]));
}
template HRESULT PutDelay<0>(BaseImpl&, int32_t);
template HRESULT PutDelay<1>(BaseImpl&, int32_t);
template HRESULT PutDelay<2>(BaseImpl&, int32_t);
template HRESULT PutDelay<3>(BaseImpl&, int32_t);
template HRESULT GetDelay<0>(BaseImpl&, int32_t*);
template HRESULT GetDelay<1>(BaseImpl&, int32_t*);
template HRESULT GetDelay<2>(BaseImpl&, int32_t*);
template HRESULT GetDelay<3>(BaseImpl&, int32_t*);

}  // namespace option
}  // namespace vantrel
