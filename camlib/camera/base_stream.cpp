// BaseImpl: starting a stream. start stores the host's callbacks and picks
// the delivery mode; startStep prepares buffers and device and creates the
// streaming threads, all waiting at the start gate until every one exists.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <system_error>

#include "base/hresult.h"
#include "base/implcfg.h"
#include "base/thread_guard.h"
#include "base/trace.h"
#include "camera/base_impl.h"
#include "camera/stream_thread.h"
#include "device/catalogue.h"
#include "device/cpu_policy.h"
#include "device/pl_pipeline.h"
#include "host/clock.h"

namespace vantrel {
namespace {

thread_local const ICam* t_streamCamera = nullptr;
thread_local StreamRole t_streamRole = StreamRole::kNone;

uint8_t* AllocScratch(size_t bytes) {
  const size_t rounded = (bytes + 255) & ~size_t{255};
  return static_cast<uint8_t*>(std::aligned_alloc(256, rounded ? rounded : 256));
}

bool AllZero(const uint32_t r[4]) { return (r[0] | r[1] | r[2] | r[3]) == 0; }

}  // namespace

void MarkStreamThread(const ICam* cam, StreamRole role) {
  t_streamCamera = cam;
  t_streamRole = role;
}

StreamRole StreamRoleOf(const ICam* cam) { return cam && t_streamCamera == cam ? t_streamRole : StreamRole::kNone; }

bool BaseImpl::OnStreamThread() const { return StreamRoleOf(this) != StreamRole::kNone; }

bool BaseImpl::PullMode() const {
  return !dataCallbackV1 && !dataCallbackV2 && !dataCallbackV4 && !dataCallbackExt &&
         (eventCallback || eventCallbackExt);
}

HRESULT BaseImpl::Start(DataCallbackV1 dataV1, DataCallbackV2 dataV2, DataCallbackV4 dataV4, DataCallbackExt dataExt,
                        BufferCallback buffer, void* ctx, EventCallback event, EventCallbackExt eventExt,
                        void* eventContext, void* window, uint32_t msg) {
  LOG_DEBUG("%s", "start");
  const uint64_t flags = model ? model->flag : 0;
  if (flags & modelflag::kNonCamera) return S_FALSE;
  if (started) {
    LOG_DEBUG("%s: already start", "start");
    return E_UNEXPECTED;
  }
  if (device && device->hropen < 0 && device->hropen != E_UNEXPECTED) {
    LOG_DEBUG("%s: hropen = 0x%08x", "start", static_cast<unsigned>(device->hropen));
    return device->hropen;
  }
  const uint32_t res = CurrentResolution();
  if (pl && pl->FormatExcluded(pl->pixelFormat, res)) {
    if (!(cfg && cfg->god)) {
      LOG_DEBUG("%s: checkepf failed, pixelformat = %s, res = %hhu", "start", PixelFormatName(pl->pixelFormat),
                static_cast<uint8_t>(res));
      return E_NOTIMPL;
    }
    pl->EpfPixelFormat(res);
  }
  ResetFrameRate();
  grabOk = grabRetry = grabErr = sequenceGap = 0;
  lastSeq = 0xFFFFFFFF;
  started = true;
  deviceError = false;
  pullsInProgress.exchange(0);
  dataCallbackV1 = dataV1;
  dataCallbackV2 = dataV2;
  dataCallbackV4 = dataV4;
  dataCallbackExt = dataExt;
  bufferCallback = buffer;
  dataCtx = ctx;
  tempTintCallback.Set(nullptr, nullptr);
  wbGainCallback.Set(nullptr, nullptr);
  SetEventDelivery(event, eventExt, eventContext, window, msg);
  // A step that runs short of memory fails the start as any failed step
  // does: the camera is left stopped, ready for the next start.
  HRESULT hr = E_UNEXPECTED;
  try {
    if (PullMode()) PreparePull();
    InstallNotifications();
    hr = startStep(true);
  } catch (const std::bad_alloc&) {
    LOG_ERROR("%s: E_OUTOFMEMORY", "start");
    hr = E_OUTOFMEMORY;
  } catch (const std::exception& e) {
    LOG_ERROR("%s: exception: %s", "start", e.what());
  }
  if (hr < 0) {
    startGate.Open();
    Stop();
    LOG_ERROR("%s: failed, hr = 0x%08x", "start", static_cast<unsigned>(hr));
    return hr;
  }
  LOG_DEBUG("%s: ok, hr = 0x%08x", "start", static_cast<unsigned>(hr));
  return hr;
}

void BaseImpl::PreparePull() {
  expoCallback.Set(nullptr, nullptr);
  chromeCallback.Set(nullptr, nullptr);
  const uint32_t res = CurrentResolution();
  const uint32_t w = model && res < kMaxResolutions ? model->res[res].width : 0;
  const uint32_t h = model && res < kMaxResolutions ? model->res[res].height : 0;
  const uint32_t bytes = maxFrameBytes(w, h, pl ? pl->rgbMode : 0);
  const bool raw = cfg && cfg->rawMode;
  const uint32_t made = backBuffers.Create(backCount, bytes, raw);
  // The first frame is the size the stream delivers: a region's, binned.
  int32_t finalW = 0, finalH = 0;
  const bool sized = get_FinalSize(&finalW, &finalH) >= 0 && finalW > 0 && finalH > 0;
  const uint32_t first = sized ? maxFrameBytes(uint32_t(finalW), uint32_t(finalH), pl ? pl->rgbMode : 0) : bytes;
  backBuffers.BackFirstFrame(std::min(first, bytes));
  LOG_DEBUG("%s: free = %u, backend = %d, size = %u", "start", made, static_cast<int>(backCount), bytes);
}

void BaseImpl::InstallNotifications() {
  if (pl) {
    pl->exposureNotify = [this] { NotifyExpo(); };
    pl->chromeNotify = [this] { NotifyChrome(); };
    pl->ffcDoneNotify = [this] { NotifyFfcDone(); };
    pl->dfcDoneNotify = [this] { NotifyDfcDone(); };
    pl->fpncDoneNotify = [this] { NotifyFpncDone(); };
    pl->eventSink = [this](uint32_t e, uint32_t n, const void* d) { EvtCallback(e, n, d); };
  }
  // An event the device raises while its thread holds the settings lock (a
  // setter's write failed) waits for the unlock, as the pipeline's own do.
  if (device)
    device->evtSink = [this](uint32_t e, uint32_t n, const void* d) {
      if (pl && n == 0 && !d)
        pl->Raise({PipelineNotice::Kind::kEvent, {static_cast<int32_t>(e)}});
      else
        EvtCallback(e, n, d);
    };
}

// Everything of a start that must be redone when a restarting setting
// stops and starts the stream again.
void BaseImpl::ResetStreamState() {
  {
    std::lock_guard<std::mutex> lock(snapMutex);
    snapQueue.clear();
  }
  triggerSyncWaiting = false;
  snapPending = false;
  if (device) device->readsGivenUp = 0;
  triggerCount = 0;
  lastGrabMs = 0;
  lastFrameMs = 0;
  for (int i : {stat::kFrontFull, stat::kBackFull, stat::kPipeline, stat::kPullImageOk, stat::kPipelineMs})
    stats[i] = 0;
}

void BaseImpl::AllocConvScratch() {
  const uint64_t flags = model ? model->flag : 0;
  const size_t pixels = device ? size_t{device->BinnedWidth()} * device->BinnedHeight() : 0;
  // Complementary-colour frames are converted through a scratch of one or
  // two bytes per sample.
  if (flags & modelflag::kGmcy12)
    convScratch.reset(AllocScratch(pixels * 2));
  else if (flags & modelflag::kGmcy8)
    convScratch.reset(AllocScratch(pixels));
}

void BaseImpl::ResetStreamEvents() {
  if (freeEvent) freeEvent->Set();
  for (Event* e :
       {filledEvent.get(), triggerEvent.get(), triggerSyncEvent.get(), grabInterruptEvent.get(), deviceEvent.get()})
    if (e) e->Reset();
  events.callbackThreadEvent.Reset();
}

// Network transports fill the front buffers from their own threads.
bool BaseImpl::UsbCamera() const { return usb && !(model && (model->flag & modelflag::kNetwork)); }

void BaseImpl::ResendRegion() {
  device->roiChanged = 0;
  if (!device->roiList.empty()) {
    const RECT bounding{static_cast<int32_t>(device->roi[0]), static_cast<int32_t>(device->roi[1]),
                        static_cast<int32_t>(device->roi[2]), static_cast<int32_t>(device->roi[3])};
    device->bWriteRoi(device->roiList.data(), static_cast<uint32_t>(device->roiList.size()), &bounding);
  } else {
    const RECT r{device->roiDevice[0], device->roiDevice[1], device->roiDevice[2], device->roiDevice[3]};
    device->bWriteRoi(&r);
  }
}

// The device part of a first start: open, sensor programme, pipeline, region
// and the device's own start.
HRESULT BaseImpl::StartDevice() {
  const uint64_t flags = model ? model->flag : 0;
  hold_cpu_policy(true, flags, cfg ? cfg->cpuLatency : 0);
  HRESULT hr = EnsureOpen();
  if (hr < 0) {
    LOG_ERROR("%s: hropen = 0x%08x", "startStep", static_cast<unsigned>(hr));
    return hr;
  }
  hr = StartCamera(CurrentResolution());
  if (hr < 0) {
    LOG_DEBUG("%s: startcamera = 0x%08x", "startStep", static_cast<unsigned>(hr));
    return hr;
  }
  SetDdrRealtime();
  if (pl) pl->InitPipeLineStep2();
  if (UsbCamera() && !AllZero(device->roi)) ResendRegion();
  hr = device->StartStep();
  if (hr < 0) {
    LOG_DEBUG("%s: firstpush = 0x%08x", "startStep", static_cast<unsigned>(hr));
    return hr;
  }
  return usb ? StartUsbTransport() : S_OK;
}

HRESULT BaseImpl::StartAgain() {
  return Start(dataCallbackV1, dataCallbackV2, dataCallbackV4, dataCallbackExt, bufferCallback, dataCtx, eventCallback,
               eventCallbackExt, eventCtx, reinterpret_cast<void*>(static_cast<uintptr_t>(hwnd)),
               static_cast<uint32_t>(message));
}

HRESULT BaseImpl::startStep(bool startCamera) {
  LOG_DEBUG("%s: startcamera = %s", "startStep", startCamera ? "1" : "0");
  ResetStreamState();
  init_frontbuffer(CurrentResolution(), pl ? pl->pixelFormat.load() : 0);
  AllocConvScratch();
  ResetStreamEvents();
  if (startCamera) {
    const HRESULT hr = device ? StartDevice() : E_UNEXPECTED;
    if (hr < 0) return hr;
  }
  if (device && device->roiChanged) ResendRegion();
  callbackRun = true;
  eventRun = true;
  grabStatus = 1;
  const HRESULT hr = CreateThreads();
  if (hr < 0) return hr;
  startGate.Open();
  return StartEngineStep();
}

// Every thread waits at the gate, so none runs before all exist.
HRESULT BaseImpl::CreateThreads() {
  startGate.Close();
  const uint64_t flags = model ? model->flag : 0;
  const bool anyCallback =
      dataCallbackV1 || dataCallbackV2 || dataCallbackV4 || dataCallbackExt || eventCallback || eventCallbackExt;
  try {
    if (UsbCamera()) {
      grabState = 3;
      grabThread = std::thread([this] { RunStreamThread(StreamRole::kGrab); });
    }
    pipelineState = 3;
    if (anyCallback) pipelineThread = std::thread([this] { RunStreamThread(StreamRole::kPipeline); });
    if (callbackThreadOn && (eventCallback || eventCallbackExt)) {
      events.Open();
      callbackThread = std::thread([this] { RunStreamThread(StreamRole::kCallback); });
    }
    if (UsbCamera() && eventThreadOn && (flags & modelflag::kLensPorts))
      eventThread = std::thread([this] { RunStreamThread(StreamRole::kEvent); });
  } catch (const std::system_error&) {
    LOG_ERROR("%s: failed to create thread", "startStep");
    return E_FAIL;
  }
  return S_OK;
}

void BaseImpl::RunStreamThread(StreamRole role) {
  startGate.Wait();
  MarkStreamThread(this, role);
  const uint32_t id = host::ThreadId();
  const bool ended = RunCatching(StreamThreadName(role), [&] {
    switch (role) {
      case StreamRole::kGrab:
        grabThreadId = id;
        thread_grab();
        break;
      case StreamRole::kPipeline:
        pipelineThreadId = id;
        thread_pipeline();
        break;
      case StreamRole::kCallback:
        callbackThreadId = id;
        thread_callback();
        break;
      case StreamRole::kEvent:
        eventThreadId = id;
        thread_event();
        break;
      case StreamRole::kNone:
        break;
    }
  });
  if (!ended) StreamThreadFailed(role);
  MarkStreamThread(nullptr, StreamRole::kNone);
}

const char* BaseImpl::StreamThreadName(StreamRole role) {
  switch (role) {
    case StreamRole::kGrab:
      return "thread_grab";
    case StreamRole::kPipeline:
      return "thread_pipeline";
    case StreamRole::kCallback:
      return "thread_callback";
    case StreamRole::kEvent:
      return "thread_event";
    case StreamRole::kNone:
      break;
  }
  return "thread";
}

// A stream thread that stopped on an exception (memory that ran short on
// the way) ends the stream as a grab error does: the other loops stop, and
// the pipeline thread gives the host its data callback without data and
// the error event. A pipeline thread that was the one to stop tells the
// host itself, its loop being gone.
void BaseImpl::StreamThreadFailed(StreamRole role) {
  if (grabStatus.load() >= 0) grabStatus = -1;
  LOG_DEBUG("%s: %d", "GrabError", -1);
  stopThread();
  if (role == StreamRole::kPipeline) RunCatching("thread_pipeline", [this] { EndOfStream(); });
}

HRESULT BaseImpl::StartEngineStep() {
  HRESULT hr = device ? device->StartEngine(frontTable(), frontNum) : S_OK;
  const uint64_t flags = model ? model->flag : 0;
  if ((flags & modelflag::kNetwork) && hr >= 0) {
    cycl = hr == 1;
    LOG_DEBUG("%s: cycl = %s", "startStep", cycl ? "true" : "false");
  }
  if (!(flags & modelflag::kNetwork) && hr > 0) hr = S_OK;
  LOG_DEBUG("%s: hr = 0x%08x", "startStep", static_cast<unsigned>(hr));
  return hr < 0 ? hr : S_OK;
}

HRESULT BaseImpl::SetDdrRealtime() {
  if (!model || !(model->flag & modelflag::kDdr) || !pl || !device) return E_NOTIMPL;
  const int32_t mode = static_cast<int32_t>(pl->realtime);
  const bool video = device->triggerMode == 0;
  const bool on =
      mode == 1 || mode == -1 || pl->ddrDepth == 1 || (video && pl->CurrentSettings().AutoExposureEnable != 0);
  LOG_DEBUG("%s: %d", "SetDdrRealtime", on ? 1 : 0);
  return device->SetRealtime(on);
}

}  // namespace vantrel
