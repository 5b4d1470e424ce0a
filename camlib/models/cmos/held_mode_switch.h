// A bin/skip switch written at once on the sensors of 16-bit registers that
// frame a change with their stream (0x0100) and their grouped-parameter
// hold (0x0104): the stream off, the hold, the camera's own writes, the
// hold off, the stream on, then the exposure again at the new line. The
// writes' results are not looked at; the exposure's is returned.
#pragma once

#include <cstdint>

#include "device/pl_base.h"
#include "models/cmos/cmos.h"

namespace vantrel {

template <class Write>
HRESULT HeldModeSwitch(CCmos& cam, PlBase& pl, Write&& write) {
  constexpr uint16_t kStream = 0x0100, kStreamOn = 0x0100, kHold = 0x0104;
  cam.bWriteSensor(kStream, 0);
  cam.bWriteSensor(kHold, 0x0100);
  write();
  cam.bWriteSensor(kHold, 0);
  cam.bWriteSensor(kStream, kStreamOn);
  return pl.CallExpoProcTime();
}

}  // namespace vantrel
