// An I/O-line camera on a simulated board, with its register writes read
// back from the transcript: 'B' a single board write (request 0x0B), 'D' a
// pair of a list (request 0xDA), 'H' a board record of a bulk list (request
// 0x22), 'P' a pause of at least `value` ms, 'X' any writes up to the next
// row.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "models_cmos/cmos_camera.h"

namespace vantrel::test::io {

inline std::vector<Stamped> BoardWrites(const CmosCamera& cam) {
  std::vector<Stamped> out;
  for (const VsimRecord& r : cam.Records())
    if (r.kind == VSIM_RECORD_REGISTER && (r.request == 0x0B || r.request == 0xDA || r.request == 0x22))
      out.push_back({{r.request == 0x0B ? 'B' : r.request == 0xDA ? 'D' : 'H', r.index, r.value}, r.timeUs});
  return out;
}

// Rows of one kind.
inline std::vector<W> Rows(char kind, std::initializer_list<std::pair<uint16_t, uint16_t>> pairs) {
  std::vector<W> out;
  for (const auto& p : pairs) out.push_back({kind, p.first, p.second});
  return out;
}
inline std::vector<W> Join(std::initializer_list<std::vector<W>> parts) {
  std::vector<W> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// As ExpectProgram; a last row 'X' lets any writes follow (the exposure the
// pipeline side sends again after a line-length change).
inline void ExpectProgramThenAny(std::vector<Stamped> actual, std::vector<W> expected) {
  if (!expected.empty() && expected.back().kind == 'X') {
    expected.pop_back();
    size_t rows = 0;
    for (const W& w : expected) rows += w.kind != 'P' && w.kind != 'X';
    if (actual.size() > rows) actual.resize(rows);
  }
  ExpectProgram(actual, expected);
}

}  // namespace vantrel::test::io
