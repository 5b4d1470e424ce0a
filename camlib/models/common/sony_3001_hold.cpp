/*
 * Splits a shutter, gain or black level into byte-wide sensor rows and brackets them with the hold
 * register, so that the sensor takes up a value of several bytes as a whole. Frame lengths go to
 * the board instead, as two 16-bit words. No state is kept between calls.
 */
#include "models/common/sony_3001_hold.h"

#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_sensor.h"
#include "usb/cusb.h"
#include "usb/reg_table.h"

namespace vantrel::hold3001 {

HRESULT WriteShutter(CUsb& cam, uint32_t shs, uint32_t frame, uint16_t topMask) {
  const RegRow rows[] = {{reg::kHold, 1},
                         {reg::kShutter, LowWord(shs & 0xFF)},
                         {reg::kShutter + 1, LowWord((shs >> 8) & 0xFF)},
                         {reg::kShutter + 2, LowWord((shs >> 16) & topMask)}};
  // The result is dropped so that the frame words and the release still go out after a failed row.
  WriteSensorRowsSingly(cam, rows);
  cam.bWriteReg(sonyreg::kFrameLengthHigh, LowWord(frame >> 16));
  cam.bWriteReg(sonyreg::kFrameLengthLow, LowWord(frame));
  return cam.bWriteSonyI2C(reg::kHold, 0);
}

HRESULT WriteShutterReleased(CUsb& cam, uint32_t shs, uint32_t frame, uint16_t topMask) {
  const RegRow rows[] = {{reg::kHold, 1},
                         {reg::kShutter, LowWord(shs & 0xFF)},
                         {reg::kShutter + 1, LowWord((shs >> 8) & 0xFF)},
                         {reg::kShutter + 2, LowWord((shs >> 16) & topMask)},
                         {reg::kHold, 0}};
  const HRESULT hr = WriteSensorRowsSingly(cam, rows);
  // A failed row leaves the board's frame length untouched.
  if (hr < 0) return hr;
  cam.bWriteReg(sonyreg::kFrameLengthHigh, LowWord(frame >> 16));
  return cam.bWriteReg(sonyreg::kFrameLengthLow, LowWord(frame));
}

HRESULT WriteHeld(CUsb& cam, uint16_t reg, uint16_t low, uint16_t high) {
  const RegRow rows[] = {{reg::kHold, 1}, {reg, low}, {LowWord(reg + 1u), high}, {reg::kHold, 0}};
  return WriteSensorRowsSingly(cam, rows);
}

HRESULT WriteGainTenths(CUsb& cam, uint16_t percent) {
  // At 2000 percent the code is 260 (0x104), written as 0x04 and 0x01.
  const uint16_t code = GainCode(percent, 200.0);
  return WriteHeld(cam, reg::kGain, LowWord(code & 0xFF), LowWord((code >> 8) & 0x03));
}

HRESULT WriteBlackLevel(CUsb& cam, uint16_t level, bool wide) {
  // An 8-bit level of 100 becomes 400 (0x190), written as 0x90 and 1; 127 is the largest such
  // level whose code fits nine bits.
  const uint16_t code = wide ? level : LowWord(level << 2);
  return WriteHeld(cam, reg::kBlack, LowWord(code & 0xFF), LowWord((code >> 8) & 0x01));
}

}  // namespace vantrel::hold3001
