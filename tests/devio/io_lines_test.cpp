// The I/O lines of a camera through the exports, in process: a model row
// with four lines (the UCMOS00390KMA's board with I/O lines, added to the
// catalogue under a product identifier of its own) on a simulated camera,
// with the board registers read back from the simulator.
#include <cstring>
#include <fstream>
#include <sstream>

#include "support/cmos_camera.h"
#include "support/temp_dir.h"

namespace vantrel::test {
namespace {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kIoProduct = 0x7F31;  // no catalogue row has it

// The row once per process: the UCMOS00390KMA's with I/O lines and triggers.
void AddIoModel() {
  static const bool added = [] {
    ModelSlot row = *FindModelSlot(0x132A);
    row.pid[0] = kIoProduct;
    row.pid[1] = row.pid[2] = 0;
    row.model.name = u"IOCMOS00390KMA";
    row.internalName = "iocmos00390kma";
    row.model.ioctrol = 4;
    row.model.flag |= modelflag::kTriggerSoftware | modelflag::kTriggerExternal;
    return Catalogue().Add(row, false) != nullptr;
  }();
  ASSERT_TRUE(added);
}

void IoBoard(VsimConfig& c) {
  vsim_default_config(0x132A, &c);
  c.product = kIoProduct;
}

class IoLines : public ::testing::Test {
 protected:
  void SetUp() override {
    AddIoModel();
    cam = std::make_unique<CmosCamera>(kIoProduct, IoBoard);
    ASSERT_NE(cam->handle, nullptr);
    h = cam->handle;
    cam->Clear();
  }
  // Board register writes since the last Clear: {register, value}.
  std::vector<std::pair<uint16_t, uint16_t>> BoardWrites() const {
    std::vector<std::pair<uint16_t, uint16_t>> out;
    for (const VsimRecord& r : cam->Records())
      if (r.kind == VSIM_RECORD_REGISTER && r.request == 0x0B) out.emplace_back(r.index, r.value);
    return out;
  }
  HRESULT Set(uint32_t line, uint32_t code, int32_t value) { return Nerilux_IoControl(h, line, code, value, nullptr); }
  int32_t Get(uint32_t line, uint32_t code) {
    int32_t out = -12345;
    EXPECT_GE(Nerilux_IoControl(h, line, code, 0, &out), 0) << "code " << code;
    return out;
  }

