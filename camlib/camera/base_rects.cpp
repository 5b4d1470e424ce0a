// BaseImpl: the automatic-exposure, white-balance and black-balance
// rectangles, in pixels of the pipeline's frame. The pipeline side checks
// and keeps them and copies them to an on-board processor.
#include "base/hresult.h"
#include "camera/base_impl.h"
#include "device/pl_pipeline.h"

namespace vantrel {

namespace {

using Setter = HRESULT (PlBase::*)(const RECT&);

bool IsMono(const CamModel* model) { return model && (model->flag & modelflag::kMono); }

HRESULT PutRect(PlBase* pl, const RECT* rect, Setter set) {
  if (!rect) return E_POINTER;
  return pl ? (pl->*set)(*rect) : E_UNEXPECTED;
}

// Which of the pipeline's three rectangles: 0 AE, 1 AWB, 2 ABB.
HRESULT GetRect(PlBase* pl, RECT* out, int which) {
  if (!out) return E_POINTER;
  if (!pl) return E_UNEXPECTED;
  const bool found = WithPipeline(*pl, [&](auto* p) {
    const pl::Rect& r = which == 0 ? p->aeRect : which == 1 ? p->awbRect : p->abbRect;
    *out = {r.left, r.top, r.right, r.bottom};
  });
  return found ? S_OK : E_UNEXPECTED;
}

}  // namespace

HRESULT BaseImpl::put_AEAuxRect(const RECT* rect) { return PutRect(pl, rect, &PlBase::SetAEAuxRect); }
HRESULT BaseImpl::get_AEAuxRect(RECT* rect) { return GetRect(pl, rect, 0); }
HRESULT BaseImpl::put_ABBAuxRect(const RECT* rect) { return PutRect(pl, rect, &PlBase::SetABBAuxRect); }
HRESULT BaseImpl::get_ABBAuxRect(RECT* rect) { return GetRect(pl, rect, 2); }

HRESULT BaseImpl::put_AWBAuxRect(const RECT* rect) {
  return IsMono(model) ? E_NOTIMPL : PutRect(pl, rect, &PlBase::SetAWBAuxRect);
}

HRESULT BaseImpl::get_AWBAuxRect(RECT* rect) { return IsMono(model) ? E_NOTIMPL : GetRect(pl, rect, 1); }

}  // namespace vantrel
