#include <gtest/gtest.h>

#include <thread>

#include "base/hresult.h"
#include "test_camera.h"

namespace vantrel {
namespace {

using test::TestCamera;
using namespace modelflag;

TEST(CameraObjectQuery, EachIdentifierGivesItsTable) {
  TestCamera c;
  BaseImpl* o = c.impl;
  const struct {
    const GUID* iid;
    void* expected;
  } cases[] = {
      {&IID_IUnknown, static_cast<ICam*>(o)},           {&IID_ICam, static_cast<ICam*>(o)},
      {&IID_IStillImage, static_cast<IStillImage*>(o)}, {&IID_ISerialNumber, static_cast<ISerialNumber*>(o)},
      {&IID_IInternal, static_cast<IInternal*>(o)},     {&IID_IPreset, static_cast<IPreset*>(o)},
      {&IID_IVersion, static_cast<IVersion*>(o)},       {&IID_IST4, static_cast<IST4*>(o)},
      {&IID_IUpdate, static_cast<IUpdate*>(o)},
  };
  for (const auto& tc : cases) {
    void* out = nullptr;
    EXPECT_EQ(S_OK, c.handle()->QueryInterface(*tc.iid, &out));
    EXPECT_EQ(tc.expected, out);
  }
  // The secondary tables are distinct from the handle.
  void* still = nullptr;
  c.handle()->QueryInterface(IID_IStillImage, &still);
  EXPECT_NE(static_cast<void*>(c.handle()), still);
}

TEST(CameraObjectQuery, UnknownIdentifierClearsOutAndFails) {
  TestCamera c;
  const GUID unknown = {0x12345678, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8}};
  void* out = reinterpret_cast<void*>(0x1);
  EXPECT_EQ(E_NOINTERFACE, c.handle()->QueryInterface(unknown, &out));
  EXPECT_EQ(nullptr, out);
  EXPECT_EQ(static_cast<HRESULT>(0x80004002u), E_NOINTERFACE);
  EXPECT_EQ(E_POINTER, c.handle()->QueryInterface(IID_ICam, nullptr));
}

TEST(CameraObjectQuery, SecondaryTablesShareTheObjectsLookup) {
  TestCamera c;
  void* still = nullptr;
  c.handle()->QueryInterface(IID_IStillImage, &still);
  void* cam = nullptr;
  EXPECT_EQ(S_OK, static_cast<IStillImage*>(still)->QueryInterface(IID_ICam, &cam));
  EXPECT_EQ(static_cast<void*>(c.handle()), cam);
  EXPECT_EQ(2u, static_cast<IStillImage*>(still)->AddRef());
}

TEST(CameraObjectQuery, AddRefAndReleaseAlwaysAnswerTwo) {
  TestCamera c;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(2u, c.handle()->AddRef());
    EXPECT_EQ(2u, c.handle()->Release());
  }
  for (int i = 0; i < 5; ++i) EXPECT_EQ(2u, c.handle()->Release());
  EXPECT_EQ(3, c.handle()->get_ResolutionNumber());  // still alive
}

TEST(CameraObjectConstruction, Defaults) {
  TestCamera c;
  const BaseImpl& o = *c.impl;
  EXPECT_FALSE(o.started);
  EXPECT_EQ(0, o.grabState.load());
  EXPECT_EQ(0, o.pipelineState.load());
  EXPECT_EQ(1, o.grabStatus);
  EXPECT_EQ(1u, o.threadPriority);
  EXPECT_TRUE(o.saveCfgAtStop);
  EXPECT_FALSE(o.callbackThreadOn);
  EXPECT_EQ(1001, o.cachedTemperature);
  EXPECT_EQ(0xFFFFFFFFu, o.lastSeq);
  EXPECT_NE(nullptr, o.deviceEvent);
  EXPECT_NE(nullptr, o.grabInterruptEvent);
  EXPECT_FALSE(o.deviceEvent->IsSet());
  EXPECT_NE(nullptr, o.triggerEvent);
  EXPECT_EQ(nullptr, o.triggerSyncEvent);
  EXPECT_NE(nullptr, o.rateRing);
  EXPECT_EQ(4u, o.frontCount);
  EXPECT_EQ(3u, o.backCount);
}

