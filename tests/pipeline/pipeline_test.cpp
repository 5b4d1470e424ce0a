#include "pipeline/core/pipeline.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <new>
#include <thread>
#include <vector>

#include "base/cpu.h"
#include "pipeline_fixture.h"

namespace vantrel::pl {
namespace {

using test::Fixture;
using test::Owned;

TEST(Pipeline, RejectsEmptyFrames) {
  Fixture f;
  f.params.width = 0;
  EXPECT_EQ(PL_New<uint8_t>(f.params), nullptr);
  f.params.width = 10;
  f.params.height = -1;
  EXPECT_EQ(PL_New<uint16_t>(f.params), nullptr);
}

TEST(Pipeline, FreshStoreGivesTheDefaults) {
  Fixture f;
  auto p = f.New<uint8_t>();
  const PipelineSettings& s = p->settings;
  EXPECT_EQ(s.stageMask, 255);
  EXPECT_EQ(s.AutoExposureTarget, 120);
  EXPECT_EQ(s.ExposureTime, 10000u);
  EXPECT_EQ(s.ExposureAGain, 120);
  EXPECT_EQ(s.WhiteBalanceTemp, 6503u);
  EXPECT_EQ(s.Gamma, 100);
  EXPECT_EQ(s.flags, 0x1100u);
  EXPECT_EQ(s.AePolicy, 1);
  EXPECT_EQ(s.HZ50, 2);
  EXPECT_EQ(s.vignetMidpoint, 0.125);
  EXPECT_EQ(p->aeRect.left, 400);
  EXPECT_EQ(p->aeRect.right, 600);
  for (int i = 0; i < 256; ++i) ASSERT_EQ(p->toneTable[i], i);
}

TEST(Pipeline, LoadClampsStoredValues) {
  const struct {
    const char* key;
    int64_t stored;
  } kCases[] = {{"AutoExposureTarget", 10}, {"Gamma", 10},      {"ExposureTime", 50},       {"Rotate", 45},
                {"ToneMapping", 1},         {"AePercent", 100}, {"PseudoStart", 0x01000000}};
  Fixture f;
  for (const auto& c : kCases) f.store.values[c.key] = c.stored;
  auto p = f.New<uint8_t>();
  const PipelineSettings& s = p->settings;
  EXPECT_EQ(s.AutoExposureTarget, 120);  // below the minimum: the default
  EXPECT_EQ(s.Gamma, 20);
  EXPECT_EQ(s.ExposureTime, 10000u);
  EXPECT_EQ(s.flags & (kFlagRotate90 | kFlagRotate180 | kFlagRotate270), 0u);
  EXPECT_EQ(s.flags & (kFlagToneFixed | kFlagToneComputed), kFlagToneFixed | kFlagToneComputed);
  EXPECT_EQ(s.AePercent, 0);
  EXPECT_EQ(s.PseudoStart, 0u);
  Fixture g;
  g.store.values["AutoExposureTarget"] = 250;
  EXPECT_EQ(g.New<uint8_t>()->settings.AutoExposureTarget, 220);
}

TEST(Pipeline, RgbGainModeSavesGainsMinus128) {
  Fixture f;
  f.store.tempTint = false;
  f.store.values["WBGainR"] = -127;
  auto p = f.New<uint8_t>();
  EXPECT_EQ(p->wbGains[0], 1);
  p->wbGains[1] = 200;
  PL_SaveSettings(p.get());
  EXPECT_EQ(f.store.values["WBGainR"], -127);
  EXPECT_EQ(f.store.values["WBGainG"], 72);
  EXPECT_EQ(f.store.values["ToneMapping"], 2);
}

TEST(Pipeline, RestoredRecordIsClamped) {
  Fixture f;
  auto donor = f.New<uint8_t>();
  PipelineSettings record = donor->settings;
  record.abbRect[0] = record.abbRect[2] = 5000000;
  record.Gamma = 500;
  record.MonochromeEnable = 0;
  record.WhiteBalanceTemp = 3000;
  f.model.flags |= modelflag::kMono;
  f.params.settings = &record;
  auto p = f.New<uint16_t>();
  EXPECT_EQ(p->settings.abbRect[0], 4000000);
  EXPECT_EQ(p->settings.abbRect[2], 6000000);
  EXPECT_EQ(p->settings.Gamma, 180);
  EXPECT_EQ(p->settings.MonochromeEnable, 1);
  EXPECT_EQ(p->settings.WhiteBalanceTemp, 6503u);
}

TEST(Pipeline, SettersAndTheirResults) {
  Fixture f;
  auto p = f.New<uint8_t>();
  EXPECT_EQ(PL_SetContrastGamma(p.get(), 0, 100), S_FALSE);
  EXPECT_EQ(PL_SetContrastGamma(p.get(), 0, 200), S_OK);  // clamped to 180
  EXPECT_EQ(p->settings.Gamma, 180);
  EXPECT_EQ(PL_SetContrastGamma(p.get(), 0, 180), S_FALSE);
  EXPECT_EQ(PL_SetUSM(p.get(), 501), E_INVALIDARG);
  EXPECT_EQ(PL_SetUSM(p.get(), 11u << 16), E_INVALIDARG);
  EXPECT_EQ(PL_SetUSM(p.get(), 300), S_OK);
  EXPECT_EQ(p->usmRadius, 2);
  PL_SetExpoTime(p.get(), 5);
  EXPECT_EQ(p->settings.ExposureTime, 100u);
  const uint32_t before = p->aeMaxTime;
  PL_SetAutoExpoRange(p.get(), 0, 0, 0, 0);
  EXPECT_EQ(p->aeMaxTime, before);
}

TEST(Pipeline, EqualWhiteBalanceProductsLeaveTablesOff) {
  Fixture f;
  f.model.flags |= modelflag::kIsp;
  auto p = f.New<uint16_t>();
  p->wbGains[0] = p->wbGains[1] = p->wbGains[2] = 300;
  PL_UpdateWBGain(p.get());
  EXPECT_FALSE(p->wbActive);
  EXPECT_EQ(f.ispWb, (std::vector<int>{256, 256, 256}));
  p->wbGains[0] = 600;
  PL_UpdateWBGain(p.get());
  EXPECT_TRUE(p->wbActive);
  EXPECT_EQ(f.ispWb, (std::vector<int>{512, 256, 256}));
}

TEST(Pipeline, CurveSelectionByDepth) {
  Fixture f;
  f.params.pixelFormat = 2;  // RAW12: the 16-bit pipeline takes depth 12
  f.model.toneCurve = 1;
  auto p = f.New<uint16_t>();
  EXPECT_EQ(p->bitDepth, 12);
  p->settings.flags = (p->settings.flags & ~kFlagToneComputed) | kFlagToneFixed;
  PL_UpdateCurve(p.get());
  const uint16_t* c = SelectCurveLut(p.get(), 12);
  ASSERT_NE(c, nullptr);
  for (int i = 0; i < 4096; i += 97) ASSERT_EQ(c[i], FixedCurve16()[i * 16] >> 4);
  std::vector<uint16_t> user(65536, 7);
  PL_SetCurveTable<uint16_t>(p.get(), nullptr, user.data());
  EXPECT_NE(SelectCurveLut(p.get(), 12), user.data());  // the resampled table
  EXPECT_EQ(SelectCurveLut(p.get(), 12)[100], 7 >> 4);
}

TEST(Pipeline, WorkImageFitsBothOrientations) {
  Fixture f;
  f.params.pixelFormat = 2;
  f.params.width = 3;
  f.params.height = 5;  // upright 10 x 5 = 50, rotated 16 x 3 = 48
  EXPECT_EQ(f.New<uint16_t>()->work16Size, 50u);
  f.params.width = 5;
  f.params.height = 3;  // upright 16 x 3 = 48, rotated 10 x 5 = 50
  EXPECT_EQ(f.New<uint16_t>()->work16Size, 50u);
}

TEST(Pipeline, ByteOrderFillsTheSiteTable) {
  Fixture f;
  auto p = f.New<uint8_t>();
  PL_SetByteOrder(p.get(), true);
  EXPECT_EQ(p->bayerSites[4], 2);  // pattern 1, red site, BGR: byte 2
  PL_SetByteOrder(p.get(), false);
  EXPECT_EQ(p->bayerSites[4], 0);
}

TEST(Workers, CountsByProcessors) {
  const uint32_t cpus[] = {3, 4, 7, 8, 64};
  const unsigned expect[] = {0, 1, 1, 3, 3};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(WorkerCountFor(cpus[i]), expect[i]);
}

void ExpectBandsCoverRows(BandWorkers& w, uint32_t rows) {
  std::vector<std::atomic<int>> seen(rows);
  w.Run(rows, [&](unsigned, uint32_t first, uint32_t n) {
    for (uint32_t r = first; r < first + n; ++r) seen[r]++;
  });
  for (uint32_t r = 0; r < rows; ++r) ASSERT_EQ(seen[r].load(), 1) << r;
}

TEST(Workers, BandsSplitRowsAndStopIsIdempotent) {
  BandWorkers w;
  ASSERT_EQ(w.Start(3), 3u);
  std::vector<uint32_t> sizes(4);
  w.Run(1001, [&](unsigned band, uint32_t, uint32_t n) { sizes[band] = n; });
  EXPECT_EQ(sizes, (std::vector<uint32_t>{250, 250, 250, 251}));
  for (int frame = 0; frame < 20; ++frame) ExpectBandsCoverRows(w, 97);
  w.Stop();
  w.Stop();
  EXPECT_FALSE(w.running());
  ASSERT_EQ(w.Start(1), 1u);  // a restart must not see the old done signal
  ExpectBandsCoverRows(w, 10);
}

// The second of three workers cannot start: the others take contiguous
// indices, every band is processed, and the dispatcher does not hang.
TEST(Workers, FailedStartLeavesNoGap) {
  static std::atomic<int> calls;
  calls = 0;
  BandWorkers w([](std::thread& out, std::function<void()> body) {
    if (calls++ == 1) return false;
    out = std::thread(std::move(body));
    return true;
  });
  EXPECT_EQ(w.Start(3), 2u);
  for (int frame = 0; frame < 10; ++frame) ExpectBandsCoverRows(w, 31);
  w.Stop();
}

// A stop that reaches a worker before its first wait leaves that worker's
// wake-up signalled; the worker of the next start must not take it for a band
// (there is no job yet) but wait for the first real one.
TEST(Workers, RestartAfterAStopBeforeTheFirstWait) {
  static std::atomic<int> calls;
  calls = 0;
  BandWorkers w([](std::thread& out, std::function<void()> body) {
    const bool late = calls++ == 0;
    out = std::thread([late, body = std::move(body)] {
      if (late) std::this_thread::sleep_for(std::chrono::milliseconds(50));
      body();
    });
    return true;
  });
  ASSERT_EQ(w.Start(1), 1u);
  w.Stop();  // the first worker is still asleep: it sees the stop, never waits
  ASSERT_EQ(w.Start(1), 1u);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  for (int frame = 0; frame < 5; ++frame) ExpectBandsCoverRows(w, 31);
  w.Stop();
}

// A band that throws (memory that ran short) leaves neither its worker's
// thread nor the dispatcher stuck: every band is counted done, the fault
// reaches the dispatching thread once all bands are done, and the next
// frame runs on every worker.
TEST(Workers, BandFaultReachesTheDispatcher) {
  BandWorkers w;
  ASSERT_EQ(w.Start(3), 3u);
  for (const unsigned faulty : {0u, 3u}) {  // a worker's band, the caller's own
    std::atomic<int> done{0};
    EXPECT_THROW(w.Run(40,
                       [&](unsigned band, uint32_t, uint32_t) {
                         if (band == faulty) throw std::bad_alloc();
                         ++done;
                       }),
                 std::bad_alloc)
        << faulty;
    EXPECT_EQ(done.load(), 3) << faulty;
    ExpectBandsCoverRows(w, 40);
  }
  w.Stop();
}

TEST(Pipeline, NoWorkersForMonoOrFewProcessors) {
  Fixture f;
  auto p = f.New<uint8_t>();
  PL_StartWith(p.get(), 3);
  EXPECT_FALSE(p->workers.running());
  PL_StartWith(p.get(), 8);
  EXPECT_EQ(p->workers.count(), 3u);
  PL_Stop(p.get());
  PL_Stop(p.get());
  f.model.flags |= modelflag::kMono;
  auto mono = f.New<uint8_t>();
  PL_StartWith(mono.get(), 8);
  EXPECT_FALSE(mono->workers.running());
}

// A camera whose board colours the frame has no colour work on the host,
// unless the host applies its tone table and curve: then it takes the
// workers a camera without a board processor takes.
TEST(Pipeline, BoardColouredCamerasTakeWorkersForTheHostTables) {
  for (const bool hostLut : {false, true}) {
    Fixture f;
    f.model.flags |= modelflag::kIsp;
    f.params.hostLut = hostLut;
    auto p = f.New<uint8_t>();
    PL_StartWith(p.get(), 8);
    EXPECT_EQ(p->workers.count(), hostLut ? 3u : 0u) << "host tables " << hostLut;
  }
}

// Pins the calling thread to the first `n` processors of its mask for the
// test's length, then gives the whole mask back and counts again.
class PinnedTo {
 public:
  explicit PinnedTo(int n) {
    sched_getaffinity(0, sizeof whole_, &whole_);
    cpu_set_t some;
    CPU_ZERO(&some);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < n; ++cpu)
      if (CPU_ISSET(cpu, &whole_)) CPU_SET(cpu, &some), ++taken;
    pinned_ = sched_setaffinity(0, sizeof some, &some) == 0;
    ReadCpuFeatures();
  }
  ~PinnedTo() {
    sched_setaffinity(0, sizeof whole_, &whole_);
    ReadCpuFeatures();
  }
  bool pinned() const { return pinned_; }
  static int Available() {
    cpu_set_t s;
    return sched_getaffinity(0, sizeof s, &s) == 0 ? CPU_COUNT(&s) : 0;
  }

