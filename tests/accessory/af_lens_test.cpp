// The lens controller on a simulated lens: identification at start-up, the
// contrast search from either end of the focus travel, the continuous watch
// after the scene moves, and the step arithmetic the search is built on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "lens_rig.h"

namespace vantrel::test {
namespace {

// A focus ending within one small step of the sharpest position is in focus:
// the fine search climbs in small steps (20 on a travel of 2000 or more) and
// goes back to its best sample.
constexpr int32_t kTolerance = 20;

// Each row gets its own lens and controller. The rows differ in whether the identifier is known,
// in the aperture codes at the ends of the range, and in whether the lens ever reports being done.
// The last one must still finish start-up, with a null name.
TEST(AfLens, IdentifiesTheLensAndItsApertureSteps) {
  const struct {
    const char* what;
    uint16_t id;
    uint8_t smallest, largest;
    bool answersDone;
    const char* name;
    uint32_t steps;
    const char* firstFNumber;
    const char* lastFNumber;
  } cases[] = {
      {"known lens", 4146, 29, 75, true, "Canon EF-S 18-55mm f/3.5-5.6 IS STM", 18, "2.5", "18"},
      {"codes between table codes", 241, 14, 90, true, "Canon EF 50mm f/1.2L USM", 30, "1.2", "36"},
      {"unknown lens that never says done", 999, 40, 64, false, nullptr, 10, "4", "11"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    vsim::LensConfig config;
    config.id = c.id;
    config.smallestAperture = c.smallest;
    config.largestAperture = c.largest;
    config.answersDone = c.answersDone;
    LensRig rig(config);
    ASSERT_TRUE(rig.StartUp());
    const LensInfo info = rig.controller().Info();
    EXPECT_EQ(c.id, info.id);
    EXPECT_EQ(18, info.shortestFocal);
    EXPECT_EQ(55, info.longestFocal);
    EXPECT_EQ(18, info.currentFocal);
    EXPECT_EQ(0, info.lowerEnd);
    // Positions are counted from the lower stop, so the upper end equals the whole travel between
    // the stops, whatever the stops themselves are.
    EXPECT_EQ(config.upperStop - config.lowerStop, info.upperEnd);
    EXPECT_EQ(0x1234, info.lensValue[0]);
    EXPECT_EQ(c.smallest, info.aperture) << "opened wide";
    // This has to be an ASSERT: the count indexes fNumbers two lines on, and a count of zero would
    // index before the array. For the first row 18 steps make 17 the last index.
    ASSERT_EQ(c.steps, info.stepCount);
    EXPECT_EQ(std::string(c.firstFNumber), info.fNumbers[0]);
    EXPECT_EQ(std::string(c.lastFNumber), info.fNumbers[c.steps - 1]);
    // A std::string cannot be built from a null pointer, so an expected null name is compared as a
    // pointer.
    if (c.name)
      EXPECT_EQ(std::string(c.name), info.name ? info.name : "");
    else
      EXPECT_EQ(nullptr, info.name);
    // After identification the request equals the position the lens reports, so following it by
    // hand does not move the motor.
    EXPECT_EQ(rig.Lens([](vsim::SimLens& l) { return l.Reported(); }), info.requestedPosition);
  }
}

// The search starts where the host left the motor: below the middle it scans
// up from the lower end, above it down from the upper end.
TEST(AfLens, OneShotSearchEndsAtTheSharpestPositionFromEitherEnd) {
  const struct {
    uint16_t id;
    int32_t start, peak;
  } cases[] = {
      {4146, 100, 1500}, {4146, 3900, 1500}, {4146, 100, 3100}, {4146, 3900, 3100}, {241, 200, 2200}, {241, 3800, 900},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "lens " << c.id << " from " << c.start << " to " << c.peak);
    vsim::LensConfig config;
    config.id = c.id;
    config.peak = c.peak;
    LensRig rig(config);
    ASSERT_TRUE(rig.StartUp());
    rig.controller().SetFocusPosition(c.start);
    // Setting the position only asks for a move. The search picks its end by where the motor
    // stands, so it may not begin until the motor has arrived.
    ASSERT_TRUE(LensRig::WaitUntil([&] { return rig.controller().Info().motorPosition == c.start; }));

    rig.controller().SetMode(lens::kFocusOnce, false, 0, 0);
    // Manual is also the mode before the request is taken up, so the mode alone could satisfy this
    // wait before the search has begun. The run count and a result other than running show that it
    // took place and ended.
    ASSERT_TRUE(LensRig::WaitUntil(
        [&] { return rig.Mode() == lens::kManual && rig.controller().Runs() == 1 && rig.Result() != lens::kRunning; }));
    EXPECT_EQ(lens::kInFocus, static_cast<uint32_t>(rig.Result()));
    const int32_t at = rig.Lens([](vsim::SimLens& l) { return l.Position(); });
    // With the peak at 1500, an end anywhere from 1480 to 1520 passes.
    EXPECT_LE(std::abs(at - c.peak), kTolerance) << "ended at " << at;
    // Manual mode drives the motor to the requested position. If the request still held the start,
    // say 100, the lens would leave the focus just found.
    EXPECT_EQ(at, rig.controller().Info().requestedPosition) << "the lens then stays where focus ended";
  }
}

TEST(AfLens, ContinuousModeRefocusesAfterTheSceneMoves) {
  vsim::LensConfig config;
  config.peak = 1200;
  LensRig rig(config);
  ASSERT_TRUE(rig.StartUp());
  rig.controller().SetMode(lens::kFocusWatch, false, 0, 0);
  ASSERT_TRUE(LensRig::WaitUntil([&] { return rig.controller().MonitorState() == 1; }));
  EXPECT_EQ(lens::kInFocus, static_cast<uint32_t>(rig.Result()));
  EXPECT_LE(std::abs(rig.Lens([](vsim::SimLens& l) { return l.Position(); }) - 1200), kTolerance);

  // Nothing changes: the watch keeps its focus.
  const uint32_t settledAt = rig.now();
  // Virtual time advances only through the controller's own waits, so 3000 ms gone by means that
  // the watch has really been working, not merely that the test has slept.
  ASSERT_TRUE(LensRig::WaitUntil([&] { return rig.now() > settledAt + 3000; }));
  EXPECT_EQ(1u, rig.controller().Runs());

  rig.Lens([](vsim::SimLens& l) {
    l.SetPeak(2600);
    return 0;
  });
  // The state can still be 1 from the first focus until the move is noticed, so a second run is
  // required as well. More than two runs are allowed.
  ASSERT_TRUE(LensRig::WaitUntil([&] { return rig.controller().Runs() >= 2 && rig.controller().MonitorState() == 1; }));
  // Unlike the one-shot search, the watch does not fall back to manual when it has focused.
  EXPECT_EQ(lens::kFocusWatch, static_cast<uint32_t>(rig.Mode()));
  const int32_t at = rig.Lens([](vsim::SimLens& l) { return l.Position(); });
  EXPECT_LE(std::abs(at - 2600), kTolerance) << "refocused at " << at;

  rig.controller().SetMode(lens::kManual, false, 0, 0);
  ASSERT_TRUE(LensRig::WaitUntil([&] { return rig.Mode() == lens::kManual; }));
}

TEST(AfLens, ManualModeFollowsTheRequestedApertureAndPosition) {
  vsim::LensConfig config;
  config.smallestAperture = 29;
  config.largestAperture = 75;
  LensRig rig(config);
  ASSERT_TRUE(rig.StartUp());
  rig.controller().SetAperture(3);  // table codes from 29: 29, 32, 35, 37
  rig.controller().SetFocusPosition(2500);
  ASSERT_TRUE(LensRig::WaitUntil([&] {
    const LensInfo info = rig.controller().Info();
    return info.aperture == 37 && info.motorPosition == 2500;
  }));
  // The checks above read the controller's account; these ask the simulated lens whether the
  // aperture and motor really moved.
  EXPECT_EQ(37, rig.Lens([](vsim::SimLens& l) { return l.Aperture(); }));
  EXPECT_EQ(2500, rig.Lens([](vsim::SimLens& l) { return l.Position(); }));
}

// Records too short for their kind, of other kinds or counting no pixels are
// refused before they reach the search.
TEST(AfLens, TakesOnlyWholeLensEvents) {
  // Byte 0 is the kind. A status record (3) has 6 bytes and a statistics record (4) has 17; each
  // short row lacks just the last byte. The pixel count starts at byte 9, low byte first, so the
  // "no pixels" row differs from the accepted one only in that byte.
  const struct {
    const char* what;
    std::vector<uint8_t> record;
    bool taken;
  } cases[] = {
      {"status", {3, 0x0F, 0xA0, 0, 0x10, 0}, true},
      {"short status", {3, 0x0F, 0xA0, 0, 0x10}, false},
      {"statistics", {4, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 9, 0, 0, 0}, true},
      {"short statistics", {4, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 9, 0, 0}, false},
      {"no pixels", {4, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0}, false},
      {"other kind", {5, 0, 0, 0, 0, 0}, false},
      {"empty", {}, false},
  };
  vsim::LensConfig config;
  LensRig rig(config);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.taken, rig.controller().OnEvent(c.record.data(), c.record.size()));
  }
}

