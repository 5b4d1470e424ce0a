// Option codes that depend on model flags and device capabilities the
// simulated models lack, on a camera object whose model row the test shapes
// and whose device records what it is asked to do.
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "camera/base_impl.h"
#include "camera/option_rules.h"
#include "plbase/pl_fixture.h"
#include "support/temp_dir.h"

namespace vantrel::test {
namespace {

namespace f = modelflag;

class OptionDevice final : public DeviceStubs {
 public:
  OptionDevice(const CamModel* m, const std::atomic<uint8_t>* res) : DeviceStubs(m, nullptr, res) {}
  void Destroy() override { delete this; }
  bool IsOpened() override { return true; }
  uint32_t GetCaps() override { return caps; }
  ByteList GetPixelFormats(uint32_t) override { return excluded; }
  HRESULT ResetTrigger() override { return Log("ResetTrigger", triggerMode); }
  HRESULT SetHwDefect(int32_t v) override { return Log("SetHwDefect", v); }
  HRESULT SetBlackLevel(uint16_t v) override { return Log("SetBlackLevel", v); }
  HRESULT SetRealtime(bool on) override { return Log("SetRealtime", on); }
  void SetTriggerMode() override { Log("SetTriggerMode", triggerMode); }
  HRESULT SetPortByte(uint32_t port, uint8_t on, uint32_t) override {
    return Log("SetPortByte", static_cast<int64_t>(port) << 8 | on);
  }
  HRESULT GetHwEvent(uint32_t* state) override {
    Log("GetHwEvent", *state);
    *state = hwEventOn;
    return S_OK;
  }
  HRESULT GetUptime(uint64_t* uptime) override {
    *uptime = 0x100000007ull;
    return S_OK;
  }
  HRESULT GetWord2B(uint16_t* word) override {
    *word = 0xBEEF;
    return S_OK;
  }

  HRESULT Log(const char* name, int64_t value) {
    calls.push_back(std::string(name) + "(" + std::to_string(value) + ")");
    return S_OK;
  }
  std::vector<std::string> Take() { return std::exchange(calls, {}); }

  uint32_t caps = 0;
  uint32_t hwEventOn = 1;
  ByteList excluded{};
  std::vector<std::string> calls;
};

// A camera object over OptionDevice with its pipeline created, as after the
// first open.
struct OptionCamera {
  explicit OptionCamera(uint64_t flag, uint32_t caps = 0, void (*shape)(ModelSlot&) = nullptr,
                        const char16_t* params = u"eeprom")
      : row(PlRow(flag)) {
    if (shape) shape(row);
    impl = new BaseImpl(&row.model, std::make_unique<Implcfg>(u"Model", params));
    pl = std::make_unique<PlBase>(&row.model, impl->cfg);
    dev = new OptionDevice(&row.model, &pl->resolution);
    dev->caps = caps;
    dev->hropen = S_OK;
    pl->device = dev;
    pl->PlbFirstOpen1();
    pl->PlbFirstOpen2();
    pl->opened = 1;
    impl->pl = pl.get();
    impl->device = dev;
    dev->Take();
  }
  ~OptionCamera() {
    pl.reset();
    impl->Delete();
    dev->Destroy();
  }
  OptionCamera(const OptionCamera&) = delete;
  OptionCamera& operator=(const OptionCamera&) = delete;

  HRESULT Put(uint32_t code, int32_t value) { return impl->put_Option(code, value); }
  int32_t Get(uint32_t code, HRESULT want = S_OK) {
    int32_t v = -12345;
    EXPECT_EQ(want, impl->get_Option(code, &v)) << "option 0x" << std::hex << code;
    return v;
  }

