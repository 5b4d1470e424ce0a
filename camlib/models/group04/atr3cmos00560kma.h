// The cooled monochrome 2112 x 264 camera's description: a sensor read with
// its lines binned in eight steps down to one line, timed entirely by board
// registers, its exposure in ticks of the 50 MHz I/O clock; its board's
// registers, the timing set of its start-up, its bin factors and its
// catalogue entry. The camera (atr3cmos00560kma.cpp) is a class of its own.
// Description data only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/catalogue.h"
#include "device/sim_profile.h"
#include "models/boards/board27_map.h"
#include "models/boards/io_board.h"
#include "models/core/sim_boards.h"
#include "models/group04/model_names.h"
#include "models/sonycmos/sony_bulk_sensor.h"

namespace vantrel {

ICam* NewAtr3cmos00560kmaCamera(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

namespace group04::atr3cmos00560kma {

constexpr uint32_t kWidth = 2112;
constexpr double kClockMHz = 50.0;  // the I/O clock
constexpr double kTickMHz = 100.0;  // the trailer's tick counter
constexpr uint32_t kTickNs = 20;    // an exposure tick
constexpr uint16_t kColumnOffset = 4;
constexpr uint32_t kFrameTrailerWords = 2056;  // a frame's 16-bit words in memory beyond its pixels
constexpr uint32_t kMemoryWords = 256000000;

// The chip polled in board register 0xFFFF every 10 ms, the board's version
// byte once it matched, then the firmware version word.
inline constexpr BoardChipCheck kOpen = {0xFFFF, 0x432A, 10, 0, true, 0xFE00, false, true};

namespace reg {
using board27::kCropWidth, board27::kCropHeight, board27::kCropLeft, board27::kCropTop;
constexpr uint16_t kBinning = 0x1F1B;
constexpr uint16_t kExposureLow = 0xEC10;
// The frame memory: frames it holds (0 in real time), a frame's words (low
// word to a multiple of 8, high word), all frames' words.
constexpr uint16_t kMemorySlots = 0xB600, kFrameWordsLow = 0xB800, kFrameWordsHigh = 0xBA00;
constexpr uint16_t kMemoryWordsLow = 0xBC00, kMemoryWordsHigh = 0xBE00;
}  // namespace reg

// The lines binned into one by resolution index: the last bins them all.
constexpr uint16_t kBinFactors[] = {1, 2, 4, 8, 16, 32, 64, 265};

// The sensor's timing and the board's set-up, all board records.
inline constexpr BulkRecord kTimingSet[] = {
    Board(0x1F1C, 1),      Board(0x1F1E, 1),   Board(0x1F1F, 4),   Board(0x1F40, 500),    Board(0x1F41, 250),
    Board(0x1F42, 250),    Board(0x1F43, 250), Board(0x1F44, 250), Board(0x1F45, 250),    Board(0x1F46, 500),
    Board(0x1F47, 200),    Board(0x1F48, 0),   Board(0x1B00, 1),   Board(0x1F27, 0x0864), Board(0x1F28, 0x07D0),
    Board(0x1F29, 0x07D0), Board(0x1F07, 50),  Board(0x1F08, 20),  Board(0x1F09, 50),     Board(0x1F0A, 100),
    Board(0x1FA1, 50),     Board(0x1FA2, 3),   Board(0x1FA4, 5),   Board(0x1FA5, 2),      Board(0x1FA6, 2),
    Board(0x1FA7, 30),     Board(0x1FA8, 10),  Board(0x1FA9, 35),  Board(0x1FAA, 5),      Board(0x1F1A, 1),
    Board(0x2A00, 30),     Board(0x8000, 2),   Board(0x1F06, 0),   Board(0x0F00, 1),      Board(0x1A00, 50000),
};

// The software trigger's pulse.
inline constexpr BulkRecord kPulse[] = {Board(ioboard::kSoftwarePulse, 0), Board(ioboard::kSoftwarePulse, 1),
                                        Board(ioboard::kSoftwarePulse, 0)};

// Resolutions: the full width, the lines binned (width, height, nominal frame
// rate, binning ratio).
inline constexpr ResolutionRow kResolutions[] = {{2112, 264, 1, 1, 1}, {2112, 132, 1, 2, 1}, {2112, 66, 1, 3, 1},
                                                 {2112, 32, 2, 4, 1},  {2112, 16, 3, 5, 1},  {2112, 8, 6, 6, 1},
                                                 {2112, 4, 9, 7, 1},   {2112, 1, 18, 8, 1}};

inline constexpr Model kEntry =
    Model(u"ATR3CMOS00560KMA", "atr3cmos00560kma")
        .Usb3(0x15AC, 0x15AD, u"ATR3CMOS00560KMA(USB2.0)")
        .Flags(kIoLineBoard | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan | f::kTecOnOff)
        .Speed(2, 2)
        .Resolutions(kResolutions)
        .Fan(1)
        .IoLines(4)
        .PixelSize(15.0f)
        .Mosaic(kMono)
        .Tec(true, 61)
        .MaxGain(3200)
        .Exposure(1, 60000000, 10000)
        .Factory(NewAtr3cmos00560kmaCamera);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{100, kEntry}};

}  // namespace group04::atr3cmos00560kma
}  // namespace vantrel

namespace vantrel::group04::atr3cmos00560kma {

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS00560KMA: chip 0x432A in board register 0xFFFF, bulk records to the
    // board, I/O ticks at 50 MHz; it streams without a stream switch and never sets the gate.
    SimProfile(0x15AC, 0x15AD).Chip(simchip::kBoard, 0xFFFF, 0x432A).IoUnit(0xEC00, kStrobeOutput, 50000, 0),
};
// clang-format on

}  // namespace vantrel::group04::atr3cmos00560kma
