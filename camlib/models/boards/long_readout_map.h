// The register of the first cooled Sony boards (the 0x071A, 0x230B and
// 0x5280 sensors' boards) that reads a long exposure's frame: 1 while the
// sensor's long readout runs, 0 after it, at 0xB600 where the I/O-line
// boards keep their frame memory's slots. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::longreadout {

constexpr uint16_t kLongReadout = 0xB600;

}  // namespace vantrel::longreadout
