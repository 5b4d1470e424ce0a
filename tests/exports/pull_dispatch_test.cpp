// The pull exports against a recording camera: which slot and time-out each
// form uses, the zeroed frame-information record of the export's own, and
// how much of it reaches the host, and only on success.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>

#include "exports/recording_camera.h"

namespace vantrel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int32_t kBits = 24;
constexpr int32_t kPitch = 7680;
constexpr uint32_t kWait = 250;
constexpr uint8_t kUntouched = 0xEE;

// A host's information record, larger than any form's, so a copy that runs
// past its form shows in the bytes after it.
struct HostRecord {
  HostRecord() { bytes.fill(kUntouched); }
  void* get() { return bytes.data(); }
  // How many leading bytes hold the slot's pattern; every later byte must
  // be untouched for the answer to count.
  size_t CopiedBytes() const {
    const FrameInfo pattern = PatternRecord();
    const auto* expected = reinterpret_cast<const uint8_t*>(&pattern);
    size_t n = 0;
    while (n < sizeof pattern && bytes[n] == expected[n]) ++n;
    for (size_t i = n; i < bytes.size(); ++i)
      if (bytes[i] != kUntouched) return SIZE_MAX;
    return n;
  }
  alignas(8) std::array<uint8_t, sizeof(FrameInfo) + 16> bytes;
};

// The forms that hand out a prefix of the record.
struct InfoPull {
  const char* name;
  std::function<HRESULT(HNerilux, void* buffer, void* info)> pull;
  const char* slot;
  uint32_t wait;
  int32_t rowPitch;
  size_t copied;     // bytes of the record the host receives
  bool needsTarget;  // a null buffer with a null record is refused
};
void PrintTo(const InfoPull& c, std::ostream* os) { *os << c.name; }

class InfoPulls : public ::testing::TestWithParam<InfoPull> {
 protected:
  SlotCall Expected(void* buffer) const {
    return {GetParam().slot, {GetParam().wait, Arg(buffer), kBits, GetParam().rowPitch}};
  }
  RecordingCamera cam;
  uint8_t frame[16] = {};
};

TEST_P(InfoPulls, SuccessHandsOutTheFormsPrefixOfAZeroedRecord) {
  for (const HRESULT answer : {S_OK, S_FALSE}) {
    cam.log.calls.clear();
    cam.log.results[GetParam().slot] = answer;
    HostRecord out;
    EXPECT_EQ(GetParam().pull(cam.handle(), frame, out.get()), answer);
    EXPECT_THAT(cam.log.calls, ElementsAre(Expected(frame)));
    ASSERT_NE(cam.lastRecord, nullptr);
    EXPECT_NE(static_cast<void*>(cam.lastRecord), out.get()) << "the slot fills the export's own record";
    EXPECT_TRUE(cam.recordArrivedZeroed);
    EXPECT_EQ(out.CopiedBytes(), GetParam().copied) << "answer " << answer;
  }
}

TEST_P(InfoPulls, FailureLeavesTheHostsRecordAlone) {
  cam.log.results[GetParam().slot] = E_FAIL;
  HostRecord out;
  EXPECT_EQ(GetParam().pull(cam.handle(), frame, out.get()), E_FAIL);
  EXPECT_THAT(cam.log.calls, ElementsAre(Expected(frame)));
  EXPECT_EQ(out.CopiedBytes(), 0u);
}

TEST_P(InfoPulls, WithoutAnInfoPointerTheSlotGetsNoRecord) {
  cam.lastRecord = reinterpret_cast<FrameInfo*>(&cam);  // anything but null
  EXPECT_EQ(GetParam().pull(cam.handle(), frame, nullptr), S_OK);
  EXPECT_THAT(cam.log.calls, ElementsAre(Expected(frame)));
  EXPECT_EQ(cam.lastRecord, nullptr);
}

