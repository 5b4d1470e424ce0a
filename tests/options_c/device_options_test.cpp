// The device and sensor switches of put_Option and get_Option on a camera
// object whose device records what it is sent.
#include <gtest/gtest.h>

#include <algorithm>

#include "options_c/option_camera.h"

namespace vantrel::test {
namespace device_options_test {

namespace f = modelflag;
using Calls = std::vector<std::string>;

void Limits(ModelSlot& s) {
  s.model.maxfanspeed = 3;
  s.heatMax = 4;
  s.lightSourceMax = 10;
  s.levelPair[0] = 5;  // TEC voltage range 5..20
  s.levelPair[1] = 20;
  s.tecTargetMin = -500;
  s.tecTargetMax = 400;
}

// A code, the feature it needs, a value the put takes and what then reaches
// the device and reads back.
struct Switch {
  uint32_t code;
  uint64_t flag;
  uint32_t cap;
  int32_t value;
  const char* call;  // the device call, or null when nothing is sent
  int32_t readBack;
};

const Switch kSwitches[] = {
    {33, f::kTecOnOff, 0, 12, "SetTecVoltage(12)", 12},
    {36, f::kFocusMotor, 0, 40, "SetFocusPos(40)", 321},
    {51, 0, 0x10000000, 3, "SetSequencerMode(1)", 1},
    {52, 0, 0x10000000, 4, "SetSequencerNumber(4)", 4},
    {55, f::kHeat, 0, 2, "SetHeat(2)", 2},
    {67, f::kLight, 0, 3, "SetLightSource(3)", 3},
    {68, f::kLensPorts, 0, 100, "SetWord92(100)", 500},
    {78, 0, 0x200, 9, "SetExposurePreDelay(9)", 9},
    {79, 0, 0x200, 8, "SetExposurePostDelay(8)", 8},
    {82, 0, 0x200, 7, "SetLinePreDelay(7)", 7},
    {83, 0, 0x200, 6, "SetLinePostDelay(6)", 6},
    {85, f::kHighFullwell | f::kLowNoise, 0, 1, "SetHighFullwell(1)", 1},
    {95, f::kIsp, 0, -1, nullptr, -1},
    {102, 0, 0x1000, 1, "SetLowPower(1)", 1},
    {105, 0, 0x2000, 3, "SetReadoutMode(3)", 3},
    {106, 0, 0x10, 0, "SetTailLight(0)", 0},
    {112, 0, 0x400000, 1, "SetZeroOffset(1)", 1},
    {117, 0, 0x1000000, 2, "SetTriggerCancelMode(2)", 2},
    {118, 0, 0x2000000, 1, "SetMechanicalShutter(1)", 1},
    {123, 0, 0x800000, 1, "SetModeSeqTimestamp(1)", 1},
    {124, 0, 0x80000000 | 0x800000, 2, "OptionHook(124,2)", 2},
};

TEST(DeviceSwitches, MissingFeatureIsNotImplementedForPutAndGet) {
  for (const Switch& s : kSwitches) {
    OptionCamera c(f::kRaw8);  // no flags, no capabilities, no low-power time
    int32_t v = 0;
    EXPECT_EQ(E_NOTIMPL, c.Put(s.code, s.value)) << s.code;
    EXPECT_EQ(E_NOTIMPL, c.Get(s.code, &v)) << s.code;
    EXPECT_TRUE(c.dev->Take().empty()) << s.code;
  }
}

TEST(DeviceSwitches, FeatureReachesTheDeviceAndReadsBack) {
  for (const Switch& s : kSwitches) {
    OptionCamera c(f::kRaw8 | s.flag, s.cap, Limits);
    EXPECT_EQ(S_OK, c.Put(s.code, s.value)) << s.code;
    EXPECT_EQ(s.call ? Calls{s.call} : Calls{}, c.dev->Take()) << s.code;
    EXPECT_EQ(s.readBack, c.Read(s.code)) << s.code;
    EXPECT_EQ(E_POINTER, c.Get(s.code, nullptr)) << s.code;
  }
}

TEST(DeviceSwitches, UnchangedValueChangesNothing) {
  const uint32_t unchanged[] = {33, 85, 95, 102, 105, 106, 117, 118, 123};
  for (const Switch& s : kSwitches) {
    if (std::find(std::begin(unchanged), std::end(unchanged), s.code) == std::end(unchanged)) continue;
    OptionCamera c(f::kRaw8 | s.flag, s.cap, Limits);
    ASSERT_EQ(S_OK, c.Put(s.code, s.value)) << s.code;
    c.dev->Take();
    EXPECT_EQ(S_FALSE, c.Put(s.code, s.value)) << s.code;
    EXPECT_TRUE(c.dev->Take().empty()) << s.code;
  }
}

// Heater and light source compare only while streaming, and open the
// device first.
TEST(DeviceSwitches, LevelsCompareWhileStreaming) {
  OptionCamera c(f::kRaw8 | f::kHeat | f::kLight, 0, Limits);
  EXPECT_EQ(S_OK, c.Put(55, 2));
  EXPECT_EQ(S_OK, c.Put(55, 2)) << "not streaming: sent again";
  EXPECT_EQ(S_OK, c.Put(67, 7));
  c.impl->started = true;
  EXPECT_EQ(S_FALSE, c.Put(55, 2));
  EXPECT_EQ(S_FALSE, c.Put(67, 7));
  c.impl->started = false;
  EXPECT_EQ((Calls{"SetHeat(2)", "SetHeat(2)", "SetLightSource(7)"}), c.dev->Take());

  c.dev->hropen = E_ACCESSDENIED;  // the device's open failed
  EXPECT_EQ(E_ACCESSDENIED, c.Put(55, 3));
  EXPECT_EQ(E_ACCESSDENIED, c.Put(67, 3));
  EXPECT_EQ(E_ACCESSDENIED, c.Put(34, 0)) << "device reset opens first too";
  EXPECT_TRUE(c.dev->Take().empty());
}

struct Refusal {
  uint32_t code;
  uint64_t flag;
  uint32_t cap;
  int32_t values[3];
};

TEST(DeviceSwitches, OutOfRangeValuesAreRefused) {
  // clang-format off
  const Refusal cases[] = {
      {33, f::kTecOnOff, 0, {4, 21, -1}},
      {55, f::kHeat, 0, {-1, 5, 1000}},
      {67, f::kLight, 0, {-1, 11, 65536}},
      {68, f::kLensPorts, 0, {1, 99, 10001}},
      {52, 0, 0x10000000, {0, 256, -1}},
      {98, 0, 0, {0, 21, -1}},
      {124, 0, 0x80000000, {-1, -2, INT32_MIN}},
  };
  // clang-format on
  for (const Refusal& r : cases) {
    OptionCamera c(f::kRaw8 | r.flag, r.cap, Limits);
    for (int32_t v : r.values) EXPECT_EQ(E_INVALIDARG, c.Put(r.code, v)) << r.code << " " << v;
    EXPECT_TRUE(c.dev->Take().empty()) << r.code;
  }
}

// A value the device refused is not kept.
TEST(DeviceSwitches, DeviceFailureKeepsThePreviousValue) {
  OptionCamera c(f::kRaw8 | f::kTecOnOff, 0x200, Limits);
  ASSERT_EQ(S_OK, c.Put(78, 9));
  ASSERT_EQ(S_OK, c.Put(33, 12));
  c.dev->result = E_FAIL;
  EXPECT_EQ(E_FAIL, c.Put(78, 10));
  EXPECT_EQ(E_FAIL, c.Put(33, 13));
  EXPECT_EQ(E_FAIL, c.Put(98, 3));
  c.dev->result = S_OK;
  EXPECT_EQ(9, c.Read(78));
  EXPECT_EQ(12, c.Read(33));
  EXPECT_EQ(0, c.Read(98)) << "no motors while the device refuses their number";
}

// Switches put while the device is closed are kept for the next start.
TEST(DeviceSwitches, ClosedDeviceKeepsTheSwitches) {
  OptionCamera c(f::kRaw8 | f::kHighFullwell | f::kLowNoise, 0x10 | 0x2000000 | 0x800000);
  c.dev->open = false;
  EXPECT_EQ(S_FALSE, c.Put(106, 0));
  EXPECT_EQ(S_FALSE, c.Put(118, 1));
  EXPECT_EQ(S_FALSE, c.Put(123, 2));
  EXPECT_EQ(S_FALSE, c.Put(85, 1));
  EXPECT_EQ(S_FALSE, c.Put(40, 3));
  EXPECT_TRUE(c.dev->Take().empty());
  EXPECT_EQ(0, c.Read(106));
  EXPECT_EQ(1, c.Read(118));
  EXPECT_EQ(2, c.Read(123));
  EXPECT_EQ(1, c.Read(85));
  EXPECT_EQ(3, c.Read(40));
  EXPECT_EQ(0, c.cfg->GetByte("Taillight", 1, 0, 1)) << "the tail light is remembered";

  c.dev->open = true;
  EXPECT_EQ(S_OK, c.Put(40, 4));
  EXPECT_EQ(S_FALSE, c.Put(40, 4)) << "an unchanged pattern is not sent";
  EXPECT_EQ((Calls{"SetTestPattern(4)"}), c.dev->Take());
}

// High full-well mode needs the low-noise flag as well; zero offset without
// the device's ability is applied by the frame path.
TEST(DeviceSwitches, SecondaryGuards) {
  OptionCamera fullwell(f::kRaw8 | f::kHighFullwell);
  EXPECT_EQ(E_NOTIMPL, fullwell.Put(85, 1));
  EXPECT_EQ(0, fullwell.Read(85));

  OptionCamera offset(f::kRaw8, 0, [](ModelSlot& s) { s.rawOffset = 1; });
  EXPECT_EQ(S_OK, offset.Put(112, 5));
  EXPECT_TRUE(offset.dev->Take().empty());
  EXPECT_EQ(1, offset.Read(112));
  EXPECT_EQ(1, offset.pl->zeroOffsetApplied);

  // The low-power exposure time exists only where the model has one.
  OptionCamera lowPower(f::kRaw8, 0, [](ModelSlot& s) { s.lowpowertime = 5000000; });
  EXPECT_EQ(S_OK, lowPower.Put(111, 70000));
  EXPECT_EQ(S_FALSE, lowPower.Put(111, 70000));
  EXPECT_EQ(70000, lowPower.Read(111));
  EXPECT_EQ(E_NOTIMPL, fullwell.Put(111, 70000));

  OptionCamera streaming(f::kRaw8 | f::kIsp);
  streaming.impl->started = true;
  EXPECT_EQ(E_UNEXPECTED, streaming.Put(95, 1));
  streaming.impl->started = false;
}

// Codes that only pass a word on, and the reads that answer E_INVALIDARG
// where the device has the feature.
TEST(DeviceSwitches, PassThroughWords) {
  OptionCamera c(f::kRaw8, 0x800000 | 0x8000);
  EXPECT_EQ(S_OK, c.Put(0x1001, 77));
  EXPECT_EQ(S_OK, c.Put(0x1004, 0x00050003));
  EXPECT_EQ(S_OK, c.Put(94, 0));
  EXPECT_EQ(S_OK, c.Put(116, 5));
  EXPECT_EQ(S_OK, c.Put(0x1003, 6));
  // clang-format off
  EXPECT_EQ((Calls{"SetDigitalGain(77)", "SetHdrGain(327683)", "ResetSensor(0)", "ResetSeqTimestamp(5)",
                   "SetFpncHw(6)"}),
            c.dev->Take());
  // clang-format on
  EXPECT_EQ(1234, c.Read(0x1001));
  int32_t v = 0;
  EXPECT_EQ(E_NOTIMPL, c.Get(116, &v));
  EXPECT_EQ(E_INVALIDARG, c.Get(0x1003, &v));
  EXPECT_EQ(E_INVALIDARG, c.Get(0x1004, &v));
  EXPECT_EQ(E_INVALIDARG, c.Get(94, &v));

  OptionCamera plain(f::kRaw8);
  EXPECT_EQ(E_INVALIDARG, plain.Get(116, &v));
  EXPECT_EQ(E_NOTIMPL, plain.Get(0x1003, &v));
}

// The cooler target reads the stored target when the device has no reading;
// the lens options answer as a lens model without its controller.
TEST(DeviceSwitches, CoolerTargetAndLens) {
  OptionCamera c(f::kRaw8 | f::kFan | f::kTecOnOff | f::kTec, 0, Limits);
  EXPECT_EQ(S_OK, c.Put(7, 2));
  EXPECT_EQ(S_OK, c.Put(8, 1));
  EXPECT_EQ(S_OK, c.Put(15, -200));
  EXPECT_EQ((Calls{"SetFan(2)", "SetTEC(1)", "SetTECTarget(-200)"}), c.dev->Take());
  EXPECT_EQ(2, c.Read(7));
  EXPECT_EQ(1, c.Read(8));
  EXPECT_EQ(-200, c.Read(15));
  c.pl->tecTarget = -123;
  EXPECT_EQ(-123, c.Read(15));
  OptionCamera noCooler(f::kRaw8);
  EXPECT_EQ(E_NOTIMPL, noCooler.Read(15));
  EXPECT_EQ(E_NOTIMPL, noCooler.Read(8));

  OptionCamera lens(f::kRaw8 | f::kAutoFocus);
  EXPECT_EQ(E_NOTIMPL, lens.Put(37, 1));
  EXPECT_EQ(E_UNEXPECTED, lens.Put(107, 1));
  EXPECT_EQ(E_NOTIMPL, noCooler.Put(107, 1));
}

}  // namespace device_options_test
}  // namespace vantrel::test
