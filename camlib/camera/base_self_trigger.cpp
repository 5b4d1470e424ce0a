// BaseImpl: the self-trigger record of models that trigger themselves
// (model flag bit 54). The pipeline side checks and keeps the record.
#include <cstring>

#include "camera/base_impl.h"
#include "device/catalogue.h"
#include "device/pl_base.h"
#include "device/self_trigger.h"

namespace vantrel {
namespace {

bool SelfTriggers(const CamModel* model) { return model && (model->flag & modelflag::kSelfTrigger); }

}  // namespace

HRESULT BaseImpl::put_SelfTrigger(const SelfTriggerRecord* record) {
  if (!SelfTriggers(model) || !pl) return E_NOTIMPL;
  if (!record) return E_POINTER;
  return pl->SetSelfTrigger(record);
}

HRESULT BaseImpl::get_SelfTrigger(SelfTriggerRecord* record) {
  if (!SelfTriggers(model) || !pl) return E_NOTIMPL;
  if (!record) return E_POINTER;
  static_assert(sizeof pl->selfTrigger == sizeof *record, "the kept copy is one whole record");
  std::memcpy(record, pl->selfTrigger, sizeof *record);
  return S_OK;
}

}  // namespace vantrel
