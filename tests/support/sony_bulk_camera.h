// A bulk-list camera on a simulated board, its writes read back as rows of
// the documentation's notation (sony_transcripts.h).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "support/cmos_camera.h"
#include "support/sony_transcripts.h"

namespace vantrel::test {
namespace sony {

inline bool operator==(const sony::Row& a, const sony::Row& b) {
  return a.kind == b.kind && a.reg == b.reg && a.value == b.value;
}
inline std::ostream& operator<<(std::ostream& os, const sony::Row& r) {
  char text[32];
  std::snprintf(text, sizeof text, "%c 0x%04X = 0x%X", r.kind, r.reg, r.value);
  return os << text;
}

}  // namespace sony

struct StampedRow {
  sony::Row row;
  uint64_t timeUs;
};

// The row of one record, when it has one.
inline bool SonyRowOf(const VsimRecord& r, sony::Row* row) {
  if (r.kind == VSIM_RECORD_REGISTER && r.request == 0x26) *row = {'S', r.index, r.value};
  // A board register written one at a time or as a board record of a bulk list.
  else if (r.kind == VSIM_RECORD_REGISTER && (r.request == 0x0B || r.request == 0x22))
    *row = {'B', r.index, r.value};
  else if (r.kind == VSIM_RECORD_CONTROL && r.request == 0x22)
    *row = {'K', 0, 0};
  else if (r.kind == VSIM_RECORD_CONTROL && r.request == 0x2A)
    *row = {'R', 0, 0};
  else if (r.kind == VSIM_RECORD_CONTROL && r.request == 0x89)
    *row = {'Z', 0, r.value};
  else
    return false;
  return true;
}

// With `pairs`, the board's pair lists too: their registers as 'B' rows
// and 'L' at each list's end.
inline std::vector<StampedRow> SonyWritesWith(const CmosCamera& cam, bool pairs) {
  std::vector<StampedRow> out;
  sony::Row row{};
  for (const VsimRecord& r : cam.Records()) {
    if (pairs && r.request == 0xDA && r.kind == VSIM_RECORD_REGISTER)
      out.push_back({{'B', r.index, r.value}, r.timeUs});
    else if (pairs && r.request == 0xDA && r.kind == VSIM_RECORD_CONTROL)
      out.push_back({{'L', 0, 0}, r.timeUs});
    else if (SonyRowOf(r, &row))
      out.push_back({row, r.timeUs});
  }
  return out;
}
inline std::vector<StampedRow> SonyWrites(const CmosCamera& cam) { return SonyWritesWith(cam, false); }

// The writes of a board that takes register pair lists: 'B' a board
// register written alone or as a pair of a list, 'K' the end of a pair
// list, 'L' a legacy start-up step, 'R' a FIFO reset.
inline std::vector<StampedRow> PairListWrites(const CmosCamera& cam) {
  std::vector<StampedRow> out;
  for (const VsimRecord& r : cam.Records()) {
    if (r.kind == VSIM_RECORD_REGISTER && (r.request == 0x0B || r.request == 0xDA))
      out.push_back({{'B', r.index, r.value}, r.timeUs});
    if (r.kind != VSIM_RECORD_CONTROL) continue;
    if (r.request == 0xDA) out.push_back({{'K', 0, 0}, r.timeUs});
    if (r.request == 0x01) out.push_back({{'L', 0, r.value}, r.timeUs});
    if (r.request == 0x2A) out.push_back({{'R', 0, 0}, r.timeUs});
  }
  return out;
}

// Expected rows in order, pauses at least their length apart; 'U' skips to
// the next expected row. With `prefix` the actual rows may go on after.
inline void ExpectRows(const std::vector<StampedRow>& actual, const sony::Rows& expected, size_t* at = nullptr) {
  size_t a = at ? *at : 0;
  uint64_t last = a && a <= actual.size() ? actual[a - 1].timeUs : 0;
  uint32_t pause = 0;
  for (size_t e = 0; e < expected.size(); ++e) {
    const sony::Row& want = expected[e];
    if (want.kind == 'P') {
      pause += want.value;
      continue;
    }
    if (want.kind == 'U') {
      const sony::Row& next = expected.at(e + 1);
      while (a < actual.size() && !(actual[a].row == next)) ++a;
      continue;
    }
    ASSERT_LT(a, actual.size()) << "missing row " << e << ": " << want;
    ASSERT_EQ(want, actual[a].row) << "row " << e;
    if (pause) {
      EXPECT_GE(actual[a].timeUs - last, pause * 1000ull) << "pause before row " << e;
    }
    pause = 0;
    last = actual[a].timeUs;
    ++a;
  }
  if (at) {
    *at = a;
  } else {
    EXPECT_EQ(a, actual.size()) << "rows after the expected ones, first: "
                                << (a < actual.size() ? actual[a].row : sony::Row{'-', 0, 0});
  }
}

}  // namespace vantrel::test
