// The "XW" configuration block on byte spans: what reads as a block, what
// reads as absent or refused, and that the writer only builds blocks the
// reader takes back.
#include <gtest/gtest.h>

#include <numeric>

#include "device/stored_config.h"
#include "support/device_images.h"

namespace vantrel::test {
namespace {

constexpr HRESULT kShort = static_cast<HRESULT>(0x80070026u);
constexpr HRESULT kRange = static_cast<HRESULT>(0x8007000Du);
constexpr HRESULT kCorrupt = static_cast<HRESULT>(0x80070017u);

Bytes Record32() {
  Bytes b(32);
  std::iota(b.begin(), b.end(), uint8_t{1});
  return b;
}

HRESULT Parse(const Bytes& block, EepromCfg& out) { return ParseEepromCfg(block.data(), block.size(), out); }

TEST(ConfigBlock, ReadsVersionAndData) {
  EepromCfg cfg;
  const Bytes block = ConfigBlock(2, Record32());
  ASSERT_EQ(S_OK, Parse(block, cfg));
  EXPECT_EQ(2, cfg.version);
  EXPECT_EQ(Record32(), cfg.data);
  // Whatever follows the block in the EEPROM is not the block's business.
  Bytes followed = block;
  followed.resize(4096, 0xFF);
  ASSERT_EQ(S_OK, Parse(followed, cfg));
  EXPECT_EQ(Record32(), cfg.data);
}

TEST(ConfigBlock, BadBlocksReadAsAbsentWithTheirReason) {
  const Bytes good = ConfigBlock(2, Record32());
  Bytes badCheck = good;
  badCheck[good.size() - 2] ^= 0x5A;
  Bytes noMagic = good;
  noMagic[1] = 'Y';
  struct Case {
    const char* what;
    Bytes block;
    HRESULT expected;
  } const cases[] = {
      {"erased EEPROM", Bytes(128, 0xFF), S_FALSE},
      {"other magic", noMagic, S_FALSE},
      {"c = 0", ConfigBlock(2, Record32(), 0), kRange},
      {"c = 124", ConfigBlock(2, Record32(), 124), kRange},
      {"stream check", badCheck, kCorrupt},
      {"stream cut short", Bytes(good.begin(), good.end() - 1), kShort},
      {"header cut short", Bytes(good.begin(), good.begin() + 4), kShort},
      {"more than 128 bytes", ConfigBlock(1, Bytes(129, 0)), kRange},
  };
  for (const Case& c : cases) {
    EepromCfg cfg;
    cfg.version = 9;
    EXPECT_EQ(c.expected, Parse(c.block, cfg)) << c.what;
    EXPECT_EQ(0, cfg.version) << c.what;
    EXPECT_TRUE(cfg.data.empty()) << c.what;
  }
}

// The stream is c bytes long but its own end comes earlier: the reader stops
// at the stream's end, so a c larger than the stream still reads.
TEST(ConfigBlock, ACompressedLengthBeyondTheStreamStillReads) {
  Bytes block = ConfigBlock(2, Record32());
  const auto c = static_cast<uint16_t>(block.size() - 5 + 3);
  block[3] = static_cast<uint8_t>(c);
  block.resize(block.size() + 3, 0);
  EepromCfg cfg;
  EXPECT_EQ(S_OK, Parse(block, cfg));
}

TEST(ConfigBlock, TheWriterBuildsOnlyBlocksTheReaderTakes) {
  Bytes block;
  ASSERT_EQ(S_OK, BuildEepromCfg(2, Record32().data(), 32, 128, block));
  EepromCfg cfg;
  ASSERT_EQ(S_OK, Parse(block, cfg));
  EXPECT_EQ(Record32(), cfg.data);
  ASSERT_EQ(S_OK, BuildEepromCfg(1, nullptr, 0, 192, block));
  ASSERT_EQ(S_OK, Parse(block, cfg));
  EXPECT_EQ(1, cfg.version);
  EXPECT_TRUE(cfg.data.empty());

  // Too long for the reader, or no room within the caller's maximum.
  EXPECT_EQ(kRange, BuildEepromCfg(2, Bytes(129, 0).data(), 129, 192, block));
  EXPECT_TRUE(block.empty());
  EXPECT_EQ(kRange, BuildEepromCfg(2, Record32().data(), 32, 20, block));
  EXPECT_TRUE(block.empty());
  Bytes noise(128);
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>(i * 151 + (i >> 3) * 97);
  EXPECT_EQ(kRange, BuildEepromCfg(2, noise.data(), 128, 1024, block));
}

}  // namespace
}  // namespace vantrel::test
