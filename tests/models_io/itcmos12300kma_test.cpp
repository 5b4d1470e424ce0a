// ITCMOS12300KMA on a simulated board: start-up, the shortest exposure, the
// frame memory of the whole frame, the least frame rate and the trigger
// cancel, against the transcription of its register description (bulk
// records to the board: 'H').
#include "models_io/io_camera.h"

namespace vantrel::test {
namespace itcmos12300kma_test {

using io::Join;
using io::Rows;

constexpr uint16_t kItcmos12300kma = 0x1522;

const std::vector<W> kFlush = {{'B', 0xB200, 1}, {'P', 0, 1}, {'P', 0, 30}, {'B', 0xB200, 0}, {'P', 0, 1}};
// The whole 4096 x 3000 frame at 8 bits: 12292096 bytes (0xBB9000), 40
// slots (0x1D4E8000 bytes); 768004 sixteen-pixel units: 12000 packets, 4 over.
const std::vector<W> kWholeFrameMemory =
    Join({Rows('H', {{0xEF00, 3}, {0xB600, 40}, {0xB800, 0x9000}, {0xBA00, 0xBB}, {0xBC00, 0x8000}, {0xBE00, 0x1D4E}}),
          Rows('B', {{0x5A00, 4 * 256}, {0x5C00, 12000}, {0x5E00, 0}})});

// clang-format off
const std::vector<W> kStart = Join({
    {{'P', 0, 10}},
    Rows('B', {{0x1002, 0x0001}, {0x0200, 0}}),
    Rows('H', {{0x1002, 0x8916}, {0x1002, 0x8A00}, {0x1002, 0x8B16}, {0x1002, 0x8C00}}),
    Rows('H', {{0x1002, 0x01D0}, {0x1002, 0x02AA}, {0x1002, 0x0C01}, {0x1002, 0x10E2}, {0x1002, 0x1601},
               {0x1002, 0x1801}, {0x1002, 0x7908}, {0x1002, 0x900A}, {0x1002, 0x940A}, {0x1002, 0x980A},
               {0x1002, 0x9E08}, {0x1002, 0xA006}, {0x1002, 0xAF0C}, {0x1003, 0x6540}, {0x1003, 0x6600},
               {0x1004, 0x2603}, {0x1007, 0x1878}, {0x1007, 0x190C}, {0x100F, 0x701E}, {0x100F, 0x7100},
               {0x100F, 0x7267}, {0x100F, 0x7301}, {0x100F, 0x741E}, {0x100F, 0x7500}, {0x100F, 0x7667},
               {0x100F, 0x7701}, {0x1012, 0x0220}, {0x1012, 0x0355}, {0x1012, 0x1703}, {0x1012, 0x1E03},
               {0x1012, 0x3D24}, {0x1012, 0x4009}, {0x1012, 0x416A}, {0x1012, 0x4AC0}, {0x1012, 0x5618},
               {0x1012, 0x9406}}),
    Rows('H', {{0x1002, 0x0510}, {0x1002, 0x0E00}, {0x1002, 0x1C10}, {0x1004, 0x5410}, {0x1004, 0x5500},
               {0x1004, 0x1209}, {0x1002, 0x36F0}}),
    Rows('H', {{0x1002, 0x0D00}, {0x1005, 0x0003}, {0x0400, 0}, {0x0D00, 0}, {0x0E00, 0}}),
    Rows('H', {{0x1005, 0x1000}, {0x1005, 0x1100}, {0x1005, 0x1200}, {0x1005, 0x1300}, {0x1005, 0x1410},
               {0x1005, 0x1510}, {0x1005, 0x16C0}, {0x1005, 0x170B}, {0x0800, 1024}, {0x0900, 3000},
               {0x0A00, 2}, {0x0B00, 10}}),
    kWholeFrameMemory, kWholeFrameMemory,
    // 1041 at full bandwidth, raised to the even 1042 (0x412).
    Rows('H', {{0x1002, 0x0801}, {0x1002, 0x1412}, {0x1002, 0x1504}, {0x1002, 0x0800}}), kFlush,
    Rows('H', {{0x1002, 0x0000}, {0x1002, 0x0A00}, {0xEE00, 1}}), kFlush});
// clang-format on

TEST(Itcmos12300kma, StartUpAndStopWriteTheDescribedPrograms) {
  CmosCamera cam(kItcmos12300kma);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  ExpectProgram(io::BoardWrites(cam), kStart);
  // The longest frame at the fast full-resolution line: 0.3 frames a second.
  EXPECT_EQ(3u, cam.Dev().GetMinFrameRate());
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Api()->StopCamera());
  ExpectProgram(io::BoardWrites(cam), Join({Rows('B', {{0x1002, 0x0001}}), {{'P', 0, 10}}}));
}

TEST(Itcmos12300kma, ShortestExposureAndTriggerCancel) {
  CmosCamera cam(kItcmos12300kma);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  cam.Pl().preciseRate = 300;
  // 10 us: offset 9, one microsecond, one line: shutter 3042 - 1 = 3041 in a
  // frame of 3042; 50 ticks; the wait 1042 x 3042 x 50 / 74.25 - 500 =
  // 2134021 (0x209005).
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Dev().SetExpoTime(10));
  // clang-format off
  ExpectProgram(io::BoardWrites(cam),
                Rows('H', {{0x1002, 0x0801}, {0x1002, 0x8DE1}, {0x1002, 0x8E0B}, {0x1002, 0x8F00}, {0x1002, 0x10E2},
                           {0x1002, 0x110B}, {0x1002, 0x1200}, {0x1002, 0x0800}, {0xEC06, 0}, {0xEC10, 50},
                           {0xEC26, 450}, {0xEC0C, 0x20}, {0xEC25, 0x9005}}));
  // clang-format on
  // 0xFFFF takes the sensor out of trigger mode and writes no burst count.
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Dev().Trigger(0xFFFF));
  // clang-format off
  ExpectProgram(io::BoardWrites(cam), Rows('H', {{0x1002, 0x0001}, {0x1002, 0x0A01}, {0x1002, 0x0B00},
                                                 {0x1002, 0x0000}, {0x1002, 0x0A00}, {0xEC00, 0}}));
  // clang-format on
}

}  // namespace itcmos12300kma_test
}  // namespace vantrel::test