  std::unique_ptr<CmosCamera> cam;
  HNerilux h = nullptr;
};

using Writes = std::vector<std::pair<uint16_t, uint16_t>>;

// Every delay set rewrites all four pairs, high half first, each pair with
// the ticks it holds (50 ticks per microsecond).
TEST_F(IoLines, ADelayRewritesEveryDelayPair) {
  struct Step {
    const char* what;
    uint32_t source;
    int32_t selector;  // code 20, for source 3; -1 none
    int32_t delayUs;
    Writes delays;     // 0xEC11..0xEC18 as written
    int32_t readBack;  // code 15 afterwards
  };
  // clang-format off
  const Step steps[] = {
      {"source 0, 1000 us", 0, -1, 1000,
       {{0xEC11, 0}, {0xEC12, 50000}, {0xEC13, 0}, {0xEC14, 0}, {0xEC15, 0}, {0xEC16, 0}, {0xEC17, 0}, {0xEC18, 0}},
       1000},
      {"source 1, 2000 us", 1, -1, 2000,
       {{0xEC11, 0}, {0xEC12, 50000}, {0xEC13, 1}, {0xEC14, 34464}, {0xEC15, 0}, {0xEC16, 0}, {0xEC17, 0},
        {0xEC18, 0}},
       2000},
      {"source 3 by its selector, pair C", 3, 2, 3000,
       {{0xEC11, 0}, {0xEC12, 50000}, {0xEC13, 1}, {0xEC14, 34464}, {0xEC15, 2}, {0xEC16, 18928}, {0xEC17, 0},
        {0xEC18, 0}},
       3000},
      {"source 5, pair D", 5, -1, 7,
       {{0xEC11, 0}, {0xEC12, 50000}, {0xEC13, 1}, {0xEC14, 34464}, {0xEC15, 2}, {0xEC16, 18928}, {0xEC17, 0},
        {0xEC18, 350}},
       7},
  };
  // clang-format on
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    ASSERT_EQ(S_OK, Set(0, 14, static_cast<int32_t>(s.source)));
    if (s.selector >= 0) {
      ASSERT_EQ(S_OK, Set(0, 20, s.selector));
    }
    cam->Clear();
    ASSERT_EQ(S_OK, Set(0, 16, s.delayUs));
    EXPECT_EQ(s.delays, BoardWrites());
    EXPECT_EQ(s.readBack, Get(0, 15));
  }
}

TEST_F(IoLines, ControlCodesReachTheirRegisters) {
  struct Case {
    const char* what;
    uint32_t line, code;
    int32_t value;
    Writes writes;
  };
  const Case cases[] = {
      {"inverter of line 2", 2, 8, 1, {{0xEC22, 5}}},
      {"counters pulse", 0, 24, 0, {{0xEC27, 0}, {0xEC27, 1}, {0xEC27, 0}}},
      {"output mode of line 3", 3, 32, 4, {{0xEC1B, 4}}},
      {"direction of line 3", 3, 4, 1, {{0xEC04, 2}}},
      {"input filters as one table", 2, 12, 300, {{0xEC0B, 0}, {0xEC0D, 300}, {0xEC0F, 0}}},
      {"camera-wide code on line 3 acts on line 0", 3, 10, 3, {{0xEC02, 3}}},
      {"line register P of line 2", 2, 62, 9, {{0xEC78, 9}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cam->Clear();
    EXPECT_EQ(S_OK, Set(c.line, c.code, c.value));
    EXPECT_EQ(c.writes, BoardWrites());
  }
  EXPECT_EQ(1, Get(2, 7)) << "line 2 reads back inverted";
  EXPECT_EQ(0, Get(1, 7));
  EXPECT_EQ(9, Get(2, 61)) << "the line's cache";
  EXPECT_EQ(300, Get(2, 11));
}

TEST_F(IoLines, RefusedBeforeTheBoard) {
  struct Case {
    const char* what;
    uint32_t line, code;
    int32_t value;
    bool read;
    HRESULT result;
  };
  const Case cases[] = {
      {"line beyond the model's four", 5, 13, 0, true, E_INVALIDARG},
      {"line 4 for anything but delays", 4, 13, 0, true, E_INVALIDARG},
      {"filter out of range", 0, 12, 20001, false, E_INVALIDARG},
      {"trigger source 6", 0, 14, 6, false, E_INVALIDARG},
      {"negative trigger source", 0, 14, -1, false, E_INVALIDARG},
      {"read without a place for it", 0, 13, 0, false, E_POINTER},
      {"UART code without the device's UART", 0, 41, 0, true, E_NOTIMPL},
      {"active-mode code without the capability", 0, 48, 1, false, E_NOTIMPL},
      {"unknown code", 0, 72, 0, false, E_NOTIMPL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cam->Clear();
    int32_t out = 0;
    EXPECT_EQ(c.result, Nerilux_IoControl(h, c.line, c.code, c.value, c.read ? &out : nullptr));
    EXPECT_TRUE(BoardWrites().empty());
  }
  int32_t delay = -1;
  EXPECT_EQ(S_OK, Nerilux_IoControl(h, 4, 15, 0, &delay)) << "line 4 passes for the delay codes";
}

TEST_F(IoLines, SettingsGoToTheStoreUnderTheLineTheyActOn) {
  TempDir dir;
  const std::string store = dir / "cam.ini";
  char path[80];
  std::snprintf(path, sizeof path, "\\\\?\\usb#vid_0547&pid_%04x#sim%04d;ini=", kIoProduct, cam->id);
  Nerilux_Close(h);
  cam->handle = nullptr;
  const std::string text = std::string(path) + store;
  h = Nerilux_Open(std::u16string(text.begin(), text.end()).c_str());
  cam->handle = h;
  ASSERT_NE(h, nullptr);
  ASSERT_EQ(S_OK, Set(3, 10, 2));
  ASSERT_EQ(S_OK, Set(2, 12, 77));
  ASSERT_EQ(S_OK, Nerilux_export_Cfg(h, store.c_str()));
  std::ifstream in(store);
  std::stringstream all;
  all << in.rdbuf();
  EXPECT_NE(all.str().find("Io0x10=2"), std::string::npos) << all.str();
  EXPECT_NE(all.str().find("Io2x12=77"), std::string::npos) << all.str();
}

TEST_F(IoLines, FlashAnswersItsGeometryAndRefusesWhatDoesNotFit) {
  EXPECT_EQ(0x10000, Nerilux_rwc_Flash(h, 1, 0, 0, nullptr));
  EXPECT_EQ(1024, Nerilux_rwc_Flash(h, 2, 0, 0, nullptr));
  EXPECT_EQ(E_INVALIDARG, DllRwcFlash(h, 0x02000054, 0, 0, nullptr)) << "the time-out is not a host's operation";
  EXPECT_EQ(E_INVALIDARG, Nerilux_rwc_Flash(h, 7, 0, 0, nullptr));
  EXPECT_EQ(E_INVALIDARG, Nerilux_rwc_Flash(h, 6, 0, 0, nullptr)) << "erase of nothing";
  uint8_t page[1024] = {};
  EXPECT_EQ(E_INVALIDARG, Nerilux_rwc_Flash(h, 4, 0, 512, page)) << "half a page";
  EXPECT_EQ(E_INVALIDARG, Nerilux_rwc_Flash(h, 4, 0, 1024, page)) << "a board without a flash zone";
  EXPECT_EQ(S_OK, Nerilux_rwc_Flash(h, 3, 0, 0, nullptr));
  vsim_set_register(cam->id, 0x2E00, 1);
  EXPECT_EQ(E_PENDING, Nerilux_rwc_Flash(h, 3, 0, 0, nullptr));
}

// The controller takes firmware in requests of at most 64 bytes, each at its
// byte offset; reads carry the offset's high half in the index.
TEST_F(IoLines, FirmwareMovesInChunksOfSixtyFourBytes) {
  IUpdate* update = nullptr;
  ASSERT_EQ(S_OK, cam->Api()->QueryInterface(IID_IUpdate, reinterpret_cast<void**>(&update)));
  std::vector<uint8_t> image(130, 0x5A);
  ASSERT_EQ(130, update->bFWWrite(130, image.data()));
  std::vector<std::pair<uint16_t, uint16_t>> sent;  // {value, length}
  for (const VsimRecord& r : cam->Records())
    if (r.kind == VSIM_RECORD_CONTROL && r.request == 0x29) sent.emplace_back(r.value, r.length);
  EXPECT_EQ((std::vector<std::pair<uint16_t, uint16_t>>{{0, 64}, {64, 64}, {128, 2}}), sent);

  cam->Clear();
  std::vector<uint8_t> back(0x10041);
  ASSERT_EQ(0x10041, update->bFWRead(0x10041, back.data()));
  const auto reads = cam->Records();
  ASSERT_FALSE(reads.empty());
  const VsimRecord& last = reads.back();
  EXPECT_EQ(0x28, last.request);
  EXPECT_EQ(0x0040, last.value);
  EXPECT_EQ(0x0001, last.index);
}

}  // namespace
}  // namespace vantrel::test
