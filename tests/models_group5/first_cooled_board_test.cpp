// The cooling bodies of the first cooled board revision, called on a
// simulated Sony-sensor board: the TEC block behind the power switch 0x2700
// (a failing write reported, the TEC then left unpowered), the fan, the
// target, the real-time switch and the temperature whose converter is woken
// while the TEC is unpowered.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "models/common/first_cooled_board.h"
#include "support/sony_bulk_camera.h"
#include "vantrel_sim.h"

namespace vantrel::test {
namespace first_cooled_board_test {

namespace fc = firstcooled;
using sony::Rows;

// A simulated Sony-sensor board of the bulk-list family.
constexpr uint16_t kBoard = 0x15CE;

struct BodyCase {
  const char* name;
  uint8_t powered;     // the power switch before the call
  uint16_t failing;    // a register whose writes fail, or 0
  uint32_t failCount;  // ... that many times
  std::function<HRESULT(CSonyCmos&)> call;
  bool fails;  // the call reports a failure
  uint8_t poweredAfter;
  Rows rows;
};

// Pauses: 20 ms before and 100 ms after each write of the power switch.
const std::vector<BodyCase> kCases = {
    {"TecOn",
     0,
     0,
     0,
     [](CSonyCmos& c) { return poweredcooling::SetTec(c, true, fc::kTec); },
     false,
     1,
     {{'P', 0, 20},
      {'B', 0x2700, 0},
      {'P', 0, 120},
      {'B', 0xB000, 0},
      {'P', 0, 20},
      {'B', 0xD000, 0},
      {'P', 0, 20},
      {'B', 0xA000, 0x30},
      {'P', 0, 40},
      {'B', 0x2700, 1}}},
    {"TecOff",
     1,
     0,
     0,
     [](CSonyCmos& c) { return poweredcooling::SetTec(c, false, fc::kTec); },
     false,
     0,
     {{'P', 0, 20}, {'B', 0x2700, 0}, {'P', 0, 120}, {'B', 0xF000, 0}}},
    // The drive's set-up fails: its failure is returned, the TEC stays off.
    {"TecOnDriveFails",
     0,
     0xD000,
     1,
     [](CSonyCmos& c) { return poweredcooling::SetTec(c, true, fc::kTec); },
     true,
     0,
     {{'B', 0x2700, 0}, {'B', 0xB000, 0}}},
    // The power-up itself fails: reported, and the switch is not left on.
    {"TecPowerUpFails",
     0,
     0x2700,
     1,
     [](CSonyCmos& c) { return poweredcooling::SetTec(c, true, fc::kTec); },
     true,
     0,
     {}},
    {"FanOn", 1, 0, 0, [](CSonyCmos& c) { return fc::SetFan(c, 1); }, false, 1, {{'P', 0, 20}, {'B', 0xB000, 0}}},
    {"FanOff",
     1,
     0,
     0,
     [](CSonyCmos& c) { return fc::SetFan(c, 0); },
     false,
     0,
     {{'P', 0, 40}, {'B', 0x2700, 0}, {'P', 0, 120}, {'B', 0xE000, 0}, {'P', 0, 20}, {'B', 0xF000, 0}}},
    {"TargetBelowZero",
     0,
     0,
     0,
     [](CSonyCmos& c) { return fc::SetTecTarget(c, -100); },
     false,
     0,
     {{'P', 0, 20}, {'B', 0x2600, 0xFF9C}}},
    {"Realtime", 0, 0, 0, [](CSonyCmos& c) { return fc::SetRealtime(c, 1); }, false, 0, {{'B', 0xB600, 1}}},
    // The heater switched off at a register of its own; a failing
    // switch-off is reported.
    {"HeatOff", 0, 0, 0, [](CSonyCmos& c) { return fc::SetSplitHeat(c, 0); }, false, 0, {{'B', 0x2500, 0}}},
    {"HeatOffFails", 0, 0x2500, 1, [](CSonyCmos& c) { return fc::SetSplitHeat(c, 0); }, true, 0, {}},
    {"HeatLevel2",
     0,
     0,
     0,
     [](CSonyCmos& c) { return fc::SetSplitHeat(c, 2); },
     false,
     0,
     {{'B', 0x4700, 250}, {'B', 0x4500, 1}}},
    {"HeatAboveLevel4",
     0,
     0,
     0,
     [](CSonyCmos& c) { return fc::SetSplitHeat(c, 9); },
     false,
     0,
     {{'B', 0x4700, 350}, {'B', 0x4500, 1}}},
};

TEST(FirstCooledBoard, Bodies) {
  CmosCamera cam(kBoard);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  auto* board = dynamic_cast<CSonyCmos*>(&cam.Dev());
  ASSERT_NE(nullptr, board);
  for (const BodyCase& c : kCases) {
    SCOPED_TRACE(c.name);
    board->powerSwitch = c.powered;
    cam.Clear();
    if (c.failing) vsim_fault(cam.id, VSIM_FAULT_CONTROL_AT, c.failing, c.failCount);
    const HRESULT hr = c.call(*board);
    EXPECT_EQ(c.fails, hr < 0) << std::hex << hr;
    EXPECT_EQ(c.poweredAfter, board->powerSwitch);
    std::vector<StampedRow> rows = SonyWrites(cam);
    if (c.failing) {
      // Only the writes that went through, without their pauses.
      Rows plain;
      for (const sony::Row& r : c.rows)
        if (r.kind != 'P') plain.push_back(r);
      ExpectRows(rows, plain);
    } else {
      ExpectRows(rows, c.rows);
    }
  }
}

// The reading: the converter woken by two writes 1 ms apart while the TEC
// is unpowered (a failing wake-up does not stop the reading), tenths as the
// signed register value, E_FAIL at -2730.0 degrees and below with the
// output untouched. This board's register keeps what was written last, so
// a woken reading is the wake-up's 0.
TEST(FirstCooledBoard, Temperature) {
  const Rows kWake = {{'B', 0x6000, 0}, {'P', 0, 1}, {'B', 0x6000, 0}};
  const struct {
    const char* name;
    uint8_t powered;
    uint16_t raw;
    uint16_t failing;
    HRESULT want;
    int16_t tenths;
    Rows rows;
  } cases[] = {
      {"Asleep", 0, 0xFF38, 0, S_OK, 0, kWake},
      {"Negative", 1, 0xFF38, 0, S_OK, -200, {}},
      {"Powered", 1, 0x00FA, 0, S_OK, 250, {}},
      {"LowestValid", 1, 0x958C, 0, S_OK, -27252, {}},
      {"AbsoluteZero", 1, 0x955C, 0, E_FAIL, 77, {}},
      {"WakeFails", 0, 0x0064, 0x6000, S_OK, 100, {}},  // the first write fails: no second
  };
  CmosCamera cam(kBoard);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  auto* board = dynamic_cast<CSonyCmos*>(&cam.Dev());
  ASSERT_NE(nullptr, board);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    board->powerSwitch = c.powered;
    cam.Clear();
    if (c.failing) vsim_fault(cam.id, VSIM_FAULT_CONTROL_AT, c.failing, 1);
    int16_t tenths = 77;
    vsim_set_register(cam.id, 0x6000, c.raw);
    EXPECT_EQ(c.want, fc::Temperature(*board, &tenths));
    EXPECT_EQ(c.tenths, tenths);
    ExpectRows(SonyWrites(cam), c.rows);
  }
}

}  // namespace first_cooled_board_test
}  // namespace vantrel::test
