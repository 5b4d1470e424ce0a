// The accessories' camera objects: each device class under the USB camera
// object, built here and nowhere else, as the generic camera is for the
// cameras. The adapter's and the wheel's objects also hand the camera object
// their command interface.
#include <memory>
#include <utility>

#include "base/implcfg.h"
#include "models/accessory/accessories.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

class ImplAFADAPTER : public ImplUsb<CAFADAPTER> {
 public:
  ImplAFADAPTER(const CamModel* model, std::unique_ptr<Implcfg> cfg, const char16_t* path)
      : ImplUsb(model, std::move(cfg), path) {
    focusAdapter = this;
  }
};

class ImplFILTERWHEEL : public ImplUsb<CFILTERWHEEL> {
 public:
  ImplFILTERWHEEL(const CamModel* model, std::unique_ptr<Implcfg> cfg, const char16_t* path)
      : ImplUsb(model, std::move(cfg), path) {
    filterWheel = this;
  }
};

}  // namespace

ICam* NewChipAccessory(const ChipAccessoryOpen& open, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                       const CamModel* model) {
  return MakeUsbCamera<ImplUsb<CChipAccessory>>(path, std::move(cfg), model, open);
}

ICam* CreateAfAdapter(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplAFADAPTER>(path, std::move(cfg), model);
}

ICam* CreateFilterWheel(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplFILTERWHEEL>(path, std::move(cfg), model);
}

}  // namespace vantrel
