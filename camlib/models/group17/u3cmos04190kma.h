// U3CMOS04190KMA: the 2048 x 2046 sensor (and its 2 x 2 binned 1024 x 1022)
// on the board of chip 0x1200 in 0xFF00 that trains its link to the sensor
// at every start, times the exposure itself in 11.2 us units and I/O ticks,
// cuts the window with its own registers only and reaches the sensor's
// gain, global reset and link set-up as 16-bit words in 0x1040-0x104B;
// monochrome, 6.5 um pixels, I/O lines, conversion gain low, high or HDR.
// Its open, trailer, catalogue entry and the simulator's profile; the
// sensor's words, the speed levels' line values and the region rules are in
// common/u3cmos04190_desc.h. Data only: the camera
// (u3cmos04190kma_camera.cpp) is the generic one on the Sony I/O-line board.
#pragma once

#include <cstdint>

#include "device/sim_profile.h"
#include "models/common/u3cmos04190_desc.h"
#include "models/core/sim_boards.h"
#include "models/group17/board_forms.h"
#include "models/group17/factories.h"
#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos04190kma {

using tb::kChipId;
// The chip alone in 0xFF00, given 3 s to answer; no version is read.
inline constexpr BoardChipCheck kOpen = WithTimeout(OpenLowChipOnly(kChipId), 3000);
// 20 bytes behind each frame, its counter at 99 MHz.
inline constexpr FrameRead kFrames = FramesAdded20(99.0);

inline constexpr ResolutionRow kResolutions[] = {{kWidth, kHeight, 70, 1, 1}, {1024, 1022, 70, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS04190KMA", "u3cmos04190kma")
    .Usb3(0x122B, 0x122C, u"U3CMOS04190KMA(USB2.0)")
    .Flags(kIoRow | f::kMono | f::kUsb3 | f::kRaw12 | f::kDdr | f::kCg | f::kCgHdr)
    .Speed(3, 3).Resolutions(kResolutions).IoLines(4).PixelSize(6.5f).Mosaic(kMono)
    .MaxGain(2100).Exposure(150, 60000000, 10000).Factory(CreateU3cmos04190kma);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{620, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS04190KMA: chip 0x1200 in board register 0xFF00, frames followed by 20 bytes; crop at
    // 0xA200/0xA400 in pixels, doubled and binned 2 x 2 by the board in readout mode 1 (0x8200 = 1); the
    // link trained by any write of 0x7000 (the sample-width flag), its state 1 in 0x7E00 (two transfers)
    // until the link's set-up word 0x1041 is written, then 3; I/O ticks at 50 MHz.
    SonyBoardProfile(kEntry.Row(false).pid[0],
              kEntry.Row(true).pid[0])
        .Chip(simchip::kBoard, 0xFF00, kChipId).VersionWord(0xFEFF, 0x100)
        .Sensor(2048, 2046, true, 12).CountedShortTrailer(20).Crop(0xA200, 0xA400, 1)
        .BinsByMode(vantrel::trainedboard::kBinned, kBinnedAtMode1)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .LinkTraining(vantrel::trainedboard::kTrain, vantrel::trainedboard::kTrainState).TrainsOnAnyValue(2)
        .TrainSetUp(reg::kLinkSetUp),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos04190kma
