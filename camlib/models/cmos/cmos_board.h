// The CMOS-board camera: one sensor register map (16-bit addresses, 8-bit
// data) behind a board that times lines and frames, crops the picture and
// gates the stream. CmosBoardBase implements exposure, gain, speed, the
// window, open, start-up and stop from a CmosSensor description and its
// board's; CmosCamera (compiled once, in cmos_board.cpp) is the camera of
// every model that is its description. Model files include
// models/cmos/cmos_sensor.h, not this header.
#pragma once

#include <cstddef>
#include <cstdint>

#include "device/catalogue.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_sensor.h"
#include "usb/pl_usb.h"

namespace vantrel {

// Shared model constants: the frames carry no trailer; the on-board
// processor's white balance and matrix are switched on when the catalogue
// says the board has one.
constexpr UsbModelConsts CmosBoardConsts() {
  UsbModelConsts c;
  c.trailerBytes = 0;
  c.ispStages = ispstage::kWb | ispstage::kMatrix;
  c.legacyStart = false;
  return c;
}

// The operations of the family, from the description.
class CmosBoardBase : public CCmos {
 public:
  HRESULT SetExpoTime(uint32_t time) override;         // 13
  HRESULT SetExpoGain(uint16_t gain) override;         // 14
  HRESULT SetSpeed(uint16_t level) override;           // 16
  HRESULT NormalizeRoi(RECT* rect) override;           // 25
  HRESULT SetBinSkipMode(int32_t mode) override;       // 31
  HRESULT SetRealtime(bool on) override;               // 50
  uint32_t GetCaps() override;                         // 3
  HRESULT GetFpgaVersion(uint16_t* version) override;  // 146
  HRESULT WriteRoi(const RECT* rect) override;         // 156

  // The window of w x h pixels at x, y of the current resolution, then the
  // speed again (the line may follow the window) with the exposure.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y);

 protected:
  // Frame endpoint 2, four block reads in flight, the current protocol.
  CmosBoardBase(const CmosSensor& sensor, const CamModel* model, Implcfg* cfg, const char16_t* path);

  // The model's pipeline side (the same object).
  virtual PlBase& Pl() = 0;
  HRESULT OpenBoard();
  HRESULT BringUp();
  void StopSensor();

  uint8_t Resolution();
  uint32_t RowWidth();
  uint32_t RowHeight();
  // The pipeline side's speed setter with the current speed, forced: it runs
  // SetSpeed again and re-applies the exposure time.
  HRESULT ReapplySpeed();

 private:
  HRESULT WriteWindow(const RECT* rect);
  HRESULT WriteShutter(const FrameShutter& fs);
  HRESULT WriteSensorWord(uint16_t reg, uint16_t value);
  ProgramTarget BusTarget() const;
  RegRow OnBus(const RegRow& row) const;
  bool SensorWindows();
  const ResolutionRow* Row();

  const CmosSensor& sensor_;
  const CmosBoardDesc& board_;
  int32_t lineLength_;
  int32_t lineReduction_ = 0;   // columns a sensor window leaves out
  int32_t frameReduction_ = 0;  // rows a sensor window leaves out
};

template <class CModel>
class CmosBoard : public CmosBoardBase, public PlUsb<CModel> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  HRESULT OpenUSB() override { return OpenBoard(); }
  HRESULT SensorInit(uint32_t) override { return BringUp(); }
  HRESULT Standby() override {
    StopSensor();
    return S_OK;
  }

 protected:
  CmosBoard(const CmosSensor& sensor, const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CmosBoardBase(sensor, model, cfg, path), PlUsb<CModel>(model, cfg) {}
  PlBase& Pl() override { return *this; }
};

}  // namespace vantrel