TEST(AfLensSteps, FollowTheMotorRangeAndTheLens) {
  // The steps change at a travel of exactly 1000 and of 2000, so 999 and 1000 sit on either side
  // of a limit. Lens 237 has its own small, medium, max and first steps at both travels; only its
  // large step differs between them, 40 at 900 and 150 at 4000.
  const struct {
    int32_t upper;
    uint16_t id;
    AfLens::Steps steps;
  } cases[] = {
      // upper end   lens   small medium large max first
      {999, 1, {6, 20, 40, 100, 6}},      {1000, 1, {10, 30, 100, 400, 10}},   {2000, 1, {20, 60, 150, 1500, 20}},
      {4000, 1, {20, 60, 150, 1500, 20}}, {4000, 237, {10, 30, 150, 350, 10}}, {900, 237, {10, 30, 40, 350, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.upper << ", lens " << c.id);
    const AfLens::Steps s = AfLens::StepsFor(0, c.upper, c.id);
    EXPECT_EQ(c.steps.small, s.small);
    EXPECT_EQ(c.steps.medium, s.medium);
    EXPECT_EQ(c.steps.large, s.large);
    EXPECT_EQ(c.steps.max, s.max);
    EXPECT_EQ(c.steps.first, s.first);
  }
  EXPECT_EQ(68, AfLens::FormulaStep(1.2, 1000));
  // The threshold falls as the argument grows: 800 at 5000, 700 at 15000, 600 at 25000.
  EXPECT_EQ(700, AfLens::CoarseThreshold(15000));
  EXPECT_EQ(600, AfLens::CoarseThreshold(25000));
  EXPECT_EQ(800, AfLens::CoarseThreshold(5000));
}

TEST(AfLensSteps, DriftDependsOnTheReferenceValue) {
  // Rows come in pairs around the allowed change: about 1000 at a reference of 6000, 800 at 4500,
  // 400 at 2500, 200 at 1000 and 100 at 500. A change of exactly the limit is no drift yet, as
  // 2500 to 2900 shows. Both falls and rises count.
  const struct {
    double reference, value;
    bool drifted;
  } cases[] = {
      {6000, 5001, false}, {6000, 4999, true},  {4500, 3701, false}, {4500, 3699, true}, {2500, 2900, false},
      {2500, 2901, true},  {1000, 1200, false}, {1000, 1201, true},  {500, 600, false},  {500, 601, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.reference << " -> " << c.value);
    // The value comes first in the call and the reference second, the reverse of the table's
    // columns.
    EXPECT_EQ(c.drifted, AfLens::Drifted(c.value, c.reference));
  }
}

}  // namespace
}  // namespace vantrel::test
