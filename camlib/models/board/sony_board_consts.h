// The frame constants the Sony-sensor boards share: 4 bytes after each
// frame (or the board's trailer), the board's white balance and matrix
// switched on, the legacy start.
#pragma once

#include <cstdint>

#include "usb/pl_usb.h"

namespace vantrel {

constexpr UsbModelConsts SonyBoardConsts(uint16_t extraBytes = 4) {
  UsbModelConsts c;
  c.trailerBytes = extraBytes;
  c.ispStages = ispstage::kWb | ispstage::kMatrix;
  c.legacyStart = true;
  return c;
}

}  // namespace vantrel
