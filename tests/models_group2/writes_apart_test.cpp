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

}  // namespace
}  // namespace vantrel::test
