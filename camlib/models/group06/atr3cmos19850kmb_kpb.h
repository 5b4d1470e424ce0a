// ATR3CMOS19850KMB and ATR3CMOS19850KPB: the cooled 5440 x 3648 sensor of
// 2.4 um pixels (monochrome, or colour on the KPB) on the board with an I/O
// block, read at up to 12 bits in full, binned by 2 or by 3; cooler and fan,
// exposure sequencer, precise frame rate, frame memory and trigger lines.
// The sensor's lists here (its set-up, levels and readouts) are the ones
// every board of this sensor sends. The two differ in the window's top, the
// software trigger's pulse and the colour processor. Description data; the
// camera is common/cooled_5440_io.cpp.
#pragma once

#include <array>

#include "device/sim_profile.h"
#include "models/boards/io_board.h"
#include "models/common/cooled_5440_io.h"
#include "models/common/sensor_5440.h"
#include "models/core/sim_boards.h"
#include "models/group06/model_names.h"

namespace vantrel::group06::atr3cmos19850kmb {

// The sensor's set-up: the shared rows, then its output on (page 0 0x02).
inline constexpr const std::array<RegRow, 28>& kSetUp = sensor5440::kSetupOutputOn;
// Its levels and window rows cleared before the restart.
inline constexpr const RegRow (&kLevels)[12] = sensor5440::kIoLevels;
// The readout by mode: full, binned by 2, binned by 3.
inline constexpr const uint8_t* kReadouts[3] = {sensor5440::kFullReadout, sensor5440::kBinnedReadouts[1],
                                                sensor5440::kBinnedReadouts[2]};

inline constexpr ResolutionRow kResolutions[] = {
    {5440, 3648, 15, 1, 1}, {2736, 1824, 50, 2, 1}, {1824, 1216, 61, 3, 1}};

inline constexpr Cooled5440IoDesc kKmb = {{kSetUp.data(), static_cast<uint16_t>(kSetUp.size())},
                                          Rows(kLevels),
                                          {kReadouts[0], kReadouts[1], kReadouts[2]},
                                          {41, 15, 15},
                                          false,
                                          false};
inline constexpr Cooled5440IoDesc kKpb = {{kSetUp.data(), static_cast<uint16_t>(kSetUp.size())},
                                          Rows(kLevels),
                                          {kReadouts[0], kReadouts[1], kReadouts[2]},
                                          {42, 16, 16},
                                          true,
                                          true};

inline constexpr uint64_t kFlags = f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 |
                                   f::kFan | f::kTecOnOff | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny |
                                   f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate | f::kLensPorts;

constexpr Model Cooled19850(const Model& m) {
  return m.Speed(9, 9)
      .Resolutions(kResolutions)
      .Stills(3)
      .Fan(1)
      .IoLines(4)
      .PixelSize(2.4f)
      .Tec(true, 11)
      .TecTarget(200)
      .MaxGain(5000)
      .Exposure(53, 60000000, 2000);
}

inline constexpr ColourData kColourKpb = {
    {502, 256, 436}, {1.376664, -0.300068, -0.076595, -0.193335, 1.282028, -0.088693, 0.068079, -0.578624, 1.510545}};

inline constexpr Model kEntry =
    Cooled19850(Model(u"ATR3CMOS19850KMB", "atr3cmos19850kmb").Usb3(0x13F0, 0x13F1, u"ATR3CMOS19850KMB(USB2.0)"))
        .Flags(kFlags | f::kMono)
        .Mosaic(kMono)
        .Factory(Cooled5440IoFactory<kKmb>);
inline constexpr Model kEntryKpb =
    Cooled19850(Model(u"ATR3CMOS19850KPB", "atr3cmos19850kpb").Usb3(0x13F2, 0x13F3, u"ATR3CMOS19850KPB(USB2.0)"))
        .Flags(kFlags | f::kIsp)
        .Mosaic(kRGGB)
        .Curve()
        .Colour(kColourKpb)
        .Factory(Cooled5440IoFactory<kKpb>);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{140, kEntry}, {150, kEntryKpb}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS19850KMB and ATR3CMOS19850KPB: chip 0x183A in board register 0xFF00, the version byte
    // after it, the version word in 0xFE00, bulk records to the board (the sensor behind its bridge),
    // the crop at 0x0800 (units of 4)/0x0900, the output gate 0x0100, the 68-byte trailer, lines of
    // 49.005 MHz (0x0700, frame length 0x0500/0x0600), the I/O unit's trigger at 0xEC00 on the same
    // clock, no frames before 0xEE00.
    SonyBoardProfile(0x13F0, 0x13F1).Chip(simchip::kBoard, 0xFF00, 0x183A).Versions(1, 0x0100).Sensor(5440, 3648, true, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).Modes(0, kNoModes).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 49005, 0xEE00).Timing(49005, 0x0700, 0x0500, 0x0600).Gate(0x0100).Cooled(Cooling::kIoBoard)
        .SensorShutter(0x000B, 2, {true, 0}),
    SonyBoardProfile(0x13F2, 0x13F3).Chip(simchip::kBoard, 0xFF00, 0x183A).Versions(1, 0x0100).Sensor(5440, 3648, false, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).Modes(0, kNoModes).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 49005, 0xEE00).Timing(49005, 0x0700, 0x0500, 0x0600).Gate(0x0100).Cooled(Cooling::kIoBoard)
        .SensorShutter(0x000B, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group06::atr3cmos19850kmb
