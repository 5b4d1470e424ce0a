// The LED light source, the firmware updater, the auto-focus adapter and the
// filter wheel on simulated boards: each opens through its catalogue row,
// refuses to stream, and its commands reach the board's registers and its
// EEPROM; what the adapter and the wheel store comes back at the next open.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "device/catalogue.h"
#include "device/stored_config.h"
#include "support/cmos_camera.h"
#include "support/temp_dir.h"
#include "update/package_file.h"

namespace vantrel::test {
namespace accessories_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kLight = 0x14D4, kUpdater = 0x158E, kAdapter = 0x14AD, kWheel = 0xBF10;

// One simulated accessory (opened once when made) that the test closes and
// opens again as often as it likes.
class Board : public CmosCamera {
 public:
  explicit Board(uint16_t product, void (*tweak)(VsimConfig&) = nullptr) : CmosCamera(product, tweak) {
    char text[80];
    std::snprintf(text, sizeof text, "\\\\?\\usb#vid_0547&pid_%04x#sim%04d", product, id);
    const std::string narrow(text);
    path.assign(narrow.begin(), narrow.end());
  }
  ~Board() { Close(); }

  HNerilux Open() {
    Close();
    Clear();
    handle = Nerilux_Open(path.c_str());
    return handle;
  }
  // Through the export, so that what the device stores at close is written.
  void Close() {
    if (handle) Nerilux_Close(handle);
    handle = nullptr;
  }
  // Register writes of `request` as {register, value}, in order.
  std::vector<std::pair<uint16_t, uint16_t>> Writes(uint8_t request) const {
    std::vector<std::pair<uint16_t, uint16_t>> out;
    for (const VsimRecord& r : Records())
      if (r.kind == VSIM_RECORD_REGISTER && r.request == request) out.emplace_back(r.index, r.value);
    return out;
  }
  // FPGA register writes (request 0x0D).
  std::vector<std::pair<uint16_t, uint16_t>> FpgaWrites() const { return Writes(0x0D); }
  // The configuration block the EEPROM holds now.
  EepromCfg Stored() const {
    uint8_t block[kEepromCfgMax] = {};
    vsim_memory(id, 0, 0, block, sizeof block, 0);
    EepromCfg cfg;
    ParseEepromCfg(block, sizeof block, cfg);
    return cfg;
  }
  // Writes a configuration block holding `data` into the EEPROM.
  void Store(uint8_t version, const void* data, uint32_t length) const {
    std::vector<uint8_t> block;
    ASSERT_EQ(S_OK, BuildEepromCfg(version, static_cast<const uint8_t*>(data), length, kEepromCfgMax, block));
    vsim_memory(id, 0, 0, block.data(), static_cast<uint32_t>(block.size()), 1);
  }

  std::u16string path;
};

using Writes = std::vector<std::pair<uint16_t, uint16_t>>;

TEST(AccessoryRows, EachRowIsANonCameraDeviceWithItsFactory) {
  const struct {
    uint16_t pid;
    const char16_t* name;
    const char* internalName;
    uint64_t flag;
  } rows[] = {
      {kLight, u"LEDLightSource", "LEDLIGHTSOURCE", 0x4000000000000ull},
      {kUpdater, u"FwUpdator", "FwUpdator", 0x4000000000000ull},
      {kAdapter, u"AAF", "AAF", 0x2000000000000ull},
      {kWheel, u"FILTERWHEEL", "FILTERWHEEL", 0x100000000000ull},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.internalName);
    const ModelSlot* slot = Catalogue().FindSlot(r.pid);
    ASSERT_NE(nullptr, slot);
    EXPECT_EQ(std::u16string(r.name), std::u16string(slot->model.name));
    EXPECT_STREQ(r.internalName, slot->internalName);
    EXPECT_EQ(r.flag, slot->model.flag & modelflag::kNonCamera);
    EXPECT_NE(nullptr, slot->factory);
    EXPECT_EQ(0u, slot->model.preview);
  }
}

