// Orientation, speed, frame-rate options and the factory defaults as a host
// reaches them: a copy of libvantrel.so bound by name and a simulated
// UCMOS00390KMA (monochrome 720 x 540, speeds 0..4, no precise frame rate,
// no bin/skip mode) that streams in pull mode.
#include <cstring>

#include "streaming/stream_host.h"

namespace vantrel::test {
namespace {

constexpr uint32_t kEventFactory = 0x8001;
constexpr uint32_t kFactoryOption = 31;

class GeometryHost : public StreamHost {
 protected:
  void SetUp() override {
    StreamHost::SetUp();
    putVFlip_ = lib_.Bind<HRESULT(HNerilux, int32_t)>("Nerilux_put_VFlip");
    getVFlip_ = lib_.Bind<HRESULT(HNerilux, int32_t*)>("Nerilux_get_VFlip");
    putHFlip_ = lib_.Bind<HRESULT(HNerilux, int32_t)>("Nerilux_put_HFlip");
    getHFlip_ = lib_.Bind<HRESULT(HNerilux, int32_t*)>("Nerilux_get_HFlip");
    putSpeed_ = lib_.Bind<HRESULT(HNerilux, uint16_t)>("Nerilux_put_Speed");
    getSpeed_ = lib_.Bind<HRESULT(HNerilux, uint16_t*)>("Nerilux_get_Speed");
    putOption_ = lib_.Bind<HRESULT(HNerilux, uint32_t, int32_t)>("Nerilux_put_Option");
    getOption_ = lib_.Bind<HRESULT(HNerilux, uint32_t, int32_t*)>("Nerilux_get_Option");
    putMode_ = lib_.Bind<HRESULT(HNerilux, int32_t)>("Nerilux_put_Mode");
    putRealTime_ = lib_.Bind<HRESULT(HNerilux, int32_t)>("Nerilux_put_RealTime");
    rawFormat_ = lib_.Bind<HRESULT(HNerilux, uint32_t*, uint32_t*)>("Nerilux_get_RawFormat");
  }

  struct Settings {
    int32_t vflip = -1, hflip = -1;
    uint16_t speed = 0xFFFF;
    bool operator==(const Settings& o) const { return vflip == o.vflip && hflip == o.hflip && speed == o.speed; }
  };
  Settings Read(HNerilux h) {
    Settings s;
    EXPECT_EQ(S_OK, getVFlip_(h, &s.vflip));
    EXPECT_EQ(S_OK, getHFlip_(h, &s.hflip));
    EXPECT_EQ(S_OK, getSpeed_(h, &s.speed));
    return s;
  }

