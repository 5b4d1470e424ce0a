// ITCMOS02070KPB's sensor description: the colour 1920 x 1080 Sony sensor
// of chip 0x462A behind the board's bridge, its registers by name, its
// clock, set-up and run rows (the set-up known only in part), the open's
// chip check and the window rule, and its board's registers
// (boards/board462a_map.h). Description data only: sensor/sensor_462a.cpp
// reads it.
#pragma once

#include <cstdint>

#include "models/boards/board462a_map.h"
#include "models/boards/io_board.h"
#include "models/core/register_program.h"

namespace vantrel::group15::itcmos02070kpb {

inline constexpr uint16_t kChipId = 0x462A;
inline constexpr double kClockMHz = 50.629;  // exposure clocks and the I/O block's ticks a microsecond
inline constexpr double kTickMHz = 101.25;   // the trailer's stamps a microsecond
inline constexpr uint16_t kFullWidth = 1920, kFullHeight = 1080;
inline constexpr uint16_t kMinWidth = 368, kMinHeight = 304;

namespace reg = board462a;

// Sensor registers (page 2 of the bridge unless said otherwise).
namespace sensor {
constexpr uint16_t kStandby = 0x0200, kHold = 0x0201, kDepth = 0x0205, kConversionGain = 0x0209;
constexpr uint16_t kGain = 0x0214, kShutter = 0x0220, kDepthOut = 0x0246;
}  // namespace sensor

// The sensor's clock set-up.
inline constexpr RegRow kClockRows[] = {Sen(0x025C, 0x0C), Sen(0x025D, 0x00), Sen(0x025E, 0x10), Sen(0x025F, 0x01),
                                        Sen(0x035E, 0x1B), Sen(0x0364, 0x1B), Sen(0x0680, 0x92)};
// The set-up of pages 2 to 5 (15, 7, 16 and 12 rows): only its first four
// and last three rows are known here; nothing else of it is sent.
inline constexpr RegRow kSetupRows[] = {Sen(0x020F, 0x00), Sen(0x0210, 0x21), Sen(0x0211, 0x02), Sen(0x0212, 0x64),
                                        Unknown(43),       Sen(0x05B0, 0x50), Sen(0x05B2, 0x1A), Sen(0x05B3, 0x04)};
// Out of standby, 10 ms, the stream running free.
inline constexpr RegRow kRunRows[] = {Sen(sensor::kStandby, 0), Pause(10), {ioboard::kGate, 0xFFFF}};

inline constexpr BoardChipCheck kOpen = {0xFFFF, kChipId, 100, 0, true, 0xFEFF, false, true};
inline constexpr SonyIoSensor kIo = {kOpen, {}, 0x01, {16, 4, kAllResolutions, 0, 0, kMinWidth, kMinHeight, false}};

}  // namespace vantrel::group15::itcmos02070kpb
