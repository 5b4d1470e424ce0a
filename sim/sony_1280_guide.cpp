// The Sony 1280 x 960 guide camera (sony_1280_guide.h), GPCMOS01200KPA's.
//
// Every exposure writes the board's frame length in lines (0x4000 high,
// 0x5000 low), grown 8 lines past a long exposure's, and the speed its
// line length (0x8000). A line lasts those clocks of the readout the model
// wrote the sensor: its row mode (0x3006: 0 the whole readout, 0x33 rows
// skipped, 0x22 binned) and, whole or skipped, its samples (0x3005: 1
// wide), at the clock the model's description converts the exposure by.
// The exposure is the shutter the profile names, in lines of that frame.
#include "sony_1280_guide.h"

#include "described_cameras.h"
#include "device.h"
#include "models/group20/gpcmos01200kpa.h"
#include "models/sonycmos/sony_sensor.h"

namespace vsim {
namespace {

namespace g = vantrel::group20::gpcmos01200kpa;
namespace sr = vantrel::sonyreg;

constexpr ModelProducts kModels[] = {ProductsOf(g::kEntry)};

// The line clock in MHz of the readout the sensor holds; 0 for a row mode
// the model does not write.
double ClockMHz(const Device& d) {
  const uint16_t rows = d.registers[g::reg::kSkipRows];
  const int wide = d.registers[g::reg::kWide] ? 1 : 0;
  if (rows == 0) return g::kWholeClock[wide];
  if (rows == g::kSkipRowsOf[1]) return g::kSkipClock[wide];
  return rows == g::kSkipRowsOf[0] ? g::kBinClock : 0;
}

}  // namespace

SensorTimes Sony1280GuideTimes(const Device& d) {
  if (d.config.unpaced || !AmongModels(kModels, d.config.product)) return {};
  const double mhz = ClockMHz(d);
  if (!mhz) return {};
  const uint64_t lines = uint64_t{d.registers[sr::kFrameLengthHigh]} << 16 | d.registers[sr::kFrameLengthLow];
  const uint64_t line = d.registers[sr::kLineLength];
  return {static_cast<uint64_t>(static_cast<double>(lines * line) / mhz), ShutterUs(d, lines, line, mhz * 1000)};
}

}  // namespace vsim
