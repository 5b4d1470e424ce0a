// A minimal device and model row for camera-object tests.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "camera/base_impl.h"
#include "device/cam.h"
#include "device/catalogue.h"
#include "support/stub_device.h"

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

// A bare device whose sensor temperature the test sets.
class TestCam final : public DeviceStubs {
 public:
  TestCam(const CamModel* m, const std::atomic<uint8_t>* res) : DeviceStubs(m, nullptr, res) {}
  void Destroy() override { delete this; }
  HRESULT GetTemperature(int16_t* t) override {
    ++temperatureReads;
    if (temperatureResult >= 0) *t = temperature;
    return temperatureResult;
  }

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
  std::atomic<uint8_t> resolution{0};
  TestCam* cam;
  BaseImpl* impl;
};

}  // namespace vantrel::test
