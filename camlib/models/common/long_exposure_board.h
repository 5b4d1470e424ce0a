// What the cooled large-format boards with a long-exposure readout share: a
// single-frame trigger longer than 5 s switches the sensor to a slow
// readout that lasts until the next short trigger, a trigger-mode change or
// a window or depth change; the frame read, on the grab thread, runs the
// readout's footer step while the flag says so. Their cooler target and
// temperature sit in board registers 0x2600 and 0x6000, their TEC and fan
// are the first cooled revision's (first_cooled_board.h), and their rows
// leave the board as packets.
#pragma once

#include <atomic>
#include <cstdint>

#include "models/sonycmos/sony_board.h"

namespace vantrel {

// Effective exposures above this are served only by a single-frame trigger
// into the long readout.
constexpr uint32_t kLongExposureAboveUs = 5000000;

class LongExposureBoard : public SonyBoardBase {
 public:
  HRESULT SetTEC(int32_t on) override;               // 33
  HRESULT SetTECTarget(int32_t target) override;     // 34
  HRESULT SetFan(int32_t level) override;            // 35
  HRESULT GetTemperature(int16_t* tenths) override;  // 38

  bool LongExposure() const { return longExposure_.load(std::memory_order_acquire); }

 protected:
  using SonyBoardBase::SonyBoardBase;

  void SetLongExposure(bool on) { longExposure_.store(on, std::memory_order_release); }
  // The flag itself, for a frame read that looks at it once its frame is in.
  const std::atomic<bool>& LongExposureFlag() const { return longExposure_; }
  // The time the next frame is exposed for: the pipeline's effective time.
  uint32_t EffectiveExposure();
  void StoreWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    winW_ = w;
    winH_ = h;
    winX_ = x;
    winY_ = y;
  }
  // A new window stored, the stream stopped (Trigger(0)) and the FIFO
  // reset between pauses of 1 ms before its registers are written.
  void StopForWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y);
  // A row of w pixels and E rows in the board's packets: 512-pixel packets
  // (256 at high bit depth) and the rest in 8-byte units; the tail word
  // first, then the packet count's words, low then high unless `highFirst`.
  // The last write's result.
  HRESULT WritePacketLayout(uint32_t w, uint32_t rows, bool highFirst);
  // The trigger of n frames (0 stop, 0xFFFF video) of the boards whose
  // long readout one frame starts, on `steps`' lists: for 0 and video
  // `steps.StopPart(n)` (video then runs); above 5 s one frame
  // `steps.StartLong()`, and a count other than 0 and 0xFFFF is refused
  // with E_INVALIDARG (one frame is all the long readout serves, so taking
  // it would release nothing); else the long readout
  // ended first when on (`steps.EndLong()`), then `steps.ReArm(n)`. The
  // first failure ends it, the flag then as it was.
  template <class Steps>
  HRESULT LongReadoutTrigger(uint16_t n, Steps& steps) {
    const uint32_t t = EffectiveExposure();
    HRESULT hr = S_OK;
    if (n == 0 || n == 0xFFFF) {
      if ((hr = steps.StopPart(n)) < 0) return hr;
      SetLongExposure(false);
    }
    if (t > kLongExposureAboveUs) {
      if (n != 1) return n != 0 && n != 0xFFFF ? E_INVALIDARG : S_OK;
      if ((hr = steps.StartLong()) < 0) return hr;
      SetLongExposure(true);
      return S_OK;
    }
    if (LongExposure() && (hr = steps.EndLong()) < 0) return hr;
    if ((hr = steps.ReArm(n)) < 0) return hr;
    SetLongExposure(false);
    return S_OK;
  }
  // A frame record the read can fill.
  static bool FrameOk(const FrontBuffer* frame);
  // The window the device sends: the device's rectangle when the record
  // holds a partial one, else `w` x `h` as given.
  static void FrameWindow(const FrontBuffer& frame, uint32_t* w, uint32_t* h);
  // `bytes` of image and `tail` bytes after it read into the frame (its
  // tail recorded); -1 when they do not fit behind its start, else the
  // transport's result.
  int GrabInto(FrontBuffer* frame, uint32_t bytes, uint16_t tail, Event* abort);
  // A frame of the window read with its tail: the 68-byte trailer, its
  // frame number and ticks of `tickMHz` taken, when `trailer`, else 20
  // bytes that carry neither. 1 for a frame read.
  int ReadTrailedFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort, bool trailer, double tickMHz);
  // Moves the frame's image start forward past `rows` leading rows of
  // `rowBytes` each.
  static void SkipLeadingRows(FrontBuffer* frame, uint32_t rows, uint32_t rowBytes);

  // The window of the last SetWindow, full size until the start writes one,
  // so that a depth change before the first start sends a defined window.
  uint16_t winW_ = 0, winH_ = 0, winX_ = 0, winY_ = 0;

 private:
  // Written by the trigger and window operations on the caller's thread,
  // read by the frame read on the grab thread.
  std::atomic<bool> longExposure_{false};
};

// The real-time switch of the boards that keep it in board register 0xEA00:
// the flag as 0 or 1; the write's result.
HRESULT SetRealtimeEA00(CUsb& cam, bool on);

}  // namespace vantrel
