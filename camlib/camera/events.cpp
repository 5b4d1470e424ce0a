// The callback thread's event queue.
#include "camera/events.h"

#include <new>

namespace vantrel {

void EventQueue::Open() {
  std::lock_guard<std::mutex> lock(eventMutex);
  eventQueue.clear();
  open_ = true;
  stopping_ = false;
  callbackThreadEvent.Reset();
}

// A code the queue has no memory for is not queued (false): the raising
// thread then delivers it itself, as it does when no callback thread runs.
bool EventQueue::Post(uint32_t code) {
  {
    std::lock_guard<std::mutex> lock(eventMutex);
    if (!open_) return false;
    try {
      eventQueue.push_back(code);
    } catch (const std::bad_alloc&) {
      return false;
    }
  }
  callbackThreadEvent.Set();
  return true;
}

void EventQueue::Stop() {
  {
    std::lock_guard<std::mutex> lock(eventMutex);
    stopping_ = true;
  }
  callbackThreadEvent.Set();
}

bool EventQueue::Next(uint32_t* code) {
  for (;;) {
    {
      std::lock_guard<std::mutex> lock(eventMutex);
      if (!eventQueue.empty()) {
        *code = eventQueue.front();
        eventQueue.pop_front();
        return true;
      }
      if (stopping_ || !open_) {
        open_ = false;  // closed together with the last look at the queue
        return false;
      }
    }
    callbackThreadEvent.Wait(UINT32_MAX);
  }
}

bool EventQueue::IsOpen() {
  std::lock_guard<std::mutex> lock(eventMutex);
  return open_;
}

}  // namespace vantrel
