// What an electronically driven lens answers its controller: register reads
// (command state, identity, focal lengths, motor position, aperture range,
// lens status) and the status and focus records the camera sends as events,
// while the controller starts up, follows the host by hand and focuses once.
// The lens is the simulated one, of any travel, identity, apertures and
// speed, its answers and records changed, dropped, failed or made up at
// will. On virtual time: every wait of the controller moves the lens on.
// Whatever the lens says, the controller stays within its tables and stops
// when closed.
//
// Input: a set-up byte (USB or GigE, what the host asks after the start),
// the lens's make (a zero byte: the simulator's own), then one byte per read or record saying what becomes of
// it (followed by the value or record that replaces it); once used up the
// lens answers as it is.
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
#include "lens.h"

using namespace vantrel;

namespace {

constexpr uint32_t kStartUpMs = 120000;  // virtual time the start-up may take
constexpr uint32_t kFocusMs = 60000;     // and the focus run after it

vsim::LensConfig MakeOf(FuzzedDataProvider& in) {
  vsim::LensConfig c;
  if (!in.ConsumeBool()) return c;  // the simulator's own lens
  if (in.ConsumeBool()) c.id = in.ConsumeIntegral<uint16_t>();
  c.shortestFocal = in.ConsumeIntegralInRange<uint16_t>(0, 400);
  c.longestFocal = in.ConsumeIntegralInRange<uint16_t>(0, 800);
  c.focal = in.ConsumeIntegralInRange<uint16_t>(0, 800);
  c.smallestAperture = in.ConsumeIntegral<uint8_t>();
  c.largestAperture = in.ConsumeIntegral<uint8_t>();
  c.lowerStop = in.ConsumeIntegralInRange<int32_t>(-40000, 40000);
  c.upperStop = c.lowerStop + in.ConsumeIntegralInRange<int32_t>(-100, 30000);
  c.start = c.lowerStop + in.ConsumeIntegralInRange<int32_t>(-100, 30000);
  c.stepsPerMs = in.ConsumeIntegralInRange<int32_t>(1, 200);
  c.frameMs = in.ConsumeIntegralInRange<uint32_t>(1, 200);
  c.peak = in.ConsumeIntegralInRange<int32_t>(-1000, 30000);
  c.answersDone = !in.ConsumeBool();
  return c;
}

class Lens final : public IAF {
 public:
  Lens(FuzzedDataProvider& in) : in_(in), lens_(MakeOf(in)) {}
  HRESULT WriteRegister(uint32_t reg, uint16_t value) override {
    std::lock_guard<std::mutex> hold(lock_);
    lens_.Write(static_cast<uint16_t>(reg), value);
    return S_OK;
  }
  HRESULT ReadRegister(uint32_t reg, uint16_t* value) override {
    std::lock_guard<std::mutex> hold(lock_);
    const bool ok = lens_.Read(static_cast<uint16_t>(reg), value);
    switch (Fate()) {
      case 1:
        *value = in_.ConsumeIntegral<uint16_t>();
        return S_OK;
      case 2:
        return E_FAIL;
      default:
        return ok ? S_OK : E_FAIL;
    }
  }
  HRESULT WriteEEPROM(uint32_t, const uint8_t*, uint32_t) override { return E_NOTIMPL; }
  HRESULT ReadEEPROM(uint32_t, uint8_t*, uint32_t) override { return E_NOTIMPL; }

  // On the controller's worker: the lens moves on by `ms` and sends its
  // records, each passed on, dropped, changed, or followed by one made up.
  void Pass(uint32_t ms) {
    std::vector<std::vector<uint8_t>> events;
    {
      std::lock_guard<std::mutex> hold(lock_);
      lens_.Advance(ms, &events);
      for (size_t i = 0; i < events.size(); ++i) {
        switch (Fate()) {
          case 1:
            if (!events[i].empty())
              events[i][in_.ConsumeIntegral<uint8_t>() % events[i].size()] ^= in_.ConsumeIntegral<uint8_t>();
            break;
          case 2:
            events[i].clear();
            break;
          case 3:
            events.push_back(in_.ConsumeBytes<uint8_t>(in_.ConsumeIntegralInRange<size_t>(0, 24)));
            ++i;
            break;
          default:
            break;
        }
      }
    }
    now_ += ms;
    if (AfLens* target = target_.load())
      for (const auto& e : events) target->OnEvent(e.data(), e.size());
  }
  uint32_t now() const { return now_.load(); }
  std::atomic<AfLens*> target_{nullptr};

 private:
  // 0 as the lens does, 1 changed, 2 failed or dropped, 3 one more.
  int Fate() {
    if (in_.remaining_bytes() == 0) return 0;
    const uint8_t b = in_.ConsumeIntegral<uint8_t>();
    return b < 128 ? 0 : b < 192 ? 1 : b < 240 ? 2 : 3;
  }
  std::mutex lock_;
  FuzzedDataProvider& in_;
  vsim::SimLens lens_;
  std::atomic<uint32_t> now_{0};
};

Lens* g_lens = nullptr;

int32_t Mode(const AfLens& c) {
  int32_t mode = 0, result = 0, ready = 0;
  c.State(&mode, &result, &ready);
  return mode;
}

// Until the controller reaches `mode` or the lens's clock passes `until`;
// a controller that neither moves the clock nor gets there is hung. The
// five seconds count from the clock's last move, so a controller that a
// loaded machine runs slowly is not taken for a hung one.
void Wait(const AfLens& c, uint32_t mode, uint32_t until) {
  constexpr auto kStill = std::chrono::seconds(5);
  auto deadline = std::chrono::steady_clock::now() + kStill;
  uint32_t seen = g_lens->now();
  while (Mode(c) != static_cast<int32_t>(mode) && g_lens->now() < until) {
    if (g_lens->now() != seen) {
      seen = g_lens->now();
      deadline = std::chrono::steady_clock::now() + kStill;
    }
    if (std::chrono::steady_clock::now() > deadline) __builtin_trap();
    std::this_thread::sleep_for(std::chrono::microseconds(50));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vantrel::g_logFlags.store(0);
  if (size < 1) return 0;
  const uint8_t setup = data[0];
  FuzzedDataProvider in(data + 1, size - 1);
  Lens lens(in);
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
