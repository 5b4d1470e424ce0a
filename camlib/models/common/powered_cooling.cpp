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

HRESULT SetTec(CSonyCmos& cam, bool on) {
  cam.bWritePowerReg(0, reg::kPower);
  if (!on) {
    host::SleepMs(20);
    cam.bWriteReg(reg::kTecOff, 0);
    return S_OK;
  }
  static constexpr uint16_t kDrive[] = {kPause, 20, reg::kFan,      0,  kPause, 20, reg::kTecDrive, 0,
                                        kPause, 20, reg::kTecLimit, 48, kPause, 20};
  cam.bWriteRegTable(kDrive, static_cast<uint16_t>(std::size(kDrive)));
  cam.bWritePowerReg(1, reg::kPower);
  return S_OK;
}

HRESULT PowerDown(CSonyCmos& cam) {
  host::SleepMs(20);
  cam.bWritePowerReg(0, reg::kPower);
  static constexpr uint16_t kOff[] = {kPause, 20, reg::kFanOff, 0, kPause, 20, reg::kTecOff, 0};
  return cam.bWriteRegTable(kOff, static_cast<uint16_t>(std::size(kOff)));
}

HRESULT SetHeat(CUsb& cam, uint16_t level) {
  if (level == 0) {
    cam.bWriteReg(reg::kHeater, 0);
    return S_OK;
  }
  return BoardCooling().SetHeat(cam, level);
}

}  // namespace vantrel::poweredcooling
