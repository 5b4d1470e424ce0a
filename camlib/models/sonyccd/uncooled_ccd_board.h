// The description of an uncooled Sony CCD camera on the board of 32-bit
// registers of the cooled cameras (cooled_ccd_board.h): the same timing,
// gain, sensor selection and link set-up, read by a camera that reads no
// temperature, answers the board's version only when the board keeps one,
// and starts its sensor in one of several forms; cooled cameras of the same
// starts (`cooled`) share it, among them those that program a readout per
// resolution (`modes`). Its sensor (sensor/sony_ccd_sensor.cpp) reads it,
// on the board of board/sony_ccd_board.cpp.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/core/model_entry.h"
#include "models/sonyccd/cooled_ccd_board.h"

namespace vantrel {

// How the start programs the sensor.
enum class UncooledCcdStart : uint8_t {
  // The 1376 x 1040 sensor: its answer picks one of two clock words, no
  // timing table and no binning, then a run of `board.runMs` and a stop.
  kClockWord,
  // The larger sensors: the link of the row, the timing table and the frame
  // with its binning as one table, then straight into video.
  kLinkAndTiming,
  // ATR3CCD01400KMA's sensor: the reset and the sample width, each ending
  // the start when it fails, then the timing table of the sensor's answer
  // (`answerTables`), the frame, and the run of `board.runMs`.
  kAnswerTable,
  // The sensors with a readout program per resolution (`modes`): the reset,
  // the clock word and the sample width, unchecked, then the resolution's
  // readout and frame, and the run of `board.runMs`.
  kModeTable,
};

// A resolution's readout on the sensors that program each one: its timing
// rows (a failed row ends them, not the start), a row written after them on
// a USB 2.0 row only (register 0: none), and its frame.
struct CcdReadoutMode {
  ccdboard::Rows timing;
  uint16_t slowLinkRegister;
  uint32_t slowLinkValue;
  uint32_t firstLine, frame;  // lines
  uint32_t width, height;
};

struct CcdReadoutModes {
  const CcdReadoutMode* modes;  // by resolution index
  uint32_t count;
  // The speed's packed position D goes to 0x0532 and 0x055A too.
  bool fourD;
  // The speed's copies of the frame (0x1800 to 0x2200) are written at any
  // resolution, past the table with its last mode's frame; else only at a
  // resolution of the table.
  bool copiesPastModes;
  // Speeds above 1 count as speed 1 (else they stretch the line by nothing).
  bool upperSpeedsAsOne;
  // The logic version (0xFFF0, read at every start) at which the board
  // counts a whole-number pixel clock of `wholeClockMHz` (0: the version is
  // not read and the clock is the board's).
  uint32_t wholeClockVersion, wholeClockMHz;
  // The speed's copies of the line's offset and length where the board
  // takes them one clock past the frame's (0: the frame's own).
  uint32_t copyLineOffset = 0, copyLineBase = 0;
};

struct UncooledCcdBoardDesc {
  // The board's clocks, gain, sensor, timing, stretches and positions, the
  // link's set-up (kLinkAndTiming), the run (kClockWord) and the trigger's
  // pause.
  CooledCcdBoardDesc board;
  uint32_t firstLine;  // the line length before the first speed
  UncooledCcdStart start;
  // kClockWord: the clock words of the sensor's two answers (0x9928 above
  // the id, and the same with 0x1000 added to the id); whether 0x0104 = 4
  // follows the clock word; whether a failed trigger of the run ends the
  // start.
  uint32_t clockWords[2];
  bool frontEnd;
  bool runChecked;
  // The stop puts the sensor out of its run state (0x0000 = 3) first.
  bool stopResets;
  // The speed's form: the 1376 board's 20 rows (0x054F, 0x0550 and 0x04F5
  // = (b << 13) + `e0`, no 0x003A) in place of the cooled boards' 18.
  bool speedRows20;
  uint32_t e0;
  // Cooled cameras start the same ways but read the sensor's temperature,
  // choose the trigger source, take the board's version as read and (the
  // 1376 sensor's, kClockWord) know the sensor's first answer alone.
  bool cooled = false;
  // ATR3CCD01430KMA's two pulse-width-modulated outputs (I/O codes 25 to
  // 28); the camera then answers every I/O control itself.
  bool pulseOutputs = false;
  // kAnswerTable: the timing tables of the sensor's first and second answer.
  ccdboard::Rows answerTables[2] = {};
  // The speed's form of ATR3CCD01400KMA: the cooled boards' 18 rows with
  // 0x054F = A and 0x0550 = C in place of the two D rows.
  bool speedOuterPair = false;
  // kModeTable: the readouts by resolution; the speed then writes the
  // copies of the resolution's frame alone and the line's rows as a table.
  const CcdReadoutModes* modes = nullptr;
  // kModeTable: a sensor that may also answer in a second form (its whole
  // answer; 0: one form only), which picks the second clock word.
  uint32_t modeSecondAnswer = 0;
};

ICam* NewUncooledCcdBoardCamera(const UncooledCcdBoardDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                                const CamModel* model);

template <const UncooledCcdBoardDesc& kDescription>
inline constexpr auto UncooledCcdBoardFactory = DescribedModel<NewUncooledCcdBoardCamera, kDescription>;

}  // namespace vantrel
