// A 16-bit frame whose work image cannot be mapped (the system out of
// memory) is dropped and says so; a frame that needs no work image, or the
// next one once memory is back, is processed as usual.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../pipeline/pipeline_fixture.h"
#include "pipeline/core/pixel_format.h"
#include "pipeline/core/process_frames.h"
#include "pipeline/core/process_raw.h"

namespace vantrel::pl {
namespace work_image_test {

using test::Fixture;

constexpr int kW = 16, kH = 12;
constexpr uint8_t kUntouched = 0xA5;

host::ZeroPages Refuse(size_t) { return host::ZeroPages(); }

// Puts the default maker back however the test ends.
struct RefusedPages {
  RefusedPages() { SetWorkPagesMaker(Refuse); }
  ~RefusedPages() { SetWorkPagesMaker(nullptr); }
  RefusedPages(const RefusedPages&) = delete;
  RefusedPages& operator=(const RefusedPages&) = delete;
};

using Dispatch = HRESULT (*)(Pipeline<uint16_t>*, uint16_t*, void*, uint16_t*, const int32_t*, uint8_t, bool);

struct Case {
  const char* name;
  uint64_t flags;
  Dispatch dispatch;
};

HRESULT Frame(Pipeline<uint16_t>* p, Dispatch dispatch, std::vector<uint8_t>& out, std::vector<uint16_t>* wide) {
  std::vector<uint16_t> raw(size_t(kW) * kH);
  for (size_t i = 0; i < raw.size(); ++i) raw[i] = uint16_t((i * 97) % 4000 + 50);
  out.assign(PaddedPitch8(size_t(kW) * 3) * kH, kUntouched);
  if (wide) wide->assign(PaddedPitch16(size_t(kW) * 3) * kH, 0);
  return dispatch(p, raw.data(), out.data(), wide ? wide->data() : nullptr, nullptr, 0, false);
}

bool Written(const std::vector<uint8_t>& out) {
  return std::any_of(out.begin(), out.end(), [](uint8_t v) { return v != kUntouched; });
}

TEST(WorkImage, UnmappableWorkImageDropsTheFrameWithAnError) {
  const Case cases[] = {
      {"raw colour", 0, PL_ProcessRaw<uint16_t>},
      {"mono", modelflag::kMono, PL_ProcessMono<uint16_t>},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture fx;
    fx.model.flags = c.flags;
    fx.params.width = kW, fx.params.height = kH;
    fx.params.bayerPattern = 1;
    fx.params.pixelFormat = kRaw12;
    auto p = fx.New<uint16_t>();
    ASSERT_NE(0u, p->work16Size) << "this output needs the work image";
    // The unsharp mask reads the whole image: the mono frame cannot take
    // its rows-at-a-time form, which needs no work image.
    p->usmStrength = 50;
    std::vector<uint8_t> out;
    std::vector<uint16_t> wide;
    {
      RefusedPages refused;
      EXPECT_EQ(E_OUTOFMEMORY, Frame(p.get(), c.dispatch, out, nullptr));
      EXPECT_FALSE(Written(out)) << "a dropped frame left part of an image";
      // With the 16-bit output given the frame is processed in it.
      EXPECT_EQ(S_OK, Frame(p.get(), c.dispatch, out, &wide));
      EXPECT_TRUE(Written(out));
    }
    EXPECT_EQ(S_OK, Frame(p.get(), c.dispatch, out, nullptr)) << "memory back, the next frame";
    EXPECT_TRUE(Written(out));
  }
}

}  // namespace work_image_test
}  // namespace vantrel::pl
