// The Sony-sensor boards of the first generation: the sensor behind the
// board's I2C master, the board gating the stream (0x0A00), reading its
// logic version and switching the real-time mode and the sample width
// (boards/sony_boards.h, the board part of a description: SonyBoardSensor).
// Its sensors reach the sensor's registers through the board: single I2C
// writes, or whole pair lists (to the sensor, request 0xDB; to the board,
// 0xDA), so the board's rows may be tagged for a list.
#pragma once

#include <cstdint>
#include <memory>

#include "device/caps.h"
#include "models/board/board.h"
#include "models/core/catalogue_model.h"
#include "models/core/register_program.h"
#include "models/sonycmos/i2c_thermometer.h"
#include "models/sonycmos/sensor_id_wait.h"
#include "models/sonycmos/sony_sensor.h"
#include "models/sonycmos/sony_usb3_pattern.h"
#include "usb/cusb.h"

namespace vantrel {

class CSonyCmos;
namespace poweredcooling {
struct TecBlock;
}  // namespace poweredcooling

// A row's register with this bit goes, with the rows beside it that carry
// it, to the sensor as one pair list (the result the list's).
constexpr uint32_t kSensorListRow = 0x10000;
// A row's register with this bit is the sensor's, written over the board's
// I2C master by itself.
constexpr uint32_t kSensorRow = 0x20000;
// A row's register with this bit is a 16-bit register of the sensor behind
// the board's bridge.
constexpr uint32_t kSensor16Row = 0x40000;
// A row's register with this bit is an 8-bit register of a sensor that sits
// one to one behind the board's registers.
constexpr uint32_t kSensorDirectRow = 0x80000;

// A sensor's part of the frame read on these boards: the frames' trailer as
// the logic version the open read has it, and what follows each read (its
// result), such as a stream that stops after every frame in trigger mode.
class FirstFrameSteps {
 public:
  virtual UsbModelConsts FrameConsts(uint16_t version) = 0;
  virtual void FrameRead(int result) = 0;

 protected:
  ~FirstFrameSteps() = default;
};

class SonyFirstBoard : public Board {
 public:
  // The stream gate: 0 first, then n only when that went (the board's pause
  // between them).
  virtual HRESULT Gate(uint16_t n) = 0;
  // One sensor register over the board's I2C master, and an 8-bit one.
  virtual HRESULT WriteSensor(uint16_t reg, uint16_t value) = 0;
  virtual HRESULT WriteSensor8(uint16_t reg, uint8_t value) = 0;
  // Rows as one pair list: to the sensor (0xDB), to the board (0xDA).
  virtual HRESULT SensorList(const RegRow* rows, uint16_t count) = 0;
  virtual HRESULT BoardList(const RegRow* rows, uint16_t count) = 0;
  // The board processor's set-up of a Bayer order and a demosaic.
  virtual HRESULT IspSetup(uint16_t bayer, uint16_t demosaic) = 0;
  // A step of the board's legacy start (0 stops the stream, 3 starts it).
  virtual HRESULT LegacyStep(uint8_t step) = 0;
  // The sensor's identifier awaited as `wait` says.
  virtual HRESULT WaitSensorId(const SensorIdWait& wait) = 0;
  // The version word the open read (0 before it, or on a board not asked).
  virtual uint16_t OpenVersion() const = 0;

