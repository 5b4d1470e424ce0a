// A pipeline side over a recording device, with a model row the test
// shapes and an active per-camera store.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/implcfg.h"
#include "camera/test_camera.h"
#include "device/cam.h"
#include "device/catalogue.h"
#include "device/pl_base.h"
#include "pipeline/core/pipeline.h"

namespace vantrel::test {

// A device that answers what the test sets and records the setters called.
class RecordingCam final : public DeviceStubs {
 public:
  RecordingCam(const CamModel* m, const std::atomic<uint8_t>* res) : DeviceStubs(m, nullptr, res) {}
  void Destroy() override { delete this; }

  uint32_t GetCaps() override { return caps; }
  ByteList GetPixelFormats(uint32_t res) override { return res < 3 ? excluded[res] : ByteList{}; }
  void SetHighBitDepth(bool high) override { Log("SetHighBitDepth", high); }
  void SetPixelFormat(uint8_t format) override { Log("SetPixelFormat", format); }
  HRESULT SetBlackLevel(uint16_t level) override { return Log("SetBlackLevel", level); }
  HRESULT SetTailLight(int32_t on) override { return Log("SetTailLight", on); }
  HRESULT SetExpoTime(uint32_t time) override { return Log("SetExpoTime", time); }
  HRESULT SetExpoGain(uint16_t gain) override { return Log("SetExpoGain", gain); }
  HRESULT SetFan(int32_t level) override { return Log("SetFan", level); }

  HRESULT Log(const char* name, int64_t value) {
    calls.push_back(std::string(name) + "(" + std::to_string(value) + ")");
    return S_OK;
  }

  uint32_t caps = 0;
  ByteList excluded[3] = {};
  std::vector<std::string> calls;
};

// Offered formats by model flag.
constexpr uint64_t kRaw8 = modelflag::kRaw8;
constexpr uint64_t kRaw10 = modelflag::kRaw10;
constexpr uint64_t kRaw12 = modelflag::kRaw12;
constexpr uint64_t kRaw16 = modelflag::kRaw16;

inline ModelSlot PlRow(uint64_t flag) {
  ModelSlot s = MakeRow(flag);
  s.expoMin = 100;
  s.expoMax = 2000000;
  s.expoDef = 10000;
  s.defres = 0;
  s.resTable = kRows;
  s.maxWidth = kRows[0].width;
  s.maxHeight = kRows[0].height;
  return s;
}

// The pipeline side of one camera, built as a model builds it: the object
// first, then its device, then the first open.
struct PlCamera {
  explicit PlCamera(uint64_t flag, const char16_t* params = u"eeprom") : row(PlRow(flag)) {
    cfg = std::make_unique<Implcfg>(u"Model", params);
    Build();
  }
  void Build() {
    pl = std::make_unique<PlBase>(&row.model, cfg.get());
    cam.reset(new RecordingCam(&row.model, &pl->resolution));
    cam->caps = caps;
    pl->device = cam.get();
  }
  // The next open of the same camera: a new object over the same store.
  void Reopen() {
    pl.reset();
    cam.reset();
    Build();
    FirstOpen();
  }
  void FirstOpen() {
    pl->PlbFirstOpen1();
    pl->PlbFirstOpen2();
  }

  ModelSlot row;
  uint32_t caps = 0;
  std::unique_ptr<Implcfg> cfg;
  std::unique_ptr<PlBase> pl;
  struct CamDeleter {
    void operator()(RecordingCam* c) const { c->Destroy(); }
  };
  std::unique_ptr<RecordingCam, CamDeleter> cam;
};

}  // namespace vantrel::test
