// The 74.25 MHz Sony sensors of chips 0x428A (U3CMOS07040KMA/KPA), 0x342A
// (U3CMOS31360KMA/KPA) and 0x433A (U3CMOS00500KMA/KPA) behind the bridge of
// the I/O-line board that stops its stream with the legacy initialisation
// around a trigger switch. Sensors of their own: the full readout's window
// counted from the sensor's bottom edge while the board crops the binned
// one, a read-out wait or frame period sent with each exposure, a frame
// memory of half-size frames in half the memory on the older boards of
// chip 0x428A and the window rows past 4095 of chip 0x342A are no named
// rule.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/board/sony_io_board.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"
#include "models/sensor/sensor.h"

namespace vantrel {

struct FrameRead;

namespace group17 {

enum class Sensor7425Chip : uint8_t { k428A, k342A, k433A };

// A camera of one of them: the chip, the colour board, the sensor on the
// board (open, sequencer, bracket, window rule, whether software and
// external trigger switch the sensor only from video), the trailer's
// form, the fixed settings of chip 0x428A's start-up (the list another
// camera of the chip sends), whether a re-arm's failed flush is its
// result, and the board's I/O ticks a microsecond.
struct Bridged7425Desc {
  Sensor7425Chip chip;
  bool colour;
  SonyIoSensor io;
  const FrameRead* frames;
  RowTable main;
  bool flushFailureCounts;
  double ioClockMHz;
};

}  // namespace group17

// The board a camera of `desc` runs on.
SonyIoBoardDesc Bridged7425BoardOf(const group17::Bridged7425Desc& desc);

// The sensor of `desc` on `board`.
std::unique_ptr<Sensor> NewBridged7425Sensor(const group17::Bridged7425Desc& desc, SonyIoLineBoard& board);

ICam* NewBridged7425Camera(const group17::Bridged7425Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                           const CamModel* model);

}  // namespace vantrel