  ModelSlot row;
  BaseImpl* impl;
  std::unique_ptr<PlBase> pl;
  OptionDevice* dev;
};

// One code in two families would be served by whichever the dispatcher
// happens to search first.
TEST(OptionFamilies, EveryCodeBelongsToOneFamily) {
  // clang-format off
  const option::Family families[] = {
      option::StreamOptions(),  option::OutputOptions(),  option::TuningOptions(),   option::ProcessingOptions(),
      option::DeviceOptions(),  option::NetworkOptions(), option::ReadOnlyOptions(), option::FrameRateOptions(),
  };
  // clang-format on
  std::map<uint32_t, int> seen;
  for (int i = 0; i < static_cast<int>(std::size(families)); ++i)
    for (size_t r = 0; r < families[i].count; ++r) {
      const uint32_t code = families[i].rows[r].code;
      const auto [at, fresh] = seen.emplace(code, i);
      EXPECT_TRUE(fresh) << "code 0x" << std::hex << code << " in families " << at->second << " and " << i;
      EXPECT_EQ(0u, code & 0xFF000000) << "high-byte forms are decoded, not listed";
    }
}

void OneLine(ModelSlot& s) { s.model.ioctrol = 1; }
void NoLines(ModelSlot& s) { s.model.ioctrol = 0; }

constexpr uint64_t kSoftware = f::kRaw8 | f::kTriggerSoftware;
constexpr uint64_t kExternal = f::kRaw8 | f::kTriggerExternal;
constexpr uint64_t kBoth = kSoftware | kExternal;

TEST(TriggerOption, ModesFollowTheModelFlagsAndTheDevice) {
  const struct {
    uint64_t flag;
    uint32_t caps;
    void (*shape)(ModelSlot&);
    int32_t mode;
    HRESULT put;
    int32_t read;
  } cases[] = {
      {kSoftware, 0, nullptr, 1, S_OK, 1},
      {kSoftware, 0, nullptr, 2, E_NOTIMPL, 0},
      {kExternal, 0, nullptr, 1, E_NOTIMPL, 0},
      {kExternal, 0, nullptr, 2, S_OK, 2},
      {kBoth, devcap::kMixedTrigger, OneLine, 3, S_OK, 3},
      {kBoth, devcap::kMixedTrigger, NoLines, 3, E_NOTIMPL, 0},
      {kBoth, 0, OneLine, 3, E_NOTIMPL, 0},
      {kBoth, 0, nullptr, 4, E_INVALIDARG, 0},
      {kBoth | f::kSelfTrigger, 0, nullptr, 4, S_OK, 4},
      {kBoth, 0, nullptr, -1, E_INVALIDARG, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "flags 0x" << std::hex << c.flag << ", mode " << std::dec << c.mode);
    OptionCamera cam(c.flag, c.caps, c.shape);
    EXPECT_EQ(c.put, cam.Put(11, c.mode));
    EXPECT_EQ(c.read, cam.Get(11));
    for (const std::string& call : cam.dev->Take())
      EXPECT_NE(0u, call.rfind("SetRealtime", 0)) << "the device is told only while streaming: " << call;
  }
}

TEST(TriggerOption, TheMixedMarkIsPartOfTheMode) {
  OptionCamera cam(kBoth, devcap::kMixedTrigger, OneLine);
  ASSERT_EQ(S_OK, cam.Put(11, 2));
  EXPECT_EQ(S_OK, cam.Put(11, 3)) << "mixed differs from plain external";
  EXPECT_EQ(3, cam.Get(11));
  EXPECT_EQ(2, cam.dev->triggerMode) << "kept as the external mode with the mark";
  EXPECT_EQ(S_FALSE, cam.Put(11, 3));
  EXPECT_EQ(S_OK, cam.Put(11, 2));
  EXPECT_EQ(2, cam.Get(11));
}

TEST(TriggerOption, ReloadNeedsTheCapabilityAndATriggerMode) {
  OptionCamera bare(kSoftware);
  EXPECT_EQ(E_NOTIMPL, bare.Put(47, 1));
  EXPECT_EQ(E_NOTIMPL, bare.impl->get_Option(47, nullptr));

  OptionCamera cam(kSoftware, 0x1);
  EXPECT_EQ(S_OK, cam.impl->get_Option(47, nullptr)) << "answers without a value";
  EXPECT_EQ(E_UNEXPECTED, cam.Put(47, 1)) << "video mode";
  ASSERT_EQ(S_OK, cam.Put(11, 1));
  cam.dev->Take();
  EXPECT_EQ(S_OK, cam.Put(47, 1));
  EXPECT_EQ((std::vector<std::string>{"ResetTrigger(1)"}), cam.dev->Take());
}

TEST(DdrOption, DepthNeedsFrameMemoryAndTakesThreeValues) {
  OptionCamera none(f::kRaw8 | f::kDdrAny);
  EXPECT_EQ(E_NOTIMPL, none.Put(28, 1)) << "bit 24 alone is no frame memory";
  EXPECT_EQ(0, none.Get(28)) << "the read has no guard";

  OptionCamera cam(f::kRaw8 | f::kDdr | f::kDdrAny);
  const struct {
    int32_t value;
    HRESULT put;
    int32_t read;
  } steps[] = {{2, E_INVALIDARG, 0}, {-2, E_INVALIDARG, 0}, {1, S_OK, 1}, {1, S_FALSE, 1}, {-1, S_OK, -1}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.value);
    EXPECT_EQ(s.put, cam.Put(28, s.value));
    EXPECT_EQ(s.read, cam.Get(28));
  }
}

TEST(HardwareEventOption, SwitchAndPortsNeedTheFlag) {
  OptionCamera bare(f::kRaw8);
  EXPECT_EQ(E_NOTIMPL, bare.Put(0x04000000, 1));
  bare.Get(0x04004000, E_NOTIMPL);

  OptionCamera cam(f::kRaw8 | f::kLensPorts);
  EXPECT_EQ(0, cam.Get(0x04000000));
  EXPECT_EQ(S_OK, cam.Put(0x04000000, 1));
  EXPECT_EQ(1, cam.Get(0x04000000));
  EXPECT_TRUE(cam.impl->eventThreadOn);
  EXPECT_EQ(S_OK, cam.Put(0x04004002, 7));
  EXPECT_EQ(S_OK, cam.Put(0x0400F001, 0));
  EXPECT_EQ(E_INVALIDARG, cam.Put(0x04004005, 1));
  EXPECT_EQ(E_INVALIDARG, cam.Put(0x0400F002, 1));
  EXPECT_EQ((std::vector<std::string>{"SetPortByte(4194817)", "SetPortByte(15728896)"}), cam.dev->Take());
  cam.dev->hwEventOn = 5;
  EXPECT_EQ(1, cam.Get(0x04004001));
  EXPECT_EQ((std::vector<std::string>{"GetHwEvent(16385)"}), cam.dev->Take());
  EXPECT_EQ(E_INVALIDARG, cam.impl->get_Option(0x04000001, nullptr));
}

TEST(DefectOption, DeviceHalfNeedsTheCapability) {
  OptionCamera bare(f::kRaw8);
  EXPECT_EQ(E_NOTIMPL, bare.Put(0x1005, 1));
  EXPECT_EQ(S_OK, bare.Put(64, 0));
  EXPECT_TRUE(bare.dev->Take().empty());

  OptionCamera cam(f::kRaw8, 0x10000);
  EXPECT_EQ(S_OK, cam.Put(64, 0));
  EXPECT_EQ(0, cam.Get(64));
  EXPECT_EQ(S_OK, cam.Put(0x1005, 1));
  EXPECT_EQ(0, cam.Get(64)) << "the device's correction is not the pipeline's";
  EXPECT_EQ(S_OK, cam.Put(0x1006, 1));
  EXPECT_EQ(1, cam.Get(64));
  EXPECT_EQ((std::vector<std::string>{"SetHwDefect(0)", "SetHwDefect(1)"}), cam.dev->Take());
}

TEST(BinningOption, DropsTheCorrectionTablesOfTheOldSize) {
  OptionCamera cam(f::kRaw8);
  pl::Corrections<uint8_t>& p = *cam.pl->pipeline8->corrections;
  p.ffcPresent = p.ffcOn = true;
  p.dfcPresent = true;
  p.fpncPresent = p.fpncOn = true;
  EXPECT_EQ(S_OK, cam.Put(23, 0x84));
  EXPECT_EQ(0x84, cam.Get(23));
  EXPECT_FALSE(p.ffcPresent || p.ffcOn || p.dfcPresent || p.fpncPresent || p.fpncOn);

  p.ffcPresent = true;
  EXPECT_EQ(S_FALSE, cam.Put(23, 0x84));
  EXPECT_TRUE(p.ffcPresent) << "an unchanged value changes nothing";
  EXPECT_EQ(S_OK, cam.Put(23, 4)) << "the bare factor is a mode of its own";
  EXPECT_EQ(4, cam.Get(23));
}

void Deep16(ModelSlot& s) { s.bitdepth = 16; }
void Shallow(ModelSlot& s) { s.bitdepth = 8; }
void Deep12(ModelSlot& s) { s.bitdepth = 12; }

TEST(BitDepthOption, ChoosesTheDeepestFormatTheDeviceTakes) {
  const uint64_t flags = f::kRaw8 | f::kRaw10 | f::kRaw12 | f::kRaw16;
  {
    OptionCamera cam(flags, 0, Deep16);
    EXPECT_EQ(0, cam.Get(6));
    EXPECT_EQ(S_OK, cam.Put(6, 1));
    EXPECT_EQ(4, cam.Get(26)) << "RAW16";
    EXPECT_EQ(1, cam.Get(6));
    EXPECT_EQ(S_FALSE, cam.Put(6, 7));
    EXPECT_EQ(S_OK, cam.Put(6, 0));
    EXPECT_EQ(0, cam.Get(26)) << "RAW8";
  }
  {
    OptionCamera cam(flags, 0, Deep16);
    cam.dev->excluded = ByteList{{4, 2}, 2};  // no RAW16 or RAW12 at this resolution
    EXPECT_EQ(S_OK, cam.Put(6, 1));
    EXPECT_EQ(1, cam.Get(26)) << "RAW10";
  }
  {
    OptionCamera cam(f::kRaw8 | f::kRaw12, 0, Deep12);
    cam.dev->excluded = ByteList{{2}, 1};
    EXPECT_EQ(E_INVALIDARG, cam.Put(6, 1)) << "nothing deep the device takes";
    EXPECT_EQ(0, cam.Get(26));
  }
  {
    OptionCamera shallow(f::kRaw8, 0, Shallow);
    EXPECT_EQ(E_NOTIMPL, shallow.Put(6, 1));
  }
}

TEST(PixelFormatOption, OnlyOfferedFormats) {
  OptionCamera cam(f::kRaw8 | f::kRaw12, 0, Deep12);
  EXPECT_EQ(E_NOTIMPL, cam.Put(26, 3)) << "RAW14 not offered";
  EXPECT_EQ(E_INVALIDARG, cam.Put(26, -1));
  EXPECT_EQ(S_OK, cam.Put(26, 2));
  EXPECT_EQ(2, cam.Get(26));
  EXPECT_EQ(1, cam.Get(6));
  EXPECT_EQ(S_FALSE, cam.Put(26, 2));
}

TEST(BlackLevelOption, CurrentUnitsAgainstNativeUnits) {
  OptionCamera cam(f::kRaw8 | f::kRaw12 | f::kBlackLevel, 0, Deep12);
  ASSERT_EQ(0, cam.Get(26)) << "8-bit samples: four bits below the sensor's";
  EXPECT_EQ(S_OK, cam.Put(21, 5));
  EXPECT_EQ(80, cam.Get(0x80000015));
  EXPECT_EQ(5, cam.Get(21));
  EXPECT_EQ(S_FALSE, cam.Put(21, 5));
  EXPECT_EQ(S_FALSE, cam.Put(0x80000015, 80));
  EXPECT_EQ(E_INVALIDARG, cam.Put(21, -1));
  ASSERT_EQ(S_OK, cam.Put(26, 2));
  EXPECT_EQ(80, cam.Get(21)) << "12-bit samples are native";
  EXPECT_EQ(S_OK, cam.Put(21, 96));
  EXPECT_EQ(96, cam.Get(0x80000015));
}

TEST(OutputModeOption, ModesNeedDepthOrMono) {
  const struct {
    uint64_t flag;
    void (*shape)(ModelSlot&);
    int32_t mode;
    HRESULT put;
  } cases[] = {
      {f::kRaw8 | f::kRaw12 | f::kMono, Deep12, 4, S_OK},
      {f::kRaw8 | f::kRaw12, Deep12, 4, E_NOTIMPL},
      {f::kRaw8 | f::kRaw12, Deep12, 5, S_OK},
      {f::kRaw8 | f::kRaw12, Deep12, 3, E_NOTIMPL},
      {f::kRaw8 | f::kMono, Shallow, 3, S_OK},
      {f::kRaw8 | f::kMono, Shallow, 5, E_NOTIMPL},
      {f::kRaw8, Shallow, 2, S_OK},
      {f::kRaw8, Shallow, -1, E_INVALIDARG},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "flags 0x" << std::hex << c.flag << ", mode " << std::dec << c.mode);
    OptionCamera cam(c.flag, 0, c.shape);
    EXPECT_EQ(c.put, cam.Put(12, c.mode));
    EXPECT_EQ(c.put == S_OK ? c.mode : 0, cam.Get(12));
  }
}

