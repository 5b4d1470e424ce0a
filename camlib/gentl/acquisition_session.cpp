/*
 * Carries one camera from claim to release: acquire opens the device, startEngine creates the
 * engine on it, and stop or release takes it down. Frames and end reports come from the engine's
 * event thread through the overrides into the callables a successful acquire stored. engineMutex_
 * guards the engine_ pointer; requeue and stop take their own reference under it and then work on
 * the engine with the lock free.
 */
#include "gentl/acquisition_session.h"

#include "base/trace.h"

namespace vantrel::gentl {

CtiSession::CtiSession(std::shared_ptr<CtiCam> cam, uint32_t claimWaitMs)
    : cam_(std::move(cam)), module_(cam_ ? cam_->module() : nullptr), claimWaitMs_(claimWaitMs) {}

CtiSession::~CtiSession() { release(); }

bool CtiSession::isCxp() const { return cam_ && cam_->iface()->tlType == "CXP"; }

HRESULT CtiSession::acquire(FrameEntry onframe, Gone gone, Failed failed) {
  if (!cam_ || !module_) return E_UNEXPECTED;
  // An open that fails below leaves the claim held, so a second acquire does not wait for it
  // again; release() gives it back.
  if (!claimed_) {
    claimed_ = cam_->iface()->scan_sem.take(claimWaitMs_);
    LOG_DEBUG("%s: %s, id = %s", "acquire", claimed_ ? "ok" : "busy", cam_->id().c_str());
    if (!claimed_) return static_cast<HRESULT>(0x800700AAu);
  }
  const CtiApi& api = module_->api();
  const GC_ERROR err =
      api.IFOpenDevice(cam_->iface()->handle, cam_->deviceId().c_str(), DEVICE_ACCESS_EXCLUSIVE, &device_);
  if (err != GC_ERR_SUCCESS || !device_) {
    LOG_DEBUG("%s: IFOpenDevice, err = %d, id = %s", "OpenCam", err, cam_->id().c_str());
    device_ = nullptr;
    return err != GC_ERR_SUCCESS ? gentl_hr(err) : E_FAIL;
  }
  if (GC_ERROR portErr = api.DevGetPort(device_, &port_)) {
    LOG_DEBUG("%s: DevGetPort, err = %d, id = %s", "OpenCam", portErr, cam_->id().c_str());
    port_ = nullptr;
    return gentl_hr(portErr);
  }
  onframe_ = std::move(onframe);
  gone_ = std::move(gone);
  failed_ = std::move(failed);
  return S_OK;
}

// The engine goes first because its thread calls the callables cleared at the end. No command is
// passed, so a CXP camera is not sent AcquisitionStop from here.
void CtiSession::release() {
  stop(nullptr);
  if (cam_ && module_) {
    if (device_) {
      port_ = nullptr;
      module_->api().DevClose(device_);
      device_ = nullptr;
    }
    if (claimed_) {
      claimed_ = false;
      module_->release(cam_->id());
    }
  }
  onframe_ = nullptr;
  gone_ = nullptr;
  failed_ = nullptr;
}

HRESULT CtiSession::startEngine(FrontBuffer* table, uint32_t count, const Command& command) {
  if (count == 0) {
    stop(command);
    return S_OK;
  }
  if (!cam_ || !module_ || !device_) return E_UNEXPECTED;
  // Held while the engine is created: its first frame may come before the
  // engine is kept, and a stop from that frame must find it.
  std::unique_lock<std::mutex> lock(engineMutex_);
  // An engine whose start-up failed is kept as well: later calls return its error until a stop
  // drops it.
  if (!engine_) {
    if (isCxp()) {
      const HRESULT hr = command ? command("AcquisitionStart") : E_NOTIMPL;
      if (hr < 0) return hr;
    }
    engine_ = std::make_shared<CtiEng>(module_, *this, cam_, table, count);
  }
  // This reference keeps the engine alive for status() when a stop from its first frame has
  // already emptied engine_.
  const std::shared_ptr<CtiEng> engine = engine_;
  lock.unlock();
  const HRESULT hr = engine->status();
  LOG_DEBUG("%s: hr = 0x%08x", "bEng", static_cast<unsigned>(hr));
  return hr < 0 ? hr : 1;
}

HRESULT CtiSession::requeue(FrontBuffer* chain, uint32_t count) {
  std::shared_ptr<CtiEng> engine;  // kept while queuing, even if a stop comes meanwhile
  {
    std::lock_guard<std::mutex> lock(engineMutex_);
    engine = engine_;
  }
  return engine ? engine->requeue(chain, count) : E_UNEXPECTED;
}

void CtiSession::stop(const Command& command) {
  if (isCxp() && command) command("AcquisitionStop");  // its result does not matter
  std::shared_ptr<CtiEng> engine;
  {
    std::lock_guard<std::mutex> lock(engineMutex_);
    engine.swap(engine_);  // cleared before anything else happens
  }
  if (engine) {
    LOG_DEBUG("%s: %p", "StopCamera", static_cast<void*>(engine.get()));
    // May join the event thread, so it runs without engineMutex_: a frame callback calling requeue
    // would wait for the lock while this waits for the callback.
    engine->halt();
  } else {
    LOG_DEBUG("%s: sfalse", "StopCamera");
  }
}

bool CtiSession::streaming() const {
  std::lock_guard<std::mutex> lock(engineMutex_);
  return engine_ != nullptr;
}

uint64_t CtiSession::lostFrames() const {
  std::lock_guard<std::mutex> lock(engineMutex_);
  return engine_ ? engine_->lost() : 0;
}

void CtiSession::onframe(FrontBuffer* record) {
  if (onframe_) onframe_(record);
}

void CtiSession::gone() {
  if (gone_) gone_();
}

void CtiSession::failed() {
  if (failed_) failed_();
}

}  // namespace vantrel::gentl
