// CtiEng: the stream of one open GenTL camera. It opens the device's first
// data stream, lends the camera object's front buffers to the producer (the
// producer fills them in place; nothing is copied), starts the acquisition
// and runs one event thread that hands every filled buffer to the camera
// object. Only a buffer the engine announced reaches the camera object: a
// new-buffer event naming any other is counted as a lost frame and its
// buffer is not touched. Dropping the engine stops and closes the stream.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "gentl/enumeration.h"
#include "gentl/producer.h"

namespace vantrel {
struct FrontBuffer;
}

namespace vantrel::gentl {

// What the engine needs of the camera object that owns it.
class CtiFrameSink {
 public:
  virtual DEV_HANDLE deviceHandle() const = 0;
  // One filled buffer, on the event thread.
  virtual void onframe(FrontBuffer* record) = 0;
  // The producer's event wait failed: the device is gone (event 0x81).
  virtual void gone() = 0;
  // The event thread ended on a fault of its own, the device still there:
  // the stream ended on an error (event 0x80).
  virtual void failed() = 0;

 protected:
  ~CtiFrameSink() = default;
};

class CtiEng {
 public:
  static constexpr uint64_t kWaitMs = 100;  // bounds how long a stop waits

  // Announces and queues `count` records from `first` (one array) and starts
  // the acquisition; status() tells how far it got.
  CtiEng(const std::shared_ptr<CtiModule>& module, CtiFrameSink& sink, std::shared_ptr<CtiCam> cam, FrontBuffer* first,
         uint32_t count);
  ~CtiEng();
  // Ends the event thread: no frame reaches the session once it returns
  // (called from the thread itself, the loop ends when that frame returns).
  // A stop runs it, since a buffer's requeue may keep the engine past the
  // stop, and the camera behind the session may be gone by then.
  void halt();
  CtiEng(const CtiEng&) = delete;
  CtiEng& operator=(const CtiEng&) = delete;

  // S_OK, or the mapped error of the first start-up step that failed.
  HRESULT status() const { return status_; }
  // Gives buffers the frame path returned back to the producer: `count`
  // records along the chain's `next` links, in order.
  HRESULT requeue(FrontBuffer* chain, uint32_t count);
  // Buffers announced to the producer so far.
  size_t announced() const { return announced_; }
  // New-buffer events that named no announced buffer.
  uint64_t lost() const { return loop_ ? loop_->lost.load() : 0; }

 private:
  // What the event thread reads; it outlives the engine when the engine is
  // dropped on that thread.
  struct Loop {
    std::atomic<bool> running{true};
    const CtiApi* api = nullptr;
    EVENT_HANDLE event = nullptr;
    CtiFrameSink* sink = nullptr;
    std::string id;
    // The announced records and their buffer handles, fixed before the
    // thread starts.
    FrontBuffer* first = nullptr;
    std::vector<BUFFER_HANDLE> handles;
    std::atomic<uint64_t> lost{0};
    // The record an event names, when it is one of those announced under
    // the event's buffer handle; null otherwise.
    FrontBuffer* announced(const EVENT_NEW_BUFFER_DATA& data) const;
  };
  static void loop(const std::shared_ptr<Loop>& state);
  bool step(GC_ERROR err, const char* call);
  void start(FrontBuffer* first, uint32_t count);

  const std::shared_ptr<CtiModule> module_;
  const std::shared_ptr<CtiCam> cam_;
  CtiFrameSink& sink_;
  HRESULT status_ = S_OK;
  DS_HANDLE stream_ = nullptr;
  EVENT_HANDLE event_ = nullptr;
  FrontBuffer* first_ = nullptr;
  size_t announced_ = 0;
  std::vector<BUFFER_HANDLE> handles_;  // by record index
  std::shared_ptr<Loop> loop_;
  std::thread thread_;
  std::mutex haltMutex_;  // one joins the thread, whoever halts
};

}  // namespace vantrel::gentl
