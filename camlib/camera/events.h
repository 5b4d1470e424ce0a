// Event codes of the camera object and the queue that moves event delivery
// onto the callback thread.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>

#include "host/event.h"

namespace vantrel {

namespace evt {
constexpr uint32_t kExpo = 1;             // automatic exposure changed the exposure
constexpr uint32_t kChrome = 3;           // chrome notification
constexpr uint32_t kImage = 4;            // a live frame is ready for a pull
constexpr uint32_t kStillImage = 5;       // a still is ready for a pull
constexpr uint32_t kWhiteBalance = 6;     // white-balance one-push done (gains)
constexpr uint32_t kBlackBalance = 8;     // black-balance one-push done
constexpr uint32_t kFfc = 9;              // flat-field correction done
constexpr uint32_t kDfc = 10;             // dark-field correction done
constexpr uint32_t kRoiChanged = 11;      // region of interest changed
constexpr uint32_t kFpnc = 15;            // fixed-pattern-noise correction done
constexpr uint32_t kError = 0x80;         // streaming ended on an error
constexpr uint32_t kDisconnected = 0x81;  // device removed
constexpr uint32_t kNoFrameTimeout = 0x82;
constexpr uint32_t kFocusPos = 0x84;      // focus position changed
constexpr uint32_t kNoPacket = 0x85;
constexpr uint32_t kExpoStart = 0x4000;   // hardware events
constexpr uint32_t kExpoStop = 0x4001;
constexpr uint32_t kTriggerAllow = 0x4002;
constexpr uint32_t kHwEvent238 = 0x4003;
constexpr uint32_t kTriggerIn = 0x4004;
constexpr uint32_t kFactory = 0x8001;     // settings restored to their defaults
// Private: the device stopped functioning (never posted as a window message).
constexpr uint32_t kDeviceFailed = 0x8007001F;
// Codes above this stay inside the library.
constexpr uint32_t kLastPublic = 0xFFFFFF;
}  // namespace evt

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
