// The family camera of a long-exposure board (long_exposure_board.h): the
// board's bodies joined to their pipeline side, its start-up, standby and
// frame read in the model contract's hooks. Included only by the family
// cameras' sources, which are compiled once.
#pragma once

#include <memory>
#include <utility>

#include "usb/impl_usb.h"
#include "usb/pl_usb.h"

namespace vantrel {

template <class Board, class Desc>
class LongExposureCamera : public Board, public PlUsb<LongExposureCamera<Board, Desc>> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBoardConsts();

  LongExposureCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Desc& desc)
      : Board(desc, model, cfg, path), PlUsb<LongExposureCamera>(model, cfg) {}

  HRESULT OpenUSB() override { return this->OpenBoard(); }                                     // PlBase 1
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {  // PlBase 3
    return this->ReadLongFrame(frame, width, height, abort);
  }
  using PlBase::SetSpeed;
  HRESULT SensorInit(uint32_t) override { return this->StartUp(); }  // ICam 194
  HRESULT Standby() override { return this->StandbySequence(); }     // ICam 195

 protected:
  PlBase& Pl() override { return *this; }
};

template <class Board, class Desc>
ICam* MakeLongExposureCamera(const Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                             const CamModel* model) {
  return MakeUsbCamera<ImplUsb<LongExposureCamera<Board, Desc>>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
