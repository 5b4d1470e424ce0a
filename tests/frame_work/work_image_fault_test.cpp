// A streaming camera whose 16-bit frames cannot have their work image (the
// system out of memory) ends its stream on an error that the host hears, in
// pull and in push mode, instead of going quiet or handing on a frame that
// was never processed.
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "pipeline/core/process_raw.h"
#include "support/cmos_camera.h"

namespace vantrel::test {
namespace work_image_fault_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kColourModel = 0x14A1;  // 14-bit raw frames with the depth option

void Unpaced(VsimConfig& c) { c.unpaced = 1; }

host::ZeroPages Refuse(size_t) { return host::ZeroPages(); }

struct RefusedPages {
  RefusedPages() { pl::SetWorkPagesMaker(Refuse); }
  ~RefusedPages() { pl::SetWorkPagesMaker(nullptr); }
  RefusedPages(const RefusedPages&) = delete;
  RefusedPages& operator=(const RefusedPages&) = delete;
};

struct Heard {
  std::atomic<int> errors{0}, images{0}, frames{0}, ends{0};
};

void OnEvent(uint32_t event, void* ctx) {
  auto* h = static_cast<Heard*>(ctx);
  if (event == NX_EVENT_ERROR) ++h->errors;
  if (event == NX_EVENT_IMAGE) ++h->images;
}

void OnFrame(const void* data, const NxFrameInfo*, int32_t, void* ctx) {
  auto* h = static_cast<Heard*>(ctx);
  ++(data ? h->frames : h->ends);
}

TEST(WorkImageFault, TheStreamEndsOnAnErrorTheHostHears) {
  for (const bool pull : {true, false}) {
    SCOPED_TRACE(pull ? "pull" : "push");
    RefusedPages refused;
    Heard heard;
    CmosCamera cam(kColourModel, Unpaced);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, Nerilux_put_Option(cam.handle, NX_OPTION_BITDEPTH, 1));
    if (pull)
      ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(cam.handle, OnEvent, &heard));
    else
      ASSERT_EQ(S_OK, Nerilux_StartPushModeV4(cam.handle, OnFrame, &heard, OnEvent, &heard));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (heard.errors.load() == 0 && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(1, heard.errors.load()) << "no error reached the host";
    EXPECT_EQ(0, heard.images.load()) << "a dropped frame was announced";
    EXPECT_EQ(0, heard.frames.load()) << "a dropped frame was handed on";
    if (pull) {
      int32_t w = 0, h = 0;
      ASSERT_EQ(S_OK, Nerilux_get_Size(cam.handle, &w, &h));
      std::vector<uint8_t> image(size_t(w) * size_t(h) * 3);
      uint32_t gotW = 0, gotH = 0;
      EXPECT_NE(S_OK, Nerilux_PullImage(cam.handle, image.data(), 24, &gotW, &gotH)) << "a dropped frame was pulled";
    } else {
      EXPECT_EQ(1, heard.ends.load()) << "the push callback did not hear the end";
    }
    Nerilux_Stop(cam.handle);
  }
}

}  // namespace work_image_fault_test
}  // namespace vantrel::test
