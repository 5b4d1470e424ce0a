// The preset table in the per-camera store, and capture and apply through
// the camera's side.
#include <gtest/gtest.h>

#include <cstring>

#include "base/implcfg.h"
#include "device/preset.h"

namespace vantrel {
namespace {

// The camera and pipeline as presets see them; it records what it is given.
class FakeHost : public PresetHost {
 public:
  // While false, capture and defaults both fail and leave the caller's block untouched.
  bool pipeline = true;
  pl::PipelineSettings live{};
  PresetModel model;
  // -1 makes the format go under the plain key "PixelFormat"; the apply tests show 3 giving
  // "PixelFormat3".
  int32_t formatList = -1;
  uint8_t format = 1;
  pl::PipelineSettings applied{};
  PresetRecord device{};
  int applies = 0;

  FakeHost() {
    model.enabledFormats = 0b111;
    // The upper limit that the apply test's fan value of 7 is cut down to.
    model.maxFanSpeed = 2;
    live.Gamma = 100;
    live.AutoExposureTarget = 120;
    live.HZ50 = 1;
  }
  bool HasPipeline() override { return pipeline; }
  bool CaptureSettings(pl::PipelineSettings* out) override {
    if (pipeline) *out = live;
    return pipeline;
  }
  bool DefaultSettings(pl::PipelineSettings* out) override { return CaptureSettings(out); }
  void ApplySettings(const pl::PipelineSettings& block) override {
    applied = block;
    ++applies;
  }
  void CaptureDevice(PresetRecord* rec) override { rec->fan = 2; }
  void ApplyDevice(const PresetRecord& rec) override { device = rec; }
  PresetModel Model(bool) override { return model; }
  int32_t PixelFormatListIndex() override { return formatList; }
  uint8_t PixelFormat() override { return format; }
  void SetPixelFormat(uint8_t f) override { format = f; }
};

class PresetStore : public ::testing::Test {
 protected:
  // The body runs after the members are built, so preset's constructor still sees the value cfg
  // started with.
  PresetStore() { cfg.tempTint = true; }
  // copy() writes no terminating zero and checks no bound, so a name must be shorter than the
  // record's field.
  PresetRecord Captured(const std::u16string& name) {
    PresetRecord rec;
    preset.CapturePreset(&rec);
    name.copy(rec.name, name.size());
    return rec;
  }

