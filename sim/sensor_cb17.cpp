// The cameras of the C2630 board on the sensor of chip 0xCB17
// (sensor_cb17.h).
//
// Every exposure writes the sensor's line length in clocks (0x320C) and the
// frame length it runs (0x320E), each two 8-bit registers high byte first:
// a longer exposure lengthens the line and the frame both, so the two say
// how long the frame lasts at either exposure. The clock they count is the
// one the model's description converts the exposure by. The exposure
// register (0x3E00 to 0x3E02) counts fractions of a line, 4 bits up: halves
// or quarters by resolution. Where both of a model's resolutions count the
// same fraction the picture is exposed for that many; where they differ the
// frames do not tell which the sensor runs, but its output width does where
// one resolution's width is its table's alone (the binned one's) and the
// other's is set from the window after its table: the first runs while the
// sensor holds its table's width, the other while it holds any other.
#include "sensor_cb17.h"

#include "described_cameras.h"
#include "device.h"
#include "models/c2630/c2630_sensor.h"
#include "models/group04/ucmos02070kpa.h"
#include "models/group13/ucmos02070kpb.h"

namespace vsim {
namespace {

namespace sc = vantrel::sensorcb17;
using vantrel::C2630Sensor;

constexpr DescribedCamera<C2630Sensor> kCameras[] = {
    DescribedBy(vantrel::group04::ucmos02070kpa::kEntry, vantrel::group04::ucmos02070kpa::kSensor),
    DescribedBy(vantrel::group13::ucmos02070kpb::kEntry, vantrel::group13::ucmos02070kpb::kSensor),
};

uint64_t HighFirst(const Device& d, uint16_t reg) {
  return uint64_t{d.registers[reg] & 0xFFu} << 8 | (d.registers[(reg + 1) & 0xFFFF] & 0xFFu);
}

// The exposure register's units: bits 12-15, 4-11 and 0-3 in the three
// registers' top nibbles.
uint64_t ExposureUnits(const Device& d) {
  const uint16_t* r = &d.registers[sc::kExposure];
  return uint64_t{r[0] & 0x0Fu} << 12 | uint64_t{r[1] & 0xFFu} << 4 | (r[2] & 0xF0u) >> 4;
}

// The output width a resolution's table writes (high byte first), or -1
// where it writes none.
int32_t TableOutputWidth(const vantrel::C2630Resolution& r) {
  int32_t high = -1, low = -1;
  for (uint16_t i = 0; i < r.table.count; ++i) {
    if (r.table.rows[i].reg == sc::kOutputWidth) high = r.table.rows[i].value & 0xFF;
    if (r.table.rows[i].reg == sc::kOutputWidth + 1) low = r.table.rows[i].value & 0xFF;
  }
  return high >= 0 && low >= 0 ? high << 8 | low : -1;
}

// The units a line of the resolution the sensor runs counts: both
// resolutions' where they count alike, else the one its output width tells
// (0 where it tells none).
uint8_t UnitsPerLine(const Device& d, const C2630Sensor& s) {
  if (s.res[0].unitsPerLine == s.res[1].unitsPerLine) return s.res[0].unitsPerLine;
  if (s.res[0].outputWindow == s.res[1].outputWindow || s.crops) return 0;
  const int fixed = s.res[0].outputWindow ? 1 : 0;
  const int32_t width = TableOutputWidth(s.res[fixed]);
  if (width < 0) return 0;
  const bool held = static_cast<int32_t>(HighFirst(d, sc::kOutputWidth)) == width;
  return s.res[held ? fixed : 1 - fixed].unitsPerLine;
}

}  // namespace

SensorTimes SensorCb17Times(const Device& d) {
  const C2630Sensor* s = Paced2630Description(d, kCameras);
  if (!s) return {};
  const uint64_t line = HighFirst(d, sc::kLineLength), clocks = HighFirst(d, sc::kFrameLength) * line;
  const uint8_t units = UnitsPerLine(d, *s);
  return {static_cast<uint64_t>(static_cast<double>(clocks) / s->clockMHz),
          units ? LinesUs(ExposureUnits(d), line, s->clockMHz * 1000 * units) : 0.0};
}

}  // namespace vsim
