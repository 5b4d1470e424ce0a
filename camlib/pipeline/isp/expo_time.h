// Exposure times on the grid of the mains light: whole periods of 10 ms
// (50 Hz) or 8.333 ms (60 Hz), so that lamps do not flicker in the image.
#pragma once

#include <cstdint>
#include <functional>

namespace vantrel::pl {

// lightFrequency: 0 = 60 Hz, 1 = 50 Hz, 2 = none. `maxTime` is the camera's
// longest exposure; `cameraTime` (may be empty) turns a requested time into
// the one the camera really uses. t = 1 asks for one light period.
uint32_t CalcExpoTime(uint8_t lightFrequency, uint32_t maxTime, const std::function<unsigned(unsigned)>& cameraTime,
                      uint32_t t);

// (value x permille + 500) / 1000, or 0 when the product does not fit.
uint32_t AeScalePermille(uint32_t value, uint32_t permille);

}  // namespace vantrel::pl
