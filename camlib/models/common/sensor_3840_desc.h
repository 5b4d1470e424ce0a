// The description of a model on the monochrome 3840 x 2160 Sony sensor
// (bulk target 0x0134) on a board that times frames from the window alone:
// its window rules and its third start-up program as far as it is known.
// The family camera (Sensor3840MonoCamera, compiled once) runs it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/core/model_entry.h"
#include "models/sonycmos/sony_bulk_sensor.h"

namespace vantrel {

namespace sensor3840mono {

// The sensor's own registers beside the shared ones (sonyreg), two bytes
// each, low first: the gain (0.3 dB steps, 9 bits), the black level (9
// bits) and the full readout's window: first column, columns, first row
// and rows.
inline constexpr uint16_t kGain = 0x3090, kBlackLevel = 0x30E2;
inline constexpr uint16_t kFirstColumn = 0x3040, kColumns = 0x3042, kFirstRow = 0x3044, kRows = 0x3046;

// The boards that time frames from the window alone count lines in clocks
// of this rate.
inline constexpr double kLineClockMHz = 24.0079;

// The sensor's target in the bulk lists.
inline constexpr uint16_t kTarget = 0x0134;
// The board's chip check: its identifier (0x715C) in board register 0xFF00.
inline constexpr uint16_t kChipRegister = 0xFF00, kChipId = 0x715C;

// The first and second start-up programs.
inline constexpr BulkRecord kProgramA[] = {
    {kTarget, 0x3002, 0x01}, {kTarget, 0x3003, 0x01}, {kTarget, 0x3030, 0x00}, Board(bulkreg::kGainMode, 0)};
inline constexpr BulkRecord kProgramB[] = {
    {kTarget, 0x3008, 0x54}, {kTarget, 0x3009, 0x00}, {kTarget, 0x300A, 0x3B}, {kTarget, 0x300B, 0x00},
    {kTarget, 0x3033, 0x08}, {kTarget, 0x3115, 0x00}, {kTarget, 0x3116, 0x23}, {kTarget, 0x3118, 0xB4},
    {kTarget, 0x3119, 0x00}, {kTarget, 0x311A, 0xFC}, {kTarget, 0x311B, 0x00}, {kTarget, 0x311E, 0x23},
    {kTarget, 0x4004, 0x00}, {kTarget, 0x4005, 0x06}, {kTarget, 0x400C, 0x01}, {kTarget, 0x4074, 0x00}};

// The readout records: full resolution, then binned 2 x 2.
inline constexpr uint16_t kModes[2][10][2] = {{{0x301C, 0x04},
                                               {0x3020, 0x00},
                                               {0x3021, 0x00},
                                               {0x3022, 0x00},
                                               {0x30D9, 0x06},
                                               {0x30DA, 0x02},
                                               {0x3031, 0x01},
                                               {0x3032, 0x01},
                                               {0x3701, 0x03},
                                               {0x4001, 0x03}},
                                              {{0x301C, 0x00},
                                               {0x3020, 0x00},
                                               {0x3021, 0x00},
                                               {0x3022, 0x01},
                                               {0x3031, 0x00},
                                               {0x3032, 0x01},
                                               {0x3701, 0x03},
                                               {0x4001, 0x03},
                                               {0x30D9, 0x06},
                                               {0x30DA, 0x02}}};

}  // namespace sensor3840mono

// The third start-up program: 117 records from 0x32D4 to 0x4029, of which
// these are known (a board whose documentation names more rows has its own).
constexpr BulkRecord kSensor3840ProgramC[] = {{0x0134, 0x32D4, 0x21}, BulkUnknown(115), {0x0134, 0x4029, 0x00}};

struct Sensor3840Desc {
  SonyBulkSensor sensor;
  const BulkRecord* programC;
  size_t programCount;
};

// The family camera running `desc` (defined once, with the camera).
ICam* NewSensor3840Camera(const Sensor3840Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

// The catalogue factory of a model that is its description.
template <const Sensor3840Desc& kDescription>
inline constexpr auto Sensor3840Factory = DescribedModel<NewSensor3840Camera, kDescription>;

}  // namespace vantrel