TEST_P(InfoPulls, WithoutABufferOnlyTheInformationIsPulled) {
  HostRecord out;
  EXPECT_EQ(GetParam().pull(cam.handle(), nullptr, out.get()), S_OK);
  EXPECT_THAT(cam.log.calls, ElementsAre(Expected(nullptr)));
  EXPECT_EQ(out.CopiedBytes(), GetParam().copied);
}

TEST_P(InfoPulls, WithNeitherBufferNorRecord) {
  const HRESULT hr = GetParam().pull(cam.handle(), nullptr, nullptr);
  if (GetParam().needsTarget) {
    EXPECT_EQ(hr, E_INVALIDARG);
    EXPECT_THAT(cam.log.calls, IsEmpty());
  } else {
    EXPECT_EQ(hr, S_OK);
    EXPECT_THAT(cam.log.calls, ElementsAre(Expected(nullptr)));
  }
}

template <typename T>
T* As(void* p) {
  return static_cast<T*>(p);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Dispatch, InfoPulls,
    ::testing::Values(
        InfoPull{"PullImageV2",
                 [](HNerilux h, void* b, void* i) { return Nerilux_PullImageV2(h, b, kBits, As<NxFrameInfoV2>(i)); },
                 "PullImage", 0, 0, 24, true},
        InfoPull{"PullImageWithRowPitchV2",
                 [](HNerilux h, void* b, void* i) {
                   return Nerilux_PullImageWithRowPitchV2(h, b, kBits, kPitch, As<NxFrameInfoV2>(i));
                 },
                 "PullImage", 0, kPitch, 24, true},
        InfoPull{"DllPullImageWithRowPitchV2",
                 [](HNerilux h, void* b, void* i) {
                   return DllPullImageWithRowPitchV2(h, b, kBits, kPitch, As<NxFrameInfoV2>(i));
                 },
                 "PullImage", 0, kPitch, 24, true},
        InfoPull{"PullStillImageV2",
                 [](HNerilux h, void* b, void* i) {
                   return Nerilux_PullStillImageV2(h, b, kBits, As<NxFrameInfoV2>(i));
                 },
                 "PullStillImage", 0, 0, 24, true},
        InfoPull{"PullStillImageWithRowPitchV2",
                 [](HNerilux h, void* b, void* i) {
                   return Nerilux_PullStillImageWithRowPitchV2(h, b, kBits, kPitch, As<NxFrameInfoV2>(i));
                 },
                 "PullStillImage", 0, kPitch, 24, true},
        InfoPull{"PullImageV3Live",
                 [](HNerilux h, void* b, void* i) {
                   return Nerilux_PullImageV3(h, b, 0, kBits, kPitch, As<NxFrameInfoV3>(i));
                 },
                 "PullImage", 0, kPitch, 40, true},
        InfoPull{"PullImageV3Still",
                 [](HNerilux h, void* b, void* i) {
                   return Nerilux_PullImageV3(h, b, 7, kBits, kPitch, As<NxFrameInfoV3>(i));
                 },
                 "PullStillImage", 0, kPitch, 40, true},
        InfoPull{"DllPullImageV3Still",
                 [](HNerilux h, void* b, void* i) {
                   return DllPullImageV3(h, b, 1, kBits, kPitch, As<NxFrameInfoV3>(i));
                 },
                 "PullStillImage", 0, kPitch, 40, true},
        InfoPull{"WaitImageV3Live",
                 [](HNerilux h, void* b, void* i) {
                   return Nerilux_WaitImageV3(h, kWait, b, 0, kBits, kPitch, As<NxFrameInfoV3>(i));
                 },
                 "PullImage", kWait, kPitch, 40, true},
        InfoPull{"WaitImageV3Still",
                 [](HNerilux h, void* b, void* i) {
                   return Nerilux_WaitImageV3(h, kWait, b, 1, kBits, kPitch, As<NxFrameInfoV3>(i));
                 },
                 "PullStillImage", kWait, kPitch, 40, true},
        InfoPull{"PullImageV4Live",
                 [](HNerilux h, void* b, void* i) {
                   return Nerilux_PullImageV4(h, b, 0, kBits, kPitch, As<NxFrameInfoV4>(i));
                 },
                 "PullImage", 0, kPitch, 104, true},
        InfoPull{"DllPullImageV4Still",
                 [](HNerilux h, void* b, void* i) {
                   return DllPullImageV4(h, b, -1, kBits, kPitch, As<NxFrameInfoV4>(i));
                 },
                 "PullStillImage", 0, kPitch, 104, true},
        InfoPull{"WaitImageV4Live",
                 [](HNerilux h, void* b, void* i) {
                   return Nerilux_WaitImageV4(h, kWait, b, 0, kBits, kPitch, As<NxFrameInfoV4>(i));
                 },
                 "PullImage", kWait, kPitch, 104, true},
        InfoPull{"WaitImageV4Still",
                 [](HNerilux h, void* b, void* i) {
                   return Nerilux_WaitImageV4(h, kWait, b, 1, kBits, kPitch, As<NxFrameInfoV4>(i));
                 },
                 "PullStillImage", kWait, kPitch, 104, true},
        InfoPull{"TriggerSync",
                 [](HNerilux h, void* b, void* i) {
                   return Nerilux_TriggerSync(h, kWait, b, kBits, kPitch, As<NxFrameInfoV3>(i));
                 },
                 "TriggerSync", kWait, kPitch, 40, false},
        InfoPull{"TriggerSyncV4",
                 [](HNerilux h, void* b, void* i) {
                   return Nerilux_TriggerSyncV4(h, kWait, b, kBits, kPitch, As<NxFrameInfoV4>(i));
                 },
                 "TriggerSync", kWait, kPitch, 104, false}),
    CaseName{});