  HRESULT (*putVFlip_)(HNerilux, int32_t) = nullptr;
  HRESULT (*getVFlip_)(HNerilux, int32_t*) = nullptr;
  HRESULT (*putHFlip_)(HNerilux, int32_t) = nullptr;
  HRESULT (*getHFlip_)(HNerilux, int32_t*) = nullptr;
  HRESULT (*putSpeed_)(HNerilux, uint16_t) = nullptr;
  HRESULT (*getSpeed_)(HNerilux, uint16_t*) = nullptr;
  HRESULT (*putOption_)(HNerilux, uint32_t, int32_t) = nullptr;
  HRESULT (*getOption_)(HNerilux, uint32_t, int32_t*) = nullptr;
  HRESULT (*putMode_)(HNerilux, int32_t) = nullptr;
  HRESULT (*putRealTime_)(HNerilux, int32_t) = nullptr;
  HRESULT (*rawFormat_)(HNerilux, uint32_t*, uint32_t*) = nullptr;
};

TEST_F(GeometryHost, FactoryDefaultsWhileStreamingRaiseTheEventAndComeBack) {
  Recorder rec;  // outlives the camera: events arrive until the close has joined its threads
  HNerilux h = OpenNew();
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  const Settings defaults = Read(h);
  ASSERT_EQ(S_OK, startPull_(h, Recorder::OnEvent, &rec));
  ASSERT_TRUE(rec.WaitFor([](Recorder& r) { return r.Saw(kEventImage); }));

  ASSERT_EQ(S_OK, putVFlip_(h, 1));
  ASSERT_EQ(S_OK, putHFlip_(h, 1));
  ASSERT_EQ(S_OK, putSpeed_(h, 100)) << "above the maximum: the maximum";
  uint16_t speed = 0;
  EXPECT_EQ(S_OK, getSpeed_(h, &speed));
  EXPECT_EQ(4, speed);
  ASSERT_FALSE(Read(h) == defaults);

  EXPECT_EQ(E_INVALIDARG, putOption_(h, kFactoryOption, 1));
  ASSERT_EQ(S_OK, putOption_(h, kFactoryOption, 0));
  EXPECT_TRUE(rec.WaitFor([](Recorder& r) { return r.Saw(kEventFactory); }));
  const Settings after = Read(h);
  EXPECT_TRUE(after == defaults) << "flips " << after.vflip << after.hflip << ", speed " << after.speed;
  // The stream carries on with new images.
  {
    std::lock_guard<std::mutex> lock(rec.mutex);
    rec.events.clear();
  }
  EXPECT_TRUE(rec.WaitFor([](Recorder& r) { return r.Saw(kEventImage); }));
}

TEST_F(GeometryHost, FeaturesTheModelLacksAndRefusedValues) {
  HNerilux h = OpenNew();
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  int32_t value = 0;
  for (uint32_t code : {44u, 45u, 46u, 50u}) EXPECT_EQ(E_NOTIMPL, getOption_(h, code, &value)) << code;
  EXPECT_EQ(E_NOTIMPL, putOption_(h, 45, 10));
  EXPECT_EQ(E_NOTIMPL, putOption_(h, 46, 50));
  EXPECT_EQ(E_NOTIMPL, putOption_(h, 44, 1)) << "only read";
  EXPECT_EQ(E_NOTIMPL, putMode_(h, 1));
  EXPECT_EQ(E_INVALIDARG, putRealTime_(h, 3));
  EXPECT_EQ(S_OK, putRealTime_(h, -1));
  EXPECT_EQ(S_FALSE, putRealTime_(h, -1));
  uint32_t fourcc = 0, bits = 0;
  ASSERT_EQ(S_OK, rawFormat_(h, &fourcc, &bits));
  EXPECT_EQ(0, std::memcmp(&fourcc, "YYYY", 4));
  EXPECT_EQ(8u, bits);
}

// The integer vignetting forms: the amount in degrees (the pipeline keeps
// 0.6 of the angle in radians), the midpoint in steps of 0.0025. Each goes
// through the pipeline's vignetting setter, which clamps the amount to
// +-100 and the midpoint to 0..0.25 and keeps the other value, and reads
// back truncated towards zero; a camera object without a pipeline (an
// accessory device) has none of them.
TEST_F(GeometryHost, VignettingIntegersGoThroughThePipeline) {
  using Put = HRESULT(HNerilux, int32_t);
  using Get = HRESULT(HNerilux, int32_t*);
  Put* putAmount = lib_.Bind<Put>("Nerilux_put_VignetAmountInt");
  Get* getAmount = lib_.Bind<Get>("Nerilux_get_VignetAmountInt");
  Put* putMidpoint = lib_.Bind<Put>("Nerilux_put_VignetMidPointInt");
  Get* getMidpoint = lib_.Bind<Get>("Nerilux_get_VignetMidPointInt");
  Put* putEnable = lib_.Bind<Put>("Nerilux_put_VignetEnable");
  HNerilux h = OpenNew();
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  const struct Case {
    int32_t amount, amountBack, midpoint, midpointBack;
  } cases[] = {
      {45, 45, 50, 50},        {180, 180, 100, 100},   {-90, -90, 10, 10},  // back as they went
      {30, 29, 29, 28},        {-30, -29, 58, 57},     {1, 0, 1, 1},        // truncated
      {20000, 9549, 400, 100}, {-20000, -9549, -1, 0}, {0, 0, 0, 0},        // clamped, then none
  };
  int32_t midpointBefore = 0;
  EXPECT_EQ(S_OK, getMidpoint(h, &midpointBefore));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.amount << ", " << c.midpoint);
    int32_t amount = -1, midpoint = -1;
    ASSERT_EQ(S_OK, putAmount(h, c.amount));
    ASSERT_EQ(S_OK, getAmount(h, &amount));
    EXPECT_EQ(c.amountBack, amount);
    ASSERT_EQ(S_OK, getMidpoint(h, &midpoint));
    EXPECT_EQ(midpointBefore, midpoint) << "the amount keeps the midpoint";
    ASSERT_EQ(S_OK, putMidpoint(h, c.midpoint));
    ASSERT_EQ(S_OK, getMidpoint(h, &midpoint));
    EXPECT_EQ(c.midpointBack, midpoint);
    ASSERT_EQ(S_OK, getAmount(h, &amount));
    EXPECT_EQ(c.amountBack, amount) << "the midpoint keeps the amount";
    midpointBefore = midpoint;
  }
  EXPECT_EQ(S_OK, getAmount(h, nullptr)) << "the out is optional";
  EXPECT_EQ(S_OK, getMidpoint(h, nullptr));

