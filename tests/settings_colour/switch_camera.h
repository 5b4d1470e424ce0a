// A pipeline side over a device that records the switches and rectangles it
// is sent, with a model row the test shapes.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "plbase/pl_fixture.h"

namespace vantrel::test {

// Stands in for a camera device by writing each switch or rectangle it receives into a text log,
// which tests read and empty through Take. SwitchCamera joins it to a PlBase built on a model row
// that the test can shape, runs the two first-open steps and marks the result as opened.
// Construction order matters, because the later objects receive pointers to the earlier ones.
class SwitchCam final : public DeviceStubs {
 public:
  SwitchCam(const CamModel* m, const std::atomic<uint8_t>* res) : DeviceStubs(m, nullptr, res) {}
  // Deletes the object itself, so a SwitchCam must come from new.
  void Destroy() override { delete this; }
  bool IsOpened() override { return open; }
  uint32_t GetCaps() override { return caps; }

  HRESULT SetFan(int32_t v) override { return Log("SetFan", v); }
  HRESULT SetHeat(uint16_t v) override { return Log("SetHeat", v); }
  HRESULT SetLightSource(int32_t v) override { return Log("SetLightSource", v); }
  HRESULT SetTECTarget(int32_t v) override { return Log("SetTECTarget", v); }
  HRESULT SetLowNoise(int32_t v) override { return Log("SetLowNoise", v); }
  HRESULT SetLowPower(int32_t v) override { return Log("SetLowPower", v); }
  HRESULT SetReadoutMode(int32_t v) override { return Log("SetReadoutMode", v); }
  HRESULT SetTriggerCancelMode(int32_t v) override { return Log("SetTriggerCancelMode", v); }
  HRESULT SetCG(int32_t v) override { return Log("SetCG", v); }
  // Counts callers inside at once, holding each a while so that an overlap
  // would show.
  HRESULT SetTEC(int32_t v) override {
    // The atomic increment returns the count with this caller included, so 2 or more means an
    // overlap.
    const int inside = ++tecInside;
    if (inside > tecMaxInside) tecMaxInside = inside;
    std::this_thread::sleep_for(std::chrono::milliseconds(tecHoldMs));
    // Leaves the count before logging, so waiting for the log's mutex does not count as being
    // inside.
    --tecInside;
    return Log("SetTEC", v);
  }
  HRESULT IspSetAERect(const RECT* r) override { return LogRect("AE", r); }
  HRESULT IspSetAWBRect(const RECT* r) override { return LogRect("AWB", r); }
  HRESULT IspSetABBRect(const RECT* r) override { return LogRect("ABB", r); }

  HRESULT Log(const char* name, int64_t value) {
    std::lock_guard<std::mutex> lock(mutex);
    calls.push_back(std::string(name) + "(" + std::to_string(value) + ")");
    return S_OK;
  }
  HRESULT LogRect(const char* name, const RECT* r) {
    std::lock_guard<std::mutex> lock(mutex);
    calls.push_back(std::string(name) + "(" + std::to_string(r->left) + "," + std::to_string(r->top) + "," +
                    std::to_string(r->right) + "," + std::to_string(r->bottom) + ")");
    return S_OK;
  }
  std::vector<std::string> Take() {
    std::lock_guard<std::mutex> lock(mutex);
    return std::exchange(calls, {});
  }

  bool open = true;
  uint32_t caps = 0;
  // A plain int, so set it before starting threads that call SetTEC.
  int tecHoldMs = 0;
  std::atomic<int> tecInside{0}, tecMaxInside{0};
  std::mutex mutex;
  std::vector<std::string> calls;
};

// The pipeline side of one camera with its pipeline created, as at the
// first open.
struct SwitchCamera {
  explicit SwitchCamera(uint64_t flag, uint32_t caps = 0, void (*shape)(ModelSlot&) = nullptr) : row(PlRow(flag)) {
    if (shape) shape(row);
    cfg = std::make_unique<Implcfg>(u"Model", u"eeprom");
    pl = std::make_unique<PlBase>(&row.model, cfg.get());
    // The device takes the address of pl->resolution, so pl has to exist first.
    cam.reset(new SwitchCam(&row.model, &pl->resolution));
    cam->caps = caps;
    pl->device = cam.get();
    pl->PlbFirstOpen1();
    pl->PlbFirstOpen2();
    pl->opened = 1;
    // Drops whatever the opening steps logged, so a test sees only its own calls.
    cam->Take();
  }

  // Declared first and so destroyed last, since pl and cam are given its address. Moving a
  // SwitchCamera would leave them pointing at the old row.
  ModelSlot row;
  std::unique_ptr<Implcfg> cfg;
  std::unique_ptr<PlBase> pl;
  struct CamDeleter {
    void operator()(SwitchCam* c) const { c->Destroy(); }
  };
  std::unique_ptr<SwitchCam, CamDeleter> cam;
};

}  // namespace vantrel::test
