// One discovered GigE camera's connection: its command sockets and queue,
// its session (open, keep-alive, close), one command in flight at a time with
// bounded retries, its events and pushed values, and the rule that decides
// when it is gone. Host threads issue commands and wait; the manager's loop
// thread does every send and receive.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "gige/adapter.h"
#include "gige/command.h"
#include "gige/desc.h"
#include "nerilux.h"

namespace vantrel {
struct CamModel;
}

namespace vantrel::gige {

class GEng;

// What a camera connection shares with its manager and outlives it with: the
// loop's wake-up and the session counter of every process of this user.
struct LoopShared {
  using IdentityPut = std::function<HRESULT(const std::shared_ptr<GCmd>& cmd, const GAdapter& adapter)>;

  host::WakePipe wake;
  host::SharedCounter sessions;
  // The next session byte: never 0.
  uint8_t NextSession();
  // Identity commands go by broadcast through the manager while it runs.
  HRESULT PutIdentity(const std::shared_ptr<GCmd>& cmd, const GAdapter& adapter);
  void SetIdentity(IdentityPut put);

 private:
  std::mutex identityLock_;
  IdentityPut identity_;
};

// The command queue of the manager and of every camera.
class GQueue {
 public:
  GQueue();
  virtual ~GQueue() = default;
  GQueue(const GQueue&) = delete;
  GQueue& operator=(const GQueue&) = delete;

 protected:
  std::deque<std::shared_ptr<GCmd>> queue_;
  std::shared_ptr<GCmd> pending_;  // the loop thread's only
  uint32_t seq_ = 0;
  std::atomic<uint16_t> timeout_;  // changed by the loop thread, read by issuers
  uint16_t retryLimit_;
  friend class GMngr;
};

class GCam : public GQueue {
 public:
  using EventCallback = std::function<void(uint32_t code, uint32_t value, const void* data)>;
  static constexpr uint32_t kSilentMs = 3000;       // a silent camera is gone after this
  static constexpr uint32_t kStreamCheckMs = 1500;  // a stream whose acknowledgements stop this long is gone

  GCam(std::shared_ptr<LoopShared> shared, const GAdapter& adapter, int headerSize, int payloadSize, const GDesc& desc);
  ~GCam() override;

  // Host threads.
  HRESULT open(bool busyCheck, EventCallback events);
  void close();
  HRESULT put(const std::shared_ptr<GCmd>& cmd, bool wait, uint16_t extraTimeout);
  HRESULT get(uint32_t code, const uint32_t values[4], std::vector<uint8_t>* block, uint32_t limit,
              uint16_t extraTimeout);
  HRESULT putValue(uint32_t code, uint32_t value);
  HRESULT putValues(uint32_t code, const uint32_t values[4]);
  HRESULT getValue(uint32_t code, uint32_t* out);
  HRESULT getInt(uint32_t code, uint32_t value, int32_t* out);
  HRESULT putData(uint32_t code, const void* data, uint32_t length, uint16_t extraTimeout);

  // The manager's loop thread.
  void next();
  void onread(const uint8_t* data, size_t length);
  // True when the camera is gone (closed and silent too long).
  bool timeout();
  void seen();  // a discovery reply arrived from the camera
  // The camera is no longer reachable where this connection reaches it:
  // an open camera hears 0x81 once.
  void lost(const char* why);
  bool drawLoss();  // the simulated control loss drops the next datagram

  // Named queries of the connection ("stat", "gigepdrv", "gigepapi",
  // "gvsplost", "packetsize", "hostip", "nic", "mbps"); `size` is the room
  // at `out` for the texts.
  HRESULT namedinfo(const char* name, uint32_t size, void* out) const;

  // The stream engine while one runs; users hold the reference while they
  // use it, so a concurrent stop cannot destroy it under them. Setting one
  // starts the stream check.
  std::shared_ptr<GEng> engine() const;
  void setEngine(std::shared_ptr<GEng> engine);
  // A stream (re)started: its acknowledgements are counted afresh from now,
  // also when the engine it runs on was kept from before.
  void restartStreamCheck();
  // Releases the engine (its stream ends when the last user lets go) and
  // keeps its statistics; S_FALSE when none ran.
  HRESULT stop();
  // The camera's defect table as read at its first open; it outlives the
  // camera object, so the next open serves it without asking the camera.
  std::vector<uint8_t> defectBlock() const;
  void setDefectBlock(std::vector<uint8_t> block);
  // A stream fault reaches the host as an event of the open camera.
  void streamFault(uint32_t code) { raiseEvent(code, 0, nullptr); }

  bool isOpen() const { return session_.load() != 0; }
  uint8_t session() const { return session_.load(); }
  int headerSize() const { return headerSize_; }
  int unicast() const { return unicast_; }
  const GDesc& desc() const { return desc_; }
  const GAdapter& adapter() const { return adapter_; }
  NxCamDevice device() const;  // a copy: a rename may change its display name
  const CamModel* model() const { return model_; }
  std::string name() const;
  void rename(const std::string& name);  // loop thread, with the display name
  int payloadSize() const { return payloadSize_; }
  int packetSize() const { return packetSize_; }  // header plus payload
  bool unreachable() const { return unreachable_; }

 private:
  void req();
  void res(const uint8_t* data, size_t length);
  void keepalive();
  // Loop thread: a stream whose camera acknowledges nothing for a while is
  // reported once as the camera gone.
  void checkStream(GEng& engine, uint32_t now);
  void raiseEvent(uint32_t code, uint32_t value, const void* data);
  void onNotify(const uint8_t* data, size_t length);
  void ack(const uint8_t* data);
  void complete(std::shared_ptr<GCmd>& cmd, int32_t result);
  uint32_t waitTime(const GCmd& cmd) const;
  uint16_t cmdTimeout(uint16_t extra) const;

  std::shared_ptr<LoopShared> shared_;
  GAdapter adapter_;
  int headerSize_;
  int packetSize_;
  int payloadSize_;
  const CamModel* model_ = nullptr;
  NxCamDevice device_{};
  GDesc desc_;
  int unicast_ = -1;
  int broadcast_ = -1;
  mutable std::mutex mutex_;  // queue, sequence, notified values, name
  std::map<uint32_t, uint32_t> notifiedValues_;
  std::atomic<uint32_t> lastReceive_;
  std::atomic<uint32_t> lastKeepAlive_{0};
  uint32_t lastEventSeq_ = 0;
  bool unreachable_ = false;
  std::atomic<bool> removedReported_{false};
  std::atomic<uint32_t> streamCheck_{0};  // when the stream's acknowledgement count last changed
  std::atomic<uint32_t> lastAcks_{0};
  std::atomic<bool> commandSequencing_{false};
  bool sequencingDue_ = true;
  std::atomic<uint8_t> session_{0};
  std::atomic<uint8_t> keepAliveSession_{0};
  std::atomic<uint16_t> loss_{0};
  std::atomic<uint32_t> lossThreshold_{0};
  uint8_t keepAlive_[12] = {};
  std::atomic<int32_t> callbackBusy_{0};
  std::mutex callbackMutex_;  // the event callback as one unit
  EventCallback events_;
  std::mt19937 random_;
  uint8_t streamStats_[40] = {};  // kept when a stream stops
  mutable std::mutex engineMutex_;
  std::shared_ptr<GEng> engine_;
  std::vector<uint8_t> defectBlock_;  // under engineMutex_
};

}  // namespace vantrel::gige
