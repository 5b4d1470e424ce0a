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

// The writes of a start at resolution `res` (the bring-up alone).
inline std::vector<StampedRow> StartWrites(uint16_t product, uint32_t res) {
  CmosCamera cam(product);
  EXPECT_EQ(S_OK, cam.Impl()->EnsureOpen());
  EXPECT_EQ(S_OK, Nerilux_put_eSize(cam.handle, res));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Api()->StartCamera(res));
  return SonyWrites(cam);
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

// A setting's writes from a camera in a given state: started at `res`, the
// options set in order, the speed level set; then only the call's writes
// are compared.
struct OptionValue {
  int32_t option, value;
};
struct SettingCase {
  const char* name;
  uint32_t res;
  std::vector<OptionValue> options;
  uint16_t speed;
  std::function<HRESULT(Cam&)> call;
  sony::Rows rows;
};
inline void ExpectSettingWrites(uint16_t product, const std::vector<SettingCase>& cases) {
  for (const SettingCase& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(product);
    Started(cam, c.res);
    for (const OptionValue& o : c.options) ASSERT_LE(0, Nerilux_put_Option(cam.handle, o.option, o.value));
    ASSERT_EQ(S_OK, Nerilux_put_Speed(cam.handle, c.speed));
    cam.Clear();
    EXPECT_EQ(S_OK, c.call(cam.Dev()));
    ExpectRows(SonyWrites(cam), c.rows);
  }
}

// The line time (board register 0x0700) written last, 0 for none.
inline uint16_t LastLineTime(const CmosCamera& cam) {
  uint16_t line = 0;
  for (const StampedRow& r : SonyWrites(cam))
    if (r.row.kind == 'B' && r.row.reg == 0x0700) line = r.row.value;
  return line;
}

// A speed level on a row at a resolution and pixel format, and the line
// time (board register 0x0700) it writes last.
struct LineTimeCase {
  uint16_t product;
  uint32_t res;
  uint8_t format;
  uint16_t speed;
  uint16_t line;
};
// Each case on a started camera of its own: `apply` sets the speed level;
// `more`, when given, checks what else follows for case i.
inline void ExpectLineTimes(const std::vector<LineTimeCase>& cases,
                            const std::function<void(CmosCamera&, uint16_t)>& apply,
                            const std::function<void(CmosCamera&, size_t)>& more = nullptr) {
  for (size_t i = 0; i < cases.size(); ++i) {
    const LineTimeCase& c = cases[i];
    SCOPED_TRACE(testing::Message() << std::hex << c.product << std::dec << " res " << c.res << " speed " << c.speed);
    CmosCamera cam(c.product);
    Started(cam, c.res);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, c.format));
    cam.Clear();
    apply(cam, c.speed);
    EXPECT_EQ(c.line, LastLineTime(cam));
    if (more) more(cam, i);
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
