// The GigE wire forms as pure functions: the self-description reader against
// records written by the simulated camera's own writer, the command datagram
// layouts, and the answers a get hands its caller.
#include <gtest/gtest.h>

#include <cstring>

#include "gige/command.h"
#include "gige/desc.h"
#include "gige/record.h"

namespace vantrel::gige {
namespace {

using gigesim::Encode;
using gigesim::Record;

// Encodes the record and reads it straight back into a fresh descriptor. `used` receives the
// reader's return value: the number of bytes it took, or -1 when it refused them. The descriptor
// comes back in both cases, so a caller that passes no `used` cannot tell a refusal from a
// success.
GDesc Read(const Record& r, int* used = nullptr) {
  const std::vector<uint8_t> bytes = Encode(r);
  GDesc d;
  const int n = gige_unpack(bytes.data(), bytes.size(), d);
  if (used) *used = n;
  return d;
}

TEST(GigeRecord, AWholeRecordReadsBackFieldByField) {
  Record r;
  r.sn = "SN42";
  r.name = "Bench";
  r.frameinfo = {{0, 8}, {1, 16}};
  int used = 0;
  const GDesc d = Read(r, &used);
  // The count must equal the encoded size, so the reader has to stop exactly at the record's end.
  // The assertion also keeps the field checks from running on a refused record.
  ASSERT_EQ(static_cast<int>(Encode(r).size()), used);
  EXPECT_EQ("SN42", d.sn);
  EXPECT_EQ("Bench", d.name);
  EXPECT_EQ(r.model, d.model);
  EXPECT_EQ(r.oem, d.oem);
  EXPECT_EQ("4.0", d.mcuver);
  EXPECT_EQ(r.flags, d.flags);
  EXPECT_EQ(59019, d.cmdPort);
  ASSERT_EQ(2u, d.res.size());
  EXPECT_EQ(640u, d.res[1].width);
  EXPECT_EQ(2u, d.res[1].binning);
  ASSERT_EQ(3u, d.paras.size());
  EXPECT_EQ(10000, d.paras[0].def);
  ASSERT_EQ(2u, d.frameinfo.size());
  EXPECT_EQ(16, d.frameinfo[1].offset);
  EXPECT_EQ("255.255.255.0", d.maskText);
  EXPECT_TRUE(d.gatewayText.empty());
  EXPECT_EQ('X', d.magic[0]);
  int hsize = 0;
  EXPECT_TRUE(desc_usable(d, &hsize));
  EXPECT_EQ(16, hsize);
}

TEST(GigeRecord, EveryTruncationFailsWithoutReadingPastTheEnd) {
  const std::vector<uint8_t> whole = Encode(Record{});
  // The lengths run from 0, where `data()` may be null, to one byte short of the whole record.
  for (size_t n = 0; n < whole.size(); ++n) {
    // A copy of exactly n bytes, so the sanitizer sees any read beyond it.
    std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<long>(n));
    GDesc d;
    ASSERT_EQ(-1, gige_unpack(cut.data(), cut.size(), d)) << n;
  }
}

// A text field is a capacity byte, a length byte, then as many bytes as the capacity says. Reading
// it consumes 2 + capacity whatever the length: {4, 4, 'a', 0, 'c', 'd'} takes 6 bytes although
// the text is just "a". A length of 0xFF with the whole capacity filled with 0xFF means absent.
TEST(GigeRecord, TextFieldsAreBoundedTerminatedOrRefused) {
  struct Case {
    const char* what;
    std::vector<uint8_t> field;
    int consumed;
    std::string text;
  };
  // Capacity 200 and length 150: the 202 bytes consumed follow from the capacity, while the kept
  // text is cut to 63 characters.
  std::vector<uint8_t> longText = {200, 150};
  longText.resize(202, 'a');
  std::vector<uint8_t> absent = {4, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  std::vector<uint8_t> absentBroken = {4, 0xFF, 0xFF, 0x00, 0xFF, 0xFF};
  std::vector<uint8_t> over = {4, 5, 'a', 'b', 'c', 'd'};
  std::vector<uint8_t> embedded = {4, 4, 'a', 0, 'c', 'd'};
  const Case cases[] = {
      {"150 bytes kept as 63", longText, 202, std::string(63, 'a')},
      {"absent keeps the old text", absent, 6, "old"},
      {"absent with a stray byte", absentBroken, -1, "old"},
      {"length above capacity", over, -1, "old"},
      {"an embedded NUL ends the text", embedded, 6, "a"},
      {"capacity beyond the datagram", {10, 1, 'x'}, -1, "old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A non-empty start value shows that an absent or refused field leaves the text untouched.
    std::string text = "old";
    EXPECT_EQ(c.consumed, unpack_str(text, c.field.data(), c.field.size()));
    EXPECT_EQ(c.text, text);
  }
}

TEST(GigeRecord, VersionsDecideTheTrailingBlocks) {
  Record v3;
  v3.version = 3;
  v3.formats.clear();  // the optional block is left out
  int used = 0;
  Read(v3, &used);
  EXPECT_GT(used, 0) << "a version-3 record without pixel formats reads to its magic";

  // The cut below removes the four bytes before the last two, so the record still ends as it did
  // and the failure comes from the gap, not from a missing ending.
  std::vector<uint8_t> v4 = Encode(Record{});
  // Cut the default-format block out: the version-4 record no longer reads.
  v4.erase(v4.end() - 2 - 4, v4.end() - 2);
  GDesc d;
  EXPECT_EQ(-1, gige_unpack(v4.data(), v4.size(), d));

  Record bad;
  bad.magic = false;
  // The reader stores the magic it finds, so a wrong one is visible to the caller in the
  // descriptor.
  EXPECT_EQ('Y', Read(bad).magic[0]);
}

TEST(GigeRecord, UsableNeedsModelResolutionsParametersAndHeaderSize) {
  struct Case {
    const char* what;
    void (*change)(Record&);
    bool usable;
  };
  // clang-format off
  const Case cases[] = {
      {"as written", [](Record&) {}, true},
      {"no model", [](Record& r) { r.model.clear(); }, false},
      {"no resolution", [](Record& r) { r.res.clear(); }, false},
      {"17 resolutions", [](Record& r) { r.res.assign(17, {64, 64, 30, 1, 1}); }, false},
      {"no parameter", [](Record& r) { r.paras.clear(); }, false},
      {"header size code 1", [](Record& r) { r.hsize = 1; }, true},
      {"header size code 2", [](Record& r) { r.hsize = 2; }, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Record r;
    // One change to a default record per row, so a refusal can be traced to that change alone.
    c.change(r);
    int hsize = 0;
    EXPECT_EQ(c.usable, desc_usable(Read(r), &hsize));
  }
}

TEST(GigeRecord, SidSerialAndPayload) {
  GDesc d;
  d.mac[0] = 0x02;
  d.mac[5] = 0xAB;
  // The lowest byte of the address is the first octet: 0x0A, 0x00, 0x00, 0x02 gives 10.0.0.2. With
  // no serial set, the six MAC bytes in lower-case hex become the serial, and the sid adds "~" and
  // the last argument.
  make_sid(d, 0x0200000Au /* 10.0.0.2 */, 7);
  EXPECT_EQ("10.0.0.2", d.addr);
  EXPECT_EQ("0200000000ab", d.sn);
  EXPECT_EQ("0200000000ab~7", d.sid);

  // The flag matters as well as the MTU: with the same 16-byte header, 9000 gives 8000 when
  // `gige1` is set and 8800 when it is not.
  const struct {
    uint32_t mtu;
    bool gige1;
    int payload;
  } cases[] = {{1500, true, 1408}, {9000, true, 8000}, {9000, false, 8800}, {7000, true, 6400}, {5000, false, 4000}};
  for (const auto& c : cases) EXPECT_EQ(c.payload, payload_size(c.mtu, 16, c.gige1)) << c.mtu;
}

TEST(GigeCommand, DatagramLayoutsFollowTheCode) {
  struct Case {
    const char* what;
    uint32_t code;
    char type;
    std::vector<uint8_t> data;
    uint32_t v0, v1;
    size_t length;
  };
  // The code picks the layout, and the block layouts have a fixed length: two data bytes still
  // give 1040, a second value adds four to make 1044, and 3000 bytes are cut to fit 1300. For 0x77
  // the length follows the data: 12 + 3 = 15, or 17 when the part values are set and take two more
  // bytes.
  const Case cases[] = {
      {"open", kCodeOpen, 'G', {}, 0, 0, 4},
      {"close", kCodeClose, 'P', {}, 0, 0, 4},
      {"values only", 0x11, 'P', {}, 5, 6, 28},
      {"counted block", 2, 'P', std::vector<uint8_t>(3000, 1), 0, 0, 1300},
      {"enum block", 0x4008, 'P', std::vector<uint8_t>(2500, 1), 0, 0, 1300},
      {"one value and a block", 5, 'P', {1, 2}, 0, 0, 1040},
      {"two values and a block", 0x34005, 'P', {1, 2}, 0, 0, 1044},
      {"data without part", 0x77, 'P', {1, 2, 3}, 0, 0, 15},
      {"data with part", 0x77, 'P', {1, 2, 3}, 1, 3, 17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GCmd cmd;
    cmd.code = c.code;
    cmd.type = c.type;
    cmd.session = 9;
    // Four different bytes, so the check on byte 4 proves that the lowest one is sent first.
    cmd.seq = 0x01020304;
    cmd.values[0] = c.v0;
    cmd.values[1] = c.v1;
    cmd.data = c.data;
    const std::vector<uint8_t> d = build_command(cmd);
    ASSERT_EQ(c.length, d.size());
    EXPECT_EQ('X', d[0]);
    EXPECT_EQ(9, d[2]);
    // Open and close are four bytes long and carry no sequence number; reading `d[4]` there would
    // run past the end.
    if (c.length > 4) {
      EXPECT_EQ(0x04, d[4]);
    }
  }
  GCmd counted;
  counted.code = 2;
  counted.type = 'P';
  counted.data.assign(5, 7);
  const std::vector<uint8_t> d = build_command(counted);
  // The count stands in byte 20 and the last of the five data bytes in byte 25, so the data starts
  // right behind a one-byte count. Byte 26 is zero fill.
  EXPECT_EQ(5, d[20]);
  EXPECT_EQ(7, d[25]);
  EXPECT_EQ(0, d[26]);

  std::vector<uint8_t> keep = {'X', 'W', 1, 'P'};
  pad_datagram(keep);
  EXPECT_EQ(30u, keep.size());
}

TEST(GigeCommand, CameraDatagramsAndAnswers) {
  const uint8_t tiny[] = {'X', 'W', 1};
  EXPECT_FALSE(read_datagram(tiny, sizeof(tiny)).valid);
  const uint8_t wrong[] = {'X', 'V', 1, 'R', 0, 0, 0, 0};
  EXPECT_FALSE(read_datagram(wrong, sizeof(wrong)).valid);

  // Sequence at byte 4, code at 8, result at 12 and data from 16, lowest byte first: 0x57, 0,
  // 0x07, 0x80 reads as 0x80070057.
  uint8_t r[20] = {'X', 'W', 3, 'r', 5, 0, 0, 0, 0x11, 0, 0, 0, 0x57, 0, 0x07, 0x80, 1, 2, 3, 4};
  const CameraDatagram d = read_datagram(r, sizeof(r));
  ASSERT_TRUE(d.valid);
  EXPECT_EQ('r', d.type);
  EXPECT_EQ(5u, d.seq);
  EXPECT_EQ(0x11u, d.code);
  std::vector<uint8_t> data;
  int32_t result = 0;
  // Two bytes are asked for and four are there, so the data is cut to {1, 2}, even though the
  // result is a failure.
  answer_data(r, sizeof(r), 2, &data, &result);
  EXPECT_EQ(static_cast<int32_t>(0x80070057), result) << "the camera's own failure is passed on";
  EXPECT_EQ((std::vector<uint8_t>{1, 2}), data);
  r[3] = 'R';
  // `data` and `result` still hold the previous answer, so the call has to overwrite both. The
  // failure bytes are still at 12, yet an 'R' answer reports 0.
  answer_data(r, sizeof(r), 0, &data, &result);
  EXPECT_EQ(0, result);
  EXPECT_TRUE(data.empty()) << "a put keeps no answer bytes";

  struct Case {
    uint32_t code;
    size_t length;
    size_t received;
  };
  // clang-format off
  const Case cases[] = {{4, 1028, 1024}, {4, 1027, 0}, {0x24004, 1032, 1024}, {0x4009, 1288, 1280},
                        {0x4010, 1288, 10}, {0x99, 7, 7}};
  // clang-format on
  for (const Case& c : cases) {
    // Code 4 drops 4 leading bytes (1028 to 1024) and yields nothing when one byte is short;
    // 0x24004 drops 8. Code 0x4010 takes its length from byte 0, and 0x99 returns the answer
    // whole. The wanted size of 100 does not shorten the fixed blocks.
    std::vector<uint8_t> answer(c.length, 0);
    if (c.code == 0x4010) answer[0] = 10;
    EXPECT_EQ(c.received, extract_response(c.code, answer, 100).size()) << std::hex << c.code;
  }
  std::vector<uint8_t> counted(1288, 0);
  // For code 2 the count is in byte 8. -3 is stored as 0xFD, which is negative only when read as a
  // signed byte; unsigned it would be 253.
  counted[8] = static_cast<uint8_t>(-3);
  EXPECT_TRUE(extract_response(2, counted, 0).empty()) << "a negative count yields nothing";
}

TEST(GigeCommand, CoalescedAndNotifiedCodes) {
  // The two sets differ: 0x9 is coalesced but not notified.
  EXPECT_TRUE(coalesced(0x9));
  EXPECT_TRUE(coalesced(0x56));
  EXPECT_FALSE(coalesced(0x2029));
  EXPECT_TRUE(notified(0x101F));
  EXPECT_FALSE(notified(0x9));
}

}  // namespace
}  // namespace vantrel::gige

#include "base/frame_info.h"

namespace vantrel::gige {
namespace {

TEST(GigeFrameInfo, ValuesAreTakenFromTheFrameEnd) {
  GDesc d;
  d.tsclock = 2.0;                                             // two ticks per microsecond
  // Pairs of value id and distance back from the frame's end. In a 32-byte frame, distance 4 is
  // byte 28, 12 is byte 20, 14 is byte 18 and 18 is byte 14; distance 40 would be byte -8, so that
  // entry must be skipped.
  d.frameinfo = {{0, 4}, {1, 12}, {3, 14}, {9, 18}, {5, 40}};  // the last lies before the frame
  std::vector<uint8_t> frame(32, 0);
  const uint32_t seq = 77;
  const uint64_t ticks = 2000;
  const int16_t gain = 150;
  const uint32_t peak = 9;
  // Copied bytewise because offsets such as 14 are not aligned for a 4-byte value. The four ranges
  // do not overlap.
  std::memcpy(frame.data() + 28, &seq, 4);
  std::memcpy(frame.data() + 20, &ticks, 8);
  std::memcpy(frame.data() + 18, &gain, 2);
  std::memcpy(frame.data() + 14, &peak, 4);
  FrameInfo info{};
  parse_frameinfo(info, d, frame.data(), frame.size());
  EXPECT_EQ(77u, info.seq);
  // 2000 ticks at two per microsecond make 1000.
  EXPECT_EQ(1000u, info.timestamp);
  EXPECT_EQ(150, info.expoGain);
  EXPECT_EQ(9u, info.hwBrightness2);
  // An exact comparison: the brightness value is stored without adding a flag of its own.
  EXPECT_EQ(uint32_t{kInfoSeq | kInfoTimestamp | kInfoExpoGain}, info.flag) << "no flag for the value outside";
}

}  // namespace
}  // namespace vantrel::gige
