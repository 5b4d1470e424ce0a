// E3CMOS08290KPA: the colour 3840 x 2160 sensor of chip 0x485A (2.9 um
// pixels, models/common/sensor_485a.h) behind the board's I2C master, with a
// fan and frame memory, read in full (the sensor windowed by itself) or
// binned by 2 (the board's crop). The board times lines (0x8000, with the
// frame's packets before and 0x1D00 after) and frames (0x4000/0x5000) on a
// clock its FPGA version chooses, gates its stream at 0x0A00 and starts it at
// 0xEE00. Description data and the entry; the camera is in
// e3cmos08290kpa.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/e3cmos08290kpa_map.h"
#include "models/boards/realtime_switch_map.h"
#include "models/core/sim_boards.h"
#include "models/group14/device_io.h"
#include "models/group14/model_names.h"

namespace vantrel::group14::e3cmos08290kpa {

// The board's registers this model adds to the Sony board's.
namespace reg {
constexpr uint16_t kRealtime = realtimeswitch::kRealtime;
constexpr uint16_t kStream = ioboard::kStream;  // 1: streaming starts
}  // namespace reg

// The sensor clock: 32 MHz from FPGA version kNewFpga (the board's map) on,
// 34.783 MHz before.
constexpr double kClockMHz = 32.0, kOldClockMHz = 34.783;
// The board's crop origin of the whole frame; the binned frame's crop from
// x + 4 in fours and y + 6.
constexpr uint16_t kCropLeft = 9, kCropTop = 14;
constexpr uint16_t kBinnedCropX = 4, kBinnedCropY = 6;
// The exposure of the single frame the trigger mode's start takes.
constexpr uint32_t kStartFrameUs = 100;

// Line lengths by speed 0 to 2 (3 and above take kOtherLine): USB 2.0 whole
// and binned (doubled at high bit depth); USB 3 whole on the new and the
// old FPGA, {8 bits, high}; USB 3 binned.
struct SpeedLines {
  uint16_t slow, slowBinned;
  uint16_t fresh[2], old[2];
  uint16_t fastBinned;
};
inline constexpr SpeedLines kLines[] = {{15040, 3520, {676, 1368}, {716, 1432}, 468},
                                        {10120, 2352, {444, 888}, {476, 952}, 312},
                                        {6800, 1760, {326, 652}, {358, 716}, 234}};
constexpr uint16_t kOtherLine = 500;

inline constexpr DeviceIo kIo = DeviceIoFor(0x1302);
inline constexpr RoiRule kRoi = {24, 4, 1u, 0, 0, 312, 372, false};

inline constexpr ResolutionRow kResolutions[] = {{3840, 2160, 43, 1, 1}, {1920, 1080, 62, 2, 1}};

ICam* NewE3cmos08290kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS08290KPA", "e3cmos08290kpa")
    .Usb3(kIo.pid[0], kIo.pid[1], u"E3CMOS08290KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kSt4 | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTriggerSoftware | f::kTriggerSingle | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Fan(1).PixelSize(2.9f).Mosaic(kRGGB).Colour(kNeutral)
    .MaxGain(15000).Exposure(100, 3600000000, 10000).Factory(NewE3cmos08290kpa);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{50, kEntry}};

}  // namespace vantrel::group14::e3cmos08290kpa

namespace vantrel::group14 {

// E3CMOS08290KPA: the same sensor on a board without I/O lines: the chip in
// board register 0xFFFF, the FPGA version word at 0xFEFF (from 0x103 the
// sensor's 32 MHz clock), both readouts by 0x2000, the crop in fours, the
// 68-byte trailer ticking at 100 MHz.
constexpr SimProfile E3cmos08290kpaBoardProfile() {
  namespace m = vantrel::group14::e3cmos08290kpa;
  constexpr vantrel::ModelSlot kRow = m::kEntry.Row(false);
  return SonyBoardProfile(kRow.pid[0], m::kEntry.Row(true).pid[0])
      .Chip(simchip::kBoard, m::kIo.open.reg, m::kIo.open.id)
      .VersionWord(m::kIo.open.fpgaVersionRegister, m::kNewFpga)
      .Sensor(static_cast<uint16_t>(kRow.resTable[0].width), static_cast<uint16_t>(kRow.resTable[0].height), false, 12)
      .ModesOfRow(vantrel::sonyreg::kBinMode, kRow)
      .Trailer(m::kIo.extraBytes)
      .Ticks(static_cast<uint32_t>(m::kIo.tickMHz * 1000.0 + 0.5))
      .Crop(vantrel::sonyreg::kCropWidth, vantrel::sonyreg::kCropHeight, 4)
      .Timing(static_cast<uint32_t>(m::kClockMHz * 1000.0 + 0.5), vantrel::sonyreg::kLineLength,
              vantrel::sonyreg::kFrameLengthHigh, vantrel::sonyreg::kFrameLengthLow);
}

}  // namespace vantrel::group14

namespace vantrel::group14::e3cmos08290kpa {

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS02300KPE: from its description (tag byte 1: a tag before and after each frame).
    // The sensor's shutter in 0x3050 to 0x3052 as the I2C master writes them, counted back from the
    // frame's end.
    E3cmos08290kpaBoardProfile().SensorShutter({0x3050, 3, {true, 0}, true}),
};
// clang-format on

}  // namespace vantrel::group14::e3cmos08290kpa