  // The amount reaches the frames once vignetting is on.
  Recorder rec;
  ASSERT_EQ(S_OK, startPull_(h, Recorder::OnEvent, &rec));
  ASSERT_EQ(S_OK, putEnable(h, 1));
  ASSERT_EQ(S_OK, putMidpoint(h, 100));
  int32_t backBuffers = 0;
  ASSERT_EQ(S_OK, getOption_(h, NX_OPTION_BACKEND_DEQUE_LENGTH, &backBuffers));
  // The frame after those on their way: one pipeline thread makes the frames
  // in turn, each waiting for a back buffer.
  const auto settled = [&] {
    std::vector<uint8_t> frame(size_t{720} * 540 * 3);
    for (int32_t i = 0; i < backBuffers + 2; ++i) {
      NxFrameInfoV3 info{};
      EXPECT_EQ(S_OK, waitImage_(h, 30000, frame.data(), 0, 24, 0, &info));
    }
    return frame;
  };
  const std::vector<uint8_t> plain = settled();
  ASSERT_EQ(S_OK, putAmount(h, 9000));
  EXPECT_NE(plain, settled());
  EXPECT_EQ(S_OK, stop_(h));

  HNerilux accessory = OpenNew(nullptr, false, 0x14D4);  // the LED light source
  ASSERT_NE(nullptr, accessory);
  CloseAtExit accessoryCloser{close_, accessory};
  int32_t value = 0;
  EXPECT_EQ(E_UNEXPECTED, putAmount(accessory, 45));
  EXPECT_EQ(E_UNEXPECTED, getAmount(accessory, &value));
  EXPECT_EQ(E_UNEXPECTED, putMidpoint(accessory, 50));
  EXPECT_EQ(E_UNEXPECTED, getMidpoint(accessory, &value));
}

// The region-mode slots are left to the device layer's default in every
// camera class.
TEST_F(GeometryHost, RoiModeIsNotImplemented) {
  HNerilux h = OpenNew();
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  int32_t mode = 0;
  uint32_t a = 0, b = 0;
  EXPECT_EQ(E_NOTIMPL, lib_.Bind<HRESULT(HNerilux, int32_t, uint32_t, uint32_t)>("Nerilux_put_RoiMode")(h, 1, 2, 3));
  EXPECT_EQ(E_NOTIMPL,
            lib_.Bind<HRESULT(HNerilux, int32_t*, uint32_t*, uint32_t*)>("Nerilux_get_RoiMode")(h, &mode, &a, &b));
}

}  // namespace
}  // namespace vantrel::test
