// The steps of the 74.25 MHz I/O-line boards (board/board74_board.h) whose
// sensor's thermometer is latched through the bridge and its count read
// from a board register (boards/latched_thermometer.h; on the first boards
// of the 4496 x 4496 sensor another one): (raw - 51.784) x 160 / 21 tenths
// of a degree. A failed request is the result and leaves the temperature
// as it was; without a place for it the count is read all the same.
#pragma once

#include <cstdint>

#include "models/board/board74_board.h"
#include "models/boards/latched_thermometer.h"

namespace vantrel {

// The 74 MHz board's steps with only the thermometer otherwise: latched,
// released, then its count converted by the formula above.
class LatchedThermometerSteps final : public Board74Steps {
 public:
  LatchedThermometerSteps(SonyIoLineBoard& board, const IoBoard74Desc& d, uint16_t count = latchedthermometer::kCount)
      : Board74Steps(board, d), count_(count) {}

  bool GetTemperature(int16_t* temperature, HRESULT* hr) override {
    *hr = ReadLatched(temperature);
    return true;
  }

 private:
  HRESULT ReadLatched(int16_t* temperature);

  const uint16_t count_;
};

}  // namespace vantrel
