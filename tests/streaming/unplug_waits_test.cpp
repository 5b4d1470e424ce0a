// A camera removed while the simulated board holds its next frame back, in
// each wait that can hold the library's reads: the sensor waiting for a
// trigger, the frame gate, a CCD's exposure and a sensor's own frame time.
// The removal fails the reads, so the library ends the stream as a USB
// stack's failed transfers end it: the removal event, a pull that fails
// rather than timing out, and an unlimited TriggerSyncV4 that returns.
#include <future>

#include "streaming/stream_host.h"

namespace vantrel::test {
namespace {

constexpr uint16_t kU3cmos01560kpa = 0x1209;  // the I/O unit's trigger
constexpr uint16_t kExccd00430kpc = 0x805A;   // a CCD with a frame gate
constexpr uint16_t kBurstCount = 0xEC03;      // the I/O unit's frames per trigger
constexpr int32_t kSourceIoControl = 14, kInputLine0 = 0;
constexpr uint32_t kHourUs = 3600000000u, kLongestCmosUs = 15000000u;
constexpr uint64_t kLongWaitUs = 1000000;

// What shows the board holding the library's reads in the wait of a case.
enum class Held {
  kReads,       // reads queued (nothing sends a frame)
  kTriggerSet,  // and the pull's trigger given (its burst count written)
  kLongFrame,   // the next frame held back for more than a second
};

struct Case {
  const char* wait;
  uint16_t product;
  int32_t trigger;  // NX_OPTION_TRIGGER, set before the start
  // A CCD board powers up with its gate open; the stop closes it and a start
  // in trigger mode leaves it closed.
  bool restart;
  uint32_t exposureUs;  // 0: the model's default
  bool triggerSync;     // the pull at the removal: TriggerSyncV4 without end, else WaitImageV4(3000)
  Held held;
};

const Case kCases[] = {
    {"trigger hold, software trigger", kU3cmos01560kpa, 1, false, 0, false, Held::kReads},
    {"trigger hold, an input line's trigger", kU3cmos01560kpa, 2, false, 0, true, Held::kTriggerSet},
    {"frame gate", kExccd00430kpc, 1, true, 0, false, Held::kReads},
    {"CCD exposure", kExccd00430kpc, 0, false, kHourUs, false, Held::kLongFrame},
    {"CCD exposure of a triggered frame", kExccd00430kpc, 1, true, kHourUs, true, Held::kLongFrame},
    {"sensor's frame time", kU3cmos01560kpa, 0, false, kLongestCmosUs, false, Held::kLongFrame},
};

class UnplugWaits : public StreamHost {
 protected:
  void SetUp() override {
    StreamHost::SetUp();
    option_ = lib_.Bind<HRESULT(HNerilux, uint32_t, int32_t)>("Nerilux_put_Option");
    expo_ = lib_.Bind<HRESULT(HNerilux, uint32_t)>("Nerilux_put_ExpoTime");
    autoExpo_ = lib_.Bind<HRESULT(HNerilux, int32_t)>("Nerilux_put_AutoExpoEnable");
    ioControl_ = lib_.Bind<HRESULT(HNerilux, uint32_t, uint32_t, int32_t, int32_t*)>("Nerilux_IoControl");
    waitV4_ =
        lib_.Bind<HRESULT(HNerilux, uint32_t, void*, int32_t, int32_t, int32_t, NxFrameInfoV4*)>("Nerilux_WaitImageV4");
    syncV4_ = lib_.Bind<HRESULT(HNerilux, uint32_t, void*, int32_t, int32_t, NxFrameInfoV4*)>("Nerilux_TriggerSyncV4");
    pending_ = BindIn<decltype(vsim_pending_reads)>(sim_, "vsim_pending_reads");
    frameWait_ = BindIn<decltype(vsim_frame_wait_us)>(sim_, "vsim_frame_wait_us");
    transcript_ = BindIn<decltype(vsim_transcript)>(sim_, "vsim_transcript");
    clear_ = BindIn<decltype(vsim_clear_transcript)>(sim_, "vsim_clear_transcript");
    hold_ = BindIn<decltype(vsim_clock_hold)>(sim_, "vsim_clock_hold");
  }

