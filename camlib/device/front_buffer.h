// The front-buffer part of the camera object: the pool of raw frames that
// the grab (or a network transport's own thread) fills and the pipeline
// thread empties, and the frame-rate statistics and limit kept beside it.
//
// Every front buffer is at any time in exactly one place: the free list, the
// filled list, or owned by one thread (its links are then null). The pool is
// created at stream start (init_frontbuffer) and freed at stop.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

#include "base/frame_info.h"
#include "device/cam_types.h"
#include "host/event.h"

namespace vantrel {

struct CamModel;
class Cam;
class Implcfg;

// One raw frame on its way from the device to the pipeline.
struct FrontBuffer {
  FrontBuffer* next;
  FrontBuffer* prev;
  uint8_t pixelFormat;    // kPixelFormatNone: no frame; clears both region marks with it
  uint8_t roiActive;      // cropped to a region smaller than the device frame
  uint8_t auxRoiActive;   // the second rectangle is smaller than the device frame
  uint8_t binMode;        // high four bits of the device's binning byte
  uint8_t binFactor;      // low four bits
  RECT rect;              // the region of the device frame the samples hold
  RECT auxRect;           // the device's second rectangle
  uint8_t* data;          // where the samples start; reset to buffer
  uint8_t* buffer;        // 256-byte-aligned allocation
  uint32_t size;          // bytes allocated
  uint32_t trailerBytes;  // device trailer behind the samples
  uint32_t sumsBytes;     // the trailer's first bytes, before its own fields, that hold the board's sums
  FrameInfo info;
  uint8_t warm;  // `buffer`'s pages have held a frame
};

// Which of the `count` records from `first` (one array) `p` points at:
// its index, or `count` when it is none of them. Only the address is
// compared, so `p` may come from anywhere.
size_t RecordIndex(const FrontBuffer* first, size_t count, const void* p);

// Sizes by pixel format code (0 for a code outside the table): bits per
// sample (8- or 16-bit processing), bytes per sample (buffer sizes, raw
// copies) and the bits per pixel of a raw frame's bitmap header.
uint8_t SampleBits(uint8_t format);
uint8_t SampleBytes(uint8_t format);
uint8_t HeaderBits(uint8_t format);

// The size of a pull-mode back buffer: either orientation of a w x h frame of
// the output format (RgbMode 0..5), rows padded to 4 bytes; 0 for another mode.
uint32_t maxFrameBytes(uint32_t width, uint32_t height, uint32_t rgbMode);

// One frame-rate sample: time and the two counters at that time, with the
// arrival of the newest frame then counted (a sample a delivery takes comes
// after that frame's grab).
struct FrameRateSample {
  uint32_t timeMs;
  uint32_t grabbed;
  uint32_t delivered;
  uint32_t grabMs;
};

// Frame-rate statistics: grabbed and delivered frames with a ring of samples
// taken at most every 100 ms. Times are milliseconds (uint32) of the tick
// count (host::TickCountMs), the clock the device's frames are paced on, so
// a simulated camera on virtual time is measured on that time. The
// operations taking `now` exist so the arithmetic can be driven exactly.
class CFrameRate {
 public:
  static constexpr uint32_t kRateSamples = 11;
  static constexpr uint32_t kSampleSpacingMs = 100;

  CFrameRate();

  void ResetFrameRate();            // at stream start
  void addGrab(uint32_t now);       // takes rateMutex
  void addDelivered(uint32_t now);  // the caller holds rateMutex
  // The frame-rate limit; the caller holds rateMutex. Stills and trigger-mode
  // frames (stillOrTrigger) always pass.
  bool allowFrame(bool stillOrTrigger, uint32_t now);
  HRESULT FrameRate(uint32_t* frames, uint32_t* time, uint32_t* total, uint32_t now);
  HRESULT FrameCounters(uint32_t* frames, uint32_t* time, uint32_t* total, uint32_t* delivered,
                        uint32_t* totalDelivered, uint32_t now);

  std::atomic<uint32_t> firstFrameMs{0};  // 0 = no frame since the last reset
  uint32_t lastFrameMs = 0;               // the newest frame's arrival; under rateMutex
  std::atomic<uint32_t> grabbedCount{0};
  std::atomic<uint32_t> deliveredCount{0};
  std::mutex rateMutex;
  std::unique_ptr<FrameRateSample[]> rateRing;  // kRateSamples entries, oldest at rateFirst
  uint8_t rateFirst = 0;
  uint8_t rateSize = 0;
  std::atomic<uint8_t> framerateName{0};    // non-zero turns the limit off
  std::atomic<uint32_t> frameRateLimit{0};  // option 17, frames per second; 0 = none

