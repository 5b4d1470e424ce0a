// A model's expected writes as data: cases of steps done to a simulated
// camera and the transcript rows each checked run of steps must write.
// The tables include no test framework and no library header, so a model's
// table costs little to build; one runner (model_runner.cpp) opens the
// camera through the exports, performs the steps and compares the rows.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "base/hresult.h"
#include "nerilux.h"
#include "support/sony_transcripts.h"
#include "vantrel_sim.h"

namespace vantrel::test::cases {

using sony::Row;
using sony::Rows;

// What a step does to the camera: the open, the exports, or one of the
// model's own calls.
enum class Op : uint8_t {
  Open,               // the camera object's open
  Size,               // Nerilux_put_eSize(a)
  Start,              // the start at resolution a
  Stop,               // the stop (its result checked only where a step asks)
  Option,             // Nerilux_put_Option(a, b)
  Speed,              // Nerilux_put_Speed(a)
  ExportExpoTime,     // Nerilux_put_ExpoTime(a)
  ExportRealTime,     // Nerilux_put_RealTime(a)
  Clear,              // the transcript emptied
  ExpoTime,           // exposure a us
  ExpoGain,           // gain a %
  SetSpeed,           // the model's speed level a
  BlackLevel,         // black level a
  Trigger,            // a frames (0xFFFF free running)
  DdrFlush,           // the frame memory flushed
  LedState,           // LED a, state b, period c
  TailLight,          // tail light a
  Realtime,           // real-time mode a
  HighBitDepth,       // the wide samples a
  HdrKb,              // HDR factors a, b
  ConversionGain,     // conversion gain a
  Heat,               // heater a
  Fan,                // fan a
  Tec,                // cooler a
  TecTarget,          // cooler target a
  SequencerMode,      // sequencer mode a
  WriteRoi,           // window {a, b, c, d}
  TriggerMode,        // trigger mode a stored, then the model's switch (its result what the switch found wrong)
  TriggerModeStored,  // the camera's trigger mode a stored alone
  TriggerParam,       // the camera's trigger parameter a stored
  FpgaVersion,        // the camera's FPGA version a stored
  DeviceQuery,        // the model's line-time query
  MinFrameRate,       // the slowest frame rate
  StillResolution,    // still resolution a, b, c
  Guide,              // guide pulse a for b ms
  Bandwidth,          // bandwidth a %, b
  SequencerGain,      // sequencer gain a = b
  StartStep,          // the start's step
  Temperature,        // the sensor's temperature in tenths of a degree
  SetRegister,        // the simulated board's register a answers b
  SequencerExpoTime,  // sequencer entry a exposed b us
  FailWrites,         // the simulated board fails the next b writes of register a
  Caps,               // the model's capability bits
  Sharpen,            // sharpening a
  ResetTrigger,       // the trigger reset
  Denoise,            // denoise level a
  GlobalReset,        // global reset a
  BurstCounter,       // frames per trigger a, through the I/O part
  MaxFrameRate,       // the fastest frame rate
  Mode,               // Nerilux_put_Mode(a): 0 binning, else skipping
  ActualExposure,     // the exposure the sensor applies for a us
  HdrGain,            // HDR gains a (high) and b (low), in percent
  PixelFormat,        // pixel format a stored, then the model's switch from the one before
  FpncHw,             // the board's fixed-pattern-noise correction a
  Cds,                // CDS level a
  AntiShutter,        // anti-shutter a
  HwDefect,           // the board's defect correction a
  VoltageBias,        // the model's bias a
  WriteRoiN,          // a regions of b x c from the left edge, one every d rows, and their enclosing rectangle
  IoSwitch,           // the I/O part's switch of line a set to b
  ReadFpgaVersion,    // the model's FPGA version query: the version, or the query's failure
  TecVoltage,         // the cooler's voltage: the reading, or the query's failure
  LightSource,        // the light source at level a
  FocusMove,          // the focus motor moved to position a
  FocusRead,          // the focus motor's position, or the read's failure
  FocusRecord,        // the focus-motor record's first field, or the export's failure
  MotorNumber,        // the focus drive's motor a chosen
  MotorPos,           // the focus drive's motor a moved to position b
  BoardPaused,        // the simulated board's pause: 1 while it holds the frames back
  PacketsCarry,       // whether the simulated board's row packets carry the window (1, 0, or -1 for none)
  StrobeDelay,        // the I/O part's time a (0: its first delay pair, 1: its second; the strobe's delays) set to b us
  TriggerSource,      // the I/O part's trigger source set to a
  WriteRoiNDescending,  // as WriteRoiN, the regions given from the lowest up
  Pause,                // the model's pause a
  ExportRoiN,           // Nerilux_put_RoiN: a regions of b x c from the left edge, one every d rows
  AdOffset,             // the model's AD offset a (signed 16 bits)
  MechanicalShutter,    // the mechanical shutter set to a
  Uptime,               // the board's uptime in seconds, or the query's failure
  IoControl,            // the camera's I/O control of line a, code b, value c: a read's value, or the result
  Crop,                 // the model's crop: on a, offset b (columns), c (rows)
  ExportHz,             // Nerilux_put_HZ(a)
  ApplyPreset,          // the camera's preset a applied (-1: the defaults)
  FailRequests,         // the simulated board's fault a by request kind armed with value b, count c
  IspWB,                // the on-board processor's gains a (red), b (green), c (blue)
  IspMatrix,            // the on-board processor's colour matrix kIspMatrices[a]
  IspAwbRect,           // its white-balance rectangle {x a, width b, y c, height d}
  IspAeRect,            // its exposure rectangle {x a, width b, y c, height d}
  IspGamma,             // its tone table: the identity of a bits (2^a entries)
  IspBB,                // its black levels a, b, c
  IspAbbRect,           // its black-balance rectangle {x a, width b, y c, height d}
};

// The colour matrices of the IspMatrix step, row by row: the identity, and
// a colour camera's correction with coefficients of both signs.
inline constexpr double kIspMatrices[][9] = {
    {1, 0, 0, 0, 1, 0, 0, 0, 1},
    {1.520931, -0.335167, -0.185764, -0.36887, 1.80379, -0.43492, 0.132781, -0.675226, 1.542445},
};

// How a step's result is checked.
enum class Want : uint8_t {
  Ok,           // S_OK
  NotNegative,  // S_OK or S_FALSE
  Equal,        // the value `want`
  Any,          // not checked (the call returns nothing)
};

struct Step {
  Op op;
  int64_t a = 0, b = 0, c = 0, d = 0;
  Want check = Want::Ok;
  int64_t want = 0;
};

// The transcript a check reads: every write of a bulk-list camera
// ('S', 'B', 'K', 'R', 'Z'), the board writes of a camera whose sensor
// sits behind the board's bridge ('B', 'R', 'V', 'C'), a bulk-list
// camera's writes with its board pair lists too (SonyPairs: 'B' rows, 'L'
// at each list's end), those of a board that takes register pair lists
// ('B', 'K', 'L', 'R'), or every write and register read of a board that
// takes single writes, pair lists and bulk lists alike (Lists: 'B' a board
// register however it came, 'S' a sensor register, 'K' the end of a bulk
// list, 'L' the end of a pair list, 'Q' a transfer of a register read, 'R'
// the FIFO reset, 'Z' the stream pause, 'I' a step of the legacy
// initialisation, 'V' the sensor interface's start request), or the Sony
// rows with the board pairs of request 0xDA among them as 'D'
// (SonyMarkedPairs), or the 32-bit writes of a Sony CCD board as their
// halves ('H' the high half, request 0x0D; 'W' the low, 0x0E) with 'Q' a
// register read (request 0x0C) and 'R' the FIFO reset (SonyCcd), or the
// requests of a C2630 board (Legacy2630: 'S' a sensor register, 'W' a
// bridge register of request 0x51, 'F' the frame format {width, height},
// 'I' a legacy step, 'E' the legacy finish, 'T' a query of the stopped
// stream, 'Q' a transfer of a register read; Legacy2630Fpga: its FPGA's
// writes too as 'B' and their reads as 'G').
// SonyLists: the sensor's registers written alone or in a Sony I2C list
// (request 0xDB) as 'S', 'L' at each such list's end, 'B' a board register,
// 'R' the FIFO reset, 'I' a legacy step.
// SonyListsAndPairs: the same with the board's pair lists (request 0xDA)
// too, their registers as 'D' and 'L' at each list's end.
// SonyPairsAndTone: the Sony rows with the board's pair lists (request
// 0xDA) as 'D' rows and 'L' at each list's end, and each block of a tone
// table (request 0xD9) as 'T' with its index in `reg` and its bytes in
// `value`.
// CmosFpga: a CMOS board's sensor registers (request 0x0B, or 0x13 on the
// boards that take them so) as 'S', its FPGA's (0x0D) as 'F', 'Q' a sensor
// register read (0x0A), 'K' the sample request (0x22) with its value, 'R'
// the FIFO reset, 'A' the speed request 0x0A without data (its index in
// `reg`), 'M' the mode request 0x2F with its value.
// ListsAndFpga: as Lists, with the board writes of request 0x0D too as 'F'
// (the register in `reg`), for boards written by both requests, and the
// board's reset (request 0x25) as 'X'.
// CmosFpgaEngine: as CmosFpga, with the sample request's index in `reg`
// ('K') and the frame engine's steps (request 0x01, the step in `value`) as
// 'I'.
// CmosFpgaSonyI2c: as CmosFpga, with the sensor writes of the Sony I2C
// request (0x26) as 'Y'.
enum class Reader : uint8_t {
  Sony,
  Board,
  SonyPairs,
  Pairs,
  Lists,
  SonyMarkedPairs,
  SonyCcd,
  Legacy2630,
  SonyLists,
  SonyListsAndPairs,
  CmosFpga,
  Legacy2630Fpga,
  ListsAndFpga,
  CmosFpgaEngine,
  CmosFpgaSonyI2c,
  SonyPairsAndTone,
};

// How a check's rows meet the transcript.
enum class Match : uint8_t {
  Whole,      // all the rows, no more
  Leading,    // the first rows; more may follow
  FromFirst,  // from the first row of the expected ones to the last written
  Within,     // from the first row of the expected ones; more may follow
  Ending,     // the last rows
  Last,       // the last write of the one row's kind and register has its
              // value (0 when there is none)
};

// Steps on a camera, each run after the transcript is emptied, and the
// rows they write.
struct Check {
  const char* name;
  std::vector<Step> steps;
  Rows rows;
  Match match = Match::Whole;
};

// A camera of `product`: `setup` done first with every result asserted,
// then each check in order on the same camera.
struct Camera {
  uint16_t product;
  std::vector<Step> setup;
  std::vector<Check> checks;
  Reader reader = Reader::Sony;
  // The simulated board's version word in its version register, for the
  // models whose open tells board generations apart by it (0: the
  // product's own).
  uint16_t versionWord = 0;
  // The simulated board's link training: trained from this attempt on
  // (0: the first; VSIM_TRAIN_NEVER: never), busy for that many read
  // transfers first.
  uint8_t trainAttempts = 0, trainBusyReads = 0;
  // The simulated board answers its variant request (0x2E) with 0, not 1.
  bool variantClear = false;
  // Anything else the simulated board is made with beyond its product's
  // own (an older firmware revision, say); nullptr: nothing.
  void (*board)(VsimConfig&) = nullptr;
};

// One test: its cameras, each opened in turn.
struct Case {
  std::string suite;
  std::string name;
  std::vector<Camera> cameras;
};

// The window rule of `product` at resolution `res`: `in` normalised is
// `out`, {left, top, right, bottom}, on a camera of its own.
struct Region {
  uint16_t product;
  uint32_t res;
  int32_t in[4], out[4];
};
struct RegionCase {
  std::string suite;
  std::string name;
  std::vector<Region> regions;
};

// The tables are added as the program starts; the runner's cases are made
// from them once the test framework starts.
bool AddCases(const std::vector<Case>& cases);
bool AddRegions(const std::vector<RegionCase>& regions);

// Steps, named as the model's calls.
constexpr Step Open() { return {Op::Open}; }
constexpr Step Size(int64_t res) { return {Op::Size, res}; }
constexpr Step Start(int64_t res = 0) { return {Op::Start, res}; }
constexpr Step Stop() { return {Op::Stop, 0, 0, 0, 0, Want::Any}; }
constexpr Step Option(int64_t option, int64_t value) { return {Op::Option, option, value, 0, 0, Want::NotNegative}; }
constexpr Step Speed(int64_t level) { return {Op::Speed, level}; }
constexpr Step ExportExpoTime(int64_t us) { return {Op::ExportExpoTime, us}; }
constexpr Step ExportRealTime(int64_t on) { return {Op::ExportRealTime, on, 0, 0, 0, Want::NotNegative}; }
constexpr Step Clear() { return {Op::Clear, 0, 0, 0, 0, Want::Any}; }
constexpr Step ExpoTime(int64_t us) { return {Op::ExpoTime, us}; }
constexpr Step ExpoGain(int64_t percent) { return {Op::ExpoGain, percent}; }
constexpr Step SetSpeed(int64_t level) { return {Op::SetSpeed, level}; }
constexpr Step BlackLevel(int64_t level) { return {Op::BlackLevel, level}; }
constexpr Step Trigger(int64_t frames) { return {Op::Trigger, frames}; }
constexpr Step DdrFlush() { return {Op::DdrFlush}; }
constexpr Step LedState(int64_t led, int64_t state, int64_t period) { return {Op::LedState, led, state, period}; }
constexpr Step TailLight(int64_t on) { return {Op::TailLight, on}; }
constexpr Step Realtime(int64_t on) { return {Op::Realtime, on}; }
constexpr Step HighBitDepth(int64_t on) { return {Op::HighBitDepth, on, 0, 0, 0, Want::Any}; }
constexpr Step HdrKb(int64_t k, int64_t b) { return {Op::HdrKb, k, b}; }
constexpr Step ConversionGain(int64_t mode) { return {Op::ConversionGain, mode}; }
constexpr Step Heat(int64_t level) { return {Op::Heat, level}; }
constexpr Step Fan(int64_t on) { return {Op::Fan, on}; }
constexpr Step Tec(int64_t on) { return {Op::Tec, on}; }
constexpr Step TecTarget(int64_t target) { return {Op::TecTarget, target}; }
constexpr Step SequencerMode(int64_t mode) { return {Op::SequencerMode, mode}; }
constexpr Step WriteRoi(int64_t left, int64_t top, int64_t right, int64_t bottom) {
  return {Op::WriteRoi, left, top, right, bottom, Want::Any};
}
constexpr Step TriggerMode(int64_t mode) { return {Op::TriggerMode, mode, 0, 0, 0, Want::Any}; }
constexpr Step TriggerModeStored(int64_t mode) { return {Op::TriggerModeStored, mode, 0, 0, 0, Want::Any}; }
constexpr Step TriggerParam(int64_t param) { return {Op::TriggerParam, param, 0, 0, 0, Want::Any}; }
constexpr Step FpgaVersion(int64_t version) { return {Op::FpgaVersion, version, 0, 0, 0, Want::Any}; }
constexpr Step DeviceQuery(int64_t line) { return {Op::DeviceQuery, 0, 0, 0, 0, Want::Equal, line}; }
constexpr Step MinFrameRate(int64_t rate) { return {Op::MinFrameRate, 0, 0, 0, 0, Want::Equal, rate}; }
constexpr Step StillResolution(int64_t a, int64_t b, int64_t c) { return {Op::StillResolution, a, b, c, 0, Want::Any}; }
constexpr Step Guide(int64_t direction, int64_t ms) { return {Op::Guide, direction, ms}; }
constexpr Step Bandwidth(int64_t percent, int64_t flag) { return {Op::Bandwidth, percent, flag}; }
constexpr Step SequencerGain(int64_t index, int64_t gain) { return {Op::SequencerGain, index, gain}; }
constexpr Step StartStep() { return {Op::StartStep}; }
constexpr Step Temperature(int64_t tenths) { return {Op::Temperature, 0, 0, 0, 0, Want::Equal, tenths}; }
constexpr Step SetRegister(int64_t reg, int64_t value) { return {Op::SetRegister, reg, value, 0, 0, Want::Equal, 1}; }
constexpr Step SequencerExpoTime(int64_t index, int64_t us) { return {Op::SequencerExpoTime, index, us}; }
constexpr Step FailWrites(int64_t reg, int64_t count) { return {Op::FailWrites, reg, count, 0, 0, Want::Equal, 1}; }
// A fault by request kind (VSIM_FAULT_NTH or VSIM_FAULT_TO plus the kind):
// the value-th request of the kind on and count - 1 more, or count requests
// of the kind to register `value`, fail.
constexpr Step FailRequests(int64_t fault, int64_t value, int64_t count) {
  return {Op::FailRequests, fault, value, count, 0, Want::Equal, 1};
}
constexpr Step Caps(int64_t bits) { return {Op::Caps, 0, 0, 0, 0, Want::Equal, bits}; }
constexpr Step Sharpen(int64_t value) { return {Op::Sharpen, value}; }
constexpr Step ResetTrigger() { return {Op::ResetTrigger}; }
constexpr Step Denoise(int64_t level) { return {Op::Denoise, level}; }
constexpr Step GlobalReset(int64_t on) { return {Op::GlobalReset, on}; }
constexpr Step BurstCounter(int64_t frames) { return {Op::BurstCounter, frames}; }
constexpr Step MaxFrameRate(int64_t rate) { return {Op::MaxFrameRate, 0, 0, 0, 0, Want::Equal, rate}; }
constexpr Step Mode(int64_t skip) { return {Op::Mode, skip, 0, 0, 0, Want::NotNegative}; }
constexpr Step ActualExposure(int64_t us, int64_t actual) {
  return {Op::ActualExposure, us, 0, 0, 0, Want::Equal, actual};
}
constexpr Step HdrGain(int64_t high, int64_t low) { return {Op::HdrGain, high, low}; }
constexpr Step PixelFormat(int64_t format) { return {Op::PixelFormat, format, 0, 0, 0, Want::Any}; }
constexpr Step FpncHw(int64_t code) { return {Op::FpncHw, code}; }
constexpr Step Cds(int64_t level) { return {Op::Cds, level}; }
constexpr Step AntiShutter(int64_t value) { return {Op::AntiShutter, value}; }
constexpr Step HwDefect(int64_t on) { return {Op::HwDefect, on}; }
constexpr Step VoltageBias(int64_t bias) { return {Op::VoltageBias, bias}; }
constexpr Step WriteRoiN(int64_t count, int64_t width, int64_t height, int64_t pitch) {
  return {Op::WriteRoiN, count, width, height, pitch};
}
constexpr Step IoSwitch(int64_t line, int64_t on) { return {Op::IoSwitch, line, on}; }
constexpr Step ReadFpgaVersion(int64_t version) { return {Op::ReadFpgaVersion, 0, 0, 0, 0, Want::Equal, version}; }
constexpr Step TecVoltage(int64_t voltage) { return {Op::TecVoltage, 0, 0, 0, 0, Want::Equal, voltage}; }
constexpr Step LightSource(int64_t level) { return {Op::LightSource, level}; }
constexpr Step FocusMove(int64_t position) { return {Op::FocusMove, position}; }
constexpr Step FocusRead(int64_t position) { return {Op::FocusRead, 0, 0, 0, 0, Want::Equal, position}; }
constexpr Step FocusRecord(int64_t first) { return {Op::FocusRecord, 0, 0, 0, 0, Want::Equal, first}; }
constexpr Step BoardPaused(int64_t held) { return {Op::BoardPaused, 0, 0, 0, 0, Want::Equal, held}; }
constexpr Step PacketsCarry() { return {Op::PacketsCarry, 0, 0, 0, 0, Want::Equal, 1}; }
constexpr Step StrobeDelay(int64_t which, int64_t us) { return {Op::StrobeDelay, which, us}; }
constexpr Step TriggerSource(int64_t source) { return {Op::TriggerSource, source}; }
constexpr Step ModelPause(int64_t on) { return {Op::Pause, on}; }
constexpr Step ExportRoiN(int64_t count, int64_t width, int64_t height, int64_t pitch) {
  return {Op::ExportRoiN, count, width, height, pitch, Want::NotNegative};
}
constexpr Step WriteRoiNDescending(int64_t count, int64_t width, int64_t height, int64_t pitch) {
  return {Op::WriteRoiNDescending, count, width, height, pitch};
}
constexpr Step AdOffset(int64_t offset) { return {Op::AdOffset, offset}; }
constexpr Step MechanicalShutter(int64_t value) { return {Op::MechanicalShutter, value}; }
constexpr Step Uptime(int64_t seconds) { return {Op::Uptime, 0, 0, 0, 0, Want::Equal, seconds}; }
// An I/O setting (an even code) set, and one read (an odd code) that gives
// `want`.
constexpr Step IoSet(int64_t line, int64_t code, int64_t value) { return {Op::IoControl, line, code, value}; }
constexpr Step IoRead(int64_t line, int64_t code, int64_t want) {
  return {Op::IoControl, line, code, 0, 0, Want::Equal, want};
}

constexpr Step Crop(int64_t on, int64_t x, int64_t y) { return {Op::Crop, on, x, y}; }
constexpr Step ExportHz(int64_t frequency) { return {Op::ExportHz, frequency, 0, 0, 0, Want::NotNegative}; }
constexpr Step ApplyPreset(int64_t index) { return {Op::ApplyPreset, index}; }
// The on-board processor's settings, as the pipeline hands them to the device.
constexpr Step IspWB(int64_t r, int64_t g, int64_t b) { return {Op::IspWB, r, g, b}; }
constexpr Step IspMatrix(int64_t which) { return {Op::IspMatrix, which}; }
constexpr Step IspAwbRect(int64_t x, int64_t w, int64_t y, int64_t h) { return {Op::IspAwbRect, x, w, y, h}; }
constexpr Step IspAeRect(int64_t x, int64_t w, int64_t y, int64_t h) { return {Op::IspAeRect, x, w, y, h}; }
constexpr Step IspGamma(int64_t bits) { return {Op::IspGamma, bits}; }
constexpr Step IspBB(int64_t r, int64_t g, int64_t b) { return {Op::IspBB, r, g, b}; }
constexpr Step IspAbbRect(int64_t x, int64_t w, int64_t y, int64_t h) { return {Op::IspAbbRect, x, w, y, h}; }

// `step` with its result `result` (a failure code, or S_FALSE) instead of
// S_OK.
constexpr Step Returns(HRESULT result, Step step) {
  step.check = Want::Equal;
  step.want = result;
  return step;
}
// `step` whose result may be S_FALSE as well as S_OK.
constexpr Step NotNegative(Step step) {
  step.check = Want::NotNegative;
  return step;
}

// Opened, sized and started at resolution `res`: the cameras' usual state
// before a setting's writes.
inline std::vector<Step> Started(int64_t res = 0) { return {Open(), Size(res), Start(res)}; }

// Steps or pieces of a transcript joined in order.
template <typename T>
std::vector<T> Join(std::initializer_list<std::vector<T>> parts) {
  std::vector<T> out;
  for (const std::vector<T>& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// A start at resolution `res` of a camera opened and sized for it: its
// writes from the first of `rows` on, to the last (`whole`) or with more
// after.
inline Camera StartUp(uint16_t product, Rows rows, int64_t res = 0, bool whole = true) {
  return {product,
          {Open(), Size(res)},
          {{"start-up", {Start(res)}, std::move(rows), whole ? Match::FromFirst : Match::Within}}};
}

// The writes of a stop of a camera started at resolution 0.
inline Camera StopWrites(uint16_t product, Rows rows, Reader reader = Reader::Sony) {
  return {product, Started(), {{"stop", {Stop()}, std::move(rows)}}, reader};
}

// The window {left, top, right, bottom} written on a camera started at
// resolution `res`, opened with pixel format `format` first when it is not
// negative: the writes from the first of `rows` on begin with them.
inline Camera WindowWrites(uint16_t product, int64_t res, std::initializer_list<int64_t> rect, Rows rows,
                           int64_t format = -1) {
  std::vector<Step> setup;
  if (format >= 0) setup = {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format)};
  for (const Step& s : Started(res)) setup.push_back(s);
  const int64_t* r = rect.begin();
  return {product, setup, {{"window", {WriteRoi(r[0], r[1], r[2], r[3])}, std::move(rows), Match::Within}}};
}

// The window {left, top, right, bottom} written on a camera started at
// resolution `res` whose exposure is 1 ms, so that the frame base the window
// sets shows in the exposure written after it.
inline Camera WindowAt1ms(uint16_t product, int64_t res, std::initializer_list<int64_t> rect, Rows rows) {
  const int64_t* r = rect.begin();
  return {product,
          Join<Step>({Started(res), {ExportExpoTime(1000)}}),
          {{"window", {WriteRoi(r[0], r[1], r[2], r[3])}, std::move(rows), Match::Within}}};
}

// A started camera switched to trigger mode 1, then back to video mode 0:
// `change(output)` gives the writes of each, output 0 and 0xFFFF.
inline Camera TriggerModeChanges(uint16_t product, Rows (*change)(uint16_t output),
                                 std::vector<Step> setup = Started()) {
  return {product,
          std::move(setup),
          {{"trigger mode 1", {TriggerMode(1)}, change(0)}, {"trigger mode 0", {TriggerMode(0)}, change(0xFFFF)}}};
}

// A camera opened at resolution `res` with pixel format `format`, then
// started: the writes of the model's speed level `level`.
inline Camera SpeedWrites(uint16_t product, int64_t res, int64_t format, int64_t level, Rows rows) {
  return {product,
          {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)},
          {{"speed", {SetSpeed(level)}, std::move(rows)}}};
}

// The same camera's speed level `level`: the line length (board register
// 0x8000) it writes first.
inline Camera FirstLineWrite(uint16_t product, int64_t res, int64_t format, int64_t level, uint16_t line) {
  return {product,
          {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)},
          {{"speed", {SetSpeed(level)}, {{'B', 0x8000, line}}, Match::Leading}}};
}

