// The record formats and conversions of device I/O as pure functions: the
// name record, the AD-offset record, board ticks and the delay pairs.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "device/adoffset_record.h"
#include "usb/io_usb.h"
#include "usb/name_record.h"

namespace vantrel::test {
namespace {

TEST(NameRecord, BuildsAndParsesTheRecord) {
  uint8_t record[namerec::kRecordBytes];
  const std::string longest(63, 'q');
  ASSERT_EQ(S_OK, namerec::Build(longest.c_str(), record));
  EXPECT_EQ(0, std::memcmp(record, "$NAMEV1$", 8));
  char out[namerec::kNameBytes] = {};
  EXPECT_EQ(S_OK, namerec::Parse(record, sizeof record, out));
  EXPECT_EQ(longest, out);

  EXPECT_EQ(E_INVALIDARG, namerec::Build(std::string(64, 'q').c_str(), record));
  EXPECT_EQ(E_INVALIDARG, namerec::Build(nullptr, record));
  EXPECT_EQ(E_NOTIMPL, namerec::Parse(record, 71, out)) << "a short read";
  record[0] = '#';
  EXPECT_EQ(E_UNEXPECTED, namerec::Parse(record, sizeof record, out));
}

TEST(AdOffsetRecord, MarkersSurroundThePayload) {
  uint8_t record[adoffset::kRecordBytes];
  const uint8_t payload[14] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  ASSERT_EQ(S_OK, adoffset::Build(payload, 14, record));
  EXPECT_EQ(0, std::memcmp(record, "$1A", 3));
  EXPECT_EQ(0, std::memcmp(record + 17, "#2D", 3));
  uint8_t back[14] = {};
  EXPECT_EQ(S_OK, adoffset::Parse(record, 14, back));
  EXPECT_EQ(0, std::memcmp(back, payload, 14));

  uint8_t fifteen[15] = {};
  EXPECT_EQ(E_INVALIDARG, adoffset::Build(fifteen, 15, record));
  ASSERT_EQ(S_OK, adoffset::Build(payload, 4, record));
  EXPECT_EQ(static_cast<HRESULT>(0x80070017u), adoffset::Parse(record, 5, back)) << "another length than written";
}

TEST(IoTicks, ConvertAndChooseTheirPair) {
  struct Case {
    double us, scale;
    uint32_t ticks;
  };
  const Case cases[] = {{1000, 50, 50000}, {1, 49.005, 49}, {5000000, 74.25, 371250000}, {0, 72, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.ticks, io::TicksOf(c.us, c.scale)) << c.us << " us at " << c.scale;
  }
  EXPECT_EQ(1000, io::MicrosecondsOf(50000, 50));
  EXPECT_EQ(2, io::MicrosecondsOf(75, 50)) << "half rounds away from zero";

  struct Pair {
    uint8_t source;
    uint16_t s3, s4;
    uint8_t pair;
  };
  // clang-format off
  const Pair pairs[] = {{0, 0, 0, 0}, {2, 0, 0, 2}, {3, 1, 0, 1}, {3, 7, 0, io::kNoPair},
                        {4, 0, 2, 2}, {4, 0, 3, io::kNoPair}, {5, 0, 0, 3}, {6, 0, 0, io::kNoPair}};
  // clang-format on
  for (const Pair& p : pairs)
    EXPECT_EQ(p.pair, io::DelayPairOf(p.source, p.s3, p.s4)) << int(p.source) << " " << p.s3 << " " << p.s4;
}

}  // namespace
}  // namespace vantrel::test
