// The fifth board of the colour 2448 x 2048 sensor (MTR3CMOS10030KPA): four
// I/O lines, a dual-gain mode (HDR12HL) whose second gain follows the black
// level setting as its multiplier, a full frame of two stacked readouts
// (the resolution 2448 x 4096), RGB888 made on the board by its second
// hardware variant, a 256-point tone curve and sharpening on the board.
// Its sensor trigger leaves the board's gate to the trigger-mode switch.
// Its camera (Board10030Camera) is compiled once in board_10030.cpp.
#pragma once

#include "models/group03/board_2448.h"

namespace vantrel {

// A board class of its own because no rule of the 2448 boards holds it:
// its stacked two-readout frame, the dual gain whose second gain follows the
// black level, and RGB888 and sharpening made on the board are bodies, not
// values; the other 2448 boards are descriptions (board_2448_desc.h).
class Board10030 : public Board2448 {
 public:
  uint32_t GetCaps() override;                                         // 3
  HRESULT SetExpoGain(uint16_t gain) override;                         // 14
  void SetPixelFormat(uint8_t previous) override;                      // 21
  HRESULT SetBlackLevel(uint16_t level) override;                      // 37
  HRESULT IspSetGamma(const uint16_t* table, uint32_t bits) override;  // 47
  HRESULT SetSharpen(int32_t value) override;                          // 55
  ByteList GetDeviceList() override { return ByteList{{17}, 1}; }      // 110: HDR12HL

 protected:
  Board10030(const Board2448Desc& desc, const CamModel* model, Implcfg* cfg, const char16_t* path);

  HRESULT InitSensor() override;
  void WriteModeTable() override;
  uint32_t LineBase() override;
  bool Binned() override { return Resolution() == 2; }
  bool Stacked() override { return Resolution() == 0; }
  bool Double() override { return Stacked() || Hdr(); }
  bool SwitchWritesGate() override { return false; }

  bool Hdr();
  // The dual-gain and stacked-readout switches of the sensor and board.
  void WriteHdrRegisters();
  // The second gain: `multiplier` times the gain, at most 25.1 times.
  HRESULT WriteSecondGain(uint16_t multiplier);

  uint16_t gain_ = 100;      // the gain last set, percent
  uint16_t multiplier_ = 4;  // the black-level setting: the second gain's multiplier
};

}  // namespace vantrel
