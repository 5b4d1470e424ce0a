// The high-byte option forms: sequencer entries, motor positions and the
// timed-trigger times with the calendar record that reaches the device.
#include <gtest/gtest.h>

#include "options_c/option_camera.h"

namespace vantrel::test {
namespace indexed_options_test {

namespace f = modelflag;
using Calls = std::vector<std::string>;

TEST(Sequencer, EntriesFollowTheSequencerNumber) {
  // The index is added to the base option code, so one code names both the list and the entry in
  // it.
  OptionCamera c(f::kRaw8, devcap::kSequencer);
  ASSERT_EQ(S_OK, c.Put(52, 4));  // the exposure itself and three entries
  // Take hands over the recorded calls and empties the record. Dropping the call for the sequencer
  // number here leaves only the entry calls for the comparison below.
  c.dev->Take();
  EXPECT_EQ(S_OK, c.Put(NX_OPTION_SEQUENCER_EXPOTIME + 3, 5000));
  EXPECT_EQ(S_OK, c.Put(NX_OPTION_SEQUENCER_EXPOGAIN + 1, 300));
  EXPECT_EQ((Calls{"SetSequencerExpoTime(3,5000)", "SetSequencerGain(1,300)"}), c.dev->Take());
  EXPECT_EQ(5000, c.Read(NX_OPTION_SEQUENCER_EXPOTIME + 3));
  EXPECT_EQ(0, c.Read(NX_OPTION_SEQUENCER_EXPOTIME + 1)) << "new entries start at 0";
  EXPECT_EQ(300, c.Read(NX_OPTION_SEQUENCER_EXPOGAIN + 1));

  // Index 0 is the camera's own exposure time and gain.
  EXPECT_EQ(S_OK, c.Put(NX_OPTION_SEQUENCER_EXPOTIME, 20000));
  EXPECT_EQ(20000, c.Read(NX_OPTION_SEQUENCER_EXPOTIME));
  EXPECT_EQ(S_OK, c.Put(NX_OPTION_SEQUENCER_EXPOGAIN, 200));
  EXPECT_EQ(200, c.Read(NX_OPTION_SEQUENCER_EXPOGAIN));
  // The puts to index 0 are judged by their read-back alone. Whatever they sent is dropped, so
  // that the empty record checked after the refusals speaks for the refusals only.
  c.dev->Take();

  // clang-format off
  const uint32_t refused[][2] = {
      {NX_OPTION_SEQUENCER_EXPOTIME + 4, 5000},        // beyond the entries
      {NX_OPTION_SEQUENCER_EXPOTIME + 256, 5000},      // beyond any sequencer
      {NX_OPTION_SEQUENCER_EXPOTIME + 1, 99},          // below the exposure range
      {NX_OPTION_SEQUENCER_EXPOTIME + 1, 2000001},     // above it
      {NX_OPTION_SEQUENCER_EXPOGAIN + 4, 300},         // beyond the entries
      {NX_OPTION_SEQUENCER_EXPOGAIN + 1, 99},          // below the gain range
      {NX_OPTION_SEQUENCER_EXPOGAIN + 1, 5001},        // above it
  };
  // clang-format on
  for (const auto& r : refused)
    EXPECT_EQ(E_INVALIDARG, c.Put(r[0], static_cast<int32_t>(r[1]))) << std::hex << r[0] << " " << r[1];
  // Reads apply the same index limit as puts: with a number of 4 the last valid index is 3.
  int32_t v = 0;
  EXPECT_EQ(E_INVALIDARG, c.Get(NX_OPTION_SEQUENCER_EXPOTIME + 4, &v));
  EXPECT_EQ(E_INVALIDARG, c.Get(NX_OPTION_SEQUENCER_EXPOGAIN + 256, &v));
  EXPECT_TRUE(c.dev->Take().empty());

  // Index and value are both valid here, so the error can only come from the device. The host copy
  // must change after the device accepts, or the read would return 6000.
  c.dev->result = E_FAIL;
  EXPECT_EQ(E_FAIL, c.Put(NX_OPTION_SEQUENCER_EXPOTIME + 3, 6000));
  EXPECT_EQ(5000, c.Read(NX_OPTION_SEQUENCER_EXPOTIME + 3)) << "the entry keeps what the device took";

  c.dev->result = S_OK;
  // A number of 2 leaves indexes 0 and 1, so index 2, valid a moment ago, is now refused.
  EXPECT_EQ(S_OK, c.Put(52, 2));
  EXPECT_EQ(2, c.Read(52));
  EXPECT_EQ(E_INVALIDARG, c.Put(NX_OPTION_SEQUENCER_EXPOTIME + 2, 5000)) << "the list shrank with the number";
}

TEST(Sequencer, NeedsTheDeviceSequencerAndAGainRange) {
  OptionCamera none(f::kRaw8);
  int32_t v = 0;
  EXPECT_EQ(E_NOTIMPL, none.Put(NX_OPTION_SEQUENCER_EXPOTIME, 5000));
  EXPECT_EQ(E_NOTIMPL, none.Get(NX_OPTION_SEQUENCER_EXPOTIME, &v));
  EXPECT_EQ(E_NOTIMPL, none.Get(NX_OPTION_SEQUENCER_EXPOGAIN, &v));

  // Equal limits leave no gain to choose. Even index 0 with a value of 100 then answers E_NOTIMPL,
  // not E_INVALIDARG, because the feature check comes before the value check.
  OptionCamera noGain(f::kRaw8, devcap::kSequencer, [](ModelSlot& s) { s.gainMax = s.gainMin; });
  EXPECT_EQ(E_NOTIMPL, noGain.Put(NX_OPTION_SEQUENCER_EXPOGAIN, 100));
  EXPECT_EQ(E_NOTIMPL, noGain.Get(NX_OPTION_SEQUENCER_EXPOGAIN, &v));
}

// A sequencer that follows the precise frame rate takes no entries while
// that rate is not set; the entries are still kept.
TEST(Sequencer, EntriesFollowingAnUnsetFrameRateStayOnTheHost) {
  OptionCamera c(f::kRaw8 | f::kPreciseFrameRate, devcap::kSequencer | devcap::kSeqFollowsRate);
  ASSERT_EQ(S_OK, c.Put(52, 2));
  c.dev->Take();
  // The rate is set directly on the object, so no option call adds to the device record.
  c.pl->preciseRate = 0;
  EXPECT_EQ(S_OK, c.Put(NX_OPTION_SEQUENCER_EXPOTIME + 1, 3000));
  EXPECT_TRUE(c.dev->Take().empty());
  EXPECT_EQ(3000, c.Read(NX_OPTION_SEQUENCER_EXPOTIME + 1));
  // With a rate set, the same entry goes to the device again. The value differs from the kept
  // 3000, so the test does not depend on how an unchanged entry is treated.
  c.pl->preciseRate = 30;
  EXPECT_EQ(S_OK, c.Put(NX_OPTION_SEQUENCER_EXPOTIME + 1, 4000));
  EXPECT_EQ((Calls{"SetSequencerExpoTime(1,4000)"}), c.dev->Take());
}

TEST(Motor, PositionsExistUpToTheMotorNumber) {
  OptionCamera c(f::kRaw8);
  // A count of 3 makes indexes 0 to 2 valid. Until this put succeeds there are no motor positions
  // to address.
  ASSERT_EQ(S_OK, c.Put(98, 3));
  EXPECT_EQ(3, c.Read(98));
  EXPECT_EQ(S_OK, c.Put(NX_OPTION_MOTOR_POS + 2, 702));
  EXPECT_EQ(702, c.Read(NX_OPTION_MOTOR_POS + 2));
  EXPECT_EQ((Calls{"SetMotorNumber(3)", "SetMotorPos(2,702)"}), c.dev->Take());
  int32_t v = 0;
  EXPECT_EQ(E_INVALIDARG, c.Put(NX_OPTION_MOTOR_POS + 3, 100)) << "index equal to the count";
  EXPECT_EQ(E_INVALIDARG, c.Get(NX_OPTION_MOTOR_POS + 3, &v));
  // Index 0 exists, so these two refusals concern the position itself: 702 was accepted above,
  // while 0 and 703 fall outside the range.
  EXPECT_EQ(E_INVALIDARG, c.Put(NX_OPTION_MOTOR_POS, 0));
  EXPECT_EQ(E_INVALIDARG, c.Put(NX_OPTION_MOTOR_POS, 703));
  c.dev->result = E_FAIL;
  EXPECT_EQ(E_FAIL, c.Put(NX_OPTION_MOTOR_POS + 1, 50));
  // Motor 1 never had an accepted position and still reads 0. The failure also leaves its
  // neighbour at 702.
  EXPECT_EQ(0, c.Read(NX_OPTION_MOTOR_POS + 1));
  EXPECT_EQ(702, c.Read(NX_OPTION_MOTOR_POS + 2));
}

// Joins the two signed option values into one 64-bit time. Each half goes through uint32_t before
// it is widened: the low half of kLeapDay2024 is 4187930489, which reads back as -107036807, and
// sign extension would overwrite the high half with ones.
uint64_t TimeOf(OptionCamera& c, uint32_t i) {
  const auto low = static_cast<uint32_t>(c.Read(NX_OPTION_TIMED_TRIGGER_LOW + i));
  const auto high = static_cast<uint32_t>(c.Read(NX_OPTION_TIMED_TRIGGER_HIGH + i));
  return uint64_t{high} << 32 | low;
}

// Splits a time into its two puts. The low half must go first, because putting it clears the high
// half; in the reverse order the high half would be lost. The put of the high half completes the
// time and sends it to the device.
HRESULT PutTime(OptionCamera& c, uint32_t i, uint64_t ns) {
  const HRESULT hr = c.Put(NX_OPTION_TIMED_TRIGGER_LOW + i, static_cast<int32_t>(static_cast<uint32_t>(ns)));
  // Only negative results are failures, so S_FALSE from the low half still lets the high half
  // follow.
  if (hr < 0) return hr;
  return c.Put(NX_OPTION_TIMED_TRIGGER_HIGH + i, static_cast<int32_t>(static_cast<uint32_t>(ns >> 32)));
}

// Compares every field, since the device record must be right down to the nanosecond.
bool Same(const DateTime& a, const DateTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
         a.second == b.second && a.millisecond == b.millisecond && a.microsecond == b.microsecond &&
         a.nanosecond == b.nanosecond;
}

constexpr uint64_t kLeapDay2024 = 1709210096789012345ull;  // 2024-02-29T12:34:56.789012345Z

TEST(TimedTrigger, HalvesComposeATimeThatReachesTheDevice) {
  OptionCamera c(f::kRaw8, devcap::kTimedTrigger | devcap::kSeqTimestampReset);
  // Two entries make indexes 0 and 1 valid; index 2 is refused at the end of this test.
  ASSERT_EQ(S_OK, c.Put(124, 2));
  EXPECT_EQ(2, c.Read(124));
  c.dev->Take();
  ASSERT_EQ(S_OK, PutTime(c, 1, kLeapDay2024));
  EXPECT_EQ(kLeapDay2024, TimeOf(c, 1));
  // Two puts give one record: the low half alone sends nothing.
  ASSERT_EQ(1u, c.dev->timed.size());
  EXPECT_TRUE(Same(DateTime{24, 2, 29, 12, 34, 56, 789, 12, 345}, c.dev->timed[0])) << "years count from 2000";
  EXPECT_EQ((Calls{"SetTimedTrigger(1)"}), c.dev->Take());

  // Setting the low half again starts a new time: the high half is cleared.
  EXPECT_EQ(S_OK, c.Put(NX_OPTION_TIMED_TRIGGER_LOW + 1, 5));
  EXPECT_EQ(0, c.Read(NX_OPTION_TIMED_TRIGGER_HIGH + 1));
  EXPECT_EQ(5, c.Read(NX_OPTION_TIMED_TRIGGER_LOW + 1));
  EXPECT_EQ(0, c.Read(NX_OPTION_TIMED_TRIGGER_HIGH + 0)) << "other entries are untouched";

  // A second high half replaces the first.
  ASSERT_EQ(S_OK, PutTime(c, 0, kLeapDay2024));
  // One step in the high half adds 2^32 ns, about 4.29 seconds. The low half stays as it was, so
  // the high half can be changed alone.
  EXPECT_EQ(S_OK, c.Put(NX_OPTION_TIMED_TRIGGER_HIGH + 0, static_cast<int32_t>((kLeapDay2024 >> 32) + 1)));
  EXPECT_EQ(kLeapDay2024 + (uint64_t{1} << 32), TimeOf(c, 0));

  int32_t v = 0;
  EXPECT_EQ(E_INVALIDARG, c.Put(NX_OPTION_TIMED_TRIGGER_LOW + 2, 0));
  EXPECT_EQ(E_INVALIDARG, c.Put(NX_OPTION_TIMED_TRIGGER_HIGH + 2, 0));
  EXPECT_EQ(E_INVALIDARG, c.Get(NX_OPTION_TIMED_TRIGGER_LOW + 2, &v));
}

// Clearing an entry tells the device so with the all-zero record, not with a
// date in year 63536.
TEST(TimedTrigger, ClearingSendsTheEmptyRecord) {
  OptionCamera c(f::kRaw8, devcap::kTimedTrigger | devcap::kSeqTimestampReset);
  ASSERT_EQ(S_OK, c.Put(124, 1));
  ASSERT_EQ(S_OK, PutTime(c, 0, kLeapDay2024));
  // Removes the record of the first time, so that the one counted below comes from the clearing.
  c.dev->timed.clear();
  // Zero would be an instant in 1970, before the device epoch, yet it is accepted here because it
  // means an empty entry.
  ASSERT_EQ(S_OK, PutTime(c, 0, 0));
  ASSERT_EQ(1u, c.dev->timed.size());
  EXPECT_TRUE(Same(DateTime{}, c.dev->timed[0])) << "year sent: " << c.dev->timed[0].year;
  EXPECT_EQ(0u, TimeOf(c, 0));
}

TEST(TimedTrigger, TimesBefore2000AreRefusedWithoutAChange) {
  OptionCamera c(f::kRaw8, devcap::kTimedTrigger | devcap::kSeqTimestampReset);
  ASSERT_EQ(S_OK, c.Put(124, 1));
  ASSERT_EQ(S_OK, PutTime(c, 0, kLeapDay2024));
  c.dev->Take();
  c.dev->timed.clear();
  // Putting the low half clears the stored high half, which is why 0 is read at the end and not
  // the high half of the leap-day time. With a low half of 0, the composed time lies about 0.38
  // seconds before the instant named below, still in 1999.
  ASSERT_EQ(S_OK, c.Put(NX_OPTION_TIMED_TRIGGER_LOW, 0));
  // 1999-12-31T23:59:59Z.
  EXPECT_EQ(E_INVALIDARG, c.Put(NX_OPTION_TIMED_TRIGGER_HIGH, static_cast<int32_t>(946684799000000000ull >> 32)));
  EXPECT_TRUE(c.dev->timed.empty());
  EXPECT_EQ(0, c.Read(NX_OPTION_TIMED_TRIGGER_HIGH)) << "the refused half is not kept";
}

TEST(TimedTrigger, GuardsOfPutsAndReads) {
  OptionCamera none(f::kRaw8);
  int32_t v = 0;
  EXPECT_EQ(E_NOTIMPL, none.Put(124, 1));
  EXPECT_EQ(E_NOTIMPL, none.Put(NX_OPTION_TIMED_TRIGGER_LOW, 1));
  EXPECT_EQ(E_NOTIMPL, none.Put(NX_OPTION_TIMED_TRIGGER_HIGH, 1));
  EXPECT_EQ(E_NOTIMPL, none.Get(NX_OPTION_TIMED_TRIGGER_LOW, &v));

  // The reads answer only with the time-stamp abilities.
  OptionCamera putOnly(f::kRaw8, devcap::kTimedTrigger);
  ASSERT_EQ(S_OK, putOnly.Put(124, 1));
  EXPECT_EQ(S_OK, putOnly.Put(NX_OPTION_TIMED_TRIGGER_LOW, 1));
  EXPECT_EQ(E_NOTIMPL, putOnly.Get(124, &v));
  EXPECT_EQ(E_NOTIMPL, putOnly.Get(NX_OPTION_TIMED_TRIGGER_LOW, &v));
  EXPECT_EQ(E_NOTIMPL, putOnly.Get(NX_OPTION_TIMED_TRIGGER_HIGH, &v));

  // The time-stamp mode ability is enough to read the entry count, which is 0 before any put.
  OptionCamera c(f::kRaw8, devcap::kTimedTrigger | devcap::kTimestampMode);
  EXPECT_EQ(0, c.Read(124));
  EXPECT_EQ(E_INVALIDARG, c.Put(0x08000000, 1)) << "no such high-byte form";
  EXPECT_EQ(E_INVALIDARG, c.Get(0x08000000, &v));
}

}  // namespace indexed_options_test
}  // namespace vantrel::test
