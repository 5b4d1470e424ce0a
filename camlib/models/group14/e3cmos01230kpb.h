// E3CMOS01230KPB: the colour 1280 x 960 sensor of 3.75 um pixels behind the
// board's I2C master (its hold at 0x3001, models/common/sony_3001_hold.h),
// read in full (the sensor windowed by itself) or 2 x 2 binned or skipped
// at 640 x 480 (the board's crop). The board times lines (0x8000) and
// frames (0x4000/0x5000), takes its readout mode at 0x0200 and gates its
// stream at 0x0A00. Description data and the entry; the camera is in
// e3cmos01230kpb.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_1280x960_tuning.h"
#include "models/core/register_program.h"
#include "models/core/sim_boards.h"
#include "models/group14/device_io.h"
#include "models/group14/model_names.h"
#include "models/sensor/sensor_1280x960_map.h"

namespace vantrel::group14::e3cmos01230kpb {

// The sensor's readout and window registers beyond the hold family's,
// named in its description.
namespace reg {
using sensor1280x960::kSkipRows, sensor1280x960::kReadoutToo, sensor1280x960::kWide, sensor1280x960::kAdc;
using sensor1280x960::kWindowOn;
constexpr uint16_t kTop = sensor1280x960::kWindowTop, kHeight = sensor1280x960::kWindowHeight,
                   kLeft = sensor1280x960::kWindowLeft, kWidth = sensor1280x960::kWindowWidth;
}  // namespace reg

// The board's readout mode at 0x0200: the whole readout 0, binned 2,
// skipped 4; + 1 with wide samples.
constexpr uint16_t kBinnedMode = 2, kSkippedMode = 4;
// The readout byte of 0x3007 at the whole readout; 0x3044 by {8 bits or
// skipped, wide or binned}.
constexpr uint8_t kWholeReadoutToo = 0x40;
constexpr uint8_t kAdcNarrow = 0xE0, kAdcWide = 0xE1;
constexpr uint16_t kSkipRowsOf[2] = {0x22, 0x33};  // {bin, skip}
constexpr uint8_t kWindowOnValue = 0x10;

// The sensor clock (27 MHz) and the frame's base: the whole readout's
// window height + 40, the reduced readout's 550 rows.
constexpr uint32_t kClockMHz = 27;
constexpr uint32_t kFrameMargin = 40, kReducedFrame = 550;
constexpr uint32_t kStartLine = 1008;
constexpr uint32_t kStartExposureUs = 1000;
// The sensor's window around the image: 8 rows above and below it in all,
// 32 columns; the board's crop of the whole readout from column unit 2 and
// row 17, the reduced one's 2 units and 13 rows past the window's origin.
constexpr uint16_t kWindowTop = 8, kWindowRows = 8, kWindowColumns = 32;
constexpr uint16_t kCropUnitShift = 2;
constexpr uint16_t kCropLeft = 2, kCropTop = 17, kReducedCropTop = 13;

// Line lengths by speed 0 to 2 (3 and above kOtherLine): USB 3 whole
// {8 bits, wide}, reduced {bin, skip}; USB 2.0 whole and reduced {8 bits,
// wide}.
struct SpeedLines {
  uint16_t whole[2], reduced[2];
  uint16_t slowWhole[2], slowReduced[2];
};
inline constexpr SpeedLines kLines[] = {{{360, 860}, {800, 400}, {1960, 3920}, {1000, 2000}},
                                        {{240, 560}, {540, 270}, {1200, 2400}, {650, 1300}},
                                        {{180, 430}, {400, 200}, {980, 1960}, {500, 1000}}};
constexpr uint16_t kOtherLine = 220;

// The start-up's programs: the sensor's tuning (sensor1280x960::kTuning),
// and its black level, readout and standby released with 30 ms to settle.
// Both end at the first failing write.
using sensor1280x960::kTuning;
// clang-format off
inline constexpr RegRow kRelease[] = {{0x3054, 0x67}, {0x300A, 0x00}, {0x300B, 0x00}, {0x300E, 0xF0},
                                      {0x3000, 0x00}, Pause(30)};
// clang-format on

inline constexpr DeviceIo kIo = DeviceIoFor(0x1162);
// Columns of 4, rows of 2; the whole readout's window at least 320 x 120.
inline constexpr RoiRule kRoi = {4, 2, 1u, 1280, 960, 320, 120, false};

inline constexpr ResolutionRow kResolutions[] = {{1280, 960, 150, 1, 1}, {640, 480, 240, 2, 1}};

ICam* NewE3cmos01230kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS01230KPB", "e3cmos01230kpb")
    .Usb3(kIo.pid[0], kIo.pid[1], u"E3CMOS01230KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kBinSkip | f::kUsb3 | f::kSt4 | f::kTemperature | f::kRaw12 |
           f::kTriggerSoftware | f::kBlackLevel | f::kDdrAny | f::kCg | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).PixelSize(3.75f).Mosaic(kRGGB).Skipping().ConversionGain(1)
    .Colour(kNeutral).MaxGain(5000).Exposure(105, 1000000000, 10000).Factory(NewE3cmos01230kpb);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{260, kEntry}};

}  // namespace vantrel::group14::e3cmos01230kpb

namespace vantrel::group14 {

// E3CMOS01230KPB: chip 0x224A in board register 0xFFFF, 16-bit samples
// while bit 0 of 0x0200 is set (its other bits the binned or skipped
// readout), the board's crop in fours of columns at 0xA200/0xA400, lines of
// 27 MHz (0x8000, frame length 0x4000/0x5000), the 4-byte tail.
constexpr SimProfile E3cmos01230kpbBoardProfile() {
  namespace m = vantrel::group14::e3cmos01230kpb;
  return SonyBoardProfile(m::kIo.pid[0], m::kIo.pid[1])
      .Chip(simchip::kBoard, m::kIo.open.reg, m::kIo.open.id)
      .Sensor(1280, 960, false, 12)
      .WideSamplesInBits(1)
      .Crop(vantrel::sonyreg::kCropWidth, vantrel::sonyreg::kCropHeight, 1u << m::kCropUnitShift)
      .Timing(m::kClockMHz * 1000, vantrel::sonyreg::kLineLength, vantrel::sonyreg::kFrameLengthHigh,
              vantrel::sonyreg::kFrameLengthLow)
      .Trailer(m::kIo.extraBytes);
}

}  // namespace vantrel::group14

namespace vantrel::group14::e3cmos01230kpb {

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS01230KPB: its board's profile, above; the sensor's shutter in 0x3020 to 0x3022 as the
    // I2C master writes them, counted back from the frame's end.
    E3cmos01230kpbBoardProfile().SensorShutter({0x3020, 3, {true, 0}, true}),
};
// clang-format on

}  // namespace vantrel::group14::e3cmos01230kpb
