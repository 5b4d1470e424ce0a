// Network transport options on a network camera whose device keeps named
// values, and the codes that are only read.
#include <gtest/gtest.h>

#include <mutex>

#include "options_c/option_camera.h"

namespace vantrel::test {
namespace network_readonly_test {

namespace f = modelflag;

// One row per named option: its code, the key the device keeps the value under, and the inclusive
// range. Code 113 takes 3 to 75, so 2 and 76 are refused.
struct Named {
  uint32_t code;
  const char* key;
  int32_t min, max;
};
// clang-format off
constexpr Named kNamed[] = {
    {113, "gvcptimeout", 3, 75},   {114, "gvcpretry", 2, 8},      {115, "gvspwaitpercent", 0, 100},
    {0x1007, "gvsplost", 0, 10000}, {0x1008, "gvcplost", 0, 10000},
};
// clang-format on

TEST(NetworkOptions, NamedValuesWithinTheirRanges) {
  OptionCamera c(f::kRaw8 | f::kGige1);
  for (const Named& n : kNamed) {
    EXPECT_EQ(E_INVALIDARG, c.Put(n.code, n.min - 1)) << n.key;
    EXPECT_EQ(E_INVALIDARG, c.Put(n.code, n.max + 1)) << n.key;
    // Uses count because operator[] would insert a zero entry, which GetNamedInfo would then find
    // as if it had been put.
    EXPECT_EQ(0u, c.dev->named.count(n.key)) << n.key;
    EXPECT_EQ(S_OK, c.Put(n.code, n.min)) << n.key;
    EXPECT_EQ(n.min, c.Read(n.code)) << n.key;
    EXPECT_EQ(S_OK, c.Put(n.code, n.max)) << n.key;
    EXPECT_EQ(n.max, c.dev->named[n.key]) << n.key;
    EXPECT_EQ(n.max, c.Read(n.code)) << n.key;
  }
  EXPECT_EQ(0, c.dev->namedWithData) << "the value travels alone";
  c.dev->result = E_FAIL;
  // 10 lies within 3 to 75, so the failure can only come from what PutNamedInfo returns.
  EXPECT_EQ(E_FAIL, c.Put(113, 10)) << "the device's answer is the result";
}

TEST(NetworkOptions, HeartbeatModeSwitchesTheDeviceTimeout) {
  OptionCamera c(f::kRaw8 | f::kGige2);
  EXPECT_EQ(E_INVALIDARG, c.Put(90, 3));
  EXPECT_EQ(S_OK, c.Put(90, 1));
  // The option counts its modes from 1 and the device from 0: 1 is sent as 0, 2 as 1, and the read
  // gives the option's number again.
  EXPECT_EQ(0, c.dev->named["heartbeattimeout"]);
  EXPECT_EQ(S_OK, c.Put(90, 2));
  EXPECT_EQ(1, c.dev->named["heartbeattimeout"]);
  EXPECT_EQ(2, c.Read(90));
}

TEST(NetworkOptions, UsbCamerasHaveNone) {
  for (uint32_t code : {90u, 113u, 114u, 115u, 0x1007u, 0x1008u}) {
    OptionCamera c(f::kRaw8 | f::kPcie);  // other transports are not GigE either
    int32_t v = 0;
    EXPECT_EQ(E_NOTIMPL, c.Put(code, 5)) << code;
    EXPECT_EQ(E_NOTIMPL, c.Get(code, &v)) << code;
    EXPECT_TRUE(c.dev->Take().empty()) << code;
  }
}

TEST(ReadOnlyOptions, PutsAreRefused) {
  // Sets every capability bit except kNonCamera and kNetwork, and every device caps bit, so no
  // refusal below can be due to one of those being absent.
  OptionCamera c(~(f::kNonCamera | f::kNetwork), 0xFFFFFFFF);
  for (uint32_t code : {32u, 39u, 57u, 66u, 69u, 70u, 71u, 72u, 73u, 76u, 77u, 80u, 92u, 119u, 128u})
    EXPECT_EQ(E_NOTIMPL, c.Put(code, 1)) << code;
  for (uint32_t code : {3u, 38u, 54u, 59u, 60u, 62u, 84u, 89u, 91u, 109u, 121u})
    EXPECT_EQ(E_INVALIDARG, c.Put(code, 1)) << code;
  int32_t v = 0;
  for (uint32_t code : {3u, 38u, 60u, 89u}) EXPECT_EQ(E_INVALIDARG, c.Get(code, &v)) << code;
  EXPECT_TRUE(c.dev->Take().empty());
}

// Handed to OptionCamera as its shape callback. The two limits of each pair differ, so a result
// with its halves swapped would not match.
void Limits(ModelSlot& s) {
  s.heatMax = 4;
  s.lightSourceMax = 250;
  s.levelPair[0] = 5;
  s.levelPair[1] = 20;
  s.tecTargetMin = -500;
  s.tecTargetMax = 400;
  s.modeWordB = 10;  // voltage-bias minimum
  s.voltagebias = 300;
}

// flag is the capability the code depends on; 0 for code 128 means the row values from Limits
// alone make it readable.
struct Limit {
  uint32_t code;
  uint64_t flag;
  int32_t expected;
};

TEST(ReadOnlyOptions, ModelLimits) {
  const Limit cases[] = {
      {54, f::kHeat, 4},
      {66, f::kLight, 250},
      {84, f::kTecOnOff, 20 << 16 | 5},
      {109, f::kTecOnOff, 400 << 16 | 0xFE0C},  // -500 as 16 bits
      {128, 0, 300 << 16 | 10},
  };
  for (const Limit& l : cases) {
    OptionCamera with(f::kRaw8 | l.flag, 0, Limits);
    // Pairs come back packed, maximum in the high 16 bits and minimum in the low: 20 and 5 give
    // 1310725. A negative minimum is cut to 16 bits so that its sign does not spill into the high
    // half.
    EXPECT_EQ(l.expected, with.Read(l.code)) << l.code;
    OptionCamera without(f::kRaw8);
    EXPECT_EQ(E_NOTIMPL, without.Read(l.code)) << l.code;
  }
}

TEST(ReadOnlyOptions, DeviceReadings) {
  OptionCamera c(f::kRaw8 | f::kTecOnOff);
  EXPECT_EQ(12, c.Read(32));
  c.dev->tecVoltage = 0xFFFFFFFF;
  EXPECT_EQ(E_FAIL, c.Read(32)) << "no reading";
  c.impl->deviceError = true;
  // tecVoltage is still 0xFFFFFFFF here, so this answer shows that the error flag takes precedence
  // over the reading.
  EXPECT_EQ(E_UNEXPECTED, c.Read(32)) << "the device has failed";
  c.impl->deviceError = false;

  EXPECT_EQ(4200, c.Read(57));
  EXPECT_EQ(55 << 16 | 0xFFF4, c.Read(76)) << "humidity high, temperature -12 low";
  EXPECT_EQ(E_NOTIMPL, c.Read(77)) << "the environment sensor is absent";
  EXPECT_EQ(E_NOTIMPL, c.Read(92));
  EXPECT_EQ(E_NOTIMPL, c.Read(119));
  // Both were 0 for the E_NOTIMPL reads above: zero from these two queries counts as unsupported,
  // and a nonzero answer is passed on.
  c.dev->overclockMax = 5;
  c.dev->query = 9;
  EXPECT_EQ(5, c.Read(92));
  EXPECT_EQ(9, c.Read(119));
  EXPECT_EQ(E_NOTIMPL, c.Read(71)) << "no USB transport";
  EXPECT_EQ(E_NOTIMPL, c.Read(39)) << "no lens";
  c.dev->result = E_ACCESSDENIED;
  EXPECT_EQ(E_ACCESSDENIED, c.Read(57));
  EXPECT_EQ(E_ACCESSDENIED, c.Read(76));
}

TEST(ReadOnlyOptions, CountersAndQueues) {
  OptionCamera c(f::kRaw8);
  c.impl->grabbedCount = 10;
  c.impl->deliveredCount = 7;
  EXPECT_EQ(3, c.Read(62));
  c.impl->deliveredCount = 11;
  EXPECT_EQ(0, c.Read(62)) << "never negative";

  {
    // The block releases the lock before the reads, since one thread cannot lock a std::mutex
    // twice.
    std::lock_guard<std::mutex> lock(c.impl->events.eventMutex);
    c.impl->events.eventQueue.assign({4, 4, 5});
  }
  EXPECT_EQ(3, c.Read(69));
  EXPECT_EQ(0, c.Read(70));
  const int32_t ae = c.Read(80);
  EXPECT_TRUE(ae == -1 || ae == 0) << "not measured yet: " << ae;
}

}  // namespace network_readonly_test
}  // namespace vantrel::test
