// The CMOS cameras of group 14 whose board comes in two generations, told
// apart by the FPGA version word read at open (0x300 and above: the later
// one, with frame memory): a sensor of 16-bit register addresses and 8-bit
// values written through the board's bridge on the later boards (and on
// every board of some models), directly on the earlier ones. Exposure,
// gain, speed, window, start-up and the board's stream gate are formulas of
// the description below; the generic CMOS camera runs it with a sensor of
// its own (compiled once, in generation_board.cpp). Data types and pure
// rules only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/cmos/cmos_sensor.h"
#include "models/cmos/frame_count_sensor.h"
#include "models/common/sony_3001_hold.h"
#include "models/core/model_entry.h"
#include "models/core/sim_boards.h"

namespace vantrel::group14 {

// How the open finds the sensor: the FPGA version word read before the chip
// check (by the products that keep one) or after it, then up to 30 reads of
// the chip, each after 50 ms.
struct GenerationOpen {
  bool versionFirst;         // read before the check (else after it, its result the open's)
  uint16_t versionProduct;   // versionFirst: only this product reads it (0: every product)
  uint16_t versionRegister;  // FPGA register of the version word
  uint16_t otherProduct;     // this product keeps it in otherRegister instead (0: none)
  uint16_t otherRegister;
  uint16_t idLater, idEarlier;  // the identifier at or above laterFrom, below it
  // Below laterFrom the identifier is the sensor's, read with the
  // family's register read of register 0x301E; else the FPGA's 0xFFFF.
  bool earlierReadsSensor;
  const char* tagLater;  // the time-out trace's operation, by the check made
  const char* tagEarlier;
  // The version word from which a board is of the later generation (the
  // same on every model of these boards so far).
  uint16_t laterFrom = 0x300;
};

// Line lengths of one generation by speed: at resolution 0, at another
// resolution in bin and in skip sampling; at 8 bits and above (a table of
// no rows: the 8-bit one doubled).
struct SpeedLines {
  LineTable eight[3];
  LineTable wide[3];
};

// A board's crop register: the window's coordinate divided (0: none) plus a
// constant.
struct CropField {
  uint16_t reg;
  uint8_t divisor;
  uint16_t add;
};
enum class Coord : uint8_t { kWidth, kHeight, kLeft, kTop };
struct CropRow {
  Coord from;
  CropField field;
};

// The window of a resolution on one generation: the sensor's window rows
// (none when `sensor` is false) and the board's crop; `oneTable` sends both
// in one table, else the sensor's as a table and the crop as single
// writes.
struct GenerationWindow {
  bool sensor;
  FrameCountWindow rows;  // FrameCountWindow's fields; cropMode unused
  CropRow crop[4];
  bool oneTable;
};

// The readout modes of a sensor with a second, 2 x 2 resolution: three
// rows each for the full frame, bin and skip, then the conversion-gain
// register's value by resolution and conversion gain, then one more row.
struct ReadoutModes {
  RegRow full[3], binned[3], skipped[3];
  RegRow after;
};

// Where SetCG takes the conversion gain from.
enum class CgSource : uint8_t {
  kArgument,       // the call's value
  kStored,         // the pipeline's stored setting
  kStoredIfLater,  // the stored setting on the later boards, the argument on the earlier
};

// A step of the start-up.
enum class GenStep : uint8_t {
  kPause,           // value ms
  kRequest,         // the stream request with value 1 and the sample width as index; not checked
  kRows,            // rows; the first failure ends the start-up
  kRowsUnchecked,   // rows; failures ignored
  kConversionGain,  // the conversion-gain register by the stored setting; not checked
  kModes,           // the readout modes of the resolution, then its whole window
  kWindow,          // the resolution's whole window; not checked
  kDepthRegister,   // the board's sample depth register; not checked
  kFlush,           // the frame memory flushed; not checked
  kExposure,        // the exposure of value us
  kSettle,          // the gate opened, value ms, closed, then opened unless triggers are awaited
};
struct GenStepRow {
  GenStep step;
  uint32_t value = 0;
  const RegRow* rows = nullptr;
  uint16_t count = 0;
};
template <size_t N>
constexpr GenStepRow RowsStep(const RegRow (&rows)[N], bool checked = true) {
  return {checked ? GenStep::kRows : GenStep::kRowsUnchecked, 0, rows, static_cast<uint16_t>(N)};
}
struct GenSteps {
  const GenStepRow* rows = nullptr;
  uint16_t count = 0;
  constexpr GenSteps() = default;
  template <size_t N>
  constexpr GenSteps(const GenStepRow (&table)[N]) : rows(table), count(static_cast<uint16_t>(N)) {}
};

// One generation of the board.
struct Generation {
  bool bridged;     // sensor rows through the bridge (else the family's sensor write)
  double clockMHz;  // the clock that counts exposure lines
  uint8_t shutterTopMask;
  SpeedLines lines;
  GenerationWindow windows[2];  // by resolution; a model of one resolution names one
  GenSteps start;
};

struct GenerationSensor {
  // The later board's region rule, the initial window (the rule's full size)
  // and line; its line table is the later generation's below.
  FrameCountBoardDesc board;
  RoiRule roiEarlier;
  GenerationOpen open;
  Generation earlier, later;
  // The exposure: frame length = the window's height + frameExtra (at
  // resolution 1 binnedFrame instead where not 0), then the shutter rule.
  uint16_t frameExtra;
  uint16_t binnedFrame;
  ShutterRule shutter;
  // The gain code at stepsPerDecade in register 0x3014 (and the bits above
  // the low byte in 0x3015 under the register hold when `held`).
  double gainStepsPerDecade;
  bool gainHeld;
  CgSource cg;
  uint8_t cgHigh[2], cgLow[2];  // 0x3009 by resolution
  const ReadoutModes* modes;    // null: one readout
  // The earlier boards: the sample depth in FPGA register 0x0200 (else the
  // stream request pair, as on the later ones); no version query (E_NOTIMPL);
  // the samples sent low byte first (else high bits first, as on the later
  // ones); the gate's first write ends Trigger at a failure; the window
  // writer ends with the (empty) flush.
  bool earlierDepthRegister;
  bool earlierNoVersion;
  bool earlierLittleEndian;
  bool earlierGateStops;
  bool earlierWindowFlushes;
  // The trigger-mode switch stops the frame engine around the gate on the
  // earlier boards too.
  bool earlierEngineStop;
};

// The camera running `sensor` (defined once, with the camera).
ICam* NewGenerationCamera(const GenerationSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

template <const GenerationSensor& kDescription>
inline constexpr auto GenerationFactory = DescribedModel<NewGenerationCamera, kDescription>;

// A model on the two-generation CMOS boards of group 14, from its
// description and entry (its product identifier `idIndex`), on a board of FPGA version word `version`: the
// chip where that generation's open reads it, the version word where the
// product keeps one, the sample depth by the stream request (or the earlier
// boards' register), samples high bits first where the model unpacks them,
// the bridge, the first resolution's crop and the exposure clock; the
// sensor's shutter in 0x3020 to 0x3022 as either generation stores it,
// counted back from the frame's end past the rule's start offset; on both
// generations the stream gate 0x0A00, the frames the board lets through (0
// none, n that many, 0xFFFF without end), which the start-up's settle
// leaves shut in a trigger mode and each trigger opens for its count.
template <const vantrel::group14::GenerationSensor& kSensor, const vantrel::modelrows::Model& kEntry>
constexpr SimProfile GenerationBoardProfile(uint16_t version, int idIndex = 0) {
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  constexpr bool kMono = (kRow.model.flag & vantrel::modelflag::kMono) != 0;
  const bool later = version >= kSensor.open.laterFrom;
  const vantrel::group14::Generation& g = later ? kSensor.later : kSensor.earlier;
  const vantrel::group14::GenerationOpen& o = kSensor.open;
  const uint16_t pid = kRow.pid[idIndex];
  SimProfile p = CmosBoardProfile(pid)
                     .Sensor(static_cast<uint16_t>(kRow.resTable[0].width),
                             static_cast<uint16_t>(kRow.resTable[0].height), kMono, 12)
                     .Timing(static_cast<uint32_t>(g.clockMHz * 1000 + 0.5), 0x8000, 0x4000, 0x5000);
  if (later || !o.earlierReadsSensor)
    p = p.Chip(simchip::kFpga, 0xFFFF, later ? o.idLater : o.idEarlier);
  else
    p = p.Chip(simchip::kSensor, 0x301E, o.idEarlier).SensorReadHighFirst();
  if (!o.versionFirst || !o.versionProduct || o.versionProduct == pid)
    p = p.VersionWord(o.otherProduct == pid ? o.otherRegister : o.versionRegister, version);
  p = later || !kSensor.earlierDepthRegister ? p.WideSamplesByRequest(0x22) : p.WideSamplesAt(0x0200);
  if (later || !kSensor.earlierLittleEndian) p = p.MsbSamples();
  if (g.bridged) p = p.Bridge(vantrel::cmosreg::kBridgeBase);
  const vantrel::group14::CropRow* crop = g.windows[0].crop;
  const SimShutterRule rule = {true, static_cast<uint16_t>(kSensor.shutter.startOffset)};
  return p.Crop(crop[0].field.reg, crop[1].field.reg, crop[0].field.divisor)
      .Gate(vantrel::cmosreg::kGate)
      .SensorShutter({vantrel::hold3001::reg::kShutter, 3, rule, true});
}

}  // namespace vantrel::group14
