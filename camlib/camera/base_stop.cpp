// BaseImpl: stopping a stream and closing the camera. stopThread tells every
// loop to end; stopStep joins the threads and releases the buffers; Stop
// also stops the device and saves the resolution; Close frees the object.
#include <chrono>
#include <exception>
#include <thread>

#include "base/hresult.h"
#include "base/implcfg.h"
#include "base/trace.h"
#include "camera/base_impl.h"
#include "camera/cam_eeprom.h"
#include "device/catalogue.h"
#include "device/cpu_policy.h"
#include "device/pl_pipeline.h"

namespace vantrel {
namespace {

void Join(std::thread& t) {
  // A start that failed part way leaves some threads uncreated. Those are not joinable and are
  // passed over.
  if (t.joinable()) t.join();
}

// What a stop saves is saved if it can be: a save that runs short of
// memory keeps the stored values as they were, and the stop goes on to
// release the stream and the device.
template <typename Save>
void SavedAtStop(Save save) {
  try {
    save();
  } catch (const std::exception& e) {
    LOG_ERROR("%s: exception: %s", "stop", e.what());
  }
}

}  // namespace

// Clears flags and wakes waiters but joins nothing, so a stream thread may call it on itself, as
// StreamThreadFailed does. The joining is left to stopStep.
void BaseImpl::stopThread() {
  LOG_DEBUG("%s", "stopThread");
  eventRun = false;
  callbackRun = false;
  pipelineState = 0;
  grabState = 0;
  triggerCount = 0;
  frameLoop = false;
  // The flags go down before the events are set, so a loop woken here finds its run flag already
  // cleared instead of going back to wait.
  for (Event* e : {freeEvent.get(), filledEvent.get(), triggerEvent.get(), triggerSyncEvent.get()})
    if (e) e->Set();
  backBuffers.Wake();
  events.Stop();
  for (Event* e : {grabInterruptEvent.get(), deviceEvent.get()})
    if (e) e->Set();
}

void BaseImpl::stopStep() {
  LOG_DEBUG("%s: <--", "stopStep");
  // Counterpart of the call in StartEngineStep, which handed over the front buffer table. It comes
  // before fini_frontbuffer releases those buffers.
  if (device) device->StartEngine(nullptr, 0);
  stopThread();
  if (eventThread.joinable() && usb && EnsureOpen() >= 0) device->FeedPipe(kPipeEvents);
  std::thread* threads[] = {&grabThread, &pipelineThread, &callbackThread, &eventThread};
  uint32_t count = 0;
  for (std::thread* t : threads) count += t->joinable() ? 1 : 0;
  LOG_VERBOSE("%s: begin to join thread: %u", "stopStep", count);
  for (std::thread* t : threads) Join(*t);
  LOG_VERBOSE("%s: finish to join thread: %u", "stopStep", count);
  // Each stream thread stores its own id as it begins, so the ids are cleared after the joins,
  // when none is left to set them again.
  grabThreadId = pipelineThreadId = callbackThreadId = eventThreadId = 0;
  // The joins above do not cover pulls, which are counted separately. They must end before the
  // back buffers are reset.
  if (PullMode()) WaitPulls();
  backBuffers.reset_backbuffer(backCount);
  fini_frontbuffer();
  TraceStreamStats();
  convScratch.reset();
  LOG_DEBUG("%s: -->", "stopStep");
}

// Polls with no time limit, so one unfinished pull holds up the whole stop.
void BaseImpl::WaitPulls() {
  LOG_DEBUG("%s: begin to wait pull, %d", "stopStep", pullsInProgress.load());
  while (pullsInProgress.load() >= 1) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  LOG_DEBUG("%s: fini to wait pull, %d", "stopStep", pullsInProgress.load());
  pullsInProgress = 0;
}

void BaseImpl::TraceStreamStats() {
  LOG_DEBUG(
      "%s: evt image = %u, pull image ok = %u, evt still = %u, pull still ok = %u, pipeline = %u, "
      "front(grab) full = %u, back(pipeline) full = %u",
      "stopStep", stats[stat::kEvtImage].load(), stats[stat::kPullImageOk].load(), stats[stat::kEvtStill].load(),
      stats[stat::kPullStillOk].load(), stats[stat::kPipeline].load(), stats[stat::kFrontFull].load(),
      stats[stat::kBackFull].load());
  if (usb) TraceUsbStats();
}

void BaseImpl::Stop() {
  LOG_DEBUG("%s: <--", "stop");
  // stopStep joins the stream threads, and a thread cannot join itself.
  if (OnStreamThread()) {
    LOG_ERROR("%s: wrong thread", "stop");
    return;
  }
  const uint64_t flags = model ? model->flag : 0;
  if (!(flags & modelflag::kNonCamera) && started) {
    stopStep();
    hold_cpu_policy(false, flags, cfg ? cfg->cpuLatency : 0);
    SavedAtStop([this] { saveResolutionCfg(); });
    StopDevice();
    pushScratch = host::ZeroPages();
    backBuffers.FreeAll("stop");
    {
      std::lock_guard<std::mutex> lock(snapMutex);
      snapQueue.clear();
    }
    snapPending = false;
    // Until this point Start answers E_UNEXPECTED. From here on another Stop passes over the whole
    // block. Start sets the flag before its steps can fail, so a failed start is cleaned up here
    // too.
    started = false;
  }
  LOG_DEBUG("%s: -->", "stop");
}

void BaseImpl::StopDevice() {
  const uint64_t flags = model ? model->flag : 0;
  LOG_DEBUG("%s", "Fini");
  if (pl) {
    pl->opened = 0;
    pl->StopFrameWorkers();
  }
  if (saveCfgAtStop && cfg && cfg->active()) {
    SavedAtStop([this] {
      CamEeprom eeprom(*this);
      cfg->dump(&eeprom);
    });
  }
  LOG_DEBUG("%s: StopCamera", "stop");
  StopCamera();
  if (usb) StopUsbTransport(flags);
}

void BaseImpl::saveResolutionCfg() {
  if (!cfg || !model) return;
  // A value is stored only where there is a choice: a model with one preview resolution writes no
  // PreviewSize, and BinMethod needs more than one bin value as well as more than one method.
  if (model->preview > 1) cfg->PutByte("PreviewSize", static_cast<uint8_t>(CurrentResolution()));
  if (model->still > 1) cfg->PutByte("StillSize", stillIndex);
  if (device && device->GetBinValues().count > 1) {
    cfg->PutByte("BinValue", device->binIndex);
    if (device->GetBinMethods().count > 1) cfg->PutByte("BinMethod", device->binMethod);
  }
  if (pl) pl->FlushCfg();
}

void BaseImpl::Close() {
  LOG_DEBUG("%s: <--", "close");
  if (OnStreamThread()) {
    LOG_ERROR("%s: wrong thread", "close");
    return;
  }
  {
    // Its worker talks to the device, so it goes first.
    std::lock_guard<std::mutex> guard(lensLock);
    afLens.reset();
  }
  const uint64_t flags = model ? model->flag : 0;
  // Start returns S_FALSE for such a model, so there is no stream to stop and only the USB device
  // is closed.
  if (flags & modelflag::kNonCamera) {
    if (usb) CloseUsbDevice();
  } else {
    Stop();
  }
  if (usb) {
    ReleaseUsbDevice();
  } else if (device) {
    device->Release();
  }
  // The object is gone after this call, so nothing below may touch a member. The trace line uses
  // only literals.
  Delete();
  LOG_DEBUG("%s: -->", "close");
}

}  // namespace vantrel
