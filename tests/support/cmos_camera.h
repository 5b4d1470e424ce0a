// A CMOS-board model opened on a simulated camera through Nerilux_Open, on
// the simulator's virtual clock, with its register writes read back from the
// transcript as {F|S, register, value} rows.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "camera/base_impl.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "host/usb.h"
#include "nerilux.h"
#include "usb/cusb.h"
#include "usb/handle_table.h"
#include "vantrel_sim.h"

namespace vantrel::test {

// Device pauses and polls run on virtual time.
inline void VirtualSleep(uint32_t ms) { vsim_clock_advance(ms); }
inline uint32_t VirtualTicks() { return static_cast<uint32_t>(vsim_clock_us() / 1000u); }

// Moves the simulator's clock on in steps of `stepMs` every 2 ms of real
// time until it is `totalMs` past where it stood (or `cancel` is set), and
// leaves it there.
inline void AdvanceClock(uint64_t totalMs, uint32_t stepMs, const std::atomic<bool>* cancel = nullptr) {
  const uint64_t target = vsim_clock_us() + totalMs * 1000u;
  for (uint64_t now; !(cancel && *cancel) && (now = vsim_clock_us()) < target;) {
    vsim_clock_advance(static_cast<uint32_t>(std::min<uint64_t>(stepMs, (target - now + 999) / 1000)));
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

// Moves the simulator's clock on every 2 ms of real time while the mover
// lives, starting 100 ms after it is made, so that a read begun right after
// is waiting by then: by `coarseStepMs` until `coarseMs` have passed, then by
// `stepMs` until `limitMs` have passed (0: without end). A limit short of a
// read's time-out lets a frame due before it arrive however slowly the
// simulated board sends it.
class ClockMover {
 public:
  explicit ClockMover(uint32_t stepMs, uint64_t coarseMs = 0, uint32_t coarseStepMs = 0, uint64_t limitMs = 0)
      : thread_([this, stepMs, coarseMs, coarseStepMs, limitMs] {
          std::this_thread::sleep_for(std::chrono::milliseconds(100));
          if (coarseMs) AdvanceClock(coarseMs, coarseStepMs, &done_);
          AdvanceClock(limitMs ? limitMs - coarseMs : UINT64_MAX / 2000, stepMs, &done_);
        }) {}
  ~ClockMover() {
    done_ = true;
    thread_.join();
  }
  ClockMover(const ClockMover&) = delete;
  ClockMover& operator=(const ClockMover&) = delete;

 private:
  std::atomic<bool> done_{false};
  std::thread thread_;
};

class CmosEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    setenv("VANTREL_SIM", "usb:0547:0001", 1);
    CreateUsbHandleTable();
    host::SetDeviceClock(VirtualSleep, VirtualTicks);
  }
  void TearDown() override {
    host::SetDeviceClock(nullptr, nullptr);
    DestroyUsbHandleTable();
    host::ReleaseUsbAtUnload();
  }
};

// One write as a program lists it: 'F' board (request 0x0D), 'S' sensor
// (request 0x0B), 'P' a pause of `value` ms, 'X' where the pipeline side's
// exposure re-apply may write (any writes up to the next expected row).
struct W {
  char kind;
  uint16_t reg;
  uint16_t value;
  bool operator==(const W& o) const { return kind == o.kind && reg == o.reg && value == o.value; }
};

inline std::ostream& operator<<(std::ostream& os, const W& w) {
  char text[32];
  std::snprintf(text, sizeof text, "%c 0x%04X = 0x%04X", w.kind, w.reg, w.value);
  return os << text;
}

// A written register with the time it arrived.
struct Stamped {
  W write;
  uint64_t timeUs;
};

class CmosCamera {
 public:
  explicit CmosCamera(uint16_t product, void (*tweak)(VsimConfig&) = nullptr) {
    vsim_default_config(product, &config);
    if (tweak) tweak(config);
    id = vsim_add(&config);
    char text[80];
    std::snprintf(text, sizeof text, "\\\\?\\usb#vid_0547&pid_%04x#sim%04d", product, id);
    const std::string narrow(text);
    handle = Nerilux_Open(std::u16string(narrow.begin(), narrow.end()).c_str());
  }
  ~CmosCamera() {
    if (handle) Impl()->Delete();
    if (id) vsim_unplug(id);
  }
  CmosCamera(const CmosCamera&) = delete;
  CmosCamera& operator=(const CmosCamera&) = delete;

