// The 1600 x 1100 sensor of chip 0x432A of U3CMOS01760KMA and
// U3CMOS01760KPA behind the bridge of the board with I/O lines: the
// sensor's registers the camera writes by name (sensor/sensor_7425.h), the
// board's registers (boards/board432a_map.h), its line bases, settle values,
// read-out wait, FPGA versions and processor, and the lists of the start-up,
// of whose 164 fixed settings only the first three and the last two are
// known. Description data only: common/u3cmos01760_sensor.cpp reads it.
#pragma once

#include <cstdint>

#include "models/boards/board432a_map.h"
#include "models/boards/io_board.h"
#include "models/core/register_program.h"
#include "models/sensor/sensor_7425.h"

namespace vantrel::group17::u3cmos01760kma {

// The board's I/O clock: its ticks a microsecond.
inline constexpr double kIoClockMHz = 50.0;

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

// The board's registers beyond the I/O-line board's.
namespace board = board432a;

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

}  // namespace vantrel::group17::u3cmos01760kma
