// The 0x1291 board of the auto-focus design (boards/board1291.h), its I/O
// unit at 50 MHz, every frame ending in the short focus trailer of 180 MHz
// ticks: the 0x1291 board with the camera's capability rule, the design's
// cooling (its fan's pause and heat levels), the bulk-list board's slots
// for real time and the FPGA version where the camera reads it. A board of
// its own: its real-time switch and cooling are bodies, not forms of the
// 0x1291 board.
#pragma once

// The board's interface first: the bulk records' Board() would hide the
// class's name from it.
#include "models/board/board_1291_board.h"

#include <cstdint>

#include "device/caps.h"
#include "models/board/board_cooling.h"

namespace vantrel {

namespace afboard {
// The design's I/O unit counts 50 ticks a microsecond, its frame reader's
// trailer 180.
constexpr double kIoMHz = 50.0, kTickMHz = 180.0;
}  // namespace afboard

// The design's frame reader: chip 0x1291, the short focus trailer.
const UsbModelConsts& AfBoardConsts();

// The design's real-time switch and cooling (the fan's pause and heat
// levels) are bodies of their own, not forms of the 0x1291 board.
class AfBoard1291Board final : public Board1291Board {
 public:
  // `af`: the camera's description of the design, whose cooler form
  // (`pacedCooler`), fan pause (`fanOffPauseMs`) and heat levels
  // (`heatLevels`) the board reads; `caps`: the camera's share of the
  // capability word; `fpgaVersion`: the register the camera reads its FPGA
  // version from at each call (0: the bulk-list board's version).
  template <class AfDesc>
  AfBoard1291Board(CSonyCmos& usb, const Board1291Desc& d, const AfDesc& af, const devcap::CapsRule& caps,
                   uint16_t fpgaVersion)
      : Board1291Board(usb, d, AfBoardConsts(), afboard::kIoMHz, Forms{}),
        caps_(caps),
        fpgaVersion_(fpgaVersion),
        fanOffPauseMs_(af.fanOffPauseMs),
        heatLevels_(af.heatLevels),
        cooling_(af.pacedCooler ? BoardCooling::Writes::kPaced : BoardCooling::Writes::kSingle) {}

  uint32_t Caps(uint32_t) override;
  // On: frames as they come; off: as many as the frame memory holds.
  HRESULT SetRealtime(bool on) override { return BulkListBoard::SetRealtime(on); }
  HRESULT GetFpgaVersion(uint16_t* version) override;

  HRESULT GetTemperature(int16_t* tenths) override { return cooling_.Temperature(Usb(), tenths); }
  HRESULT SetTEC(int32_t on) override { return cooling_.SetTec(Usb(), on != 0); }
  HRESULT SetTECTarget(int32_t target) override { return cooling_.SetTecTarget(Usb(), target); }
  HRESULT SetFan(int32_t level) override { return cooling_.SetFan(Usb(), level, fanOffPauseMs_); }
  bool SetHeat(uint16_t level, HRESULT* hr) override {
    *hr = cooling_.SetHeat(Usb(), level, heatLevels_);
    return true;
  }

 private:
  const devcap::CapsRule caps_;
  const uint16_t fpgaVersion_;
  const uint16_t fanOffPauseMs_;
  const uint16_t (&heatLevels_)[4];
  BoardCooling cooling_;
};

}  // namespace vantrel
