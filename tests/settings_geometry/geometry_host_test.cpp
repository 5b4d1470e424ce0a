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

}  // namespace
}  // namespace vantrel::test
