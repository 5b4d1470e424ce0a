// Pull exports. The slot fills a whole frame-information record of the
// export's own; each form then hands out the prefix its callers know, and the
// library's internal words never leave it.
#include "api/exports.h"

using namespace vantrel;

namespace {

using PullFn = HRESULT (ICam::*)(uint32_t, void*, int32_t, int32_t, FrameInfo*);

PullFn PullSlot(int32_t still) { return still ? &ICam::PullStillImage : &ICam::PullImage; }

// The first forms report only the frame size, each part when asked for.
HRESULT PullSize(HNerilux h, PullFn slot, void* buffer, int32_t bits, int32_t rowPitch, uint32_t* width,
                 uint32_t* height) {
  ICam* cam = CamOf(h);
  if (!cam || (!buffer && (!width || !height))) return E_INVALIDARG;
  FrameInfo info{};
  const HRESULT hr = Guarded([&] { return (cam->*slot)(0, buffer, bits, rowPitch, &info); });
  if (hr >= 0) {
    if (width) *width = info.width;
    if (height) *height = info.height;
  }
  return hr;
}

// The form of the record a host's type stands for.
template <typename Out>
constexpr FrameInfoForm FormOf() {
  static_assert(sizeof(Out) == kFrameInfoV2Bytes || sizeof(Out) == kFrameInfoV3Bytes ||
                    sizeof(Out) == kFrameInfoV4Bytes || sizeof(Out) == sizeof(FrameInfo),
                "a known form of the record");
  return sizeof(Out) == kFrameInfoV2Bytes   ? FrameInfoForm::kV2
         : sizeof(Out) == kFrameInfoV3Bytes ? FrameInfoForm::kV3
         : sizeof(Out) == kFrameInfoV4Bytes ? FrameInfoForm::kV4
                                            : FrameInfoForm::kFull;
}

// Copies the caller's form of the record on success. The record reaches the
// slot only when the caller asked for it.
template <typename Out>
HRESULT PullInfo(HNerilux h, PullFn slot, uint32_t wait, void* buffer, int32_t bits, int32_t rowPitch, Out* out) {
  ICam* cam = CamOf(h);
  if (!cam) return E_INVALIDARG;
  FrameInfo info{};
  const HRESULT hr = Guarded([&] { return (cam->*slot)(wait, buffer, bits, rowPitch, out ? &info : nullptr); });
  if (hr >= 0) CopyFrameInfo(out, info, FormOf<Out>());
  return hr;
}

// The pulls need somewhere to put the frame or its information.
template <typename Out>
HRESULT CheckedPullInfo(HNerilux h, PullFn slot, uint32_t wait, void* buffer, int32_t bits, int32_t rowPitch,
                        Out* out) {
  if (h && !buffer && !out) return E_INVALIDARG;
  return PullInfo(h, slot, wait, buffer, bits, rowPitch, out);
}

// The still-or-live forms, under the name each export traces.
template <typename Out>
HRESULT PullEither(const char* name, HNerilux h, void* buffer, int32_t still, int32_t bits, int32_t rowPitch,
                   Out* out) {
  API_TRACE_AS(name, "%p, %p, %d, %d, %d, %p", h, buffer, still, bits, rowPitch, static_cast<void*>(out));
  return CheckedPullInfo(h, PullSlot(still), 0, buffer, bits, rowPitch, out);
}

template <typename Out>
HRESULT WaitEither(const char* name, HNerilux h, uint32_t wait, void* buffer, int32_t still, int32_t bits,
                   int32_t rowPitch, Out* out) {
  API_TRACE_AS(name, "%p, %u, %p, %d, %d, %d, %p", h, wait, buffer, still, bits, rowPitch, static_cast<void*>(out));
  return CheckedPullInfo(h, PullSlot(still), wait, buffer, bits, rowPitch, out);
}

}  // namespace