  BaseImpl* Impl() const { return static_cast<BaseImpl*>(reinterpret_cast<ICam*>(handle)); }
  ICam* Api() const { return reinterpret_cast<ICam*>(handle); }
  CUsb& Dev() const { return *Impl()->usb; }
  PlBase& Pl() const { return *Impl()->pl; }

  void Clear() const { vsim_clear_transcript(id); }
  std::vector<VsimRecord> Records() const {
    std::vector<VsimRecord> r(vsim_transcript(id, nullptr, 0));
    r.resize(vsim_transcript(id, r.data(), static_cast<uint32_t>(r.size())));
    return r;
  }
  // Board and sensor register writes, in order.
  std::vector<Stamped> Writes() const {
    std::vector<Stamped> out;
    for (const VsimRecord& r : Records())
      if (r.kind == VSIM_RECORD_REGISTER && (r.request == 0x0D || r.request == 0x0B))
        out.push_back({{r.request == 0x0D ? 'F' : 'S', r.index, r.value}, r.timeUs});
    return out;
  }
  std::vector<W> Plain() const {
    std::vector<W> out;
    for (const Stamped& s : Writes()) out.push_back(s.write);
    return out;
  }
  // Sensor registers that bridge writes reached: {register, data}.
  std::vector<std::pair<uint16_t, uint16_t>> SensorWrites() const {
    std::vector<std::pair<uint16_t, uint16_t>> out;
    for (const VsimRecord& r : Records())
      if (r.kind == VSIM_RECORD_SENSOR) out.emplace_back(r.index, r.value);
    return out;
  }
  // IN requests of `request` with `length` reply bytes, by index.
  std::vector<uint16_t> Reads(uint8_t request, uint16_t length) const {
    std::vector<uint16_t> out;
    for (const VsimRecord& r : Records())
      if (r.kind == VSIM_RECORD_CONTROL && r.request == request && (r.requestType & 0x80) && r.length == length)
        out.push_back(r.index);
    return out;
  }

  VsimConfig config{};
  int id = 0;
  HNerilux handle = nullptr;
};

// The camera's normalisation of `in` against the rectangle expected.
inline void ExpectNormalised(CUsb& device, RECT in, const RECT& out) {
  SCOPED_TRACE(testing::Message() << "window " << in.left << ", " << in.top << ", " << in.right << ", " << in.bottom);
  ASSERT_EQ(S_OK, device.NormalizeRoi(&in));
  EXPECT_EQ(out.left, in.left);
  EXPECT_EQ(out.top, in.top);
  EXPECT_EQ(out.right, in.right);
  EXPECT_EQ(out.bottom, in.bottom);
}

// Compares the writes with an expected program: rows in order, every pause
// at least its length of (virtual) time between its neighbours, and an 'X'
// row skipping whatever comes before the next expected write.
inline void ExpectProgram(const std::vector<Stamped>& actual, const std::vector<W>& expected) {
  size_t a = 0;
  uint64_t lastTime = 0;
  uint32_t pauseDue = 0;
  for (size_t e = 0; e < expected.size(); ++e) {
    const W& want = expected[e];
    if (want.kind == 'P') {
      pauseDue = want.value;
      continue;
    }
    if (want.kind == 'X') {
      const W& next = expected.at(e + 1);
      while (a < actual.size() && !(actual[a].write == next)) ++a;
      continue;
    }
    ASSERT_LT(a, actual.size()) << "missing row " << e << ": " << want;
    EXPECT_EQ(want, actual[a].write) << "row " << e;
    if (pauseDue) {
      EXPECT_GE(actual[a].timeUs - lastTime, pauseDue * 1000ull) << "pause before row " << e;
      pauseDue = 0;
    }
    lastTime = actual[a].timeUs;
    ++a;
  }
  EXPECT_EQ(a, actual.size()) << "writes after the program, first: "
                              << (a < actual.size() ? actual[a].write : W{'-', 0, 0});
}

}  // namespace vantrel::test
