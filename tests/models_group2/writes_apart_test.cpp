// The checks of the models' writes that read more than a transcript row
// holds (a request's index, a query's answer over several cameras); the
// rest of each model's writes are tables (the *_writes_test.cpp files).
#include "models_group2/atr3cmos08290_rows.h"
#include "support/bridge_board_writes.h"

namespace vantrel::test {
namespace cases {
const sony::Rows& Atr3cmos46370kmaStartUp();
}  // namespace cases
namespace writes_apart_test {

using sony::Rows;

// ATR3CMOS46370KMA's start-up in the full-frame mode: the list that wakes
// the sensor holds six records, five writes and the pause between the
// second 0x35E5 write and 0x3033.
TEST(Atr3cmos46370kmaWrites, StartUpInTheFullFrameMode) {
  CmosCamera cam(0x12A9);
  ExpectStartUp(cam, cases::Atr3cmos46370kmaStartUp());
  const std::vector<VsimRecord> records = cam.Records();
  size_t at = 0;
  while (at < records.size() &&
         !(records[at].kind == VSIM_RECORD_REGISTER && records[at].index == 0x35E5 && records[at].value == 0x9A))
    ++at;
  while (at < records.size() && !(records[at].kind == VSIM_RECORD_CONTROL && records[at].request == 0x22)) ++at;
  ASSERT_LT(at, records.size());
  EXPECT_EQ(6 * 6, records[at].length);
}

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

// The fixed sensor program after the window: 217 records to the sensor,
// registers 0x3460 to 0x5226 ascending, one bulk write. Its values are not
// known, so the camera (simulator-only) sends none of it; once the table is
// filled in, its shape is checked.
void ExpectFixedProgram(const std::vector<StampedRow>& rows, size_t* at) {
  ASSERT_LE(*at + 218, rows.size());
  EXPECT_EQ(0x3460, rows[*at].row.reg);
  EXPECT_EQ(0x5226, rows[*at + 216].row.reg);
  for (size_t i = 0; i < 217; ++i) {
    const sony::Row& r = rows[*at + i].row;
    ASSERT_EQ('S', r.kind) << "record " << i;
    if (i) {
      EXPECT_LT(rows[*at + i - 1].row.reg, r.reg) << "record " << i;
    }
  }
  EXPECT_EQ('K', rows[*at + 217].row.kind);
  *at += 218;
}

// ATR3CMOS08290KPA's start-up on the USB 3 row (line time 235 at 24 MHz;
// 10 ms is 1021 lines of the 2280-line frame).
TEST(Atr3cmos08290kpaWrites, StartUp) {
  using namespace atr3cmos08290;
  const Rows kExposure10ms = Exposure(2280, 2280 - 1021);
  const Rows before = Join({
      {{'B', 0x0100, 0}, {'S', 0x3000, 1}, {'B', 0x0200, 0}, {'S', 0x3014, 4}, {'S', 0x3015, 2}},
      {{'B', 0x0400, 0},    {'S', 0x3018, 0x14}, {'S', 0x301B, 0x00}, {'S', 0x3022, 0x02}, {'S', 0x3023, 0x01},
       {'S', 0x3040, 0x03}, {'S', 0x30A4, 0xA0}, {'S', 0x30A6, 0x0F}, {'S', 0x30D5, 0x04}, {'S', 0x3930, 0x0C},
       {'S', 0x3931, 0x01}, {'S', 0x3A4C, 0x39}, {'S', 0x3A4D, 0x01}, {'S', 0x3A4E, 0x14}, {'S', 0x3A50, 0x48},
       {'S', 0x3A51, 0x01}, {'S', 0x3E10, 0x10}, {'S', 0x4231, 0x08}, {'S', 0x493C, 0x23}, {'S', 0x4940, 0x23},
       {'K', 0, 0}},
      kFullWindow,
      // The forced speed, then the exposure re-applied.
      kDdrFull8,
      LineTime(235),
      kExposure10ms,
  });
  const Rows after = {{'S', 0x3000, 0},    {'P', 0, 10},         {'B', 0x0100, 0xFFFF}, {'B', 0x1F0C, 0x800},
                      {'B', 0x1F0D, 0x18}, {'B', 0x1F0E, 0xFF0}, {'B', 0xEE00, 1}};
  const std::vector<StampedRow> rows = StartWrites(0x15DB, 0);
  size_t at = 0;
  while (at < rows.size() && !(rows[at].row == before[0])) ++at;
  ASSERT_LT(at, rows.size());
  ExpectRows(rows, before, &at);
  if (at < rows.size() && rows[at].row.reg == 0x3460) ExpectFixedProgram(rows, &at);
  ExpectRows(std::vector<StampedRow>(rows.begin() + static_cast<long>(std::min(at, rows.size())), rows.end()), after);
}

}  // namespace writes_apart_test
}  // namespace vantrel::test
