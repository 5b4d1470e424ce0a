// ATR3CMOS01760KMB and ATR3CMOS01760KPB: the cooled 1600 x 1100 sensor of
// 9.0 um pixels (chip 0x432A; monochrome, or colour on the KPB) on the board
// with an I/O block, read at up to 12 bits; cooler and fan, conversion gain,
// exposure sequencer, precise frame rate, frame memory and trigger lines.
// The sensor maker's set-up list is known only in part (its first three
// rows): they run against the simulator only. The two differ in the end of
// the start-up, the cooler drive's limit, the offset list and the colour
// processor. Description data; the camera is common/cooled_1600_io.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/cooled_1600_io.h"
#include "models/core/sim_boards.h"
#include "models/group06/model_names.h"
#include "models/sonycmos/sony_bridge.h"

namespace vantrel::group06::atr3cmos01760kmb {

// The sensor maker's set-up: 164 rows, the first three known, then 5 ms.
inline constexpr BulkRecord kSetUp[] = {BridgeRecord(0x0400, 0x05), BridgeRecord(0x1703, 0x0F),
                                        BridgeRecord(0x0205, 0x55), BulkUnknown(161), BulkPause(5)};
inline constexpr BulkRecord kClocks[] = {BridgeRecord(0x0420, 0x50), BridgeRecord(0x0421, 0x16),
                                         BridgeRecord(0x0424, 0x50), BridgeRecord(0x0425, 0x16), BulkPause(10)};
inline constexpr BulkRecord kLevels[] = {
    BridgeRecord(0x02DC, 0x00), BridgeRecord(0x0702, 0x08), BridgeRecord(0x063C, 0xC0), BridgeRecord(0x0404, 0x02),
    BridgeRecord(0x0644, 0x02), BridgeRecord(0x0645, 0x03), BridgeRecord(0x0426, 0x93), BridgeRecord(0x07C0, 0x10),
    BridgeRecord(0x07C1, 0x00), BridgeRecord(0x0710, 0x01)};
inline constexpr BulkRecord kReadout[] = {BridgeRecord(0x0234, 1), BridgeRecord(0x023C, 0x00),
                                          BridgeRecord(0x02E2, 0x0C), BridgeRecord(0x02E3, 0x0C),
                                          BridgeRecord(0x0234, 0)};

inline constexpr Cooled1600IoDesc kKmb = {kSetUp, kClocks, kLevels, kReadout, 15, false, 0};
inline constexpr Cooled1600IoDesc kKpb = {kSetUp, kClocks, kLevels, kReadout, 16, true, 259};

inline constexpr ResolutionRow kResolutions[] = {{1600, 1100, 98, 1, 1}};

inline constexpr uint64_t kFlags = f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 |
                                   f::kFan | f::kTecOnOff | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny |
                                   f::kDdr | f::kCg | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate | f::kLensPorts;

constexpr Model Cooled1760(const Model& m, uint16_t tecVoltageMax) {
  return m.Speed(9, 9)
      .Resolutions(kResolutions)
      .Fan(1)
      .IoLines(4)
      .PixelSize(9.0f)
      .ConversionGain(1)
      .Tec(true, tecVoltageMax)
      .TecTarget(200)
      .MaxGain(5000)
      .Exposure(6, 60000000, 2000)
      .SimulatorOnly();
}

inline constexpr ColourData kColourKpb = {
    {465, 256, 498}, {1.636978, -0.326912, -0.310066, -0.427237, 1.981837, -0.554600, 0.145297, -0.739285, 1.593988}};

inline constexpr Model kEntry =
    Cooled1760(Model(u"ATR3CMOS01760KMB", "atr3cmos01760kmb").Usb3(0x147B, 0x147C, u"ATR3CMOS01760KMB(USB2.0)"), 15)
        .Flags(kFlags | f::kMono)
        .Mosaic(kMono)
        .Factory(Cooled1600IoFactory<kKmb>);
inline constexpr Model kEntryKpb =
    Cooled1760(Model(u"ATR3CMOS01760KPB", "atr3cmos01760kpb").Usb3(0x147D, 0x147E, u"ATR3CMOS01760KPB(USB2.0)"), 16)
        .Flags(kFlags | f::kIsp)
        .Mosaic(kRGGB)
        .Curve()
        .Colour(kColourKpb)
        .Factory(Cooled1600IoFactory<kKpb>);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{240, kEntry}, {250, kEntryKpb}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS01760KMB and ATR3CMOS01760KPB: chip 0x432A in board register 0xFF00, the version
    // byte after it, the version word in 0xFE00 (259 on the colour model, which then has its
    // offset list), bulk records to the board (the sensor behind its bridge), the crop at 0x0800
    // (units of 4)/0x0900, the 68-byte trailer, the I/O unit's trigger at 0xEC00 ticking at
    // 50 MHz, no frames before 0xEE00.
    SonyBoardProfile(0x147B, 0x147C).Chip(simchip::kBoard, 0xFF00, 0x432A).Versions(1, 0x0100).Sensor(1600, 1100, true, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .Cooled(Cooling::kIoBoard),
    SonyBoardProfile(0x147D, 0x147E).Chip(simchip::kBoard, 0xFF00, 0x432A).Versions(1, 0x0103).Sensor(1600, 1100, false, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .Cooled(Cooling::kIoBoard),
};
// clang-format on

}  // namespace vantrel::group06::atr3cmos01760kmb
