// U3CMOS42930KMA: the 7904 x 5432 large-format sensor on a board of chip
// 0x0806 that times the exposure itself (in lines and in I/O ticks), packs
// each line into packets of its own count and trains its link to the
// sensor at every start; monochrome, 2.8 um pixels, I/O lines. Its board
// open and trailer, its catalogue row and the simulator's profile; its
// registers are in boards/board0806_map.h, the speed levels' lines and the
// start-up's list in sensor/u3cmos42930_desc.h. Data only: the camera is
// in u3cmos42930kma_camera.cpp.
#pragma once

#include <cstdint>

#include "device/sim_profile.h"
#include "models/boards/io_board.h"
#include "models/core/sim_boards.h"
#include "models/group17/board_forms.h"
#include "models/group17/factories.h"
#include "models/group17/model_names.h"
#include "models/sensor/u3cmos42930_desc.h"

namespace vantrel::group17::u3cmos42930kma {

using board0806::kChipId;
inline constexpr BoardChipCheck kOpen = OpenLowThenByteAndWord(kChipId);
// The board's I/O clock: its ticks a microsecond.
inline constexpr double kIoClockMHz = 50.0;
// The trailer's counter runs at 100 MHz.
inline constexpr FrameRead kFrames = FramesAdded20(100.0);

inline constexpr ResolutionRow kResolutions[] = {{kWidth, kHeight, 8, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS42930KMA", "u3cmos42930kma")
    .Usb3(0x122D, 0x122E, u"U3CMOS42930KMA(USB2.0)")
    .Flags(kIoRow | f::kMono | f::kUsb3 | f::kRaw12 | f::kDdr)
    .Speed(3, 3).Resolutions(kResolutions).IoLines(4).PixelSize(2.8f).Mosaic(kMono)
    .MaxGain(600).Exposure(15, 15000000, 2000).Factory(CreateU3cmos42930kma);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{630, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS42930KMA: chip 0x0806 in board register 0xFF00, FPGA version word 0x100 in 0xFE00; frames
    // followed by 20 bytes; crop at 0xA200 (units of 8)/0xA400 (2 rows more than the frame); the link
    // trained by 0x7000, its state 1 in 0x7E00 once up; I/O ticks at 50 MHz.
    SonyBoardProfile(0x122D, 0x122E)
        .Chip(simchip::kBoard, 0xFF00, kChipId).VersionWord(0xFE00, 0x100)
        .Sensor(7904, 5432, true, 12).CountedShortTrailer(20).Crop(0xA200, 0xA400, 8).CropHeightExtra(2)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .LinkTraining(reg::kTrain, reg::kTrainState).TrainedAs(1),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos42930kma