TEST(CameraObjectConstruction, ModelFlagsChooseThreadAndTriggerDefaults) {
  TestCamera gige(kGige1);
  EXPECT_TRUE(gige.impl->callbackThreadOn);
  TestCamera triggers(kTriggerSoftware);
  EXPECT_EQ(nullptr, triggers.impl->triggerEvent);
}

TEST(CameraObjectProperties, ModelRecordReads) {
  TestCamera c(kMono | kFan);
  ICam* h = c.handle();
  EXPECT_EQ(3, h->get_MaxSpeed());
  EXPECT_EQ(3, h->get_ResolutionNumber());
  EXPECT_EQ(12, h->get_MaxBitDepth());
  EXPECT_EQ(1, h->get_Field());
  EXPECT_EQ(2, h->get_FanMaxSpeed());
  EXPECT_EQ(S_OK, h->get_MonoMode());
  EXPECT_EQ(&c.row.model, h->query_Model());
  uint64_t flag = 0;
  EXPECT_EQ(S_OK, h->get_ModelFlag(&flag));
  EXPECT_EQ(kMono | kFan, flag);
  EXPECT_EQ(E_POINTER, h->get_ModelFlag(nullptr));
  uint16_t mn = 0, mx = 0, df = 0;
  EXPECT_EQ(S_OK, h->get_ExpoAGainRange(&mn, &mx, &df));
  EXPECT_EQ(100, mn);
  EXPECT_EQ(5000, mx);
  EXPECT_EQ(S_OK, h->get_ExpoAGainRange(nullptr, nullptr, nullptr));

  TestCamera colour;
  EXPECT_EQ(S_FALSE, colour.handle()->get_MonoMode());
  EXPECT_EQ(E_NOTIMPL, colour.handle()->get_FanMaxSpeed());
}

TEST(CameraObjectProperties, ResolutionTable) {
  TestCamera c;
  ICam* h = c.handle();
  int32_t w = 0, ht = 0;
  EXPECT_EQ(S_OK, h->get_Resolution(2, &w, &ht));
  EXPECT_EQ(1280, w);
  EXPECT_EQ(720, ht);
  EXPECT_EQ(S_OK, h->get_Resolution(1, nullptr, nullptr));
  EXPECT_EQ(E_INVALIDARG, h->get_Resolution(3, &w, &ht));
  int32_t num = 0, den = 0;
  EXPECT_EQ(S_OK, h->get_ResolutionRatio(2, &num, &den));
  EXPECT_EQ(3, num);
  EXPECT_EQ(2, den);
  EXPECT_EQ(E_INVALIDARG, h->get_ResolutionRatio(3, &num, &den));

  c.resolution = 1;
  EXPECT_EQ(S_OK, h->get_Size(&w, &ht));
  EXPECT_EQ(1280, w);
  EXPECT_EQ(960, ht);
  uint32_t res = 9;
  EXPECT_EQ(S_OK, h->get_eSize(&res));
  EXPECT_EQ(1u, res);
  EXPECT_EQ(E_POINTER, h->get_eSize(nullptr));
}

TEST(CameraObjectProperties, FindResolution) {
  TestCamera c;
  const struct {
    uint32_t w, h;
    int32_t index;
  } cases[] = {
      {2592, 1944, 0}, {1280, 720, 2}, {1280, 0, 1}, {0, 720, 2}, {0, 0, -1}, {640, 480, -1}, {2592, 960, -1},
  };
  for (const auto& tc : cases) EXPECT_EQ(tc.index, c.impl->findResolution(tc.w, tc.h)) << tc.w << " x " << tc.h;
}

TEST(CameraObjectProperties, PutSizeRefusesUnknownSizes) {
  TestCamera c;
  EXPECT_EQ(E_INVALIDARG, c.handle()->put_Size(0, 0));
  EXPECT_EQ(E_INVALIDARG, c.handle()->put_Size(640, 480));
}