// The open's reads: the chip identifier until it shows, then the version.
TEST(AccessoryOpen, EachAccessoryOpensAndRefusesToStream) {
  const struct {
    uint16_t pid;
    uint8_t request;  // of the identifier and version reads
    uint16_t length;  // their reply bytes
    std::vector<uint16_t> reads;
    uint16_t version;  // 0: the device reports none
  } cases[] = {
      {kLight, 0x0C, 4, {0xFFFF, 0xFEFF}, 0x0107},
      {kUpdater, 0x0A, 2, {0xFF00, 0xFF00, 0xFE00, 0xFE00}, 0x0108},  // board reads go twice
      {kAdapter, 0x0C, 4, {0x0001}, 0},
      {kWheel, 0x0C, 4, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pid);
    Board board(c.pid);
    ASSERT_NE(nullptr, board.Open());
    EXPECT_EQ(S_OK, board.Impl()->EnsureOpen());
    EXPECT_EQ(c.reads, board.Reads(c.request, c.length));
    if (c.version) {
      uint16_t version = 0;
      EXPECT_EQ(S_OK, board.Impl()->usb->GetFpgaVersion(&version));
      EXPECT_EQ(c.version, version);
    }
    EXPECT_EQ(S_FALSE, Nerilux_StartPullModeWithCallback(board.handle, nullptr, nullptr));
    int32_t value = 0;
    EXPECT_EQ(E_NOTIMPL, Nerilux_get_Option(board.handle, 1, &value)) << "no camera options";
  }
}

// The full device list holds the accessories; the application's camera
// list leaves them out.
TEST(AccessoryOpen, OnlyTheFullDeviceListHoldsTheAccessories) {
  Board light(kLight), adapter(kAdapter), wheel(kWheel);
  CmosCamera camera(0x132A);
  const auto accessories = [](const NxCamDevice* list, uint32_t count) {
    uint32_t n = 0;
    for (uint32_t i = 0; i < count; ++i) n += list[i].model && (list[i].model->flag & modelflag::kNonCamera);
    return n;
  };
  NxCamDevice list[128];
  const uint32_t all = Nerilux_EnumV2(list);
  EXPECT_EQ(3u, accessories(list, all));
  const uint32_t cameras = Nerilux_EnumWithName(list);
  EXPECT_EQ(all - 3, cameras);
  EXPECT_GE(cameras, 1u);
  EXPECT_EQ(0u, accessories(list, cameras));
}

TEST(AccessoryOpen, LightSourceAndUpdaterWithoutTheirChipFailAfterTwoSeconds) {
  for (uint16_t pid : {kLight, kUpdater}) {
    SCOPED_TRACE(pid);
    Board board(pid, [](VsimConfig& c) { c.chipId = 0x1234; });
    const uint64_t start = vsim_clock_us();
    ASSERT_NE(nullptr, board.Open());
    EXPECT_EQ(static_cast<HRESULT>(0x8007001Fu), board.Impl()->EnsureOpen());
    EXPECT_GE(vsim_clock_us() - start, 2000 * 1000ull);
  }
}

// A version word that cannot be read fails the open with the read's error
// once the chip has shown, through the request each accessory reads it with.
TEST(AccessoryOpen, LightSourceAndUpdaterFailWhenTheirVersionReadFails) {
  const struct {
    uint16_t pid;
    uint16_t versionRegister;
    uint8_t request;              // of the identifier and version reads
    uint16_t length;              // their reply bytes
    std::vector<uint16_t> reads;  // the failed version read is tried twice
  } cases[] = {
      {kLight, 0xFEFF, 0x0C, 4, {0xFFFF, 0xFEFF, 0xFEFF}},
      {kUpdater, 0xFE00, 0x0A, 2, {0xFF00, 0xFF00, 0xFE00, 0xFE00}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pid);
    Board board(c.pid);
    ASSERT_EQ(1, vsim_fault(board.id, VSIM_FAULT_CONTROL_AT, c.versionRegister, VSIM_FAULT_EVERY));
    ASSERT_NE(nullptr, board.Open());
    EXPECT_EQ(static_cast<HRESULT>(0x8007001Fu), board.Impl()->EnsureOpen());
    EXPECT_EQ(c.reads, board.Reads(c.request, c.length));
  }
}

TEST(AccessoryOpen, ImageProcessorEnableSwitchesWhiteBalanceAndMatrix) {
  for (uint16_t pid : {kLight, kUpdater, kAdapter, kWheel}) {
    SCOPED_TRACE(pid);
    Board board(pid);
    ASSERT_NE(nullptr, board.Open());
    board.Clear();
    board.Impl()->pl->IspEnable();
    const Writes expected = {{0xFC00, 1}, {0xF800, 1}};
    Writes writes;
    for (const VsimRecord& r : board.Records())
      if (r.kind == VSIM_RECORD_REGISTER) writes.emplace_back(r.index, r.value);
    EXPECT_EQ(expected, writes);
  }
}