 private:
  cpu_set_t whole_;
  bool pinned_ = false;
};

// A host pinned to fewer processors than the machine has gets the workers
// of the processors it may run on: none on one core, 1 on 4, 3 on 8.
TEST(Pipeline, WorkersFollowTheAffinityMask) {
  const struct {
    int processors;
    unsigned workers;
  } kCases[] = {{1, 0}, {3, 0}, {4, 1}, {8, 3}};
  for (const auto& c : kCases) {
    if (PinnedTo::Available() < c.processors) continue;
    PinnedTo pin(c.processors);
    ASSERT_TRUE(pin.pinned());
    EXPECT_EQ(Cpu().processors, uint32_t(c.processors));
    Fixture f;
    auto p = f.New<uint8_t>();
    PL_Start(p.get());
    EXPECT_EQ(p->workers.count(), c.workers) << c.processors << " processors";
    PL_Stop(p.get());
  }
}

// Every band counts into its own set while the bands run at once; the sum
// of the sets is every row of the frame, for each worker count.
TEST(Pipeline, BandHistogramsLoseNoCounts) {
  for (uint32_t processors : {2u, 4u, 8u}) {
    Fixture f;
    auto p = f.New<uint8_t>();
    PL_StartWith(p.get(), processors);
    for (int frame = 0; frame < 10; ++frame) {
      p->callerCounts.Clear();
      for (HistogramCounts& c : p->workerCounts) c.Clear();
      p->workers.Run(1001, [&](unsigned band, uint32_t, uint32_t rows) {
        for (uint32_t r = 0; r < rows; ++r) ++p->BandCounts(band).bins[0][r % 256];
      });
      HistogramCounts total = p->callerCounts;
      for (const HistogramCounts& c : p->workerCounts) total.Add(c);
      uint32_t sum = 0;
      for (uint32_t n : total.bins[0]) sum += n;
      EXPECT_EQ(sum, 1001u) << processors;
    }
    PL_Stop(p.get());
  }
}

}  // namespace
}  // namespace vantrel::pl