extern "C" {

NERILUX_API HRESULT Nerilux_PullImage(HNerilux h, void* buffer, int32_t bits, uint32_t* width, uint32_t* height) {
  API_TRACE("%p, %p, %d, %p, %p", h, buffer, bits, static_cast<void*>(width), static_cast<void*>(height));
  return PullSize(h, &ICam::PullImage, buffer, bits, 0, width, height);
}

NERILUX_API HRESULT Nerilux_PullImageWithRowPitch(HNerilux h, void* buffer, int32_t bits, int32_t rowPitch,
                                                  uint32_t* width, uint32_t* height) {
  API_TRACE("%p, %p, %d, %d, %p, %p", h, buffer, bits, rowPitch, static_cast<void*>(width), static_cast<void*>(height));
  return PullSize(h, &ICam::PullImage, buffer, bits, rowPitch, width, height);
}

NERILUX_API HRESULT Nerilux_PullStillImage(HNerilux h, void* buffer, int32_t bits, uint32_t* width, uint32_t* height) {
  API_TRACE("%p, %p, %d, %p, %p", h, buffer, bits, static_cast<void*>(width), static_cast<void*>(height));
  return PullSize(h, &ICam::PullStillImage, buffer, bits, 0, width, height);
}

NERILUX_API HRESULT Nerilux_PullStillImageWithRowPitch(HNerilux h, void* buffer, int32_t bits, int32_t rowPitch,
                                                       uint32_t* width, uint32_t* height) {
  API_TRACE("%p, %p, %d, %d, %p, %p", h, buffer, bits, rowPitch, static_cast<void*>(width), static_cast<void*>(height));
  return PullSize(h, &ICam::PullStillImage, buffer, bits, rowPitch, width, height);
}

NERILUX_API HRESULT Nerilux_PullImageV2(HNerilux h, void* buffer, int32_t bits, NxFrameInfoV2* info) {
  API_TRACE("%p, %p, %d, %p", h, buffer, bits, static_cast<void*>(info));
  return CheckedPullInfo(h, &ICam::PullImage, 0, buffer, bits, 0, info);
}

NERILUX_API HRESULT Nerilux_PullImageWithRowPitchV2(HNerilux h, void* buffer, int32_t bits, int32_t rowPitch,
                                                    NxFrameInfoV2* info) {
  API_TRACE("%p, %p, %d, %d, %p", h, buffer, bits, rowPitch, static_cast<void*>(info));
  return CheckedPullInfo(h, &ICam::PullImage, 0, buffer, bits, rowPitch, info);
}

NERILUX_API HRESULT DllPullImageWithRowPitchV2(HNerilux h, void* buffer, int32_t bits, int32_t rowPitch,
                                               NxFrameInfoV2* info) {
  API_TRACE("%p, %p, %d, %d, %p", h, buffer, bits, rowPitch, static_cast<void*>(info));
  return CheckedPullInfo(h, &ICam::PullImage, 0, buffer, bits, rowPitch, info);
}

NERILUX_API HRESULT Nerilux_PullStillImageV2(HNerilux h, void* buffer, int32_t bits, NxFrameInfoV2* info) {
  API_TRACE("%p, %p, %d, %p", h, buffer, bits, static_cast<void*>(info));
  return CheckedPullInfo(h, &ICam::PullStillImage, 0, buffer, bits, 0, info);
}

NERILUX_API HRESULT Nerilux_PullStillImageWithRowPitchV2(HNerilux h, void* buffer, int32_t bits, int32_t rowPitch,
                                                         NxFrameInfoV2* info) {
  API_TRACE("%p, %p, %d, %d, %p", h, buffer, bits, rowPitch, static_cast<void*>(info));
  return CheckedPullInfo(h, &ICam::PullStillImage, 0, buffer, bits, rowPitch, info);
}

NERILUX_API HRESULT Nerilux_PullImageV3(HNerilux h, void* buffer, int32_t still, int32_t bits, int32_t rowPitch,
                                        NxFrameInfoV3* info) {
  return PullEither(__func__, h, buffer, still, bits, rowPitch, info);
}

NERILUX_API HRESULT DllPullImageV3(HNerilux h, void* buffer, int32_t still, int32_t bits, int32_t rowPitch,
                                   NxFrameInfoV3* info) {
  return PullEither(__func__, h, buffer, still, bits, rowPitch, info);
}

NERILUX_API HRESULT Nerilux_WaitImageV3(HNerilux h, uint32_t wait, void* buffer, int32_t still, int32_t bits,
                                        int32_t rowPitch, NxFrameInfoV3* info) {
  return WaitEither(__func__, h, wait, buffer, still, bits, rowPitch, info);
}

NERILUX_API HRESULT Nerilux_PullImageV4(HNerilux h, void* buffer, int32_t still, int32_t bits, int32_t rowPitch,
                                        NxFrameInfoV4* info) {
  return PullEither(__func__, h, buffer, still, bits, rowPitch, info);
}

NERILUX_API HRESULT DllPullImageV4(HNerilux h, void* buffer, int32_t still, int32_t bits, int32_t rowPitch,
                                   NxFrameInfoV4* info) {
  return PullEither(__func__, h, buffer, still, bits, rowPitch, info);
}

NERILUX_API HRESULT Nerilux_WaitImageV4(HNerilux h, uint32_t wait, void* buffer, int32_t still, int32_t bits,
                                        int32_t rowPitch, NxFrameInfoV4* info) {
  return WaitEither(__func__, h, wait, buffer, still, bits, rowPitch, info);
}

// The caller receives the whole record; the library's own words in it stay
// zero.
NERILUX_API HRESULT DllPullImageExt(HNerilux h, void* buffer, int32_t still, int32_t bits, int32_t rowPitch,
                                    NxFrameInfo* info) {
  API_TRACE("%p, %p, %d, %d, %d, %p", h, buffer, still, bits, rowPitch, static_cast<void*>(info));
  return CheckedPullInfo(h, PullSlot(still), 0, buffer, bits, rowPitch, info);
}

NERILUX_API HRESULT Nerilux_TriggerSync(HNerilux h, uint32_t wait, void* buffer, int32_t bits, int32_t rowPitch,
                                        NxFrameInfoV3* info) {
  API_TRACE("%p, %u, %p, %d, %d, %p", h, wait, buffer, bits, rowPitch, static_cast<void*>(info));
  return PullInfo(h, &ICam::TriggerSync, wait, buffer, bits, rowPitch, info);
}

NERILUX_API HRESULT Nerilux_TriggerSyncV4(HNerilux h, uint32_t wait, void* buffer, int32_t bits, int32_t rowPitch,
                                          NxFrameInfoV4* info) {
  API_TRACE("%p, %u, %p, %d, %d, %p", h, wait, buffer, bits, rowPitch, static_cast<void*>(info));
  return PullInfo(h, &ICam::TriggerSync, wait, buffer, bits, rowPitch, info);
}

}  // extern "C"
