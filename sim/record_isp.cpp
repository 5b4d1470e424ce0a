// The record-bus colour sensor behind the board's image processor
// (record_isp.h), E3ISPM19660KPA's.
//
// Every exposure writes the sensor its resolution's frame length (0x0340)
// and the exposure in lines (0x0202), and, where a long exposure stretched
// it, the line length (0x0342), each a 16-bit record. The lines count the
// link's pixel clock, as the profile holds it. A frame lasts the longer of
// the frame length and the exposure: an exposure of more lines than the
// frame holds stretches the frame to it.
#include "record_isp.h"

#include <algorithm>

#include "described_cameras.h"
#include "device.h"
#include "models/group13/e3ispm19660kpa.h"

namespace vsim {
namespace {

namespace ri = vantrel::recordisp::sensor;

constexpr ModelProducts kModels[] = {ProductsOf(vantrel::group13::e3ispm19660kpa::kEntry)};

}  // namespace

SensorTimes RecordIspTimes(const Device& d) {
  const VsimConfig& c = d.config;
  if (c.unpaced || !AmongModels(kModels, c.product)) return {};
  return StretchedFrame(d.registers[ri::kFrameLength], d.registers[ri::kLines], d.registers[ri::kLineLength],
                        c.pixelClockKHz);
}

}  // namespace vsim
