// A camera object and its pipeline side over a device that records the
// processing and sensor settings it is sent, with a model row and a
// capability word the test chooses.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "camera/base_impl.h"
#include "device/self_trigger.h"
#include "plbase/pl_fixture.h"

namespace vantrel::test {

class ProcessingCam final : public DeviceStubs {
 public:
  ProcessingCam(const CamModel* m, const std::atomic<uint8_t>* res) : DeviceStubs(m, nullptr, res) {}
  void Destroy() override { delete this; }
  bool IsOpened() override { return open; }
  uint32_t GetCaps() override { return caps; }
  uint32_t GetOverClockMax() override { return overclockMax; }
  ByteList GetLaneList() override { return lanes; }

  HRESULT SetSharpen(int32_t v) override { return Log("SetSharpen", v); }
  HRESULT SetDenoise(int32_t v) override { return Log("SetDenoise", v); }
  HRESULT SetHwPercent(int32_t v) override { return Log("SetHwPercent", v); }
  HRESULT SetAntiShutter(int32_t v) override { return Log("SetAntiShutter", v); }
  HRESULT SetHdrKb(uint32_t k, uint32_t b) override { return Log("SetHdrKb", int64_t{k} << 16 | b); }
  HRESULT SetHdrThreshold(uint32_t v) override { return Log("SetHdrThreshold", v); }
  HRESULT SetGlobalReset(int32_t v) override { return Log("SetGlobalReset", v); }
  HRESULT SetOverClock(uint32_t v) override { return Log("SetOverClock", v); }
  HRESULT SetBitRange(uint32_t v) override { return Log("SetBitRange", v); }
  HRESULT SetCDS(int32_t v) override { return Log("SetCDS", v); }
  HRESULT SetLane(uint32_t v) override { return Log("SetLane", v); }
  HRESULT SetVoltageBias(uint32_t v) override { return Log("SetVoltageBias", v); }
  HRESULT SetCG(int32_t v) override { return Log("SetCG", v); }
  HRESULT SetSelfTrigger(const SelfTriggerRecord* r) override { return Log("SetSelfTrigger", r->count[0]); }
  HRESULT IspSetGamma(const uint16_t*, uint32_t bits) override { return Log("IspSetGamma", bits); }
  HRESULT bWriteLevelRange(uint16_t mode, const RECT*, const uint16_t*, const uint16_t*) override {
    return Log("bWriteLevelRange", mode);
  }
  HRESULT GetTemperature(int16_t* t) override {
    *t = 215;
    return Log("GetTemperature", 215);
  }
  HRESULT ReadDefect(std::vector<uint8_t>& record) override {
    ++defectReads;
    record = defectImage;
    return static_cast<HRESULT>(record.size());
  }

  HRESULT Log(const char* name, int64_t value) {
    calls.push_back(std::string(name) + "(" + std::to_string(value) + ")");
    return result;
  }
  std::vector<std::string> Take() { return std::exchange(calls, {}); }

  bool open = true;
  uint32_t caps = 0;
  uint32_t overclockMax = 0;
  ByteList lanes = {};
  HRESULT result = S_OK;  // what every recorded setter answers
  std::vector<uint8_t> defectImage;
  int defectReads = 0;
  std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

// The model row of a test: a 2592 x 1944 colour camera with RAW8 and the
// flags, capabilities and limits the test adds.
struct ProcessingCamera {
  explicit ProcessingCamera(uint64_t flag, uint32_t caps = 0, void (*shape)(ModelSlot&) = nullptr)
      : row(PlRow(modelflag::kRaw8 | flag)) {
    if (shape) shape(row);
    impl = new BaseImpl(&row.model, std::make_unique<Implcfg>(u"Model", u"eeprom"));
    pl = std::make_unique<PlBase>(&row.model, impl->cfg);
    cam.reset(new ProcessingCam(&row.model, &pl->resolution));
    cam->caps = caps;
    cam->hropen = S_OK;
    pl->device = cam.get();
    impl->device = cam.get();
    impl->pl = pl.get();
    pl->PlbFirstOpen1();
    pl->PlbFirstOpen2();
    pl->opened = 1;
    cam->Take();
  }
  ~ProcessingCamera() {
    pl.reset();
    impl->Delete();
  }
  ProcessingCamera(const ProcessingCamera&) = delete;
  ProcessingCamera& operator=(const ProcessingCamera&) = delete;

  Implcfg& Store() const { return *impl->cfg; }
  bool HasKey(const char* key) const { return Store().GetInt(key, kAbsent) != kAbsent; }
  static constexpr int32_t kAbsent = -123456789;
  // Closed: the values are kept for the next start, the device hears nothing.
  void Close() {
    pl->opened = 0;
    cam->open = false;
  }

  ModelSlot row;
  BaseImpl* impl;
  std::unique_ptr<PlBase> pl;
  struct CamDeleter {
    void operator()(ProcessingCam* c) const { c->Destroy(); }
  };
  std::unique_ptr<ProcessingCam, CamDeleter> cam;
};

}  // namespace vantrel::test
