// The model contract of a USB camera: what a model class adds to the
// pipeline side. A model class derives from its sensor family (the device
// part) and from PlUsb<itself>:
//
//   class CFoo : public CCmos, public PlUsb<CFoo> {
//    public:
//     static constexpr UsbModelConsts kUsb = {...};
//     CFoo(const CamModel* model, Implcfg* cfg, const char16_t* path);
//     HRESULT SensorInit(uint32_t res) override;   // start-up, after InitPipeLineStep1
//     HRESULT Standby() override;                  // stop
//   };
//
// and the factory is MakeUsbCamera<ImplUsb<CFoo>> (impl_usb.h). The
// model constructor passes a null resolution pointer to its family (ImplUsb
// points it at PlBase::resolution) and only stores values: no hook runs
// before the object is complete.
// The shared bodies (chip-identifier open, on-board processor enables) are
// written once in pl_usb.cpp and take the model's constants as data.
#pragma once

#include <cstdint>

#include "device/frame_trailer.h"
#include "device/pl_base.h"
#include "host/event.h"
#include "usb/cusb.h"

namespace vantrel {

// Stages of the on-board image processor that IspEnable switches on.
namespace ispstage {
constexpr uint8_t kWb = 0x1;      // boardreg::kIspWbEnable
constexpr uint8_t kMatrix = 0x2;  // boardreg::kIspMatrixEnable
constexpr uint8_t kGamma = 0x4;   // the model's gamma enable register (UsbModelConsts::gammaReg)
}  // namespace ispstage

// The per-model constants that the shared bodies read.
struct UsbModelConsts {
  uint16_t chipId = 0;          // value of boardreg::kChipId
  uint16_t chipIdAlt = 0;       // a second accepted value; 0 = none
  uint16_t trailerBytes = 68;   // frame trailer size
  bool trailerRecorded = true;  // false: read with the frame, not kept in its record
  uint8_t ispStages = 0;        // ispstage bits
  uint16_t gammaReg = 0;        // gamma enable register with ispstage::kGamma
  double tickMHz = 1.0;         // clock of the trailer's tick counter
  bool legacyStart = true;      // bOpenUSB arguments
  bool selectInterface = false;
  bool shortFocusTrailer = false;  // the 68-byte trailer in its short focus form
  bool trailerParsed = true;       // false: the trailer is read, never decoded
  // The form the trailer is decoded in where its size alone does not name
  // one (null: the form of its size).
  const TrailerForm* trailerForm = nullptr;
};

// Shared bodies of the contract.
// Opens the transport, then polls the chip identifier every 100 ms for up
// to 2 s; 0x8007001F after the time-out.
HRESULT UsbOpenWithChipId(CUsb& usb, const UsbModelConsts& consts);
void UsbIspEnable(CUsb& usb, const UsbModelConsts& consts);
// The frame read with the model's trailer size; the time-out is infinite in
// trigger mode, else expoMax / 1000 + 3000 ms.
int UsbReadFrame(PlBase& pl, CUsb& usb, const UsbModelConsts& consts, FrontBuffer* frame, uint32_t width,
                 uint32_t height, Event* abort);
// The same for a board whose first frame after a still's switch is the
// sensor's first of its new mode: a still reads two frames and keeps the
// second; a failed or stopped read is returned at once.
int UsbReadFrameStillSecond(PlBase& pl, CUsb& usb, const UsbModelConsts& consts, FrontBuffer* frame, uint32_t width,
                            uint32_t height, Event* abort);
uint32_t UsbFrameTimeoutMs(const Cam& device, uint32_t expoMax);
// A board's lead before a still, `ms` on the device clock (its pauses'
// clock, which a simulated device may run on its own time), the `stop`
// event (may be null) looked at every few milliseconds: true when it came
// within the lead.
bool WaitStillLead(Event* stop, uint32_t ms);

template <class CModel>
class PlUsb : public PlBase {
 public:
  // Model hooks.
  // Sensor programming for a resolution at each start; its result is the
  // start result.
  virtual HRESULT SensorInit(uint32_t res) = 0;
  // The sensor's standby sequence at stop.
  virtual HRESULT Standby() = 0;
  // Models that take stills at another resolution reprogram the sensor.
  virtual HRESULT StillSwitch(uint32_t, int32_t, int32_t) { return S_OK; }

  // PlBase operations every USB model has.
  HRESULT OpenUSB() override { return UsbOpenWithChipId(Usb(), CModel::kUsb); }
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    return UsbReadFrame(*this, Usb(), CModel::kUsb, frame, width, height, abort);
  }
  void IspEnable() override { UsbIspEnable(Usb(), CModel::kUsb); }
  bool DeferDefectInit() override { return Usb().deferDefect != 0; }

 protected:
  PlUsb(const CamModel* model, Implcfg* cfg) : PlBase(model, cfg) {}
  // The device part of the same model object.
  CUsb& Usb() { return static_cast<CModel&>(*this); }
  CModel& Self() { return static_cast<CModel&>(*this); }
};

}  // namespace vantrel
