// The CMOS board's cameras whose clock only the sensor knows
// (cmos_board_timing.h).
//
// Every exposure writes the board's frame length in lines (0x4000 high,
// 0x5000 low): the resolution's frame period while the shutter closes the
// rest of it, or a frame as long as a long exposure's lines and the
// shutter's fewest; the speed writes the line length in clocks (0x8000).
// The clock they count is the sensor's, which no register holds:
// UCMOS16160KPA's runs at 54 MHz, UCMOS03100KPF's 2048 x 1536 one at 27
// MHz (its shutter counted back from the frame's end). The exposure is the
// shutter the profile names, in lines of that frame.
#include "cmos_board_timing.h"

#include "described_cameras.h"
#include "device.h"
#include "models/boards/cmos_boards.h"
#include "models/group19/ucmos03100kpf.h"
#include "models/group19/ucmos16160kpa.h"

namespace vsim {
namespace {

namespace cr = vantrel::cmosreg;

struct Camera {
  ModelProducts products[1];
  uint64_t clocksPerMs;
};
constexpr Camera kCameras[] = {
    {{ProductsOf(vantrel::group19::ucmos16160kpa::kEntry)}, 54000},
    {{ProductsOf(vantrel::group19::ucmos03100kpf::kEntry)}, 27000},
};

const Camera* CameraOf(const VsimConfig& c) {
  if (c.unpaced) return nullptr;
  for (const Camera& cam : kCameras)
    if (AmongModels(cam.products, c.product)) return &cam;
  return nullptr;
}

}  // namespace

SensorTimes CmosBoardTimingTimes(const Device& d) {
  const Camera* cam = CameraOf(d.config);
  if (!cam) return {};
  const uint64_t frame = uint64_t{d.registers[cr::kFrameLengthHigh]} << 16 | d.registers[cr::kFrameLengthLow];
  const uint64_t line = d.registers[cr::kLineLength];
  return {frame * line * 1000u / cam->clocksPerMs, ShutterUs(d, frame, line, static_cast<double>(cam->clocksPerMs))};
}

}  // namespace vsim
