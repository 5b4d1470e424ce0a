// The CMOS boards: a board that times lines and frames for one sensor, crops
// the picture and gates the stream. Its registers are named here once; the
// family camera reads them from the board's description, and a model names
// its board instead of writing its registers.
#pragma once

#include <cstdint>

#include "device/caps.h"
#include "models/core/register_program.h"

namespace vantrel {

struct IdPoll;
struct SensorIdCheck;

// Registers that every CMOS board has at the same place.
namespace cmosreg {
constexpr uint16_t kBitDepth = 0x0200;
constexpr uint16_t kGate = 0x0A00;  // frames let out: 0xFFFF free-running, 0 stopped, n: n frames
constexpr uint16_t kFrameLengthHigh = 0x4000;
constexpr uint16_t kFrameLengthLow = 0x5000;
constexpr uint16_t kLineLength = 0x8000;
constexpr uint16_t kRealtime = 0xB000;
// The bridge: board register 0x1000 + page reaches sensor register
// kBridgeBase + page x 0x100 + offset (Bridge()).
constexpr uint16_t kBridgeRegister = 0x1000;
constexpr uint16_t kBridgeBase = 0x2E00;
}  // namespace cmosreg

// The board's crop registers.
struct BoardCrop {
  uint16_t width, height, left, top;
  uint8_t widthUnit;  // pixels per unit of the width register
  ProgramEnd end;
};

struct CmosBoardDesc {
  uint16_t bitDepth = cmosreg::kBitDepth;
  uint16_t frameLengthHigh = cmosreg::kFrameLengthHigh;
  uint16_t frameLengthLow = cmosreg::kFrameLengthLow;
  uint16_t lineLength = cmosreg::kLineLength;
  uint16_t realtime = cmosreg::kRealtime;
  BoardCrop crop{};
  bool legacyInit = false;       // the open's legacy start-up of the transport
  bool selectInterface = false;  // the open selects the transport's interface
  bool realtimeSwitch = true;    // the real-time switch in `realtime` (false: the board has none)
  // A board register (the board's write request) that holds 1 while the
  // stream is not in real time, in place of `realtime` (0: none).
  uint16_t notRealtime = 0;
  // The request the firmware takes the sensor's registers under, where it
  // has one of its own (0: the family's sensor write).
  uint8_t sensorWriteRequest = 0;
  uint16_t chipRegister = 0;         // the chip identifier the open polls (0: none)
  uint16_t fpgaVersionRegister = 0;  // read once at open (0: the family's version request)
  // The version register read again at each query instead of once at the
  // open.
  bool versionReadAgain = false;
  // The open's poll of `chipRegister` for a sensor that brings itself up (a
  // sensor's description names its own).
  const IdPoll* chipPoll = nullptr;
  // The open's poll of the sensor's identifier, before the chip's; the open
  // goes on whatever the sensor answers (null: none).
  const SensorIdCheck* openSensorCheck = nullptr;
  devcap::CapsRule caps{};
  uint8_t frameEndpoint = 0;      // the endpoint the board sends its frames on (0: the family's)
  bool resetPortAtOpen = false;   // the open resets the port and waits 50 ms for the device
  bool stillSecondFrame = false;  // a still grab keeps the second frame the board sends
  // The sensor takes a new speed only with the window the next frame's
  // preparation writes: the speed is stored and the window marked; a speed
  // already in force answers S_FALSE where `sameSpeedFalse` says so.
  bool speedWithWindow = false;
  bool sameSpeedFalse = false;
  // Of such a sensor: every speed the host names marks the window, the one
  // in force too (answering S_OK).
  bool everySpeedMarksWindow = false;
  // Triggers through the stream gate (cmosreg::kGate): a count of frames let
  // through, 0xFFFF free running, the trigger mode switched with the frame
  // engine stopped (false: the transport's trigger).
  bool gateTrigger = false;
  // Of such a board: the stop of its frames (a count of 0) also flushes the
  // frame memory once the gate closed, its failure the trigger's; the frame
  // engine starts again all the same.
  bool gateStopFlushes = false;
  // The requests the firmware reads and writes its EEPROM with, where it has
  // its own (0: the transport's).
  uint8_t eepromReadRequest = 0;
  uint8_t eepromWriteRequest = 0;
  // The bytes of each pixel of a frame whose sensor puts out a fixed sample
  // width whatever the pixel format the host chose, with nothing behind the
  // picture (0: the pixel format's, with the trailer of the board's
  // constants).
  uint8_t pixelBytes = 0;
  // The board counts guide pulses in half milliseconds (false: the
  // transport's pulse in milliseconds).
  bool halfMsGuide = false;
  // The tail light's register, 1 on and 0 off, for the LED and tail-light
  // calls alike; a blinking light (state 2) is refused (0: the
  // transport's light).
  uint16_t tailLight = 0;
};

namespace boards {

// The board that reaches its sensor through the bridge registers (Bridge()):
// crop width in units of 4 pixels, its writes quiet; chip identifier and
// FPGA version in its own registers.
inline constexpr CmosBoardDesc kCmosBridge = [] {
  CmosBoardDesc b;
  b.crop = {0xA200, 0xA400, 0xA600, 0xA800, 4, ProgramEnd::kQuiet};
  b.chipRegister = 0xFF00;
  b.fpgaVersionRegister = 0xFE00;
  return b;
}();

// The board that writes its sensor with the family's sensor request: crop
// width in pixels, every write reported.
inline constexpr CmosBoardDesc kCmosDirect = [] {
  CmosBoardDesc b;
  b.crop = {0x8200, 0x8400, 0x8600, 0x8800, 1, ProgramEnd::kEach};
  return b;
}();

// The same board on firmware that wants the transport's legacy start-up.
inline constexpr CmosBoardDesc kCmosDirectLegacy = [] {
  CmosBoardDesc b = kCmosDirect;
  b.legacyInit = true;
  return b;
}();

// The USB 2.0 board opened with the transport's legacy steps and its
// interface selected, without a real-time switch; its sensor's rows go with
// the family's sensor request.
inline constexpr CmosBoardDesc kCmosUsb2Legacy = [] {
  CmosBoardDesc b;
  b.legacyInit = true;
  b.selectInterface = true;
  b.realtimeSwitch = false;
  return b;
}();

// The USB 2.0 board of kCmosUsb2Legacy carrying the UYVY frames of a
// sensor with a processor of its own: two bytes a pixel whatever the pixel
// format, nothing behind the picture.
inline constexpr CmosBoardDesc kCmosUsb2Uyvy = [] {
  CmosBoardDesc b = kCmosUsb2Legacy;
  b.pixelBytes = 2;
  return b;
}();

// The board opened with the transport's legacy steps, its interface left as
// it is, without a real-time switch; its sensor's rows go with the family's
// sensor request.
inline constexpr CmosBoardDesc kCmosLegacyNoRealtime = [] {
  CmosBoardDesc b;
  b.legacyInit = true;
  b.realtimeSwitch = false;
  return b;
}();

// The board opened without the legacy steps and then reset at its port,
// its frames on endpoint 1 and a still's second frame kept; its sensor's
// rows go with the family's sensor request.
inline constexpr CmosBoardDesc kCmosPortReset = [] {
  CmosBoardDesc b;
  b.frameEndpoint = 1;
  b.resetPortAtOpen = true;
  b.stillSecondFrame = true;
  return b;
}();

// The board opened with the transport's legacy steps that only carries the
// frames of a sensor holding its own window and line timing: a new speed
// waits for the next frame's window; its sensor's rows go with the family's
// sensor request.
inline constexpr CmosBoardDesc kCmosSensorWindow = [] {
  CmosBoardDesc b;
  b.legacyInit = true;
  b.speedWithWindow = true;
  return b;
}();

// The USB 2.0 board of kCmosUsb2Legacy carrying the frames of a sensor
// that holds its own window and line timing: a new speed waits for the next
// frame's window, and a speed already in force answers S_FALSE.
inline constexpr CmosBoardDesc kCmosUsb2SensorWindow = [] {
  CmosBoardDesc b = kCmosUsb2Legacy;
  b.speedWithWindow = true;
  b.sameSpeedFalse = true;
  return b;
}();

// The board of kCmosSensorWindow (the legacy steps, the real-time switch)
// on which every speed the host names marks the window, the one in force
// too.
inline constexpr CmosBoardDesc kCmosSensorWindowEverySpeed = [] {
  CmosBoardDesc b = kCmosSensorWindow;
  b.everySpeedMarksWindow = true;
  return b;
}();

// The board opened without the legacy steps and without a real-time
// switch that carries the frames of a sensor holding its own window and
// line timing: a new speed waits for the next frame's window, and a speed
// already in force answers S_FALSE.
inline constexpr CmosBoardDesc kCmosPlainSensorWindow = [] {
  CmosBoardDesc b;
  b.realtimeSwitch = false;
  b.speedWithWindow = true;
  b.sameSpeedFalse = true;
  return b;
}();

// The board opened without the legacy steps, with the real-time switch,
// that carries the frames of a sensor holding its own window and line
// timing: a new speed waits for the next frame's window, and a speed
// already in force answers S_FALSE; its sensor's rows go with the family's
// sensor request.
inline constexpr CmosBoardDesc kCmosRealtimeSensorWindow = [] {
  CmosBoardDesc b;
  b.speedWithWindow = true;
  b.sameSpeedFalse = true;
  return b;
}();

}  // namespace boards
}  // namespace vantrel