  // cfg and host stay declared before preset, which is constructed with pointers to both.
  Implcfg cfg{u"Cam", u"eeprom"};
  FakeHost host;
  Preset preset{&cfg, &host, u"Cam"};
};

TEST_F(PresetStore, SavedTableLoadsUnderItsModeKey) {
  preset.table() = {Captured(u"a"), Captured(u"b")};
  ASSERT_EQ(preset.SavePresets(), 0);
  EXPECT_FALSE(cfg.GetBlob("pgt").empty());
  EXPECT_TRUE(cfg.GetBlob("pgt@WBRGB").empty());
  // A second object over the same cfg, so the records it shows can come only from the saved blob
  // and not from preset's memory.
  Preset again(&cfg, &host, u"Cam");
  ASSERT_EQ(again.LoadPresets(), kPresetOk);
  ASSERT_EQ(again.table().size(), 2u);
  EXPECT_EQ(again.GetPreset(1).name[0], u'b');
  EXPECT_EQ(again.GetPreset(2).name[0], 0);  // out of range: a zero record
}

TEST_F(PresetStore, RgbModeUsesItsOwnKeyAndName) {
  cfg.tempTint = false;
  Preset rgb(&cfg, &host, u"Cam");
  EXPECT_EQ(rgb.tableName(), u"Cam@WBRGB");
  rgb.table() = {Captured(u"a")};
  ASSERT_EQ(rgb.SavePresets(), 0);
  EXPECT_TRUE(cfg.GetBlob("pgt").empty());
  // The same blob under the other mode's name is refused.
  const std::vector<uint8_t> blob = cfg.GetBlob("pgt@WBRGB");
  cfg.PutBlob("pgt", blob.data(), blob.size());
  // Set before tt is built: it then looks under "pgt", finds the RGB table there and answers with
  // the other mode, not with a missing table.
  cfg.tempTint = true;
  Preset tt(&cfg, &host, u"Cam");
  EXPECT_EQ(tt.LoadPresets(), kPresetOtherWbMode);
  EXPECT_TRUE(tt.table().empty());
}

TEST_F(PresetStore, EmptyTableLeavesNoTable) {
  // A table has to be stored first, so that the second save shows that an empty table removes the
  // old blob.
  preset.table() = {Captured(u"a")};
  ASSERT_EQ(preset.SavePresets(), 0);
  preset.table().clear();
  ASSERT_EQ(preset.SavePresets(), 0);
  EXPECT_TRUE(cfg.GetBlob("pgt").empty());
  EXPECT_EQ(preset.LoadPresets(), kPresetMissing);
}

TEST_F(PresetStore, CaptureTakesSettingsAndDevice) {
  const PresetRecord rec = Captured(u"");
  EXPECT_EQ(rec.name[0], 0);
  EXPECT_EQ(rec.settings.Gamma, 100);
  EXPECT_EQ(rec.pixelFormat(), 1);
  EXPECT_EQ(rec.formatMarker(), 'F');
  EXPECT_EQ(rec.lightFrequency, 1);
  EXPECT_EQ(rec.fan, 2);
}

TEST_F(PresetStore, ApplyClampsAndStoresTheFormat) {
  PresetRecord rec = Captured(u"p");
  // Gamma 5 lies below the range and comes out as 20; fan 7 lies above it and comes out as 2.
  rec.settings.Gamma = 5;
  rec.fan = 7;
  rec.pixelFormat() = 2;
  preset.table() = {rec};
  host.formatList = 3;
  ASSERT_EQ(preset.ApplyPreset(0), 0);
  EXPECT_EQ(host.applied.Gamma, 20);
  EXPECT_EQ(host.device.fan, 2);
  EXPECT_EQ(host.format, 2);
  EXPECT_EQ(cfg.GetUInt("PixelFormat3", 99), 2u);
}

TEST_F(PresetStore, ApplyTakesTheOldFormatPlaceAndNeutralMono) {
  PresetRecord rec = Captured(u"p");
  // Without the 'F' marker the format is read from the flags, from bit 16 up. pixelFormat() still
  // holds the captured 1, so a result of 2 can come only from there.
  rec.formatMarker() = 0;
  rec.settings.flags = 2u << 16;
  rec.settings.Hue = 40;
  preset.table() = {rec};
  host.model.mono = true;
  ASSERT_EQ(preset.ApplyPreset(0), 0);
  EXPECT_EQ(host.format, 2);
  EXPECT_EQ(cfg.GetUInt("PixelFormat", 99), 2u);
  EXPECT_EQ(host.applied.Hue, 0);
  EXPECT_EQ(host.applied.Saturation, 128);
}

TEST_F(PresetStore, ApplyDefaultsAndRefusals) {
  // Index -1 stands for the defaults and needs no table; the record handed to the device has a
  // name starting with 'd'.
  EXPECT_EQ(preset.ApplyPreset(-1), 0);
  EXPECT_EQ(host.device.name[0], u'd');
  EXPECT_EQ(host.applies, 1);
  preset.table() = {PresetRecord{}};
  EXPECT_EQ(preset.ApplyPreset(0), -1);  // empty name
  EXPECT_EQ(preset.ApplyPreset(5), -1);  // no such record
  EXPECT_EQ(preset.ApplyPreset(-2), -1);
  host.pipeline = false;
  EXPECT_EQ(preset.ApplyPreset(-1), -1);
  // Still the count from the first call: none of the four refusals reached ApplySettings.
  EXPECT_EQ(host.applies, 1);
}

}  // namespace
}  // namespace vantrel
