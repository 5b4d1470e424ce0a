// The Sony CCD family: 32-bit board registers, the cooler's switch, target
// and power, the fan, the cooler's voltage and the sensor's temperature, and
// the chip polls of the 32-bit registers.
#pragma once

#include <cstdint>

#include "models/sonycmos/sony_cmos.h"

namespace vantrel {

// The family's 32-bit board registers of the cooler and the fan: the
// cooler's target and power, the fan's duty and the word written before it
// (1000), the frame memory's real-time switch (0 before the fan runs) and
// the two power-down steps.
namespace sonyccdreg {
constexpr uint16_t kTecTarget = 0x2600, kTecPower = 0x2700;
constexpr uint16_t kFanDuty = 0x2300, kFanBeforeDuty = 0x2400;
constexpr uint16_t kRealtime = 0xB000;
constexpr uint16_t kPowerDownA = 0xE000, kPowerDownB = 0xF000;
// The cooler's drive set up before its power (0xD000 cleared, 0xA000 = 48),
// and the latched readings of the cooler's voltage and the temperature.
constexpr uint16_t kTecDriveA = 0xD000, kTecDrive = 0xA000;
constexpr uint32_t kTecDriveValue = 48;
constexpr uint16_t kTecVoltage = 0x8000, kTemperature = 0x6000;
// The board's identifier, read at the open, and its logic version.
constexpr uint16_t kChipId = 0xFFFF, kFpgaVersion = 0xFFF0;
// The timed boards' exposure: the shutter (lines from the exposure's start
// to the frame's end, shifted by 14) and the frame's lines; the trigger's
// source (1 the host, 0 the line).
constexpr uint16_t kShutter = 0x0075, kFrame = 0x4000, kTriggerSource = 0x2500;
constexpr uint32_t kShutterShift = 14;
}  // namespace sonyccdreg

// A temperature that could not be read, in degrees Celsius.
constexpr float kSonyCcdNoTemperature = -2732.0f;

class CSonyCcd : public CSony {
 public:
  HRESULT bWriteFPGA32(uint16_t reg, uint32_t value);
  HRESULT bWriteFPGA32Table(const uint32_t* table, uint32_t entries);
  HRESULT bReadFPGA32(uint16_t reg, uint32_t* value);
  // The transport's own bodies, which the family keeps: the region even
  // (whole without the hardware region) and the real-time switch.
  HRESULT NormalizeRoi(RECT* rect) override;          // 25
  HRESULT SetRealtime(bool on) override;              // 50
  HRESULT SetTEC(int32_t on) override;                // 33
  HRESULT SetTECTarget(int32_t target) override;      // 34
  HRESULT SetFan(int32_t level) override;             // 35
  HRESULT GetTecVoltage(uint32_t* voltage) override;  // 83
  HRESULT bSetTecPower(uint16_t on);
  // The sensor's temperature in degrees Celsius (the latched register's
  // signed low half in tenths); kSonyCcdNoTemperature when a step fails.
  float ReadTemperature();

 protected:
  using CSony::CSony;
};

// The fan duty of a Sony-CCD fan level.
uint16_t SonyCcdFanDuty(int32_t level);

// The chip polls of the 32-bit registers: `reg` read (request 0x0C, 4 bytes
// big-endian; a failed read gives 0) every `pauseMs` until it is `id` or
// `limitMs` have passed since `startMs`, then 0x8007001F. The open's form
// traces each miss and both values in 16 bits, and the library's bare-open
// flag passes it whatever it reads; the sensor's form traces the timeout
// alone, with all 32 bits. A sensor that answers in one of two forms names
// the other in `second` (0: none); the poll then returns S_FALSE.
struct ChipPoll32 {
  uint16_t reg;
  uint32_t id;
  uint32_t limitMs, pauseMs;
  bool openForm;
  uint32_t second = 0;
};
HRESULT PollChipId32(CSonyCcd& cam, const ChipPoll32& poll, uint32_t startMs, const char* where);
// The open of the 32-bit boards: the transport, then the identifier polled
// in register 0xFFFF for up to 2 s, `pauseMs` between the tries (boards that
// pause before the first try too say so with `pauseFirst`).
HRESULT OpenSonyCcd(CSonyCcd& cam, uint16_t id, uint32_t pauseMs = 30, bool pauseFirst = false);

// The timed CCD boards' rules, shared by their cameras. The exposure's lines
// of a line of `line` clocks of `clockMHz`: t x clock / line + 0.5, 2^32 or
// more counting as 0, at least 1.
uint32_t SonyCcdExposureLines(uint32_t micros, double clockMHz, uint32_t line);
// The same on a board that counts a whole-number clock: (t x clock +
// line / 2) / line in 64 bits, a line of 0 or 2^32 or more lines counting
// as 1, at least 1.
uint32_t SonyCcdExposureLinesWhole(uint32_t micros, uint32_t clockMHz, uint32_t line);
// The exposure in a frame of `frame` lines: the shutter register 0x0075
// (frame - lines) << 14 (1 << 14 once the exposure outlasts the frame; that
// write's result is not kept), then the frame register 0x4000 (the frame, or
// lines + 1 when longer), whose result is returned.
HRESULT WriteSonyCcdExposure(CSonyCcd& cam, uint32_t lines, uint32_t frame);
// The gain code of `percent` on a front end of factor k:
// trunc((20 log10(g x k) - 5.75) / 0.0358); 0 % (no logarithm) is code 0.
uint16_t SonyCcdGainCode(uint16_t percent, double k);
// The switch to the stored trigger mode: video runs the sensor freely, a
// software trigger stops it and selects the host (0x2500 = 1), an external
// one stops it, selects the line (0x2500 = 0) and arms one frame; then the
// FIFO reset and 30 ms. Results are not kept.
void SwitchSonyCcdTrigger(CSonyCcd& cam);
// The line's timing rows of a stretch b, 14 rows into `table` (28 words,
// the count returned), in the boards' order: 0x1000 the line's offset,
// 0x2000 and its five copies the line, then the packed positions
// A = (b << 13) + a0 (0x003A, 0x04D7, 0x04FF), C = b + c0 (0x04D8, 0x0500)
// and D = (b << 13) + b + d0 (0x04E2, 0x050A) as A, A, C, A, C, D, D.
struct SonyCcdPositions {
  uint32_t a0, c0, d0;
};
uint32_t SonyCcdLineRows(uint32_t* table, uint32_t offset, uint32_t line, uint32_t b, const SonyCcdPositions& p);
// The sensor's temperature in tenths of a degree; E_FAIL when unread.
HRESULT SonyCcdTemperature(CSonyCcd& cam, int16_t* temperature);
// The logic version: the low half of register 0xFFF0. The family's form
// takes a reading of all 0x99 bytes for a board that keeps no version
// (E_NOTIMPL); boards that always keep one pass `anyReading`.
HRESULT ReadSonyCcdFpgaVersion(CSonyCcd& cam, uint16_t* version, bool anyReading);

}  // namespace vantrel
