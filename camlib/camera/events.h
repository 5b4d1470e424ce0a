// The event codes (base/event_codes.h) and the queue that moves event
// delivery onto the callback thread.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>

#include "base/event_codes.h"
#include "host/event.h"

namespace vantrel {

// The callback thread's input: codes in raising order under the event mutex,
// with `callbackThreadEvent` (auto reset) to wake the thread.
//
// Open before the callback thread is created; Stop when streaming stops. The
// thread takes codes with Next until Stop was asked for AND nothing is left:
// a removal or error raised while the thread winds down is still delivered.
// When Next has returned false the queue is closed, Post refuses and the
// raiser delivers on its own thread, so no code is ever left behind.
class EventQueue {
 public:
  void Open();
  // Appends a code for the thread; false when no thread takes codes.
  bool Post(uint32_t code);
  // Asks the thread to finish once the queue is empty.
  void Stop();
  // Waits for the next code; false when the thread must end.
  bool Next(uint32_t* code);
  bool IsOpen();

  std::mutex eventMutex;
  std::deque<uint32_t> eventQueue;
  Event callbackThreadEvent{false, false};

 private:
  bool open_ = false;
  bool stopping_ = false;
};

}  // namespace vantrel
