/*
 * Pins the numbers that go over the wire for vendor requests: how an address and a value are
 * packed into request fields, masked, cut into chunks and turned into setup records, and how
 * errors and replies are read back. These are pure calculations with no device behind them. The
 * register table walk is driven through two callbacks that log their calls, so its order can be
 * checked.
 */
#include "usb/venreq.h"

#include <gtest/gtest.h>

#include <vector>

#include "models/board/sony_ccd_board.h"
#include "models/families.h"
#include "usb/mask.h"
#include "usb/reg_table.h"

namespace vantrel {
namespace {

TEST(VenReq, SensorBridgeWrites) {
  // An 8-bit value at a 16-bit sensor address, current and legacy devices.
  EXPECT_EQ(Sensor8Write(0x3012, 0x5A, 256), (VenReqSetup{kOut, 0x0B, 0x125A, 0x1030}));
  // Below 256 the same write becomes an IN request. The fields stay: address low byte 0x12 over
  // data 0x5A gives 0x125A, and address high byte 0x30 under 0x10 gives 0x1030.
  EXPECT_EQ(Sensor8Write(0x3012, 0x5A, 255), (VenReqSetup{kIn, 0x0B, 0x125A, 0x1030}));
  VenReqSetup s[2];
  // Both requests carry the whole value; the index brings one address byte each, 0x12 under 0x10,
  // then 0x30 under 0x11.
  Sensor16Writes(0x3012, 0x1234, 256, s);
  EXPECT_EQ(s[0], (VenReqSetup{kOut, 0x0B, 0x1234, 0x1012}));
  EXPECT_EQ(s[1], (VenReqSetup{kOut, 0x0B, 0x1234, 0x1130}));
  Fpga32Writes(0x2400, 0x000103E8, 256, s);
  EXPECT_EQ(s[0], (VenReqSetup{kOut, 0x0D, 0x0001, 0x2400}));
  EXPECT_EQ(s[1], (VenReqSetup{kOut, 0x0E, 0x03E8, 0x2400}));
}

TEST(VenReq, MaskingIsReversibleAndTouchesOnlyValueAndIndex) {
  const VenReqSetup plain{kOut, 0x0B, 0x125A, 0x1030};
  const VenReqSetup m = Masked(plain, 0xBEEF);
  EXPECT_EQ(m.direction, plain.direction);
  EXPECT_EQ(m.request, plain.request);
  EXPECT_EQ(UnmaskField(m.value, 0xBEEF), plain.value);
  EXPECT_EQ(UnmaskField(m.index, 0xBEEF), plain.index);
}

TEST(VenReq, EepromTransferIsCutIn4096BytePieces) {
  EXPECT_EQ(ChunkCount(5000, kChunkBytes), 2u);
  EXPECT_EQ(ChunkLength(5000, kChunkBytes, 0), 4096u);
  EXPECT_EQ(ChunkLength(5000, kChunkBytes, 1), 904u);
  EXPECT_EQ(EepromChunk(0xEF, kIn, 0x100, 0), (VenReqSetup{kIn, 0xEF, 0x100, 0}));
  // The second piece starts 4096 bytes on: 0x100 + 0x1000 = 0x1100.
  EXPECT_EQ(EepromChunk(0xEF, kIn, 0x100, 1), (VenReqSetup{kIn, 0xEF, 0x1100, 0}));
  // Bulk lists: 4100 bytes in two requests, 4096 in one, nothing for 0; records of six bytes in 4092.
  EXPECT_EQ(ChunkCount(4100, kChunkBytes), 2u);
  EXPECT_EQ(ChunkLength(4100, kChunkBytes, 1), 4u);
  EXPECT_EQ(ChunkCount(4096, kChunkBytes), 1u);
  EXPECT_EQ(ChunkCount(0, kChunkBytes), 0u);
  // 4092 is 682 whole records, so of the 683 in 4098 bytes the last travels alone and none is
  // split.
  EXPECT_EQ(ChunkCount(4098, 4092), 2u);
}

TEST(VenReq, WireForms) {
  const auto p = ControlSetupPacket({kIn, 0x0A, 0x1234, 0x5678}, 2);
  EXPECT_EQ(p.RequestType, 0xC0);
  EXPECT_EQ(p.Request, 0x0A);
  EXPECT_EQ(p.Value, 0x1234);
  EXPECT_EQ(p.Index, 0x5678);
  EXPECT_EQ(p.Length, 2);
  EXPECT_EQ(ControlSetupPacket({kOut, 0x0B, 0, 0}, 0).RequestType, 0x40);
  const auto r = DriverVendorRecord({kIn, 0x0A, 0x1234, 0x5678});
  EXPECT_EQ(r.direction, 1);
  EXPECT_EQ(r.kind, 2);
  EXPECT_EQ(r.request, 0x0A);
  EXPECT_EQ(r.value, 0x1234);
  EXPECT_EQ(r.index, 0x5678);
}

TEST(VenReq, ResultsOfWindowsErrors) {
  EXPECT_EQ(VenReqResult(0), 0);
  EXPECT_EQ(VenReqResult(121), static_cast<HRESULT>(0x8007001Fu));
  EXPECT_EQ(VenReqResult(31), static_cast<HRESULT>(0x8007001Fu));
  EXPECT_EQ(VenReqResult(5), static_cast<HRESULT>(0x80070005u));
  // Only the low 16 bits fit beside the 0x8007 prefix, so 0x12345 keeps 0x2345.
  EXPECT_EQ(ErrorToHresult(0x12345), static_cast<HRESULT>(0x80072345u));
}

TEST(VenReq, RepliesAndFanDuty) {
  const uint8_t t[2] = {0xFF, 0xE0};
  // The reply is a signed big-endian count of 1/256 degree: 0xFFE0 is -32, and -32 / 256 = -0.125.
  EXPECT_FLOAT_EQ(BoardTempFromReply(t), -0.125f);
  const uint8_t warm[2] = {0x19, 0x00};  // 25 degrees
  EXPECT_FLOAT_EQ(BoardTempFromReply(warm), 25.0f);
  EXPECT_EQ(SonyCcdFanDuty(1), 20);
  EXPECT_EQ(SonyCcdFanDuty(3), 35);
  EXPECT_EQ(SonyCcdFanDuty(7), 100);
  uint8_t afe[5];
  // Twelve address bits come first, then the data, low bits first: 0xF3 joins data nibble F to
  // address nibble 3.
  AfeV2Bytes(0x0312, 0x00ABCDEF, afe);
  EXPECT_EQ(afe[0], 0x12);
  EXPECT_EQ(afe[1], 0xF3);
  EXPECT_EQ(afe[2], 0xDE);
  EXPECT_EQ(afe[3], 0xBC);
  EXPECT_EQ(afe[4], 0x0A);
}

TEST(RegTable, PausesSleepAndFailuresStopTheWalk) {
  struct Step {
    char kind;
    uint32_t a, b;
  };
  std::vector<Step> log;
  auto write = [&](uint32_t r, uint32_t v) {
    log.push_back({'w', r, v});
    // The write is logged before it fails, so the failing one counts in the log size.
    return r == 0xBAD ? E_FAIL : S_OK;
  };
  auto sleep = [&](uint32_t ms) { log.push_back({'s', ms, 0}); };

  // Entries are pairs, and the length passed counts single elements. A first element of 0xFFFF
  // makes the second a pause in milliseconds.
  const uint16_t table[] = {0xFFFF, 20, 0xE000, 0};
  EXPECT_EQ(WalkRegTable(table, 4, write, sleep), S_OK);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].kind, 's');
  EXPECT_EQ(log[0].a, 20u);
  EXPECT_EQ(log[1].kind, 'w');
  EXPECT_EQ(log[1].a, 0xE000u);

  log.clear();
  const uint32_t failing[] = {0x10, 1, 0xBAD, 2, 0x20, 3};
  EXPECT_EQ(WalkRegTable(failing, 6, write, sleep), E_FAIL);
  EXPECT_EQ(log.size(), 2u);  // nothing after the failing write
}

}  // namespace
}  // namespace vantrel
