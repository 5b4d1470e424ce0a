// The back-buffer queues of the camera object: in pull mode finished frames
// wait here until the host pulls them. One mutex and one condition variable
// guard all four queues; the mutex is never held while a front buffer is
// returned to its pool or while a frame is copied.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

#include "base/frame_info.h"
#include "host/zero_pages.h"

namespace vantrel {

struct FrontBuffer;
class FrontBufferImpl;

// Kinds of a back-buffer entry.
constexpr uint8_t kBackPool = 'B';         // a buffer of the free pool
constexpr uint8_t kBackStill = 'S';        // a still buffer, recycled through the still front queue
constexpr uint8_t kBackStreamStill = 'N';  // a still from the live stream holding its front buffer

struct BackBuffer {
  uint8_t* data;       // page-aligned (pool) or 256-byte-aligned (still), or null (raw mode)
  FrontBuffer* front;  // the front buffer holding the samples in raw mode, or null
  FrameInfo info;
  uint8_t format;   // pixel format of a raw frame
  uint8_t kind;     // kBackPool, kBackStill or kBackStreamStill
  uint8_t raw;      // the samples are raw, not processed
  uint8_t written;  // a pool buffer a frame has been written into: its pages hold memory
};

class BackBufferQueues {
 public:
  explicit BackBufferQueues(FrontBufferImpl& fronts) : fronts_(fronts) {}
  BackBufferQueues(const BackBufferQueues&) = delete;
  BackBufferQueues& operator=(const BackBufferQueues&) = delete;
  ~BackBufferQueues();

  // Start in pull mode: `count` pool entries with buffers of `bytes` each (no
  // buffer in raw mode), reading as zero and untouched until a frame is
  // written into them. Returns how many were created; an allocation failure
  // ends the pool there.
  uint32_t Create(uint32_t count, uint32_t bytes, bool raw);
  // Backs the pages of the buffer the first frame takes, as far as its
  // first `bytes` (the frame the stream delivers, a region's smaller than
  // the buffer's). Written page by page, a fresh frame-sized buffer makes
  // the first frame far slower than the frame period, and the frames
  // arriving meanwhile fill front buffers the stream never needs again;
  // pages past the frame would only cost memory.
  void BackFirstFrame(size_t bytes);

  // Pipeline thread: takes the last free entry whose pages have held a
  // frame, else the last free entry, waiting only while the queue is empty
  // and `state` is 3 (run). A buffer that costs no memory yet is taken only
  // when every one that does is waiting or being pulled, and never waited
  // for: a pull's copy does not hold the next frame back. False when the run
  // ended first, or when `yield` is set (before or during the wait; whoever
  // sets it calls Wake). `waits` counts the waits (the "back(pipeline) full"
  // statistics).
  bool PopFree(BackBuffer* out, const std::atomic<int32_t>& state, uint32_t* waits,
               const std::atomic<bool>* yield = nullptr);
  // A finished live frame. With keepNewest (negative real-time mode in video
  // mode) older waiting frames go back to the free queue first.
  void PushUsed(const BackBuffer& entry, bool keepNewest);
  void PushStill(const BackBuffer& entry);

  // Pulls: the first entry of the live (still = false) or still queue.
  bool TakeFirst(bool still, BackBuffer* out);
  bool PeekInfo(bool still, FrameInfo* out);
  // Gives a pulled entry back: its front buffer to the pool, a pool entry to
  // the free queue, a still buffer to the still front queue.
  void GiveBack(const BackBuffer& entry);
  // A pulled entry the host's buffer could not take goes back first in its
  // queue, so the same frame can be pulled again.
  void ReturnFirst(bool still, const BackBuffer& entry) {
    std::lock_guard<std::mutex> lock(mutex_);
    (still ? still_ : used_).push_front(entry);
  }

  // A new still buffer of `bytes`, page-aligned and reading as zero, or null
  // when the system refused it. Its pages cost memory only once written:
  // a still buffer is sized for the largest frame in the widest format,
  // which most stills fill only in part. It is the queues' until FreeAll or
  // a stop frees it.
  uint8_t* NewStill(size_t bytes);
  // Recycled still buffers (null when none is waiting).
  uint8_t* TakeStillFront();
  void PutStillFront(uint8_t* buffer);

  // Flush: every waiting live frame back to the free queue; returns the count.
  uint32_t FlushUsed();
  // At stop: waiting frames go back, still entries are released, and the
  // pipeline thread is woken. `backCount` is traced beside the free count.
  void reset_backbuffer(uint32_t backCount);
  // At Stop: frees every buffer of the four queues (traced under `name`).
  void FreeAll(const char* name);
  // Wakes a pipeline thread waiting for a free entry (stop, interruption).
  void Wake();

  uint32_t FreeSize();
  uint32_t UsedSize();
  uint32_t StillSize();

 private:
  // Returns the entry to its queue with the mutex held; its front buffer is
  // handed back to the caller to release after unlocking.
  FrontBuffer* Recycle(const BackBuffer& entry);
  void Release(FrontBuffer* const* fronts, size_t count);
  // Frees a still entry's buffer, with the mutex held: unmaps one of
  // NewStill, and gives one handed in from the heap (aligned_alloc) back to it.
  void FreeStill(uint8_t* data);

  FrontBufferImpl& fronts_;
  std::mutex mutex_;
  std::condition_variable cond_;
  std::deque<BackBuffer> free_, used_, still_;
  std::deque<uint8_t*> stillFront_;
  std::vector<host::ZeroPages> pool_;    // the pool entries' buffers, freed by FreeAll
  std::vector<host::ZeroPages> stills_;  // the still buffers of NewStill
};

}  // namespace vantrel
