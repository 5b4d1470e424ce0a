// The streaming exports against a recording camera: which of the start
// slot's eleven positions each start form fills, the callback checks, and
// the stop, pause, snap and trigger forms.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "exports/recording_camera.h"

namespace vantrel::test {
namespace {

using ::testing::ElementsAre;

void HostDataV1(const void*, const NxBitmapHeader*, int32_t, void*) {}
void HostDataV2(const void*, const NxFrameInfoV2*, int32_t, void*) {}
void HostDataV4(const void*, const NxFrameInfo*, int32_t, void*) {}
void HostEvent(uint32_t, void*) {}
void HostEventExt(uint32_t, const void*, uint32_t, void*) {}

int dataCtx;
int eventCtx;
NxPoster window;

// The start slot's positions, 1 to 11, for a row to fill in.
enum Position {
  kDataV1 = 1,
  kDataV2,
  kDataV4,
  kDataExt,
  kBufferFn,
  kDataCtx,
  kEvent,
  kEventExt,
  kEventCtx,
  kWindow,
  kMessage,
};

struct Filled {
  Position at;
  int64_t value;
};

SlotCall StartCall(std::initializer_list<Filled> filled) {
  SlotCall call{"Start", std::vector<int64_t>(11, 0)};
  for (const Filled& f : filled) call.args[f.at - 1] = f.value;
  return call;
}

// Each start form fills its own positions and passes null in all others.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Starts, Dispatched,
    ::testing::Values(
        Dispatch{"PushMode",
                 [](HNerilux h) { return Nerilux_StartPushMode(h, HostDataV1, &dataCtx); },
                 StartCall({{kDataV1, Arg(&HostDataV1)}, {kDataCtx, Arg(&dataCtx)}})},
        Dispatch{"PushModeV2",
                 [](HNerilux h) { return Nerilux_StartPushModeV2(h, HostDataV2, &dataCtx); },
                 StartCall({{kDataV2, Arg(&HostDataV2)}, {kDataCtx, Arg(&dataCtx)}})},
        Dispatch{"PushModeV3",
                 [](HNerilux h) {
                   return Nerilux_StartPushModeV3(h, HostDataV2, &dataCtx, HostEvent, &eventCtx);
                 },
                 StartCall({{kDataV2, Arg(&HostDataV2)},
                            {kDataCtx, Arg(&dataCtx)},
                            {kEvent, Arg(&HostEvent)},
                            {kEventCtx, Arg(&eventCtx)}})},
        Dispatch{"PushModeV3WithoutEvents",
                 [](HNerilux h) { return Nerilux_StartPushModeV3(h, HostDataV2, &dataCtx, nullptr, nullptr); },
                 StartCall({{kDataV2, Arg(&HostDataV2)}, {kDataCtx, Arg(&dataCtx)}})},
        Dispatch{"PushModeV4",
                 [](HNerilux h) {
                   return Nerilux_StartPushModeV4(h, HostDataV4, &dataCtx, HostEvent, &eventCtx);
                 },
                 StartCall({{kDataV4, Arg(&HostDataV4)},
                            {kDataCtx, Arg(&dataCtx)},
                            {kEvent, Arg(&HostEvent)},
                            {kEventCtx, Arg(&eventCtx)}})},
        Dispatch{"PullModeWithCallback",
                 [](HNerilux h) { return Nerilux_StartPullModeWithCallback(h, HostEvent, &eventCtx); },
                 StartCall({{kEvent, Arg(&HostEvent)}, {kEventCtx, Arg(&eventCtx)}})},
        Dispatch{"DllPullModeWithCallback",
                 [](HNerilux h) { return DllStartPullModeWithCallback(h, HostEvent, &eventCtx); },
                 StartCall({{kEvent, Arg(&HostEvent)}, {kEventCtx, Arg(&eventCtx)}})},
        Dispatch{"DllPullModeWithCallbackExt",
                 [](HNerilux h) { return DllStartPullModeWithCallbackExt(h, HostEventExt, &eventCtx); },
                 StartCall({{kEventExt, Arg(&HostEventExt)}, {kEventCtx, Arg(&eventCtx)}})},
        Dispatch{"PullModeWithWndMsg",
                 [](HNerilux h) { return Nerilux_StartPullModeWithWndMsg(h, &window, 0x8001); },
                 StartCall({{kWindow, Arg(&window)}, {kMessage, 0x8001}})}),
    CaseName{});
// clang-format on

// Each start form refuses the arguments its own check names.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Starts, Refused,
    ::testing::Values(
        Dispatch{"PushModeNullData", [](HNerilux h) { return Nerilux_StartPushMode(h, nullptr, &dataCtx); }, {}},
        Dispatch{"PushModeV2NullData", [](HNerilux h) { return Nerilux_StartPushModeV2(h, nullptr, &dataCtx); }, {}},
        Dispatch{"PushModeV3NullData",
                 [](HNerilux h) { return Nerilux_StartPushModeV3(h, nullptr, &dataCtx, HostEvent, &eventCtx); },
                 {}},
        Dispatch{"PushModeV4NullData",
                 [](HNerilux h) { return Nerilux_StartPushModeV4(h, nullptr, &dataCtx, HostEvent, &eventCtx); },
                 {}},
        Dispatch{"DllPullModeWithCallbackExtNull",
                 [](HNerilux h) { return DllStartPullModeWithCallbackExt(h, nullptr, &eventCtx); }, {}},
        Dispatch{"WndMsgNullWindow", [](HNerilux h) { return Nerilux_StartPullModeWithWndMsg(h, nullptr, 0x8001); },
                 {}},
        Dispatch{"WndMsgMessageZero", [](HNerilux h) { return Nerilux_StartPullModeWithWndMsg(h, &window, 0); },
                 {}}),
    CaseName{});