// A speed level on a camera started at a resolution with a pixel format,
// and the line time (board register 0x0700) it writes last.
struct LineTimeRow {
  uint16_t product;
  int64_t res, format, speed;
  uint16_t line;
};
// Each row on a camera of its own; `apply` gives the steps that set the
// speed level.
inline std::vector<Camera> LineTimes(std::initializer_list<LineTimeRow> rows,
                                     std::vector<Step> (*apply)(int64_t speed)) {
  std::vector<Camera> out;
  for (const LineTimeRow& r : rows) {
    out.push_back({r.product,
                   Join<Step>({Started(r.res), {Option(NX_OPTION_PIXEL_FORMAT, r.format)}}),
                   {{"line time", apply(r.speed), {{'B', 0x0700, r.line}}, Match::Last}}});
  }
  return out;
}
inline std::vector<Step> ModelSpeed(int64_t level) { return {SetSpeed(level)}; }

// A camera opened and sized whose sensor `silence` keeps from answering its
// identifier: the start fails with 0x8007001F after at least `waitMs` of
// the simulator's clock and programs nothing between the gain writes
// `gain` (100 %) before and after it.
inline Camera SilentSensorStart(uint16_t product, Step silence, const Rows& gain, uint16_t waitMs = 2000) {
  constexpr HRESULT kTimeout = static_cast<HRESULT>(0x8007001Fu);
  return {product,
          {Open(), Size(0)},
          {{"silent sensor",
            {silence, ExpoGain(100), Returns(kTimeout, Start(0)), ExpoGain(100)},
            Join<Row>({gain, {{'P', 0, waitMs}}, gain})}}};
}

// `c` on a simulated board whose version register answers `version`.
inline Camera OnBoard(uint16_t version, Camera c) {
  c.versionWord = version;
  return c;
}

// A camera of `product` opened and sized for resolution `res`, `before`
// done before its start there and `after` after it, then `checks`, read as
// `reader` says.
inline Camera StartedWith(uint16_t product, int64_t res, std::vector<Step> before, std::vector<Check> checks,
                          std::vector<Step> after = {}, Reader reader = Reader::SonyPairs) {
  return {product, Join<Step>({{Open(), Size(res)}, std::move(before), {Start(res)}, std::move(after)}),
          std::move(checks), reader};
}

}  // namespace vantrel::test::cases
