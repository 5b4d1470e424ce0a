// MTR3CMOS05000KMA's later board read from its documentation: the two chip
// identifiers its open accepts (also after reads that missed; given up
// after 2000 ms), and on an FPGA version word outside 0x0500 to 0x0FFF
// (0x1000) no readout switch 0x2000, the thermometer in 0x321E/0x321F and
// the 4-byte tail after each frame, against 60 bytes on 0x0500.
#include <gtest/gtest.h>

#include <vector>

#include "support/sony_bulk_camera.h"
#include "vantrel_sim.h"

namespace vantrel::test {
namespace mtr3cmos05000kma_r2_board_test {

using sony::Row;

constexpr uint16_t kUsb3 = 0x1172;
constexpr HRESULT kTimeout = static_cast<HRESULT>(0x8007001Fu);

TEST(Mtr3cmos05000kmaR2Open, AcceptsEitherChipIdentifier) {
  const struct {
    const char* name;
    uint16_t chip;
    uint16_t missReads;  // reads answering 0 before the identifier
    HRESULT open;
  } cases[] = {
      {"first", 0x264A, 0, S_OK},
      {"second", 0x264B, 0, S_OK},
      {"second after misses", 0x264B, 3, S_OK},
      {"neither", 0x250A, 0, kTimeout},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    static uint16_t chip, misses;
    chip = c.chip;
    misses = c.missReads;
    CmosCamera cam(kUsb3, [](VsimConfig& v) {
      v.chipId = chip;
      v.chipMissReads = misses;
    });
    ASSERT_NE(nullptr, cam.handle);
    EXPECT_EQ(c.open, cam.Impl()->EnsureOpen());
  }
}

// The other board-timed models give up on an identifier that never comes:
// MTR3CMOS05000KMA and MTR3CMOS05000KPA read at once and every 30 ms,
// MTR3CMOS01580KMA 100 ms before every read; each accepts its own alone.
TEST(BoardTimedOpen, GivesUpOnAnotherChip) {
  const struct {
    uint16_t product, chip;
    HRESULT open;
  } cases[] = {{0x10A9, 0x250A, S_OK},
               {0x10A9, 0x264A, kTimeout},
               {0x10A8, 0x273A, kTimeout},
               {0x11CE, 0x273A, S_OK},
               {0x11CE, 0x250A, kTimeout}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.product << " " << c.chip);
    static uint16_t chip;
    chip = c.chip;
    CmosCamera cam(c.product, [](VsimConfig& v) { v.chipId = chip; });
    ASSERT_NE(nullptr, cam.handle);
    EXPECT_EQ(c.open, cam.Impl()->EnsureOpen());
  }
}

// The board version by the word the open read: the readout switch at every
// mode change, the thermometer's registers and the frame's tail follow it.
TEST(Mtr3cmos05000kmaR2Boards, VersionWordChoosesTheBoard) {
  const struct {
    uint16_t version;
    bool newer;
  } boards[] = {{0x0500, true}, {0x0FFF, true}, {0x1000, false}, {0x0400, false}};
  for (const auto& b : boards) {
    SCOPED_TRACE(b.version);
    static uint16_t word;
    word = b.version;
    CmosCamera cam(kUsb3, [](VsimConfig& c) { c.versionWord = word; });
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(1));
    EXPECT_EQ(1224u * 1024u + (b.newer ? 60u : 4u), vsim_frame_bytes(cam.id));

    cam.Clear();
    cam.Api()->SwitchStillResolution(0, 1, 0);
    size_t writes2000 = 0;
    for (const StampedRow& r : SonyWrites(cam)) writes2000 += r.row.kind == 'B' && r.row.reg == 0x2000;
    EXPECT_EQ(b.newer ? 1u : 0u, writes2000);

    // Raw 0x2A0 in the board's copy the version names, 0 in the other.
    const uint16_t low = b.newer ? 0x121E : 0x321E;
    ASSERT_EQ(1, vsim_set_register(cam.id, low, 0xA0));
    ASSERT_EQ(1, vsim_set_register(cam.id, low + 1, 0x02));
    ASSERT_EQ(1, vsim_set_register(cam.id, b.newer ? 0x321E : 0x121E, 0));
    ASSERT_EQ(1, vsim_set_register(cam.id, b.newer ? 0x321F : 0x121F, 0));
    int16_t tenths = 0;
    ASSERT_EQ(S_OK, cam.Dev().GetTemperature(&tenths));
    EXPECT_EQ(420, tenths);
    cam.Api()->StopCamera();
  }
}

}  // namespace mtr3cmos05000kma_r2_board_test
}  // namespace vantrel::test
