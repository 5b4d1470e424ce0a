// The board of chip 0x1291: a Sony sensor behind the board's bridge, the
// board making the frame timing (line length and frame length on the
// board) so that the sensor takes only its shutter, and an I/O unit
// counting the line clock itself, so its exposure and delay registers take
// line clocks directly. The rules its cameras share are here once: lines
// and frames of an exposure, the even frame, the exposure's and the
// sequencer's records, the lowest rate, the frame memory and the stop; the
// board's registers are in boards/board1291.h, a model's description in
// board_1291_desc.h.
// The cameras run on the generic USB camera (board_1291_sensor.h); a model
// that is its description is NewBoard1291Camera's (board_1291.cpp).
#pragma once

#include <cstdint>

#include "models/board/board_io_trigger.h"
#include "models/common/board_1291_desc.h"
#include "models/common/ddr_frame.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_io_board.h"

namespace vantrel {
namespace board1291 {

// Lines of `micros` at `line` clocks a line of `clockMHz`: rounded, a count
// of 2^32 or more counts as none (0 without a line length).
uint32_t Lines(uint32_t micros, uint32_t line, double clockMHz);
// The frame (lines) the precise rate (0.1 frames a second) asks for at
// `line` clocks a line: 0 without a rate or line length.
uint32_t RateFrame(uint64_t frameClock10, uint32_t line, uint32_t precise);

// An exposure of `lines` in a frame of `frame` lines: the shutter counts
// from the frame's start; an exposure that does not fit `margin` lines short
// of the frame stretches it to lines + margin (at most all ones less the
// margin) behind `longShutter`.
struct Exposure {
  uint32_t shutter, frame;
};
Exposure ShutterOf(uint32_t lines, uint32_t frame, uint32_t margin, uint32_t longShutter);

// A product of line clocks kept at the registers' 32 bits.
inline uint32_t Clocks32(uint64_t v) { return v > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(v); }

// The frame memory for w x h windows (common/ddr_frame.h).
using ddrframe::WriteDdrFrame;

// The frame of an exposure at `line` clocks a line: the one the precise
// rate asks for, at least `minFrame`, made even.
uint32_t ExposureFrame(const boardio::Clocks& c, uint32_t line, uint32_t precise, uint32_t minFrame);
// The board's records of exposure `e`: the frame on the board, then the
// exposure, the shutter (`span` lines before the exposure) and the readout
// (`minFrame` lines) in line clocks on the I/O unit.
void AddExposureTiming(BulkList& list, const Exposure& e, uint32_t span, uint32_t line, uint32_t minFrame);
// Sequencer entry `index` of `micros`: its exposure in ticks of `ioMHz`
// (48 bits), the shutter and frame of `e` and the shutter in line clocks.
void AddSequencerEntry(BulkList& list, uint32_t index, uint32_t micros, double ioMHz, const Exposure& e, uint32_t line);
// Sequencer entry `index`'s gain code, the range and the code alike.
void AddSequencerGain(BulkList& list, uint32_t index, uint16_t code);
// The lowest rate: the longest frame the board counts (`slowestFrame`
// lines) at the line length of full bandwidth.
uint32_t MinFrameRate(uint64_t frameClock10, uint32_t baseLine, uint32_t slowestFrame);
// The stop: the frame counter stopped, the sensor in standby, 2 ms.
HRESULT Standby(CUsb& usb);

}  // namespace board1291

}  // namespace vantrel
