// What the group 2 camera tests share: a camera started at a resolution with
// its transcript cleared, and a rectangle compared edge by edge.
#pragma once

#include <functional>
#include <vector>

#include "models_sony_bulk/sony_bulk_camera.h"

namespace vantrel::test {

inline void Started(CmosCamera& cam, uint32_t res = 0) {
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, res));
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(res));
  cam.Clear();
}

// One operation of the camera and the writes it must make, alone.
struct WriteCase {
  const char* name;
  std::function<HRESULT(Cam&)> call;
  sony::Rows rows;
};
inline void ExpectWrites(CmosCamera& cam, const std::vector<WriteCase>& cases) {
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    cam.Clear();
    EXPECT_EQ(S_OK, c.call(cam.Dev()));
    ExpectRows(SonyWrites(cam), c.rows);
  }
}

// The line time (board 0x0700) that a speed level writes on a row, at a
// resolution and pixel format: the write `fromEnd` rows before the end of
// the speed's writes (1: the last).
struct LineTimeCase {
  uint16_t product;
  int32_t format;
  uint32_t res;
  uint16_t level, line;
};
inline void ExpectLineTimes(const std::vector<LineTimeCase>& cases, size_t fromEnd) {
  for (const LineTimeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.product << std::dec << ", format " << c.format << ", res "
                                    << c.res << ", level " << c.level);
    CmosCamera cam(c.product);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, c.res));
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, c.format));
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetSpeed(c.level));
    const std::vector<StampedRow> rows = SonyWrites(cam);
    ASSERT_GE(rows.size(), fromEnd);
    EXPECT_EQ((sony::Row{'B', 0x0700, c.line}), rows[rows.size() - fromEnd].row);
  }
}

// The camera's window rule applied to `in` at resolution `res`.
inline void ExpectNormalized(uint16_t product, uint32_t res, const RECT& in, const RECT& out) {
  SCOPED_TRACE(testing::Message() << "res " << res << ": " << in.left << ", " << in.top << ", " << in.right << ", "
                                  << in.bottom);
  CmosCamera cam(product);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, res));
  RECT r = in;
  EXPECT_EQ(S_OK, cam.Dev().NormalizeRoi(&r));
  EXPECT_EQ(out.left, r.left);
  EXPECT_EQ(out.top, r.top);
  EXPECT_EQ(out.right, r.right);
  EXPECT_EQ(out.bottom, r.bottom);
}

}  // namespace vantrel::test
