// Frame trailers as the device appends them: frame number and tick counter
// of every trailer form, the GPS block with its UTC times, position and
// altitude, and the byte count of one frame read.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "base/frame_info.h"
#include "device/frame_trailer.h"
#include "device/front_buffer.h"
#include "pipeline/core/pixel_format.h"

namespace vantrel::test {
namespace {

void PutLittle(uint8_t* out, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out[i] = static_cast<uint8_t>(v >> (8 * i));
}

// A frame of `samples` bytes of 0xAB followed by a zero trailer of
// `trailer` bytes with the frame number and ticks at the given distances
// from the end.
std::vector<uint8_t> Frame(uint32_t samples, uint32_t trailer, uint32_t seqBack, uint32_t ticksBack, uint32_t seq,
                           uint64_t ticks) {
  std::vector<uint8_t> f(samples, 0xAB);
  f.resize(samples + trailer, 0);
  PutLittle(f.data() + f.size() - seqBack, seq, 4);
  PutLittle(f.data() + f.size() - ticksBack, ticks, 8);
  return f;
}

TEST(FrameTrailer, EveryFormGivesFrameNumberAndTimeStamp) {
  const struct {
    uint32_t bytes, seqBack, ticksBack;
    double clockMHz;
    uint64_t ticks, micros;
  } cases[] = {
      {68, 20, 12, 180.0, 1800000000, 10000000},
      {68, 20, 12, 100.0, 12345678900, 123456789},
      {60, 4, 12, 102.86, 102860000, 1000000},
      {84, 36, 28, 104.727, 104727000000ull, 1000000000},
      {132, 84, 76, 50.0, 500, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    const std::vector<uint8_t> f = Frame(40, c.bytes, c.seqBack, c.ticksBack, 0x01020304, c.ticks);
    FrameInfo info{};
    info.flag = kInfoStreamStill;
    ASSERT_TRUE(ParseTrailer(f.data() + f.size(), c.bytes, c.clockMHz, info));
    EXPECT_EQ(info.seq, 0x01020304u);
    EXPECT_EQ(info.timestamp, c.micros);
    // A GPS block of zeros is no data; the focus form always brings its focus fields.
    const uint32_t focus = c.bytes == 84 ? uint32_t{kInfoFocus} : 0u;
    EXPECT_EQ(info.flag, kInfoStreamStill | kInfoSeq | kInfoTimestamp | focus);
  }
}

// The focus form (84 bytes): the board's luminance (uint32, 20 bytes before
// the end) and focus value (uint64, 12 before) beside frame number and
// ticks, all of them whole whatever their top bits; no other form sets them.
TEST(FrameTrailer, FocusFormBringsFocusValueAndLuminance) {
  const struct {
    uint32_t lum;
    uint64_t fv;
  } cases[] = {{0, 0}, {123456, 0x0000000987654321ull}, {0xFFFFFFFFu, 0xFEDCBA9876543210ull}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lum);
    std::vector<uint8_t> f = Frame(32, 84, 36, 28, 7, 104727);
    PutLittle(f.data() + f.size() - 20, c.lum, 4);
    PutLittle(f.data() + f.size() - 12, c.fv, 8);
    FrameInfo info{};
    ASSERT_TRUE(ParseTrailer(f.data() + f.size(), 84, 104.727, info));
    EXPECT_EQ(7u, info.seq);
    EXPECT_EQ(1000u, info.timestamp);
    EXPECT_EQ(c.lum, info.lum);
    EXPECT_EQ(c.fv, info.fv);
    EXPECT_EQ(kInfoSeq | kInfoTimestamp | kInfoFocus, info.flag);
  }
  // The basic form leaves the focus fields as they were.
  std::vector<uint8_t> f = Frame(32, 68, 20, 12, 7, 100);
  PutLittle(f.data() + f.size() - 8, 0xFFFFFFFFFFFFFFFFull, 8);
  FrameInfo info{};
  info.lum = 5;
  info.fv = 6;
  ASSERT_TRUE(ParseTrailer(f.data() + f.size(), 68, 100.0, info));
  EXPECT_EQ(5u, info.lum);
  EXPECT_EQ(6u, info.fv);
  EXPECT_EQ(0u, info.flag & kInfoFocus);
}

TEST(FrameTrailer, FormsWithoutFieldsLeaveTheInformationAlone) {
  for (uint32_t bytes : {0u, 12u, 20u, 52u, 196u, 2140u}) {
    SCOPED_TRACE(bytes);
    std::vector<uint8_t> f(bytes + 8, 0xFF);
    FrameInfo info{};
    EXPECT_FALSE(ParseTrailer(f.data() + f.size(), bytes, 100.0, info));
    EXPECT_EQ(info.flag, 0u);
    EXPECT_EQ(info.seq, 0u);
  }
}

TEST(FrameTrailer, TimeStampsConvertOverTheWholeUnsignedRange) {
  EXPECT_EQ(TicksToMicroseconds(1800000000, 180.0), 10000000u);
  // 2^63 and above must not go through a signed conversion.
  EXPECT_EQ(TicksToMicroseconds(uint64_t{1} << 63, 1.0), uint64_t{1} << 63);
  EXPECT_EQ(TicksToMicroseconds(0xF000000000000000ull, 1.0), 0xF000000000000000ull);
  EXPECT_EQ(TicksToMicroseconds(999, 100.0), 9u);  // truncated, not rounded
}

// A GPS block: UTC start 2024-03-15 12:34:56.789.012.345, end one second
// later, twelve satellites, 12 deg 30' W, 45 deg 15.5' S, valid.
std::vector<uint8_t> GpsBlock() {
  std::vector<uint8_t> b(kGpsBlockBytes, 0);
  const uint8_t start[9] = {2, 4, 0, 3, 1, 5, 12, 34, 56};
  std::memcpy(b.data(), start, 9);
  PutLittle(&b[9], 789, 2);
  PutLittle(&b[11], 12, 2);
  PutLittle(&b[13], 345, 2);
  std::memcpy(&b[15], b.data(), 15);
  b[15 + 8] = 57;
  b[30] = 1, b[31] = 2;
  const uint8_t lon[] = {0, 1, 2, 3, 0, 0, 0, 0, 0, 0, 'W'};
  std::memcpy(&b[32], lon, sizeof lon);
  const uint8_t lat[] = {4, 5, 1, 5, 5, 0, 0, 0, 0, 'S'};
  std::memcpy(&b[43], lat, sizeof lat);
  b[53] = 1;
  const uint8_t alt[] = {1, 2, 3, 4, '.', 5};
  std::memcpy(&b[54], alt, sizeof alt);
  return b;
}

constexpr uint64_t kStartNs = ((1710506096ull * 1000 + 789) * 1000 + 12) * 1000 + 345;

TEST(GpsBlock, TimesPositionAltitudeAndSatellites) {
  const std::vector<uint8_t> b = GpsBlock();
  FrameInfo info{};
  ASSERT_TRUE(ParseGpsInfo(b.data(), info));
  EXPECT_EQ(info.utcstart, kStartNs);
  EXPECT_EQ(info.utcend, kStartNs + 1000000000ull);
  EXPECT_EQ(info.longitude, -12500000);
  EXPECT_EQ(info.latitude, -45258333);  // 15.5' = 0.258333 deg
  EXPECT_EQ(info.altitude, 1234500);
  EXPECT_EQ(info.satellite, 12);
}

TEST(GpsBlock, TimesOnlyInvalidAndInsideTheTrailer) {
  std::vector<uint8_t> b = GpsBlock();
  b[30] = b[31] = 21;
  FrameInfo info{};
  info.longitude = 7;
  ASSERT_TRUE(ParseGpsInfo(b.data(), info));
  EXPECT_EQ(info.utcstart, kStartNs);
  EXPECT_EQ(info.longitude, 0);
  EXPECT_EQ(info.latitude, 0);
  EXPECT_EQ(info.altitude, 0);
  EXPECT_EQ(info.satellite, 0);

  // In the 132-byte trailer the block is the last 68 bytes; byte 53 = 0
  // means no GPS data and no 0x40 flag.
  std::vector<uint8_t> f = Frame(16, 132, 84, 76, 9, 1000);
  std::memcpy(f.data() + f.size() - kGpsBlockBytes, GpsBlock().data(), kGpsBlockBytes);
  FrameInfo withGps{};
  ASSERT_TRUE(ParseTrailer(f.data() + f.size(), 132, 100.0, withGps));
  EXPECT_EQ(withGps.flag, kInfoSeq | kInfoTimestamp | kInfoGps);
  EXPECT_EQ(withGps.seq, 9u);
  EXPECT_EQ(withGps.satellite, 12);
  f[f.size() - kGpsBlockBytes + 53] = 0;
  FrameInfo without{};
  ASSERT_TRUE(ParseTrailer(f.data() + f.size(), 132, 100.0, without));
  EXPECT_EQ(without.flag, kInfoSeq | kInfoTimestamp);
  EXPECT_EQ(without.utcstart, 0u);
}

TEST(GpsBlock, AltitudePatterns) {
  const struct {
    uint8_t b[6];
    int32_t millimetres;
  } cases[] = {
      {{',', 'M', ',', 5, 0, 3}, 5300}, {{'M', ',', '-', 5, 0, 3}, -5300}, {{'M', ',', 7, 5, 0, 3}, 75300},
      {{',', '-', 7, 5, 0, 3}, -75300}, {{',', 6, 7, 5, 0, 3}, 675300},    {{'-', 6, 7, 5, 0, 3}, -675300},
      {{1, 2, 3, 4, 9, 5}, 1234500},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> b = GpsBlock();
    std::memcpy(&b[54], c.b, 6);
    FrameInfo info{};
    ASSERT_TRUE(ParseGpsInfo(b.data(), info));
    EXPECT_EQ(info.altitude, c.millimetres) << c.b[0] << c.b[1];
  }
}

TEST(UtcTime, CalendarArithmeticAndBreakDown) {
  EXPECT_EQ(TimeGm({2024, 2, 15, 12, 34, 56}), 1710506096);
  EXPECT_EQ(TimeGm({2000, 1, 29, 0, 0, 0}), 951782400);  // leap day of a century year
  EXPECT_EQ(TimeGm({2000, 12, 1, 0, 0, 0}), 978307200);  // month 12: January of the next year
  EXPECT_EQ(TimeGm({2000, -2, 1, 0, 0, 0}), 941414400);  // month -2: November of the year before
  UtcDateTime t{};
  ASSERT_TRUE(UtcToDateTime(kStartNs, t));
  EXPECT_EQ(t.year, 2024);
  EXPECT_EQ(t.month, 3);
  EXPECT_EQ(t.day, 15);
  EXPECT_EQ(t.hour, 12);
  EXPECT_EQ(t.minute, 34);
  EXPECT_EQ(t.second, 56);
  EXPECT_EQ(t.millisecond, 789);
  EXPECT_EQ(t.microsecond, 12);
  EXPECT_EQ(t.nanosecond, 345);
}

TEST(FrameBytes, ByFormatRegionAndTrailer) {
  const struct {
    uint8_t format;
    bool aux;
    uint32_t expected;
  } cases[] = {
      {pl::kRaw8, false, 640 * 480 + 68},
      {pl::kRaw12, false, 2 * 640 * 480 + 68},
      {pl::kRgb888, false, 3 * 640 * 480 + 68},
      {pl::kYuv444, false, 3 * 640 * 480 + 68},
      {pl::kRaw12Pack, true, 464 + 68},  // 100 x 3: 450 + 15 rounded down to 16
      {pl::kRaw10Pack, true, 384 + 68},  // 375 + 15 rounded down to 16
      {pl::kRaw16, true, 600 + 68},
      {pl::kGmcy8, false, 640 * 480 + 68},
      // The packed-colour formats of 8-bit samples carry two bytes a pixel.
      {pl::kUyvy, false, 2 * 640 * 480 + 68},
      {pl::kVuyy, false, 2 * 640 * 480 + 68},
      {pl::kYuv411, false, 2 * 640 * 480 + 68},
      {pl::kUyvy, true, 600 + 68},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.format));
    FrontBuffer f{};
    f.pixelFormat = c.format;
    f.trailerBytes = 68;
    f.auxRoiActive = c.aux;
    f.auxRect = RECT{10, 20, 110, 23};
    EXPECT_EQ(CalcFrameBytes(f, 640, 480), c.expected);
  }
}

}  // namespace
}  // namespace vantrel::test
