/*
 * Register sequences for boards that hold their frame memory; the routines keep no state between
 * calls. The width switches for a pipeline and for a camera side both end in the one taking a
 * callback, which fixes the order of the writes.
 */
#include "models/common/memory_hold_board.h"

#include "base/trace.h"
#include "host/clock.h"
#include "usb/venreq.h"

namespace vantrel::memoryhold {

namespace {
constexpr float kPowerScale = 2.5012217f;  // one step of the 12-bit power reading
}  // namespace

HRESULT FlushHeld(CUsb& cam, uint16_t hold) { return FlushThrough(cam, kMemoryHold, hold); }

void SwitchSampleWidth(CUsb& cam, bool high, const std::function<void()>& speed, uint16_t strobe) {
  constexpr uint16_t kHighBitDepth = 0x0200;
  cam.bWriteReg(strobe, 1);
  cam.bWriteReg(kHighBitDepth, high ? 1 : 0);
  // Runs between the two strobe writes, with the new width already sent and the memory still held.
  speed();
  host::SleepMs(1);
  cam.bWriteReg(strobe, 0);
}

void SwitchSampleWidth(CUsb& cam, PlBase& pl, bool high, uint16_t strobe) {
  SwitchSampleWidth(
      cam, high, [&pl] { pl.SetSpeed(pl.speed, true); }, strobe);
}

void SwitchSampleWidth(CUsb& cam, CameraSide& camera, bool high, uint16_t strobe) {
  SwitchSampleWidth(
      cam, high, [&camera] { camera.ReapplySpeed(); }, strobe);
}

HRESULT ReadPower(CUsb& cam, uint32_t* power) {
  if (!power) return E_POINTER;
  uint8_t reply[2] = {};
  const HRESULT hr = cam.VenReq(Masked({kIn, kPowerRequest, 0, 0}, cam.maskWord), reply, 2, nullptr, true);
  if (hr < 0) return hr;
  // The second byte's low four bits are dropped: 0x12, 0x34 gives 0x123 = 291, which scales to 727
  // after truncation.
  const uint32_t raw = uint32_t{reply[0]} << 4 | reply[1] >> 4;
  *power = static_cast<uint32_t>(static_cast<float>(raw) * kPowerScale);
  return S_OK;
}

HRESULT ResetTrigger(CUsb& cam, bool triggered) {
  if (!triggered) return cam.bWriteReg(kTriggerReset, 0);
  // Writing 0 first makes the following 1 a fresh change even if the register already held 1.
  cam.bWriteReg(kTriggerReset, 0);
  return cam.bWriteReg(kTriggerReset, 1);
}

void EnableIsp(CUsb& cam) {
  LOG_DEBUG("%s = %s", "IspEnWB", "true");
  cam.bWriteReg(kIspWb, 1);
  LOG_DEBUG("%s = %s", "IspEnMatrix", "true");
  cam.bWriteReg(kIspMatrix, 1);
}

}  // namespace vantrel::memoryhold
