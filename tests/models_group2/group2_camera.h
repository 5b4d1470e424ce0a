// What the group 2 camera tests share: a camera started at a resolution with
// its transcript cleared; the writes of a start-up, a stop, an option, a
// trigger-mode change or a camera operation compared with a transcript; and
// a rectangle compared edge by edge.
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

// Pieces of a transcript joined in order.
inline sony::Rows Join(std::initializer_list<sony::Rows> parts) {
  sony::Rows out;
  for (const sony::Rows& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The rows from the first one of `expected` on: with `whole` to the last,
// else `expected` may be followed by more.
inline void ExpectFromFirst(const std::vector<StampedRow>& rows, const sony::Rows& expected, bool whole = true) {
  size_t at = 0;
  while (at < rows.size() && !(rows[at].row == expected[0])) ++at;
  ASSERT_LT(at, rows.size()) << "no row " << expected[0];
  if (whole) {
    ExpectRows(std::vector<StampedRow>(rows.begin() + static_cast<long>(at), rows.end()), expected);
  } else {
    ExpectRows(rows, expected, &at);
  }
}

// The frame trigger of the cooled boards: output halted, the FIFO reset and
// the frame memory flushed, a millisecond apart, then `frames` frames.
inline sony::Rows TriggerFrames(uint16_t frames) {
  return {{'B', 0x0100, 0}, {'P', 0, 1}, {'R', 0, 0},      {'P', 0, 1}, {'B', 0xB200, 1},
          {'P', 0, 1},      {'B', 0xB200, 0}, {'P', 0, 1}, {'B', 0x0100, frames}};
}

// The last rows of `rows` are `expected`.
inline void ExpectEndsWith(const std::vector<StampedRow>& rows, const sony::Rows& expected) {
  ASSERT_GE(rows.size(), expected.size());
  ExpectRows(std::vector<StampedRow>(rows.end() - static_cast<long>(expected.size()), rows.end()), expected);
}

// Opens the camera (when it is not yet), starts it at resolution `res` and
// compares the start's writes from the first row of `expected` on: with
// `whole` to the last.
inline void ExpectStartUp(CmosCamera& cam, const sony::Rows& expected, uint32_t res = 0, bool whole = true) {
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, res));
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(res));
  ExpectFromFirst(SonyWrites(cam), expected, whole);
}

// The writes of a stop, all of them.
inline void ExpectStop(CmosCamera& cam, const sony::Rows& expected) {
  cam.Clear();
  cam.Api()->StopCamera();
  ExpectRows(SonyWrites(cam), expected);
}

// One value of an option set through the export and the writes it makes.
struct OptionCase {
  int32_t value;
  sony::Rows rows;
};
inline void ExpectOptionWrites(CmosCamera& cam, uint32_t option, const std::vector<OptionCase>& cases) {
  for (const OptionCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "option 0x" << std::hex << option << " = " << std::dec << c.value);
    cam.Clear();
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, option, c.value));
    ExpectRows(SonyWrites(cam), c.rows);
  }
}

// The model's writes for a trigger-mode change to `mode`, which the camera
// object stores before it calls the model.
inline void ExpectTriggerModeWrites(CmosCamera& cam, uint8_t mode, const sony::Rows& expected) {
  SCOPED_TRACE(testing::Message() << "trigger mode " << int{mode});
  cam.Clear();
  cam.Dev().triggerMode = mode;
  cam.Dev().SetTriggerMode();
  ExpectRows(SonyWrites(cam), expected);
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
