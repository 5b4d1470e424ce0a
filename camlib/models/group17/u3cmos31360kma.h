// U3CMOS31360KMA: the 6464 x 4852 sensor of chip 0x342A behind the board's
// bridge, on the board with I/O lines; monochrome, 3.45 um pixels, read in
// full or binned to 3216 x 2426. The sensor's registers and the lists of
// its start-up, shared with the colour camera U3CMOS31360KPA. Of the
// start-up's 43 fixed settings only the first three and the last three are
// known, so both cameras run against the simulator only. Data only: the
// camera is in u3cmos31360_camera.cpp.
#pragma once

#include <cstdint>

#include "device/sim_profile.h"
#include "models/boards/io_board.h"
#include "models/core/register_program.h"
#include "models/core/sim_boards.h"
#include "models/group17/board_forms.h"
#include "models/group17/factories.h"
#include "models/group17/model_names.h"
#include "models/group17/sensor_7425.h"

namespace vantrel::group17::u3cmos31360kma {

inline constexpr double kIoClockMHz = 50.0;
inline constexpr uint16_t kChipId = 0x342A;
// The chip answers within 3 s.
inline constexpr BoardChipCheck kOpen = WithTimeout(OpenThenByteAndWord(kChipId), 3000);
inline constexpr FrameRead kFrames = Frames68(103.846);

namespace reg = sensor7425::reg;
// The sensor's setting window of this sensor (1 while the readout is
// switched) and its thermometer (0x31, then 0x30), read from board
// registers 0x148E/0x148F.
inline constexpr uint16_t kSetting = 0x0210, kThermometer = 0x078C;
inline constexpr uint16_t kTemperatureRegisters[6] = {Sen(kThermometer, 0x31).reg,
                                                      Sen(kThermometer, 0x31).value,
                                                      Sen(kThermometer, 0x30).reg,
                                                      Sen(kThermometer, 0x30).value,
                                                      0x148E,
                                                      0x148F};

inline constexpr uint16_t kWidth = 6464, kHeight = 4852;
// The exposure counts past 31 us; the full frame 52 lines beyond the
// window, the binned one a fixed 2494; shutter margins 14 and 26; the
// board's read-out wait a fixed 4910 lines (2500 binned).
inline constexpr uint32_t kExposureOffsetUs = 31;
inline constexpr uint32_t kFrameBlanking = 52, kBinnedFrame = 2494;
inline constexpr uint32_t kShutterMargin = 14, kBinnedShutterMargin = 26;
inline constexpr uint32_t kWaitLines = 4910, kBinnedWaitLines = 2500;
inline constexpr uint32_t kFirstLine = 1251, kFirstBaseLine = 645, kFirstMinFrame = 2256;
// Line bases on the USB 3 row [binned]; other rows 12 times them; both
// doubled for wide samples.
inline constexpr uint32_t kLineUsb3[2] = {1251, 645};
inline constexpr uint32_t kLineUsb2Factor = 12;
inline constexpr uint16_t kSettleUsb3Wide = 1400, kSettleUsb3 = 20, kSettleUsb2Wide = 16000, kSettleUsb2 = 2000;

namespace board {
constexpr uint16_t kFixed = 0xEC26;
constexpr uint16_t kWaitHigh = 0xEC24, kWaitLow = 0xEC25;
constexpr uint16_t kSettle = 0xEC28;
constexpr uint16_t kReadoutMode = sonyboard::kReadoutMode;
constexpr uint16_t kPacketTail = 0x5C00, kPackets = 0x5E00;
// The full readout's crop top [colour]; the binned crop's bias.
constexpr uint16_t kCropTop[2] = {8, 10};
constexpr uint16_t kBinnedLeftBias = 8, kBinnedTopBias = 10;
}  // namespace board

// The trigger reload from FPGA version 0x108; the monochrome board's
// sequencer, UART and mixed triggers from 0x200.
inline constexpr uint16_t kCapsVersion = 0x200, kReloadVersion = 0x108;
inline constexpr uint16_t kIspBayer = 4, kIspDemosaic = 2;

// 43 fixed settings, then 5 ms; the 37 between these are not known here.
inline constexpr RegRow kMain[] = {Sen(0x0510, 0x2E), Sen(0x0214, 0x81), Sen(0x0215, 0x0E), Unknown(37),
                                   Sen(0x19F1, 0x07), Sen(0x19F2, 0x07), Sen(0x19F3, 0x07), Pause(5)};
inline constexpr RegRow kClockSetup[] = {Sen(0x041C, 0x50), Sen(0x041D, 0x16), Sen(0x0420, 0x50), Sen(0x0421, 0x16),
                                         Sen(0x0424, 0x50), Sen(0x0425, 0x16), Pause(5)};
// The level set-up; its 0x07B4 (the tenth row) by colour.
inline constexpr RegRow kLevels[2][11] = {
    {Sen(0x0430, 0x19), Sen(0x02DC, 0x00), Sen(0x0702, 0x08), Sen(0x063C, 0xC0), Sen(0x0404, 0x01), Sen(0x0644, 0x01),
     Sen(0x0645, 0x01), Sen(0x0600, 0x00), Sen(0x0426, 0x93), Sen(0x07B4, 0x10), Sen(0x07B5, 0x00)},
    {Sen(0x0430, 0x19), Sen(0x02DC, 0x00), Sen(0x0702, 0x08), Sen(0x063C, 0xC0), Sen(0x0404, 0x01), Sen(0x0644, 0x01),
     Sen(0x0645, 0x01), Sen(0x0600, 0x00), Sen(0x0426, 0x93), Sen(0x07B4, 0x00), Sen(0x07B5, 0x00)}};
// The readout modes: full; binned [colour].
inline constexpr RegRow kFullMode[] = {{board::kReadoutMode, 0}, Sen(0x0234, 1),    Sen(0x023C, 0x00),
                                       Sen(0x0400, 0x24),        Sen(0x0630, 0x01), Sen(0x02E2, 0x0E),
                                       Sen(0x02E3, 0x0A),        Sen(0x0300, 0x00), Sen(0x0304, 0x03),
                                       Sen(0x0305, 0x00),        Sen(0x0234, 0)};
inline constexpr RegRow kBinnedModes[2][10] = {{{board::kReadoutMode, 1},
                                                Sen(0x0234, 1),
                                                Sen(0x023C, 0x02),
                                                Sen(0x0400, 0x2C),
                                                Sen(0x0630, 0x01),
                                                Sen(0x02E2, 0x1A),
                                                Sen(0x02E3, 0x12),
                                                Sen(0x0304, 0x00),
                                                Sen(0x0305, 0x00),
                                                Sen(0x0234, 0)},
                                               {{board::kReadoutMode, 1},
                                                Sen(0x0234, 1),
                                                Sen(0x023C, 0x11),
                                                Sen(0x0400, 0x24),
                                                Sen(0x0630, 0x01),
                                                Sen(0x02E2, 0x1A),
                                                Sen(0x02E3, 0x12),
                                                Sen(0x0304, 0x00),
                                                Sen(0x0305, 0x00),
                                                Sen(0x0234, 0)}};
inline constexpr uint32_t kRunMs = 50;

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS31360KMA", "u3cmos31360kma")
    .Usb3(0x122F, 0x1230, u"U3CMOS31360KMA(USB2.0)")
    .Flags(kIoRow | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kDdr | f::kVariantAny | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kRes6464x4852).IoLines(4).PixelSize(3.45f).Mosaic(kMono)
    .MaxGain(5000).Exposure(32, 15000000, 10000).Factory(CreateU3cmos31360kma).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{660, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS31360KMA and U3CMOS31360KPA: chip 0x342A in board register 0xFFFF, FPGA version word in
    // 0xFEFF (0x200), no frame memory; 68-byte trailer of 103.846 MHz; crop at 0xA200 (units of
    // 4)/0xA400 in both readouts; I/O ticks at 50 MHz, the sensor's lines of 74.25 MHz in its own
    // registers.
    SonyBoardProfile(0x122F, 0)
        .Chip(simchip::kBoard, 0xFFFF, kChipId).VersionWord(0xFEFF, 0x200)
        .Sensor(6464, 4852, true, 12).Trailer(68).Ticks(103846).Crop(0xA200, 0xA400, 4)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, reg::kLineLength, 2,
                      reg::kFrameLength, 3),
    SonyBoardProfile(0x1230, 0)
        .Chip(simchip::kBoard, 0xFFFF, kChipId).VersionWord(0xFEFF, 0x200)
        .Sensor(6464, 4852, true, 12).Trailer(68).Ticks(103846).Crop(0xA200, 0xA400, 4)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, reg::kLineLength, 2,
                      reg::kFrameLength, 3),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos31360kma
