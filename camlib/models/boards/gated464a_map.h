// The register of the later gated I/O-line board of the 0x464A sensor that
// the other I/O-line boards keep otherwise: the frame period's middle word
// (bits 16 to 31) between its high and low words, at 0xEC26 where those
// boards keep the exposure's fixed part. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::gated464a {

constexpr uint16_t kFramePeriodMiddle = 0xEC26;

}  // namespace vantrel::gated464a
