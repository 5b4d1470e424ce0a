// The frame-memory board of the 1280 x 1024 sensor (board_1280.h),
// MTR3CMOS01310KMB's.
//
// Every exposure writes the board's frame length in lines (0x4000 high,
// 0x6000 low) with the sensor's shutter: the window's base frame, or one
// stretched two lines past a long exposure's, so the register alone says
// how long the frame lasts, at either exposure. The speed writes the line
// length in clocks (0x8000), of the clock the description converts the
// exposure by. The exposure is the lines of that frame the shutter its
// profile names leaves.
#include "board_1280.h"

#include "described_cameras.h"
#include "device.h"
#include "models/common/board_1280_desc.h"
#include "models/group06/mtr3cmos01310kmb.h"

namespace vsim {
namespace {

namespace b = vantrel::board1280;

constexpr ModelProducts kModels[] = {
    ProductsOf(vantrel::group06::mtr3cmos01310kmb::kEntry),
};

}  // namespace

SensorTimes Board1280Times(const Device& d) {
  if (d.config.unpaced || !AmongModels(kModels, d.config.product)) return {};
  const uint64_t frame = uint64_t{d.registers[b::kFrameHigh]} << 16 | d.registers[b::kFrameLow];
  const uint64_t line = d.registers[b::kLineLength];
  return {static_cast<uint64_t>(static_cast<double>(frame * line) / b::kClockMHz),
          ShutterUs(d, frame, line, b::kClockMHz * 1000)};
}

}  // namespace vsim
