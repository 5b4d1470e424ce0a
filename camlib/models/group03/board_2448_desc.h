// The description of a model on an I/O-line board of the colour 2448 x 2048
// Sony sensor (chip 0x304A): where the boards' window and bring-up differ.
// The generic camera runs it with the board of boards/board2448.h and the
// fourth board's sensor (Sensor2448, board_2448.cpp) or the fifth board's
// (Sensor10030, board_10030.cpp). Description data only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/boards/board2448.h"
#include "models/boards/io_board.h"
#include "models/core/catalogue_model.h"
#include "models/core/model_entry.h"
#include "models/sensor/sensor_2448_map.h"
#include "models/sonycmos/sony_bulk_sensor.h"

namespace vantrel {

namespace board2448 {

constexpr double kLineClockMHz = 74.25;  // the sensor's lines

// The sensor's registers, named in its description.
namespace sensor = sensor2448;

// The sensor program: 186 records, of which these are known; the 180
// between them are not and are never sent.
inline constexpr BulkRecord kProgram[] = {
    BridgeRecord(0x0201, 0xC0), BridgeRecord(0x0F02, 0x6E), BridgeRecord(0x0F04, 0xE3), BridgeRecord(0x1004, 0x9D),
    BulkUnknown(180),           BridgeRecord(0x0FE7, 0x01), BridgeRecord(0x03EA, 0x00),
};
inline constexpr BulkRecord kClockSetup[] = {BridgeRecord(0x0289, 0x16), BridgeRecord(0x028A, 0x00),
                                             BridgeRecord(0x028B, 0x16), BridgeRecord(0x028C, 0x00), BulkPause(10)};

// The set-up's sensor rows {register, value}, with the bring-up mode
// (sensor::kSetupMode) and the board's level (sensor::kSetupLevel) in their
// places between them.
inline constexpr uint16_t kSetupModes[][2] = {
    {0x0205, 0x10}, {0x020B, 0x00}, {0x020D, 0x00}, {0x020C, 0x01}, {0x0216, 0x01}};
inline constexpr uint16_t kSetupLevels[][2] = {
    {0x0219, 0x00}, {0x021B, 0x00}, {0x021C, 0x10}, {0x029E, 0x0A}, {0x02A0, 0x08}};
inline constexpr uint16_t kSetupTail[][2] = {{0x0455, 0x00}, {0x0412, 0x08}, {0x0236, 0xC0}, {0x02AF, 0x0E}};

// The colour data of the sensor and its 2048 x 1536 kin.
inline constexpr modelrows::ColourData kColour = {
    {456, 256, 493}, {1.23785, -0.25444, 0.016588, -0.284764, 1.44, -0.155237, 0.109099, -0.611869, 1.50277}};
}  // namespace board2448

struct Board2448Desc {
  uint16_t binnedLeftBias;  // the binned crop's left: (x + bias) / 4
  uint16_t binnedTop;       // the binned crop's top: y + this
  uint16_t fullTop;         // the full readout's board top
  uint8_t setup0454;        // sensor 0x0454 of the bring-up
  bool generations;         // boards from version 100 on take a newer path
};

// The generic camera running `desc` on the fourth board or the fifth (defined
// once, each with its sensor).
ICam* NewBoard2448Camera(const Board2448Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model);
ICam* NewBoard10030Camera(const Board2448Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

// The catalogue factories of a model that is its description: on the fourth
// board, on the fifth.
template <const Board2448Desc& kDescription>
inline constexpr auto Board2448Factory = DescribedModel<NewBoard2448Camera, kDescription>;
template <const Board2448Desc& kDescription>
inline constexpr auto Board10030Factory = DescribedModel<NewBoard10030Camera, kDescription>;

}  // namespace vantrel

namespace vantrel::group03 {

constexpr vantrel::SimLines Board2448Lines() {
  namespace sensor = vantrel::board2448::sensor;
  return {static_cast<uint32_t>(vantrel::board2448::kLineClockMHz * 1000 + 0.5), sensor::kLineLength,
          sensor::kLineLengthBytes, sensor::kFrameLength, sensor::kFrameLengthBytes};
}

}  // namespace vantrel::group03
