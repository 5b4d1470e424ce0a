// The transcript rows the ISP cameras of the colour 5440 x 3648 sensor
// (chip 0x183A) share, read from their documentation: every sensor register
// is a bridged board row (0x1000 + page, register << 8 | data), lines are
// HMAX / 48 us long.
#pragma once

#include "support/model_cases.h"

namespace vantrel::test::cases::sensor5440isp {

constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
// Sensor register r of page `page` with data d, through the bridge.
constexpr Row Br(uint16_t page, uint8_t r, uint8_t d) { return B(0x1000 + page, r << 8 | d); }

// Shutter SHS in page-0 registers 0x0B/0x0C, the board's frame length VMAX.
inline Rows Exposure(uint32_t shs, uint32_t vmax) {
  return {Br(0, 0x0B, shs & 0xFF), Br(0, 0x0C, shs >> 8 & 0xFF), B(0x4000, vmax >> 16), B(0x5000, vmax & 0xFFFF)};
}
// The 11-bit gain code (-204800 / g) in page-0 registers 0x09/0x0A.
inline Rows Gain(uint16_t code) { return {Br(0, 0x09, code & 0xFF), Br(0, 0x0A, code >> 8 & 0x07)}; }

// The processor's white balance and matrix switched on by the pipeline's
// first start step, before the start's own writes.
inline const Rows kIspHook = {B(0xFC00, 1), B(0xF800, 1)};

// 30 ms, then the sensor's 27-pair set-up.
inline const Rows kSetup = {
    P(30),
    Br(0, 0x58, 0x37),
    Br(0, 0x5A, 0x2B),
    Br(3, 0x12, 0x11),
    Br(3, 0x55, 0x00),
    Br(3, 0x81, 0x00),
    Br(5, 0x2E, 0x02),
    Br(5, 0x30, 0x0B),
    Br(5, 0x31, 0x0B),
    Br(5, 0x32, 0x0B),
    Br(5, 0x33, 0x0B),
    Br(5, 0x34, 0x0B),
    Br(5, 0x35, 0x0B),
    Br(5, 0x3F, 0x1D),
    Br(5, 0x41, 0x1D),
    Br(5, 0x45, 0x00),
    Br(5, 0x49, 0x02),
    Br(5, 0x4B, 0x00),
    Br(5, 0x55, 0x02),
    Br(5, 0x63, 0x05),
    Br(5, 0xA4, 0x00),
    Br(5, 0xA5, 0x07),
    Br(5, 0xAA, 0x00),
    Br(5, 0xD1, 0x16),
    Br(5, 0xD2, 0x15),
    Br(5, 0xD3, 0x14),
    Br(6, 0x5C, 0x01),
    Br(6, 0x5E, 0x01),
};

// Page-0 registers 0x03 to 0x07 of the full readout and of binning by 2
// and by 3.
inline const Rows kFullReadout = {Br(0, 0x03, 0x00), Br(0, 0x04, 0x00), Br(0, 0x05, 0x03), Br(0, 0x06, 0x10),
                                  Br(0, 0x07, 0x00)};
inline const Rows kBin2Readout = {Br(0, 0x03, 0x22), Br(0, 0x04, 0x19), Br(0, 0x05, 0x11), Br(0, 0x06, 0x50),
                                  Br(0, 0x07, 0x00)};
inline const Rows kBin3Readout = {Br(0, 0x03, 0x33), Br(0, 0x04, 0x2E), Br(0, 0x05, 0x18), Br(0, 0x06, 0x10),
                                  Br(0, 0x07, 0x00)};

// The sensor restarted: standby released, 10 ms, running, 30 ms, master on.
inline const Rows kRestart = {Br(0, 0x00, 0x02), P(10), Br(0, 0x00, 0x00), P(30), Br(0, 0x01, 0x11)};
// Levels and the window's row registers cleared (page-0 register 0x45 set
// to 1 where `level`), then the restart.
inline Rows Release(bool level) {
  Rows rows = {Br(0, 0x08, 0x00), Br(0, 0x0D, 0x00), Br(0, 0x0E, 0x00), Br(0, 0x0F, 0x00),
               Br(0, 0x10, 0x00), Br(0, 0x11, 0x00), Br(0, 0x1A, 0x00)};
  if (level) rows.push_back(Br(0, 0x45, 0x01));
  return Join<Row>({rows, {Br(0, 0x6F, 0x00), Br(0, 0x70, 0x00), Br(0, 0x71, 0x00), Br(0, 0x72, 0x00)}, kRestart});
}
inline const Rows kGateOpen = {B(0x0A00, 0), P(10), B(0x0A00, 0xFFFF)};
// The board's processor: Bayer phase and demosaic method.
inline Rows Isp(uint16_t phase, uint16_t demosaic) {
  return {B(0xF200, 1), B(0xFA00, 1), B(0xF400, phase), B(0xF600, demosaic)};
}

// A still switch: the gate closed twice, the sensor in standby, the mode,
// the gain (100 %), the restart and the gate.
inline Rows StillRows(const Rows& mode) {
  return Join<Row>({{B(0x0A00, 0), P(10), B(0x0A00, 0), Br(0, 0x00, 0x03)}, mode, Gain(0), kRestart, kGateOpen});
}
inline const Rows kStop = {B(0x0A00, 0), P(10), B(0x0A00, 0)};

}  // namespace vantrel::test::cases::sensor5440isp
