// The sensors of chips 0x2210 and 0x2110 on the boards that time a whole
// frame in ticks (frame_tick_exposure.h).
//
// Every exposure writes, in one bulk list, the sensor's frame of lines plus
// the 4 it carries beyond them (0x320E/0x320F, high byte first), its
// exposure lines (20 bits above four of their own, high byte first, in
// 0x3E00-0x3E02) and the board's ticks of that whole frame (48 bits, high
// word first). The ticks are the frame's lines of the line the model
// stretched for the exposure, at the clock of the readout form the
// resolution, sample width and trigger mode pick, so that a line lasts the
// ticks over the frame's lines whatever that clock: the exposure is that
// many of the lines its register holds. The 1920 x 1080 sensor's register
// counts lines, the 1920 x 1200 sensor's pairs of them.
#include "frame_tick_exposure.h"

#include "described_cameras.h"
#include "device.h"
#include "models/group01/gpcmos02000kpa.h"
#include "models/group05/atr3cmos02300_kma_kpa.h"
#include "models/group10/itcmos02070kma.h"
#include "models/group10/itcmos02070kpa.h"

namespace vsim {
namespace {

namespace s = vantrel::sensor2210;

// The models and the lines each count of their sensor's exposure register
// stands for.
struct TickFrameSensor {
  ModelProducts models;
  uint32_t linesEach;
};
constexpr TickFrameSensor kSensors[] = {
    {ProductsOf(vantrel::group01::gpcmos02000kpa::kEntry), 1},
    {ProductsOf(vantrel::group01::gpcmos02000kpa::kEntryKma), 1},
    {ProductsOf(vantrel::group10::itcmos02070kma::kEntry), 1},
    {ProductsOf(vantrel::group10::itcmos02070kpa::kEntry), 1},
    {ProductsOf(vantrel::group05::atr3cmos02300::kEntryKma), 2},
    {ProductsOf(vantrel::group05::atr3cmos02300::kEntryKpa), 2},
};

const TickFrameSensor* SensorOf(uint16_t product) {
  for (const TickFrameSensor& t : kSensors)
    for (uint16_t id : t.models.ids)
      if (product && id == product) return &t;
  return nullptr;
}

}  // namespace

double FrameTickExposureUs(const Device& d, uint64_t ticks) {
  const TickFrameSensor* t = SensorOf(d.config.product);
  const uint32_t frameLines = t ? SensorBytesHighFirst(d, s::kFramePlus4, 2) : 0;
  if (!frameLines || !d.config.frameTickKHz) return 0;
  const uint64_t lines = uint64_t{SensorBytesHighFirst(d, s::kExposure, 3) >> 4} * t->linesEach;
  return static_cast<double>(lines) * static_cast<double>(ticks) * 1000.0 /
         (static_cast<double>(frameLines) * d.config.frameTickKHz);
}

}  // namespace vsim