TEST(CameraObjectProperties, CallbacksAreStored) {
  TestCamera c;
  int ctx = 0;
  auto expo = [](void*) {};
  EXPECT_EQ(S_OK, c.handle()->put_ExpoCallback(expo, &ctx));
  EXPECT_EQ(S_OK, c.handle()->put_ChromeCallback(expo, &ctx));
  EXPECT_EQ(S_OK, c.handle()->put_RawCallback(nullptr, &ctx));
  EXPECT_EQ(static_cast<ExpoCallback>(expo), c.impl->expoCallback.Get().fn);
  EXPECT_EQ(&ctx, c.impl->expoCallback.Get().ctx);
  EXPECT_EQ(static_cast<ChromeCallback>(expo), c.impl->chromeCallback.Get().fn);
  EXPECT_EQ(&ctx, c.impl->rawCallback.Get().ctx);
}

TEST(CameraObjectProperties, CoolerAndFanChecksComeFirst) {
  TestCamera plain;
  int16_t s = 0;
  int32_t v = 0;
  EXPECT_EQ(E_NOTIMPL, plain.handle()->get_Fan(&s));
  EXPECT_EQ(E_NOTIMPL, plain.handle()->get_TEC(&v));
  EXPECT_EQ(E_NOTIMPL, plain.handle()->get_TECTarget(&v));
  TestCamera cooled(kFan | kTecOnOff);
  EXPECT_EQ(E_POINTER, cooled.handle()->get_Fan(nullptr));
  EXPECT_EQ(E_POINTER, cooled.handle()->get_TEC(nullptr));
  EXPECT_EQ(E_POINTER, cooled.handle()->get_TECTarget(nullptr));
  v = 7;
  EXPECT_EQ(S_OK, cooled.handle()->get_TEC(&v));  // no cooler fitted
  EXPECT_EQ(0, v);
}

TEST(CameraObjectProperties, AccessoriesRefuseCameraOptions) {
  TestCamera wheel(kFilterWheel);
  EXPECT_EQ(E_NOTIMPL, wheel.handle()->put_HighBitDepth(1));
  EXPECT_EQ(E_NOTIMPL, wheel.handle()->put_PixelFormat(1));
  EXPECT_EQ(E_NOTIMPL, wheel.handle()->put_Option(1, 1));
}

TEST(CameraObjectProperties, StillGrabHookGrabsNothing) {
  TestCamera c;
  const StillGrabResult r = c.handle()->GrabStill(nullptr, nullptr, 24, nullptr, 0);
  EXPECT_EQ(-1, r.result);
  EXPECT_EQ(20, r.pixelFormat);
  EXPECT_EQ(0u, r.info.width);
  EXPECT_EQ(0u, r.info.flag);
}

TEST(CameraObjectTemperature, ReadsAndCaches) {
  TestCamera c(kTemperature);
  int16_t t = 0;
  EXPECT_EQ(S_OK, c.handle()->get_Temperature(&t));
  EXPECT_EQ(250, t);
  EXPECT_EQ(250, c.impl->cachedTemperature);
  // A failed read right after a good one answers the cached value.
  c.cam->temperatureResult = E_FAIL;
  t = 0;
  EXPECT_EQ(S_OK, c.handle()->get_Temperature(&t));
  EXPECT_EQ(250, t);
  // Out of range and nothing recent cached: the failure, or E_FAIL.
  c.impl->cachedTemperatureTime -= 1001;
  EXPECT_EQ(E_FAIL, c.handle()->get_Temperature(&t));
  c.cam->temperatureResult = S_OK;
  c.cam->temperature = 1001;
  EXPECT_EQ(E_FAIL, c.handle()->get_Temperature(&t));
}

TEST(CameraObjectTemperature, NothingCachedAtConstruction) {
  TestCamera c(kTemperature);
  c.cam->temperatureResult = static_cast<HRESULT>(0x8007001Fu);
  int16_t t = 0;
  EXPECT_EQ(static_cast<HRESULT>(0x8007001Fu), c.handle()->get_Temperature(&t));
}

