// U3CMOS03150KPF and UCMOS03100KPJ: frames of width x height bytes with
// nothing behind them (a still reads two and keeps the second), and the
// 8-bit tone table they start with.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/frame_info.h"
#include "device/front_buffer.h"
#include "host/types.h"
#include "nerilux.h"
#include "support/cmos_camera.h"

namespace vantrel::test {
namespace u3cmos03150kpf_ucmos03100kpj_frames_test {

void Unpaced(VsimConfig& c) { c.unpaced = 1; }

TEST(U3cmos03150kpfUcmos03100kpjFrames, StillKeepsTheSecondFrame) {
  const struct {
    const char* name;
    uint16_t product;
    uint32_t res, width, height;
    bool still;
    uint32_t reads;
  } cases[] = {
      {"KPF binned", 0xC312, 1, 1024, 768, false, 1},
      {"KPF binned still", 0xC312, 1, 1024, 768, true, 2},
      {"KPF USB 2.0 binned still", 0xD312, 1, 1024, 768, true, 2},
      {"KPJ 3 x 3", 0xF312, 2, 684, 512, false, 1},
      {"KPJ 3 x 3 still", 0xF312, 2, 684, 512, true, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(c.product, Unpaced);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(c.res));
    const uint32_t bytes = c.width * c.height;
    ASSERT_EQ(bytes, vsim_frame_bytes(cam.id));
    const uint32_t before = vsim_frame_times(cam.id, nullptr, 0);
    std::vector<uint8_t> memory(bytes + 4096);
    FrontBuffer frame{};
    frame.buffer = frame.data = memory.data();
    frame.size = static_cast<uint32_t>(memory.size());
    frame.pixelFormat = NX_PIXELFORMAT_RAW8;
    if (c.still) frame.info.flag |= kInfoStreamStill;
    ASSERT_EQ(1, cam.Impl()->pl->ReadFrame(&frame, c.width, c.height, nullptr));
    EXPECT_EQ(c.reads, vsim_frame_times(cam.id, nullptr, 0) - before);
    EXPECT_TRUE(std::all_of(memory.begin() + bytes, memory.end(), [](uint8_t b) { return !b; }))
        << "written past the frame";
    cam.Impl()->StopCamera();
  }
}

// The table both start with: entry i = i + d, d by ranges of i (the
// documentation's table); it begins 0, 0, 1, 1, 2, 2, 4, 5, 6, 8 and ends
// 253, 254, 255. It is the 8-bit table, no 16-bit one beside it.
TEST(U3cmos03150kpfUcmos03100kpjFrames, StartsWithItsToneTable) {
  const struct {
    int first, last, d;
  } ranges[] = {{0, 0, 0},     {1, 2, -1},    {3, 4, -2},    {5, 5, -3},    {6, 8, -2},   {9, 16, -1}, {17, 29, 0},
                {30, 32, 1},   {33, 47, 2},   {48, 51, 3},   {52, 60, 4},   {61, 76, 3},  {77, 94, 4}, {95, 124, 3},
                {125, 146, 4}, {147, 155, 3}, {156, 163, 2}, {164, 172, 1}, {173, 255, 0}};
  std::vector<uint8_t> expected;
  for (const auto& r : ranges) {
    for (int i = r.first; i <= r.last; ++i) expected.push_back(static_cast<uint8_t>(i + r.d));
  }
  ASSERT_EQ(256u, expected.size());
  for (uint16_t product : {0xC312, 0xD312, 0xF312}) {
    SCOPED_TRACE(product);
    CmosCamera cam(product, Unpaced);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_NE(nullptr, cam.Pl().linearTable8);
    EXPECT_EQ(nullptr, cam.Pl().linearTable16);
    EXPECT_EQ(expected, std::vector<uint8_t>(cam.Pl().linearTable8, cam.Pl().linearTable8 + 256));
  }
}

}  // namespace u3cmos03150kpf_ucmos03100kpj_frames_test
}  // namespace vantrel::test