void FixedGain(ModelSlot& s) { s.gainMin = s.gainMax = 100; }

TEST(AePolicyOption, WithoutAGainRangeOnlyTimeIsAdjusted) {
  OptionCamera cam(f::kRaw8);
  EXPECT_EQ(S_OK, cam.Put(16, 3));
  EXPECT_EQ(3, cam.Get(16));
  EXPECT_EQ(S_FALSE, cam.Put(16, 3));
  EXPECT_EQ(E_INVALIDARG, cam.Put(16, 4));

  OptionCamera fixed(f::kRaw8, 0, FixedGain);
  EXPECT_EQ(S_FALSE, fixed.Put(16, 0));
  EXPECT_EQ(E_INVALIDARG, fixed.Put(16, 1));
  EXPECT_EQ(0, fixed.Get(16));
}

void WithCurve(ModelSlot& s) { s.curve = 1; }

TEST(CurveOption, NeedsTheCameraSideCurve) {
  OptionCamera cam(f::kRaw8, 0, WithCurve);
  EXPECT_EQ(2, cam.Get(10)) << "the computed curve by default";
  EXPECT_EQ(E_INVALIDARG, cam.Put(10, 3));
  EXPECT_EQ(S_OK, cam.Put(10, 1));
  EXPECT_EQ(1, cam.Get(10));
  EXPECT_EQ(S_FALSE, cam.Put(10, 1));
  EXPECT_EQ(S_OK, cam.Put(10, 0));
  EXPECT_EQ(0, cam.Get(10));

  OptionCamera plain(f::kRaw8);
  EXPECT_EQ(E_INVALIDARG, plain.Put(10, 1));
  plain.Get(10, E_NOTIMPL);
}