 private:
  struct Window {
    uint32_t frames, time, delivered;
  };
  void AddSample(uint32_t now);
  const FrameRateSample* sampleAt(uint32_t now) const;
  const FrameRateSample* WindowStart(uint32_t now) const;
  Window Measure(uint32_t now);
};

// A list of front buffers linked through their own next/prev.
struct FrontList {
  FrontBuffer* head = nullptr;
  FrontBuffer* tail = nullptr;

  bool empty() const { return head == nullptr; }
  void pushBack(FrontBuffer* b);
  void pushFront(FrontBuffer* b);
  FrontBuffer* popFront();
  bool contains(const FrontBuffer* b) const;
  // Unlinks b when it is in this list; false otherwise.
  bool unlink(FrontBuffer* b);
  uint32_t size() const { return count; }

 private:
  void Remove(FrontBuffer* b);
  uint32_t count = 0;
};

class FrontBufferImpl : public CFrameRate {
 public:
  static constexpr uint32_t kTableSize = 1024;
  static constexpr uint32_t kAlignment = 256;

  FrontBufferImpl(const CamModel* model, Implcfg* cfg);
  FrontBufferImpl(const FrontBufferImpl&) = delete;
  FrontBufferImpl& operator=(const FrontBufferImpl&) = delete;
  virtual ~FrontBufferImpl();

  // Creates the pool for resolution `res` and pixel format `format`; a buffer
  // that cannot be allocated ends the pool there. Frees an earlier pool first.
  void init_frontbuffer(uint32_t res, uint8_t format);
  void fini_frontbuffer();

  // With a given buffer: unlinks it from its list and returns it as it is;
  // null when it is none of the pool's buffers. Without: the first free
  // buffer prepared for a grab, or null. On a camera whose device never
  // holds the pool's addresses (not networked, not cycling), a buffer whose
  // pages never held a frame takes those of a free buffer that did: the list
  // keeps its order, yet only as many buffers cost memory as the stream has
  // had in flight at once.
  FrontBuffer* getFree(FrontBuffer* given = nullptr);
  void putFree(FrontBuffer* b);  // head when frontCount > 4 (warm buffers first), else tail
  void putFreeTail(FrontBuffer* b);
  void putFilled(FrontBuffer* b, bool dropOlder);
  FrontBuffer* popFilled();        // the oldest filled buffer, or null
  FrontBuffer* popFilledNewest();  // the newest; older ones go back to the free list
  // A buffer the pipeline took but could not place goes back first in line.
  void putFilledFront(FrontBuffer* b);
  // Moves every filled buffer to the free list; returns how many.
  uint32_t flushFilled();

  // The buffers actually created by the last init_frontbuffer (frontNum keeps
  // the requested count); this is what a network engine may be handed.
  uint32_t createdCount() const { return frontCreated; }
  FrontBuffer* frontTable() { return table.get(); }
  uint32_t freeCount();
  uint32_t filledCount();

  const CamModel* model;
  Cam* device = nullptr;  // set by the model constructor
  Implcfg* cfg;
  // The network engine cycles the buffers itself; set after the engine has
  // started, read by its thread.
  std::atomic<bool> cycl{false};
  uint32_t frontNum = 0;
  uint32_t frontCount;                 // option 49
  uint32_t backCount;                  // option 65
  std::unique_ptr<Event> freeEvent;    // auto reset, created signalled
  std::unique_ptr<Event> filledEvent;  // auto reset, created not signalled

 protected:
  // The device's binning byte (mode in the high four bits, factor in the low
  // four) for a buffer prepared for a grab; 1 = no binning.
  virtual uint8_t FrontBinByte() const { return 1; }

 private:
  uint32_t FrontBufferBytes(uint32_t res, uint8_t format) const;
  bool RawMode() const;
  void Prepare(FrontBuffer* b) const;
  void TakeWarmPages(FrontBuffer* b);
  void ReturnFree(FrontBuffer* b, bool atHead);
  // Prepares a chain of buffers (linked through next) and hands it to the
  // device's buffer announcement in one call.
  void Announce(FrontBuffer* chain, uint32_t count);
  bool Created(const FrontBuffer* b) const;  // one of the records init_frontbuffer made
  // Moves filled buffers from the head to the free tail until `keep` are
  // left; with cycl the moved ones are chained for Announce.
  uint32_t DropFilled(uint32_t keep, FrontBuffer** chain);

  std::mutex listMutex;
  FrontList filled;
  FrontList freeList;
  std::unique_ptr<FrontBuffer[]> table;  // kTableSize records
  uint32_t frontCreated = 0;
};

}  // namespace vantrel
