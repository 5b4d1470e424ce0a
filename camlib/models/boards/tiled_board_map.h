// The registers of ATR3CMOS47190KMA's board, which reads its sensor in tiles,
// where the other I/O-line boards keep other registers: a tile's window
// (half its width, its height) and the board's two readout words of the
// resolution at 0x0800 to 0x0B00, the sensor whose type the board reads,
// and the lowest word of the 48-bit loop period. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::tiledboard {

constexpr uint16_t kTileWidth = 0x0800, kTileHeight = 0x0900, kReadoutA = 0x0A00, kReadoutB = 0x0B00;
constexpr uint16_t kSensorIndex = 0x1F01;
constexpr uint16_t kLoopPeriodLowest = 0xEC38;

}  // namespace vantrel::tiledboard
