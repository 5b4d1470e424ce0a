// The common ground of the group's CMOS-board models: one sensor register map
// (16-bit addresses, 8-bit data) behind a board that times lines and frames,
// crops the picture and gates the stream. Each model derives from
// Group1Cmos<itself> and holds only its constants, tables and the hooks whose
// formula differs; the rules they share live in usb/cmos_rules.h.
#pragma once

#include <cstdint>

#include "base/trace.h"
#include "device/catalogue.h"
#include "models/group01/factories.h"
#include "usb/cmos_rules.h"
#include "usb/families.h"
#include "usb/impl_usb.h"
#include "usb/pl_usb.h"

namespace vantrel {

// Board registers of these models.
namespace cmosreg {
constexpr uint16_t kBitDepth = 0x0200;
constexpr uint16_t kFrameLengthHigh = 0x4000;
constexpr uint16_t kFrameLengthLow = 0x5000;
constexpr uint16_t kLineLength = 0x8000;
}  // namespace cmosreg

// Programs that several of these models run.
inline constexpr uint16_t kGateClosed[] = {0x0A00, 0, 0x0A00, 0};
inline constexpr uint16_t kSensorReset[] = {0x3003, 1, kPauseRegister, 10};  // reset, then settle
inline constexpr uint16_t kEightBitSamples[] = {cmosreg::kBitDepth, 0};
// The stop of the models that write their sensor directly.
inline constexpr RegProgram kDirectSensorStop[] = {
    Program(ProgramTarget::kBoard, ProgramEnd::kEach, kGateClosed),
    Program(ProgramTarget::kSensor, ProgramEnd::kEach, kSensorReset),
};

// The sensor's identifier poll of a start-up: it never fails the start-up.
void PollSensorId(CCmos& cam, uint16_t reg, const IdPoll& poll);

// Shared model constants: the frames carry no trailer; the on-board
// processor's white balance and matrix are switched on when the catalogue
// says the board has one.
constexpr UsbModelConsts Group1CmosConsts() {
  UsbModelConsts c;
  c.trailerBytes = 0;
  c.ispStages = ispstage::kWb | ispstage::kMatrix;
  c.legacyStart = false;
  return c;
}

// The sensor's register hold around the 18-bit shutter, then the board's
// frame length; the hold's release is the result, earlier failures are not.
HRESULT WriteHeldShutter(CCmos& cam, const FrameShutter& fs);

template <class CModel>
class Group1Cmos : public CCmos, public PlUsb<CModel> {
 public:
  // Cam operations that the USB transport leaves to its models.
  // A model with its own window rule (kRoi) normalises by it and writes its
  // window registers; the others keep the transport's even-edge rule.
  static constexpr const RoiRule* kRoi = nullptr;
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if constexpr (CModel::kRoi != nullptr)
      NormalizeRoiRule(rect, *CModel::kRoi, Resolution(), RowWidth(), RowHeight());
    else
      NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
    return S_OK;
  }
  HRESULT WriteRoi(const RECT* rect) override {  // 156
    if constexpr (CModel::kRoi != nullptr)
      return WriteWindow(rect);
    else
      return S_OK;
  }
  HRESULT SetRealtime(bool on) override { return bWriteReg(0xB000, on ? 1 : 0); }  // 50

  // Stop: the model's stop programs (each runs all its rows, failing or not).
  HRESULT Standby() override {
    RunPrograms(*this, CModel::kStop);
    return S_OK;
  }

 protected:
  // Frame endpoint 2, four block reads in flight, the current protocol.
  Group1Cmos(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CCmos(nullptr, 2, model, cfg, path, 4, 0), PlUsb<CModel>(model, cfg) {}

  // Opens the transport only: these boards answer no identifier at open.
  HRESULT OpenPlain(bool legacyStart) { return bOpenUSB(legacyStart, false); }

  uint8_t Resolution() const { return PlBase::resolution; }
  // The current resolution row, or null outside the table.
  const ResolutionRow* Row() const {
    const ModelSlot* slot = SlotOf(Cam::model);
    const uint8_t res = PlBase::resolution;
    return slot && slot->resTable && res < Cam::model->preview ? &slot->resTable[res] : nullptr;
  }
  uint32_t RowWidth() const { return Row() ? Row()->width : 0; }
  uint32_t RowHeight() const { return Row() ? Row()->height : 0; }

  // The pipeline side's speed setter with the current speed and force: it
  // runs the model's SetSpeed again (the line may depend on the window) and
  // re-applies the exposure time.
  HRESULT ReapplySpeed() {
    PlBase& pl = *this;
    return pl.SetSpeed(pl.speed, true);
  }

  // Sends the exposure time in force again, for settings that change how
  // the sensor counts it (the last time the pipeline side sent).
  HRESULT ReapplyExposureTime() {
    LOG_DEBUG("%s", "CallExpoProcTime");
    return SetExpoTime(PlBase::lastExpoTime);
  }

  // The window hook's common part: an all-zero rectangle is the whole
  // window of the current resolution, then the model's SetWindow.
  HRESULT WriteWindow(const RECT* rect) {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    return static_cast<CModel&>(*this).SetWindow(
        static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
        static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
  }
};

// The camera object of a model: the camera object part joined with the
// model class, nothing of its own.
template <class CModel>
class ImplModel final : public ImplUsb<CModel> {
 public:
  using ImplUsb<CModel>::ImplUsb;
};

}  // namespace vantrel
