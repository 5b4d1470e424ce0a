// The CMOS-board cameras with rules of their own: one sensor register map
// (16-bit addresses, 8-bit data) behind a board that times lines and
// frames, crops the picture and gates the stream. CmosBoardBase runs
// exposure, gain, speed, the window, open, start-up and stop of a CmosSensor
// description and its board's with the CMOS board and its sensor's rows
// (models/board/cmos_board.h), the bodies the generic camera runs for
// every model that is its description alone (models/common/cmos_camera.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "device/catalogue.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_sensor.h"
#include "usb/pl_usb.h"

namespace vantrel {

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
  const ResolutionRow* Row();

  CmosLogicBoard board_;
  CmosBoardSensor sensor_;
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
