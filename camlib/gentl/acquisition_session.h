// CtiSession: what an open GenTL camera holds of its producer. It claims the
// camera's interface (one open camera per interface, and no device-list
// update meanwhile), opens the device exclusively with its remote port,
// starts, re-queues and stops the acquisition engine, and gives everything
// back at release. The camera object composes it and supplies the frame
// entry, the removal and error reports and the remote command writer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "gentl/acquisition.h"
#include "gentl/enumeration.h"

namespace vantrel::gentl {

class CtiSession final : public CtiFrameSink {
 public:
  using FrameEntry = std::function<void(FrontBuffer*)>;
  using Gone = std::function<void()>;
  using Failed = std::function<void()>;
  // Writes a command feature of the camera ("AcquisitionStart") by name.
  using Command = std::function<HRESULT(const char* name)>;
  static constexpr uint32_t kClaimWaitMs = 3000;

  explicit CtiSession(std::shared_ptr<CtiCam> cam, uint32_t claimWaitMs = kClaimWaitMs);
  ~CtiSession();
  CtiSession(const CtiSession&) = delete;
  CtiSession& operator=(const CtiSession&) = delete;

  // Claims the interface, opens the device and its port, keeps the callables
  // (`failed`: the stream ended on a fault of the library's own).
  HRESULT acquire(FrameEntry onframe, Gone gone, Failed failed = nullptr);
  // Stops the engine, closes the device, gives the claim back.
  void release();
  // count 0 stops. Otherwise starts the engine unless one runs; 1 when it
  // runs, else its start-up error.
  HRESULT startEngine(FrontBuffer* table, uint32_t count, const Command& command);
  HRESULT requeue(FrontBuffer* chain, uint32_t count);
  void stop(const Command& command);

  DEV_HANDLE deviceHandle() const override { return device_; }
  PORT_HANDLE port() const { return port_; }
  const std::shared_ptr<CtiCam>& cam() const { return cam_; }
  bool claimed() const { return claimed_; }
  bool streaming() const;
  // The running engine's lost frames: events that named no buffer it lent.
  uint64_t lostFrames() const;

 private:
  void onframe(FrontBuffer* record) override;
  void gone() override;
  void failed() override;
  bool isCxp() const;

  const std::shared_ptr<CtiCam> cam_;
  const std::shared_ptr<CtiModule> module_;
  const uint32_t claimWaitMs_;
  bool claimed_ = false;
  DEV_HANDLE device_ = nullptr;
  PORT_HANDLE port_ = nullptr;
  FrameEntry onframe_;
  Gone gone_;
  Failed failed_;
  // The member; held around an engine's creation, never while one is dropped.
  mutable std::mutex engineMutex_;
  std::shared_ptr<CtiEng> engine_;
};

}  // namespace vantrel::gentl
