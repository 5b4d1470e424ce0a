// The sensor side of the cameras of the 3840 x 2160 Sony sensor of 2.9 um
// pixels on the 24 MHz I/O-line board (boards/board3840_24.h, which holds
// a camera's description: its crop origins, its analogue set as far as it
// is known and the board's revision): the sensor's registers, its
// resolutions and readout rows and the board's timing as the sensor reads
// it. The generic USB camera with the board of board/board_3840_24_board
// and the sensor of board_3840_24.cpp runs it. Description data only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/catalogue.h"
#include "models/boards/board3840_24.h"
#include "models/common/io_cg_sensor.h"
#include "models/core/model_entry.h"
#include "models/sonycmos/sony_bulk_sensor.h"

namespace vantrel {
namespace board3840at24 {

// The sensor's registers.
namespace sensor {
constexpr uint16_t kStandby = 0x3000;  // 1 standby, 0 operating
constexpr uint16_t kHold = 0x3001;
constexpr uint16_t kMasterStart = 0x3002;
constexpr uint16_t kGain = 0x306C;           // 2 bytes
constexpr uint16_t kGainOfRecords = 0x3070;  // 2 bytes, on the revision of bulk records
}  // namespace sensor

// The sensor read in full and binned 2 x 2.
inline constexpr ResolutionRow kResolutions[] = {{3840, 2160, 44, 1, 1}, {1920, 1080, 60, 2, 1}};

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

// The family camera running `desc` (defined once, with the camera).
ICam* NewBoard3840At24Camera(const Board3840At24Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                             const CamModel* model);

// The catalogue factory of a model that is its description.
template <const Board3840At24Desc& kDescription>
inline constexpr auto Board3840At24Factory = DescribedModel<NewBoard3840At24Camera, kDescription>;

}  // namespace vantrel
