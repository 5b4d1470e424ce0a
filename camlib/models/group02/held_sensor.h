// The Sony-sensor cameras of the group that have no frame memory and no I/O
// lines: the board streams what the sensor reads, each frame ends in the
// short trailer, and every computed sensor write travels as one list between
// the on and off rows of the sensor's hold register, so that its registers
// take effect together. A model gives the hold register, the way its sensor
// rows travel (bulk records or single I2C writes) and its formulas.
#pragma once

#include <cstdint>

#include "models/board/short_trailer_board.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/group02/held_sensor_desc.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/pl_usb.h"

namespace vantrel {

// How a held sensor's rows travel, on the camera's transport.
namespace held {

// Sensor rows the way `sensor` sends them (pauses kept, unknown rows left
// out); the first failure is returned.
HRESULT SendSensorRows(CSonyCmos& cam, const HeldSensor& sensor, const RegRow* rows, uint16_t count);
// Rows one by one through the board's I2C master, whatever the sensor's
// computed writes take.
HRESULT SendI2cRows(CSonyCmos& cam, const RegRow* rows, uint16_t count);
// The standby or release list, as the sensor sends its lists.
inline HRESULT SendList(CSonyCmos& cam, const HeldSensor& sensor, const RowTable& list) {
  return sensor.listsOverI2c ? SendI2cRows(cam, list.rows, list.count)
                             : SendSensorRows(cam, sensor, list.rows, list.count);
}
// Rows between the hold register's 1 and 0, in one list.
template <size_t N>
HRESULT SendHeld(CSonyCmos& cam, const HeldSensor& sensor, const RowList<N>& rows) {
  RowList<N + 2> list(RegRow{sensor.holdRegister, 1});
  for (const RegRow& r : rows) list.Add(r);
  list.Add(RegRow{sensor.holdRegister, 0});
  return SendSensorRows(cam, sensor, list.data(), list.size());
}

}  // namespace held

class HeldSensorBase : public CSonyCmos {
 public:
  void SetHighBitDepth(bool) override;  // 20
  // 50: the board's real-time switch (frames handed on as they come).
  HRESULT SetRealtime(bool on) override { return bWriteReg(ioboard::kRealtime, on ? 1 : 0); }
  HRESULT GetFpgaVersion(uint16_t* version) override;  // 146: the word the open kept

  // The window of w x h pixels at x, y of the current resolution, then the
  // speed again (its result).
  virtual HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) = 0;

  uint32_t LineLength() const { return line_; }

 protected:
  HeldSensorBase(const HeldSensor& sensor, const CamModel* model, Implcfg* cfg, const char16_t* path);

  virtual PlBase& Pl() = 0;
  // Sensor rows the way this model sends them (pauses kept, unknown rows
  // left out); the first failure is returned.
  HRESULT SendSensorRows(const RegRow* rows, uint16_t count) {
    return held::SendSensorRows(*this, sensor_, rows, count);
  }
  template <size_t N>
  HRESULT SendSensorRows(const RegRow (&rows)[N]) {
    return SendSensorRows(rows, static_cast<uint16_t>(N));
  }
  // Rows one by one through the board's I2C master, whatever the model's
  // computed writes take.
  HRESULT SendI2cRows(const RegRow* rows, uint16_t count) { return held::SendI2cRows(*this, rows, count); }
  template <size_t N>
  HRESULT SendI2cRows(const RegRow (&rows)[N]) {
    return SendI2cRows(rows, static_cast<uint16_t>(N));
  }

  // The readout program of the current resolution, then its whole window.
  virtual void WriteModeTable() = 0;
  // ICam 195: the standby list (its result; the camera object ignores it).
  HRESULT EnterStandby() { return SendList(sensor_.standby); }
  // ICam 196: the still's resolution (the preview's again on the way out)
  // programmed between standby and release; the release's result.
  HRESULT SwitchResolution(uint32_t res, int32_t entering);
  HRESULT SendList(const RowTable& list) { return held::SendList(*this, sensor_, list); }

  // Rows between the hold register's 1 and 0, in one list.
  template <size_t N>
  HRESULT SendHeld(const RowList<N>& rows) {
    return held::SendHeld(*this, sensor_, rows);
  }

  uint8_t Resolution();
  uint32_t RowWidth();
  uint32_t RowHeight();
  bool HighBitDepth();
  // A registration on a link faster than USB 2.0 (link bits 6, 58, 59).
  bool FastLink() const;
  HRESULT ReapplySpeed();
  // The short-trailer board's open (board/short_trailer_board.h).
  HRESULT OpenThenVersions(const BoardChipCheck& check) { return vantrel::OpenThenVersions(*this, check); }

  const HeldSensor sensor_;
  uint32_t line_;  // sensor clocks per line, as the speed last set it
  uint32_t winH_;  // lines of the window last written
  StillReturn still_;
};

template <class CModel, class Base = HeldSensorBase>
class HeldSensorCamera : public Base, public PlUsb<CModel> {
 protected:
  HeldSensorCamera(const HeldSensor& sensor, const CamModel* model, Implcfg* cfg, const char16_t* path)
      : Base(sensor, model, cfg, path), PlUsb<CModel>(model, cfg) {}
  PlBase& Pl() override { return *this; }

 public:
  HRESULT Standby() override { return this->EnterStandby(); }              // ICam 195
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {  // ICam 196
    return this->SwitchResolution(res, entering);
  }
};

}  // namespace vantrel
