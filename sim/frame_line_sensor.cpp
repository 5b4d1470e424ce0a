// The cameras of the C2630 board whose sensor runs the frame and line
// lengths the model writes it (frame_line_sensor.h).
//
// Every exposure writes the sensor's line length in clocks (0x320C) and the
// frame length in lines (0x320E), each two 8-bit registers high byte first:
// a frame of the window's base length, or one grown (and a line doubled) to
// hold a long exposure, so the two say how long the frame lasts at either
// exposure. The clock they count is the sensor's, which no register holds:
// UCMOS01200KPC's runs at 48 MHz.
#include "frame_line_sensor.h"

#include "device.h"
#include "models/group19/ucmos01200kpc.h"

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
constexpr Camera kCameras[] = {
    Of(vantrel::group19::ucmos01200kpc::kEntry, 48000),
};

const Camera* CameraOf(const VsimConfig& c) {
  if (c.unpaced || !c.board2630 || !c.product) return nullptr;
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
