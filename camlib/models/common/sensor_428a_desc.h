// The cooled 3200 x 2200 Sony sensor of chip 0x428A on the cooled bulk-list
// board (bridged_bulk_sensor.h): its open (the chip polled in board
// register 0xFF00 every 100 ms with 30 ms after each miss, then the FPGA
// version word), its start-up lists (known only in part: the cameras run
// against the simulator only), its depth switch that leaves the window
// alone, the full readout through the sensor's
// window and the 1600 x 1100 crop, lines of 50 MHz clocks, the trailer's
// ticks of 100.41 MHz, a TEC, fan, heater and tail light (from FPGA version
// 0x420). What its models share; each model names its board's processor
// and its TEC drive's pauses. Description data only.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"
#include "models/common/bridged_bulk_sensor.h"
#include "models/sonycmos/sony_bulk_sensor.h"

namespace vantrel::sensor428a {

inline constexpr uint16_t kChipRegister = 0xFF00, kChipId = 0x428A;
inline constexpr BoardChipCheck kOpen = {kChipRegister, kChipId, 100, 30, false, bulkreg::kFpgaVersion, false};

inline constexpr uint32_t kFullWidth = 3200, kFullHeight = 2200;

// 153 records, of which the first five and the last two are known.
inline constexpr BulkRecord kSetUp[] = {
    BridgeRecord(0x0400, 0x05), BridgeRecord(0x1703, 0x0F), BridgeRecord(0x0205, 0x55), BridgeRecord(0x1106, 0xF1),
    BridgeRecord(0x0808, 0x4A), BulkUnknown(146),           BridgeRecord(0x13F6, 0x00), BridgeRecord(0x13F8, 0xFB)};
inline constexpr BulkRecord kClocks[] = {BridgeRecord(0x0420, 0x50), BridgeRecord(0x0421, 0x16),
                                         BridgeRecord(0x0424, 0x50), BridgeRecord(0x0425, 0x16), BulkPause(10)};
inline constexpr BulkRecord kLevels[] = {
    BridgeRecord(0x02DC, 0), BridgeRecord(0x0702, 0x09), BridgeRecord(0x063C, 0xF0), BridgeRecord(0x0404, 0),
    BridgeRecord(0x0644, 1), BridgeRecord(0x0645, 1),    BridgeRecord(0x0600, 0),    BridgeRecord(0x0426, 0x93),
    BridgeRecord(0x07C0, 0), BridgeRecord(0x07C1, 0)};
inline constexpr BulkRecord kWake[] = {BridgeRecord(0x0720, 0x1F), BridgeRecord(0x0740, 0), BridgeRecord(0x0798, 0x3F),
                                       BridgeRecord(0x0200, 0), BulkPause(10)};
// The readout of the full frame and of the crop, held by 0x0234.
inline constexpr BulkRecord kFullMode[] = {BridgeRecord(0x0234, 1), BridgeRecord(0x023C, 0x00),
                                           BridgeRecord(0x02E2, 0x0C), BridgeRecord(0x02E3, 0x08),
                                           BridgeRecord(0x0234, 0)};
inline constexpr BulkRecord kCropMode[] = {BridgeRecord(0x0234, 1), BridgeRecord(0x023C, 0x11),
                                           BridgeRecord(0x02E2, 0x0E), BridgeRecord(0x02E3, 0x0A),
                                           BridgeRecord(0x0234, 0)};

// The full frame: 56 lines beyond the window, 12 beyond a longer exposure;
// the crop: a fixed frame of 1156 lines, 14 beyond. Line time by speed 0
// to 2 on the fast link and on USB 2.0, doubled at high bit depth.
inline constexpr BridgedReadout kReadouts[] = {
    {kFullMode,
     false,
     0,
     56,
     12,
     0xFFFFFFFFu - 12,
     {{880, 3096}, {660, 2160}, {440, 1548}},
     {{1760, 6192}, {1320, 4320}, {880, 3096}}},
    {kCropMode,
     true,
     1156,
     0,
     14,
     0xFFFFFFFFu - 14,
     {{660, 1560}, {500, 1080}, {330, 780}},
     {{1320, 3120}, {1000, 2160}, {660, 1560}}},
};

// The sensor on its board: `isp` the board's processor (white balance,
// matrix) switched on; `tecDrivePauseMs` the board's pause between the TEC
// drive's records; `tecReportsFailures` the TEC switch returns a failing
// write, the TEC then left unpowered. The cooling in bulk lists, the
// frame memory's size in a list and its packet words one by one. The
// window rules: 16-pixel edges; the full readout also at least 64 x 64.
constexpr BridgedBulkSensor OnBoard(bool isp, uint16_t tecDrivePauseMs, bool tecReportsFailures) {
  return {{kOpen, 100.41, isp, true, 0x420, false, 0, 0},
          {0, 64, 64, true, false, true, 2000, kFullHeight, 1},
          kFullWidth,
          kFullHeight,
          kSetUp,
          kClocks,
          kLevels,
          kWake,
          kReadouts,
          2,
          {2000, 4000},
          50,
          false,
          0x10,
          true,
          false,
          true,
          0.0,
          {16, 16, 0x1, kFullWidth, kFullHeight, 64, 64, false},
          tecDrivePauseMs,
          tecReportsFailures};
}

}  // namespace vantrel::sensor428a
