/*
 * Cuts the power of the TEC and fan block before touching its other registers and restores it only
 * as the last step of switching on, while the heater is driven apart from that switch.
 */
#include "models/common/powered_cooling.h"

#include <iterator>

#include "base/hresult.h"
#include "host/clock.h"
#include "models/common/board_cooling.h"
#include "usb/reg_table.h"

namespace vantrel::poweredcooling {
namespace {

constexpr uint16_t kPause = kPauseRegister;

}  // namespace

HRESULT SetTec(CSonyCmos& cam, bool on, const Regs& r) {
  cam.bWritePowerReg(0, r.power);
  if (!on) {
    host::SleepMs(20);
    cam.bWriteReg(r.tecOff, 0);
    return S_OK;
  }
  // Register and value pairs, a kPause pair being a wait; the count passed is in words, 14 for
  // these 7 pairs.
  const uint16_t drive[] = {kPause, 20,     r.fan, 0,          kPause,  20,     r.tecDrive,
                            0,      kPause, 20,    r.tecLimit, r.limit, kPause, 20};
  cam.bWriteRegTable(drive, static_cast<uint16_t>(std::size(drive)));
  cam.bWritePowerReg(1, r.power);
  return S_OK;
}

HRESULT PowerDown(CSonyCmos& cam, const Regs& r) {
  host::SleepMs(20);
  cam.bWritePowerReg(0, r.power);
  const uint16_t off[] = {kPause, 20, r.fanOff, 0, kPause, 20, r.tecOff, 0};
  return cam.bWriteRegTable(off, static_cast<uint16_t>(std::size(off)));
}

HRESULT SetHeat(CUsb& cam, uint16_t level) {
  // Zero is handled here, so BoardCooling receives only levels from 1 up.
  if (level == 0) {
    cam.bWriteReg(reg::kHeater, 0);
    return S_OK;
  }
  return BoardCooling().SetHeat(cam, level);
}

}  // namespace vantrel::poweredcooling
