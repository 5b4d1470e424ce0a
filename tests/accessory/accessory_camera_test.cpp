// The camera object of an accessory device: the filter wheel's option codes
// and the adapter's actions reach the device's own interface, everything
// else is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camera/accessory_interfaces.h"
#include "camera/test_camera.h"

namespace vantrel::test {
namespace {

// Stands in for the wheel's own interface. Both setters log name and value as text, so one
// comparison of calls checks order, arguments and that no other setter call arrived; the getters
// leave no entry.
class FakeWheel final : public IFILTERWHEEL {
 public:
  HRESULT SetPosition(int32_t value) override { return Log("SetPosition", value); }
  HRESULT GetPosition() override { return position; }
  HRESULT SetSlot(int32_t count) override { return Log("SetSlot", count); }
  int32_t GetSlot() override { return 7; }
  HRESULT Log(const char* name, int32_t v) {
    calls.push_back(std::string(name) + "(" + std::to_string(v) + ")");
    return S_OK;
  }
  // GetPosition has no output parameter: the slot travels in the result itself, so a test puts a
  // slot number, -1 or an error code here.
  HRESULT position = -1;
  std::vector<std::string> calls;
};

// Answers with S_FALSE and 99 instead of S_OK and 0, so a test can tell that both the result and
// the output are passed on from the adapter.
class FakeAdapter final : public IAAF {
 public:
  HRESULT Command(uint32_t action, uint32_t value, int32_t* out) override {
    last = {action, value};
    if (out) *out = 99;
    return S_FALSE;
  }
  std::pair<uint32_t, uint32_t> last{};
};

TEST(AccessoryCamera, FilterWheelOptionsReachTheWheel) {
  TestCamera cam(modelflag::kFilterWheel);
  FakeWheel wheel;
  EXPECT_EQ(E_NOTIMPL, cam.handle()->put_Option(72, 5)) << "no wheel attached";
  cam.impl->filterWheel = &wheel;
  EXPECT_EQ(S_OK, cam.handle()->put_Option(72, 5));
  EXPECT_EQ(S_OK, cam.handle()->put_Option(73, 0x103));
  EXPECT_EQ(E_NOTIMPL, cam.handle()->put_Option(74, 1));
  // 0x103 arrives as 259, so the upper bits survive the way to the wheel. The two refused calls
  // left no entry.
  EXPECT_EQ((std::vector<std::string>{"SetSlot(5)", "SetPosition(259)"}), wheel.calls);

  // Option 73 turns the wheel's result into a value. As an HRESULT, -1 is negative and would count
  // as a failure, yet it must come back as S_OK with value -1, while E_FAIL stays an error.
  const struct {
    uint32_t option;
    HRESULT reported;
    HRESULT hr;
    int32_t value;
  } reads[] = {
      {72, 0, S_OK, 7}, {73, -1, S_OK, -1},  // not yet at the commanded slot
      {73, 3, S_OK, 3}, {73, E_FAIL, E_FAIL, 0}, {1, 0, E_NOTIMPL, 0},
  };
  for (const auto& r : reads) {
    SCOPED_TRACE(r.option);
    wheel.position = r.reported;
    int32_t v = 0;
    EXPECT_EQ(r.hr, cam.handle()->get_Option(r.option, &v));
    EXPECT_EQ(r.value, v);
  }
  int32_t v = 0;
  EXPECT_EQ(E_NOTIMPL, cam.handle()->AAF(2, 0, &v)) << "a wheel is no focus adapter";
}

TEST(AccessoryCamera, AdapterActionsReachTheAdapter) {
  TestCamera cam(modelflag::kAaf);
  FakeAdapter adapter;
  int32_t out = 0;
  EXPECT_EQ(E_NOTIMPL, cam.handle()->AAF(2, 0, &out)) << "no adapter attached";
  cam.impl->focusAdapter = &adapter;
  EXPECT_EQ(S_FALSE, cam.handle()->AAF(27, 60000, &out));
  EXPECT_EQ((std::pair<uint32_t, uint32_t>{27, 60000}), adapter.last);
  EXPECT_EQ(99, out);
  EXPECT_EQ(E_NOTIMPL, cam.handle()->put_Option(72, 5)) << "an adapter has no slots";

  TestCamera camera;
  EXPECT_EQ(E_NOTIMPL, camera.handle()->AAF(2, 0, &out));
}

}  // namespace
}  // namespace vantrel::test