TEST(LightSource, TheLedStateReachesTheBoard) {
  Board board(kLight);
  ASSERT_NE(nullptr, board.Open());
  board.Clear();
  EXPECT_EQ(S_OK, Nerilux_put_LEDState(board.handle, 1, 2, 500));
  std::vector<std::pair<uint16_t, uint16_t>> requests;
  for (const VsimRecord& r : board.Records())
    if (r.kind == VSIM_RECORD_CONTROL && r.request == 0xED) requests.emplace_back(r.value, r.index);
  EXPECT_EQ((std::vector<std::pair<uint16_t, uint16_t>>{{500, 0x0102}}), requests) << "{period, led << 8 | state}";
}

// The updater takes the packages made for it by its display name.
TEST(Updater, APackageForTheUpdaterLandsInItsFlash) {
  Board board(kUpdater);
  const std::vector<uint8_t> firmware = Pattern(70000, 3);
  const std::string text =
      "HARDWARE 1.0 1.4\nMODEL FwUpdator\nFIRMWARE 3.2.1.20260105 0 " + std::to_string(firmware.size()) + "\n";
  TempDir dir;
  const std::string path = dir / "updater.pkg";
  WriteFile(path, PackageFile(text, firmware));
  std::vector<int32_t> progress;
  const auto onProgress = [](int32_t percent, void* ctx) {
    static_cast<std::vector<int32_t>*>(ctx)->push_back(percent);
  };
  const std::u16string wpath(path.begin(), path.end());
  const std::string foreign = dir / "adapter.pkg";
  WriteFile(foreign, PackageFile("HARDWARE 1.0 1.4\nMODEL AAF\nFIRMWARE 3.2.1.20260105 0 " +
                                     std::to_string(firmware.size()) + "\n",
                                 firmware));
  EXPECT_EQ(E_INVALIDARG, Nerilux_Update(board.path.c_str(), std::u16string(foreign.begin(), foreign.end()).c_str(),
                                         onProgress, &progress))
      << "another device's package";
  EXPECT_TRUE(progress.empty()) << "refused before anything was written";
  ASSERT_EQ(S_OK, Nerilux_Update(board.path.c_str(), wpath.c_str(), onProgress, &progress));
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(100, progress.back());
  std::vector<uint8_t> flash(firmware.size());
  constexpr int kFirmwareFlash = 3;
  EXPECT_EQ(1, vsim_memory(board.id, kFirmwareFlash, 0, flash.data(), static_cast<uint32_t>(flash.size()), 0));
  EXPECT_EQ(firmware, flash);
}

TEST(FilterWheel, OptionsReachTheWheelAndTheCountIsStored) {
  Board board(kWheel);
  ASSERT_NE(nullptr, board.Open());
  EXPECT_EQ((Writes{{6, 0x105}, {1, 1}, {1, 1}}), board.FpgaWrites()) << "set-up, then a reset";
  int32_t value = 0;
  EXPECT_EQ(S_OK, Nerilux_get_Option(board.handle, 72, &value));
  EXPECT_EQ(7, value);

  // {option, value, result, FPGA writes}
  const struct {
    uint32_t option;
    int32_t value;
    HRESULT hr;
    Writes writes;
  } puts[] = {
      {72, 5, S_OK, {{4, 5}}},
      {73, 0x103, S_OK, {{3, 1}, {2, 3}}},  // slot 3, turning the other way
      {73, 3, S_FALSE, {}},                 // already there
      {73, 5, E_INVALIDARG, {}},            // five slots: 0 to 4
      {73, -1, S_OK, {{1, 1}, {1, 1}}},     // reset
      {74, 1, E_NOTIMPL, {}},
  };
  for (const auto& p : puts) {
    SCOPED_TRACE(p.value);
    board.Clear();
    EXPECT_EQ(p.hr, Nerilux_put_Option(board.handle, p.option, p.value));
    EXPECT_EQ(p.writes, board.FpgaWrites());
  }
  EXPECT_EQ(1, board.Stored().version);
  EXPECT_EQ((std::vector<uint8_t>{5, 0, 0, 0}), board.Stored().data);

  // The wheel reports a slot once it has turned there.
  EXPECT_EQ(S_OK, Nerilux_put_Option(board.handle, 73, 2));
  EXPECT_EQ(S_OK, Nerilux_get_Option(board.handle, 73, &value));
  EXPECT_EQ(2, value);

  // The stored count comes back at the next open.
  ASSERT_NE(nullptr, board.Open());
  EXPECT_EQ((Writes{{4, 5}, {6, 0x105}, {1, 1}, {1, 1}}), board.FpgaWrites());
  EXPECT_EQ(S_OK, Nerilux_get_Option(board.handle, 72, &value));
  EXPECT_EQ(5, value);
}

