// Streaming exports: the start forms, stop, close, pause, snap and trigger.
// Every start form reaches the one start slot with its own callbacks in
// their positions and null everywhere else.
#include "api/exports.h"
#include "base/hresult.h"
#include "camera/stream_thread.h"

using namespace vantrel;

namespace {

struct StartArgs {
  DataCallbackV1 dataV1 = nullptr;
  DataCallbackV2 dataV2 = nullptr;
  DataCallbackV4 dataV4 = nullptr;
  void* dataCtx = nullptr;
  EventCallback event = nullptr;
  EventCallbackExt eventExt = nullptr;
  void* eventCtx = nullptr;
  void* window = nullptr;
  uint32_t message = 0;
};

HRESULT Start(HNerilux h, const StartArgs& a) {
  ICam* cam = CamOf(h);
  if (!cam) return E_INVALIDARG;
  return Guarded([&] {
    return cam->Start(a.dataV1, a.dataV2, a.dataV4, nullptr, nullptr, a.dataCtx, a.event, a.eventExt, a.eventCtx,
                      a.window, a.message);
  });
}

// A push start needs its data callback.
template <typename Fn>
HRESULT StartPush(HNerilux h, Fn fn, StartArgs& a) {
  if (!h || !fn) return E_INVALIDARG;
  return Start(h, a);
}

// Pull mode without a host callback still needs an event callback to be
// pull mode at all.
void IgnoreEvent(uint32_t, void*) {}

HRESULT StartPull(HNerilux h, NxEventCallback fn, void* ctx) {
  StartArgs a;
  a.event = fn ? fn : IgnoreEvent;
  a.eventCtx = ctx;
  return Start(h, a);
}

}  // namespace

extern "C" {

NERILUX_API HRESULT Nerilux_StartPushMode(HNerilux h, NxDataCallbackV1 fn, void* ctx) {
  API_TRACE("%p, %p, %p", h, TraceFn(fn), ctx);
  StartArgs a;
  a.dataV1 = HostFn<DataCallbackV1>(fn);
  a.dataCtx = ctx;
  return StartPush(h, fn, a);
}

NERILUX_API HRESULT Nerilux_StartPushModeV2(HNerilux h, NxDataCallbackV2 fn, void* ctx) {
  API_TRACE("%p, %p, %p", h, TraceFn(fn), ctx);
  StartArgs a;
  a.dataV2 = HostFn<DataCallbackV2>(fn);
  a.dataCtx = ctx;
  return StartPush(h, fn, a);
}

NERILUX_API HRESULT Nerilux_StartPushModeV3(HNerilux h, NxDataCallbackV2 fn, void* ctx, NxEventCallback eventFn,
                                            void* eventCtx) {
  API_TRACE("%p, %p, %p, %p, %p", h, TraceFn(fn), ctx, TraceFn(eventFn), eventCtx);
  StartArgs a;
  a.dataV2 = HostFn<DataCallbackV2>(fn);
  a.dataCtx = ctx;
  a.event = eventFn;
  a.eventCtx = eventCtx;
  return StartPush(h, fn, a);
}

NERILUX_API HRESULT Nerilux_StartPushModeV4(HNerilux h, NxDataCallbackV4 fn, void* ctx, NxEventCallback eventFn,
                                            void* eventCtx) {
  API_TRACE("%p, %p, %p, %p, %p", h, TraceFn(fn), ctx, TraceFn(eventFn), eventCtx);
  StartArgs a;
  a.dataV4 = HostFn<DataCallbackV4>(fn);
  a.dataCtx = ctx;
  a.event = eventFn;
  a.eventCtx = eventCtx;
  return StartPush(h, fn, a);
}

NERILUX_API HRESULT Nerilux_StartPullModeWithCallback(HNerilux h, NxEventCallback fn, void* ctx) {
  API_TRACE("%p, %p, %p", h, TraceFn(fn), ctx);
  return StartPull(h, fn, ctx);
}

NERILUX_API HRESULT DllStartPullModeWithCallback(HNerilux h, NxEventCallback fn, void* ctx) {
  API_TRACE_AS("Nerilux_StartPullModeWithCallback", "%p, %p, %p", h, TraceFn(fn), ctx);
  return StartPull(h, fn, ctx);
}

NERILUX_API HRESULT DllStartPullModeWithCallbackExt(HNerilux h, NxEventCallbackExt fn, void* ctx) {
  API_TRACE("%p, %p, %p", h, TraceFn(fn), ctx);
  StartArgs a;
  a.eventExt = fn;
  a.eventCtx = ctx;
  return StartPush(h, fn, a);
}

NERILUX_API HRESULT Nerilux_StartPullModeWithWndMsg(HNerilux h, NxPoster* window, uint32_t msg) {
  API_TRACE("%p, %p, %u", h, static_cast<void*>(window), msg);
  if (!h || !window || msg == 0) return E_INVALIDARG;
  StartArgs a;
  a.window = window;
  a.message = msg;
  return Start(h, a);
}

// Stopping joins the camera's own threads, so a callback cannot stop the
// camera it runs for.
NERILUX_API HRESULT Nerilux_Stop(HNerilux h) {
  API_TRACE("%p", h);
  if (!h) return E_INVALIDARG;
  if (StreamRoleOf(CamOf(h)) != StreamRole::kNone) return RPC_E_WRONG_THREAD;
  return Guarded([h] {
    CamOf(h)->Stop();
    return S_OK;
  });
}

NERILUX_API void Nerilux_Close(HNerilux h) {
  API_TRACE("%p", h);
  if (h) Guarded([h] { CamOf(h)->Close(); });
}

NERILUX_API HRESULT Nerilux_Pause(HNerilux h, int32_t pause) {
  API_TRACE("%p, %d", h, pause);
  return Slot(h, &ICam::Pause, static_cast<uint8_t>(pause ? 1 : 0));
}

NERILUX_API HRESULT Nerilux_Snap(HNerilux h, uint32_t res) {
  API_TRACE("%p, %u", h, res);
  return Slot(h, &ICam::Snap, res, 1u, 0u, uint64_t{0});
}

NERILUX_API HRESULT Nerilux_SnapN(HNerilux h, uint32_t res, uint32_t count) {
  API_TRACE("%p, %u, %u", h, res, count);
  return Slot(h, &ICam::Snap, res, count, 0u, uint64_t{0});
}

NERILUX_API HRESULT Nerilux_SnapR(HNerilux h, uint32_t res, uint32_t count) {
  API_TRACE("%p, %u, %u", h, res, count);
  return Slot(h, &ICam::Snap, res, count, 1u, uint64_t{0});
}

NERILUX_API HRESULT Nerilux_Trigger(HNerilux h, uint16_t count) {
  API_TRACE("%p, %hu", h, count);
  return Slot(h, &ICam::Trigger, count);
}

NERILUX_API HRESULT Nerilux_Flush(HNerilux h) {
  API_TRACE("%p", h);
  return Slot(h, &ICam::Flush);
}

}  // extern "C"
