// The fan of the Sony-sensor boards that run it at a level: board register
// 0x0C00 takes the level as it is (0 stops the fan).
#pragma once

#include <cstdint>

#include "usb/cusb.h"

namespace vantrel {

constexpr uint16_t kFanLevelRegister = 0x0C00;

// The write's result.
inline HRESULT WriteFanLevel(CUsb& cam, int32_t level) {
  return cam.bWriteReg(kFanLevelRegister, static_cast<uint16_t>(level));
}

}  // namespace vantrel
