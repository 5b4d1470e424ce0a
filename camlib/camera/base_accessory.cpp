// What the camera object of an accessory device routes to the device's own
// command interface: the filter wheel's slot count and position behind
// option codes 72 and 73, and the auto-focus adapter's actions.
#include "base/model_flags.h"
#include "base/trace.h"
#include "camera/accessory_interfaces.h"
#include "camera/base_impl.h"
#include "device/catalogue.h"

namespace vantrel {
namespace {

constexpr uint32_t kWheelSlots = 72;
constexpr uint32_t kWheelPosition = 73;

}  // namespace

HRESULT BaseImpl::PutAccessoryOption(uint32_t option, int32_t value) {
  const bool wheel = (model->flag & modelflag::kFilterWheel) != 0;
  if (!wheel || (option != kWheelSlots && option != kWheelPosition)) return E_NOTIMPL;
  if (option == kWheelSlots) {
    LOG_DEBUG("%s: slot = %d", "putAccessoryOption", value);
    return filterWheel ? filterWheel->SetSlot(value) : E_NOTIMPL;
  }
  LOG_DEBUG("%s: position = %d", "putAccessoryOption", value);
  return filterWheel ? filterWheel->SetPosition(value) : E_NOTIMPL;
}

HRESULT BaseImpl::GetAccessoryOption(uint32_t option, int32_t* value) {
  const bool wheel = (model->flag & modelflag::kFilterWheel) != 0;
  if (!wheel || !filterWheel || (option != kWheelSlots && option != kWheelPosition)) return E_NOTIMPL;
  if (!value) return E_POINTER;
  if (option == kWheelSlots) {
    *value = filterWheel->GetSlot();
    return S_OK;
  }
  const HRESULT slot = filterWheel->GetPosition();
  if (slot < -1) return slot;  // a failure, not a slot
  *value = slot;
  return S_OK;
}

HRESULT BaseImpl::AAF(int32_t action, int32_t value, void* data) {
  if (!model || !(model->flag & modelflag::kAaf) || !focusAdapter) return E_NOTIMPL;
  return focusAdapter->Command(static_cast<uint32_t>(action), static_cast<uint32_t>(value),
                               static_cast<int32_t*>(data));
}

}  // namespace vantrel
