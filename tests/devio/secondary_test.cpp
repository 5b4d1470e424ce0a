// The preset table, the defect tables as named information and the
// firmware image of the update interface, as a host reaches them: the
// interfaces found through the handle, the simulator behind them.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <tuple>

#include "camera/icam.h"
#include "camera/interfaces.h"
#include "device/catalogue.h"
#include "device/defect_table.h"
#include "device/preset_record.h"
#include "devio_host.h"
#include "fpga/fpga_image.h"
#include "support/device_images.h"

namespace vantrel::test {
namespace {

using Contrast = HRESULT(HNerilux, int32_t);
using GetContrast = HRESULT(HNerilux, int32_t*);
using ReadPtr = HRESULT(HNerilux, const char*, uint32_t, void*);
using Handle1 = HRESULT(HNerilux);

class Secondary : public DevioHost {
 protected:
  template <typename I>
  I* Interface(HNerilux h, const GUID& iid) {
    void* found = nullptr;
    EXPECT_EQ(S_OK, reinterpret_cast<ICam*>(h)->QueryInterface(iid, &found));
    return static_cast<I*>(found);
  }
  int32_t ContrastOf(HNerilux h) {
    int32_t value = 12345;
    EXPECT_EQ(S_OK, Bind<GetContrast>("Nerilux_get_Contrast")(h, &value));
    return value;
  }
};

std::u16string NameOf(const PresetRecord& r) { return std::u16string(r.name); }

TEST_F(Secondary, PresetsAreAddedAppliedReplacedAndSetAsAWhole) {
  HNerilux h = OpenNew();
  ASSERT_NE(h, nullptr);
  auto* presets = Interface<IPreset>(h, IID_IPreset);
  ASSERT_NE(presets, nullptr);
  auto* putContrast = Bind<Contrast>("Nerilux_put_Contrast");

  char16_t table[80] = {};
  ASSERT_EQ(S_OK, presets->get_PresetTableName(table));
  EXPECT_NE(u'\0', table[0]);
  EXPECT_EQ(0, presets->get_PresetCount());

  ASSERT_EQ(S_OK, putContrast(h, 40));
  EXPECT_EQ(0, presets->AddPreset(u"warm", 0, 0));
  ASSERT_EQ(S_OK, putContrast(h, -30));
  EXPECT_EQ(0, presets->AddPreset(u"cold", 0, 0));
  EXPECT_EQ(-3, presets->AddPreset(u"warm", 0, 0)) << "a name already taken";
  EXPECT_EQ(-2, presets->AddPreset(u"", 0, 0));
  ASSERT_EQ(2, presets->get_PresetCount());
  PresetRecord rec{};
  ASSERT_EQ(S_OK, presets->get_Preset(1, &rec));
  EXPECT_EQ(u"cold", NameOf(rec));
  EXPECT_EQ(E_INVALIDARG, presets->get_Preset(2, &rec));

  ASSERT_EQ(S_OK, presets->ApplyPreset(0));
  EXPECT_EQ(40, ContrastOf(h));
  ASSERT_EQ(S_OK, presets->ApplyPreset(1));
  EXPECT_EQ(-30, ContrastOf(h));
  EXPECT_EQ(E_INVALIDARG, presets->ApplyPreset(2));
  EXPECT_EQ(E_INVALIDARG, presets->ApplyPreset(-2));
  EXPECT_EQ(-30, ContrastOf(h)) << "a refused apply changes nothing";

  // Replacing keeps the name and takes today's settings.
  ASSERT_EQ(S_OK, putContrast(h, 10));
  EXPECT_EQ(0, presets->ReplacePreset(0, 0, 0));
  EXPECT_EQ(-1, presets->ReplacePreset(2, 0, 0));
  ASSERT_EQ(S_OK, presets->get_Preset(0, &rec));
  EXPECT_EQ(u"warm", NameOf(rec));
  ASSERT_EQ(S_OK, presets->ApplyPreset(1));
  ASSERT_EQ(S_OK, presets->ApplyPreset(0));
  EXPECT_EQ(10, ContrastOf(h));

  // The defaults, then the table set as a whole and emptied.
  ASSERT_EQ(S_OK, presets->ApplyPreset(-1));
  EXPECT_EQ(0, ContrastOf(h));
  PresetRecord both[2];
  ASSERT_EQ(S_OK, presets->get_Preset(0, &both[0]));
  ASSERT_EQ(S_OK, presets->get_Preset(1, &both[1]));
  EXPECT_EQ(0, presets->SetPresets(both + 1, 1));
  ASSERT_EQ(1, presets->get_PresetCount());
  ASSERT_EQ(S_OK, presets->get_Preset(0, &rec));
  EXPECT_EQ(u"cold", NameOf(rec));
  EXPECT_EQ(0, presets->SetPresets(nullptr, 0));
  EXPECT_EQ(0, presets->get_PresetCount());
}

// Applying while streaming: the frames keep coming after a preset and after
// the defaults, which raise their event.
TEST_F(Secondary, ApplyingWhileStreamingKeepsTheStream) {
  HNerilux h = OpenNew();
  ASSERT_NE(h, nullptr);
  auto* presets = Interface<IPreset>(h, IID_IPreset);
  ASSERT_EQ(S_OK, Bind<Contrast>("Nerilux_put_Contrast")(h, 25));
  ASSERT_EQ(0, presets->AddPreset(u"live", 0, 0));
  ASSERT_EQ(S_OK, Bind<Contrast>("Nerilux_put_Contrast")(h, 0));

  struct Seen {
    std::atomic<int> frames{0};
    std::atomic<int> factory{0};
  } seen;
  auto* start = Bind<HRESULT(HNerilux, NxDataCallbackV4, void*, NxEventCallback, void*)>("Nerilux_StartPushModeV4");
  ASSERT_EQ(S_OK,
            start(
                h, [](const void*, const NxFrameInfo*, int32_t, void* c) { ++static_cast<Seen*>(c)->frames; }, &seen,
                [](unsigned event, void* c) {
                  if (event == 0x8001) ++static_cast<Seen*>(c)->factory;
                },
                &seen));
  auto framesAfter = [&](int from) {
    for (int i = 0; i < 500 && seen.frames.load() <= from + 1; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return seen.frames.load() > from + 1;
  };
  ASSERT_TRUE(framesAfter(0));
  ASSERT_EQ(S_OK, presets->ApplyPreset(0));
  EXPECT_EQ(25, ContrastOf(h));
  EXPECT_TRUE(framesAfter(seen.frames.load())) << "after a preset";
  ASSERT_EQ(S_OK, presets->ApplyPreset(-1));
  EXPECT_TRUE(framesAfter(seen.frames.load())) << "after the defaults";
  for (int i = 0; i < 500 && seen.factory.load() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(1, seen.factory.load());
  Bind<Handle1>("Nerilux_Stop")(h);
  presets->SetPresets(nullptr, 0);
}

// "~defect": per table of the model a 32-bit count and its entries, never
// past the caller's size.
TEST_F(Secondary, DefectTablesAreCopiedWithinTheCallersSize) {
  int id = 0;
  HNerilux h = OpenNew(&id);
  ASSERT_NE(h, nullptr);
  auto* read = Bind<ReadPtr>("DllReadPtr");
  std::vector<uint8_t> out(4096, 0xEE);
  EXPECT_EQ(E_NOTIMPL, read(h, "~defect", static_cast<uint32_t>(out.size()), out.data())) << "no table loaded";

  const uint32_t tables = DefectTableCount(FindModelSlot(kUcmos00390kma)->model);
  ASSERT_GE(tables, 1u);
  std::vector<DefectListImage> lists(tables);
  lists[0].groups = {{0, 0, {{10, 20}, {30, 40}}}};
  if (tables > 1) lists[1].groups = {{0, 0, {{7, 8}}}};
  DefectMemoryImage image;
  image.data = DefectData('2', lists);
  image.serial = "XY230517Z";
  const Bytes bytes = image.Build();
  ASSERT_EQ(1, memory_(id, 1, 0, const_cast<uint8_t*>(bytes.data()), static_cast<uint32_t>(bytes.size()), 1));
  ASSERT_EQ(S_OK, Bind<Handle1>("DllResetDefect")(h)) << "the table read again";

  const uint32_t entryBytes = sizeof(pl::DefectEntry);
  const uint32_t needed = 4 * tables + entryBytes * (tables > 1 ? 3 : 2);
  ASSERT_EQ(static_cast<HRESULT>(needed), read(h, "~defect", static_cast<uint32_t>(out.size()), out.data()));
  uint32_t count = 0;
  std::memcpy(&count, out.data(), 4);
  EXPECT_EQ(2u, count);
  pl::DefectEntry second{};
  std::memcpy(&second, out.data() + 4 + entryBytes, entryBytes);
  EXPECT_EQ(30, second.x);
  EXPECT_EQ(40, second.y);
  if (tables > 1) {
    std::memcpy(&count, out.data() + 4 + 2 * entryBytes, 4);
    EXPECT_EQ(1u, count);
  }
  EXPECT_EQ(0xEE, out[needed]) << "nothing past the tables";

  std::vector<uint8_t> small(needed - 1, 0xEE);
  EXPECT_EQ(E_INVALIDARG, read(h, "~defect", static_cast<uint32_t>(small.size()), small.data()));
  EXPECT_EQ(std::vector<uint8_t>(needed - 1, 0xEE), small) << "a short buffer is left alone";
}

using WritePtr = HRESULT(HNerilux, const char*, uint32_t, const void*);

// The defect memory takes what a host writes in 4 KiB pieces, each at the
// address where the last one ended (its high half in the index), and stops
// at the first piece the device refuses: the result is what arrived.
TEST_F(Secondary, DefectMemoryIsWrittenInPiecesFromAddressZero) {
  int id = 0;
  HNerilux h = OpenNew(&id);
  ASSERT_NE(h, nullptr);
  auto* write = Bind<WritePtr>("DllWritePtr");
  Bytes data(0x10000 + 100);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7 + i / 4096);
  Clear(id);
  ASSERT_EQ(static_cast<HRESULT>(data.size()), write(h, "defect", static_cast<uint32_t>(data.size()), data.data()));
  const std::vector<VsimRecord> rows = Transcript(id);
  ASSERT_EQ(17u, rows.size());
  for (uint32_t i = 0; i < rows.size(); ++i) {
    const uint32_t address = i * 4096;
    EXPECT_EQ(VSIM_RECORD_CONTROL, rows[i].kind) << i;
    EXPECT_EQ(0x40, rows[i].requestType) << i;  // vendor OUT
    EXPECT_EQ(0x21, rows[i].request) << i;
    EXPECT_EQ(address & 0xFFFF, rows[i].value) << i;
    EXPECT_EQ(address >> 16, rows[i].index) << i;
    EXPECT_EQ(i < 16 ? 4096 : 100, rows[i].length) << i;
    EXPECT_EQ(0, rows[i].masked) << i;
  }
  Bytes back(data.size());
  ASSERT_EQ(1, memory_(id, 1, 0, back.data(), static_cast<uint32_t>(back.size()), 0));
  EXPECT_EQ(data, back) << "the memory keeps what was written";
  Bytes read(data.size());
  ASSERT_EQ(static_cast<HRESULT>(read.size()),
            Bind<ReadPtr>("DllReadPtr")(h, "defect", static_cast<uint32_t>(read.size()), read.data()));
  EXPECT_EQ(data, read) << "and reads it back";

  // The piece at 64 KiB fails: the first 64 KiB stay written.
  auto* fault = BindIn<decltype(vsim_fault)>(sim_, "vsim_fault");
  Bytes other(data.size(), 0x5A);
  ASSERT_EQ(1, fault(id, VSIM_FAULT_CONTROL_AT, 1, 8));
  EXPECT_EQ(0x10000, write(h, "defect", static_cast<uint32_t>(other.size()), other.data()));
  fault(id, VSIM_FAULT_CONTROL_AT, 1, 0);
  ASSERT_EQ(1, memory_(id, 1, 0, back.data(), static_cast<uint32_t>(back.size()), 0));
  EXPECT_EQ(Bytes(other.begin(), other.begin() + 0x10000), Bytes(back.begin(), back.begin() + 0x10000));
  EXPECT_EQ(Bytes(data.begin() + 0x10000, data.end()), Bytes(back.begin() + 0x10000, back.end()));
}

// One raw frame of a started camera, as the push callback hands it over.
struct RawFrame {
  std::mutex mutex;
  std::condition_variable ready;
  Bytes frame;
  uint32_t width = 0, height = 0;
};

// A table written by the host and read again with DllResetDefect is the only
// one corrected, also when it holds as many pixels as the one before: the
// maps the pipeline built from the old table go with it.
TEST_F(Secondary, ResetDefectCorrectsOnlyTheNewTable) {
  const int id = AddCamera([](VsimConfig& c) { c.greyCard[1] = 255; });  // brighter than the ramp
  HNerilux h = Open(PathOf(id));
  ASSERT_NE(h, nullptr);
  ASSERT_EQ(S_OK, Bind<HRESULT(HNerilux, uint32_t, int32_t)>("Nerilux_put_Option")(h, 4, 1));  // raw frames
  auto* start = Bind<HRESULT(HNerilux, NxDataCallbackV2, void*)>("Nerilux_StartPushModeV2");
  auto* stop = Bind<Handle1>("Nerilux_Stop");
  auto* write = Bind<WritePtr>("DllWritePtr");
  auto* reset = Bind<Handle1>("DllResetDefect");
  auto capture = [&]() {
    RawFrame raw;
    EXPECT_EQ(S_OK, start(
                        h,
                        [](const void* data, const NxFrameInfoV2* info, int32_t, void* c) {
                          auto* r = static_cast<RawFrame*>(c);
                          std::lock_guard<std::mutex> lock(r->mutex);
                          if (!data || !info || !r->frame.empty()) return;
                          r->width = info->width;
                          r->height = info->height;
                          const auto* bytes = static_cast<const uint8_t*>(data);
                          r->frame.assign(bytes, bytes + size_t{info->width} * info->height);
                          r->ready.notify_all();
                        },
                        &raw));
    {
      std::unique_lock<std::mutex> lock(raw.mutex);
      raw.ready.wait_for(lock, std::chrono::seconds(20), [&] { return !raw.frame.empty(); });
    }
    stop(h);
    return std::make_tuple(raw.frame, raw.width, raw.height);
  };
  Bytes plain;
  uint32_t width = 0, height = 0;
  std::tie(plain, width, height) = capture();
  ASSERT_FALSE(plain.empty());
  // The grey card's left and right edge on the middle row: a pixel there
  // corrected from its four neighbours takes some of the ramp beside it.
  const uint32_t y = height / 2;
  uint32_t left = width, right = 0;
  for (uint32_t x = 1; x + 1 < width; ++x)
    if (plain[size_t{y} * width + x] == 255) {
      left = std::min(left, x);
      right = std::max(right, x);
    }
  ASSERT_LT(left, right);

  const uint32_t tables = DefectTableCount(FindModelSlot(kUcmos00390kma)->model);
  auto tableAt = [&](uint32_t x) {
    std::vector<DefectListImage> lists(tables);
    lists[0].groups = {{static_cast<uint8_t>(x / 255),
                        static_cast<uint8_t>(y / 255),
                        {{static_cast<uint8_t>(x % 255), static_cast<uint8_t>(y % 255)}}}};
    DefectMemoryImage image;
    image.data = DefectData('2', lists);
    image.serial = "XY230517Z";
    return image.Build();
  };
  // The columns of the pixels that differ from the plain frame.
  auto changed = [&](const Bytes& frame) {
    std::vector<uint32_t> columns;
    if (frame.size() != plain.size()) return columns;
    for (uint32_t row = 0; row < height; ++row)
      for (uint32_t x = 0; x < width; ++x)
        if (frame[size_t{row} * width + x] != plain[size_t{row} * width + x]) columns.push_back(x);
    return columns;
  };

  for (uint32_t x : {left, right}) {
    const Bytes table = tableAt(x);
    ASSERT_EQ(static_cast<HRESULT>(table.size()),
              write(h, "defect", static_cast<uint32_t>(table.size()), table.data()));
    ASSERT_EQ(S_OK, reset(h)) << "the table read again";
    const Bytes corrected = std::get<0>(capture());
    EXPECT_EQ(std::vector<uint32_t>{x}, changed(corrected)) << "only the pixel of the table now in the memory";
  }
}

// The firmware image reaches the board's FPGA programming port with its
// progress; a file that does not check out sends nothing.
TEST_F(Secondary, FirmwareImageProgramsTheBoardsFpga) {
  int id = 0;
  HNerilux h = OpenNew(&id);
  ASSERT_NE(h, nullptr);
  auto* update = Interface<IUpdate>(h, IID_IUpdate);
  ASSERT_NE(update, nullptr);
  auto* frames = BindIn<decltype(vsim_fpga_frames)>(sim_, "vsim_fpga_frames");
  std::vector<int32_t> progress;
  const ProgressCallback onProgress = [](int32_t percent, void* c) {
    static_cast<std::vector<int32_t>*>(c)->push_back(percent);
  };

  std::vector<uint8_t> file = BuildFpgaImage({});
  std::vector<uint8_t> cut(file.begin(), file.end() - 40);
  Clear(id);
  EXPECT_EQ(E_FAIL, update->WriteFirmwareImage(cut.data(), static_cast<uint32_t>(cut.size()), onProgress, &progress));
  EXPECT_EQ(0u, frames(id, nullptr, 0));
  EXPECT_EQ(0u, RequestCount(id));
  EXPECT_EQ(E_INVALIDARG, update->WriteFirmwareImage(nullptr, 10, onProgress, &progress));

  ASSERT_EQ(S_OK, update->WriteFirmwareImage(file.data(), static_cast<uint32_t>(file.size()), onProgress, &progress));
  const uint32_t at = FpgaBlockOffset(file, 8);
  std::vector<uint8_t> got(frames(id, nullptr, 0));
  frames(id, got.data(), static_cast<uint32_t>(got.size()));
  EXPECT_EQ(std::vector<uint8_t>(file.begin() + at, file.begin() + at + 5 * 16), got);
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(99, progress.back());
}

}  // namespace
}  // namespace vantrel::test
