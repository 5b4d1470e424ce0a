// The tone curves of the boards that apply it themselves: every 256th point
// of the host's 16-bit curve in one request to 0x2200, or the whole curve in
// blocks from 0x2200 on.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "usb/cusb.h"
#include "usb/venreq.h"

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

// The host's whole curve of 2^bits points (at most 16 bits) in blocks of
// 1024 points, block i to 0x2200 + i; a curve shorter than a block goes in
// one request of its own length. The first failing request ends it.
inline HRESULT SendCurveBlocks(CUsb& cam, const uint16_t* table, uint32_t bits) {
  if (!table) return E_POINTER;
  const uint32_t points = 1u << std::min<uint32_t>(bits, 16);
  for (uint32_t o = 0; o < points; o += 1024) {
    const uint32_t n = std::min<uint32_t>(1024, points - o);
    const HRESULT hr = cam.VenReq({kOut, 0xD9, 0, static_cast<uint16_t>(0x2200 + o / 1024)},
                                  const_cast<uint16_t*>(table + o), n * 2, nullptr, true);
    if (hr < 0) return hr;
  }
  return S_OK;
}

}  // namespace vantrel
