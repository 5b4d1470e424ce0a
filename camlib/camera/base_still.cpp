// BaseImpl: IStillImage. The still resolutions are the first `still` rows of
// the model's resolution table; none of these checks the streaming state.
#include "api/trace.h"
#include "camera/base_impl.h"
#include "camera/catalogue.h"

namespace vantrel {

namespace {

uint32_t StillCount(const CamModel* m) { return m ? m->still : 0; }
uint32_t PreviewCount(const CamModel* m) { return m ? m->preview : 0; }

}  // namespace

HRESULT BaseImpl::put_StillSize(uint32_t width, uint32_t height) {
  const int32_t index = findResolution(width, height);
  if (index < 0) {
    LOG_ERROR("%s: bad, %d x %d", "put_StillSize", static_cast<int>(width),
              static_cast<int>(height));
    return E_INVALIDARG;
  }
  return put_eStillSize(static_cast<uint32_t>(index));
}

HRESULT BaseImpl::get_StillSize(int32_t* width, int32_t* height) {
  if (StillCount(model) == 0) return E_INVALIDARG;
  return get_StillResolution(stillIndex, width, height);
}

HRESULT BaseImpl::put_eStillSize(uint32_t index) {
  if (index >= StillCount(model)) return E_INVALIDARG;
  stillIndex = static_cast<uint8_t>(index);
  return S_OK;
}

HRESULT BaseImpl::get_eStillSize(uint32_t* index) {
  if (StillCount(model) == 0) return E_INVALIDARG;
  if (!index) return E_POINTER;
  *index = stillIndex;
  return S_OK;
}

HRESULT BaseImpl::get_StillResolutionNumber() { return static_cast<HRESULT>(StillCount(model)); }

HRESULT BaseImpl::get_StillResolution(uint32_t index, int32_t* width, int32_t* height) {
  if (index >= StillCount(model) || index >= PreviewCount(model)) return E_INVALIDARG;
  return get_Resolution(index, width, height);
}

}  // namespace vantrel
