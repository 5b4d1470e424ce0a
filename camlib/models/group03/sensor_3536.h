// The colour 3536 x 3536 conversion-gain sensor of 2.0 um pixels (chip
// 0x676C) on the I/O-line board with 74.25 MHz timing, as MTR3CMOS25010KPA
// and MTR3CMOS12500KPA program it: its programs, readout rows and window.
// Its main program is known only by its ends, so these cameras run against
// the simulator only.
#pragma once

#include <cmath>
#include <cstdint>
#include <iterator>

#include "host/clock.h"
#include "models/common/io_cg_board.h"

namespace vantrel::sensor3536 {

constexpr uint16_t kTarget = 0x0134;
constexpr uint16_t kChipId = 0x676C;
constexpr uint16_t kSide = 3536;
constexpr BulkRecord S(uint16_t reg, uint8_t value) { return {kTarget, reg, value}; }

constexpr BulkRecord kProgram1[] = {S(0x3014, 0x00), S(0x3015, 0x03), BulkPause(10)};
// The plain readout's main program: 143 records, the 137 between these not
// known here.
constexpr BulkRecord kProgramN[] = {S(0x3028, 0x64), S(0x3029, 0x0F), S(0x302A, 0x00), S(0x302C, 0x74),
                                    S(0x302D, 0x02), BulkUnknown(137),  S(0x4E3C, 0x07)};

// The readout rows of the full and the 2 x 2 binned readout.
constexpr BulkRecord kFullRows[] = {S(0x3040, 0x03), S(0x3018, 0x04), S(0x301B, 0x00), S(0x3022, 0x01),
                                    S(0x3023, 0x01), S(0x30A4, 0xAA), S(0x30A6, 0x0F), S(0x355A, 0x10)};
constexpr BulkRecord kBinnedRows[] = {S(0x3018, 0x00), S(0x301B, 0x01), S(0x3022, 0x00), S(0x3023, 0x01),
                                      S(0x3040, 0x03), S(0x30A4, 0xAA), S(0x30A6, 0x0F), S(0x355A, 0x00)};

constexpr SonyBulkSensor kSensor = {kTarget, 320, 372, false, true, false, 1000, kSide, 1};

// The clocks, line times and shortest frames of the plain (0) and binned
// (1) readouts: the frame of the window's height + 404 lines, binned 3940.
constexpr IoCgBoardDesc kDesc = {
    {74.25, 742500000, 74.25, 6, 6}, {{680, 1360}, {286, 350}}, {6800, 2860}, {1, 0}, {404, 3940}, {4, 4},
    {24, 24}, 48};

// What the boards of this sensor open and time alike: the chip polled
// every 100 ms, then the board's version byte and its FPGA version word;
// the I/O part's 74.25 ticks a microsecond.
struct BoardConsts {
  static constexpr uint16_t kChipId = sensor3536::kChipId;
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(kChipId, 100.0);
  static constexpr BoardChipCheck kOpen = {0xFF00, kChipId, 100, 0, true, 0xFE00, false, true};
  static constexpr double kIoClockScale = 74.25;
  static constexpr IoCgBoardDesc kDesc = sensor3536::kDesc;
};

// The sensor's gain code of `percent` in 0.3 dB steps from unity; none
// below unity.
inline uint16_t GainCode(uint32_t percent) {
  if (!percent) return 0;
  const double code = 66.66666666666667 * std::log10(percent * 0.01);
  return code <= 0 ? 0 : static_cast<uint16_t>(code);
}

// The sensor woken in standby and given start program 1 and the main
// program `main`: the first failure of the two.
inline HRESULT WakeAndProgram(CSonyCmos& cam, const BulkRecord* main, size_t count) {
  host::SleepMs(10);
  cam.bWriteSonyI2C(0x3002, 0x01);
  cam.bWriteSonyI2C(0x3000, 0x01);
  const HRESULT hr = SendBulk(cam, kProgram1, std::size(kProgram1));
  return hr < 0 ? hr : SendBulk(cam, main, count);
}

// The readout rows of the full or the binned readout.
inline void SendReadoutRows(CSonyCmos& cam, bool binned) {
  if (binned)
    SendBulk(cam, kBinnedRows, std::size(kBinnedRows));
  else
    SendBulk(cam, kFullRows, std::size(kFullRows));
}

// The window w x h at x, y: read by the sensor from column `column` over
// `sensorWidth` columns (plain readout), or cropped by the board alone from
// the binned frame.
inline void WriteWindow(CSonyCmos& cam, BulkList list, bool binned, uint16_t w, uint16_t h, uint16_t x,
                        uint16_t y, uint32_t column, uint32_t sensorWidth) {
  if (!binned) {
    list.S(0x303C, column & 0xFF).S(0x303D, (column >> 8) & 0x1F);
    list.S(0x303E, (sensorWidth + 48) & 0xFF).S(0x303F, ((sensorWidth + 48) >> 8) & 0x1F);
    list.S(0x3044, y & 0xFF).S(0x3045, (y >> 8) & 0x1F);
    list.S(0x3046, (h + 48u) & 0xFF).S(0x3047, ((h + 48u) >> 8) & 0x1F);
    list.B(0x0800, w >> 2).B(0x0900, h).B(0x0A00, 4).B(0x0B00, 24);
  } else {
    list.B(0x0800, w >> 2).B(0x0900, h).B(0x0A00, (x + 4u) >> 2).B(0x0B00, y + 12u);
  }
  SendBulk(cam, list);
}

}  // namespace vantrel::sensor3536
