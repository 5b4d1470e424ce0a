// The boards of the 2048-column sensor of chip 0x1200 that train their link
// to the sensor at every start (MTR3CMOS04160KPA's and ITCMOS04190KMA's):
// the sensor behind the board's bridge registers (0x1000 + n), lines of 534
// ticks of 50 MHz, the frame memory at 0x5000-0x5800 flushed through
// 0xE800, the frames held back for triggers, many regions read as row
// bands counted from the sensor's bottom edge. The boards differ in where
// their timing registers sit, how a single window is told to them and a
// few policies; the camera reading this description (trained_1200.cpp) is
// compiled once. Description data only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/io_board.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"

namespace vantrel {

struct Trained1200Desc {
  SonyIoSensor sensor;
  uint32_t columns, rows;  // the sensor's whole frame; bands count from its bottom edge
  // The board's registers that differ between the boards.
  uint16_t train, trainRetry;     // the training's strobe and the restart before a retry
  uint16_t apply;                 // takes the timing written before it
  uint16_t release;               // 0xFFFF free-running, 0 armed, 1 or n frames per trigger
  uint16_t frameRows;             // the readout's rows + 12
  uint16_t extraLines, linesLow;  // the frame's lines past its shortest; the exposure's low word
  uint16_t sequencerTailHigh, sequencerTailLow;
  // The exposure's tail counted from these lines, its frame from the
  // window's rows (0: both from the bandwidth's shortest frame).
  uint32_t exposureTailBase;
  // The sensor's set-up before the training.
  const RegRow* setUp;
  uint8_t setUpCount;
  // The single window: the later board takes the sensor's window rows
  // (0x1F00-0x1F02) and the window as one band; the earlier one its crop's
  // top, a left edge 4 columns in, its window bottom in 0x8500 and readout
  // rows in 0x8600-0x8701.
  bool windowAsBand;
  bool sortBands;        // the regions sorted by descending top before the band list
  bool columnModeByRes;  // 0x8400 takes the resolution (else 0)
  bool ispSetup;         // the board processor set up at the end of the start
  // The USB 2.0 row's frame: the shortest frame by resolution (0: the
  // window's), or the rate limit by the link's bytes a second (0: none; a
  // half at 16 bits), in 0.1 frames a second of window rows x 2048.
  uint32_t slowFrame[2];
  uint32_t slowRateBytes;
  bool hdrDefaults;       // the EEPROM's HDR defaults read at open, then the version word (not in the open's check)
  bool pauseHoldsFrames;  // a pause holds the frames on the board (else the pause request)
  bool filters;           // sharpening, denoise and the HDR threshold on the board
  bool gainFloor10;       // the gain codes start at 10 (up to 136 %), else the whole table from 0
  uint32_t caps;          // the capability word's board part
};

ICam* NewTrained1200Camera(const Trained1200Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                           const CamModel* model);

template <const Trained1200Desc& kDescription>
inline constexpr auto Trained1200Factory = DescribedModel<NewTrained1200Camera, kDescription>;

}  // namespace vantrel
