#include "pipeline/core/workers.h"

#include <exception>
#include <system_error>
#include <utility>

#include "base/trace.h"

namespace vantrel::pl {
namespace {

bool LaunchThread(std::thread& out, std::function<void()> body) {
  try {
    out = std::thread(std::move(body));
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

}  // namespace

void AutoResetEvent::Set() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    signalled_ = true;
  }
  cv_.notify_one();
}

void AutoResetEvent::Wait() {
  std::unique_lock<std::mutex> lock(mutex_);
  cv_.wait(lock, [this] { return signalled_; });
  signalled_ = false;
}

void AutoResetEvent::Reset() {
  std::lock_guard<std::mutex> lock(mutex_);
  signalled_ = false;
}

unsigned WorkerCountFor(uint32_t processors) { return processors < 4 ? 0 : (processors < 8 ? 1 : 3); }

BandWorkers::BandWorkers(Launcher launcher) : launcher_(launcher ? launcher : &LaunchThread) {}

BandWorkers::~BandWorkers() { Stop(); }

// A worker that fails to start takes no index: the started ones are
// numbered 0..count-1 without gaps, so every band the dispatcher hands out
// has a thread, the done count is reached, and Stop releases all of them.
unsigned BandWorkers::Start(unsigned n) {
  if (running_) return count_;
  running_ = true;
  done_ = 0;
  // The last Stop's wake-ups may still be signalled: a worker that saw the
  // stop before it waited never consumed its own, and a new worker would
  // take it for a band with no job.
  allDone_.Reset();
  for (AutoResetEvent& e : start_) e.Reset();
  count_ = 0;
  for (unsigned i = 0; i < n && i < 3; ++i) {
    const unsigned index = count_;
    if (launcher_(threads_[index], [this, index] { Loop(index); })) ++count_;
  }
  return count_;
}

void BandWorkers::Stop() {
  if (!running_) return;
  running_ = false;
  for (unsigned i = 0; i < count_; ++i) {
    start_[i].Set();
    if (threads_[i].joinable()) threads_[i].join();
  }
  count_ = 0;
  done_ = 0;
  job_ = nullptr;
}

void BandWorkers::Loop(unsigned index) {
  LOG_DEBUG("%s: <--", "threadBottom");
  while (running_) {
    start_[index].Wait();
    // A band that throws (memory that ran short) is still counted done, so
    // the frame's dispatcher is released; it rethrows the fault on its own
    // thread, whose owner handles it. Nothing leaves this thread.
    if (running_) {
      try {
        (*job_)(index, bandStart_[index], bandRows_[index]);
      } catch (...) {
        faults_[index] = std::current_exception();
      }
    }
    if (done_.fetch_add(1) + 1 == count_) allDone_.Set();
  }
  LOG_DEBUG("%s: -->", "threadBottom");
}

void BandWorkers::Run(uint32_t rows, const BandJob& job) {
  if (count_ == 0) {
    job(0, 0, rows);
    return;
  }
  job_ = &job;
  done_ = 0;
  for (unsigned i = 0; i < count_; ++i) {
    BandOf(rows, i, bandStart_[i], bandRows_[i]);
    start_[i].Set();
  }
  uint32_t first = 0, count = 0;
  BandOf(rows, count_, first, count);
  // The workers read the job until they are done: a band of this thread
  // that throws waits for them before the fault goes on.
  std::exception_ptr fault;
  try {
    job(count_, first, count);
  } catch (...) {
    fault = std::current_exception();
  }
  allDone_.Wait();
  job_ = nullptr;
  for (unsigned i = 0; i < count_ && !fault; ++i) std::swap(fault, faults_[i]);
  for (std::exception_ptr& f : faults_) f = nullptr;
  if (fault) std::rethrow_exception(fault);
}

void BandWorkers::BandOf(uint32_t rows, unsigned index, uint32_t& first, uint32_t& count) const {
  const uint32_t per = rows / (count_ + 1);
  first = index * per;
  count = index < count_ ? per : rows - first;
}

}  // namespace vantrel::pl
