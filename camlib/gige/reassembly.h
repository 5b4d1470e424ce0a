// The socket path's packet reassembly of a GigE stream: a pool of packet
// buffers allocated once per stream, up to four frames in progress
// (baskets) sorted by packet number, resend requests for the gaps, and
// delivery of complete frames in frame order. No socket and no clock of its
// own: the engine feeds it datagrams and the time, and it answers through
// Out, so every rule can be driven directly.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "gige/stream_wire.h"

namespace vantrel::gige {

// One packet buffer of the pool.
struct GPkt {
  uint8_t* datagram;  // the received bytes, room for the pool's buffer size
  uint8_t* payload;   // datagram + the stream header size
  uint32_t length;    // payload bytes
};

// The stream's counters, readable from any thread; `fill` writes the
// 40-byte statistics record (recv, lost, totalframe, discard, ack, drop,
// duplicated).
struct StreamStats {
  std::atomic<uint64_t> recv{0};
  std::atomic<uint64_t> lost{0};  // packets asked for again
  std::atomic<uint32_t> totalframe{0};
  std::atomic<uint32_t> discard{0};
  std::atomic<uint32_t> ack{0};
  std::atomic<uint32_t> drop{0};
  std::atomic<uint64_t> duplicated{0};
  std::atomic<uint64_t> requests{0};  // resend datagrams sent
  std::atomic<uint32_t> dropped{0};   // frames given up before completion
  void fill(uint8_t out[40]) const;
};

class Reassembly {
 public:
  static constexpr int kBaskets = 4;
  static constexpr uint32_t kMaxRequests = 128;  // per frame and per acknowledgement
  static constexpr uint32_t kResendSpacingMs = 5;

  struct Out {
    virtual void resend(uint32_t frame, uint32_t first, uint32_t last) = 0;
    virtual void ack(uint32_t frame) = 0;
    // The packets of one complete frame in packet order; the payloads must
    // be copied before this returns.
    virtual void deliver(GPkt* const* packets, uint32_t count, uint32_t frame) = 0;

   protected:
    ~Out() = default;
  };

  // A pool of 4 x packetsPerFrame buffers of bufferSize bytes each;
  // ok() is false when it could not be allocated.
  Reassembly(uint32_t packetsPerFrame, uint32_t bufferSize, uint32_t headerSize, StreamStats& stats, Out& out);
  bool ok() const { return pool_ != nullptr; }
  uint32_t packetsPerFrame() const { return perFrame_; }
  uint32_t lastDelivered() const { return last_; }
  size_t poolBytes() const { return poolBytes_; }

  // The free pool: take() gives null when every buffer is in use.
  GPkt* take();
  void release(GPkt* p);
  size_t freeCount() const { return free_.size(); }

  // A data packet (read_data_header passed) of `length` datagram bytes;
  // the packet is kept or released.
  void onData(GPkt* p, const DataHeader& h, uint32_t length);
  // The camera acknowledged frames up to `frame`: the gaps of older
  // incomplete frames are asked for again, at most every 5 ms per frame.
  void onAck(uint32_t frame, uint32_t nowMs);
  // The camera gave up frames up to `frame`.
  void onDrop(uint32_t frame);
  // Drops every frame in progress and acknowledges frame 0.
  void flush();
  void dropAll();

  std::atomic<uint32_t> waitPercent{0};
  std::atomic<bool> lossCounting{true};

 private:
  struct Basket {
    uint32_t frame = 0;  // 0: empty
    uint32_t received = 0;
    uint32_t count = 0;
    GPkt** slots = nullptr;
    // When its gaps were last asked for on an acknowledgement; each frame
    // keeps its own, so a new frame's gaps are not held back by an older one's.
    uint32_t resendTime = 0;
    bool resent = false;
  };
  Basket* find(uint32_t frame);
  Basket* empty();
  bool complete(const Basket& b) const { return b.frame && b.received == b.count; }
  bool checkFrame(const Basket& b) const;
  void scan(Basket& b);
  void drop(Basket& b);
  void dropOld();
  void deliverReady();
  void backwardLost(Basket& b, uint32_t packet);
  uint32_t forwardLost(Basket& b, uint32_t budget);
  void request(uint32_t frame, uint32_t first, uint32_t last);
  void clear(Basket& b);

  uint32_t perFrame_;
  uint32_t headerSize_;
  StreamStats& stats_;
  Out& out_;
  std::unique_ptr<uint8_t[]> pool_;
  size_t poolBytes_ = 0;
  std::vector<GPkt> packets_;
  std::vector<GPkt*> free_;  // the top is the warmest buffer
  std::vector<GPkt*> slotMemory_;
  std::array<Basket, kBaskets> baskets_{};
  uint32_t last_ = 0;
};

}  // namespace vantrel::gige
