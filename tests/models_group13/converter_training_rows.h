// The transcript rows of the 2048 x 2048 boards whose converters train at
// every start and at each switch between the 11-bit and the 12-bit formats,
// cooled or not: the converters' set-up words of each group in one bulk
// request and a training answered at once.
#pragma once

#include "support/cooled_board_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases::convertertraining {

using namespace cooledrows;  // NOLINT: the shared rows

// The converters' set-up before a training: the 11-bit words (0x1008 with
// 0x67F5 in HDR11HL, else 0x17F5, and 0x1F10 = 1) or the 12-bit ones.
enum Adc { kEleven, kElevenHdr, kTwelve };
inline Rows AdcWords(Adc a) {
  if (a == kTwelve)
    return {B(0x100D, 0xE67F),
            B(0x100C, 0x8017),
            B(0x100B, 0xB010),
            B(0x100A, 0x0004),
            B(0x1009, 0xC19E),
            B(0x1008, 0x67E5),
            B(0x1005, 0x83C0),
            B(0x1004, 0x0071),
            B(0x1003, 0x77DA),
            B(0x1002, 0x29E6),
            B(0x1000, 0x7503),
            B(0x1F10, 0),
            kBulk};
  return {B(0x100D, 0xF07F),
          B(0x100C, 0x8A55),
          B(0x100B, 0xA810),
          B(0x100A, 0x0915),
          B(0x1009, 0x099F),
          B(0x1008, a == kElevenHdr ? 0x67F5 : 0x17F5),
          B(0x1005, 0x6BA0),
          B(0x1004, 0x0077),
          B(0x1003, 0x77DB),
          B(0x1002, 0xC9E6),
          B(0x1000, 0x7103),
          B(0x1F10, 1),
          kBulk};
}

// The set-up, then a training that the board reports trained (3) at the
// first state read: 0x1001 = 0x3B32, 2 ms, 0x1F03 = 1.
inline Rows Training(Adc a) {
  return Join(
      {AdcWords(a),
       {B(0x1F02, 1), {'P', 0, 10}, {'Q', 0x1F01, 0}, {'Q', 0x1F01, 0}, B(0x1001, 0x3B32), {'P', 0, 2}, B(0x1F03, 1)}});
}

}  // namespace vantrel::test::cases::convertertraining
