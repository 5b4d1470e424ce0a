// The sensor of the CCD board that times it itself (board/ccd_io_board.h):
// what the sensor needs (its exposure in the I/O block's 4 us counts, its
// gain code, its binning and output by resolution, its readout speed with
// the frame memory of that output) is rows of the board's registers. The
// rules and the sensor of the cameras that sonyccd/ccd_io_board.h
// describes.
#pragma once

#include <cstdint>
#include <memory>

#include "models/board/ccd_io_board.h"
#include "models/sensor/sensor.h"
#include "models/sonyccd/ccd_io_board.h"

namespace vantrel {

namespace ccdio {

// Exposure counts of 4 us, at least 5.
constexpr uint32_t ExposureCount(uint32_t micros) { return micros / 4 < 5 ? 5 : micros / 4; }
// The gain code of `percent`: from the version word `fineFrom` on
// trunc(63 - (600 / g - 1) x 63 / 5), before it four steps.
uint16_t GainCode(uint16_t percent, uint16_t version, uint16_t fineFrom);

}  // namespace ccdio

// The sensor of `desc` on `board`, which it outlives none of the calls of.
std::unique_ptr<Sensor> NewCcdIoSensor(const CcdIoDesc& desc, CcdIoBoard& board);

}  // namespace vantrel
