// U3CMOS07040KMA: the 3200 x 2200 sensor of chip 0x428A behind the board's
// bridge, on the board with I/O lines; monochrome, 4.5 um pixels, read in
// full or binned 2 x 2 to 1584 x 1100 (the board crops the binned frame).
// The sensor's registers the camera writes by name and the lists of its
// start-up, shared with the colour camera U3CMOS07040KPA. The start-up's
// 152 fixed settings are the sensor's list that ITCMOS07040KMA sends
// (itcmos07040kma_desc.h), known there only in part, so both cameras run
// against the simulator only. Data only: the camera is in
// u3cmos07040_camera.cpp.
#pragma once

#include <cstdint>

#include "device/sim_profile.h"
#include "models/boards/io_board.h"
#include "models/common/itcmos07040kma_desc.h"
#include "models/core/register_program.h"
#include "models/core/sim_boards.h"
#include "models/group17/board_forms.h"
#include "models/group17/factories.h"
#include "models/group17/model_names.h"
#include "models/group17/sensor_7425.h"

namespace vantrel::group17::u3cmos07040kma {

// The board's I/O clock: its ticks a microsecond.
inline constexpr double kIoClockMHz = 50.0;
inline constexpr uint16_t kChipId = 0x428A;
inline constexpr BoardChipCheck kOpen = OpenThenByteAndWord(kChipId);
// The trailer counts 100 MHz from FPGA version 0x700 on, 103.846 MHz before.
inline constexpr double kEarlyTickMHz = 103.846;
inline constexpr FrameRead kFrames = Frames68From700(kEarlyTickMHz);

// The sensor's registers (sensor_7425.h).
namespace reg = sensor7425::reg;
// The sensor's binning switch and its second window byte (0: the board crops).
inline constexpr uint16_t kBinning = 0x023C, kWindowMode2 = 0x0305;

inline constexpr uint16_t kWidth = 3200, kHeight = 2200;
// The full readout's frame: 56 lines beyond the window; the binned one a
// fixed 1156. The shutter's margin 12 lines (14 binned).
inline constexpr uint32_t kFrameBlanking = 56, kBinnedFrame = 1156;
inline constexpr uint32_t kShutterMargin = 12, kBinnedShutterMargin = 14;
inline constexpr uint32_t kFirstMinFrame = kHeight + kFrameBlanking;
// The board's read-out wait counts the window's lines and 60 more; its
// least wait 17 lines (19 binned).
inline constexpr uint32_t kReadoutExtraLines = 60;
inline constexpr uint32_t kLeastWaitLines = 17, kBinnedLeastWaitLines = 19;
// Line bases [binned][wide samples]: the USB 3 row's; the USB 2.0 row's at
// 8 bits (doubled for wider samples).
inline constexpr uint32_t kLineUsb3[2][2] = {{640, 1280}, {480, 632}};
inline constexpr uint32_t kLineUsb2[2] = {6580, 3568};
// The board's settle value by row and sample width.
inline constexpr uint16_t kSettleUsb3Wide = 1000, kSettleUsb3 = 40, kSettleUsb2Wide = 4000, kSettleUsb2 = 2000;

// Board registers beyond io_board.h's: the board's fixed part of the
// exposure, the read-out wait (high word first), the settle value, the
// readout mode (from FPGA version 0x700), the packets, the real-time
// switch of the boards without frame memory.
namespace board {
constexpr uint16_t kFixed = 0xEC26;
constexpr uint16_t kWaitHigh = 0xEC24, kWaitLow = 0xEC25;
constexpr uint16_t kSettle = 0xEC28;
constexpr uint16_t kReadoutMode = sonyboard::kReadoutMode;
constexpr uint16_t kPacketTail = 0x5C00, kPackets = 0x5E00;
constexpr uint16_t kLegacyRealtime = 0xB000;
// The crop's left and top: full readout 2 and 0x14; binned 2 and 16 past
// the window's origin.
constexpr uint16_t kCropLeftValue = 2, kCropTopValue = 0x14, kBinnedCropTop = 16;
}  // namespace board

// FPGA versions: capabilities (the sequencer, UART and mixed triggers from
// 0x200, trigger reload from 0x108); the frame memory of half-size frames
// past 0x205, of whole frames from 0x700 (and the readout-mode register).
inline constexpr uint16_t kCapsVersion = 0x200, kReloadVersion = 0x108;
inline constexpr uint16_t kLastWithoutMemory = 0x205, kWholeFrameVersion = 0x700;
inline constexpr uint32_t kHalfMemoryBytes = 256000000, kWholeMemoryBytes = 512000000;
inline constexpr uint32_t kHalfFrameExtra = 2056, kWholeFrameExtra = 4096;
// The colour board's processor: Bayer code 4, demosaic 2.
inline constexpr uint16_t kIspBayer = 4, kIspDemosaic = 2;
// The start step in trigger mode: one software-triggered 100 us exposure.
inline constexpr uint32_t kStartStepUs = 100;

// The 152 fixed settings, then 5 ms.
using itcmos07040kma_desc::kMain07040;
inline constexpr uint32_t kMainMs = 5;
inline constexpr RegRow kClockSetup[] = {Sen(0x0420, 0x50), Sen(0x0421, 0x16), Sen(0x0424, 0x50), Sen(0x0425, 0x16),
                                         Pause(10)};
// The level set-up after the sample width.
inline constexpr RegRow kLevels[] = {Sen(0x02DC, 0x00), Sen(0x0702, 0x08), Sen(0x063C, 0xC0), Sen(0x0404, 0x01),
                                     Sen(0x0644, 0x01), Sen(0x0645, 0x01), Sen(0x0426, 0x93), Sen(0x07C0, 0x10),
                                     Sen(0x07C1, 0x00), Sen(0x0710, 0x01)};
// The readout modes inside the bracket: full, binned.
inline constexpr RegRow kReadoutModes[2][5] = {
    {sensor7425::Bracket(true), Sen(kBinning, 0x00), Sen(0x02E2, 0x0C), Sen(0x02E3, 0x08), sensor7425::Bracket(false)},
    {sensor7425::Bracket(true), Sen(kBinning, 0x11), Sen(0x02E2, 0x0E), Sen(0x02E3, 0x0A), sensor7425::Bracket(false)}};
// Out of standby, 25 ms, then running.
inline constexpr uint32_t kRunMs = 25;

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS07040KMA", "u3cmos07040kma")
    .Usb3(0x1286, 0x1287, u"U3CMOS07040KMA(USB2.0)")
    .Flags(kIoRow | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kDdr | f::kVariantAny |
           f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kRes3200x2200).IoLines(4).PixelSize(4.5f).Mosaic(kMono)
    .MaxGain(5000).Exposure(6, 15000000, 2000).Factory(CreateU3cmos07040kma).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{580, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS07040KMA and U3CMOS07040KPA: chip 0x428A in board register 0xFFFF, FPGA version word in
    // 0xFEFF: 0x700 on the monochrome USB 3 row and the colour USB 2.0 row (frame memory of whole
    // frames, the trailer's 100 MHz), 0x6FF on the monochrome USB 2.0 row (half-size frames, the
    // trailer's 103.846 MHz), 0x205 on the colour USB 3 row (no frame memory, 103.846 MHz); 68-byte
    // trailer; crop at 0xA200 (units of 4)/0xA400 in both readouts; I/O ticks at 50 MHz, the sensor's
    // lines of 74.25 MHz in its own registers.
    SonyBoardProfile(0x1286, 0)
        .Chip(simchip::kBoard, 0xFFFF, kChipId).VersionWord(0xFEFF, 0x700)
        .Sensor(3200, 2200, true, 12).Trailer(68).Ticks(100000, 0x700, 103846).Crop(0xA200, 0xA400, 4)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, reg::kLineLength, 2,
                      reg::kFrameLength, 3),
    SonyBoardProfile(0x1287, 0)
        .Chip(simchip::kBoard, 0xFFFF, kChipId).VersionWord(0xFEFF, 0x6FF)
        .Sensor(3200, 2200, true, 12).Trailer(68).Ticks(100000, 0x700, 103846).Crop(0xA200, 0xA400, 4)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, reg::kLineLength, 2,
                      reg::kFrameLength, 3),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos07040kma
