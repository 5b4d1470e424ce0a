// The cooled cameras of the 0x432A sensor on the board with an I/O block
// (cooled_1600_io.h), ATR3CMOS01760KMB's and KPB's.
//
// Every exposure writes the sensor, through the board's bridge, its frame
// length in lines (0x02D4, 3 bytes low first): the precise rate's frame, or
// one grown to hold a long exposure's lines and the shutter's fewest, and
// its shutter in lines counted back from the frame's end (0x0440, 3 bytes
// low first). The bandwidth writes its line length in clocks (0x02D8, 2
// bytes low first).
// The clock they count is the sensor's line clock of 74.0371 MHz, which no
// register holds.
//
// MTR3CMOS01840KMA's 1200 x 1536 sensor on a board of the same kind is
// written, through the board's I2C master, its frame length and exposure in
// lines and its line in clocks (0x9010, 0x900C, 0x900E; two 8-bit registers
// each, high byte first) with every exposure: the precise rate's frame, or
// one grown past a long exposure's lines. Its lines count the board's I/O
// clock, and the board's I/O block starts a frame no sooner than the frame
// period the start-up gave it (0xEC24 high, 0xEC25 low) after the last.
#include "cooled_1600_io.h"

#include <algorithm>

#include "described_cameras.h"
#include "device.h"
#include "models/boards/io_board.h"
#include "models/common/mtr3cmos01840_desc.h"
#include "models/group04/mtr3cmos01840kma.h"
#include "models/group06/atr3cmos01760kmb_kpb.h"

namespace vsim {
namespace {

namespace g6 = vantrel::group06::atr3cmos01760kmb;

constexpr uint16_t kFrame = 0x02D4, kLine = 0x02D8, kShutter = 0x0440;
constexpr double kLineMHz = 74.0371;

constexpr ModelProducts kModels[] = {ProductsOf(g6::kEntry), ProductsOf(g6::kEntryKpb)};

// `bytes` of the sensor's registers behind the board's bridge from `reg`,
// low first.
uint64_t LowFirst(const Device& d, uint16_t reg, int bytes) {
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | (d.registers[(d.config.bridgeBase + reg + i) & 0xFFFF] & 0xFFu);
  return v;
}

namespace s1840 {

namespace sr = vantrel::group04::mtr3cmos01840kma::sensor;
namespace io = vantrel::ioboard;

constexpr ModelProducts kModels[] = {ProductsOf(vantrel::group04::mtr3cmos01840kma::kEntry)};

// Two of the sensor's 8-bit registers, high byte first.
uint64_t HighFirst(const Device& d, uint16_t high, uint16_t low) {
  return uint64_t{d.registers[high] & 0xFFu} << 8 | (d.registers[low] & 0xFFu);
}

SensorTimes Times(const Device& d) {
  const uint32_t kHz = d.config.ioClockKHz;
  if (d.config.unpaced || !kHz || !AmongModels(kModels, d.config.product)) return {};
  const uint64_t exposure = HighFirst(d, sr::kExposureHigh, sr::kExposureLow);
  const uint64_t lines = std::max(HighFirst(d, sr::kFrameHigh, sr::kFrameLow), exposure);
  const uint64_t line = HighFirst(d, sr::kLineHigh, sr::kLineLow);
  const uint64_t period = uint64_t{d.registers[io::kFramePeriodHigh]} << 16 | d.registers[io::kFramePeriodLow];
  return {std::max(lines * line, period) * 1000u / kHz, LinesUs(exposure, line, kHz)};
}

}  // namespace s1840

}  // namespace

SensorTimes Cooled1600IoTimes(const Device& d) {
  if (d.config.unpaced || !d.config.bridgeBase || !AmongModels(kModels, d.config.product)) return s1840::Times(d);
  const uint64_t lines = LowFirst(d, kFrame, 3), line = LowFirst(d, kLine, 2), shutter = LowFirst(d, kShutter, 3);
  return {static_cast<uint64_t>(static_cast<double>(lines * line) / kLineMHz),
          LinesUs(lines > shutter ? lines - shutter : 0, line, kLineMHz * 1000)};
}

}  // namespace vsim
