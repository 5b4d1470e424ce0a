// BaseImpl: construction, destruction and interface lookup.
#include "camera/base_impl.h"

#include <cstdlib>
#include <new>

#include "base/dllcfg.h"
#include "base/hresult.h"
#include "base/implcfg.h"
#include "base/trace.h"
#include "device/cam.h"
#include "device/catalogue.h"
#include "device/pl_base.h"

namespace vantrel {

namespace {

constexpr uint64_t kGigeKinds = modelflag::kGige;
// The device runs software triggers itself: no trigger event is needed.
constexpr uint64_t kDeviceTrigger = modelflag::kTriggerSoftware | modelflag::kTriggerExternal;

uint64_t FlagsOf(const CamModel* model) { return model ? model->flag : 0; }

Event* NewEvent(bool manualReset) { return new (std::nothrow) Event(manualReset, false); }

}  // namespace

void AlignedFree::operator()(uint8_t* p) const { std::free(p); }

BaseImpl::BaseImpl(const CamModel* m, std::unique_ptr<Implcfg> c)
    : FrontBufferImpl(m, c.get()),
      ownedCfg(std::move(c)),
      callbackThreadOn((FlagsOf(m) & kGigeKinds) != 0),
      zeroPadding(Cfg().ZeroPadding ? 1 : 0),
      deviceEvent(NewEvent(true)),
      grabInterruptEvent(NewEvent(true)) {
  if ((FlagsOf(m) & kDeviceTrigger) == 0) triggerEvent.reset(NewEvent(false));
  LOG_DEBUG("%s", "BaseImpl");
}

// Events, queues, buffers and the store are members and go with the object.
// Threads are not stopped: Close stops streaming first.
BaseImpl::~BaseImpl() { LOG_DEBUG("%s", "~BaseImpl"); }

HRESULT BaseImpl::QueryInterface(const GUID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  struct Entry {
    const GUID* iid;
    void* itf;
  };
  // Compared in this order; ICam and IUnknown give the handle itself.
  const Entry table[] = {
      {&IID_IStillImage, static_cast<IStillImage*>(this)},
      {&IID_ICam, static_cast<ICam*>(this)},
      {&IID_ISerialNumber, static_cast<ISerialNumber*>(this)},
      {&IID_IInternal, static_cast<IInternal*>(this)},
      {&IID_IPreset, static_cast<IPreset*>(this)},
      {&IID_IUpdate, static_cast<IUpdate*>(this)},
      {&IID_IVersion, static_cast<IVersion*>(this)},
      {&IID_IST4, static_cast<IST4*>(this)},
      {&IID_IUnknown, static_cast<ICam*>(this)},
  };
  for (const Entry& e : table) {
    if (*e.iid == iid) {
      *out = e.itf;
      return S_OK;
    }
  }
  return E_NOINTERFACE;
}

// No reference counting: the handle stays valid until Close.
uint32_t BaseImpl::AddRef() { return 2; }
uint32_t BaseImpl::Release() { return 2; }

void BaseImpl::Delete() { delete this; }

const ModelSlot* BaseImpl::slot() const { return SlotOf(model); }

const ResolutionRow* BaseImpl::Row(uint32_t index) const {
  const ModelSlot* s = slot();
  if (!s || !s->resTable || index >= s->model.preview) return nullptr;
  return &s->resTable[index];
}

bool BaseImpl::IsAccessory() const { return (FlagsOf(model) & modelflag::kNonCamera) != 0; }

}  // namespace vantrel
