// The Sony CCD board of 32-bit registers (identifier 0x9928): the cooler's
// switch, target and power, the fan, the cooler's voltage and the sensor's
// temperature, the logic version, the run register that triggers, the
// trigger's source and the two pulse-width-modulated outputs some cameras
// carry; and how a camera of the board differs in its open, its trigger and
// its version.
#pragma once

#include <cstdint>

namespace vantrel {

// The board's 32-bit registers of the cooler and the fan: the cooler's
// target and power, the fan's duty and the word written before it (1000),
// the frame memory's real-time switch (0 before the fan runs) and the two
// power-down steps.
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

namespace pulseout {
// The outputs' counter runs at 100 MHz; frequencies 1 to 100,000 Hz; the
// duty in per mille, 2 Hz at 500 until set.
inline constexpr uint32_t kClockHz = 100000000, kMinHz = 1, kMaxHz = 100000, kFullDuty = 1000;
inline constexpr uint32_t kFirstHz = 2, kFirstDuty = 500;
// Board registers of output i: its period and its high time in counts.
inline constexpr uint16_t kPeriod = 0x2A01, kHigh = 0x2B01;
inline constexpr uint32_t kOutputs = 2;
// I/O codes: frequency read and set, duty read and set.
inline constexpr uint32_t kGetFrequency = 25, kSetFrequency = 26, kGetDuty = 27, kSetDuty = 28;
// An output's period and high time. A duty above the full period would
// keep the output high past its period: it is held to the whole period.
struct Counts {
  uint32_t period, high;
};
Counts CountsOf(uint32_t frequency, uint32_t duty);
}  // namespace pulseout

// How the board answers the trigger modes: video runs the sensor freely and
// a software trigger stops it; with `kSource` the software trigger selects
// the host and an external one the line and arms a frame, without it no
// source is chosen and an external trigger leaves the sensor as it was.
enum class SonyCcdTriggerForm : uint8_t { kSource, kNoSource };

// Where the logic version is read: the low half of 0xFFF0, whatever it reads
// (`kAnyReading`) or none for a reading of all 0x99 bytes (`kKept`); or a
// 16-bit register of its own (`kWord`).
enum class SonyCcdFpgaForm : uint8_t { kAnyReading, kKept, kWord };

// What sets one camera's board apart.
struct SonyCcdBoardDesc {
  uint16_t boardId;      // register 0xFFFF at the open
  uint32_t openPauseMs;  // between the open's tries
  bool openPauseFirst;   // a pause before the first try too
  uint16_t runRegister;  // 0 stops, 0xFFFF runs, n frames
  uint32_t triggerMs;    // the pause between the trigger's two writes
  uint16_t highBitDepthRegister;
  SonyCcdTriggerForm trigger;
  SonyCcdFpgaForm fpga;
  uint16_t fpgaWordRegister;  // kWord's register
  bool temperature;           // the sensor's temperature is read (else E_NOTIMPL)
  bool pulseOutputs;          // the two outputs (I/O codes 25 to 28) answered by the board
  uint64_t usb3Links;         // the catalogue flags of the links counted as USB 3
};

}  // namespace vantrel
