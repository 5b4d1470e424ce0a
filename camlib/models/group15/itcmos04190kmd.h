// ITCMOS04190KMD: the monochrome 2048 x 2048 sensor of 6.5 um pixels on the
// uncooled board whose converters train at every start and every switch
// between its 11-bit and 12-bit formats (ATR3CMOS04190KMF's camera without
// its cooling): merged HDR formats, low noise, global reset, the sensor's
// temperature through the EEPROM's record. Description data; the camera is
// common/cooled_2048_adc.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/cooled_2048_adc_desc.h"
#include "models/core/sim_boards.h"
#include "models/group15/model_names.h"

namespace vantrel::group15::itcmos04190kmd {

// Uncooled; the stored low-noise setting asks for low noise.
inline constexpr Cooled2048AdcDesc kBoard = {false, true};

inline constexpr ResolutionRow kResolutions[] = {{2048, 2048, 43, 1, 1}, {1024, 1024, 43, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS04190KMD", "itcmos04190kmd")
    .Usb3(0x149F, 0x14A0, u"ITCMOS04190KMD(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kLowNoise | f::kRaw11)
    .Speed(3, 3).Resolutions(kResolutions).IoLines(4).PixelSize(6.5f).Mosaic(kMono).HdrDefaults(2359, 2657, 4000)
    .MaxGain(2100).Exposure(12, 300000000, 10000).Factory(Cooled2048AdcFactory<kBoard>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{220, kEntry}};

// ITCMOS04190KMD's EEPROM from 72: the calibration block's marker and 16
// bytes, then at 92 the temperature record's marker, a byte and at 96 the
// slope and offset.
constexpr uint8_t kItcmos04190kmdEeprom[] = {0x4B, 0x4B, 0x4A, 0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36,
                                             0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40,
                                             0x4B, 0x4B, 0x4A, 0x00, 0x10, 0x0E, 0xB8, 0x0B};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS04190KMD: ATR3CMOS04190KMF's board without its cooling; its EEPROM holds the calibration
    // block at 72 and the temperature record at 92 (slope 3600, offset 300.0 degrees).
    SonyBoardProfile(0x149F, 0x14A0).Chip(simchip::kBoard, 0xFF00, 0x1200).VersionWord(0xFE00, 0x010C).Sensor(2048, 2048, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 1).RowsBinnedByMode(0x0D00, kBinnedAtMode1).LinkTraining(0x1F02, 0x1F01)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).BulkTarget(0x02BA)
        .EepromBlock(72, kItcmos04190kmdEeprom, sizeof(kItcmos04190kmdEeprom)),
};
// clang-format on

}  // namespace vantrel::group15::itcmos04190kmd
