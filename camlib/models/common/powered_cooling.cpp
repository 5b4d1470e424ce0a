#include "models/common/powered_cooling.h"

#include <iterator>

#include "base/hresult.h"
#include "host/clock.h"
#include "models/common/board_cooling.h"
#include "usb/reg_table.h"

namespace vantrel::poweredcooling {
namespace {

constexpr uint16_t kPause = kPauseRegister;
// Heater register value by level 1 to 4 (lower is warmer).
constexpr uint16_t kHeaterLevels[] = {350, 250, 150, 0};
constexpr int16_t kAbsoluteZero = -27300;

}  // namespace

HRESULT SetTec(CSonyCmos& cam, bool on) { return SetTecOf(cam, on, kBlock, false); }

HRESULT SetTecOf(CSonyCmos& cam, bool on, const Block& block, bool driveFailureReturned) {
  cam.bWritePowerReg(0, block.power);
  if (!on) {
    host::SleepMs(20);
    cam.bWriteReg(block.tecOff, 0);
    return S_OK;
  }
  const uint16_t drive[] = {kPause, 20,     block.fan, 0,           kPause, 20,     block.drive,
                            0,      kPause, 20,        block.limit, 48,     kPause, 20};
  const HRESULT hr = cam.bWriteRegTable(drive, static_cast<uint16_t>(std::size(drive)));
  // A cooler whose drive was not set up is not powered.
  if (hr < 0 && driveFailureReturned) return hr;
  cam.bWritePowerReg(1, block.power);
  return S_OK;
}

HRESULT PowerDown(CSonyCmos& cam) { return PowerDownOf(cam, kBlock); }

HRESULT PowerDownOf(CSonyCmos& cam, const Block& block) {
  host::SleepMs(20);
  cam.bWritePowerReg(0, block.power);
  const uint16_t off[] = {kPause, 20, block.fanOff, 0, kPause, 20, block.tecOff, 0};
  return cam.bWriteRegTable(off, static_cast<uint16_t>(std::size(off)));
}

HRESULT SetHeat(CUsb& cam, uint16_t level) { return SetHeatAt(cam, level, reg::kHeaterLevel, reg::kHeater); }

HRESULT SetHeatAt(CUsb& cam, uint16_t level, uint16_t levelReg, uint16_t enableReg) {
  if (level == 0) {
    cam.bWriteReg(enableReg, 0);
    return S_OK;
  }
  cam.bWriteReg(levelReg, level <= 4 ? kHeaterLevels[level - 1] : kHeaterLevels[0]);
  return cam.bWriteReg(enableReg, 1);
}

HRESULT WokenTemperature(CSonyCmos& cam, uint16_t reg, int16_t* tenths) {
  if (!tenths) return E_POINTER;
  if (cam.powerSwitch == 0) {
    const uint16_t wake[] = {reg, 0, kPause, 1, reg, 0, kPause, 1};
    cam.bWriteRegTable(wake, static_cast<uint16_t>(std::size(wake)));
  }
  uint16_t raw = 0;
  if (cam.bReadReg(reg, &raw) < 0) return E_FAIL;
  const auto value = static_cast<int16_t>(raw);
  if (value <= kAbsoluteZero) return E_FAIL;
  *tenths = value;
  return S_OK;
}

}  // namespace vantrel::poweredcooling