// clang-format on

// The first forms report the frame size through two optional outs.
struct SizePull {
  const char* name;
  std::function<HRESULT(HNerilux, void* buffer, uint32_t* width, uint32_t* height)> pull;
  const char* slot;
  int32_t rowPitch;
};
void PrintTo(const SizePull& c, std::ostream* os) { *os << c.name; }

class SizePulls : public ::testing::TestWithParam<SizePull> {
 protected:
  SlotCall Expected(void* buffer) const { return {GetParam().slot, {0, Arg(buffer), kBits, GetParam().rowPitch}}; }
  RecordingCamera cam;
  uint8_t frame[16] = {};
  const FrameInfo pattern = PatternRecord();
  uint32_t width = 11;
  uint32_t height = 22;
};

TEST_P(SizePulls, SuccessReportsTheSizeThroughTheGivenOuts) {
  cam.log.results[GetParam().slot] = S_FALSE;
  EXPECT_EQ(GetParam().pull(cam.handle(), frame, &width, &height), S_FALSE);
  EXPECT_THAT(cam.log.calls, ElementsAre(Expected(frame)));
  EXPECT_TRUE(cam.recordArrivedZeroed);
  EXPECT_EQ(width, pattern.width);
  EXPECT_EQ(height, pattern.height);
}

TEST_P(SizePulls, EachOutIsWrittenOnlyWhenGiven) {
  EXPECT_EQ(GetParam().pull(cam.handle(), frame, &width, nullptr), S_OK);
  EXPECT_EQ(width, pattern.width);
  EXPECT_EQ(GetParam().pull(cam.handle(), frame, nullptr, &height), S_OK);
  EXPECT_EQ(height, pattern.height);
  // With no out at all the slot still gets the record to fill.
  cam.lastRecord = nullptr;
  EXPECT_EQ(GetParam().pull(cam.handle(), frame, nullptr, nullptr), S_OK);
  EXPECT_NE(cam.lastRecord, nullptr);
  EXPECT_EQ(cam.log.calls.size(), 3u);
}

