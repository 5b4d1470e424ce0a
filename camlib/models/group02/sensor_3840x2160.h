// The 3840 x 2160 Sony sensor read in full or 2 x 2 binned at 74.25 MHz,
// as the colour camera with the on-board processor and its monochrome
// sibling carry it: the exposure, gain, line-length, black-level,
// conversion-gain, temperature and window rules they share, and the data of
// its programs that both send (each in its own form).
#pragma once

#include <cstdint>

#include "models/group02/held_sensor.h"

namespace vantrel::sensor3840 {

constexpr uint32_t kWidth = 3840, kHeight = 2160;
constexpr uint32_t kInitialLine = 1000;
constexpr uint16_t kHold = 0x3001;

// The readout registers of the full and the binned mode: {register, full,
// binned}.
constexpr uint16_t kModeRows[][3] = {
    {0x3018, 0x14, 0x10}, {0x301B, 0x00, 0x01}, {0x3022, 0x02, 0x00}, {0x3023, 0x01, 0x01},
    {0x3040, 0x03, 0x03}, {0x30A4, 0xA0, 0xA0}, {0x30A6, 0x0F, 0x0F}, {0x30D5, 0x04, 0x02},
    {0x3930, 0x0C, 0x66}, {0x3931, 0x01, 0x00}, {0x3A4C, 0x39, 0x39}, {0x3A4D, 0x01, 0x01},
    {0x3A4E, 0x14, 0x14}, {0x3A50, 0x48, 0x48}, {0x3A51, 0x01, 0x01}, {0x3E10, 0x10, 0x10},
    {0x4231, 0x08, 0x18}, {0x493C, 0x23, 0x23}, {0x4940, 0x23, 0x23}};
constexpr size_t kModeRowCount = sizeof kModeRows / sizeof kModeRows[0];

// Sensor clocks per line by speed level (5 and above: 500) and link:
// {fast link full at high bit depth, fast link full at 8 bits, fast link
// binned, USB 2.0 full, USB 2.0 binned}; USB 2.0 values double at high bit
// depth.
constexpr uint16_t kLineLengths[][5] = {{6560, 3280, 1652, 32800, 14824},
                                        {3280, 1640, 1092, 16400, 7412},
                                        {2200, 1100, 826, 11000, 3706},
                                        {1640, 820, 650, 8200, 2470},
                                        {1460, 730, 546, 7300, 2174}};
constexpr uint16_t kOtherLineLength = 500;

}  // namespace vantrel::sensor3840

namespace vantrel {

class Sony3840Base : public HeldSensorBase {
 public:
  HRESULT SetExpoTime(uint32_t micros) override;           // 13
  HRESULT SetExpoGain(uint16_t gain) override;             // 14
  HRESULT SetSpeed(uint16_t level) override;               // 16
  HRESULT NormalizeRoi(RECT* rect) override;               // 25
  HRESULT SetCG(int32_t mode) override;                    // 36
  HRESULT SetBlackLevel(uint16_t level) override;          // 37
  HRESULT GetTemperature(int16_t* temperature) override;   // 38
  HRESULT WriteRoi(const RECT* rect) override;             // 156

 protected:
  using HeldSensorBase::HeldSensorBase;
};

}  // namespace vantrel
