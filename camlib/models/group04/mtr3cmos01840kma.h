// MTR3CMOS01840KMA: a monochrome 1200 x 1536 sensor (592 x 768 in its
// second mode) programmed through the board's I2C master (registers
// 0x8000-0x90FF, 8-bit values), with conversion gain, a black level, the
// board's denoise filter, its frame memory and sequencer, and lines of 10
// MHz clocks. Its start-up ends with two triggered frames and a wait for
// the board to report it is ready. The start-up table is known only in
// part: the camera runs against the simulator only. Its description is
// common/mtr3cmos01840_desc.h; here the catalogue entry.
#pragma once

#include <cstdint>
#include <memory>

#include "device/catalogue.h"
#include "device/sim_profile.h"
#include "models/common/mtr3cmos01840_desc.h"
#include "models/core/sim_boards.h"
#include "models/group04/model_names.h"

namespace vantrel {

ICam* CreateMtr3cmos01840kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

namespace group04::mtr3cmos01840kma {

inline constexpr ResolutionRow kResolutions[] = {{1200, 1536, 14, 1, 1}, {592, 768, 14, 2, 1}};

inline constexpr Model kEntry =
    Model(u"MTR3CMOS01840KMA", "mtr3cmos01840kma")
        .Usb3(0x158F, 0x1590, u"MTR3CMOS01840KMA(USB2.0)")
        .Flags(kIoLineBoard | f::kMono | f::kUsb3 | f::kRaw16 | f::kBlackLevel | f::kCg | f::kPreciseFrameRate)
        .Speed(9, 9)
        .Resolutions(kResolutions)
        .IoLines(4)
        .PixelSize(96.0f)
        .Mosaic(kMono)
        .ConversionGain(1)
        .BlackLevel(3)
        .MaxGain(16000)
        .Exposure(180, 300000000, 10000)
        .Factory(CreateMtr3cmos01840kma)
        .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{70, kEntry}};

}  // namespace group04::mtr3cmos01840kma
}  // namespace vantrel

namespace vantrel::group04::mtr3cmos01840kma {

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS01840KMA: chip 0xB01A in board register 0xFF00 and the version byte, a monochrome
    // 1200 x 1536 sensor over the I2C master, crop at 0x0800 (units of 4)/0x0900, ready (0x1F10)
    // once two frames were triggered; 68-byte trailer, I/O ticks at 10 MHz.
    SonyBoardProfile(0x158F, 0x1590).Chip(simchip::kBoard, 0xFF00, 0xB01A).Versions(56, 0x0100).Sensor(1200, 1536, true, 16)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).ReadyAfter(0x1F10, 2)
        .IoUnit(0xEC00, kStrobeOutput, 10000, 0xEE00).Gate(0),
};
// clang-format on

}  // namespace vantrel::group04::mtr3cmos01840kma
