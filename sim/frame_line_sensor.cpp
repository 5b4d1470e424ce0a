// The cameras whose sensor runs the frame and line lengths the model writes
// it (frame_line_sensor.h).
//
// Every exposure writes the sensor's line length in clocks (0x320C) and the
// frame length in lines (0x320E), each two 8-bit registers high byte first:
// a frame of the window's base length, or one grown (and a line doubled) to
// hold a long exposure, so the two say how long the frame lasts at either
// exposure. The clock they count is the sensor's, which no register holds:
// the 1280 x 960 sensor's 48 MHz, behind the C2630 bridge (UCMOS01200KPC)
// or on the CMOS board whose model doubles the line for a long exposure
// (UCMOS01200KPD) or the one whose exposure stops at the most lines its
// count holds (UCMOS01200KPB). The C2630 board's sensor that exposes in
// half lines (E3CMOS03540KPA) is written the same two with every exposure,
// its line in ticks of the exposure clock its family counts at 240 a
// microsecond, a line two half lines of that length. Each exposes for the
// lines (half lines) of that line its exposure register holds, four bits
// up in 0x3E01/0x3E02, high byte first.
//
// The 4912 x 3684 sensor of 16-bit registers (U3CMOS18100KPA, KPB) is told
// its frame length in lines (0x0340) with every exposure, or with its
// window on the boards whose FPGA does not frame the picture, its line
// length in clocks with the speed (0x0342), and the exposure in lines of
// that line (0x3012). An exposure of more lines than the frame holds
// stretches the frame to it; one past 16 bits of lines is halved with the
// line doubled, which the model writes to the line's other address
// (0x300C, the same register in the sensor's own map), so the line there
// is the one the sensor runs while it holds the speed's line doubled. Its
// clock follows the PLL the model writes (0x0306 over 0x0304, 0x0300 and
// 0x0302), from the 267 MHz KPB's profile gives it at the framing boards'
// PLL (100 over 6, 6 and 1); the sensor doubles it while its mode bit
// (0x2000 of 0x3064, the sensor's own) is clear, as both models count it.
#include "frame_line_sensor.h"

#include <algorithm>

#include "described_cameras.h"
#include "device.h"
#include "models/c2630/bridge2630_sensor.h"
#include "models/cmos/sensor_1280_12bit_camera.h"
#include "models/group06/e3cmos03540kpa.h"
#include "models/group18/ucmos01200kpb.h"
#include "models/group19/u3cmos18100kpa.h"
#include "models/group19/ucmos01200kpc.h"
#include "models/group19/ucmos01200kpd.h"
#include "models/group21/u3cmos18100kpb.h"

namespace vsim {
namespace {

constexpr uint16_t kLineLength = 0x320C, kFrameLength = 0x320E, kExposure = 0x3E01;
static_assert(vantrel::sensorhalfline::kLineLength == kLineLength &&
                  vantrel::sensorhalfline::kFrameLength == kFrameLength &&
                  vantrel::sensorhalfline::kExposure == kExposure && vantrel::sensor1280x12::kExposureHigh == kExposure,
              "the sensors' line, frame and exposure registers");

// A camera's products (its row's and its USB 2.0 row's, 0 where it has
// none), the clocks of its line a millisecond and its exposure's counts a
// line.
struct Camera {
  uint16_t products[2];
  uint64_t clocksPerMs;
  uint64_t exposureCountsALine;
};
constexpr Camera Of(const vantrel::modelrows::Model& entry, uint64_t clocksPerMs, uint64_t countsALine = 1) {
  return {{entry.Row(false).pid[0], entry.Row(true).pid[0]}, clocksPerMs, countsALine};
}
constexpr uint64_t kSensor1280PerMs = vantrel::sensor1280x12::kClocksPerUs * 1000u;
constexpr uint64_t kHalfLineTicksPerMs = 240000, kHalfLinesALine = 2;
constexpr Camera kCameras[] = {
    Of(vantrel::group19::ucmos01200kpc::kEntry, kSensor1280PerMs),
    Of(vantrel::group19::ucmos01200kpd::kEntry, kSensor1280PerMs),
    Of(vantrel::group18::ucmos01200kpb::kEntry, kSensor1280PerMs),
    Of(vantrel::group06::e3cmos03540kpa::kEntry, kHalfLineTicksPerMs / kHalfLinesALine, kHalfLinesALine),
};

const Camera* CameraOf(const VsimConfig& c) {
  if (c.unpaced || !c.product) return nullptr;
  for (const Camera& cam : kCameras)
    if (cam.products[0] == c.product || cam.products[1] == c.product) return &cam;
  return nullptr;
}

uint64_t HighFirst(const Device& d, uint16_t reg) {
  return uint64_t{d.registers[reg] & 0xFFu} << 8 | (d.registers[(reg + 1) & 0xFFFF] & 0xFFu);
}

namespace s4912 {

constexpr uint16_t kFrameLength = 0x0340, kLineLength = 0x0342, kLongLine = 0x300C, kLines = 0x3012;
constexpr uint16_t kPixelDivider = 0x0300, kSystemDivider = 0x0302, kPreDivider = 0x0304, kMultiplier = 0x0306;
constexpr uint16_t kMode = 0x3064, kModeBit = 0x2000;

constexpr ModelProducts kModels[] = {ProductsOf(vantrel::group19::u3cmos18100kpa::kEntry),
                                     ProductsOf(vantrel::group21::u3cmos18100kpb::kEntry)};

// The clock at the framing boards' PLL, and that PLL's multiplier over its
// dividers.
constexpr uint64_t kFramingKHz = vantrel::group21::u3cmos18100kpb::kSimProfiles[0].fields().pixelClockKHz;
constexpr uint64_t kFramingMultiplier = 100, kFramingDividers = 6 * 6 * 1;
static_assert(kFramingKHz == 267000, "KPB's framing row's clock");

// The line the sensor runs: the long line's address where it holds the
// speed's line doubled for a long exposure, else the speed's.
uint64_t Line(const Device& d) {
  const uint64_t line = d.registers[kLineLength], longLine = d.registers[kLongLine];
  for (uint64_t doubled = line * 2; line && doubled <= longLine; doubled *= 2)
    if (doubled == longLine) return longLine;
  return line;
}

uint64_t ClockKHz(const Device& d) {
  const uint64_t dividers = uint64_t{d.registers[kPreDivider]} * d.registers[kPixelDivider] *
                            std::max<uint16_t>(d.registers[kSystemDivider], 1);
  if (!dividers) return 0;
  const uint64_t clock = kFramingKHz * d.registers[kMultiplier] * kFramingDividers / (kFramingMultiplier * dividers);
  return d.registers[kMode] & kModeBit ? clock : 2 * clock;
}

SensorTimes Times(const Device& d) {
  if (d.config.unpaced || !AmongModels(kModels, d.config.product)) return {};
  return StretchedFrame(d.registers[kFrameLength], d.registers[kLines], Line(d), ClockKHz(d));
}

}  // namespace s4912

}  // namespace

SensorTimes FrameLineSensorTimes(const Device& d) {
  const Camera* cam = CameraOf(d.config);
  if (!cam) return s4912::Times(d);
  const uint64_t line = HighFirst(d, kLineLength);
  const double clocksPerMs = static_cast<double>(cam->clocksPerMs * cam->exposureCountsALine);
  return {HighFirst(d, kFrameLength) * line * 1000u / cam->clocksPerMs,
          LinesUs(HighFirst(d, kExposure) >> 4, line, clocksPerMs)};
}

}  // namespace vsim
