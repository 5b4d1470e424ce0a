// The board of chip 0x1081 (board_1081.h), ATR3CMOS81170KMA's.
//
// Every exposure writes the board's frame length (0x1F25 low, 0x1F23 high):
// the lines of the frame past the first ones the sensor always reads, the
// fewest the bandwidth allows or as many more as a long exposure's lines
// take. The start writes the line length in sensor clocks (0x0700), and
// every exposure its lines beside the frame (48 bits: 0x7A00 low, 0x7F00,
// 0x7E00 top), which the sensor exposes for. The clock they count is the
// sensor's, which the model's description holds.
#include "board_1081.h"

#include "described_cameras.h"
#include "device.h"
#include "models/group04/atr3cmos81170kma.h"

namespace vsim {
namespace {

namespace m = vantrel::group04::atr3cmos81170kma;

constexpr ModelProducts kModels[] = {ProductsOf(m::kEntry)};

}  // namespace

SensorTimes Board1081Times(const Device& d) {
  if (d.config.unpaced || !AmongModels(kModels, d.config.product)) return {};
  const uint64_t past = uint64_t{d.registers[m::reg::kFrameLengthHigh]} << 16 | d.registers[m::reg::kFrameLengthLow];
  const uint64_t line = d.registers[m::reg::kLineLength];
  const uint64_t exposure = uint64_t{d.registers[m::reg::kLinesTop]} << 32 |
                            uint64_t{d.registers[m::reg::kLinesMid]} << 16 | d.registers[m::reg::kLinesLow];
  return {static_cast<uint64_t>(static_cast<double>((m::kFrameOffset + past) * line) / m::kSensorMHz),
          LinesUs(exposure, line, m::kSensorMHz * 1000)};
}

}  // namespace vsim
