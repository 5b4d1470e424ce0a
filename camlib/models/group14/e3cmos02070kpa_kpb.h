// The 1920 x 1080 cameras of the Sony sensors held at 0x3001
// (models/common/sony_3001_hold.h): E3CMOS02070KPA with its mono twin
// E3CMOS02070KMA, and E3CMOS02070KPB on another sensor of the family. The
// board times lines (0x8000) and frames (0x4000/0x5000), takes the sample
// width at 0x0200 and crops in eights of columns; the sensor windows itself.
// The two sensors differ in their gain code, start-up, window registers,
// crop origin and smallest window. Description data only; the camera
// (e3cmos02070kpa_kpb.cpp) is compiled once.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/common/sensor_1080.h"
#include "models/common/sony_3001_hold.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/core/sim_boards.h"
#include "models/group14/device_io.h"
#include "models/sensor/e3cmos02070_map.h"

namespace vantrel {

struct CamModel;
struct ICam;

namespace group14 {

namespace full1080 {

namespace reg {
using e3cmos02070sensor::kAdc;  // E3CMOS02070KPB's; E3CMOS02070KPA's readout program has its own
using e3cmos02070sensor::kReadoutToo;
using e3cmos02070sensor::kTuningFirst;  // E3CMOS02070KPB's first tuning row, by depth
using e3cmos02070sensor::kWide;         // 1 with wide samples
}  // namespace reg

// The sensor clock (36.923 MHz) and the frame's base: the window's height
// + 40.
constexpr double kClockMHz = 36.923;
constexpr uint32_t kFrameMargin = 40;
constexpr uint32_t kStartLine = 1008;
constexpr uint16_t kFullWidth = 1920, kFullHeight = 1080;
using e3cmos02070sensor::kReadoutTooValue;
// The sensor's window around the image: from row y + 8, 8 rows and 32
// columns more; the board's crop in eights of columns from unit 2.
constexpr uint16_t kWindowTop = 8, kWindowRows = 8, kWindowColumns = 32;
constexpr uint16_t kCropUnitShift = 3, kCropLeft = 2;
// Line lengths by speed 0 to 2 {8 bits, wide} (3 and above kOtherLine),
// eight times on USB 2.0.
inline constexpr uint16_t kLines[][2] = {{520, 1080}, {360, 730}, {260, 540}};
constexpr uint16_t kOtherLine = 1080, kSlowLinkTimes = 8;

// E3CMOS02070KPA's start-up: the sensor's clocking and its set-up
// (sensor1080::kClockSetup, kSetup); its readout programs {8 bits, wide}.
// E3CMOS02070KPB's:
// its first tuning row {8 bits, wide}, then its short program. Both end:
// the black level, standby released, 30 ms.
// clang-format off
inline constexpr RegRow kPaReadout8[] = {{0x3005, 0x00}, {0x3129, 0x1D}, {0x317C, 0x12}, {0x31EC, 0x37}, {0x3046, 0xF0}};
inline constexpr RegRow kPaReadoutWide[] = {{0x3005, 0x01}, {0x3129, 0x00}, {0x317C, 0x00}, {0x31EC, 0x0E}, {0x3046, 0xF1}};
constexpr uint16_t kPbTuningFirst[2] = {0x28, 0x18};
inline constexpr RegRow kPbTuning[] = {{0x305D, 0x00}, {0x305E, 0x20}, {0x305F, 0x00}, Pause(10),
                                       {0x310B, 0x07}, {0x3110, 0x12}, {0x31ED, 0x38}};
constexpr uint16_t kPbAdc[2] = {0xF0, 0xF1};
inline constexpr RegRow kRelease[] = {{0x300A, 0x00}, {0x300B, 0x00}, {0x300E, 0xF0}, {0x3000, 0x00}, Pause(30)};
// clang-format on

}  // namespace full1080

struct Full1080Hold {
  const DeviceIo* io = nullptr;  // the open and frame form of the model's rows
  // The gain in tenths of a dB inside the hold (else in 0.3 dB steps, one
  // byte alone), and the sensor's short start-up with its readout rows
  // inline (else the clocking, tuning and readout programs).
  bool tenthsGain = false;
  bool shortStart = false;
  uint16_t windowRegister = 0;  // the sensor window's first register
  uint16_t cropTop = 0;         // the board crop's first row
  RoiRule roi{};                // columns of 8, rows of 2, the smallest window
};

ICam* NewFull1080Camera(const Full1080Hold& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                        const CamModel* model);

template <const Full1080Hold& kDescription>
inline constexpr auto Full1080Factory = DescribedModel<NewFull1080Camera, kDescription>;

}  // namespace group14
}  // namespace vantrel

namespace vantrel::group14 {

// The 1920 x 1080 cameras of the sensors held at 0x3001: the chip of the
// model's open in board register 0xFFFF, 16-bit samples while 0x0200 = 1,
// the board's crop in eights of columns at 0xA200/0xA400, lines of 36.923
// MHz (0x8000, frame length 0x4000/0x5000), the 4-byte tail.
template <const vantrel::modelrows::Model& kEntry, const vantrel::group14::Full1080Hold& kCamera>
constexpr SimProfile Full1080BoardProfile() {
  namespace f = vantrel::modelflag;
  namespace m = vantrel::group14::full1080;
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  return SonyBoardProfile(kRow.pid[0], kEntry.Row(true).pid[0])
      .Chip(simchip::kBoard, kCamera.io->open.reg, kCamera.io->open.id)
      .Sensor(m::kFullWidth, m::kFullHeight, (kRow.model.flag & f::kMono) != 0, 12)
      .Crop(vantrel::sonyreg::kCropWidth, vantrel::sonyreg::kCropHeight, 1u << m::kCropUnitShift)
      .Timing(static_cast<uint32_t>(m::kClockMHz * 1000.0 + 0.5), vantrel::sonyreg::kLineLength,
              vantrel::sonyreg::kFrameLengthHigh, vantrel::sonyreg::kFrameLengthLow)
      .Trailer(kCamera.io->extraBytes)
      .SensorShutter({vantrel::hold3001::reg::kShutter, 3, {true, 0}, true});
}

}  // namespace vantrel::group14
