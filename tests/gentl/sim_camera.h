// A stand-in for a GenTL camera object over the simulated producer: its
// front buffers, the frame path (a queue the test thread empties and gives
// back), the removal and error reports, and the remote commands.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/hresult.h"
#include "device/front_buffer.h"
#include "gentl/acquisition_session.h"
#include "sim_producer.h"

namespace gentl_test {

using vantrel::FrontBuffer;
using vantrel::gentl::CtiCam;
using vantrel::gentl::CtiMngr;
using vantrel::gentl::CtiSession;

constexpr uint32_t kBufferBytes = 4096;

class Camera {
 public:
  Camera(const SimProducer& sim, uint32_t buffers, uint32_t claimWaitMs = 50)
      : mngr_([] {}, {sim.path()}, 3600 * 1000) {
    mngr_.waitStarted();
    mngr_.pollOnce();
    cam = mngr_.modules().at(0)->find("^0^SimCam0");
    session = std::make_unique<CtiSession>(cam, claimWaitMs);
    records.resize(buffers);
    for (FrontBuffer& r : records) {
      r = FrontBuffer{};
      r.buffer = static_cast<uint8_t*>(std::aligned_alloc(256, kBufferBytes));
      r.size = kBufferBytes;
    }
  }
  ~Camera() {
    session.reset();
    for (FrontBuffer& r : records) std::free(r.buffer);
  }

  HRESULT acquire() {
    return session->acquire([this](FrontBuffer* r) { onframe(r); }, [this] { Count(gones); },
                            [this] { Count(failures); });
  }
  HRESULT start() { return session->startEngine(records.data(), static_cast<uint32_t>(records.size()), command); }
  // The next filled buffer, or null after a few seconds.
  FrontBuffer* next() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!cv_.wait_for(lock, std::chrono::seconds(5), [this] { return !filled_.empty(); })) return nullptr;
    FrontBuffer* r = filled_.front();
    filled_.pop_front();
    return r;
  }
  bool waitGone() { return WaitFor(gones); }
  bool waitFailed() { return WaitFor(failures); }

  std::shared_ptr<CtiCam> cam;
  std::unique_ptr<CtiSession> session;
  std::vector<FrontBuffer> records;
  std::string commands;  // the remote commands written, each followed by ' '
  CtiSession::Command command = [this](const char* name) {
    commands += std::string(name) + " ";
    return vantrel::S_OK;
  };
  std::atomic<bool> stopOnFrame{false};
  std::atomic<bool> stopped{false};
  // Runs for each frame handed to the camera, on the event thread, before
  // the frame joins the queue.
  std::function<void(const FrontBuffer*)> during;
  std::atomic<int> handed{0};  // frames handed to the camera
  int gones = 0;
  int failures = 0;

 private:
  void onframe(FrontBuffer* r) {
    ++handed;
    if (during) during(r);
    if (stopOnFrame) {
      session->stop(nullptr);  // the camera stops from its own frame
      stopped = true;
      return;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    filled_.push_back(r);
    cv_.notify_all();
  }
  void Count(int& reports) {
    std::lock_guard<std::mutex> lock(mutex_);
    ++reports;
    cv_.notify_all();
  }
  bool WaitFor(const int& reports) {
    std::unique_lock<std::mutex> lock(mutex_);
    return cv_.wait_for(lock, std::chrono::seconds(5), [&] { return reports > 0; });
  }

  CtiMngr mngr_;
  std::mutex mutex_;
  std::condition_variable cv_;
  std::deque<FrontBuffer*> filled_;
};

inline uint64_t FrameNumber(const FrontBuffer* r) {
  uint64_t n;
  std::memcpy(&n, r->buffer, sizeof n);
  return n;
}

// Holds a thread inside a hooked producer call until the test opens it: the
// call whose value is `at` waits (each call when `every`).
class Gate {
 public:
  explicit Gate(uint64_t at, bool every = false) : at_(at), every_(every) {}
  static void Hook(void* ctx, uint64_t value) { static_cast<Gate*>(ctx)->Hold(value); }
  void Open() {
    std::lock_guard<std::mutex> lock(mutex_);
    open_ = true;
    cv_.notify_all();
  }
  bool WaitEntered() {
    return Wait([this] { return entered_; });
  }
  bool WaitLeft() {
    return Wait([this] { return left_; });
  }

 private:
  void Hold(uint64_t value) {
    if (!every_ && value != at_) return;
    std::unique_lock<std::mutex> lock(mutex_);
    entered_ = true;
    cv_.notify_all();
    cv_.wait(lock, [this] { return open_; });
    left_ = true;
    cv_.notify_all();
  }
  template <typename Pred>
  bool Wait(Pred pred) {
    std::unique_lock<std::mutex> lock(mutex_);
    return cv_.wait_for(lock, std::chrono::seconds(5), pred);
  }
  const uint64_t at_;
  const bool every_;
  std::mutex mutex_;
  std::condition_variable cv_;
  bool entered_ = false, open_ = false, left_ = false;
};

}  // namespace gentl_test
