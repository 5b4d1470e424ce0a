// The colour 2688 x 1520 sensor of the 0x464A boards, written one register
// at a time over the board's Sony I2C master (request 0x26), whatever board
// carries it (its start-up tables: sensor_464a_desc.h): its held shutter and gain, its sample
// width, its window, the exposure's lines and frame on the boards' 50 MHz
// line clock, and the frame-rate limits of that clock. The boards'
// cameras (board_464a.cpp, board_464a_gated.cpp) add their own registers.
#pragma once

#include <cstdint>

#include "base/hresult.h"
#include "models/boards/io_board.h"
#include "models/common/board_464a_desc.h"
#include "models/common/sensor_464a_desc.h"
#include "models/core/register_program.h"
#include "usb/cusb.h"

namespace vantrel {

namespace sensor464a {

// An exposure on the boards' 50 MHz clock: its ticks, the lines it takes
// (rounded, none past 32 bits, at least one), the frame length from the
// precise rate (at least the shortest frame) lengthened to hold the lines
// and the margin, and the sensor's shutter lines; the frame length before
// it was lengthened, for the trace.
struct Exposure {
  uint64_t ticks;
  uint32_t lines, frame, shutter;
  uint32_t paced;
};
Exposure ExposureOf(uint32_t timeUs, uint32_t line, uint32_t preciseRate, uint32_t minFrame);

// The shutter lines between the hold and its release; no result looked at.
void WriteShutter(CUsb& cam, uint32_t shutter);
// The gain in 0.3 dB steps (low byte, 3 high bits) in the hold; the
// table's result.
HRESULT WriteGain(CUsb& cam, uint16_t percent);
// The sample width to the board and, in standby and the hold, to the
// sensor; no result looked at.
void WriteSampleWidth(CUsb& cam, bool high);
// The sensor's window of w x h at column x (from the sensor's other edge),
// row y, in the description's offsets; no result looked at.
void WriteWindow(CUsb& cam, const Board464aDesc& d, uint16_t w, uint16_t h, uint16_t x, uint16_t y);

// The boards' registers the start-up, the stop and the trigger switch
// reach: the start-up's clear and the gate (0 stopped or triggered,
// 0xFFFF running free).
struct BoardRegs {
  uint16_t startClear, gate;
};
// The start-up from the clear to the stream on: the clear (its failure
// ends it), the gate shut, the sample width to the board; the reset and
// second table, the width to the sensor, `window()` of the whole frame,
// the third and fourth tables (each ending it at a failure); the sensor
// operating, 10 ms, the gate free, the on-board processor, the stream on.
template <typename Window>
HRESULT StartSensor(CUsb& cam, const Board464aDesc& d, const BoardRegs& regs, bool high, Window&& window);
// The sensor in standby and the gate shut while the board's trigger mode
// changes (1 into it, 0 out of it), then the sensor operating and the
// board's trigger flag; the first failure ends it.
HRESULT SwitchTrigger(CUsb& cam, const BoardRegs& regs, uint8_t on);
// The stop: the sensor stopped and in standby, the gate shut, 10 ms.
void Standby(CUsb& cam, const BoardRegs& regs);

// The rates in 0.1 frames a second: the shortest frame's at the line
// length, and the slowest frame's at the line of full bandwidth.
uint32_t MaxFrameRate(uint32_t minFrame, uint32_t line);
uint32_t MinFrameRate(uint32_t baseLine);

// The start-up's middle, shared by StartSensor's instances.
HRESULT ProgramTables(CUsb& cam, const RowTable& first, const RowTable& second);
void RunSensor(CUsb& cam, const Board464aDesc& d, const BoardRegs& regs);

template <typename Window>
HRESULT StartSensor(CUsb& cam, const Board464aDesc& d, const BoardRegs& regs, bool high, Window&& window) {
  const uint16_t hb = high ? 1 : 0;
  HRESULT hr = cam.bWriteReg(regs.startClear, 0);
  if (hr < 0) return hr;
  cam.bWriteReg(regs.gate, 0);
  cam.bWriteReg(ioboard::kHighBitDepth, hb);
  if ((hr = ProgramTables(cam, d.t1, d.t2)) < 0) return hr;
  cam.bWriteSonyI2C(board464a::sensor::kWidth[0], hb);
  cam.bWriteSonyI2C(board464a::sensor::kWidth[1], hb);
  window();
  if ((hr = ProgramTables(cam, d.t3, d.t4)) < 0) return hr;
  RunSensor(cam, d, regs);
  return S_OK;
}

}  // namespace sensor464a

}  // namespace vantrel
