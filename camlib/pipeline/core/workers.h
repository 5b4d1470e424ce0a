// The pipeline's worker threads: each processes one band of rows of a frame
// in parallel with the calling thread, released by its own auto-reset start
// event and counted back through an atomic counter and one done event.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace vantrel::pl {

class AutoResetEvent {
 public:
  void Set();
  void Wait();
  void Reset();

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  bool signalled_ = false;
};

// 0 workers below 4 processors, 1 for 4 to 7, 3 for 8 or more.
unsigned WorkerCountFor(uint32_t processors);

class BandWorkers {
 public:
  // Runs `body` on a new thread; false when the thread could not start.
  using Launcher = bool (*)(std::thread& out, std::function<void()> body);
  // The band job: band index (the calling thread's band has index = count()),
  // first row and row count.
  using BandJob = std::function<void(unsigned band, uint32_t firstRow, uint32_t rows)>;

  explicit BandWorkers(Launcher launcher = nullptr);
  ~BandWorkers();
  BandWorkers(const BandWorkers&) = delete;
  BandWorkers& operator=(const BandWorkers&) = delete;

  // Starts up to `n` (at most 3) workers and returns how many started.
  unsigned Start(unsigned n);
  // Releases and joins every started worker; nothing when none runs.
  void Stop();
  bool running() const { return running_; }
  unsigned count() const { return count_; }

  // Splits `rows` into count() + 1 bands (each worker floor(rows / (k + 1)),
  // the calling thread the rest at the end), runs `job` on all of them and
  // returns when every band is done.
  void Run(uint32_t rows, const BandJob& job);
  // The first row and row count of band `index` (0 to count()) of `rows`,
  // as Run splits them.
  void BandOf(uint32_t rows, unsigned index, uint32_t& first, uint32_t& count) const;

 private:
  void Loop(unsigned index);

  Launcher launcher_;
  std::atomic<bool> running_{false};
  unsigned count_ = 0;
  std::atomic<unsigned> done_{0};
  AutoResetEvent start_[3];
  AutoResetEvent allDone_;
  std::thread threads_[3];
  const BandJob* job_ = nullptr;
  std::exception_ptr faults_[3];  // what a worker's band threw, for Run to rethrow
  uint32_t bandStart_[3] = {}, bandRows_[3] = {};
};

}  // namespace vantrel::pl