TEST(CameraObjectTemperature, Refusals) {
  TestCamera none;
  int16_t t = 0;
  EXPECT_EQ(E_NOTIMPL, none.handle()->get_Temperature(&t));
  TestCamera c(kTemperature);
  EXPECT_EQ(E_POINTER, c.handle()->get_Temperature(nullptr));
  c.impl->deviceError = true;
  EXPECT_EQ(E_UNEXPECTED, c.handle()->get_Temperature(&t));
  c.impl->deviceError = false;
  // A device whose open failed reports that failure without being read.
  c.cam->hropen = static_cast<HRESULT>(0x8007001Fu);
  EXPECT_EQ(static_cast<HRESULT>(0x8007001Fu), c.handle()->get_Temperature(&t));
  EXPECT_EQ(0, c.cam->temperatureReads);
}

TEST(CameraObjectFinalSize, RegionAndBinning) {
  const struct {
    uint8_t binX, binY;
    uint32_t roi[4];
    int32_t w, h;
  } cases[] = {
      {1, 1, {0, 0, 0, 0}, 2592, 1944}, {1, 1, {8, 8, 648, 488}, 640, 480}, {1, 1, {0, 0, 2592, 1944}, 2592, 1944},
      {2, 2, {0, 0, 0, 0}, 1296, 972},  {3, 3, {0, 0, 0, 0}, 864, 648},
  };
  for (const auto& tc : cases) {
    TestCamera c;
    c.cam->binX = tc.binX;
    c.cam->binY = tc.binY;
    std::copy(tc.roi, tc.roi + 4, c.cam->roi);
    int32_t w = 0, h = 0;
    EXPECT_EQ(S_OK, c.handle()->get_FinalSize(&w, &h));
    EXPECT_EQ(tc.w, w);
    EXPECT_EQ(tc.h, h);
  }
  TestCamera c;
  int32_t w = 0;
  EXPECT_EQ(E_POINTER, c.handle()->get_FinalSize(&w, nullptr));
}

// Hosts may call the handle's slots directly: slot N must be the N-th entry
// of the table the handle points at.
TEST(CameraObjectSlots, RawTableMatchesSlotNumbers) {
  TestCamera c;
  void* handle = c.handle();
  void** table = reinterpret_cast<void***>(handle)[0];
  using AddRefFn = uint32_t (*)(void*);
  using CountFn = HRESULT (*)(void*);
  using ResFn = HRESULT (*)(void*, uint32_t, int32_t*, int32_t*);
  using FlagFn = HRESULT (*)(void*, uint64_t*);
  using ModelFn = const CamModel* (*)(void*);
  EXPECT_EQ(2u, reinterpret_cast<AddRefFn>(table[1])(handle));
  EXPECT_EQ(2u, reinterpret_cast<AddRefFn>(table[2])(handle));
  EXPECT_EQ(3, reinterpret_cast<CountFn>(table[51])(handle));  // get_MaxSpeed
  EXPECT_EQ(3, reinterpret_cast<CountFn>(table[59])(handle));  // get_ResolutionNumber
  int32_t w = 0, h = 0;
  EXPECT_EQ(S_OK, reinterpret_cast<ResFn>(table[60])(handle, 2, &w, &h));
  EXPECT_EQ(1280, w);
  EXPECT_EQ(720, h);
  EXPECT_EQ(12, reinterpret_cast<CountFn>(table[75])(handle));  // get_MaxBitDepth
  uint64_t flag = 1;
  EXPECT_EQ(S_OK, reinterpret_cast<FlagFn>(table[139])(handle, &flag));
  EXPECT_EQ(0u, flag);
  EXPECT_EQ(&c.row.model, reinterpret_cast<ModelFn>(table[171])(handle));

  void* still = nullptr;
  c.handle()->QueryInterface(IID_IStillImage, &still);
  void** stillTable = reinterpret_cast<void***>(still)[0];
  EXPECT_EQ(2, reinterpret_cast<CountFn>(stillTable[7])(still));  // get_StillResolutionNumber
}

}  // namespace
}  // namespace vantrel
