/*
 * Drives a TEC, fan and heater through registers, with a TecBlock giving the addresses and the
 * differences between boards. SetTec() cuts the power, prepares the block and powers it again;
 * PowerDown() is the stop RunFanAt() uses for level 0. The camera's `powerSwitch` mirrors the
 * switch, so code that writes the power register directly has to update it too.
 */
#include "models/board/powered_cooling.h"

#include <iterator>

#include "base/hresult.h"
#include "host/clock.h"
#include "models/board/board_cooling.h"
#include "usb/reg_table.h"

namespace vantrel::poweredcooling {
namespace {

constexpr uint16_t kPause = kPauseRegister;

// The block's power switch, remembered by the camera.
HRESULT WritePower(CSony& cam, uint16_t value, const TecBlock& block) {
  if (block.settles) return cam.bWritePowerReg(value, block.power);
  cam.powerSwitch = static_cast<uint8_t>(value);
  return cam.bWriteReg(block.power, value);
}

}  // namespace

HRESULT SetTec(CSony& cam, bool on, const TecBlock& block) {
  const bool report = block.reportsFailures;
  HRESULT hr = WritePower(cam, 0, block);
  if (report && hr < 0) return hr;
  if (!on) {
    host::SleepMs(20);
    hr = cam.bWriteReg(block.off, 0);
    return report && hr < 0 ? hr : S_OK;
  }
  // Seven rows of register and value: fan, drive and limit are set while the power is still off,
  // with pause rows around them.
  const uint16_t drive[] = {kPause, 20,     block.fan, 0,           kPause,           20,     block.drive,
                            0,      kPause, 20,        block.limit, block.limitValue, kPause, 20};
  hr = cam.bWriteRegTable(drive, static_cast<uint16_t>(std::size(drive)));
  if (report && hr < 0) return hr;
  hr = WritePower(cam, 1, block);
  if (!report) return S_OK;
  if (hr < 0) cam.powerSwitch = 0;  // the block did not power up
  return hr < 0 ? hr : S_OK;
}

HRESULT PowerDown(CSony& cam, const TecBlock& block) {
  host::SleepMs(20);
  WritePower(cam, 0, block);
  // Separate writes, so that a failing `fanOff` does not keep `off` from being written.
  if (block.powerDownGoesOn) {
    host::SleepMs(20);
    cam.bWriteReg(block.fanOff, 0);
    host::SleepMs(20);
    return cam.bWriteReg(block.off, 0);
  }
  const uint16_t off[] = {kPause, 20, block.fanOff, 0, kPause, 20, block.off, 0};
  return cam.bWriteRegTable(off, static_cast<uint16_t>(std::size(off)));
}

HRESULT ReadTecVoltage(CSony& cam, uint32_t* voltage, uint16_t reg) {
  if (!voltage) return E_POINTER;
  *voltage = cam.bReadRegLatched(reg);
  return S_OK;
}

HRESULT SwitchFan(CSony& cam, int32_t level) {
  if (level) return cam.bWriteReg(reg::kFan, 0);
  cam.powerSwitch = 0;
  cam.bWriteReg(reg::kPower, 0);
  return cam.bWriteReg(reg::kFanOff, 0);
}

HRESULT RunFanAt(CSony& cam, int32_t level, const TecBlock& block, uint16_t levelReg) {
  if (level == 0) {
    PowerDown(cam, block);
    return S_OK;
  }
  host::SleepMs(20);
  cam.bWriteReg(block.fan, 0);
  const auto v = static_cast<uint32_t>(level);
  // A negative level turns into a large unsigned value, so -1 and 5 both get the third speed.
  // Level 0 has returned above, which keeps `v - 1` in range.
  return cam.bWriteReg(levelReg, v <= 4 ? kFanLevels[v - 1] : kFanLevels[2]);
}

HRESULT SetHeat(CUsb& cam, uint16_t level) { return SetHeatAt(cam, level, reg::kHeaterLevel, reg::kHeater); }

HRESULT SetHeatAt(CUsb& cam, uint16_t level, uint16_t levelReg, uint16_t enableReg, const uint16_t (&levels)[4]) {
  if (level == 0) {
    cam.bWriteReg(enableReg, 0);
    return S_OK;
  }
  // Written before the enable, so the heater comes on at the chosen level; a level above 4 gets
  // the entry of level 1.
  cam.bWriteReg(levelReg, level <= 4 ? levels[level - 1] : levels[0]);
  return cam.bWriteReg(enableReg, 1);
}

uint16_t TargetWord(int32_t tenths) {
  float value = static_cast<float>(tenths) * 0.1f * 10.0f;
  // Makes a negative target a two's complement word: -100 becomes 65436, which is 0xFF9C.
  if (value < 0) value += 65536.0f;
  // A result outside the word, such as 70000, gives 0, because converting such a float to uint16_t
  // is undefined.
  return static_cast<uint16_t>(value > 0 && value < 65536.0f ? value : 0.0f);
}

}  // namespace vantrel::poweredcooling
