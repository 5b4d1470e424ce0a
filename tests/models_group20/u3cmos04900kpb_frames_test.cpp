// U3CMOS04900KPA's C2630 camera through the library on both its rows: its
// frames travel in the family's block plan, so a last block up to 32 bytes
// short still makes the whole frame from the bytes that follow it.
#include <vector>

#include "support/cmos_camera.h"
#include "support/image_events.h"

namespace vantrel::test {
namespace u3cmos04900kpb_frames_test {

// A raw frame of w x h at resolution `res`.
struct FrameCase {
  uint16_t product;
  uint32_t res, width, height;
};

TEST(Group20C2630Frames, LastBlockUpTo32BytesShortStillMakesAWholeFrame) {
  for (const FrameCase& c : {FrameCase{0x1392, 2, 648, 486}, FrameCase{0x1393, 2, 648, 486}}) {
    SCOPED_TRACE(testing::Message() << std::hex << c.product);
    CmosCamera cam(c.product);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, c.res));
    ASSERT_GE(Nerilux_put_Option(cam.handle, NX_OPTION_RAW, 1), 0);
    ASSERT_EQ(1, vsim_fault(cam.id, VSIM_FAULT_LAST_BLOCK_SHORT, 32, 1));
    ImageEvents images;
    ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(cam.handle, ImageEvents::On, &images));
    ASSERT_TRUE(images.WaitForOne());
    std::vector<uint8_t> pixels(c.width * c.height);
    NxFrameInfoV4 info{};
    EXPECT_EQ(S_OK, Nerilux_PullImageV4(cam.handle, pixels.data(), 0, 8, 0, &info));
    const uint32_t badBlocks = cam.Dev().badBlocks;
    EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));
    EXPECT_EQ(c.width, info.width);
    EXPECT_EQ(c.height, info.height);
    std::vector<uint8_t> sent(pixels.size());
    ASSERT_EQ(1, vsim_render_frame(cam.id, 0, sent.data(), static_cast<uint32_t>(sent.size())));
    EXPECT_TRUE(pixels == sent);
    EXPECT_EQ(0u, badBlocks);
  }
}

}  // namespace u3cmos04900kpb_frames_test
}  // namespace vantrel::test
