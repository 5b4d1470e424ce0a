// ImplUsb<CModel>: the camera object of a USB model, joining the camera
// object (BaseImpl) and the model class (its sensor family and PlUsb). It
// wires the parts together and answers the camera object's model hooks:
// start-up, stop, still-resolution switch and still grab.
//
// Build one with MakeUsbCamera<ImplUsb<CModel>> (or a class derived from
// it): the object is built first and opened afterwards, so every hook the
// open calls runs on a complete object. The per-camera store passes to the
// object once, by unique_ptr: whoever holds it when a constructor throws
// frees it.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "base/frame_info.h"
#include "base/implcfg.h"
#include "camera/base_impl.h"
#include "host/event.h"
#include "usb/io_usb.h"
#include "usb/pl_usb.h"

namespace vantrel {

// Board timer ticks per microsecond of a model's I/O unit: the model's
// kIoClockScale when it names one, else the clock most boards run.
template <class CModel, class = void>
struct IoClockScaleOf {
  static constexpr double value = 50.0;
};
template <class CModel>
struct IoClockScaleOf<CModel, std::void_t<decltype(CModel::kIoClockScale)>> {
  static constexpr double value = CModel::kIoClockScale;
};

// The I/O part of a model that derives its strobe delays from the exposure
// and so keeps them itself (SetStrobeDelay0/1): the I/O part's two delay
// pairs go to the model.
template <class CModel>
class ModelStrobeIo : public CIoUsb {
 public:
  ModelStrobeIo(CUsb* owner, double scale) : CIoUsb(owner, scale), model_(static_cast<CModel*>(owner)) {}
  HRESULT SetDelayPair1C(uint32_t microseconds) override { return model_->SetStrobeDelay0(microseconds); }
  HRESULT SetDelayPair20(uint32_t microseconds) override { return model_->SetStrobeDelay1(microseconds); }

 protected:
  ~ModelStrobeIo() = default;

 private:
  CModel* model_;
};
// The I/O part of a model whose frames per trigger (slot 4) reach its
// board beyond the I/O register (SetBurstCounter): that slot goes to the
// model.
template <class CModel>
class ModelBurstIo : public CIoUsb {
 public:
  ModelBurstIo(CUsb* owner, double scale) : CIoUsb(owner, scale), model_(static_cast<CModel*>(owner)) {}
  HRESULT SetIoReg03(uint16_t frames) override { return model_->SetBurstCounter(frames); }

 protected:
  ~ModelBurstIo() = default;

 private:
  CModel* model_;
};
// The I/O part of a model whose sensor takes the trigger source too
// (WriteSensorTriggerSource, before the I/O register): slot 6 goes to the
// model first.
template <class CModel>
class ModelSourceIo : public CIoUsb {
 public:
  ModelSourceIo(CUsb* owner, double scale) : CIoUsb(owner, scale), model_(static_cast<CModel*>(owner)) {}
  HRESULT WriteTriggerSource(uint8_t source) override {
    const HRESULT hr = model_->WriteSensorTriggerSource(source);
    return hr < 0 ? hr : CIoUsb::WriteTriggerSource(source);
  }

 protected:
  ~ModelSourceIo() = default;

 private:
  CModel* model_;
};
// The I/O part of a model whose board keeps the I/O switch elsewhere
// (WriteIoSwitch): slot 22 goes to the model.
template <class CModel>
class ModelSwitchIo : public CIoUsb {
 public:
  ModelSwitchIo(CUsb* owner, double scale) : CIoUsb(owner, scale), model_(static_cast<CModel*>(owner)) {}
  HRESULT SetIoReg70(uint32_t line, bool flag) override { return model_->WriteIoSwitch(line, flag); }

 protected:
  ~ModelSwitchIo() = default;

 private:
  CModel* model_;
};
// The I/O part of a model that may answer I/O controls itself
// (ModelIoControl, which says whether it did): the model first, else the
// I/O part's own.
template <class CModel>
class ModelControlIo : public CIoUsb {
 public:
  ModelControlIo(CUsb* owner, double scale) : CIoUsb(owner, scale), model_(static_cast<CModel*>(owner)) {}
  HRESULT IoControl(uint32_t line, uint32_t code, int32_t value, int32_t* out) override {
    HRESULT hr = S_OK;
    return model_->ModelIoControl(line, code, value, out, &hr) ? hr : CIoUsb::IoControl(line, code, value, out);
  }

 protected:
  ~ModelControlIo() = default;