  // What the described sensors reach beside the rows (the board's hardware
  // reset, legacy steps and flush, its feature byte and revision): the
  // camera's transport, the camera's own steps inside a sequence and the
  // real-time setting last switched (their frame memory follows it).
  virtual CSonyCmos& Cam() = 0;
  virtual CameraSide& Camera() = 0;
  virtual bool Realtime() const = 0;
  // The description the board runs (null: none): the first one until an
  // open reads a logic version that takes a newer one.
  virtual const SonySensor* Described() const = 0;
  // The sensor whose steps the frame read takes from then on.
  virtual void TakeFrameSteps(FirstFrameSteps& steps) = 0;
};

// The logic versions that announce raw stills (inclusive).
struct RawStillVersions {
  uint16_t from = 0, to = 0;
};

// What a model's board adds to the open's description: the frames' trailer
// by the board's logic version (none: the 4-byte trailer), whether the
// family's thermometer on the board answers the temperature, and the open
// of the legacy steps alone (no chip check) that reads the version word
// from `versionAtOpen` (0: not at all), which the logic version answers
// with when `storedVersion`; a board without the version query, and one
// whose still grab keeps the second frame.
struct SonyFirstBoardForm {
  const FrameRead* frames = nullptr;
  bool boardThermometer = false;
  bool legacyStepsOpen = false;
  uint16_t versionAtOpen = 0;
  bool storedVersion = false;
  bool noVersion = false;
  bool stillSecondFrame = false;
  // The board's services a description names (null or false: none): its
  // capability rule, the sensor thermometer's six words (ReadSensorTemp's)
  // or the thermometer over the I2C master in place of the board's, the fan
  // register, sharpening and denoise.
  const devcap::CapsRule* caps = nullptr;
  const uint16_t* sensorTemperature = nullptr;
  const I2cThermometer* i2cThermometer = nullptr;
  bool fan = false;
  const SonySharpen* sharpen = nullptr;
  const SonyDenoise* denoise = nullptr;
  // Frames between two markers while the board's feature byte is 1 or more
  // (1 until the board says otherwise); the frames' trailer in place of the
  // description's (0: the description's); the light source, the focus drive
  // and the host's whole tone curve in blocks.
  bool frameMarkers = false;
  uint16_t trailerBytes = 0;
  const BoardLight* light = nullptr;
  const FocusDrive* focus = nullptr;
  bool curveBlocks = false;
  // The description whose board this is: at each open that passes the board
  // takes the services of the description its logic version takes (`newer`).
  const SonySensor* described = nullptr;
  // A board without a gate of its own, which leaves the trigger to the
  // family's; and one whose frames are the samples alone, one byte each (two
  // past 8 bits where `bareWideSamples`), nothing behind them, read waiting
  // for the streaming resolution's longest exposure of `exposure` (one range
  // for each of `exposureCount` resolutions; beyond them the pipeline's).
  bool noGate = false;
  bool bareFrames = false;
  bool bareWideSamples = false;
  const modelrows::ExposureRange* exposure = nullptr;
  uint8_t exposureCount = 0;
  // A board of two generations told apart by the version word the open
  // read: outside versions laterFrom..laterTo (the later one's, which sends
  // the description's bytes after a frame) it sends `earlierTrailerBytes`.
  uint16_t earlierTrailerBytes = 0;
  uint16_t laterFrom = 0, laterTo = 0;
  // The fan switched by the level's low 16 bits alone (a level of 0x10000
  // is off).
  bool fanByLowWord = false;
  // The sensor's shot flag set before each gate write pair (its failure ends
  // the gate).
  bool shotBeforeGate = false;
  // The first cooled revision's services (null or false: none): the TEC
  // block that carries the cooler, its target and the fan
  // (firstcooled::kTec, or kTec4700 on the boards that keep it there), the
  // fan switched at once rather than 20 ms on (firstcooled::SwitchFan), the
  // sensor's thermometer woken while the block is unpowered, the heater
  // with an off register of its own, and the frame memory's real-time
  // switch in the revision's register (0xB600) in place of the board's.
  const poweredcooling::TecBlock* tec = nullptr;
  bool fanAtOnce = false;
  bool wokenTemperature = false;
  bool splitHeater = false;
  bool cooledRealtime = false;
  // The frame memory flushed through the revision's strobe (0xB200), held
  // while the FIFO resets, from logic version `flushFrom` on (below it
  // there is nothing to flush): its results not looked at, or where
  // `flushChecked` its first failure ending it and reported.
  bool flushStrobe = false;
  bool flushChecked = false;
  uint16_t flushFrom = 0;
  // The fan's register value that runs it (0: 1); or, `fanLevel`, the
  // level itself (0 stops it).
  uint16_t fanOn = 0;
  bool fanLevel = false;
  // The bytes after a frame read with it, neither kept in its record nor
  // decoded.
  bool trailerUnread = false;
  // The real-time switch and the version word in registers of the board's
  // own (0: the family's, or the cooled revision's where cooledRealtime).
  uint16_t realtimeRegister = 0;
  uint16_t versionRegister = 0;
  // The frame memory flushed while held through `memoryHold` at
  // `memoryHoldLevel`, its first failure ending it; or the board stopped,
  // and so emptied, by 0 in `flushStop` (0: neither).
  uint16_t memoryHold = 0;
  uint16_t memoryHoldLevel = 1;
  uint16_t flushStop = 0;
  // The TEC's limit value written as the cooler is switched on, where it is
  // not the TEC block's (-1: the block's).
  int32_t tecLimitValue = -1;
  // The heater's power by level in `heaterLevel`, then its switch in
  // `heaterEnable`, level 0 switching it off there too (0: no such heater).
  uint16_t heaterLevel = 0, heaterEnable = 0;
  // The logic versions whose raw stills the board announces by a word list
  // of two zero words (both 0: none).
  RawStillVersions rawStills = {};
};

// The form of a description's board, the services it names.
SonyFirstBoardForm DescribedBoardForm(const SonySensor& sensor);

// The board over `usb`, which is the generic camera's Sony CMOS transport;
// it keeps its own copy of `desc`.
std::unique_ptr<SonyFirstBoard> NewSonyFirstBoard(CUsb& usb, const SonyBoardSensor& desc,
                                                  const SonyFirstBoardForm& form);

}  // namespace vantrel
