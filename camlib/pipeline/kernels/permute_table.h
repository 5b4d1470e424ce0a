// A 256-entry byte table as four 64-byte registers: a look-up is a
// two-register permute of the indices 0..127, one of 128..255 and a select
// by the index's top bit. For processors with AVX-512 VBMI only.
#pragma once

#include <cstdint>

#include "pipeline/kernels/avx512.h"

#define VT_PERMUTE_TABLE VT_AVX512 __attribute__((always_inline)) inline

namespace vantrel::pl::vec {

struct PermuteTable {
  __m512i quarter[4];
};

VT_PERMUTE_TABLE PermuteTable LoadPermuteTable(const uint8_t* t) {
  PermuteTable r;
  for (int q = 0; q < 4; ++q) r.quarter[q] = _mm512_loadu_si512(t + 64 * q);
  return r;
}

// t[v] for the bytes of v below 128, and for those from 128 on.
VT_PERMUTE_TABLE __m512i LowHalf(const PermuteTable& t, __m512i v) {
  return _mm512_permutex2var_epi8(t.quarter[0], v, t.quarter[1]);
}
VT_PERMUTE_TABLE __m512i HighHalf(const PermuteTable& t, __m512i v) {
  return _mm512_permutex2var_epi8(t.quarter[2], v, t.quarter[3]);
}

}  // namespace vantrel::pl::vec

#undef VT_PERMUTE_TABLE
