// U3CMOS01760KMA: the 1600 x 1100 sensor of chip 0x432A behind the board's
// bridge, on the board with I/O lines; monochrome, 9 um pixels. The
// sensor's registers the camera writes by name and the lists of its
// start-up, shared with the colour camera U3CMOS01760KPA. Of the start-up's
// 164 fixed settings only the first three and the last two are known, so
// both cameras run against the simulator only. Data only: the camera is in
// u3cmos01760_camera.cpp.
#pragma once

#include <cstdint>

#include "device/sim_profile.h"
#include "models/boards/io_board.h"
#include "models/core/register_program.h"
#include "models/core/sim_boards.h"
#include "models/group17/board_forms.h"
#include "models/group17/factories.h"
#include "models/group17/model_names.h"
#include "models/sensor/sensor_7425.h"

namespace vantrel::group17::u3cmos01760kma {

// The board's I/O clock: its ticks a microsecond.
inline constexpr double kIoClockMHz = 50.0;
inline constexpr uint16_t kChipId = 0x432A;
inline constexpr BoardChipCheck kOpen = OpenThenByteAndWord(kChipId);
// The monochrome board's trailer counts 100 MHz from FPGA version 0x700 on,
// 103.846 MHz before; the colour board's always 103.846 MHz.
inline constexpr double kEarlyTickMHz = 103.846;
inline constexpr FrameRead kFrames = Frames68From700(kEarlyTickMHz);
inline constexpr FrameRead kColourFrames = Frames68(kEarlyTickMHz);

// The sensor's registers and clock (sensor_7425.h); its thermometer read
// from board registers 0x3E8A/0x3E8B.
namespace reg = sensor7425::reg;
using sensor7425::kExposureOffsetUs;
using sensor7425::kLineClockMHz;
using sensor7425::kLongestFrame;
using sensor7425::Reg;
inline constexpr const uint16_t (&kTemperatureRegisters)[6] = sensor7425::kBoardThermometer;

inline constexpr uint16_t kWidth = 1600, kHeight = 1100;
// The frame's lines beyond the window, the shutter's margin.
inline constexpr uint32_t kFrameBlanking = 76;
// The shortest frame before the first line length is set.
inline constexpr uint32_t kFirstMinFrame = 1172;
inline constexpr uint32_t kShutterMargin = 12;
// The board's read-out wait counts the window's lines and 100 more; its
// least wait 21 lines, of the I/O clock's view of the sensor clock (the
// monochrome board's slightly slower one).
inline constexpr uint32_t kReadoutExtraLines = 100;
inline constexpr uint32_t kLeastWaitLines = 21;
inline constexpr double kWaitClockMHz = 74.0371, kColourWaitClockMHz = 74.25;
// Line bases: the USB 3 row's, the USB 2.0 row's at 8 bits and at more.
inline constexpr uint32_t kLineUsb3 = 640, kLineUsb2 = 3320, kLineUsb2Wide = 6640;
// The board's settle value by row and sample width.
inline constexpr uint16_t kSettleUsb3Wide = 1000, kSettleUsb3 = 20, kSettleUsb2Wide = 21000, kSettleUsb2 = 9000;

// Board registers of the I/O part the exposure and start step write beyond
// io_board.h's: the board's fixed part of the exposure, the read-out wait,
// the loop period, the shutter line and the two strobe delays, each high
// word first; the timing's start flag.
namespace board {
constexpr uint16_t kFixed = 0xEC26;
constexpr uint16_t kWaitHigh = 0xEC24, kWaitLow = 0xEC25;
constexpr uint16_t kLoopHigh = 0xEC35, kLoopLow = 0xEC36;
constexpr uint16_t kShutterHigh = ioboard::kShutterHigh, kShutterLow = ioboard::kShutterLow;
constexpr uint16_t kStrobeStartHigh = 0xEC1C, kStrobeEndHigh = 0xEC20;
constexpr uint16_t kSettle = 0xEC28;
constexpr uint16_t kTimingStart = 0xEC32;
constexpr uint16_t kLegacyRealtime = 0xB000;
constexpr uint16_t kPacketTail = 0x5C00, kPackets = 0x5E00;
// The crop's left column and top row.
constexpr uint16_t kCropLeftValue = 1, kCropTopValue = 0x23;
// The colour board's colour settings at start-up, its sharpening.
constexpr uint16_t kColour1 = 0x9000, kColour2 = 0x9200;
constexpr uint16_t kSharpen1 = 0x4A00, kSharpen2 = 0x4C00;
}  // namespace board

// The frame memory from FPGA version 0x705 on (the monochrome board).
inline constexpr uint16_t kFrameMemoryVersion = 0x705;
// Capabilities by FPGA version: the sequencer, UART and mixed triggers
// from 0x200, the trigger counter from 0x206, trigger reload from 0x108;
// the colour board's sharpening and denoise from 0x400.
inline constexpr uint16_t kCapsVersion = 0x200, kCounterVersion = 0x206, kReloadVersion = 0x108;
inline constexpr uint16_t kFiltersVersion = 0x400;
// The colour board's processor: Bayer code 1, demosaic 1 from FPGA version
// 0x400 on, 8 before.
inline constexpr uint16_t kIspBayer = 1, kIspDemosaic = 1, kIspDemosaicEarly = 8;
// The start step in trigger mode: a 50 us exposure, three frames on one
// pulse, then 20 ms (USB 3 row) or 100 ms to read them.
inline constexpr uint32_t kStartStepUs = 50;
inline constexpr uint16_t kStartStepFrames = 3;
inline constexpr uint32_t kStartStepMs = 20, kStartStepMsUsb2 = 100;

// 164 fixed settings; the 159 between these are not known here.
inline constexpr RegRow kMain[] = {Page(4, 0x00, 0x05), Page(0x17, 0x03, 0x0F), Page(2, 0x05, 0x55),
                                   Unknown(159),        Page(0x13, 0xF6, 0x00), Page(0x13, 0xF8, 0xFB)};
inline constexpr uint32_t kMainMs = 5;
inline constexpr RegRow kClockSetup[] = {Sen(0x0420, 0x50), Sen(0x0421, 0x16), Sen(0x0424, 0x50), Sen(0x0425, 0x16)};
inline constexpr uint32_t kClockMs = 10;
// The readout and level set-up after the sample width (the colour board
// adds its two colour settings).
inline constexpr RegRow kLevels[] = {Sen(0x02DC, 0x00), Sen(0x0702, 0x08), Sen(0x063C, 0xC0), Sen(0x0404, 0x02),
                                     Sen(0x0644, 0x02), Sen(0x0645, 0x03), Sen(0x0426, 0x93), Sen(0x07C0, 0x10),
                                     Sen(0x07C1, 0x00), Sen(0x0710, 0x01)};
inline constexpr RegRow kColourLevels[] = {{board::kColour1, 2}, {board::kColour2, 2}};
// The readout mode inside the bracket.
inline constexpr RegRow kReadoutMode[] = {sensor7425::Bracket(true), Sen(0x023C, 0x00), Sen(0x02E2, 0x0C),
                                          Sen(0x02E3, 0x0C), sensor7425::Bracket(false)};
// Out of standby, 25 ms; then running, the stream and the board's timing.
inline constexpr uint32_t kRunMs = 25;
inline constexpr RegRow kRun[] = {Reg(reg::kSetting, 0), {ioboard::kStream, 1}, {board::kTimingStart, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS01760KMA", "u3cmos01760kma")
    .Usb3(0x128A, 0x128B, u"U3CMOS01760KMA(USB2.0)")
    .Flags(kIoRow | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kDdr | f::kVariantAny |
           f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kRes1600x1100).IoLines(4).PixelSize(9.0f).Mosaic(kMono)
    .MaxGain(5000).Exposure(6, 15000000, 2000).Factory(CreateU3cmos01760kma).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{510, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS01760KMA and U3CMOS01760KPA: chip 0x432A in board register 0xFFFF, FPGA version word in
    // 0xFEFF: 0x705 on the monochrome USB 3 row (its frame memory, the trailer's 100 MHz), 0x6FF on its
    // USB 2.0 row (the trailer's 103.846 MHz), 0x400 on the colour rows (103.846 MHz always); 68-byte
    // trailer; crop at 0xA200 (units of 4, one more than the width)/0xA400; I/O ticks at 50 MHz, the
    // sensor's lines of 74.25 MHz in its own registers.
    SonyBoardProfile(0x128A, 0)
        .Chip(simchip::kBoard, 0xFFFF, kChipId).VersionWord(0xFEFF, 0x705)
        .Sensor(1600, 1100, true, 12).Trailer(68).Ticks(100000, 0x700, 103846).Crop(0xA200, 0xA400, 4)
        .CropWidthExtra(1).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, reg::kLineLength, 2,
                      reg::kFrameLength, 3),
    SonyBoardProfile(0x128B, 0)
        .Chip(simchip::kBoard, 0xFFFF, kChipId).VersionWord(0xFEFF, 0x6FF)
        .Sensor(1600, 1100, true, 12).Trailer(68).Ticks(100000, 0x700, 103846).Crop(0xA200, 0xA400, 4)
        .CropWidthExtra(1).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, reg::kLineLength, 2,
                      reg::kFrameLength, 3),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos01760kma
