// A minimal device and model row for camera-object tests.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "camera/base_impl.h"
#include "device/cam.h"
#include "device/catalogue.h"

namespace vantrel::test {

// Three preview rows, the first two also still rows.
inline constexpr ResolutionRow kRows[] = {
    {2592, 1944, 30, 1, 1},
    {1280, 960, 0, 2, 1},
    {1280, 720, 60, 3, 2},
};

inline ModelSlot MakeRow(uint64_t flag) {
  ModelSlot s = ModelRow();
  s.model.name = u"Test Camera";
  s.model.flag = flag;
  s.model.maxspeed = 3;
  s.model.preview = 3;
  s.model.still = 2;
  s.model.maxfanspeed = 2;
  for (int i = 0; i < 3; ++i) s.model.res[i] = {kRows[i].width, kRows[i].height};
  s.resTable = kRows;
  s.bitdepth = 12;
  s.field = 1;
  s.gainMin = 100;
  s.gainMax = 5000;
  s.gainDef = 100;
  return s;
}

class TestCam final : public Cam {
 public:
  TestCam(const CamModel* m, const uint8_t* res) : Cam(m, nullptr, res) {}
  void Destroy() override { delete this; }
  bool IsOpened() override { return opened; }
  HRESULT DeviceReset() override { return S_OK; }
  HRESULT IspEn(bool) override { return S_OK; }
  HRESULT ReadDefect(std::vector<uint8_t>&) override { return S_OK; }
  HRESULT NormalizeRoi(RECT*) override { return S_OK; }
  HRESULT SetLEDState(uint16_t, uint16_t, uint16_t) override { return S_OK; }
  HRESULT ReadEEPROM(uint32_t, uint8_t*, uint32_t) override { return S_OK; }
  HRESULT WriteEEPROM(uint32_t, const uint8_t*, uint32_t) override { return S_OK; }
  HRESULT GetWord2B(uint16_t*) override { return S_OK; }
  HRESULT IspSetWB(const int32_t*) override { return S_OK; }
  HRESULT IspSetBB(const uint16_t*) override { return S_OK; }
  HRESULT IspSetMatrix(const double*) override { return S_OK; }
  HRESULT IspSetAWBRect(const RECT*) override { return S_OK; }
  HRESULT IspSetAERect(const RECT*) override { return S_OK; }
  HRESULT IspSetABBRect(const RECT*) override { return S_OK; }
  HRESULT IspSetGamma(const uint16_t*, uint32_t) override { return S_OK; }
  HRESULT Pause(bool) override { return S_OK; }
  HRESULT DdrFlush() override { return S_OK; }
  HRESULT SetRealtime(bool) override { return S_OK; }
  HRESULT SetSequencerNumber(uint32_t) override { return S_OK; }
  HRESULT GetHwEvent(uint32_t*) override { return S_OK; }
  HRESULT SetPortByte(uint32_t, uint8_t, uint32_t) override { return S_OK; }
  HRESULT SetTestPattern(int32_t) override { return S_OK; }
  HRESULT GetTemperature(int16_t* t) override {
    ++temperatureReads;
    if (temperatureResult >= 0) *t = temperature;
    return temperatureResult;
  }

  bool opened = true;
  int16_t temperature = 250;
  HRESULT temperatureResult = S_OK;
  int temperatureReads = 0;
};

// A camera object over TestCam, built the way a model constructor does.
struct TestCamera {
  explicit TestCamera(uint64_t flag = 0) : row(MakeRow(flag)) {
    cam = new TestCam(&row.model, &resolution);
    cam->hropen = S_OK;  // the device's first open has succeeded
    impl = new BaseImpl(&row.model, std::make_unique<Implcfg>(u"Test Camera", nullptr));
    impl->device = cam;
  }
  ~TestCamera() {
    impl->Delete();
    cam->Destroy();
  }
  TestCamera(const TestCamera&) = delete;
  TestCamera& operator=(const TestCamera&) = delete;
  ICam* handle() { return impl; }

  ModelSlot row;
  uint8_t resolution = 0;
  TestCam* cam;
  BaseImpl* impl;
};

}  // namespace vantrel::test
