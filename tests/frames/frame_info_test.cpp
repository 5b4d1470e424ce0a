/*
 * Checks that CopyFrameInfo gives the host a frame record in its shorter and full forms and writes
 * nothing past the form asked for. The compile-time checks tie the host's records to FrameInfo
 * first, since a form can only be a prefix of the record while the offsets agree. One test then
 * compares raw bytes, the other reads named fields through the host's own types.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "base/frame_info.h"
#include "nerilux.h"

namespace vantrel {
namespace {

// The host's records and ours must agree field by field, not only in size.
static_assert(offsetof(NxFrameInfoV3, expoGain) == offsetof(FrameInfo, expoGain), "layout");
static_assert(offsetof(NxFrameInfoV4, lum) == offsetof(FrameInfo, lum), "layout");
static_assert(offsetof(NxFrameInfoV4, utcend) == offsetof(FrameInfo, utcend), "layout");
static_assert(offsetof(NxFrameInfoV4, satellite) == offsetof(FrameInfo, satellite), "layout");
static_assert(sizeof(NxFrameInfo) == sizeof(FrameInfo), "layout");

// Byte i holds i + 1, so neighbouring bytes differ and a shifted copy shows. The first 255 bytes
// are all non-zero, so a zero found in the output was written by the copy.
FrameInfo Patterned() {
  FrameInfo info;
  uint8_t* p = reinterpret_cast<uint8_t*>(&info);
  for (size_t i = 0; i < sizeof info; ++i) p[i] = static_cast<uint8_t>(i + 1);
  return info;
}

TEST(FrameInfoCopy, EachFormCopiesItsPrefixAndNothingMore) {
  const struct {
    FrameInfoForm form;
    size_t bytes;   // copied from the record
    size_t zeroed;  // written as zero behind them
  } cases[] = {
      {FrameInfoForm::kV2, 24, 0},
      {FrameInfoForm::kV3, 40, 0},
      {FrameInfoForm::kV4, 104, 0},
      {FrameInfoForm::kFull, 104, 8},  // the two internal words never leave
  };
  const FrameInfo info = Patterned();
  for (const auto& c : cases) {
    // Eight bytes longer than the record, so that a write past even the full form lands on the
    // 0xEE fill and is seen.
    uint8_t out[sizeof(FrameInfo) + 8];
    std::memset(out, 0xEE, sizeof out);
    CopyFrameInfo(out, info, c.form);
    EXPECT_EQ(0, std::memcmp(out, &info, c.bytes)) << c.bytes;
    for (size_t i = c.bytes; i < c.bytes + c.zeroed; ++i) EXPECT_EQ(0, out[i]) << i;
    for (size_t i = c.bytes + c.zeroed; i < sizeof out; ++i) ASSERT_EQ(0xEE, out[i]) << c.bytes << " " << i;
  }
}

TEST(FrameInfoCopy, PublicFormsReadTheSameValues) {
  FrameInfo info{};
  info.width = 1920;
  info.height = 1080;
  info.flag = kInfoSeq | kInfoTimestamp | kInfoExpoGain | kInfoGps;
  info.seq = 77;
  // Eight different bytes, so a cut or swapped half would show.
  info.timestamp = 0x1122334455667788ull;
  info.expoGain = 321;
  info.latitude = -33000000;
  info.satellite = 9;
  info.hwBrightness = 0xDEADBEEF;
  NxFrameInfoV2 v2;
  NxFrameInfoV3 v3;
  NxFrameInfo full;
  CopyFrameInfo(&v2, info, FrameInfoForm::kV2);
  CopyFrameInfo(&v3, info, FrameInfoForm::kV3);
  CopyFrameInfo(&full, info, FrameInfoForm::kFull);
  EXPECT_EQ(1080u, v2.height);
  EXPECT_EQ(0x1122334455667788ull, v2.timestamp);
  EXPECT_EQ(321, v3.expoGain);
  EXPECT_EQ(-33000000, full.v4.latitude);
  EXPECT_EQ(9, full.v4.satellite);
  EXPECT_EQ(0u, full.reserved[0]);
  CopyFrameInfo(nullptr, info, FrameInfoForm::kFull);  // no destination: nothing happens
}

}  // namespace
}  // namespace vantrel
