// The conversion-gain switch of the Sony sensors that take it in register
// 0x3019 (0 low, 1 high, 2 HDR; the low byte of the mode), written alone
// over the board's I2C master. Nothing is kept: the pipeline holds the
// mode. One body for every camera of such a sensor, whatever its family.
#pragma once

#include <cstdint>

#include "base/hresult.h"
#include "usb/cusb.h"

namespace vantrel {

constexpr uint16_t kConversionGain3019 = 0x3019;

inline HRESULT SetCG3019(CUsb& cam, int32_t mode) {
  return cam.bWriteSonyI2C(kConversionGain3019, static_cast<uint16_t>(mode & 0xFF));
}

}  // namespace vantrel
