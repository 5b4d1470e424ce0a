/*
 * Both functions send fixed register sequences and keep no state here; their off paths still
 * attempt the remaining writes after a failed power write.
 */
#include "models/common/first_revision_cooling.h"

#include <iterator>

#include "base/hresult.h"
#include "host/clock.h"
#include "usb/reg_table.h"

namespace vantrel::firstrevisioncooling {
namespace {

constexpr uint16_t kPause = kPauseRegister;

}  // namespace

HRESULT SetTec(CSonyCmos& cam, bool on) {
  HRESULT hr = cam.bWritePowerReg(0, reg::kPower);
  if (!on) {
    host::SleepMs(20);
    // Written even when the power write failed; that earlier failure still wins as the result.
    const HRESULT off = cam.bWriteReg(reg::kTecOff, 0);
    return hr < 0 ? hr : off;
  }
  if (hr < 0) return hr;
  // Register and value alternate, and the length passed counts words: 7 pairs give 14.
  static constexpr uint16_t kDrive[] = {kPause, 20, reg::kFan,      0,    kPause, 20, reg::kTecDrive, 0,
                                        kPause, 20, reg::kTecLimit, 0x30, kPause, 20};
  // The block is powered only once its drive is set up.
  if ((hr = cam.bWriteRegTable(kDrive, static_cast<uint16_t>(std::size(kDrive)))) < 0) return hr;
  return cam.bWritePowerReg(1, reg::kPower);
}

HRESULT SetFan(CSonyCmos& cam, int32_t level) {
  host::SleepMs(20);
  // The level is only compared with zero, so 1 and 100 make the same write.
  if (level != 0) return cam.bWriteReg(reg::kFan, 0);
  // Powered down whatever the power write gave.
  const HRESULT hr = cam.bWritePowerReg(0, reg::kPower);
  static constexpr uint16_t kOff[] = {kPause, 20, reg::kFanOff, 0, kPause, 20, reg::kTecOff, 0};
  const HRESULT off = cam.bWriteRegTable(kOff, static_cast<uint16_t>(std::size(kOff)));
  return hr < 0 ? hr : off;
}

}  // namespace vantrel::firstrevisioncooling
