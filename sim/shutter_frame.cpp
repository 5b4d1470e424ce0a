// The cameras of the C2630 board whose sensor holds a shutter count back
// from the frame's end (shutter_frame.h).
//
// The model writes the sensor's frame length (3 bytes low first, 4 bits in
// the top one) with every exposure: the window's base frame, or one grown to
// hold a long exposure, so the register alone says how long the frame lasts,
// at either exposure. Its line length (2 bytes low first) goes with the
// speed. Both count the sensor's clock, which no register holds: it is the
// build's, the one each model's description converts the exposure by (the
// sensor of identifier 0x0608 runs at 49.5 or 66 MHz by build).
//
// The cameras whose bridge is set up at the open (UCMOS02000KPB) write
// their sensor alike, in the registers their family names: the frame
// length (3 bytes, 2 bits in the top one) and the shutter start with every
// exposure, grown past the frame's lines for a long one, and the line
// length with the speed, at the clock their description counts. Their
// shutter start follows two regimes that the frame tells apart: within the
// window's frame a short exposure's starts its description's offset plus
// the exposure's lines before the frame's end; in a frame grown past it a
// long one's starts at a fixed line, the frame its description's extra
// lines longer than the exposure.
#include "shutter_frame.h"

#include "described_cameras.h"
#include "device.h"
#include "models/c2630/open_bridge_sensor.h"
#include "models/c2630/shutter_frame_sensor.h"
#include "models/group06/e3cmos04090kpa.h"
#include "models/group06/e3cmos05040kpa.h"
#include "models/group13/e3cmos04090kpb.h"
#include "models/group13/ucmos04090kpa.h"
#include "models/group13/ucmos04090kpb.h"
#include "models/group13/ucmos04090kpc.h"
#include "models/group13/ucmos04090kpd.h"
#include "models/group16/ucmos02000kpb.h"

namespace vsim {
namespace {

using vantrel::OpenBridgeSensor;
using vantrel::ShutterFrameSensor;
namespace ob = vantrel::openbridge;

constexpr uint16_t kFrameTopBits = 0x0F;

namespace g6 = vantrel::group06;
namespace g13 = vantrel::group13;
constexpr DescribedCamera<ShutterFrameSensor> kCameras[] = {
    DescribedBy(g6::e3cmos04090kpa::kEntry, g6::e3cmos04090kpa::kSensor),
    DescribedBy(g6::e3cmos05040kpa::kEntry, g6::e3cmos05040kpa::kSensor),
    DescribedBy(g13::e3cmos04090kpb::kEntry, g13::e3cmos04090kpb::kSensor),
    DescribedBy(g13::ucmos04090kpa::kEntry, g13::ucmos04090kpa::kSensor),
    DescribedBy(g13::ucmos04090kpb::kEntry, g13::ucmos04090kpb::kSensor),
    DescribedBy(g13::ucmos04090kpc::kEntry, g13::ucmos04090kpa::kSensor),
    DescribedBy(g13::ucmos04090kpd::kEntry, g13::ucmos04090kpd::kSensor),
};
constexpr DescribedCamera<OpenBridgeSensor> kOpenBridgeCameras[] = {
    DescribedBy(vantrel::group16::ucmos02000kpb::kEntry, vantrel::group16::ucmos02000kpb::kSensor),
};

// `bytes` of the sensor's 8-bit registers from `reg`, low first.
uint64_t LowFirst(const Device& d, uint16_t reg, int bytes) {
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | (d.registers[(reg + i) & 0xFFFF] & 0xFFu);
  return v;
}

// The lines of `frameLength` (3 bytes, `topBits` of the top one).
uint64_t FrameLines(const Device& d, uint16_t frameLength, uint16_t topBits) {
  const uint64_t top = d.registers[(frameLength + 2) & 0xFFFF] & topBits;
  return top << 16 | LowFirst(d, frameLength, 2);
}

// A frame of `frameLength`'s lines (3 bytes, `topBits` of the top one) of
// `lineLength`'s clocks at `clockMHz`.
uint64_t FrameUs(const Device& d, uint16_t frameLength, uint16_t topBits, uint16_t lineLength, double clockMHz) {
  return static_cast<uint64_t>(static_cast<double>(FrameLines(d, frameLength, topBits) * LowFirst(d, lineLength, 2)) /
                               clockMHz);
}

// The shutter counts back from the frame's end, a short exposure's within
// the window's frame, a long one's past the lines the frame grew to hold it:
// either way the exposure is the frame's lines less the shutter.
double ExposureUs(const Device& d, const ShutterFrameSensor& s) {
  const uint64_t frame = FrameLines(d, s.regs.frameLength, kFrameTopBits), shutter = LowFirst(d, s.regs.shutter, 3);
  return frame > shutter ? LinesUs(frame - shutter, LowFirst(d, s.regs.lineLength, 2), s.clockMHz * 1000) : 0;
}

// The open bridge's exposure by the regime its frame shows.
double OpenBridgeExposureUs(const Device& d, const OpenBridgeSensor& o) {
  const vantrel::ShutterRule& r = o.shutter;
  const uint64_t frame = FrameLines(d, ob::kFrameLength, ob::kTopBits),
                 shutter = FrameLines(d, ob::kShutter, ob::kTopBits);
  const uint64_t lines = frame > o.frameLines              ? (frame > r.longExtra ? frame - r.longExtra : 0)
                         : frame > shutter + r.startOffset ? frame - r.startOffset - shutter
                                                           : 0;
  return LinesUs(lines, LowFirst(d, ob::kLineLength, 2), o.clockMHz * 1000);
}

}  // namespace

SensorTimes ShutterTimes(const Device& d) {
  if (const ShutterFrameSensor* s = Paced2630Description(d, kCameras))
    return {FrameUs(d, s->regs.frameLength, kFrameTopBits, s->regs.lineLength, s->clockMHz), ExposureUs(d, *s)};
  if (const OpenBridgeSensor* o = Paced2630Description(d, kOpenBridgeCameras))
    return {FrameUs(d, ob::kFrameLength, ob::kTopBits, ob::kLineLength, o->clockMHz), OpenBridgeExposureUs(d, *o)};
  return {};
}

}  // namespace vsim
