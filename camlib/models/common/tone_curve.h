// The 256-point tone curve of the boards that apply it themselves: every
// 256th point of the host's 16-bit curve, in one request to 0x2200.
#pragma once

#include <cstdint>
#include <vector>

#include "usb/cusb.h"

namespace vantrel {

inline HRESULT SendCurvePoints(CUsb& cam, const uint16_t* table) {
  constexpr uint32_t kPoints = 256;
  std::vector<uint8_t> points(kPoints * 2);
  for (uint32_t i = 0; i < kPoints; ++i) {
    points[2 * i] = static_cast<uint8_t>(table[i * 256] & 0xFF);
    points[2 * i + 1] = static_cast<uint8_t>(table[i * 256] >> 8);
  }
  return cam.VenReq({kOut, 0xD9, 0, 0x2200}, points.data(), static_cast<uint32_t>(points.size()), nullptr, true);
}

}  // namespace vantrel
