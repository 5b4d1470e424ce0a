// GPCMOS01200KPA (gpcmos01200kpa): the 1280 x 960 Sony CMOS sensor with a
// guide port; colour, 3.75 um pixels, a fan. Read in full (the sensor
// windowed by itself) or 2 x 2 binned or skipped at 640 x 480 (the board's
// crop), behind the board's I2C master (its hold at 0x3001,
// models/common/sony_3001_hold.h). The board times lines (0x8000) and
// frames (0x4000/0x5000), takes its sample width at 0x0200, gates its
// stream at 0x0A00 and tags each frame while its tag byte is on.
// Description data and the entry; the camera is in gpcmos01200kpa.cpp.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/boards/io_board.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/core/sim_boards.h"
#include "models/group20/model_names.h"
#include "models/sensor/sensor_1280x960_map.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel {

struct CamModel;
struct ICam;

namespace group20::gpcmos01200kpa {

// The sensor's readout registers beyond the hold family's, by the 1280 x
// 960 sensor's names.
namespace reg {
using sensor1280x960::kAdc;  // bit 0: the ADC's wide mode, which the black level follows
using sensor1280x960::kReadoutToo;
using sensor1280x960::kSkipRows;  // 0x33 skip, 0x22 bin, 0 the whole readout
using sensor1280x960::kWide;      // the wide samples
constexpr uint16_t kTop = sensor1280x960::kWindowTop, kHeight = sensor1280x960::kWindowHeight,
                   kLeft = sensor1280x960::kWindowLeft, kWidth = sensor1280x960::kWindowWidth;
}  // namespace reg

// The board's readout mode, cleared before each readout program.
constexpr uint16_t kReadoutMode = sonyboard::kReadoutMode;
constexpr uint8_t kWholeReadoutToo = 0x40;
constexpr uint8_t kAdcNarrow = 0xE0;               // + 1 with wide samples
constexpr uint16_t kSkipRowsOf[2] = {0x22, 0x33};  // {bin, skip}
constexpr uint8_t kBinnedReadoutBit = 0x02;        // the readout byte's binned readout
// The binned readout's samples on the board: 16 bits (1) or 8 (3).
constexpr uint16_t kBinnedWidth[2] = {3, 1};

// Line clocks in MHz: the whole readout {8 bits, wide}, skipped {8 bits,
// wide}, binned.
constexpr double kWholeClock[2] = {58.89378, 24.537596};
constexpr double kSkipClock[2] = {29.44196, 24.537596};
constexpr double kBinClock = 6.134399;
// The frame's base: the whole readout's window height + 40, the reduced
// readout's 550 rows.
constexpr uint32_t kFrameMargin = 40, kReducedFrame = 550;
// Up to the base less 7 lines the frame is the base and SHS the lines short
// of it less one; beyond, the frame is 8 lines past the exposure and SHS 8.
inline constexpr ShutterRule kShutterRule = {6, 1, 8, 8};
constexpr uint32_t kStartLine = 1008;
constexpr uint32_t kStartExposureUs = 1000;

// The sensor's window around the image: 16 rows and 16 columns more; the
// board's crop of the whole readout from column 8, row 22, the reduced
// one's 8 columns and 12 rows past the window's origin.
constexpr uint16_t kWindowMargin = 16;
constexpr uint16_t kCropLeft = 8, kCropTop = 22, kReducedCropTop = 12;

// Line lengths by speed 0 to 2: USB 3 whole and skipped {8 bits, wide};
// binned on either row; USB 2.0 skipped {8 bits, wide}; the USB 2.0 whole
// readout's num x W / den of the window's width W, in fours (at 8 bits then
// in sixes).
struct SpeedLines {
  uint16_t whole[2], skip[2];
  uint16_t bin;
  uint16_t slowSkip[2];
  uint16_t slowNum, slowDen;
};
inline constexpr SpeedLines kLines[] = {{{960, 800}, {432, 720}, 360, {1080, 2160}, 18, 5},
                                        {{720, 600}, {324, 540}, 270, {828, 1620}, 27, 10},
                                        {{480, 400}, {216, 360}, 180, {540, 1080}, 9, 5}};

// The start-up's programs after the sensor's reset: its set-up
// (sensor1280x960::kSetUp<0x2C>), then its black level and readout
// released. Both end at the first failing write.
inline constexpr RegRow kRelease[] = {{0x3054, 0x67}, {0x300A, 0x00}, {0x300B, 0x00}, {0x300E, 0x00}};

// Chip 0x230A in board register 0xFFFF, read at once and 30 ms after each
// miss for 2 s, the board's tag byte asked for first.
inline constexpr BoardChipCheck kOpen = [] {
  BoardChipCheck c;
  c.reg = 0xFFFF;
  c.id = 0x230A;
  c.sleepAfterMissMs = 30;
  c.timeoutMs = 2000;
  c.askBoardVersion = true;
  return c;
}();

// Columns of 4, rows of 2; the whole readout's window at least 320 x 120.
inline constexpr RoiRule kRoi = {4, 2, 1u, 1280, 960, 320, 120, false};

inline constexpr ResolutionRow kResolutions[] = {{1280, 960, 120, 1, 1}, {640, 480, 240, 2, 1}};

ICam* NewGpcmos01200kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

// clang-format off
inline constexpr Model kEntry = Model(u"GPCMOS01200KPA", "gpcmos01200kpa")
    .Usb3(0x1007, 0x100C, u"GPCMOS01200KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kBinSkip | f::kUsb3 | f::kSt4 | f::kRaw12 | f::kFan | f::kTriggerSoftware
        | f::kBlackLevel | f::kDdrAny | f::kCg | f::kRaw8).Speed(2, 2).Resolutions(kResolutions).Fan(1).PixelSize(3.75f)
    .Mosaic(kRGGB).Skipping().ConversionGain(1).Colour(kNeutral).MaxGain(5000).Exposure(105, 1000000000, 10000)
    .Factory(NewGpcmos01200kpa);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{110, kEntry}};

}  // namespace group20::gpcmos01200kpa
}  // namespace vantrel

