// What every camera export shares: the API trace line and the small dispatch
// shapes that check the handle and call one slot of the camera object.
//
//   HRESULT Nerilux_put_Hue(HNerilux h, int32_t hue) {
//     API_TRACE("%p, %d", h, hue);
//     return Slot(h, &ICam::put_Hue, hue);
//   }
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "base/trace.h"
#include "camera/icam.h"
#include "camera/interfaces.h"
#include "host/types.h"
#include "nerilux.h"

namespace vantrel {

// Writes "Nerilux<name from its first '_'>: arg = (<args>)", or
// "<name>: arg = (<args>)" for a name without '_'. The argument text is cut
// at 2,048 bytes. Callers test the flag word first (API_TRACE does).
void log_api(const char* name, const char* format, ...) __attribute__((format(printf, 2, 3)));

inline ICam* CamOf(HNerilux h) { return reinterpret_cast<ICam*>(h); }

// Public records and the camera object's share their layouts; only the
// names differ, so a host's pointer is handed over as it is.
static_assert(sizeof(NxRect) == sizeof(RECT), "rectangles share one layout");
static_assert(sizeof(NxFrameInfo) == sizeof(FrameInfo), "frame information shares one layout");
// The frame hooks a host writes from the header are the ones the pipeline
// calls: they go to their slots as they came.
static_assert(std::is_same_v<NxHistogramCallbackV2, HistogramCallbackV2>, "full-depth histogram callback");
static_assert(std::is_same_v<NxDemosaicCallback, DemosaicCallback>, "demosaic callback");
static_assert(std::is_same_v<NxProcessCallback, ProcessCallback>, "stage hook");
template <typename T>
T Internal(T value) {
  return value;
}
inline const RECT* Internal(const NxRect* r) { return reinterpret_cast<const RECT*>(r); }
inline RECT* Internal(NxRect* r) { return reinterpret_cast<RECT*>(r); }
inline const SelfTriggerRecord* Internal(const NxSelfTrigger* r) {
  return reinterpret_cast<const SelfTriggerRecord*>(r);
}
inline SelfTriggerRecord* Internal(NxSelfTrigger* r) { return reinterpret_cast<SelfTriggerRecord*>(r); }
inline FocusMotorRecord* Internal(NxFocusMotor* r) { return reinterpret_cast<FocusMotorRecord*>(r); }
inline LensInfo* Internal(NxLensInfo* r) { return reinterpret_cast<LensInfo*>(r); }
inline FrameInfo* Internal(NxFrameInfo* r) { return reinterpret_cast<FrameInfo*>(r); }

// Traces the exception being handled and gives what an export answers for
// it: E_OUTOFMEMORY for an allocation that failed, E_UNEXPECTED for any
// other. Called only from a catch block.
HRESULT CaughtFault() noexcept;

// Runs an export's work so that no exception reaches the host, a C caller
// whose frames cannot be unwound: one thrown below answers CaughtFault()'s
// result, or null for an export that hands out a pointer (an export without
// a result just returns).
template <typename Fn>
auto Guarded(Fn&& fn) noexcept -> decltype(fn()) {
  using R = decltype(fn());
  try {
    return fn();
  } catch (...) {
    const HRESULT hr = CaughtFault();
    if constexpr (std::is_pointer_v<R>)
      return nullptr;
    else if constexpr (!std::is_void_v<R>)
      return static_cast<R>(hr);
  }
}

// Getter and setter shapes: a null handle is E_INVALIDARG, anything else is
// the slot's own answer. The arguments go to the slot as they came.
template <typename R, typename... P, typename... A>
R Slot(HNerilux h, R (ICam::*slot)(P...), A... args) {
  ICam* cam = CamOf(h);
  if (!cam) return static_cast<R>(E_INVALIDARG);
  return Guarded([&] { return (cam->*slot)(Internal(args)...); });
}

// A text argument of a trace line ("(null)" for a null text).
inline const char* TraceStr(const char* text) { return text ? text : "(null)"; }
// A host function as the "%p" of a trace line.
template <typename Fn>
const void* TraceFn(Fn fn) {
  return reinterpret_cast<const void*>(fn);
}

// The public callback types and the camera object's differ only in how they
// name the records they point to (same layouts), so a host function is
// handed over unchanged.
template <typename To, typename From>
To HostFn(From fn) {
  static_assert(std::is_pointer_v<To> && std::is_pointer_v<From>, "function pointers only");
  return reinterpret_cast<To>(fn);
}

}  // namespace vantrel

// The setter shape's trace, under the export's own name.
#define API_TRACE(...) API_TRACE_AS(__func__, __VA_ARGS__)
// The trace under another export's name (second names of one operation).
// Its arguments may need memory (a text converted for the line): a line
// that cannot be made is left out rather than failing the export.
#define API_TRACE_AS(name, ...)                     \
  do {                                              \
    if (::vantrel::LogOn(::vantrel::kTraceDebug)) { \
      try {                                         \
        ::vantrel::log_api(name, __VA_ARGS__);      \
      } catch (...) {                               \
      }                                             \
    }                                               \
  } while (0)
