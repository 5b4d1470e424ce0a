// The registers of UCMOS02000KPC's 1600 x 1200 sensor with a processor of
// its own, which its camera writes by name: the page, the variable
// interface on page 1 (the variable's name, then its value), the exposure,
// the PLL, the window, the 2:1 output's read mode and the four colours'
// gains on page 0, with the exposure's line and clocks; and the processor's variables it names: its command,
// the state it reports and the span of variables its set-up clears, less
// the two it keeps. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::ucmos02000kpcsensor {
constexpr uint16_t kPage = 0xF0, kVariable = 0xC6, kVariableValue = 0xC8;
constexpr uint16_t kLines = 0x09, kPllM = 0x66, kPllN = 0x67, kRows = 0x03, kColumns = 0x04, kReadMode = 0x21;
constexpr uint16_t kGains[4] = {0x2B, 0x2C, 0x2D, 0x2E};
constexpr uint16_t kCommand = 0xA103, kState = 0xA104;
constexpr uint16_t kClearedFirst = 0xA122, kClearedLast = 0xA13C, kKept[2] = {0xA128, 0xA136};
// The exposure's line, 3896 clocks, at the clock each speed's PLL pair
// (kPllM, kPllN) gives.
constexpr uint32_t kLine = 3896;
constexpr uint32_t kSpeeds = 7;
constexpr uint32_t kClocksPerUs[kSpeeds] = {12, 18, 24, 30, 36, 42, 48};
constexpr uint16_t kPll[kSpeeds][2] = {{0x1201, 0x0508}, {0x1201, 0x0505}, {0x1001, 0x0503}, {0x1702, 0x0502},
                                       {0x1201, 0x0502}, {0x1502, 0x0501}, {0x1802, 0x0501}};
}  // namespace vantrel::ucmos02000kpcsensor
