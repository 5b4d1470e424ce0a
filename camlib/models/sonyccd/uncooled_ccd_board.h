// The description of an uncooled Sony CCD camera on the board of 32-bit
// registers of the cooled cameras (cooled_ccd_board.h): the same timing,
// gain, sensor selection and link set-up, read by a camera that reads no
// temperature, answers the board's version only when the board keeps one,
// and starts its sensor in one of two forms; the cooled cameras of the 1376
// sensor's start (`cooled`) share it. The family camera
// (UncooledCcdBoardCamera, sonyccd/uncooled_ccd_board.cpp, compiled once)
// reads it.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/common/model_entry.h"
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
  // The cooled cameras of the 1376 sensor start the same way (kClockWord)
  // but read the sensor's temperature, choose the trigger source, take the
  // board's version as read and know the sensor's first answer alone.
  bool cooled = false;
};

ICam* NewUncooledCcdBoardCamera(const UncooledCcdBoardDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                                const CamModel* model);

template <const UncooledCcdBoardDesc& kDescription>
constexpr auto UncooledCcdBoardFactory = DescribedModel<NewUncooledCcdBoardCamera, kDescription>;

}  // namespace vantrel