namespace vantrel::group20 {

// GPCMOS01200KPA: chip 0x230A in board register 0xFFFF, the tag byte on
// (the 4-byte tag before the image and at its end), 16-bit samples while
// 0x0200 = 1 (3 is the binned readout at 8 bits), the board's crop in
// columns at 0xA200/0xA400, lines of 58.894 MHz (0x8000, frame length
// 0x4000/0x5000).
constexpr SimProfile Gpcmos01200kpaBoardProfile() {
  namespace m = vantrel::group20::gpcmos01200kpa;
  constexpr vantrel::ModelSlot kRow = m::kEntry.Row(false);
  return SonyBoardProfile(kRow.pid[0], m::kEntry.Row(true).pid[0])
      .Chip(simchip::kBoard, m::kOpen.reg, m::kOpen.id)
      .Versions(1, 0)
      .Markers()
      .Sensor(1280, 960, false, 12)
      .NarrowSamplesAlsoAt(m::kBinnedWidth[0])
      .Crop(vantrel::sonyreg::kCropWidth, vantrel::sonyreg::kCropHeight, 1)
      .Timing(static_cast<uint32_t>(m::kWholeClock[0] * 1000.0 + 0.5), vantrel::sonyreg::kLineLength,
              vantrel::sonyreg::kFrameLengthHigh, vantrel::sonyreg::kFrameLengthLow);
}

}  // namespace vantrel::group20

namespace vantrel::group20::gpcmos01200kpa {

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // Group 20's Sony CMOS guide cameras: the sensor's shutter, written over the I2C master into
    // 0x3020-0x3022, counted back from the frame's end.
    Gpcmos01200kpaBoardProfile().SensorShutter({0x3020, 3, {true, 0}, true}),
};
// clang-format on

}  // namespace vantrel::group20::gpcmos01200kpa
