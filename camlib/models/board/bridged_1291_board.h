// The cooled boards of the Sony sensors behind the board's bridge (chip
// 0x1291: the 3008 x 3008 and the 6224 x 4168 lines), in their two
// generations. The first writes one request at a time, sends its lists as
// register pair lists and frames in row packets; its capabilities, LED and
// tail light are the transport's, its cooling block sits behind the power
// switch 0x4700 (the first cooled revision's, board/first_cooled_services.h)
// and its temperature converter sleeps while the block is unpowered, its
// real-time switch is the transport's and it reads its FPGA version from
// the board. The second sends record lists, keeps the frame memory's slots
// (given up in real time), offers its tail light from version word 1056,
// switches its status light in 0x2000, cools on board registers and reports
// the version word of the open. Its sensor sits behind the board's bridge,
// on the camera's Sony CMOS transport.
#pragma once

#include <cstdint>

#include "models/board/board_cooling.h"
#include "models/board/plain_channel_board.h"
#include "models/boards/bridged1291_form.h"
#include "models/boards/io_board.h"
#include "models/core/register_program.h"
#include "usb/cusb.h"

namespace vantrel {

class CSonyCmos;

// The second board's frame memory for a w x h window in one record list:
// slots of the frame's bytes and 4096 more, as many as 512,000,000 bytes
// hold less one (none in real time), then the frame in 1024-byte packets;
// the slot count kept in `slots`. The list's result.
HRESULT SendSlotMemory(CSonyCmos& cam, uint32_t w, uint32_t h, bool wide, bool realtime, uint16_t* slots);

// One implementation for both generations, told apart by the board's form:
// single requests, pair lists and row packets, or record lists with frame
// memory slots, and the two cooling blocks and lights.
class Bridged1291Board final : public PlainChannelBoard {
 public:
  // The board over `usb`, the camera's Sony CMOS transport.
  Bridged1291Board(CUsb& usb, const Bridged1291Form& form);

  // The chip, then the board's write after it.
  HRESULT Open() override;
  const UsbModelConsts& Consts() const override { return consts_; }
  bool Usb3(uint64_t flags) const override;
  uint32_t Caps(uint32_t) override;
  // The count alone: the sensor arms its own single frames.
  HRESULT Trigger(uint16_t count) override { return Write(form_.count, count); }
  // 0xFFFF in video mode, 0 in a trigger mode; then Settle.
  void SwitchTrigger(uint8_t mode) override;
  HRESULT SetHighBitDepth(bool high) override;
  // The first board's switch; the second lets go of its slots in real time
  // and takes the window's back after.
  HRESULT SetRealtime(bool on) override;
  // The sensor keeps the window rule.
  void NormalizeRoi(RECT*, uint64_t) override {}
  HRESULT GetFpgaVersion(uint16_t* version) override;
  HRESULT GetTemperature(int16_t* tenths) override;
  HRESULT SetTEC(int32_t on) override;
  // 20 ms, then the target.
  HRESULT SetTECTarget(int32_t target) override;
  HRESULT SetFan(int32_t level) override;
  HRESULT GetTecVoltage(uint32_t* voltage) override;
  bool SetLight(uint16_t led, uint16_t state, HRESULT* hr) override;
  bool SetTailLight(int32_t on, HRESULT* hr) override;
  bool SetHeat(uint16_t level, HRESULT* hr) override;

  void Attach(CameraSide& camera) override { camera_ = &camera; }

  // What the sensor reaches beside the rows: the camera's transport (the
  // bridge's lists, the flush, the window it stored) and the camera's own
  // steps inside a sequence; the generation.
  CSonyCmos& Cam() { return usb_; }
  CameraSide& Camera() { return *camera_; }
  bool Second() const { return form_.second; }

  // 20 ms, a FIFO reset, 30 ms: the end of a trigger-mode switch.
  void Settle();
  // One list: a pair list on the first board, a record list on the second.
  HRESULT SendRows(const RegRow* rows, uint16_t count);
  template <size_t N>
  HRESULT SendRows(const RowList<N>& rows) {
    return SendRows(rows.data(), rows.size());
  }
  template <size_t N>
  HRESULT SendRows(const RegRow (&rows)[N]) {
    return SendRows(rows, static_cast<uint16_t>(N));
  }
  // Rows one write at a time with their pauses; the first failure ends them.
  HRESULT WriteEach(const RegRow* rows, uint16_t count);
  template <size_t N>
  HRESULT WriteEach(const RegRow (&rows)[N]) {
    return WriteEach(rows, static_cast<uint16_t>(N));
  }
  // One sensor register through the bridge.
  HRESULT WriteSensor(uint16_t address, uint8_t value);
  // The first board's row packets of a w x h window, or the second board's
  // frame memory for it (none in real time), whose slots the board keeps.
  void FrameMemory(uint32_t w, uint32_t h, bool wide, bool realtime);

 private:
  HRESULT Light(uint16_t state);

  CSonyCmos& usb_;
  const Bridged1291Form& form_;
  const UsbModelConsts consts_;
  BoardCooling cooling_;
  uint16_t slots_ = 0;  // the second board's frame-memory slots of the window
  CameraSide* camera_ = nullptr;
};

}  // namespace vantrel
