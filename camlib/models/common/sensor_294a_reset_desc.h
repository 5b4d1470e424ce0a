// The programs and board registers of the 4128 x 2808 global-reset camera
// of the 0x294A line (sensor_294a_reset.cpp): its sensor's programs, its
// board's exposure, readout and sequencer registers (its readout modes are
// the line's later-board lists, sensor_294a_lists.h). Description data only.
#pragma once

#include <cstdint>

#include "models/boards/reset294a_board.h"
#include "models/boards/wide_io_map.h"
#include "models/common/sensor_294a_desc.h"
#include "models/core/register_program.h"
#include "models/sonycmos/sony_bulk_sensor.h"

namespace vantrel::reset294a {

// The sensor behind the board's I2C master.
inline constexpr uint16_t kSensorTarget = reset294aboard::kSensorTarget;
constexpr BulkRecord S(uint16_t reg, uint8_t value) { return {kSensorTarget, reg, value}; }

// The line's clock set-up with the board's 10 ms after it (its standby
// list follows as the line's later boards send it, sensor_294a_lists.h).
inline constexpr RegRow kPause10[] = {Pause(10)};
inline constexpr auto kClocksPaused = JoinRows(sensor294a::kClocks, kPause10);
// The sensor's fixed set-up: 145 records, of which these are known.
inline constexpr BulkRecord kProgram4[] = {
    S(0x3047, 0x01), S(0x304E, 0x0B), S(0x304F, 0x24), BulkUnknown(8),  // 11 in 0x3047-0x308C
    S(0x3146, 0x00),
    BulkUnknown(38),  // 0x3234-0x32CB
    BulkUnknown(12),  // 0x332F-0x33D7
    BulkUnknown(9),   // 0x340C-0x34C5
    BulkUnknown(16),  // 0x3506-0x35D5
    BulkUnknown(28),  // 0x366A-0x3697
    S(0x382B, 0x68), S(0x3C00, 0x01), S(0x3C01, 0x01),
    BulkUnknown(11),                                    // 0x3686-0x36C6
    BulkUnknown(14), S(0x3142, 0x5F), S(0x3143, 0x00),  // 16 in 0x3134-0x3143
};
// Out of standby.
inline constexpr BulkRecord kProgram6[] = {S(0x3000, 0x02), S(0x35E5, 0x92), S(0x35E5, 0x9A),
                                           BulkPause(10),   S(0x3033, 0x10), S(0x3000, 0x00)};

// The exposure in 48 MHz clocks, three words from the top.
constexpr uint16_t kExposureClocksTop = wideio::kExposureTop, kExposureClocksHigh = wideio::kExposureMid,
                   kExposureClocksLow = wideio::kExposureLow;
// The shutter's start in clocks (its lines times the line length), two words.
constexpr uint16_t kShutterClocksHigh = ioboard::kShutterHigh, kShutterClocksLow = ioboard::kShutterLow;
// The rows the frame reads times the line length, three words from the top.
constexpr uint16_t kReadoutClocksTop = wideio::kReadoutTop, kReadoutClocksHigh = wideio::kReadoutMid,
                   kReadoutClocksLow = wideio::kReadoutLow;
// The exposure in lines and the shutter's line (two words each), and the
// rows the frame reads.
constexpr uint16_t kExposureLinesHigh = 0xEC62, kExposureLinesLow = 0xEC63;
constexpr uint16_t kShutterLineHigh = 0xEC64, kShutterLineLow = 0xEC65, kFrameRows = 0xEC66;
// A sequencer entry, after its index: the exposure in clocks (three words
// from the top), the shutter's line, the frame length (two words) and the
// shutter's start in clocks (two words).
constexpr uint16_t kEntryClocksTop = 0xEC44, kEntryClocksHigh = 0xEC45, kEntryClocksLow = 0xEC46;
constexpr uint16_t kEntryShutter = 0xEC48, kEntryFrameHigh = 0xEC49, kEntryFrameLow = 0xEC4A;
constexpr uint16_t kEntryShutterClocksHigh = wideio::kEntryShutterHigh,
                   kEntryShutterClocksLow = wideio::kEntryShutterLow;

}  // namespace vantrel::reset294a
