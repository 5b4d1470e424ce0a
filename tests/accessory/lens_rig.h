// A lens controller on a simulated lens, on virtual time: every wait of the
// controller moves the simulated lens on by that long and hands it the
// records the camera would have sent meanwhile, so a search that takes
// seconds of lens time runs in milliseconds.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "accessory/af_lens.h"
#include "host/clock.h"
#include "lens.h"

namespace vantrel::test {

class LensRig : public IAF {
 public:
  explicit LensRig(const vsim::LensConfig& config, bool isGigE = false) : lens_(config) {
    current() = this;
    host::SetDeviceClock([](uint32_t ms) { current()->Pass(ms); }, [] { return current()->now_.load(); });
    controller_ = std::make_unique<AfLens>(isGigE, this);
    target_ = controller_.get();
  }
  ~LensRig() {
    controller_.reset();
    host::SetDeviceClock(nullptr, nullptr);
    current() = nullptr;
  }

  AfLens& controller() { return *controller_; }
  uint32_t now() const { return now_.load(); }
  // Reads the simulated lens while the controller runs.
  template <typename F>
  auto Lens(F&& f) {
    std::lock_guard<std::mutex> hold(lock_);
    return f(lens_);
  }

  // Polls (in real time) until the condition holds; false after 30 s.
  static bool WaitUntil(const std::function<bool()>& condition) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }

  // Identifies the lens and waits until the controller follows the host by hand.
  bool StartUp() {
    controller_->SetMode(lens::kInit, false, 0, 0);
    return WaitUntil([&] { return Mode() == lens::kManual && ApertureReady(); });
  }
  int32_t Mode() const { return State(0); }
  int32_t Result() const { return State(1); }
  bool ApertureReady() const { return State(2) == 1; }

  HRESULT WriteRegister(uint32_t reg, uint16_t value) override {
    std::lock_guard<std::mutex> hold(lock_);
    lens_.Write(static_cast<uint16_t>(reg), value);
    return S_OK;
  }
  HRESULT ReadRegister(uint32_t reg, uint16_t* value) override {
    std::lock_guard<std::mutex> hold(lock_);
    return lens_.Read(static_cast<uint16_t>(reg), value) ? S_OK : E_FAIL;
  }
  HRESULT WriteEEPROM(uint32_t, const uint8_t*, uint32_t) override { return E_NOTIMPL; }
  HRESULT ReadEEPROM(uint32_t, uint8_t*, uint32_t) override { return E_NOTIMPL; }

 private:
  static LensRig*& current() {
    static LensRig* rig = nullptr;
    return rig;
  }
  int32_t State(int i) const {
    int32_t v[3] = {};
    controller_->State(&v[0], &v[1], &v[2]);
    return v[i];
  }
  // Runs on the controller's worker only.
  void Pass(uint32_t ms) {
    std::vector<std::vector<uint8_t>> events;
    {
      std::lock_guard<std::mutex> hold(lock_);
      lens_.Advance(ms, &events);
    }
    now_ += ms;
    // The controller's own worker calls here, so the controller lives until
    // it returns, even while it is being destroyed.
    AfLens* target = target_.load();
    if (!target) return;
    for (const auto& e : events) target->OnEvent(e.data(), e.size());
  }

  std::mutex lock_;
  vsim::SimLens lens_;
  std::atomic<uint32_t> now_{0};
  std::atomic<AfLens*> target_{nullptr};
  std::unique_ptr<AfLens> controller_;
};

}  // namespace vantrel::test
