// The callback thread's event queue.
#include "camera/events.h"

namespace vantrel {

void EventQueue::Open() {
  std::lock_guard<std::mutex> lock(eventMutex);
  eventQueue.clear();
  open_ = true;
  stopping_ = false;
  callbackThreadEvent.Reset();
}

bool EventQueue::Post(uint32_t code) {
  {
    std::lock_guard<std::mutex> lock(eventMutex);
    if (!open_) return false;
    eventQueue.push_back(code);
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
