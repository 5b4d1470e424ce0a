// The description of a sensor on a CMOS board: the sensor's bus, shutter,
// gain and window registers with their encodings, its line and frame tables,
// its programs and the board it sits on. The CMOS board and its sensor
// (board/cmos_board.h, sensor/cmos_sensor.h) read it beside the board's own
// description, so it stands on their floor. Data types and pure rules only.
#pragma once

#include <cstddef>
#include <cstdint>

#include "models/boards/cmos_boards.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"

namespace vantrel {

// The board's bridge to the sensor: board register 0x1000 + page carries
// (offset << 8) + data for sensor register 0x2E00 + page x 0x100 + offset, so
// page 2 holds 0x3000-0x30FF, page 3 0x3100-0x31FF, page 6 0x3400-0x34FF. A
// row names the sensor register it reaches. The data is added to the word in
// 16 bits, as the board takes it.
constexpr RegRow Bridge(uint16_t sensorRegister, uint16_t data) {
  const uint16_t page = static_cast<uint16_t>((sensorRegister - cmosreg::kBridgeBase) >> 8);
  return {static_cast<uint16_t>(cmosreg::kBridgeRegister + page),
          static_cast<uint16_t>(((sensorRegister & 0xFF) << 8) + data)};
}

// A table indexed by resolution; indexes beyond it take its last row.
template <typename T>
struct ByResolution {
  const T* rows = nullptr;
  uint8_t count = 0;

  constexpr ByResolution() = default;
  template <size_t N>
  constexpr ByResolution(const T (&table)[N]) : rows(table), count(static_cast<uint8_t>(N)) {}
  const T& operator[](uint32_t res) const { return rows[res < count ? res : count - 1u]; }
};

// Line length in clocks of the pixel clock by speed index: bySpeed[i] below
// `count`, `other` for every index beyond.
struct LineTable {
  const uint16_t* bySpeed;
  uint8_t count;
  uint16_t other;
};
template <size_t N>
constexpr LineTable Lines(const uint16_t (&bySpeed)[N], uint16_t other) {
  return {bySpeed, static_cast<uint8_t>(N), other};
}

// How the board reaches the sensor's registers.
enum class SensorBus : uint8_t {
  kDirect,  // the family's sensor write (request 0x0B)
  kBridge,  // the board's bridge registers (Bridge())
};

// How a resolution's window reaches the device: the sensor reads only the
// window and the board crops from a fixed start; or the sensor reads its
// whole frame and the board crops the window out of it, from the start plus
// the window's corner.
struct WindowRule {
  bool sensorWindows;
  uint16_t cropLeft, cropTop;
};

// The sensor's window registers: each value's low byte, its high byte in the
// register after it.
struct SensorWindow {
  RegRow lead;  // written before the window (register 0: none)
  uint16_t top, height, left, width;
  uint8_t rowMask, columnMask;     // the high bytes' fields
  uint16_t firstRow, firstColumn;  // the sensor row and column of the picture's corner
};

// The gain register: one write of the code, or a held write spread over
// `bytes` registers.
struct SensorGain {
  uint16_t reg;
  double stepsPerDecade;
  bool held;
  uint8_t bytes;
  uint8_t topMask;
};

// The sensor identifier a start-up polls for; a miss never fails it.
struct SensorIdCheck {
  uint16_t reg;
  IdPoll poll;
};

// The readout of a resolution, in bin and in skip sampling.
struct Readout {
  RegProgram binned;
  RegProgram skipped;
};

struct CmosSensor {
  const CmosBoardDesc* board = nullptr;
  SensorBus bus = SensorBus::kDirect;
  double clockMHz = 0;
  ExposureClock exposureClock{};  // the clock that counts exposure lines
  ByResolution<LineTable> lines;
  ByResolution<LineTable> wideLines;  // with samples wider than 8 bits (none: `lines`)
  int32_t initialLine = 0;            // the line length before the first speed
  bool lineFollowsWindow = false;     // a sensor window shortens the line by the columns it leaves out
  // Frame length in lines of the full window; a sensor window shortens it
  // by the rows it leaves out.
  ByResolution<uint32_t> frameLines;
  ShutterRule shutter{};
  uint16_t hold = 0x3001;             // register hold around multi-register writes
  uint16_t shutterRegister = 0x3020;  // three registers, low byte first
  uint8_t shutterTopMask = 0xFF;
  SensorGain gain{};
  uint16_t fullWidth = 0, fullHeight = 0;  // the sensor's full window
  ByResolution<WindowRule> windows;
  SensorWindow sensorWindow{};
  const RoiRule* roi = nullptr;      // null: no window of the host's choice in hardware
  const IdPoll* chipPoll = nullptr;  // the open's poll of the board's chip register (null: none)
  const SensorIdCheck* startCheck = nullptr;
  ProgramList start;  // the start-up's programs, before the window
  // None: the start programs set the readout. A switch of the sampling
  // writes the last (binned) resolution's readout again.
  ByResolution<Readout> readouts;
  ProgramList streamOn;  // after the window, before the stream gate opens
  RegProgram stop{};     // after the stream gate closed
};

// A description the family can run: a board (a description without one is
// no constant), a clock, line and frame lengths and a window rule for every
// resolution.
constexpr bool Whole(const CmosSensor& s) {
  return s.clockMHz > 0 && s.lines.count && s.frameLines.count && s.windows.count && s.board->crop.width &&
         s.board->crop.height;
}

}  // namespace vantrel
