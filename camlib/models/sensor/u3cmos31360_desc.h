// The 6464 x 4852 sensor of chip 0x342A of U3CMOS31360KMA and
// U3CMOS31360KPA behind the I/O-line board's bridge: its registers beyond
// the 74.25 MHz sensors' (sensor_7425.h), its thermometer, frame, shutter
// and read-out wait margins, line bases, the board's settle values and crop
// for it, and the lists of its start-up. Data only:
// sensor/sensor_7425_io.cpp reads it.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"
#include "models/core/register_program.h"
#include "models/sensor/sensor_7425.h"

namespace vantrel::group17::u3cmos31360kma {

// The chip identifier the board answers.
inline constexpr uint16_t kChipId = 0x342A;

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
constexpr uint16_t kReadoutMode = sonyboard::kReadoutMode;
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

}  // namespace vantrel::group17::u3cmos31360kma
