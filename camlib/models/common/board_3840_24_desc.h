// The description of a camera of the 3840 x 2160 Sony sensor of 2.9 um
// pixels (chip 0x585A, bulk target 0x0134) on the I/O-line board whose
// sensor, lines, frame rates and I/O timing all run on one 24 MHz clock:
// its crop origins, its analogue set as far as it is known and the board's
// revision. The generic USB camera with the board and sensor of
// board_3840_24.cpp runs it. Description data only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/catalogue.h"
#include "models/boards/board27_map.h"
#include "models/common/io_cg_sensor.h"
#include "models/core/model_entry.h"
#include "models/sonycmos/sony_bulk_sensor.h"

namespace vantrel {
namespace board3840at24 {

constexpr uint16_t kTarget = 0x0134;
constexpr uint32_t kClockMHz = 24;  // the sensor's lines, the frame rates and the I/O ticks
constexpr BulkRecord S(uint16_t reg, uint8_t value) { return {kTarget, reg, value}; }

// The board's registers (beside the I/O-line boards' ioboard:: names).
namespace reg {
using board27::kCropWidth, board27::kCropHeight, board27::kCropLeft, board27::kCropTop;
using board27::kReadoutMode;
constexpr uint16_t kIspTiming = 0x1F0B;
constexpr uint16_t kThermometer = 0x1F09;
constexpr uint16_t kHeater = 0x4D00;
constexpr uint16_t kBitRange = 0x5900;
constexpr uint16_t kOemLow = 0xF500, kOemHigh = 0xF700;  // the OEM identifier's words
constexpr uint16_t kFpgaVersion = 0xFE00;
}  // namespace reg

// The sensor's registers.
namespace sensor {
constexpr uint16_t kStandby = 0x3000;  // 1 standby, 0 operating
constexpr uint16_t kHold = 0x3001;
constexpr uint16_t kMasterStart = 0x3002;
constexpr uint16_t kGain = 0x306C;           // 2 bytes
constexpr uint16_t kGainOfRecords = 0x3070;  // 2 bytes, on the revision of bulk records
}  // namespace sensor

// The revision of chip 0x678E that takes every list as bulk records.
constexpr uint16_t kRecordsChipId = 0x678E;

// The board's crop origin rows: at full resolution 0x0B00 = `fullTop` and
// 0x0A00 = `fullLeft` (a later cooled board starts its crop further in);
// binned 0x0B00 = the window's row + `binnedTop`.
struct Crop {
  uint16_t fullTop;
  uint16_t binnedTop;
  uint16_t fullLeft = 8;
};

// The sensor read in full and binned 2 x 2.
inline constexpr ResolutionRow kResolutions[] = {{3840, 2160, 44, 1, 1}, {1920, 1080, 60, 2, 1}};

constexpr uint16_t kChipId = 0x585A;
constexpr uint32_t kFullWidth = 3840;
constexpr SonyBulkSensor kSensor = {kTarget, 304, 372, true, true, false, 240, 2160, 1};

// The first records after the standby: the sensor's clock set-up.
inline constexpr BulkRecord kClockRows[] = {S(0x3014, 0x04), S(0x3015, 0x03)};

// The readout rows: {register, full resolution, binned}.
inline constexpr uint16_t kModeRows[19][3] = {
    {0x3018, 0x14, 0x10}, {0x301B, 0x00, 0x01}, {0x3022, 0x02, 0x02}, {0x3023, 0x01, 0x01}, {0x3040, 0x03, 0x03},
    {0x30A4, 0xA0, 0xA0}, {0x30A6, 0x0F, 0x0F}, {0x30D5, 0x04, 0x02}, {0x3930, 0x0C, 0x0C}, {0x3931, 0x01, 0x01},
    {0x3A4C, 0x39, 0x39}, {0x3A4D, 0x01, 0x01}, {0x3A4E, 0x14, 0x14}, {0x3A50, 0x48, 0x48}, {0x3A51, 0x01, 0x01},
    {0x3E10, 0x10, 0x10}, {0x4231, 0x08, 0x08}, {0x493C, 0x23, 0x23}, {0x4940, 0x23, 0x23}};

// The board's line times and shortest frames; binned, the shortest frame is
// 2250 lines whatever the window.
constexpr IoCgBoardDesc kBoardDesc = {{kClockMHz, 240000000, kClockMHz, 6, 6},
                                      {{240, 480}, {179, 179}},
                                      {2700, 1342},
                                      {1, 0},
                                      {90, 2250},
                                      {8, 0},
                                      {0, 0},  // the window writers crop by the description
                                      48,
                                      false};
// The shortest frame and the line length at full bandwidth before the
// first bandwidth.
constexpr uint32_t kFirstMinFrame = 2250, kFirstBaseLine = 240;

// The sequencer keeps 8 lines beyond a long exposure, its frame in 20 bits.
constexpr boardio::Clocks kSequencerClocks = {kClockMHz, 240000000, kClockMHz, 8, 8};
constexpr uint32_t kSequencerLongestFrame = 0xFFFFF;

}  // namespace board3840at24

// The later cooled cameras of the board (ATR3CMOS08290KMC, ATR3CMOS08290KPG).
namespace cooled3840at24 {

using board3840at24::S;

// The readout rows: {register, full resolution, binned}.
inline constexpr uint16_t kModeRows[19][3] = {
    {0x3018, 0x14, 0x10}, {0x301B, 0x00, 0x01}, {0x3022, 0x02, 0x00}, {0x3023, 0x01, 0x01}, {0x3040, 0x03, 0x03},
    {0x30A4, 0xA0, 0xA0}, {0x30A6, 0x0F, 0x0F}, {0x30D5, 0x04, 0x02}, {0x3930, 0x0C, 0x66}, {0x3931, 0x01, 0x00},
    {0x3A4C, 0x39, 0x39}, {0x3A4D, 0x01, 0x01}, {0x3A4E, 0x14, 0x14}, {0x3A50, 0x48, 0x48}, {0x3A51, 0x01, 0x01},
    {0x3E10, 0x10, 0x10}, {0x4231, 0x08, 0x18}, {0x493C, 0x23, 0x23}, {0x4940, 0x23, 0x23}};

// Out of standby.
inline constexpr BulkRecord kRunning[] = {S(0x3020, 0x01), S(0x3000, 0x00)};

}  // namespace cooled3840at24

// The forms of the revision of chip 0x678E that takes every list as bulk
// records: its readout rows of each resolution, its out-of-standby list
// (the start-up's black level among it) and the words of its list of
// pipeline words (none: the empty list). Its analogue set goes before the
// clock rows, the colour processing is set up at every start even on a
// monochrome camera, the frame memory learns the frame's packets, the
// board's thermometer serves from firmware 1024, 0x0A00 is 1 at full
// resolution and the gain sits in 0x3070/0x3071.
struct Board3840At24Records {
  const BulkRecord* fullRows;
  const BulkRecord* binnedRows;
  uint16_t modeCount;
  const BulkRecord* running;
  uint16_t runningCount;
  uint16_t wordCount;
};

struct Board3840At24Desc {
  board3840at24::Crop crop;
  const BulkRecord* analogue;  // the analogue set of the start-up
  uint16_t analogueCount;
  // The on-board processor set up at every start; a monochrome camera
  // pauses inside the sensor's last list instead.
  bool colour;
  // The board revision whose firmware version decides the frame memory's
  // packet form (per row, per frame from 1026), the thermometer (the
  // family's board thermometer, its own from 1024) and, monochrome, the bit
  // range kept in the board (reported from 1029); its stills are taken at
  // the preview's resolution as it streams.
  bool firmwareForms;
  // The revision without the bulk record request: its lists go as pair
  // lists (sensor rows through the I2C bulk request, board rows as a board
  // pair list, waits on the host), its start-up's first board writes as a
  // host table and its clock rows one by one.
  bool pairLists = false;
  // The open reads the OEM identifier after the version byte.
  bool readsOem = true;
  // A restart whose step fails still lets the held stream go before it
  // reports the failure.
  bool restartReleases = false;
  // The revision of bulk records (none: the chip 0x585A boards).
  const Board3840At24Records* records = nullptr;
};

// The family camera running `desc` (defined once, with the camera).
ICam* NewBoard3840At24Camera(const Board3840At24Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                             const CamModel* model);

// The catalogue factory of a model that is its description.
template <const Board3840At24Desc& kDescription>
constexpr auto Board3840At24Factory = DescribedModel<NewBoard3840At24Camera, kDescription>;

}  // namespace vantrel