TEST(FilterWheel, AStoredCountTheWheelCannotHaveIsIgnored) {
  Board board(kWheel);
  const int32_t six = 6;
  board.Store(1, &six, sizeof six);
  ASSERT_NE(nullptr, board.Open());
  EXPECT_EQ((Writes{{6, 0x105}, {1, 1}, {1, 1}}), board.FpgaWrites());
  int32_t value = 0;
  EXPECT_EQ(S_OK, Nerilux_get_Option(board.handle, 72, &value));
  EXPECT_EQ(7, value);
}

TEST(FocusAdapter, ActionsReachTheMotorAndChangesAreStoredAtClose) {
  Board board(kAdapter);
  ASSERT_NE(nullptr, board.Open());
  EXPECT_EQ((Writes{{5, 80}, {9, 20}, {0xFF01, 0}, {16, 0}, {8, 60000}, {0xFF00, 0}}), board.FpgaWrites());

  // {action, value, result, FPGA writes, out (checked when the action reads)}
  const struct {
    int32_t action;
    int32_t value;
    HRESULT hr;
    Writes writes;
    int32_t out;
  } actions[] = {
      {1, 1000, S_OK, {{4, 0}, {3, 1000}, {7, 100}, {6, 0}, {2, 1}}, -1},
      {2, 0, S_OK, {}, 1000},
      {1, 1000, S_OK, {{2, 0}}, -1},  // already there: only the stop
      {1, 400, S_OK, {{4, 1}, {3, 600}, {7, 100}, {6, 0}, {2, 1}}, -1},
      {2, 0, S_OK, {}, 400},
      {1, 60001, E_INVALIDARG, {}, -1},
      {22, 0, S_OK, {}, 0},    // not running
      {20, 0, S_OK, {}, 250},  // 25.0 degC from the digital sensor
      {27, 50000, S_OK, {{8, 50000}}, -1},
      {27, 50000, S_FALSE, {}, -1},
      {28, 0, S_OK, {}, 50000},
      {23, 0, S_OK, {{3, 0}, {2, 0}}, -1},
      {99, 0, E_INVALIDARG, {}, -1},
  };
  for (const auto& a : actions) {
    SCOPED_TRACE(a.action);
    board.Clear();
    int32_t out = -1;
    EXPECT_EQ(a.hr, Nerilux_AAF(board.handle, a.action, a.value, &out));
    EXPECT_EQ(a.writes, board.FpgaWrites());
    if (a.out >= 0) {
      EXPECT_EQ(a.out, out);
    }
  }
  EXPECT_EQ(0, board.Stored().version) << "nothing stored before the close";

  board.Close();
  const EepromCfg stored = board.Stored();
  EXPECT_EQ(2, stored.version);
  ASSERT_EQ(32u, stored.data.size()) << "the whole parameter record";

  // The next open takes the stored maximum and motor position.
  ASSERT_NE(nullptr, board.Open());
  EXPECT_EQ((Writes{{5, 80}, {9, 20}, {0xFF01, 0}, {16, 0}, {8, 50000}, {0xFF00, 400}}), board.FpgaWrites());
  int32_t out = 0;
  EXPECT_EQ(S_OK, Nerilux_AAF(board.handle, 28, 0, &out));
  EXPECT_EQ(50000, out);
  board.Clear();
  board.Close();
  size_t eepromWrites = 0;
  for (const VsimRecord& r : board.Records())
    eepromWrites += r.kind == VSIM_RECORD_CONTROL && r.request == 0xEE && !(r.requestType & 0x80);
  EXPECT_EQ(0u, eepromWrites) << "unchanged: nothing written at close";
}

}  // namespace accessories_test
}  // namespace vantrel::test
