// The coolers of the cooled Sony I/O-line boards as their board
// (board/io_line_cooler.h) reads them: the TEC, its target, the fan, the
// heater, the thermometer and the cooler's voltage on the board's cooling
// registers, in the form of the board's cooler generation, and what each
// board differs in: a pause before the target, how the heater's switch-off
// answers, where the cooler's voltage is read and the TEC's drive limit.
// Description data only.
#pragma once

#include <cstdint>

namespace vantrel {

enum class IoCoolerForm : uint8_t {
  kNone,  // no cooler of this kind: the board's other forms
  // The later I/O-line boards with frame memory: one write at a time, the
  // TEC's state kept in the camera's power switch (which the latched
  // thermometer looks at), the TEC powered once its drive's set-up ran, no
  // reading at or below -273.0 degC.
  kLater,
  // The older cooled boards: one write at a time, the TEC's state kept by
  // the board's cooler, the converter woken while the TEC is unpowered.
  kSingles,
  // The first block behind the power switch: the fan, drive and limit set
  // up with 20 ms between, a failing write reported and the block left
  // unpowered; the target as given after 20 ms; the fan's power-down of the
  // first cooled boards; the settled boards' latched thermometer; no heater
  // of its own (the camera's answer).
  kFirstBlock,
  // The large sensors' board: the later form's TEC and heater, its fan run
  // at `fanSpeeds` (levels 1 to 4, the third's for any other) 20 ms on, 0
  // powering the cooling down at once (S_OK whatever that reports); the
  // thermometer woken while the cooling is unpowered.
  kSpeedFan,
  // A block on registers of the board's own (`block`): the TEC set up and
  // powered as the first block is (or switched at once), the target as
  // given after 20 ms, the fan run at a level (or none), the heater's power
  // and switch in registers of their own, the thermometer woken while the
  // block is unpowered; the fan's and the stop's power-down at the older
  // power switch below board version 0x400 (on the boards of two
  // generations the TEC's and the heater's switches too).
  kOwnBlock,
  // The settled boards' cooler (the HDR sensors' board): the TEC switched
  // and the thermometer latched as the settled boards do, the target as
  // given after 20 ms, the fan run at `fanSpeeds` (levels 1 to 4, the
  // third's for any other) 20 ms on, a level whose low 16 bits are 0
  // powering the cooling down (S_OK whatever that reports).
  kSettledSpeedFan,
};

// How a block of the board's own switches its TEC on: its drive set up
// with 20 ms between (the fan, the drive, the limit), then powered; or at
// once, the fan and the drive cleared and the power written alone, the
// switch-off's writes not looked at.
enum class IoCoolerTec : uint8_t { kSetUp, kAtOnce };
// Its fan: run at a level (450, 300, 150, 0 for levels 1 to 4), 0 powering
// the block down; the same for the level's low 16 bits; the same with a
// refused fan write returned before the level is written; switched as the
// first cooled boards' (20 ms, then any level runs it, 0 powers the block
// down); on or off (any level runs it 20 ms on, 0 powers the block down,
// the power-down's result); no fan of its own (the camera's answer); or no
// fan of its own but the Sony family's switch (20 ms, any level runs it at
// 0xB000, 0 powers the cooling down through 0x2700, 0xE000 and 0xF000).
enum class IoCoolerFan : uint8_t { kLevels, kLevelsLowWord, kLevelsChecked, kSwitched, kOnOff, kNone, kFamily };
// Its thermometer, read at once while the block is powered, its converter
// woken by two writes while unpowered: a failed wake-up write no reading,
// -2730.0 degC and below no reading; the reading taken whatever the
// wake-up did; or a failed wake-up write no reading and any value taken.
enum class IoCoolerThermometer : uint8_t { kLatched, kWoken, kAnyValue };

// The registers of a cooler of the board's own (IoCoolerForm::kOwnBlock).
struct IoCoolerBlock {
  uint16_t temperature = 0, target = 0;
  // The power switch, and below board version 0x400 the one the fan's and
  // the stop's switch-off use (0: the same).
  uint16_t power = 0, olderPower = 0;
  // The TEC's drive set-up (enable, stage, and the setting at `limit`),
  // its off switch, the fan's off switch and its level.
  uint16_t enable = 0, stage = 0, setting = 0, limit = 0, off = 0, fanOff = 0, fanLevel = 0;
  // The heater's switch and power, and its switch below board version
  // 0x400 on the boards of two generations (no switch: no heater of its
  // own, the camera's answer).
  uint16_t heaterEnable = 0, heaterLevel = 0, olderHeaterEnable = 0;
  // A failing set-up write is returned with the TEC left unpowered.
  bool checked = false;
  // Two board generations: below version 0x400 the TEC's power and the
  // heater's switch sit at their older registers too.
  bool generations = false;
  // The power-down goes on past a failing write and gives the last one's
  // result; else it ends at the first failure.
  bool powerDownGoesOn = false;
  IoCoolerTec tec = IoCoolerTec::kSetUp;
  IoCoolerFan fan = IoCoolerFan::kLevels;
  IoCoolerThermometer thermometer = IoCoolerThermometer::kLatched;
};

struct IoLineCoolerDesc {
  IoCoolerForm form = IoCoolerForm::kNone;
  // A pause before the target's own 20 ms (the board settling twice).
  uint32_t targetPauseMs = 0;
  // The heater's switch-off returns its write's result (else S_OK whatever
  // the write reports).
  bool heaterOffReported = false;
  // The cooler's voltage, read latched, in `voltage` from firmware revision
  // `voltageFrom` on and in `olderVoltage` before it; 0: no voltage read
  // (the camera's answer).
  uint16_t voltage = 0;
  uint16_t olderVoltage = 0;
  uint16_t voltageFrom = 0;
  // The first block's TEC drive limit (the catalogue's TEC voltage).
  uint16_t tecLimit = 0;
  uint16_t fanSpeeds[4] = {};
  IoCoolerBlock block{};
};

// The registers of a TEC block of the board's own: the power switch, the
// set-up's enable, stage and setting (at `limit`), the TEC's and the fan's
// off switches, the target and the thermometer.
struct IoTecRegisters {
  uint16_t power, enable, stage, setting, limit, off, fanOff, target, temperature;
};

// A cooler of the board's own (IoCoolerForm::kOwnBlock) on `r`, the
// voltage read latched in `voltage` (0: none), a failing set-up write
// returned where `checked`; the fan, heater, thermometer and switch as
// IoCoolerBlock's defaults until the description says otherwise.
constexpr IoLineCoolerDesc OwnBlockCooler(const IoTecRegisters& r, uint16_t voltage, bool checked) {
  IoLineCoolerDesc d{};
  d.form = IoCoolerForm::kOwnBlock;
  d.voltage = d.olderVoltage = voltage;
  IoCoolerBlock& b = d.block;
  b.power = r.power;
  b.enable = r.enable;
  b.stage = r.stage;
  b.setting = r.setting;
  b.limit = r.limit;
  b.off = r.off;
  b.fanOff = r.fanOff;
  b.target = r.target;
  b.temperature = r.temperature;
  b.checked = checked;
  return d;
}

namespace iolinecooler {

constexpr uint16_t kTecVoltage = 0x4600;
constexpr uint16_t kOlderTecVoltage = 0x7200;

// The 0x1291 board with frame memory (the cooled 2992 x 3000 and 6224 x 4168
// sensors): its heater's switch-off answers, no voltage read.
inline constexpr IoLineCoolerDesc kDdrBoard = {IoCoolerForm::kLater, 0, true, 0, 0, 0, 0};
// The cooled 1600 x 1100 sensor's board (chip 0x432A): the target after the
// board settled twice, the voltage in its one register.
inline constexpr IoLineCoolerDesc kCooled432aBoard = {IoCoolerForm::kLater, 20, false, kTecVoltage, kTecVoltage, 0, 0};
// The cooled 1605 sensor's board: the voltage in its older register before
// firmware revision 256.
inline constexpr IoLineCoolerDesc kCooled1605Board = {IoCoolerForm::kLater, 0,   false, kTecVoltage,
                                                      kOlderTecVoltage,     256, 0};

// The cooled 1920 x 1200 sensor's board (chip 0x2110): the target after the
// board settled twice, the voltage in its older register before firmware
// revision 256.
inline constexpr IoLineCoolerDesc kCooled2110Board = {IoCoolerForm::kLater, 20,  false, kTecVoltage,
                                                      kOlderTecVoltage,     256, 0};

// The HDR sensors' board: the fan at 450, 300, 150 and 0, the voltage in its
// one register.
inline constexpr IoLineCoolerDesc kHdrBoard = {
    IoCoolerForm::kSettledSpeedFan, 0, false, kTecVoltage, kTecVoltage, 0, 0, {450, 300, 150, 0}};

// The boards of the 0x428A sensor's long exposures: the target 20 ms
// later, the heater's switch-off answering; the later board's series in the
// later form with the voltage in its one register, the earlier board in
// the older one without a voltage.
inline constexpr IoLineCoolerDesc kCooled428aLongBoard = {IoCoolerForm::kSingles, 20, true, 0, 0, 0, 0};
inline constexpr IoLineCoolerDesc kCooled428aSeriesBoard = {IoCoolerForm::kLater, 20, true, kTecVoltage,
                                                            kTecVoltage,          0,  0};

// The large sensors' 0x1291 board: the fan at 350, 250, 150 and 0, no
// voltage read.
inline constexpr IoLineCoolerDesc kLargeBoard = {IoCoolerForm::kSpeedFan, 0, false, 0, 0, 0, 0, {350, 250, 150, 0}};

// The monochrome 0x428A sensor's cooled board: the first block driven to
// `tecLimit`, the voltage in its one register.
constexpr IoLineCoolerDesc FirstBlock(uint16_t tecLimit) {
  return {IoCoolerForm::kFirstBlock, 0, false, kTecVoltage, kTecVoltage, 0, tecLimit};
}

}  // namespace iolinecooler
}  // namespace vantrel