  bool Holds(int id, Held held) {
    if (pending_(id) == 0) return false;
    if (held == Held::kLongFrame) return frameWait_(id) > kLongWaitUs;
    if (held == Held::kReads) return true;
    std::vector<VsimRecord> records(transcript_(id, nullptr, 0));
    records.resize(transcript_(id, records.data(), static_cast<uint32_t>(records.size())));
    return std::any_of(records.begin(), records.end(),
                       [](const VsimRecord& r) { return r.kind == VSIM_RECORD_REGISTER && r.index == kBurstCount; });
  }
  // Polls the simulator until it holds the reads; false after a generous bound.
  bool AwaitHeld(int id, Held held) {
    for (int ms = 0; ms < 10000; ++ms) {
      if (Holds(id, held)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  HRESULT (*option_)(HNerilux, uint32_t, int32_t) = nullptr;
  HRESULT (*expo_)(HNerilux, uint32_t) = nullptr;
  HRESULT (*autoExpo_)(HNerilux, int32_t) = nullptr;
  HRESULT (*ioControl_)(HNerilux, uint32_t, uint32_t, int32_t, int32_t*) = nullptr;
  HRESULT (*waitV4_)(HNerilux, uint32_t, void*, int32_t, int32_t, int32_t, NxFrameInfoV4*) = nullptr;
  HRESULT (*syncV4_)(HNerilux, uint32_t, void*, int32_t, int32_t, NxFrameInfoV4*) = nullptr;
  decltype(vsim_pending_reads)* pending_ = nullptr;
  decltype(vsim_frame_wait_us)* frameWait_ = nullptr;
  decltype(vsim_transcript)* transcript_ = nullptr;
  decltype(vsim_clear_transcript)* clear_ = nullptr;
  decltype(vsim_clock_hold)* hold_ = nullptr;
};

// The simulator's clock stands while the device is removed: no wait of the
// board ends by its time, only by the removal.
struct ClockHeld {
  decltype(vsim_clock_hold)* hold;
  ~ClockHeld() { hold(0); }
};

// A pull still running when the case ends is let go by a stop, before the
// camera closes under it.
struct PullEnded {
  std::future<HRESULT>& pulled;
  HRESULT (*stop)(HNerilux);
  HNerilux handle;
  ~PullEnded() {
    if (!pulled.valid() || pulled.wait_for(std::chrono::seconds(0)) == std::future_status::ready) return;
    stop(handle);
    pulled.wait();
  }
};

TEST_F(UnplugWaits, RemovalFailsTheReadsEveryWaitHolds) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.wait);
    int id = 0;
    HNerilux h = OpenNew(&id, false, c.product);
    ASSERT_NE(nullptr, h);
    Recorder rec;
    CloseAtExit closer{close_, h};
    ASSERT_LE(0, option_(h, NX_OPTION_TRIGGER, c.trigger));
    if (c.trigger == 2) {
      int32_t source = 0;
      ASSERT_EQ(S_OK, ioControl_(h, 0, kSourceIoControl, kInputLine0, &source));
    }
    ASSERT_EQ(S_OK, startPull_(h, Recorder::OnEvent, &rec));
    if (c.restart) {
      ASSERT_EQ(S_OK, stop_(h));
      ASSERT_EQ(S_OK, startPull_(h, Recorder::OnEvent, &rec));
    }
    if (c.exposureUs) {
      ASSERT_EQ(S_OK, autoExpo_(h, 0));
      ASSERT_EQ(S_OK, expo_(h, c.exposureUs));
    }
    std::vector<uint8_t> frame(size_t{1440} * 1080 * 3);
    // A frame sent before the wait may still come first.
    const auto pull = [&] {
      NxFrameInfoV4 info{};
      if (c.triggerSync) return syncV4_(h, 0xFFFFFFFF, frame.data(), 24, 0, &info);
      HRESULT hr;
      while ((hr = waitV4_(h, 3000, frame.data(), 0, 24, 0, &info)) == S_OK) {
      }
      return hr;
    };
    std::future<HRESULT> pulled;
    PullEnded ended{pulled, stop_, h};
    if (c.triggerSync) {
      clear_(id);
      pulled = std::async(std::launch::async, pull);
    }
    ASSERT_TRUE(AwaitHeld(id, c.held));
    hold_(1);
    ClockHeld held{hold_};
    if (!c.triggerSync) pulled = std::async(std::launch::async, pull);

    ASSERT_TRUE(unplug_(id));
    EXPECT_TRUE(rec.WaitFor([](Recorder& r) { return r.Saw(kEventRemoved); }, 10000));
    const bool returned = pulled.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    EXPECT_TRUE(returned) << "the pull at the removal";
    if (!returned) continue;
    const HRESULT hr = pulled.get();
    EXPECT_LT(hr, 0) << std::hex << hr;
    EXPECT_NE(RPC_E_TIMEOUT, hr);
    EXPECT_EQ(0u, pending_(id));
    EXPECT_EQ(S_OK, stop_(h));
  }
}

}  // namespace
}  // namespace vantrel::test
