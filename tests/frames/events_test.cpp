#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "camera/events.h"
#include "camera/test_camera.h"
#include "host/start_gate.h"
#include "nerilux.h"

namespace vantrel {
namespace {

using test::TestCamera;

// What a host's callbacks saw: codes (or markers) and the delivering thread.
struct Log {
  std::mutex mutex;
  std::vector<uint32_t> codes;
  std::vector<std::thread::id> threads;
  std::vector<uint32_t> lengths;

  void Add(uint32_t code, uint32_t length = 0) {
    std::lock_guard<std::mutex> lock(mutex);
    codes.push_back(code);
    threads.push_back(std::this_thread::get_id());
    lengths.push_back(length);
  }
  std::vector<uint32_t> Codes() {
    std::lock_guard<std::mutex> lock(mutex);
    return codes;
  }
};

void OnEvent(uint32_t e, void* ctx) { static_cast<Log*>(ctx)->Add(e); }
void OnEventExt(uint32_t e, const void* data, uint32_t length, void* ctx) {
  static_cast<Log*>(ctx)->Add(data ? e : e | 0x10000000, length);
}
constexpr uint32_t kExpoMark = 0x7001, kChromeMark = 0x7002, kGainMark = 0x7003, kTintMark = 0x7004,
                   kBlackMark = 0x7005;
void OnExpo(void* ctx) { static_cast<Log*>(ctx)->Add(kExpoMark); }
void OnChrome(void* ctx) { static_cast<Log*>(ctx)->Add(kChromeMark); }
void OnGain(const int32_t g[3], void* ctx) { static_cast<Log*>(ctx)->Add(kGainMark + g[0]); }
void OnTint(int32_t t, int32_t, void* ctx) { static_cast<Log*>(ctx)->Add(kTintMark + t); }
void OnBlack(const uint16_t l[3], void* ctx) { static_cast<Log*>(ctx)->Add(kBlackMark + l[2]); }

class Events : public ::testing::Test {
 protected:
  TestCamera c;
  BaseImpl& o = *c.impl;
  Log log;
};

TEST_F(Events, PlainCallbackRunsOnTheRaisingThreadInOrder) {
  o.SetEventDelivery(&OnEvent, nullptr, &log, nullptr, 0);
  for (uint32_t e : {evt::kImage, evt::kStillImage, evt::kImage, evt::kDisconnected}) o.EvtCallback(e);
  EXPECT_EQ((std::vector<uint32_t>{4, 5, 4, 0x81}), log.Codes());
  EXPECT_EQ(std::this_thread::get_id(), log.threads[0]);
  EXPECT_EQ(2u, o.stats[3]);  // "evt image"
  EXPECT_EQ(1u, o.stats[5]);  // "evt still"
}

TEST_F(Events, ExtendedCallbackGetsDataEvenWithTheCallbackThread) {
  o.events.Open();
  o.SetEventDelivery(nullptr, &OnEventExt, &log, nullptr, 0);
  const uint8_t data[4] = {1, 2, 3, 4};
  o.EvtCallback(evt::kChrome, sizeof data, data);
  EXPECT_EQ((std::vector<uint32_t>{3}), log.Codes());
  EXPECT_EQ(4u, log.lengths[0]);
  EXPECT_TRUE(o.events.eventQueue.empty());
}

TEST_F(Events, PrivateEventsMarkTheDeviceAndStillReachTheCallback) {
  o.SetEventDelivery(&OnEvent, nullptr, &log, nullptr, 0);
  o.EvtCallback(evt::kDeviceFailed);
  EXPECT_TRUE(o.deviceError);
  EXPECT_EQ((std::vector<uint32_t>{evt::kDeviceFailed}), log.Codes());
}

TEST_F(Events, CallbackThreadDeliversInRaisingOrderOnItsOwnThread) {
  o.SetEventDelivery(&OnEvent, nullptr, &log, nullptr, 0);
  o.events.Open();
  std::thread callback([this] { o.thread_callback(); });
  std::vector<uint32_t> raised;
  for (uint32_t i = 0; i < 500; ++i) {
    raised.push_back(i % 2 ? evt::kImage : evt::kExpoStart);
    o.EvtCallback(raised.back());
  }
  o.events.Stop();
  callback.join();
  EXPECT_EQ(raised, log.Codes());
  for (const std::thread::id& t : log.threads) ASSERT_NE(std::this_thread::get_id(), t);
}

// The removal that ends a stream is raised by the pipeline thread after the
// grab thread has already asked every loop to stop: it must still arrive.
TEST_F(Events, RemovalRaisedWhileTheCallbackThreadStopsIsDelivered) {
  struct Blocking {
    Log log;
    std::mutex mutex;
    std::condition_variable cv;
    bool entered = false, release = false;
  } b;
  auto blocking = [](uint32_t e, void* ctx) {
    Blocking* self = static_cast<Blocking*>(ctx);
    self->log.Add(e);
    std::unique_lock<std::mutex> lock(self->mutex);
    self->entered = true;
    self->cv.notify_all();
    self->cv.wait(lock, [self] { return self->release; });
  };
  o.SetEventDelivery(blocking, nullptr, &b, nullptr, 0);
  o.events.Open();
  std::thread callback([this] { o.thread_callback(); });
  o.EvtCallback(evt::kImage);
  {
    std::unique_lock<std::mutex> lock(b.mutex);
    b.cv.wait(lock, [&] { return b.entered; });
  }
  o.events.Stop();                    // stopThread
  o.EvtCallback(evt::kDisconnected);  // the pipeline thread's end of stream
  {
    std::lock_guard<std::mutex> lock(b.mutex);
    b.release = true;
    b.cv.notify_all();
  }
  callback.join();
  EXPECT_EQ((std::vector<uint32_t>{4, 0x81}), b.log.Codes());
  EXPECT_EQ(b.log.threads[0], b.log.threads[1]);  // both from the callback thread
  o.EvtCallback(evt::kError);                     // the thread is gone: delivered on the raiser
  EXPECT_EQ(evt::kError, b.log.Codes().back());
  EXPECT_EQ(std::this_thread::get_id(), b.log.threads.back());
}

TEST_F(Events, StopRacingWithARaiserLosesNothing) {
  o.SetEventDelivery(&OnEvent, nullptr, &log, nullptr, 0);
  for (int round = 0; round < 50; ++round) {
    log.codes.clear();
    log.threads.clear();
    o.events.Open();
    std::thread callback([this] { o.thread_callback(); });
    std::thread pipeline([this] {
      for (int i = 0; i < 20; ++i) o.EvtCallback(evt::kImage);
      o.EvtCallback(evt::kDisconnected);
    });
    o.events.Stop();
    pipeline.join();
    callback.join();
    const std::vector<uint32_t> codes = log.Codes();
    ASSERT_EQ(21u, codes.size());
    EXPECT_EQ(evt::kDisconnected, codes.back());
  }
}

struct Poster {
  NxPoster base;
  std::mutex mutex;
  std::vector<std::array<uint64_t, 3>> posted;
  static void Post(void* self, uint32_t msg, uintptr_t wparam, intptr_t lparam) {
    Poster* p = static_cast<Poster*>(self);
    std::lock_guard<std::mutex> lock(p->mutex);
    p->posted.push_back({msg, wparam, static_cast<uint64_t>(lparam)});
  }
};

TEST_F(Events, WindowMessagesCarryTheCodeAndSkipPrivateEvents) {
  Poster poster{{&Poster::Post}, {}, {}};
  o.SetEventDelivery(nullptr, nullptr, nullptr, &poster, 0x405);
  EXPECT_EQ(&BaseImpl::HWND_CALLBACK, o.eventCallback);
  EXPECT_EQ(static_cast<void*>(&o), o.eventCtx);
  o.EvtCallback(evt::kImage);
  o.EvtCallback(evt::kDeviceFailed);
  ASSERT_EQ(1u, poster.posted.size());
  EXPECT_EQ((std::array<uint64_t, 3>{0x405, 4, 0}), poster.posted[0]);
  EXPECT_TRUE(o.deviceError);

  o.SetEventDelivery(nullptr, nullptr, nullptr, nullptr, 0);  // nothing new: kept
  EXPECT_EQ(&BaseImpl::HWND_CALLBACK, o.eventCallback);
  o.SetEventDelivery(&OnEvent, nullptr, &log, nullptr, 0);
  EXPECT_EQ(0u, o.hwnd);
  EXPECT_EQ(0, o.message);
}

TEST_F(Events, WindowMessagesThroughTheCallbackThread) {
  Poster poster{{&Poster::Post}, {}, {}};
  NxPoster silent{nullptr};
  o.SetEventDelivery(nullptr, nullptr, nullptr, &poster, 0x8000);
  o.events.Open();
  std::thread callback([this] { o.thread_callback(); });
  o.EvtCallback(evt::kStillImage);
  o.EvtCallback(evt::kNoFrameTimeout);
  o.events.Stop();
  callback.join();
  ASSERT_EQ(2u, poster.posted.size());
  EXPECT_EQ(0x82u, poster.posted[1][1]);
  o.SetEventDelivery(nullptr, nullptr, nullptr, &silent, 0x8000);
  o.EvtCallback(evt::kImage);  // a poster without a function drops it
}

TEST_F(Events, HardwareEventRecordsRaiseTheirEvents) {
  o.SetEventDelivery(&OnEvent, nullptr, &log, nullptr, 0);
  const struct {
    uint8_t code;
    std::vector<uint32_t> raised;
  } cases[] = {
      {1, {0x4000}}, {2, {0x4001}}, {3, {0x4002}}, {4, {0x4004}}, {238, {0x4003}}, {255, {}}, {7, {}},
  };
  for (const auto& t : cases) {
    log.codes.clear();
    uint8_t record[256] = {t.code, 0x10, 0x27, 0, 0};
    o.OnHardwareEvent(record);
    EXPECT_EQ(t.raised, log.Codes()) << int{t.code};
  }
}

TEST(EventsFocus, FocusMotorRaisesOnlyOnAChange) {
  TestCamera c(modelflag::kFocusMotor);
  Log log;
  c.impl->SetEventDelivery(&OnEvent, nullptr, &log, nullptr, 0);
  c.impl->focusPos = 5;  // the device reports 0
  const uint8_t record[256] = {1};
  c.impl->OnHardwareEvent(record);
  c.impl->OnHardwareEvent(record);
  EXPECT_EQ((std::vector<uint32_t>{0x84}), log.Codes());
  EXPECT_EQ(0, c.impl->focusPos);
}

TEST_F(Events, NotificationsRaiseTheEventBeforeTheHostCallback) {
  o.SetEventDelivery(&OnEvent, nullptr, &log, nullptr, 0);
  o.expoCallback.Set(&OnExpo, &log);
  o.chromeCallback.Set(&OnChrome, &log);
  o.wbGainCallback.Set(&OnGain, &log);
  o.tempTintCallback.Set(&OnTint, &log);
  o.blackBalanceCallback.Set(&OnBlack, &log);
  const int32_t gain[3] = {2, 0, 0};
  const uint16_t level[3] = {0, 0, 3};
  o.NotifyExpo();
  o.NotifyChrome();
  o.NotifyWhiteBalanceGain(gain);
  o.NotifyTempTint(1, 9);
  o.NotifyBlackBalance(level);
  o.NotifyFfcDone();
  o.NotifyDfcDone();
  o.NotifyFpncDone();
  // clang-format off
  EXPECT_EQ((std::vector<uint32_t>{1, kExpoMark, 3, kChromeMark, 6, kGainMark + 2, kTintMark + 1, 8,
                                   kBlackMark + 3, 9, 10, 15}),
            log.Codes());
  // clang-format on
}

// Threads created together run only once the gate opens.
TEST(StartGate, HoldsEveryThreadUntilOpened) {
  host::StartGate gate;
  std::atomic<int> ran{0};
  std::thread a([&] {
    gate.Wait();
    ++ran;
  });
  std::thread b([&] {
    gate.Wait();
    ++ran;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(0, ran.load());
  gate.Open();
  a.join();
  b.join();
  EXPECT_EQ(2, ran.load());
  gate.Close();
}

}  // namespace
}  // namespace vantrel
