// The checks of the models' writes that read more than a transcript row
// holds (a request's index, a query's answer over several cameras); the
// rest of each model's writes are tables (the *_writes_test.cpp files).
#include "bridge_board_writes.h"

namespace vantrel::test {
namespace {

// A guide pulse of 100 ms to the east on SCMOS00390KMA: request 0x83, twice
// the duration as value 200 / 30 and index 200 mod 30.
TEST(Scmos00390kmaWrites, GuidePulse) {
  CmosCamera cam(0x1541);
  Started(cam);
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().ST4PlusGuide(1, 100));
  std::vector<VsimRecord> pulses;
  for (const VsimRecord& r : cam.Records())
    if (r.kind == VSIM_RECORD_CONTROL && r.request == 0x83) pulses.push_back(r);
  ASSERT_EQ(1u, pulses.size());
  EXPECT_EQ(6, pulses[0].value);
  EXPECT_EQ(20, pulses[0].index);
}

// A failed write in SCMOS08290KMA's mode list ends the list, not the
// start-up: the rest of the list stays unsent, the window is still written.
TEST(Scmos08290kmaWrites, FailedModeWriteStillWritesTheWindow) {
  CmosCamera cam(0x15BA);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(1, vsim_fault(cam.id, VSIM_FAULT_CONTROL_AT, 0x30A4, 1));
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  const std::vector<StampedRow> rows = SonyWrites(cam);
  ExpectFromFirst(rows,
                  {{'B', 0x2000, 0},
                   {'S', 0x3018, 0x14},
                   {'S', 0x301B, 0x00},
                   {'S', 0x3022, 0x02},
                   {'S', 0x3023, 0x01},
                   {'S', 0x3040, 0x03},
                   {'U', 0, 0},
                   {'S', 0x303C, 0},
                   {'S', 0x303D, 0},
                   {'S', 0x303E, 0x30},
                   {'S', 0x303F, 0x0F}},
                  false);
  for (const StampedRow& r : rows) EXPECT_NE(0x30A6, r.row.reg);
}

}  // namespace
}  // namespace vantrel::test
