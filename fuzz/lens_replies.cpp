// What an electronically driven lens answers its controller: register reads
// of any value (command state, identity, focal lengths, motor position,
// aperture range, lens status), failed reads, and the status and focus
// records the camera sends as events, while the controller starts up,
// follows the host by hand and focuses once. On virtual time: every wait of
// the controller moves the clock on and may deliver a record. Whatever the
// lens says, the controller stays within its tables and stops when closed.
//
// Input: a set-up byte (USB or GigE, what the host asks after the start),
// then the lens's answers: register values and event records, taken in
// call order; once used up every read fails.
#include <fuzzer/FuzzedDataProvider.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "accessory/af_lens.h"
#include "base/trace.h"
#include "camera/interfaces.h"
#include "host/clock.h"

using namespace vantrel;

namespace {

constexpr uint32_t kStartUpMs = 120000;  // virtual time the start-up may take
constexpr uint32_t kFocusMs = 60000;     // and the focus run after it

class Lens final : public IAF {
 public:
  Lens(const uint8_t* data, size_t size) : in_(data, size) {}
  HRESULT WriteRegister(uint32_t, uint16_t) override { return S_OK; }
  HRESULT ReadRegister(uint32_t, uint16_t* value) override {
    std::lock_guard<std::mutex> hold(lock_);
    if (in_.remaining_bytes() < 2) return E_FAIL;
    *value = in_.ConsumeIntegral<uint16_t>();
    return S_OK;
  }
  HRESULT WriteEEPROM(uint32_t, const uint8_t*, uint32_t) override { return E_NOTIMPL; }
  HRESULT ReadEEPROM(uint32_t, uint8_t*, uint32_t) override { return E_NOTIMPL; }

  // On the controller's worker: the clock moves on and, now and then, the
  // camera sends a record of any length.
  void Pass(uint32_t ms) {
    now_ += ms;
    std::vector<uint8_t> record;
    {
      std::lock_guard<std::mutex> hold(lock_);
      if (in_.remaining_bytes() == 0 || in_.ConsumeIntegral<uint8_t>() < 192) return;
      record = in_.ConsumeBytes<uint8_t>(in_.ConsumeIntegralInRange<size_t>(0, 24));
    }
    if (AfLens* target = target_.load()) target->OnEvent(record.data(), record.size());
  }
  uint32_t now() const { return now_.load(); }
  std::atomic<AfLens*> target_{nullptr};

 private:
  std::mutex lock_;
  FuzzedDataProvider in_;
  std::atomic<uint32_t> now_{0};
};

Lens* g_lens = nullptr;

int32_t Mode(const AfLens& c) {
  int32_t mode = 0, result = 0, ready = 0;
  c.State(&mode, &result, &ready);
  return mode;
}

// Until the controller reaches `mode` or the lens's clock passes `until`;
// a controller that neither moves the clock nor gets there is hung.
void Wait(const AfLens& c, uint32_t mode, uint32_t until) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (Mode(c) != static_cast<int32_t>(mode) && g_lens->now() < until) {
    if (std::chrono::steady_clock::now() > deadline) __builtin_trap();
    std::this_thread::sleep_for(std::chrono::microseconds(50));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vantrel::g_logFlags.store(0);
  if (size < 1) return 0;
  const uint8_t setup = data[0];
  Lens lens(data + 1, size - 1);
  g_lens = &lens;
  host::SetDeviceClock([](uint32_t ms) { g_lens->Pass(ms); }, [] { return g_lens->now(); });
  {
    auto controller = std::make_unique<AfLens>(setup & 1, &lens);
    lens.target_ = controller.get();
    controller->SetMode(lens::kInit, false, 0, 0);
    Wait(*controller, lens::kManual, kStartUpMs);
    const LensInfo info = controller->Info();
    (void)info;
    controller->SetAperture(static_cast<int8_t>(setup >> 2));
    controller->SetFocusPosition(static_cast<int8_t>(setup) * 37);
    if (setup & 2) {
      controller->SetMode(lens::kFocusOnce, setup & 4, 100, 5000);
      Wait(*controller, lens::kManual, lens.now() + kFocusMs);
    }
    // The controller's own worker may be in the clock: it is told to stop
    // and joined before the lens goes.
    controller.reset();
  }
  host::SetDeviceClock(nullptr, nullptr);
  g_lens = nullptr;
  return 0;
}
