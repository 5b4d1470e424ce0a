// The registers of the first cooled Sony boards (the 0x071A, 0x230B and
// 0x5280 sensors' boards) that read a long exposure's frame: 1 while the
// sensor's long readout runs, 0 after it, at 0xB600 where the I/O-line
// boards keep their frame memory's slots; and the real-time switch of those
// that keep it at 0xEA00. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::longreadout {

constexpr uint16_t kLongReadout = 0xB600;
constexpr uint16_t kRealtime = 0xEA00;

}  // namespace vantrel::longreadout
