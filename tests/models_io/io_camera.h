// An I/O-line camera on a simulated board, with its register writes read
// back from the transcript: 'B' a single board write (request 0x0B), 'D' a
// pair of a list (request 0xDA), 'H' a board record of a bulk list (request
// 0x22), 'P' a pause of at least `value` ms, 'X' any writes up to the next
// row.
#pragma once

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "support/cmos_camera.h"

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

// A camera opened and started, its precise rate 30 frames a second.
inline void Started(CmosCamera& cam) {
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  cam.Pl().preciseRate = 300;
}

// The start of `product` writes `start`; its stop puts the sensor to
// standby (page 2 register 0 = 1, then 10 ms).
inline void ExpectStartAndStop(uint16_t product, const std::vector<W>& start) {
  SCOPED_TRACE(product);
  CmosCamera cam(product);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  ExpectProgram(BoardWrites(cam), start);
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Api()->StopCamera());
  ExpectProgram(BoardWrites(cam), Join({Rows('B', {{0x1002, 0x0001}}), {{'P', 0, 10}}}));
}

// A call on the camera and the writes it makes (ExpectProgramThenAny).
struct Case {
  const char* name;
  std::function<HRESULT(CmosCamera&)> call;
  std::vector<W> writes;
};
inline void RunCases(CmosCamera& cam, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cam.Clear();
    EXPECT_EQ(S_OK, c.call(cam));
    ExpectProgramThenAny(BoardWrites(cam), c.writes);
  }
}

// An open that never sees its chip identifier (another model's) gives up
// after 2 s of the simulator's clock.
inline void ExpectChipTimeout(uint16_t product, uint16_t otherChip) {
  const uint64_t virtualStart = vsim_clock_us();
  static uint16_t chip;
  chip = otherChip;
  CmosCamera cam(product, [](VsimConfig& c) { c.chipId = chip; });
  EXPECT_EQ(static_cast<HRESULT>(0x8007001Fu), cam.Impl()->EnsureOpen());
  EXPECT_GE(vsim_clock_us() - virtualStart, 2000000u);
}

}  // namespace vantrel::test::io
