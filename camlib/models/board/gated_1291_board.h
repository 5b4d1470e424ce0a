// The first chip-0x1291 board of the cooled cameras without I/O lines whose
// frames pass the board's gate 0x0A00 (boards/gated1291_board.h): the chip
// poll, the trailer in the board's ticks, the gate's release of n frames
// with the sensor's drive and sync set back (a single frame past 5 s armed
// in the sensor's long-exposure state), the line and its transfer value,
// the row packets, the cooling block of the first cooled revision behind
// 0x4700 (board/first_cooled_services.h), the heater at a level in 0x2700,
// and the start, standby and still switch around the sensor's mode
// program. Its sensor sits behind the board's bridge, on the camera's Sony
// CMOS transport.
#pragma once

#include <cstdint>

#include "models/board/plain_channel_board.h"
#include "models/boards/gated1291_board.h"
#include "models/core/register_program.h"
#include "usb/cusb.h"

namespace vantrel {

class CSonyCmos;

// A board of its own: the gate releases n frames with the sensor's drive and
// sync set back and arms a single frame past 5 s in the sensor's
// long-exposure state, which no gate form of the other boards does.
class Gated1291Board final : public PlainChannelBoard {
 public:
  // The board over `usb`, the generic camera's Sony CMOS transport.
  Gated1291Board(CUsb& usb, const GatedBoardDesc& desc);

  HRESULT Open() override;
  const UsbModelConsts& Consts() const override { return consts_; }
  bool Usb3(uint64_t flags) const override { return (flags & gatedboard::kFastLink) != 0; }
  uint32_t Caps(uint32_t) override;

  // n frames (0xFFFF free running, 0 none): the sensor's drive and sync
  // normal, the gate shut, the flush, n; a single frame past 5 s armed in
  // the sensor's long-exposure state and released. The first failure.
  HRESULT Trigger(uint16_t count) override;
  // The gate free running in video mode, shut in a trigger mode; 20 ms, a
  // FIFO reset, 30 ms.
  void SwitchTrigger(uint8_t mode) override;
  HRESULT SetHighBitDepth(bool high) override;
  // The family's real-time switch.
  HRESULT SetRealtime(bool on) override;
  // The sensor keeps the window rule.
  void NormalizeRoi(RECT*, uint64_t) override {}
  HRESULT GetFpgaVersion(uint16_t* version) override;
  HRESULT GetTemperature(int16_t* tenths) override;
  HRESULT SetTEC(int32_t on) override;
  HRESULT SetTECTarget(int32_t target) override;
  HRESULT SetFan(int32_t level) override;
  HRESULT GetTecVoltage(uint32_t* voltage) override;
  // Level 0 switches the heater off; 1 to 4 set 350, 250, 150 or 0 (350
  // past 4) and switch it on, that write's result.
  bool SetHeat(uint16_t level, HRESULT* hr) override;
  bool SetGamma(const uint16_t* table, uint32_t bits, HRESULT* hr) override;
  void Attach(CameraSide& camera) override { camera_ = &camera; }

  // What the sensor reaches beside the rows: the camera's transport (the
  // bridge's pair lists) and the camera's own steps inside a sequence.
  CSonyCmos& Cam() { return usb_; }
  CameraSide& Camera() { return *camera_; }
  // The packet layout written by the speed (else by the window).
  bool LayoutBySpeed() const { return d_.layoutBySpeed; }
  // The row packets of a w x h window; the last word's result.
  HRESULT WriteLayout(uint32_t w, uint32_t h, bool wide);
  // The line period in ticks, then the transfer value of the sample width,
  // whose result is the line's.
  HRESULT SetLine(uint32_t line, bool wide);
  // One sensor register through the bridge.
  HRESULT WriteSensor(uint16_t address, uint8_t value);
  // Rows one write at a time with their pauses, the rows not known left
  // out; the first failure ends them.
  HRESULT WriteSingly(const RegRow* rows, uint32_t count);
  template <size_t N>
  HRESULT WriteSingly(const RowList<N>& rows) {
    return WriteSingly(rows.data(), rows.size());
  }
  HRESULT WriteSingly(const RowTable& table) { return WriteSingly(table.rows, table.count); }
  // The start's table and the sample width, before the sensor's mode
  // program; the first failure.
  HRESULT StartBeforeMode(bool wide);
  // The rows after the mode program, (the ISP,) 10 ms, the gate open in
  // video mode, the start, whose result is the start's.
  HRESULT StartAfterMode(uint8_t triggerMode);
  // The gate shut, the sensor in standby, the cooling block powered down.
  HRESULT Standby();
  // A still switch's way in before the new mode (the gate shut and the
  // sensor in standby) and out after it (the sensor running, 50 ms, the
  // gate free running).
  void StillStops();
  void StillRuns();

 private:
  CSonyCmos& usb_;
  const GatedBoardDesc& d_;
  UsbModelConsts consts_;
  CameraSide* camera_ = nullptr;
};

}  // namespace vantrel
