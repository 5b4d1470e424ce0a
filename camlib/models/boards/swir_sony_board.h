// The registers of the I/O-line boards of the short-wave-infrared Sony
// sensor beyond those every I/O-line board has (io_board.h): the denoise
// enable after the board's denoise table, the cooled board's TEC, fan,
// sharpening, I/O switch, line and frame length and binned readout (the
// board ATR3CMOS00390KMB shares), the wide samples, the later board's
// faster sensor clock and frame-memory format, the cooled record board's
// temperature echo, and the board of chip 0x990B's own. The same numbers
// mean other things on the other I/O-line boards (0x4000 is their frame
// length's high word). Description data only.
#pragma once

#include <cstdint>

namespace vantrel::swirsony {

constexpr uint16_t kDenoiseEnable = 0xF800;

// The cooled board's other registers.
namespace cooled {
constexpr uint16_t kPower = 0x4000;  // the TEC's power switch (bWritePowerReg)
constexpr uint16_t kTecTarget = 0x4600;
constexpr uint16_t kTecVoltage = 0x8200;  // read latched
constexpr uint16_t kFanOn = 0xD200, kTecSetUp = 0xD000, kTecLimit = 0xA000, kFanOff = 0xE000, kTecOff = 0xF000;
constexpr uint16_t kTecLimitValue = 50;
constexpr uint16_t kTemperatureEcho = 0x8800;
constexpr uint16_t kSharpen = 0x7800, kSharpenSecond = 0x4200;
constexpr uint16_t kIoSwitch = 0x7F00;
constexpr uint16_t kBinned = 0x8000;  // 1: the binned readout
constexpr uint16_t kLine = 0xAA00, kFrameHigh = 0xAE00, kFrameLow = 0xAC00;
}  // namespace cooled

constexpr uint16_t kSampleWidth = 0x0200;  // the board's wide samples
constexpr uint16_t kFastClock = 0x1F02;    // the later board's faster sensor clock
// The later board's frame-memory format: packed 12-bit samples or the others.
constexpr uint16_t kMemoryFormat = 0xEF00;
constexpr uint16_t kMemoryPacked = 1, kMemoryPlain = 3;

// The cooled record board's temperature, told to it.
constexpr uint16_t kRecordTemperatureEcho = 0x4000;

// The board of chip 0x990B: the chip identifier it answers, the mechanical
// shutter (0 closed), the anti-shutter's fit flag (the sequencer entry's
// too), the denoise enable (cleared before the stream) and the sensor's
// model number.
namespace board990b {
constexpr uint16_t kChipId = 0x990B;
constexpr uint16_t kShutter = 0x3900, kShutterClosed = 0;
constexpr uint16_t kFit = 0x1F01;
constexpr uint16_t kDenoiseEnable = 0x8000;
constexpr uint16_t kModelNumberLow = 0x1316, kModelNumberHigh = 0x1317;
}  // namespace board990b

}  // namespace vantrel::swirsony
