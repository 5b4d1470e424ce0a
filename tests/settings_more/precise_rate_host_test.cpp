// The precise frame rate changed by the host while frames stream with
// automatic exposure on: the host's setter and the frame thread's exposure
// step both reach the rate and the last values sent to the device, so this
// runs under ThreadSanitizer too. ITCMOS02300KMA on a simulated board whose
// device pauses run on the simulator's clock and whose sensor sends frames
// unpaced, so even the lowest rate costs no real time.
#include "settings_more/more_host.h"

namespace vantrel::test {
namespace {

constexpr uint16_t kItcmos02300kma = 0x14E5;

class PreciseRate : public MoreHost {
 protected:
  void SetUp() override {
    setenv("VANTREL_SIM_CLOCK", "virtual", 1);
    MoreHost::SetUp();
    putOption_ = lib_.Bind<HRESULT(HNerilux, uint32_t, int32_t)>("Nerilux_put_Option");
    putAe_ = lib_.Bind<HRESULT(HNerilux, int32_t)>("Nerilux_put_AutoExpoEnable");
    putTarget_ = lib_.Bind<HRESULT(HNerilux, uint16_t)>("Nerilux_put_AutoExpoTarget");
  }
  void TearDown() override {
    MoreHost::TearDown();
    unsetenv("VANTREL_SIM_CLOCK");
  }

  HRESULT (*putOption_)(HNerilux, uint32_t, int32_t) = nullptr;
  HRESULT (*putAe_)(HNerilux, int32_t) = nullptr;
  HRESULT (*putTarget_)(HNerilux, uint16_t) = nullptr;
};

// The rate moves between the ends of the device's range and its middle
// while automatic exposure keeps stepping on a scene far from its target;
// every value is taken and reads back, and the frames keep coming.
TEST_F(PreciseRate, SetWhileStreamingWithAutoExposure) {
  HNerilux h = OpenModel(kItcmos02300kma, [](VsimConfig& c) { c.unpaced = 1; });
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  Recorder rec;
  StartPulling(h, rec);
  ASSERT_EQ(S_OK, putTarget_(h, 220));  // the simulated scene never gets there
  ASSERT_EQ(S_OK, putAe_(h, 1));

  int32_t low = 0, high = 0;
  ASSERT_EQ(S_OK, getOption_(h, NX_OPTION_MIN_PRECISE_FRAMERATE, &low));
  ASSERT_EQ(S_OK, getOption_(h, NX_OPTION_MAX_PRECISE_FRAMERATE, &high));
  ASSERT_LT(low, high);
  const int32_t rates[] = {low, high, low + (high - low) / 2};
  for (int round = 0; round < 8; ++round) {
    for (const int32_t rate : rates) {
      const HRESULT hr = putOption_(h, NX_OPTION_PRECISE_FRAMERATE, rate);
      EXPECT_TRUE(hr == S_OK || hr == S_FALSE) << rate << ": 0x" << std::hex << hr;
      int32_t seen = -1;
      EXPECT_EQ(S_OK, getOption_(h, NX_OPTION_PRECISE_FRAMERATE, &seen));
      EXPECT_EQ(rate, seen);
      Pull(h);
    }
  }
  EXPECT_EQ(S_OK, stop_(h));
}

}  // namespace
}  // namespace vantrel::test