TEST_P(SizePulls, FailureLeavesTheOutsAlone) {
  cam.log.results[GetParam().slot] = E_FAIL;
  EXPECT_EQ(GetParam().pull(cam.handle(), frame, &width, &height), E_FAIL);
  EXPECT_EQ(width, 11u);
  EXPECT_EQ(height, 22u);
}

// Without a buffer the pull is a size query, which needs both outs.
TEST_P(SizePulls, WithoutABufferBothOutsAreNeeded) {
  EXPECT_EQ(GetParam().pull(cam.handle(), nullptr, &width, &height), S_OK);
  EXPECT_THAT(cam.log.calls, ElementsAre(Expected(nullptr)));
  EXPECT_EQ(width, pattern.width);
  EXPECT_EQ(height, pattern.height);

  cam.log.calls.clear();
  EXPECT_EQ(GetParam().pull(cam.handle(), nullptr, &width, nullptr), E_INVALIDARG);
  EXPECT_EQ(GetParam().pull(cam.handle(), nullptr, nullptr, &height), E_INVALIDARG);
  EXPECT_EQ(GetParam().pull(cam.handle(), nullptr, nullptr, nullptr), E_INVALIDARG);
  EXPECT_THAT(cam.log.calls, IsEmpty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Dispatch, SizePulls,
    ::testing::Values(
        SizePull{"PullImage",
                 [](HNerilux h, void* b, uint32_t* w, uint32_t* ht) { return Nerilux_PullImage(h, b, kBits, w, ht); },
                 "PullImage", 0},
        SizePull{"PullImageWithRowPitch",
                 [](HNerilux h, void* b, uint32_t* w, uint32_t* ht) {
                   return Nerilux_PullImageWithRowPitch(h, b, kBits, kPitch, w, ht);
                 },
                 "PullImage", kPitch},
        SizePull{"PullStillImage",
                 [](HNerilux h, void* b, uint32_t* w, uint32_t* ht) {
                   return Nerilux_PullStillImage(h, b, kBits, w, ht);
                 },
                 "PullStillImage", 0},
        SizePull{"PullStillImageWithRowPitch",
                 [](HNerilux h, void* b, uint32_t* w, uint32_t* ht) {
                   return Nerilux_PullStillImageWithRowPitch(h, b, kBits, kPitch, w, ht);
                 },
                 "PullStillImage", kPitch}),
    CaseName{});
// clang-format on

// The extended form asks the slot for a record of the export's own and hands
// the host all of it, so the library's internal words never reach the host.
TEST(ExtendedPull, TheSlotFillsARecordOfTheExportsOwn) {
  RecordingCamera cam;
  cam.log.results["PullStillImage"] = E_FAIL;
  NxFrameInfo info;
  uint8_t frame[16] = {};
  EXPECT_EQ(DllPullImageExt(cam.handle(), frame, 1, kBits, kPitch, &info), E_FAIL);
  EXPECT_NE(cam.lastRecord, nullptr);
  EXPECT_NE(static_cast<void*>(cam.lastRecord), static_cast<void*>(&info));
  EXPECT_EQ(DllPullImageExt(cam.handle(), nullptr, 0, kBits, kPitch, &info), S_OK);
  EXPECT_NE(cam.lastRecord, nullptr);
  EXPECT_EQ(DllPullImageExt(cam.handle(), frame, 0, kBits, kPitch, nullptr), S_OK);
  EXPECT_EQ(cam.lastRecord, nullptr);
  EXPECT_THAT(cam.log.calls, ElementsAre(SlotCall{"PullStillImage", {0, Arg(frame), kBits, kPitch}},
                                         SlotCall{"PullImage", {0, 0, kBits, kPitch}},
                                         SlotCall{"PullImage", {0, Arg(frame), kBits, kPitch}}));

  cam.log.calls.clear();
  EXPECT_EQ(DllPullImageExt(cam.handle(), nullptr, 0, kBits, kPitch, nullptr), E_INVALIDARG);
  EXPECT_THAT(cam.log.calls, IsEmpty());
}

}  // namespace
}  // namespace vantrel::test