// clang-format on

// Pull mode without a host callback still starts with an event callback
// (one that does nothing), and the context goes along unchanged.
TEST(PullModeStart, NullCallbackBecomesOneThatDoesNothing) {
  for (auto start : {&Nerilux_StartPullModeWithCallback, &DllStartPullModeWithCallback}) {
    RecordingCamera cam;
    ASSERT_EQ(start(cam.handle(), nullptr, &eventCtx), S_OK);
    ASSERT_EQ(cam.log.calls.size(), 1u);
    const SlotCall& call = cam.log.calls[0];
    const int64_t event = call.args[kEvent - 1];
    ASSERT_NE(event, 0) << "pull mode needs an event callback in its position";
    EXPECT_EQ(call, StartCall({{kEvent, event}, {kEventCtx, Arg(&eventCtx)}}));
    // The stand-in is safe to call with anything.
    reinterpret_cast<EventCallback>(static_cast<intptr_t>(event))(1, nullptr);
  }
}

struct StreamCase {
  const char* name;
  std::function<HRESULT(HNerilux)> call;
  HRESULT expected;
  SlotCall reaches;
};
void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.name; }

class StreamControls : public ::testing::TestWithParam<StreamCase> {};

// Stop and Close have no answer of their own (Stop's export answers S_OK);
// the other slots answer E_FAIL here, which must come back unchanged.
TEST_P(StreamControls, ReachTheirSlot) {
  RecordingCamera cam;
  for (const char* slot : {"Snap", "Pause", "Trigger", "Flush"}) cam.log.results[slot] = E_FAIL;
  EXPECT_EQ(GetParam().call(cam.handle()), GetParam().expected);
  EXPECT_THAT(cam.log.calls, ElementsAre(GetParam().reaches));
}

INSTANTIATE_TEST_SUITE_P(
    Dispatch, StreamControls,
    ::testing::Values(
        StreamCase{"Stop", [](HNerilux h) { return Nerilux_Stop(h); }, S_OK, {"Stop", {}}},
        StreamCase{"Close",
                   [](HNerilux h) {
                     Nerilux_Close(h);
                     return S_OK;
                   },
                   S_OK,
                   {"Close", {}}},
        StreamCase{"PauseOn", [](HNerilux h) { return Nerilux_Pause(h, 7); }, E_FAIL, {"Pause", {1}}},
        StreamCase{"PauseNegative", [](HNerilux h) { return Nerilux_Pause(h, -1); }, E_FAIL, {"Pause", {1}}},
        StreamCase{"PauseBitsAboveAByte", [](HNerilux h) { return Nerilux_Pause(h, 0x100); }, E_FAIL, {"Pause", {1}}},
        StreamCase{"PauseOff", [](HNerilux h) { return Nerilux_Pause(h, 0); }, E_FAIL, {"Pause", {0}}},
        StreamCase{"Snap", [](HNerilux h) { return Nerilux_Snap(h, 2); }, E_FAIL, {"Snap", {2, 1, 0, 0}}},
        StreamCase{"SnapN", [](HNerilux h) { return Nerilux_SnapN(h, 2, 5); }, E_FAIL, {"Snap", {2, 5, 0, 0}}},
        StreamCase{"SnapR", [](HNerilux h) { return Nerilux_SnapR(h, 2, 5); }, E_FAIL, {"Snap", {2, 5, 1, 0}}},
        StreamCase{"Trigger", [](HNerilux h) { return Nerilux_Trigger(h, 0xFFFF); }, E_FAIL, {"Trigger", {0xFFFF}}},
        StreamCase{"Flush", [](HNerilux h) { return Nerilux_Flush(h); }, E_FAIL, {"Flush", {}}}),
    CaseName{});

}  // namespace
}  // namespace vantrel::test
