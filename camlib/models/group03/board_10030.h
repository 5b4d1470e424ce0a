// The fifth board of the colour 2448 x 2048 sensor (MTR3CMOS10030KPA): four
// I/O lines, a dual-gain mode (HDR12HL) whose second gain follows the black
// level setting as its multiplier, a full frame of two stacked readouts
// (the resolution 2448 x 4096), RGB888 made on the board by its second
// hardware variant, a 256-point tone curve and sharpening on the board.
// Its sensor trigger leaves the board's gate to the trigger-mode switch
// (the board's description, kFifthBoard2448).
#pragma once

#include <cstdint>

#include "device/cam.h"
#include "models/group03/board_2448.h"

namespace vantrel {

// A sensor of its own beside the fourth board's because no rule of the 2448
// sensor holds it: its stacked two-readout frame and the dual gain whose
// second gain follows the black level are bodies, not values.
class Sensor10030 final : public Sensor2448 {
 public:
  // `multiplier`: the second gain's multiplier before the host sets one.
  Sensor10030(const Board2448Desc& desc, Board2448Board& board, uint16_t multiplier)
      : Sensor2448(desc, board), multiplier_(multiplier) {}

  bool WriteGain(AnyBoard&, uint16_t gain, const SensorState& s, HRESULT* hr) override;
  bool SwitchOutput(AnyBoard&, uint8_t previous, const SensorState& s) override;
  bool WriteBlackLevel(AnyBoard&, uint16_t level, const SensorState& s, HRESULT* hr) override;
  // HDR12HL beside the catalogue's formats.
  bool DeviceList(ByteList* list) override {
    *list = ByteList{{17}, 1};
    return true;
  }

 private:
  HRESULT InitSensor(const SensorState& s) override;
  void WriteModeTable(const SensorState& s) override;
  uint32_t LineBase(const SensorState& s) override;
  bool Binned(const SensorState& s) override { return s.resolution == 2; }
  bool Stacked(const SensorState& s) override { return s.resolution == 0; }
  bool Double(const SensorState& s) override { return Stacked(s) || Hdr(s); }

  static bool Hdr(const SensorState& s);
  // The dual-gain and stacked-readout switches of the sensor and board.
  void WriteHdrRegisters(const SensorState& s);
  // The second gain: `multiplier` times the gain, at most 25.1 times.
  HRESULT WriteSecondGain(uint16_t multiplier);

  uint16_t gain_ = 100;  // the gain last set, percent
  uint16_t multiplier_;  // the black-level setting: the second gain's multiplier
};

}  // namespace vantrel