TEST(DemosaicOption, VideoAndStillReadAsOneOnlyWhenEqual) {
  OptionCamera cam(f::kRaw8);  // colour, with still resolutions
  ASSERT_EQ(S_OK, cam.Put(18, 0x103));
  EXPECT_EQ(3, cam.Get(18));
  EXPECT_EQ(S_OK, cam.Put(20, 1));
  cam.Get(18, E_INVALIDARG);
  EXPECT_EQ(3, cam.Get(19));
  EXPECT_EQ(1, cam.Get(20));
  EXPECT_EQ(S_OK, cam.Put(18, 1)) << "the video method changes";
  EXPECT_EQ(S_FALSE, cam.Put(18, 1));
  EXPECT_EQ(1, cam.Get(18));
}

TEST(StoreOption, DumpAndSaveAtStop) {
  TempDir dir;
  const std::string path = dir / "cam.ini";
  const std::u16string params = u"ini=" + std::u16string(path.begin(), path.end());
  OptionCamera cam(f::kRaw8, 0, nullptr, params.c_str());
  ASSERT_TRUE(cam.impl->cfg->active());
  EXPECT_EQ(1, cam.Get(63));
  EXPECT_EQ(S_OK, cam.Put(63, 0));
  EXPECT_FALSE(cam.impl->saveCfgAtStop);
  EXPECT_EQ(S_FALSE, cam.Put(63, 0));
  EXPECT_EQ(E_INVALIDARG, cam.Put(63, 2));
  EXPECT_EQ(S_OK, cam.Put(63, -1));
  EXPECT_NE(std::string::npos, ReadFile(path).find("PreviewSize")) << ReadFile(path);

  OptionCamera storeless(f::kRaw8, 0, nullptr, nullptr);
  if (!storeless.impl->cfg->active()) {
    EXPECT_EQ(E_NOTIMPL, storeless.Put(63, 1));
    storeless.Get(63, E_NOTIMPL);
  }
}

TEST(SlotOption, CodesAnsweredByTheSlot) {
  OptionCamera cam(f::kRaw8);
  EXPECT_EQ(S_OK, cam.Get(59)) << "the device opened fine";
  EXPECT_EQ(0xBEEF, cam.Get(91));
  cam.Get(121, E_NOTIMPL);
  EXPECT_EQ(E_NOTIMPL, cam.impl->get_Option(0x1002, nullptr));
  cam.pl->extFeature = 1;
  EXPECT_EQ(S_OK, cam.impl->get_Option(0x1002, nullptr));
  cam.dev->hropen = E_UNEXPECTED;
  cam.Get(59, E_UNEXPECTED);

  OptionCamera uptime(f::kRaw8, 0x4000000);
  EXPECT_EQ(7, uptime.Get(121));
}

}  // namespace
}  // namespace vantrel::test
