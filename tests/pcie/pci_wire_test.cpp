#include "pcie/pci_wire.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantrel::pcie {
namespace {

TEST(PciChecksum, IsTheInternetChecksumWithAZeroPadForAnOddByte) {
  const uint8_t rfc[] = {0x00, 0x01, 0xF2, 0x03, 0xF4, 0xF5, 0xF6, 0xF7};  // RFC 1071's own example
  EXPECT_EQ(PciChecksum(rfc, sizeof rfc), 0x220D);
  const uint8_t odd[] = {0x12, 0x34, 0x56};
  EXPECT_EQ(PciChecksum(odd, sizeof odd), static_cast<uint16_t>(~(0x1234 + 0x5600)));
  const uint8_t carry[] = {0xFF, 0xFF, 0x00, 0x02};  // 0xFFFF + 2 wraps to 2
  EXPECT_EQ(PciChecksum(carry, sizeof carry), static_cast<uint16_t>(~0x0002));
}

TEST(RegisterRequest, ReadRequestLayout) {
  const auto m = ReadRequest(0x0102, 0x000001D0, 8);
  const std::vector<uint8_t> head(m.begin(), m.begin() + 2);
  EXPECT_EQ(head, (std::vector<uint8_t>{0x01, 0x00}));
  const std::vector<uint8_t> body(m.begin() + 6, m.end());
  // clang-format off
  EXPECT_EQ(body, (std::vector<uint8_t>{0, 0, 0x40, 0x01, 0x08, 0x00, 0, 12, 0x01, 0x02, 0, 0, 0, 0, 0, 0, 0x01,
                                        0xD0, 0, 0, 0, 8}));
  // clang-format on
  EXPECT_EQ(m[2] << 8 | m[3], PciChecksum(m.data() + 8, 8));
  EXPECT_EQ(m[4] << 8 | m[5], PciChecksum(m.data() + 8, 20));
}

TEST(RegisterRequest, WriteOfAnOddCountChecksumsAZeroPaddedLastWord) {
  const uint8_t data[] = {0xDE, 0xAD, 0xBE};
  const auto m = WriteRequest(7, 0x1234, data, sizeof data);
  ASSERT_EQ(m.size(), 27u);
  EXPECT_EQ(m[12] << 8 | m[13], 11);
  EXPECT_EQ(m[22] << 8 | m[23], 0x1234);
  std::vector<uint8_t> padded(m.begin() + 8, m.end());
  padded.push_back(0);
  EXPECT_EQ(m[4] << 8 | m[5], PciChecksum(padded.data(), padded.size()));
  EXPECT_EQ(WriteRequest(7, 0x1234, nullptr, 4).back(), 0);  // no data: zeros
}

TEST(BoardCommands, FpgaAndModeLayouts) {
  const auto f = FpgaCommand(0x0E);
  // clang-format off
  EXPECT_EQ(std::vector<uint8_t>(f.begin(), f.end()),
            (std::vector<uint8_t>{5, 5, 0, 0, 0, 0, 0, 0, 0x40, 1, 0xA0, 0x0E, 0, 12, 0, 0, 1, 8, 10, 8, 0, 8, 0, 0, 0, 0,
                                  0, 0}));
  // clang-format on
  const auto w = ModeCommand(0x21, 12, 0x01020304);
  EXPECT_EQ(std::vector<uint8_t>(w.begin() + 10, w.end()),
            (std::vector<uint8_t>{0xA0, 0, 0, 12, 0, 0, 4, 0x21, 12, 1, 2, 3, 4, 0, 0, 0, 0, 0}));
}

TEST(PciIdFromPath, StripsTheFixedPartsCaseSensitively) {
  struct Case {
    const char* path;
    const char* id;
  } cases[] = {
      {"\\\\?\\pci#ven_1e4d&dev_0101&subsys_00011e4d&rev_01#4&1a2b&0&0008#{a8af2540-e35c-458a-b92c-7236b55ec8d9}",
       "1e4d&0101&00011e4d&01#4&1a2b&0&0008"},
      {"\\\\?\\PCI#VEN_1E4D&DEV_0101#x#{A8AF2540-E35C-458A-B92C-7236B55EC8D9}",
       "\\\\?\\PCI#VEN_1E4D&DEV_0101#x#{A8AF2540-E35C-458A-B92C-7236B55EC8D9}"},
      {"dev_dev_rev_x", "x"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(PciIdFromPath(c.path), c.id) << c.path;
}

TEST(ReadReply, RefusedUnlessChecksumsAndHeaderHold) {
  const uint8_t data[6] = {1, 2, 3, 4, 5, 6};
  const std::vector<uint8_t> good = ReadReply(9, data, sizeof data);
  ASSERT_EQ(good.size(), ReplySize(6));
  struct Case {
    const char* what;
    size_t at;  // byte to change, or SIZE_MAX
    uint8_t flip;
    size_t size;  // bytes read
    uint16_t id;
    HRESULT expected;
  } cases[] = {
      {"whole", SIZE_MAX, 0, good.size(), 9, S_OK},
      {"header checksum", 3, 0x10, good.size(), 9, kErrBadChecksum},
      {"message checksum", 5, 0x01, good.size(), 9, kErrBadChecksum},
      {"data changed", 17, 0x80, good.size(), 9, kErrBadChecksum},
      {"short data", SIZE_MAX, 0, 16 + 5, 9, kErrShortReply},
      {"header only", SIZE_MAX, 0, 16, 9, kErrShortReply},
      {"less than a header", SIZE_MAX, 0, 7, 9, kErrShortReply},
      {"nothing", SIZE_MAX, 0, 0, 9, kErrShortReply},
      {"other request", SIZE_MAX, 0, good.size(), 10, kErrBadReply},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> r = good;
    if (c.at != SIZE_MAX) r[c.at] ^= c.flip;
    EXPECT_EQ(CheckReadReply(r.data(), c.size, c.id, 6), c.expected) << c.what;
  }
  const std::vector<uint8_t> longer = ReadReply(9, nullptr, 7);
  EXPECT_EQ(CheckReadReply(longer.data(), longer.size(), 9, 6), kErrBadReply) << "more data than asked";
  const std::vector<uint8_t> failed = ReadReply(9, data, 6, 0x8001);
  EXPECT_EQ(CheckReadReply(failed.data(), failed.size(), 9, 6), kErrBadReply) << "error status";
  std::vector<uint8_t> preamble = good;
  preamble[0] = 0x02;
  EXPECT_EQ(CheckReadReply(preamble.data(), preamble.size(), 9, 6), kErrBadReply) << "preamble";
}

}  // namespace
}  // namespace vantrel::pcie
