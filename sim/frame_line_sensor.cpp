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
// count holds (UCMOS01200KPB).
#include "frame_line_sensor.h"

#include "device.h"
#include "models/cmos/sensor_1280_12bit_camera.h"
#include "models/group18/ucmos01200kpb.h"
#include "models/group19/ucmos01200kpc.h"
#include "models/group19/ucmos01200kpd.h"

namespace vsim {
namespace {

constexpr uint16_t kLineLength = 0x320C, kFrameLength = 0x320E;

// A camera's products (its row's and its USB 2.0 row's, 0 where it has
// none) and the clocks of its line a millisecond.
struct Camera {
  uint16_t products[2];
  uint64_t clocksPerMs;
};
constexpr Camera Of(const vantrel::modelrows::Model& entry, uint64_t clocksPerMs) {
  return {{entry.Row(false).pid[0], entry.Row(true).pid[0]}, clocksPerMs};
}
constexpr uint64_t kSensor1280PerMs = vantrel::sensor1280x12::kClocksPerUs * 1000u;
constexpr Camera kCameras[] = {
    Of(vantrel::group19::ucmos01200kpc::kEntry, kSensor1280PerMs),
    Of(vantrel::group19::ucmos01200kpd::kEntry, kSensor1280PerMs),
    Of(vantrel::group18::ucmos01200kpb::kEntry, kSensor1280PerMs),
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

}  // namespace

uint64_t FrameLineSensorFrameUs(const Device& d) {
  const Camera* cam = CameraOf(d.config);
  if (!cam) return 0;
  return HighFirst(d, kFrameLength) * HighFirst(d, kLineLength) * 1000u / cam->clocksPerMs;
}

}  // namespace vsim
