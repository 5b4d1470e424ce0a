// GEng: the stream engine of one streaming GigE camera. On its own thread it
// opens the stream with a start packet, receives the camera's datagrams in
// batches (recvmmsg) straight into the reassembly's preallocated packet
// buffers, answers the camera's acknowledgements and drops, and hands every
// complete frame on as an ordered list of packets. This platform has no
// packet driver: the socket path is the only one.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "gige/reassembly.h"
#include "gige/stream_wire.h"
#include "host/types.h"

namespace vantrel::gige {

class GCam;

struct StreamParams {
  uint8_t res = 0;
  uint8_t format = 0;
  uint32_t waitPercent = 1;
  StreamRoi roi;
  std::vector<StreamRoi> extra;
};

class GEng final : private Reassembly::Out {
 public:
  // The packets of one complete frame, in packet order, and the frame number.
  using PacketSink = std::function<void(GPkt* const* packets, uint32_t count, uint32_t frame)>;

  static constexpr int32_t kStop = 0, kInterrupting = 1, kInterrupted = 2, kRun = 3;
  static constexpr uint32_t kBatch = 32;  // datagrams per receive call

  GEng(GCam& cam, const StreamParams& params, PacketSink packets);
  ~GEng();
  GEng(const GEng&) = delete;
  GEng& operator=(const GEng&) = delete;

  HRESULT result() const { return result_; }
  // The stream fault that ended the loop (0x80000001, 0x80000002), 0 while none did.
  uint32_t fault() const { return fault_.load(); }
  // Pauses (true) or resumes (false) the loop from another thread.
  bool interrupt_grab(bool enter);
  void statdrv(uint8_t out[40]) const { stats_.fill(out); }
  const StreamStats& stats() const { return stats_; }
  void setPause(bool on) { pause_ = on; }
  void requestFlush() { flush_ = true; }
  void setWaitPercent(uint32_t percent);
  void setLoss(uint16_t loss);
  // Resend requests count as lost packets once the connection's first
  // stream check has seen the stream running.
  void countLosses() {
    if (baskets_) baskets_->lossCounting = true;
  }
  uint16_t loss() const { return loss_.load(); }
  // What the system granted for the socket's receive buffer, in bytes.
  int receiveBuffer() const { return rcvbuf_; }
  uint32_t frameSize() const { return frameSize_; }
  uint32_t packetsPerFrame() const { return baskets_ ? baskets_->packetsPerFrame() : 0; }

 private:
  void resend(uint32_t frame, uint32_t first, uint32_t last) override;
  void ack(uint32_t frame) override;
  void deliver(GPkt* const* packets, uint32_t count, uint32_t frame) override;

  bool OpenSockets();
  void SizeReceiveBuffer();
  void loop();
  void loopsock();
  // One pass's batch; false when the loop must end.
  bool ReceiveBatch();
  void Handle(GPkt* p, uint32_t length);
  void Control(const uint8_t* d, uint32_t length);
  void Oversize();
  bool Parked();
  void fatal(uint32_t code);
  void Send(int sock, const std::vector<uint8_t>& d);

  GCam& cam_;
  PacketSink packets_;
  uint8_t session_;
  uint32_t headerSize_;
  uint32_t bufferSize_;
  uint32_t frameSize_ = 0;
  HRESULT result_ = 0;
  std::atomic<int32_t> run_{kRun};
  std::atomic<bool> pause_{false};
  std::atomic<bool> flush_{false};
  std::atomic<uint16_t> loss_{0};
  std::atomic<uint32_t> lossThreshold_{0};
  std::atomic<uint32_t> fault_{0};
  bool anyReceived_ = false;
  uint64_t oversize_ = 0;
  uint32_t ackFrame_ = 0;  // the frame number the acknowledgement carries
  int stream_ = -1;
  int broadcast_ = -1;
  int rcvbuf_ = 0;
  std::vector<uint8_t> start_;
  StreamStats stats_;
  std::unique_ptr<Reassembly> baskets_;
  std::mt19937 random_;
  std::thread thread_;
};

}  // namespace vantrel::gige
