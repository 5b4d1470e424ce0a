// The sensors behind the chip-0x1291 cooled boards' bridge
// (board/bridged_1291_board.h: the 3008 x 3008 and 6224 x 4168 lines) as
// one sensor reading a description: the window rule and the window by the
// rectangle, the high full well's one bridged write, the trigger-mode
// switch as the sensor's own trigger of the mode's count followed by the
// board's settling, the trigger counts as the board's single-frame trigger
// in the sensor's form (board/single_frame_trigger.h), the start as one
// sequence of rows and the frame memory of the window kept. A sensor's
// description names its registers on the board, its start sequence and the
// rules of its exposure, gain, line length, window and mode programs.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "host/types.h"
#include "models/boards/bridged1291_form.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"

namespace vantrel {

class Bridged1291Board;
struct ICam;
struct CamModel;
struct SensorState;
struct SingleFrameTrigger;

// Where the start writes the sample width, whose failure ends it.
enum class Bridged1291Depth : uint8_t {
  kBeforeFullwell,  // before the full well and the mode program
  kBeforeMode,      // after the full well, before the mode program
  kAfterMode,       // after the mode program
};
// Where the stream is opened (the count 0xFFFF outside trigger mode, then
// the stream register).
enum class Bridged1291Run : uint8_t {
  kStart,         // at the end of the start, the count's result not looked at
  kStartChecked,  // at the end of the start, a failing count ends it
  kStream,        // when the stream starts, a failing count ends it
};
// How the stop ends after the count 0 and the sensor's standby.
enum class Bridged1291Stop : uint8_t {
  kFan,           // the cooling block powered down, its result returned
  kFanUnchecked,  // the cooling block powered down, S_OK
  kStandby,       // nothing more, the standby's result returned
};

// The start sequence: the base rows (row by row on the first board, ending
// at a failure; one record list on the second) after the wake (`wake.reg`
// 0: none) with its pauses, the sample width where `depth` says, the full
// well, the mode program with its whole window, `afterMode` written one by
// one (nothing looked at), 10 ms, the stream where `run` says.
struct Bridged1291Start {
  RowTable base;
  RegRow wake;
  uint16_t wakeBeforeMs, wakeAfterMs;
  bool wakeChecked;  // a failing wake ends the start before the base rows
  Bridged1291Depth depth;
  RowTable afterMode;
  Bridged1291Run run;
};

// The window and line a rule works on: the line length in clocks and the
// window last set (the whole frame before the first start).
struct Bridged1291Frame {
  uint32_t line, width, height;
};

// What a sensor behind the bridge gives.
struct Bridged1291SensorDesc {
  const Bridged1291Form* form;  // the board
  RoiRule roi;
  Bridged1291Frame first;  // the line and window before the first start
  const SingleFrameTrigger* trigger;
  // The board's acquisition count, line length and the register of the
  // mode word (the crop's last), with the word of the low-noise switch
  // {normal, low noise}.
  uint16_t count, line, modeWord;
  uint16_t lowNoiseWord[2];
  // The transfer setting written after the line length (0: none) with its
  // value {8 bits, more}; the window's frame memory before the line length.
  uint16_t transfer;
  uint16_t transferValue[2];
  bool memoryBeforeLine;
  // The rules. The exposure's rows of `micros` at resolution `res`.
  RowList<7> (*exposure)(uint32_t micros, const Bridged1291Frame& f, uint32_t res, bool lowNoise);
  // The gain's rows (`hcg`: the high conversion gain in force).
  RowList<6> (*gain)(uint16_t percent, bool hcg);
  // The line length of speed `level`.
  uint32_t (*lineOf)(uint16_t level, const SensorState& s, bool lowNoise);
  RowList<4> (*blackLevel)(uint16_t level, bool highBitDepth);
  // The conversion gain's row for the gain in force (at least unity); null:
  // the bridge's switch alone.
  RegRow (*cgRow)(uint16_t gain, bool on);
  // The full-resolution table of the low-noise switch; `fullEach`: written
  // row by row, unknown rows left out (else one list).
  RowTable (*fullTable)(bool highBitDepth, bool lowNoise);
  bool fullEach;
  // The window's rows of w x h at x, y; `windowEach`: written row by row
  // (else one list).
  RowList<15> (*window)(uint8_t res, const WindowBox& box, bool lowNoise);
  bool windowEach;
  // The mode program of the resolution in force (its whole window follows).
  void (*mode)(Bridged1291Board& b, const SensorState& s, bool lowNoise);
  bool windowAgainOnDepth;  // a depth switch sets the stored window again
  Bridged1291Start start;
  Bridged1291Stop stop;
};

// The generic camera of `desc` on its bridged board, the sensor reading it.
ICam* NewBridged1291Camera(const Bridged1291SensorDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                           const CamModel* model);

}  // namespace vantrel
