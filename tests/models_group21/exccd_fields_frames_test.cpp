// Interlaced CCD frames sent as two or three fields, each beginning with
// bytes that are not image data: the placement block by block (small
// geometries, and fields of whole lines whose blocks run across them), and
// the frames of EXCCD03100KPA (two fields), EXCCD05000KPB (two fields
// placing more rows than its image has) and EXCCD05100KPA (three fields)
// put back together from the simulated board; a block of the wrong length
// restarts the frame.
#include <algorithm>
#include <numeric>
#include <vector>

#include "device/front_buffer.h"
#include "models/board/ccd_field_assembly.h"
#include "support/ccd_camera.h"
#include "support/held_clock.h"

namespace vantrel::test::cases {
namespace exccd_fields_frames_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint8_t kSkip = 0xEE;

// The stream of `fields` fields of a `rows`-row image of 4-byte rows whose
// row y holds the bytes y * 4 + 1 .. y * 4 + 4: each field `skip` bytes of
// kSkip, its rows from `first + f` every `fields`-th (kSkip beyond the
// image), f bytes more at its end.
std::vector<uint8_t> Stream(uint32_t fields, uint32_t first, uint32_t frameLines, uint32_t skip, uint32_t rows) {
  std::vector<uint8_t> out;
  const uint32_t fieldBytes = 4 * frameLines / fields;
  for (uint32_t f = 0; f < fields; ++f) {
    const size_t start = out.size();
    out.insert(out.end(), skip, kSkip);
    for (uint32_t y = (first + f) % fields; out.size() - start < fieldBytes; y += fields)
      for (uint32_t i = 0; i < 4; ++i) out.push_back(y < rows ? static_cast<uint8_t>(y * 4 + i + 1) : kSkip);
    out.insert(out.end(), f, kSkip);
  }
  return out;
}

// Fed block by block as a grab would (block k the expected length), the
// fields land in their rows; rows the geometry names beyond the
// destination's room are not written.
TEST(ExccdFields, BlocksPlaceTheFieldsInTheirRows) {
  const struct {
    const char* name;
    CcdFields fields;
    uint32_t block, room, imageRows;
    std::vector<uint32_t> lengths;  // the expected length of each block
  } cases[] = {
      // 8 lines of 4 bytes in two fields: 16 bytes a field, 4 dropped, rows
      // 0, 2, 4 then 1, 3, 5; blocks of 6: 6, 6, 4 | 6, 6, 5.
      {"two fields", {2, 0, 6, 8, 4, 0, false}, 6, 24, 6, {6, 6, 4, 6, 6, 5}},
      // The leading bytes by the width: 4 x 2 / 2.
      {"two fields, leading bytes by the width", {2, 0, 6, 8, 0, 2, false}, 6, 24, 6, {6, 6, 4, 6, 6, 5}},
      // 9 lines in three fields of 12 bytes, rows 1, 4 then 2, 5 then 0, 3;
      // blocks of 5: 5, 5, 2 | 5, 5, 3 | 5, 5, 4, two bytes of each last
      // one placed.
      {"three fields", {3, 1, 6, 9, 4, 0, true}, 5, 24, 6, {5, 5, 2, 5, 5, 3, 5, 5, 4}},
      // 12 lines in two fields place 10 rows into a room of 6.
      {"more rows than room", {2, 0, 10, 12, 4, 0, false}, 6, 24, 6, {6, 6, 6, 6, 0, 6, 6, 6, 6, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FieldAssembly a = StartFieldAssembly(c.fields, 4, c.block, c.room);
    ASSERT_EQ(c.lengths.size(), FieldFrameBlocks(a));
    const uint32_t skip = c.fields.skipBytes + 4 * c.fields.skipHalfLines / 2;
    const std::vector<uint8_t> stream =
        Stream(c.fields.count, c.fields.firstRow, c.fields.frameLines, skip, c.imageRows);
    ASSERT_EQ(std::accumulate(c.lengths.begin(), c.lengths.end(), size_t{0}), stream.size());
    std::vector<uint8_t> memory(c.room + 64, 0);
    size_t at = 0;
    for (uint32_t k = 1; k <= c.lengths.size(); ++k) {
      ASSERT_EQ(c.lengths[k - 1], FieldBlockLength(a, k)) << "block " << k;
      PlaceFieldBytes(a, stream.data() + at, FieldBlockPlaced(a, k), memory.data());
      at += c.lengths[k - 1];
    }
    std::vector<uint8_t> image(c.room);
    std::iota(image.begin(), image.end(), uint8_t{1});
    EXPECT_TRUE(std::equal(image.begin(), image.end(), memory.begin()));
    EXPECT_TRUE(std::all_of(memory.begin() + c.room, memory.end(), [](uint8_t b) { return b == 0; }))
        << "placed beyond the room";
    EXPECT_EQ(c.fields.firstRow, a.row) << "the next frame starts at the first field's row";
  }
}

// A restart (a block of the wrong length) goes back to the frame's first
// row: 0 for two fields, 1 for three.
TEST(ExccdFields, RestartGoesBackToTheFirstRow) {
  for (const CcdFields& f : {CcdFields{2, 0, 6, 8, 4, 0, false}, CcdFields{3, 1, 6, 9, 4, 0, true}}) {
    FieldAssembly a = StartFieldAssembly(f, 4, 5, 24);
    std::vector<uint8_t> block(7, 1), memory(24);
    PlaceFieldBytes(a, block.data(), 7, memory.data());
    PlaceFieldBytes(a, block.data(), 7, memory.data());
    EXPECT_NE(f.firstRow, a.row);
    RestartFieldAssembly(a);
    EXPECT_EQ(f.firstRow, a.row);
    EXPECT_EQ(0u, a.rowFill);
    EXPECT_EQ(0u, a.skipped);
  }
}

// Fields of whole lines whose blocks run on across the fields (no leading
// bytes, no field ending a read): only the frame's last block is short, the
// rows land from any first row and the next frame starts there again.
TEST(ExccdFields, WholeLineBlocksRunAcrossTheFields) {
  const struct {
    const char* name;
    CcdFields fields;
    uint32_t block;
    std::vector<uint32_t> lengths;
  } cases[] = {
      // Rows 1, 3, 5 then 0, 2, 4; 24 bytes in blocks of 16: 16, 8.
      {"two fields from row 1", WholeLineFields(2, 1, 6), 16, {16, 8}},
      // Rows 2, 5 then 0, 3 then 1, 4; blocks of 8 leave an empty last one.
      {"three fields from row 2", WholeLineFields(3, 2, 6), 8, {8, 8, 8, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FieldAssembly a = StartFieldAssembly(c.fields, 4, c.block, 24);
    ASSERT_EQ(c.lengths.size(), FieldFrameBlocks(a));
    std::vector<uint8_t> stream;
    for (uint32_t f = 0; f < c.fields.count; ++f)
      for (uint32_t y = (c.fields.firstRow + f) % c.fields.count; y < 6; y += c.fields.count)
        for (uint32_t i = 0; i < 4; ++i) stream.push_back(static_cast<uint8_t>(y * 4 + i + 1));
    std::vector<uint8_t> memory(24 + 16, 0);
    size_t at = 0;
    for (uint32_t k = 1; k <= c.lengths.size(); ++k) {
      ASSERT_EQ(c.lengths[k - 1], FieldBlockLength(a, k)) << "block " << k;
      PlaceFieldBytes(a, stream.data() + at, FieldBlockPlaced(a, k), memory.data());
      at += c.lengths[k - 1];
    }
    std::vector<uint8_t> image(24);
    std::iota(image.begin(), image.end(), uint8_t{1});
    EXPECT_TRUE(std::equal(image.begin(), image.end(), memory.begin()));
    EXPECT_TRUE(std::all_of(memory.begin() + 24, memory.end(), [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(c.fields.firstRow, a.row) << "the next frame starts at the first field's row";
  }
}

void Chart(VsimConfig& c) {
  c.scene = VSIM_SCENE_CHART;
  c.fpgaVersion = 1;
}

// Frames as soon as they are asked for, on a held clock: what these cases
// check is where the fields' rows land, so neither the sensor's readout nor
// the read's time-out may depend on how fast a loaded machine renders them.
void ChartUnpaced(VsimConfig& c) {
  Chart(c);
  c.unpaced = 1;
}

// The frame read into a record of `room` bytes (at most the image for
// EXCCD05000KPB, whose fields place 2560 rows of 2560 for its 1920): the
// image's rows equal the scene, nothing lands beyond the room.
TEST(ExccdFields, FramesReassembleFromTheirFields) {
  const struct {
    const char* name;
    uint16_t pid;
    uint32_t width, height;
  } cases[] = {
      {"03100kpa: two fields of 768 rows", 0x8311, 2048, 1536},
      {"05000kpb: two fields of 1280 rows, 1920 kept", 0x8500, 2560, 1920},
      {"05100kpa: three fields of 648 rows", 0x8510, 2592, 1944},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(c.pid, ChartUnpaced);
    ASSERT_NE(nullptr, cam.handle);
    HeldClock held;
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    ASSERT_EQ(S_OK, cam.Impl()->StartCamera(0));
    const size_t image = size_t{c.width} * c.height;
    std::vector<uint8_t> memory(image + 4096);
    FrontBuffer frame{};
    frame.buffer = frame.data = memory.data();
    frame.size = static_cast<uint32_t>(image);
    ASSERT_EQ(1, cam.Pl().ReadFrame(&frame, c.width, c.height, nullptr));
    std::vector<uint8_t> scene(vsim_frame_bytes(cam.id));
    ASSERT_EQ(image, scene.size());
    ASSERT_TRUE(vsim_render_frame(cam.id, 0, scene.data(), static_cast<uint32_t>(scene.size())));
    EXPECT_TRUE(std::equal(scene.begin(), scene.end(), memory.begin()));
    EXPECT_TRUE(std::all_of(memory.begin() + static_cast<ptrdiff_t>(image), memory.end(), [](uint8_t b) { return !b; }))
        << "written past the frame record";
    cam.Impl()->StopCamera();
  }
}

// A block short by some bytes is refused and the frame starts again from its
// first row; a later read (within the grab's retries or the next one) comes
// back whole.
TEST(ExccdFields, BlockOfTheWrongLengthRestartsTheFrame) {
  const struct {
    const char* name;
    uint16_t pid;
    uint32_t width, height, shortBy;
  } cases[] = {{"03100kpa, 100 bytes short", 0x8311, 2048, 1536, 100},
               {"05100kpa, one row short", 0x8510, 2592, 1944, 2592}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(c.pid, ChartUnpaced);
    ASSERT_NE(nullptr, cam.handle);
    HeldClock held;
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    ASSERT_EQ(S_OK, cam.Impl()->StartCamera(0));
    const uint32_t badBefore = cam.Dev().badBlocks;
    vsim_fault(cam.id, VSIM_FAULT_BLOCK_LENGTH, c.shortBy, 1);
    const size_t image = size_t{c.width} * c.height;
    std::vector<uint8_t> memory(image);
    FrontBuffer frame{};
    frame.buffer = frame.data = memory.data();
    frame.size = static_cast<uint32_t>(image);
    int got = 0;
    for (int attempt = 0; attempt < 4 && got != 1; ++attempt)
      got = cam.Pl().ReadFrame(&frame, c.width, c.height, nullptr);
    ASSERT_EQ(1, got);
    EXPECT_GT(cam.Dev().badBlocks, badBefore);
    std::vector<uint8_t> scene(image);
    ASSERT_TRUE(vsim_render_frame(cam.id, 0, scene.data(), static_cast<uint32_t>(scene.size())));
    EXPECT_TRUE(std::equal(scene.begin(), scene.end(), memory.begin()));
    cam.Impl()->StopCamera();
  }
}

}  // namespace exccd_fields_frames_test
}  // namespace vantrel::test::cases
