// The pull exports over a camera object with queued frames: which prefix of
// the frame information each form hands out, and the exports' own checks.
#include <functional>

#include "base/hresult.h"
#include "nerilux.h"
#include "pull/pull_fixture.h"

namespace vantrel {
namespace {

using test::kPullH;
using test::kPullW;
using test::PullFixture;

// Lets the tests queue frames straight into the fixture's camera object and pull them back through
// the exported C functions, so both sides work on the same queues.
class PullExports : public PullFixture {
 protected:
  // Only a cast of the fixture camera's own handle: no camera is opened here, so a test has
  // nothing to close.
  HNerilux h() { return reinterpret_cast<HNerilux>(c.handle()); }
};

// Non-zero on purpose: most of the expected record is zero, so a stray zero written past a prefix
// would go unseen over a zeroed record.
constexpr uint8_t kGuard = 0xCD;

// Each form copies its prefix of the record and not a byte more; the whole
// record keeps the library's internal words to itself.
TEST_F(PullExports, EachFormHandsOutItsPrefixOfTheRecord) {
  using Pull = std::function<HRESULT(HNerilux, void*, void*)>;
  // The lambdas bring exports with different parameters to one signature, and cast the untyped
  // record to the type each export expects. The byte counts are written out rather than taken from
  // sizeof, so a changed structure size shows up as a failure.
  const struct {
    const char* name;
    size_t bytes;
    Pull pull;
  } forms[] = {
      {"PullImageV2", 24,
       [](HNerilux h, void* b, void* r) { return Nerilux_PullImageV2(h, b, 24, static_cast<NxFrameInfoV2*>(r)); }},
      {"PullImageWithRowPitchV2", 24,
       [](HNerilux h, void* b, void* r) {
         // A pitch of -1 asks for packed rows, 18 bytes for this picture.
         return Nerilux_PullImageWithRowPitchV2(h, b, 24, -1, static_cast<NxFrameInfoV2*>(r));
       }},
      {"PullImageV3", 40,
       [](HNerilux h, void* b, void* r) {
         // The 0 before the depth selects the live queue; a 1 there selects stills.
         return Nerilux_PullImageV3(h, b, 0, 24, 0, static_cast<NxFrameInfoV3*>(r));
       }},
      {"WaitImageV3", 40,
       [](HNerilux h, void* b, void* r) {
         // The frame is queued beforehand, so the wait of 10 has nothing to wait for.
         return Nerilux_WaitImageV3(h, 10, b, 0, 24, 0, static_cast<NxFrameInfoV3*>(r));
       }},
      {"PullImageV4", 104,
       [](HNerilux h, void* b, void* r) {
         return Nerilux_PullImageV4(h, b, 0, 24, 0, static_cast<NxFrameInfoV4*>(r));
       }},
      {"WaitImageV4", 104,
       [](HNerilux h, void* b, void* r) {
         return Nerilux_WaitImageV4(h, 10, b, 0, 24, 0, static_cast<NxFrameInfoV4*>(r));
       }},
      {"DllPullImageExt", 112,
       [](HNerilux h, void* b, void* r) { return DllPullImageExt(h, b, 0, 24, 0, static_cast<NxFrameInfo*>(r)); }},
  };
  uint32_t seq = 10;
  for (const auto& f : forms) {
    SCOPED_TRACE(f.name);
    // A new number each round keeps an older record from passing. The fixture has three buffers
    // for seven forms, so the rounds also rely on each pull giving its buffer back.
    QueueLive(++seq);
    alignas(8) uint8_t record[sizeof(FrameInfo) + 16];
    std::memset(record, kGuard, sizeof record);
    uint8_t buf[64];
    ASSERT_EQ(S_OK, f.pull(h(), buf, record));
    // The brightness words stay zero here although the fixture fills them with 0x1111 and 0x2222,
    // so a prefix that reaches them must show them cleared.
    FrameInfo want{};
    want.width = kPullW;
    want.height = kPullH;
    want.flag = kInfoSeq;
    want.seq = seq;
    EXPECT_EQ(0, std::memcmp(record, &want, f.bytes));
    for (size_t i = f.bytes; i < sizeof record; ++i) ASSERT_EQ(kGuard, record[i]) << "byte " << i;
  }
}

TEST_F(PullExports, FirstFormsReportTheSizeAndMayOnlyPeek) {
  QueueLive(1);
  uint32_t w = 0, hh = 0;
  // Without a pixel buffer the call only peeks, and then both size pointers are required; with a
  // buffer, as further down, either may be null.
  EXPECT_EQ(S_OK, Nerilux_PullImage(h(), nullptr, 24, &w, &hh));
  EXPECT_EQ(kPullW, w);
  EXPECT_EQ(kPullH, hh);
  EXPECT_EQ(1u, o.backBuffers.UsedSize());
  EXPECT_EQ(E_INVALIDARG, Nerilux_PullImage(h(), nullptr, 24, &w, nullptr));
  uint8_t buf[64];
  w = hh = 0;
  EXPECT_EQ(S_OK, Nerilux_PullImageWithRowPitch(h(), buf, 24, 0, nullptr, &hh));
  EXPECT_EQ(0u, w);
  EXPECT_EQ(kPullH, hh);
  EXPECT_EQ(0u, o.backBuffers.UsedSize());
}

TEST_F(PullExports, StillFlagChoosesTheStillQueue) {
  QueueLive(1);
  QueueStill(7);
  NxFrameInfoV3 info{};
  uint8_t buf[64];
  EXPECT_EQ(S_OK, Nerilux_PullImageV3(h(), buf, 1, 24, 0, &info));
  EXPECT_EQ(7u, info.seq);
  // The pull above emptied the still queue, and the waiting live frame must not stand in for a
  // still.
  EXPECT_EQ(E_PENDING, Nerilux_PullStillImageV2(h(), buf, 24, nullptr));
  EXPECT_EQ(1u, o.backBuffers.UsedSize());
}

TEST_F(PullExports, NothingToFillOrNoHandleIsRefused) {
  QueueLive(1);
  // With neither pixels nor a record to fill, the exports answer E_INVALIDARG, where PullImage
  // called directly on the object answers E_POINTER.
  EXPECT_EQ(E_INVALIDARG, Nerilux_PullImageV2(h(), nullptr, 24, nullptr));
  EXPECT_EQ(E_INVALIDARG, Nerilux_PullImageV4(h(), nullptr, 0, 24, 0, nullptr));
  EXPECT_EQ(E_INVALIDARG, DllPullImageExt(h(), nullptr, 0, 24, 0, nullptr));
  uint8_t buf[64];
  EXPECT_EQ(E_INVALIDARG, Nerilux_PullImageV2(nullptr, buf, 24, nullptr));
  EXPECT_EQ(E_INVALIDARG, Nerilux_PullImage(nullptr, buf, 24, nullptr, nullptr));
  EXPECT_EQ(1u, o.backBuffers.UsedSize());
}

}  // namespace
}  // namespace vantrel
