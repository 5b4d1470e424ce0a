/*
 * Checks that correction tables survive a trip through their files and that unsuitable files,
 * sizes and paths are refused. A calibration fills the tables of a pipeline, an export writes one
 * as a 25-byte header (16 bytes of magic, width, height, bit depth) followed by the samples, and
 * the tests compare those bytes or import them again. Result codes, the live table and the
 * notification counts show whether an import took effect.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "calib/calib_rig.h"
#include "host/wtext.h"
#include "pipeline/calib/correction_file.h"

namespace vantrel::pl::test {
namespace {

namespace fs = std::filesystem;

class CorrectionFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's files. Tests
    // within one process share the path, so the removal in TearDown gives the next one an empty
    // directory, which the file count in SizesAndHeaders relies on.
    dir_ = fs::temp_directory_path() / ("calib_test." + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::u16string Path(const std::string& name) const { return host::ToUtf16((dir_ / name).string()); }
  std::vector<uint8_t> Bytes(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    // The empty braces are the end-of-stream iterator. A file that cannot be opened reads as an
    // empty vector, so a missing export shows up as a size mismatch.
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    // The stream is a temporary, flushed and closed at the end of the statement, so an import on
    // the next line sees the whole file.
    std::ofstream(dir_ / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  fs::path dir_;
};

// A pipeline of 640 x 480 with all three one-plane tables calibrated.
template <typename T>
Owned<T> Calibrated(CalibRig& rig) {
  auto p = rig.New<T>();
  // Samples run from 20 to 26, so no colour class averages zero, which would end the flat-field
  // calibration without a table. With no count set, one frame completes each kind.
  const auto frame = MakeFrame<T>(640, 480, [](int x, int y) { return 20 + (x + y) % 7; });
  PL_OnceFfc(p.get());
  FfcAccumulateRaw(p.get(), frame.data(), 640, 480, 1);
  PL_OnceDfc(p.get());
  DfcAccumulateRaw(p.get(), frame.data(), 640, 480, 1);
  PL_OnceFpnc(p.get());
  FpncAccumulateRaw(p.get(), frame.data(), 640, 480, 1);
  return p;
}

TEST_F(CorrectionFile, SizesAndHeaders) {
  CalibRig rig8(640, 480), rig16(640, 480, 2);
  auto p8 = Calibrated<uint8_t>(rig8);
  auto p16 = Calibrated<uint16_t>(rig16);
  ASSERT_EQ(PL_DfcExport(p8.get(), Path("d8").c_str(), 640, 480), S_OK);
  ASSERT_EQ(PL_DfcExport(p16.get(), Path("d16").c_str(), 640, 480), S_OK);
  ASSERT_EQ(PL_FfcExport(p8.get(), Path("f8").c_str(), 640, 480), S_OK);
  ASSERT_EQ(PL_FpncExport(p16.get(), Path("n16").c_str(), 640, 480), S_OK);
  // The size is 25 header bytes plus 307200 samples: one byte each for the 8-bit dark table, two
  // for the 16-bit one, four for gains and offsets whatever the pixel depth. The kind indexes
  // kCorrectionMagic: 0 flat field, 1 dark field, 2 fixed pattern.
  struct Case {
    const char* name;
    size_t size;
    int kind;
    uint8_t bits;
  };
  constexpr Case kCases[] = {
      {"d8", 307225, 1, 8}, {"d16", 614425, 1, 12}, {"f8", 1228825, 0, 8}, {"n16", 1228825, 2, 12}};
  for (const Case& c : kCases) {
    const auto b = Bytes(c.name);
    ASSERT_EQ(b.size(), c.size) << c.name;
    EXPECT_TRUE(std::equal(b.begin(), b.begin() + 16, kCorrectionMagic[c.kind])) << c.name;
    // 640 is 0x0280 and 480 is 0x01E0, each stored as a 32-bit little-endian number.
    const uint8_t size[8] = {0x80, 0x02, 0, 0, 0xE0, 0x01, 0, 0};
    EXPECT_TRUE(std::equal(b.begin() + 16, b.begin() + 24, size)) << c.name;
    EXPECT_EQ(b[24], c.bits) << c.name;
  }
  // The dark value of (1, 0) is 21, little-endian in two bytes at 16 bits.
  EXPECT_EQ(Bytes("d16")[25 + 2], 21);
  EXPECT_EQ(Bytes("d16")[25 + 3], 0);
  EXPECT_TRUE(fs::is_regular_file(dir_ / "d8"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 4);  // no temporary left
}

TEST_F(CorrectionFile, RgbFlatFieldHasThreePlanes) {
  CalibRig rig(640, 480, 8);  // RGB888
  auto p = rig.New<uint8_t>();
  // 25 header bytes plus 640 x 480 gains of four bytes in each of three planes.
  std::vector<uint8_t> file(3686425, 0);
  std::copy(kCorrectionMagic[0], kCorrectionMagic[0] + 16, file.begin());
  file[16] = 0x80, file[17] = 0x02, file[20] = 0xE0, file[21] = 0x01, file[24] = 8;
  for (size_t i = 25; i < file.size(); i += 4) file[i + 1] = 0x10;  // 4096
  Write("rgb", file);
  EXPECT_EQ(PL_FfcImport(p.get(), Path("rgb").c_str(), 640, 480), S_OK);
  EXPECT_EQ(PL_FfcExport(p.get(), Path("rgb2").c_str(), 640, 480), S_OK);
  EXPECT_EQ(Bytes("rgb2"), file);
}

TEST_F(CorrectionFile, ImportOnceThenAgain) {
  CalibRig from(640, 480), rig(640, 480);
  auto source = Calibrated<uint8_t>(from);
  ASSERT_EQ(PL_FfcExport(source.get(), Path("f").c_str(), 640, 480), S_OK);
  auto p = rig.New<uint8_t>();
  EXPECT_EQ(PL_FfcImport(p.get(), Path("f").c_str(), 640, 480), S_OK);
  EXPECT_EQ(rig.ffcEvents, 1);
  EXPECT_EQ(PL_GetFfcStatus(p.get()), 2u);
  // The live table already equals the file, so the second import answers S_FALSE and sends no
  // notification. The calibration's own events were counted on the other rig.
  EXPECT_EQ(PL_FfcImport(p.get(), Path("f").c_str(), 640, 480), S_FALSE);
  EXPECT_EQ(rig.ffcEvents, 1);
  EXPECT_EQ(p->corrections->store.ffc.one.data, source->corrections->store.ffc.one.data);
}

// Every refused file leaves the live table as it was.
TEST_F(CorrectionFile, RefusedFilesLeaveTheTable) {
  CalibRig rig8(640, 480), rig16(640, 480, 2);
  auto p8 = Calibrated<uint8_t>(rig8);
  auto p16 = Calibrated<uint16_t>(rig16);
  ASSERT_EQ(PL_DfcExport(p8.get(), Path("d8").c_str(), 640, 480), S_OK);
  ASSERT_EQ(PL_DfcExport(p16.get(), Path("d16").c_str(), 640, 480), S_OK);
  ASSERT_EQ(PL_FfcExport(p16.get(), Path("f16").c_str(), 640, 480), S_OK);
  auto d16 = Bytes("d16");
  Write("short", {d16.begin(), d16.end() - 1});
  Write("header", {d16.begin(), d16.begin() + 24});
  // Sample 0 was calibrated to 20, so setting its high byte to 0x10 makes it 0x1014, or 4116,
  // above the 12-bit maximum of 4095. Size and header stay valid, which leaves the sample range as
  // the only ground for refusal.
  auto hot = d16;
  hot[25 + 1] = 0x10;  // 4096 in a 12-bit dark table
  Write("range", hot);
  // This has to be a copy: a reference would compare the live table with itself.
  const auto before = p16->corrections->store.dfc.one.data;
  struct Case {
    const char* file;
    int w, h;
  };
  // clang-format off
  constexpr Case kCases[] = {{"d8", 640, 480},    {"f16", 640, 480},   {"short", 640, 480}, {"header", 640, 480},
                             {"range", 640, 480}, {"missing", 640, 480}, {"d16", 320, 480}};
  // clang-format on
  for (const Case& c : kCases) {
    EXPECT_EQ(PL_DfcImport(p16.get(), Path(c.file).c_str(), c.w, c.h), E_INVALIDARG) << c.file;
    EXPECT_EQ(p16->corrections->store.dfc.one.data, before) << c.file;
  }
  // The depth check works in the other direction too: 12-bit samples do not go into an 8-bit
  // pipeline.
  EXPECT_EQ(PL_DfcImport(p8.get(), Path("d16").c_str(), 640, 480), E_INVALIDARG);
  EXPECT_EQ(rig16.dfcEvents, 1);  // the calibration's only
}

// A header that claims a larger frame than the table holds is refused even
// when the caller passes the same size.
TEST_F(CorrectionFile, SizeBeyondTheTable) {
  CalibRig rig(64, 48);
  auto p = rig.New<uint8_t>();
  std::vector<uint8_t> head(25, 0);
  std::copy(kCorrectionMagic[1], kCorrectionMagic[1] + 16, head.begin());
  // Width and height both become 0x7FFFFFFF, whose product does not fit in 32 bits. The source
  // holds the header alone.
  head[16] = 0xFF, head[17] = 0xFF, head[18] = 0xFF, head[19] = 0x7F;
  head[20] = 0xFF, head[21] = 0xFF, head[22] = 0xFF, head[23] = 0x7F, head[24] = 8;
  MemorySource source(head.data(), head.size());
  EXPECT_EQ(ImportCorrection(p.get(), CorrectionKind::kDfc, &source, 0x7FFFFFFF, 0x7FFFFFFF), E_INVALIDARG);
  EXPECT_EQ(PL_GetDfcStatus(p.get()), 0u);
}

TEST_F(CorrectionFile, ExportRefusals) {
  CalibRig rig(64, 48), unknownFormat(64, 48, 25);
  auto p = rig.New<uint8_t>();
  PL_OnceFfc(p.get());
  EXPECT_EQ(PL_FfcExport(p.get(), Path("x").c_str(), 64, 48), E_UNEXPECTED);  // calibrating, no table yet
  const auto frame = MakeFrame<uint8_t>(64, 48, [](int, int) { return 9; });
  FfcAccumulateRaw(p.get(), frame.data(), 64, 48, 1);
  EXPECT_EQ(PL_FfcExport(p.get(), Path("x").c_str(), 32, 48), E_INVALIDARG);
  EXPECT_EQ(PL_FfcExport(p.get(), Path("no/such/dir").c_str(), 64, 48), E_INVALIDARG);
  // An export replaces a file that is already there: the three bytes give way to a complete table.
  Write("x", {1, 2, 3});
  EXPECT_EQ(PL_FfcExport(p.get(), Path("x").c_str(), 64, 48), S_OK);
  EXPECT_EQ(Bytes("x").size(), 25u + 64 * 48 * 4);
  auto other = unknownFormat.New<uint8_t>();
  EXPECT_EQ(PL_FfcImport(other.get(), Path("x").c_str(), 64, 48), E_UNEXPECTED);
}

}  // namespace
}  // namespace vantrel::pl::test
