// The description of a sensor on the CMOS boards that count the frames they
// let out (board 0x0A00), keep them in frame memory and reach the sensor
// through their bridge registers (models/boards/frame_count_board.h): the
// board's line lengths and chip, the sensor's shutter, gain, black level,
// conversion gain, thermometer and window registers with their encodings,
// its start-up programs and its standby. The generic CMOS camera runs it
// with a sensor that reads it (common/frame_count_camera.cpp). Data types
// and pure rules only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/boards/frame_count_board.h"
#include "models/cmos/cmos_sensor.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/core/sim_boards.h"
#include "models/sonycmos/sony_bridge.h"

namespace vantrel {

// The frame-memory switch (0 in real time) and the size of a `width` x
// `height` window in 4-pixel words, as the frame-counting board takes them
// before each line length.
inline RowList<4> FrameSizeRows(uint16_t width, uint16_t height, bool realtime) {
  const uint32_t words = uint32_t{static_cast<uint16_t>(width / 4)} * height;
  return RowList<4>(RegRow{framecountreg::kFrameMemory, static_cast<uint16_t>(realtime ? 0 : 1)},
                    RegRow{framecountreg::kFrameSizeLow, static_cast<uint16_t>(words & 0x1F)},
                    RegRow{framecountreg::kFrameSizeMid, static_cast<uint16_t>((words >> 5) & 0xFFFF)},
                    RegRow{framecountreg::kFrameSizeHigh, static_cast<uint16_t>(words >> 21)});
}

// How exposure time becomes lines: a named rule of the closed set.
enum class LineRounding : uint8_t {
  kNearest,  // ExposureLines: trunc(t x clock / L + 0.5) in double precision
  kHalfUp,   // LinesHalfUp: (t x clock + floor(L / 2)) / L in 64-bit integers, whole MHz
};
// Lines of `timeUs` at `clockMHz` with lines of `lineLength` clocks under
// `rule` (0 when the count does not fit 32 bits or there is no line).
inline uint32_t LinesOf(LineRounding rule, uint32_t timeUs, double clockMHz, int32_t lineLength) {
  if (rule == LineRounding::kHalfUp) return LinesHalfUp(timeUs, static_cast<uint32_t>(clockMHz), lineLength);
  return ExposureLines(timeUs, clockMHz, lineLength);
}

// How the gain code reaches the sensor.
enum class GainWrite : uint8_t {
  kSingle,           // one bridged write of the code's low byte and all above it
  kHeld,             // held, low byte then the masked high byte, ending at a failure
  kHeldEachRelease,  // held rows each written, then the release alone, whose result counts
};

struct FrameCountGain {
  GainWrite write;
  uint16_t reg;
  double stepsPerDecade;
  uint8_t topMask;  // the high byte's field (held forms)
};

// A sensor window register: the value plus `add`, its high byte masked.
struct WindowField {
  uint16_t reg;
  uint16_t add;
  uint8_t topMask;
};

// The sensor's window rows, the board's crop mode beside them.
struct FrameCountWindow {
  RegRow lead;        // written first (register 0: none)
  bool columnsFirst;  // left, top, width, height; else top, height, left, width
  WindowField top, height, left, width;
  uint16_t cropMode;
};

// The thermometer behind a latch register, read in two board registers:
// its low byte, then what lies above it.
struct SensorThermometer {
  uint16_t latch;
  uint16_t low, high;
};

// What lies between the start-up's two programs.
enum class BetweenPrograms : uint8_t {
  kStandby,       // the sensor put in standby again (the depth request went first)
  kDepthRequest,  // the board's sample width
};

struct FrameCountSensor {
  FrameCountBoardDesc board;
  double clockMHz;
  LineRounding rounding;
  uint32_t frameMargin;  // frame length = window height + margin while the exposure fits
  ShutterRule shutter;
  uint16_t hold;  // the sensor's register holding a group of writes
  uint16_t shutterRegister;
  uint8_t shutterBytes;
  uint8_t shutterTopMask;
  FrameCountGain gain;
  uint16_t blackLevelRegister;  // two registers (0: none); the level at 12 bits
  uint8_t blackLevelTopMask;
  uint16_t cgRegister;  // 0: none
  uint8_t cgHigh, cgLow;
  const SensorThermometer* thermometer;  // null: none
  bool halfMsGuide;                      // guide pulses counted in half milliseconds
  FrameCountWindow window;
  uint16_t standbyRegister;  // the sensor's operating mode: 1 standby, 0 operating
  // The start-up: the sample width asked for first unless between the
  // programs; `before` (failures ignored), program A, what lies between,
  // program B (each ends the start-up at a failure), the conversion gain
  // when there is one, then the output started.
  RegProgram before;
  RegProgram programA;
  BetweenPrograms between;
  RegProgram programB;
  bool runAtWake;  // the output let run as soon as the sensor wakes
  uint32_t startExposureUs;
  // The standby: the output stopped first, or not; then these rows.
  bool stopOutputAtStandby;
  RegProgram standby;
};

// A model: its board, as the generic camera's CMOS board, and its sensor's
// description.
struct FrameCountDescription {
  const CmosBoardDesc* board;
  const FrameCountSensor* sensor;
};
template <const FrameCountSensor& kSensor>
inline constexpr IdPoll kFrameCountChipPoll = FrameCountChipPoll(kSensor.board.chipId);
template <const FrameCountSensor& kSensor>
inline constexpr CmosBoardDesc kFrameCountCmosBoard = FrameCountCmosBoard(kFrameCountChipPoll<kSensor>,
                                                                          kSensor.halfMsGuide);
template <const FrameCountSensor& kSensor>
inline constexpr FrameCountDescription kFrameCountDescription = {&kFrameCountCmosBoard<kSensor>, &kSensor};

// The generic CMOS camera on the model's board running its sensor (defined
// once, in common/frame_count_camera.cpp).
ICam* NewFrameCountCamera(const FrameCountDescription& model, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* row);

// The catalogue factory of a model that is its description.
template <const FrameCountSensor& kDescription>
inline constexpr auto FrameCountFactory = DescribedModel<NewFrameCountCamera, kFrameCountDescription<kDescription>>;

// A model on the frame-counting CMOS boards, from its description and
// catalogue entry: the chip in FPGA register 0xFFFF, version word 0x101,
// 12-bit samples switched by the board's request, the sensor behind the
// bridge, the board's crop, the frame count in 0x0A00 gating the stream (0
// holds it, n lets out n frames, 0xFFFF runs) and its line clock; the
// description's shutter registers as the bridge stores them, counted back
// from the frame's end past the rule's start offset.
template <const vantrel::FrameCountSensor& kSensor, const vantrel::modelrows::Model& kEntry>
constexpr SimProfile FrameCountBoardProfile() {
  namespace reg = vantrel::framecountreg;
  namespace cmosreg = vantrel::cmosreg;
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  constexpr bool kMono = (kRow.model.flag & vantrel::modelflag::kMono) != 0;
  return CmosBoardProfile(kRow.pid[0])
      .Chip(simchip::kFpga, reg::kChipId, kSensor.board.chipId)
      .VersionWord(reg::kFpgaVersion, 0x101)
      .Sensor(static_cast<uint16_t>(kRow.resTable[0].width), static_cast<uint16_t>(kRow.resTable[0].height), kMono, 12)
      .WideSamplesByRequest(reg::kDepthRequest)
      .Bridge(cmosreg::kBridgeBase)
      .Crop(reg::kCropWidth, reg::kCropHeight, 4)
      .Gate(cmosreg::kGate)
      .Timing(static_cast<uint32_t>(kSensor.clockMHz * 1000 + 0.5), cmosreg::kLineLength, cmosreg::kFrameLengthHigh,
              cmosreg::kFrameLengthLow)
      .SensorShutter({kSensor.shutterRegister,
                      kSensor.shutterBytes,
                      {true, static_cast<uint16_t>(kSensor.shutter.startOffset)},
                      true});
}

}  // namespace vantrel
