// What the device-side option families share: the trace of a put, the
// guards on model flags and device capabilities, and the handlers that the
// device family's table takes from the files beside it.
#pragma once

#include <cstdint>

#include "base/trace.h"
#include "camera/option_rules.h"
#include "device/cam.h"
#include "device/pl_base.h"

namespace vantrel {
namespace option {

// "putOption" traces "<name> = <value>".
inline void TracePut(const char* name, int32_t value) { LOG_DEBUG("%s: %s = %d", "putOption", name, value); }
inline void TracePutU(const char* name, int32_t value) {
  LOG_DEBUG("%s: %s = %u", "putOption", name, static_cast<unsigned>(value));
}

inline bool HasCap(const BaseImpl& cam, uint32_t bits) { return (Caps(cam) & bits) != 0; }
// The device answers now; settings put while it does not are kept for the next start.
inline bool DeviceOpen(const BaseImpl& cam) { return cam.device && cam.device->IsOpened(); }

template <uint64_t kFlag>
bool FlagGuard(const BaseImpl& cam) {
  return HasFlag(cam, kFlag);
}
template <uint32_t kCap>
bool CapGuard(const BaseImpl& cam) {
  return HasCap(cam, kCap);
}
// A value the pipeline side keeps, read where the guard allows.
template <bool (*kGuard)(const BaseImpl&), auto kField>
HRESULT GetStored(BaseImpl& cam, int32_t* value) {
  if (!kGuard(cam)) return E_NOTIMPL;
  if (!cam.pl) return E_UNEXPECTED;
  return Out(value, static_cast<int32_t>(cam.pl->*kField));
}

// Device switches that go straight to the device (option_device_switches.cpp).
HRESULT PutDeviceReset(BaseImpl& cam, int32_t value);  // 34
HRESULT PutFocusPos(BaseImpl& cam, int32_t value);     // 36
HRESULT GetFocusPos(BaseImpl& cam, int32_t* value);
HRESULT PutAfMode(BaseImpl& cam, int32_t value);  // 37
HRESULT GetAfMode(BaseImpl& cam, int32_t* value);
HRESULT PutLensState(BaseImpl& cam, int32_t value);    // 107
HRESULT PutTestPattern(BaseImpl& cam, int32_t value);  // 40
HRESULT GetTestPattern(BaseImpl& cam, int32_t* value);
HRESULT PutHeartbeat(BaseImpl& cam, int32_t value);  // 68
HRESULT GetHeartbeat(BaseImpl& cam, int32_t* value);
HRESULT PutResetSensor(BaseImpl& cam, int32_t value);  // 94
HRESULT PutIsp(BaseImpl& cam, int32_t value);          // 95
HRESULT GetIsp(BaseImpl& cam, int32_t* value);
HRESULT PutTaillight(BaseImpl& cam, int32_t value);   // 106
HRESULT PutZeroOffset(BaseImpl& cam, int32_t value);  // 112
bool HasZeroOffset(const BaseImpl& cam);
HRESULT PutResetSeqTimestamp(BaseImpl& cam, int32_t value);  // 116
HRESULT GetResetSeqTimestamp(BaseImpl& cam, int32_t* value);
HRESULT PutMechanicalShutter(BaseImpl& cam, int32_t value);  // 118
HRESULT PutModeSeqTimestamp(BaseImpl& cam, int32_t value);   // 123
HRESULT PutDigitalGain(BaseImpl& cam, int32_t value);        // 0x1001
HRESULT GetDigitalGain(BaseImpl& cam, int32_t* value);
HRESULT PutFpncHw(BaseImpl& cam, int32_t value);  // 0x1003
HRESULT GetFpncHw(BaseImpl& cam, int32_t* value);
HRESULT PutHdrGain(BaseImpl& cam, int32_t value);  // 0x1004

// The exposure and line delays 78, 79, 82 and 83, by their index 0..3 in that order.
template <unsigned kIndex>
HRESULT PutDelay(BaseImpl& cam, int32_t value);
template <unsigned kIndex>
HRESULT GetDelay(BaseImpl& cam, int32_t* value);

// The lengths of the per-entry lists behind the high-byte forms (option_indexed.cpp).
HRESULT PutSequencerOnOff(BaseImpl& cam, int32_t value);  // 51
HRESULT GetSequencerOnOff(BaseImpl& cam, int32_t* value);
HRESULT PutSequencerNumber(BaseImpl& cam, int32_t value);  // 52
HRESULT GetSequencerNumber(BaseImpl& cam, int32_t* value);
HRESULT PutMotorNumber(BaseImpl& cam, int32_t value);  // 98
HRESULT GetMotorNumber(BaseImpl& cam, int32_t* value);
HRESULT PutTimedTriggerNum(BaseImpl& cam, int32_t value);  // 124
HRESULT GetTimedTriggerNum(BaseImpl& cam, int32_t* value);

}  // namespace option
}  // namespace vantrel
