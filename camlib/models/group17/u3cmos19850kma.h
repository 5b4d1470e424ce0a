// U3CMOS19850KMA: the 5440 x 3648 sensor of chip 0x183A behind the board's
// bridge, on the board with I/O lines, read in full or binned by 2 or 3;
// monochrome, 2.4 um pixels. The sensor's lists (common/sensor_5440.h) and
// the board's registers the camera writes by name, shared with the colour
// camera U3CMOS19850KPA. Data only: the camera is in
// u3cmos19850_camera.cpp.
#pragma once

#include <cstdint>

#include "device/sim_profile.h"
#include "models/boards/io_board.h"
#include "models/common/sensor_5440.h"
#include "models/core/register_program.h"
#include "models/core/sim_boards.h"
#include "models/group17/board_forms.h"
#include "models/group17/factories.h"
#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos19850kma {

// The board's I/O clock, also the sensor's line clock: its ticks a
// microsecond.
inline constexpr double kIoClockMHz = 49.005;
inline constexpr uint16_t kChipId = 0x183A;
inline constexpr BoardChipCheck kOpen = OpenThenByteAndWord(kChipId);
inline constexpr FrameRead kFrames = Frames68(102.094);

// Board registers beyond io_board.h's: the stream gate (0 held, 0xFFFF
// running), the readout mode, the board's timing flag, the legacy real-time
// switch, the packets of a row and of the frame, the sharpening and the
// denoise control, the colour board's second shutter pair.
namespace board {
constexpr uint16_t kGate = ioboard::kGate, kMode = 0x2000, kTimingFlag = 0xEC32, kLegacyRealtime = 0xB000;
constexpr uint16_t kRowPackets = 0x5C00, kFramePackets = 0x5E00;
constexpr uint16_t kSharpen1 = 0x4200, kSharpen2 = 0x4300;
constexpr uint16_t kShutterLinesHigh = 0xEC33, kShutterLinesLow = 0xEC34;
// The sequencer entry's shutter, frame length (low word first in the
// registers' order) and shutter clocks.
constexpr uint16_t kEntryShutter = 0xEC43, kEntryFrameHigh = 0xEC45, kEntryFrameLow = 0xEC44;
constexpr uint16_t kEntryClocksHigh = 0xEC38, kEntryClocksLow = 0xEC39;
}  // namespace board
inline constexpr uint16_t kGateHeld = 0, kGateRunning = 0xFFFF;

// The board's window column bias by mode (its column unit is 4) and its top
// by mode: the monochrome board's binned tops 15 up to FPGA version 0x600,
// 13 after; the colour board's own.
inline constexpr uint16_t kLeftBias[3] = {92, 48, 32};
inline constexpr uint16_t kTop[3] = {41, 15, 15}, kTopLater[3] = {41, 13, 13}, kColourTop[3] = {40, 14, 14};
inline constexpr uint16_t kTopVersion = 0x600;
// The frame memory from FPGA version 0x500 on, the real-time switch in it
// from 0x501.
inline constexpr uint16_t kFrameMemoryVersion = 0x500, kRealtimeVersion = 0x501;
// Capabilities: the sequencer, UART and mixed triggers from FPGA version
// 0x200, the device's filters from 0x600, trigger reload from 0x108, the
// hardware binning bit always.
inline constexpr uint16_t kCapsVersion = 0x200, kFiltersVersion = 0x600, kReloadVersion = 0x108;
inline constexpr uint32_t kBinningCaps = 0x800;
// The board's settle value by row and sample width.
inline constexpr uint16_t kSettleUsb3Wide = 1500, kSettleUsb3 = 2, kSettleUsb2Wide = 31000, kSettleUsb2 = 13000;
// The colour board's processor: Bayer code 4, demosaic 2.
inline constexpr uint16_t kIspBayer = 4, kIspDemosaic = 2;

// The sensor's standby before a still's mode (page 0 register 0 = 3), the
// start-up's restart (5 and 25 ms) and the sensor running.
inline constexpr RegRow kStandby = Page(0, sensor5440::kOperation, 0x03);
inline constexpr RegRow kStartRestart[] = {Page(0, sensor5440::kOperation, 0x02), Pause(5),
                                           Page(0, sensor5440::kOperation, 0x00), Pause(25),
                                           Page(0, sensor5440::kStreaming, 0x11)};
// The readout program by mode (page 0 registers 0x03 to 0x07).
inline constexpr const uint8_t* kReadouts[3] = {sensor5440::kFullReadout, sensor5440::kBinnedReadouts[1],
                                                sensor5440::kBinnedReadouts[2]};

// The device's denoise: the strength's tables from 0x9000 on, the
// control word (8 for none) in 0x4100.
inline constexpr uint16_t kDenoise1d[22] = {0x9000, 0x9100, 0x9200, 0x9300, 0x9400, 0x9500, 0x9600, 0x9700,
                                            0x9800, 0x9900, 0x9A00, 0x9B00, 0x9C00, 0x9D00, 0x9E00, 0x9F00,
                                            0x4500, 0x4600, 0x4700, 0x4800, 0x4900, 0x4A00};
inline constexpr uint16_t kDenoise2d[6] = {0x4B00, 0x4C00, 0x4D00, 0x4E00, 0x4F00, 0x5100};
inline constexpr uint16_t kDenoiseControl = 0x4100;

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS19850KMA", "u3cmos19850kma")
    .Usb3(0x1227, 0x1228, u"U3CMOS19850KMA(USB2.0)")
    .Flags(kIoRow | f::kMono | f::kUsb3 | f::kRaw12 | f::kDdr | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kRes5440x3648).Stills(3).IoLines(4).PixelSize(2.4f).Mosaic(kMono)
    .MaxGain(5000).Exposure(53, 15000000, 2000).Factory(CreateU3cmos19850kma);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{530, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS19850KMA and U3CMOS19850KPA: chip 0x183A in board register 0xFFFF, FPGA version word in
    // 0xFEFF (0x600 on the monochrome USB 3 row, 0x400 on its USB 2.0 row, 0x601 on the colour rows),
    // 68-byte trailer of 102.094 MHz, the stream gate 0x0A00, the readout mode in 0x2000 (5440 x 3648,
    // 2736 x 1824, 1824 x 1216), crop at 0xA200 (units of 4)/0xA400, lines of 49.005 MHz at 0x8000 and
    // the frame length at 0x4000/0x5000, I/O ticks at 49.005 MHz.
    SonyBoardProfile(0x1227, 0).Chip(simchip::kBoard, 0xFFFF, 0x183A).VersionWord(0xFEFF, 0x600)
        .Sensor(5440, 3648, true, 12).Trailer(68).Ticks(102094).Crop(0xA200, 0xA400, 4).Modes(0x2000, k5440Modes)
        .Timing(49005, 0x8000, 0x4000, 0x5000).IoUnit(0xEC00, kStrobeOutput, 49005, 0xEE00),
    SonyBoardProfile(0x1228, 0).Chip(simchip::kBoard, 0xFFFF, 0x183A).VersionWord(0xFEFF, 0x400)
        .Sensor(5440, 3648, true, 12).Trailer(68).Ticks(102094).Crop(0xA200, 0xA400, 4).Modes(0x2000, k5440Modes)
        .Timing(49005, 0x8000, 0x4000, 0x5000).IoUnit(0xEC00, kStrobeOutput, 49005, 0xEE00),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos19850kma
