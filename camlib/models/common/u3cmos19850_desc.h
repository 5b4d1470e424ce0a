// The 5440 x 3648 sensor of U3CMOS19850KMA and U3CMOS19850KPA (chip 0x183A,
// common/sensor_5440.h) on the board with I/O lines: the board's registers
// (boards/board183a_map.h), its window biases and tops, the FPGA versions of its
// frame memory, real-time switch and capabilities, its settle values and
// processor, the sensor's standby and restart, the readouts by mode and the
// denoise tables. Description data only: common/sensor_183a.cpp reads
// it.
#pragma once

#include <cstdint>

#include "models/boards/board183a_map.h"
#include "models/boards/io_board.h"
#include "models/common/sensor_5440.h"
#include "models/core/register_program.h"

namespace vantrel::group17::u3cmos19850kma {

// The board's I/O clock, also the sensor's line clock: its ticks a
// microsecond.
inline constexpr double kIoClockMHz = 49.005;

// The board's registers beyond the I/O-line board's.
namespace board = board183a;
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

}  // namespace vantrel::group17::u3cmos19850kma