 private:
  CModel* model_;
};
template <class CModel, class = void>
struct HasModelIoControl : std::false_type {};
template <class CModel>
struct HasModelIoControl<CModel, std::void_t<decltype(&CModel::ModelIoControl)>> : std::true_type {};
template <class CModel, class = void>
struct HasIoSwitch : std::false_type {};
template <class CModel>
struct HasIoSwitch<CModel, std::void_t<decltype(&CModel::WriteIoSwitch)>> : std::true_type {};
template <class CModel, class = void>
struct HasSensorTriggerSource : std::false_type {};
template <class CModel>
struct HasSensorTriggerSource<CModel, std::void_t<decltype(&CModel::WriteSensorTriggerSource)>> : std::true_type {};
template <class CModel, class = void>
struct HasBurstCounter : std::false_type {};
template <class CModel>
struct HasBurstCounter<CModel, std::void_t<decltype(&CModel::SetBurstCounter)>> : std::true_type {};

// A model whose board needs time before a still names it (milliseconds, by
// its current state) in StillLeadMs().
template <class CModel, class = void>
struct HasStillLead : std::false_type {};
template <class CModel>
struct HasStillLead<CModel, std::void_t<decltype(&CModel::StillLeadMs)>> : std::true_type {};

template <class CModel, class = void>
struct IoPartOf {
  static_assert(!(HasBurstCounter<CModel>::value && HasSensorTriggerSource<CModel>::value),
                "one I/O part takes either the burst count or the trigger source");
  static_assert(!(HasIoSwitch<CModel>::value &&
                  (HasBurstCounter<CModel>::value || HasSensorTriggerSource<CModel>::value)),
                "one I/O part takes the I/O switch alone");
  static_assert(!(HasModelIoControl<CModel>::value && (HasIoSwitch<CModel>::value || HasBurstCounter<CModel>::value ||
                                                       HasSensorTriggerSource<CModel>::value)),
                "one I/O part takes the model's I/O control alone");
  using type = std::conditional_t<
      HasModelIoControl<CModel>::value, ModelControlIo<CModel>,
      std::conditional_t<
          HasBurstCounter<CModel>::value, ModelBurstIo<CModel>,
          std::conditional_t<HasSensorTriggerSource<CModel>::value, ModelSourceIo<CModel>,
                             std::conditional_t<HasIoSwitch<CModel>::value, ModelSwitchIo<CModel>, CIoUsb>>>>;
};
template <class CModel>
struct IoPartOf<CModel, std::void_t<decltype(&CModel::SetStrobeDelay0)>> {
  static_assert(!HasBurstCounter<CModel>::value, "one I/O part takes either the strobe delays or the burst count");
  using type = ModelStrobeIo<CModel>;
};

template <class CModel>
class ImplUsb : public BaseImpl, public CModel, public IoPartOf<CModel>::type {
  using IoPart = typename IoPartOf<CModel>::type;

 public:
  // Arguments after the path go to the model's constructor after its own
  // (a family camera's description).
  template <typename... Description>
  ImplUsb(const CamModel* model, std::unique_ptr<Implcfg> cfg, const char16_t* path, const Description&... d)
      : BaseImpl(model, std::move(cfg)),
        CModel(model, BaseImpl::cfg, path, d...),
        IoPart(static_cast<CUsb*>(this), IoClockScaleOf<CModel>::value) {
    this->JoinParts(static_cast<CUsb*>(this), static_cast<PlBase*>(this),
                    static_cast<CIo*>(static_cast<CIoUsb*>(this)));
    BaseImpl::usb = static_cast<CUsb*>(this);
  }
  ~ImplUsb() override = default;

  // The camera object and its device are one object.
  void Destroy() override { delete this; }
  void Delete() override { delete this; }

  HRESULT StartCamera(uint32_t res) override {
    PlBase::InitPipeLineStep1(static_cast<uint8_t>(res));
    return CModel::SensorInit(res);
  }
  HRESULT StopCamera() override { return CModel::Standby(); }
  HRESULT SwitchStillResolution(uint32_t res, int32_t entering, int32_t raw) override {
    return CModel::StillSwitch(res, entering, raw);
  }
  StillGrabResult GrabStill(void* destination, void* rawTarget, int32_t bits, void* waitEvent, uint32_t res) override {
    if constexpr (HasStillLead<CModel>::value) {
      // The lead is waited on the stop event: a stop within it ends the still
      // at once, with no frame and before any device traffic.
      if (WaitStillLead(static_cast<Event*>(waitEvent), CModel::StillLeadMs()))
        return StillGrabResult{0, kPixelFormatNone, {}};
    }
    return PlBase::PlbGrabStill(destination, rawTarget, bits, static_cast<Event*>(waitEvent), res);
  }
};

// The factory body: builds the object, then opens it. A constructor that
// throws frees the memory and the store once and the exception goes on to
// the caller; a failed open still returns the object (every device operation
// then reports the open's result).
template <class Impl, typename... Description>
ICam* MakeUsbCamera(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model,
                    const Description&... description) {
  Impl* camera = new Impl(model, std::move(cfg), path, description...);
  camera->FirstOpen();
  return static_cast<ICam*>(static_cast<BaseImpl*>(camera));
}

}  // namespace vantrel
