// The services that the cooled cameras of the Sony sensors behind the
// board's bridge (chip 0x1291: the 3008 x 3008 and the 6224 x 4168 lines)
// take from their board, in its two generations: the first board's
// capabilities, LED and tail light are the transport's, its cooling block
// sits behind the power switch 0x4700 and its temperature converter sleeps
// while the block is unpowered, its real-time switch is the transport's
// and it reads its FPGA version from the board; the second board offers
// its tail light from version word 1056, switches its status light in
// 0x2000, cools on board registers, gives its frame-memory slots up in real
// time and reports the version word of the open.
#pragma once

#include <cstdint>

#include "models/sonycmos/board_cooling.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {

class BridgedBoardServices {
 public:
  explicit BridgedBoardServices(bool second) : second_(second) {}

  uint32_t Caps(const CUsb& cam) const;
  HRESULT SetLed(CSonyCmos& cam, uint16_t led, uint16_t state, uint16_t period);
  HRESULT SetTailLight(CSonyCmos& cam, int32_t on);
  HRESULT SetTec(CSonyCmos& cam, bool on);
  HRESULT SetFan(CSonyCmos& cam, int32_t level);
  // The first board's temperature is in `firstRegister`.
  HRESULT Temperature(CSonyCmos& cam, uint16_t firstRegister, int16_t* tenths);
  // The second board takes `slots` back when real time is switched off.
  HRESULT SetRealtime(CSonyCmos& cam, bool on, uint16_t slots);
  HRESULT FpgaVersion(CSonyCmos& cam, uint16_t* version);

 private:
  HRESULT Light(CUsb& cam, uint16_t state);

  bool second_;
  BoardCooling cooling_;
};

}  // namespace vantrel
