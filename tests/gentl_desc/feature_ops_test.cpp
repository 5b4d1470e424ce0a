// Camera operations as feature accesses: the registers each operation writes
// on the camera and, mirrored, on a Camera Link frame grabber.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/model_flags.h"
#include "gentl/feature_ops.h"
#include "register_space.h"

namespace vantrel::gentl {
namespace {

using Bytes = std::vector<uint8_t>;
using Writes = std::vector<std::pair<uint64_t, Bytes>>;

// Renders one EnumEntry per pair in the order given, which matters because SetBinning picks
// entries by index: index 1 of {"1X1", 1}, {"2X2", 2} sends the value 2. Names are pasted in
// unescaped, so they must not hold quotes or angle brackets.
std::string Entries(std::initializer_list<std::pair<const char*, uint32_t>> entries) {
  std::string s;
  for (const auto& [name, value] : entries)
    s += std::string("<EnumEntry Name='") + name + "'><Value>" + std::to_string(value) + "</Value></EnumEntry>";
  return s;
}

// Builds one register element; the address is printed in decimal and the extra elements go in
// after it. An element given no Length is written as 4 bytes in these tests, so a narrower or
// wider register must pass its Length in the last argument.
std::string Reg(const char* tag, const char* name, unsigned address, const std::string& more = "") {
  return std::string("<") + tag + " Name='" + name + "'><Address>" + std::to_string(address) + "</Address>" + more +
         "</" + tag + ">";
}

// The camera the tests write to. Limits such as Max, Min and Inc are part of the description and
// feed the scaling and rounding checks, while MultiROIInc, IOInc and SequencerInc have a value but
// no address: they are the distances between repeated registers. Some tests rely on what is
// absent, for example "MinFrameRate", "GPIODir" and an "MCG" entry, so adding features here can
// turn an expected E_NOTIMPL or E_INVALIDARG into a write.
const std::string kCamera =
    "<RegisterDescription>"
    "<StringReg Name='DeviceModelName'><Address>0</Address><Length>16</Length></StringReg>"
    "<StringReg Name='ClsName'><Address>0x20</Address><Length>16</Length></StringReg>"
    "<StringReg Name='ProductionDate'><Address>0x40</Address><Length>12</Length></StringReg>" +
    Reg("IntReg", "SensorWidth", 0x100) + Reg("IntReg", "SensorHeight", 0x104) +
    Reg("Enumeration", "SensorType", 0x180, Entries({{"GlobalShutterCMOS", 0}})) +
    Reg("Enumeration", "PixelFormat", 0x108, Entries({{"Mono8", 1}, {"Mono12", 2}})) +
    Reg("Integer", "ExposureTime", 0x10C) + Reg("Integer", "Gain", 0x110, "<Length>2</Length>") +
    Reg("Integer", "BurstCounter", 0x114) + Reg("Command", "SoftwareTrigger", 0x118, "<CommandValue>1</CommandValue>") +
    Reg("Boolean", "TriggerMode", 0x11C, "<Length>1</Length>") +
    Reg("Boolean", "SoftwareTriggerAlwaysEnable", 0x11D, "<Length>1</Length>") +
    Reg("Enumeration", "ConversionGain", 0x120, Entries({{"LCG", 0}, {"HCG", 1}, {"HDR", 2}})) +
    Reg("Integer", "Sharpen", 0x124, "<Max>31</Max>") + Reg("Integer", "DenoiseLevel", 0x128, "<Max>60</Max>") +
    Reg("Boolean", "DenoiseEnable", 0x12C, "<Length>1</Length>") +
    Reg("Integer", "SensorTemperature", 0x130, "<Sign>Signed</Sign>") +
    Reg("Integer", "OffsetX", 0x140, "<Inc>4</Inc>") + Reg("Integer", "OffsetY", 0x144) +
    Reg("Integer", "Width", 0x148, "<Min>64</Min>") + Reg("Integer", "Height", 0x14C) +
    Reg("Command", "ROIEnable", 0x150, "<CommandValue>1</CommandValue>") +
    Reg("Integer", "HorizontalMultiROINumber", 0x160, "<Length>8</Length>") +
    Reg("Integer", "VerticalMultiROINumber", 0x168, "<Length>8</Length>") +
    Reg("Integer", "HorizontalMultiROIOffset", 0x200) + Reg("Integer", "HorizontalMultiROIWidth", 0x204) +
    Reg("Integer", "VerticalMultiROIOffset", 0x208) + Reg("Integer", "VerticalMultiROIHeight", 0x20C) +
    "<Integer Name='MultiROIInc'><Value>16</Value></Integer>"
    "<Integer Name='IOInc'><Value>8</Value></Integer>" +
    Reg("Enumeration", "Binning", 0x170, Entries({{"1X1", 1}, {"2X2", 2}})) +
    Reg("Enumeration", "BinningMode", 0x174, Entries({{"Sum", 0}, {"Average", 1}})) +
    Reg("Enumeration", "DeviceTapGeometry", 0x178, Entries({{"Geometry_1X2_1Y", 0x12000000}})) +
    Reg("Integer", "TriggerDelay", 0x300) + Reg("Integer", "SoftwareTriggerDelay", 0x380) +
    Reg("Integer", "SequencerGain", 0x3A0) + "<Integer Name='SequencerInc'><Value>4</Value></Integer>" +
    Reg("Integer", "TecVoltage", 0x3C0) + Reg("Integer", "MaxFrameRate", 0x3C4) +
    Reg("Boolean", "SequencerMode", 0x3C8, "<Length>1</Length>") +
    "<StringReg Name='DeviceUserID'><Address>0x3D0</Address><Length>8</Length></StringReg>" +
    Reg("Enumeration", "InputActivation", 0x390, Entries({{"Rising", 0}, {"Falling", 1}})) + "</RegisterDescription>";

// The grabber's entries share names with the camera's but not values: "Mono12" is 2 on the camera
// and 12 here. A mirrored enumeration write therefore has to be looked up by name on each side.
// The closing tag must stay at the very end, because the stored settings test cuts it off to
// append one more register.
const std::string kClGrabber =
    "<RegisterDescription>" + Reg("Enumeration", "CLPixelFormat", 0x10, Entries({{"Mono8", 8}, {"Mono12", 12}})) +
    Reg("Enumeration", "CLTapConfiguration", 0x14, Entries({{"BASE_2T8", 4}, {"BASE_2T12", 5}})) +
    Reg("Enumeration", "SelectAreaGeometry", 0x18, Entries({{"1X2_1Y", 7}})) + Reg("Integer", "CLPixelWidth", 0x1C) +
    Reg("Integer", "CLPixelHeight", 0x20) + "</RegisterDescription>";

// Register image of a 32-bit value, low byte first: 640 is 0x280 and becomes {0x80, 0x02, 0, 0}.
// Expected writes built with it check the width and the byte order as well as the value.
Bytes U32(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }

// Holds one in-memory register space for each side, so a write that reaches the wrong device shows
// up in the wrong list. The tests compare whole write lists, which makes the order of the writes
// part of what is checked.
class Ops : public ::testing::Test {
 protected:
  test::RegisterSpace device, grabberSpace;
  std::shared_ptr<const TLCamXml> camera;
  std::shared_ptr<const TLXml> grabber;

  void SetUp() override {
    // The texts and the sensor size go in before the camera map is built, because TLCamXml is
    // handed the reader in its constructor.
    device.putText(0, "Cam");
    device.putText(0x40, "2026-01-02");
    device.put(0x100, U32(2000));
    device.put(0x104, U32(1000));
    camera = std::make_shared<TLCamXml>(kCamera, device.reader());
    grabber = std::make_shared<TLXml>(kClGrabber, ClGrabberNameTable());
    ASSERT_EQ(camera->status(), S_OK);
    ASSERT_EQ(grabber->status(), S_OK);
    // Drops whatever was recorded so far, so that a test's list starts with its own first write.
    device.writes.clear();
  }
  // Without a grabber the map is null but the grabber's ports are still passed, so an unwanted
  // mirrored write would be recorded in grabberSpace instead of getting lost. The producer path
  // given here is the text that "ctipath" returns later.
  FeatureOps Make(uint32_t quirks, bool withGrabber = true) {
    return FeatureOps(camera, {device.reader(), device.writer()}, withGrabber ? grabber : nullptr,
                      {grabberSpace.reader(), grabberSpace.writer()}, quirks, "/opt/grabber/producer.cti");
  }
};

TEST_F(Ops, MirrorsIntegralAndEnumerationWritesToTheGrabber) {
  const FeatureOps ops = Make(kQuirkCl);
  // "Width" has its counterpart in the grabber's "CLPixelWidth"; the
  // exposure has none, so only the camera's write counts.
  EXPECT_EQ(ops.WriteIntegral("Width", uint32_t{640}), S_OK);
  // A feature without a counterpart still gives S_OK; being absent on the grabber is not an error
  // for a mirrored write.
  EXPECT_EQ(ops.WriteIntegral("ExposureTime", uint32_t{1000}), S_OK);
  EXPECT_EQ(ops.WriteEnum("PixelFormat", "Mono12"), S_OK);
  // "Mono12" arrives as 2 here and as 12 in the grabber's list below, each taken from that side's
  // own entries.
  EXPECT_EQ(device.writes, (Writes{{0x148, U32(640)}, {0x10C, U32(1000)}, {0x108, U32(2)}}));
  EXPECT_EQ(grabberSpace.writes, (Writes{{0x1C, U32(640)}, {0x10, U32(12)}}));

  // The grabber's failure is the operation's although the camera took it;
  // a failed camera write is not repeated.
  grabberSpace.fail = E_FAIL;
  EXPECT_EQ(ops.WriteIntegral("Width", uint32_t{320}), E_FAIL);
  // The camera keeps the 320: it is written before the grabber and is not rolled back when the
  // grabber refuses. After such an error the two sides can hold different widths.
  EXPECT_EQ(device.lastWrite, U32(320));
  grabberSpace.fail = S_OK;
  grabberSpace.calls = 0;
  // "Mono10" is not among the camera's entries, so the lookup fails before any write, and the call
  // count shows that the grabber was not even tried.
  EXPECT_EQ(ops.WriteEnum("PixelFormat", "Mono10"), E_INVALIDARG);
  EXPECT_EQ(grabberSpace.calls, 0);
  // Booleans and commands stay on the camera.
  EXPECT_EQ(ops.WriteCommand("ROIEnable"), S_OK);
  EXPECT_EQ(grabberSpace.calls, 0);
}

TEST_F(Ops, PixelFormatWithCameraLinkTapConfiguration) {
  // The codes 2 and 4 name "Mono12", which is 2 on the camera and 12 on the grabber. The camera's
  // tap geometry 0x12000000 with 12 bits then gives "BASE_2T12", value 5, and its entry name
  // without the "Geometry_" prefix selects "1X2_1Y", value 7. The grabber is told the format
  // first, then the taps, then the area geometry.
  EXPECT_EQ(Make(kQuirkCl).ApplyPixelFormat(2, 4), S_OK);
  EXPECT_EQ(device.writes, (Writes{{0x108, U32(2)}}));
  EXPECT_EQ(grabberSpace.writes, (Writes{{0x10, U32(12)}, {0x14, U32(5)}, {0x18, U32(7)}}));

  // Without a Camera Link producer only the camera's format is written.
  grabberSpace.writes.clear();
  EXPECT_EQ(Make(0, false).ApplyPixelFormat(0, 4), S_OK);
  EXPECT_TRUE(grabberSpace.writes.empty());
  // A code without a name is no entry of the camera's.
  EXPECT_EQ(Make(0, false).ApplyPixelFormat(7, 4), E_INVALIDARG);

  // A grabber that takes the camera's tap geometry by name.
  const auto plain = std::make_shared<TLXml>(
      "<RegisterDescription>" +
          Reg("Enumeration", "DeviceTapGeometry", 0x30, Entries({{"Geometry_1X", 1}, {"Geometry_1X2_1Y", 9}})) +
          "</RegisterDescription>",
      GrabberNameTable());
  grabberSpace.writes.clear();
  // With this quirk the grabber gets only the tap geometry, no pixel format. The entry is matched
  // by name, so 9 is sent, the grabber's own value for "Geometry_1X2_1Y", and not the camera's
  // 0x12000000.
  const FeatureOps active(camera, {device.reader(), device.writer()}, plain,
                          {grabberSpace.reader(), grabberSpace.writer()}, kQuirkActiveSilicon);
  EXPECT_EQ(active.ApplyPixelFormat(0, 4), S_OK);
  EXPECT_EQ(grabberSpace.writes, (Writes{{0x30, U32(9)}}));
  // The quirk makes the grabber mandatory: a null map is E_UNEXPECTED here, while the same call
  // without quirks and without a grabber succeeds above.
  const FeatureOps noGrabber(camera, {device.reader(), device.writer()}, nullptr, {}, kQuirkActiveSilicon);
  EXPECT_EQ(noGrabber.ApplyPixelFormat(0, 4), E_UNEXPECTED);

  struct Tap {
    uint32_t value, bits;
    const char* text;
  };
  // The bit depth becomes the number after the T, and the geometry value decides the rest.
  // 0x12000000 and 0x22000000 share their second hex digit but give 2 and 4 taps, so the tap count
  // cannot be taken from that digit alone.
  for (const Tap& t :
       {Tap{0x12000000, 12, "BASE_2T12"}, Tap{0x18000000, 8, "FULL_8T8"}, Tap{0x22000000, 8, "MEDIUM_4T8"},
        Tap{0x1A000000, 8, "DECA_10T8"}, Tap{0x13000000, 8, "BASE_3T8"}})
    EXPECT_EQ(ClTapConfiguration(t.value, t.bits), t.text);
  // The second argument chooses the family of the name: code 2 is "BayerRG12" with 1, but "Mono12"
  // with the 4 used in the calls above.
  EXPECT_STREQ(PixelFormatName(2, 1), "BayerRG12");
  EXPECT_STREQ(PixelFormatName(12, 4), "Mono12Packed");
  EXPECT_STREQ(PixelFormatName(17, 0), "HDR12HL");
  // A code without a name gives a null pointer, which callers have to test before using the text.
  EXPECT_EQ(PixelFormatName(20, 4), nullptr);
}

TEST_F(Ops, RegionOfInterest) {
  const FeatureOps ops = Make(0, false);
  struct Case {
    Rect rect;
    Writes writes;
  };
  // Offsets go first, then the sizes, and the ROIEnable command last, once all four values are in
  // place. Both the full rectangle and the all-zero one must end in this same list, with the size
  // taken from the 2000 by 1000 frame in the region state.
  const Writes whole = {{0x140, U32(0)}, {0x144, U32(0)}, {0x148, U32(2000)}, {0x14C, U32(1000)}, {0x150, U32(1)}};
  // Rectangles are left, top, right, bottom while the registers want offset and size: {10, 20,
  // 110, 220} becomes offsets 10 and 20, width 110 - 10 = 100 and height 220 - 20 = 200.
  const Case cases[] = {
      {{10, 20, 110, 220}, {{0x140, U32(10)}, {0x144, U32(20)}, {0x148, U32(100)}, {0x14C, U32(200)}, {0x150, U32(1)}}},
      {{0, 0, 2000, 1000}, whole},
      {{0, 0, 0, 0}, whole},
  };
  for (const Case& c : cases) {
    device.writes.clear();
    RegionState region{c.rect, {}, {}, 2000, 1000};
    EXPECT_EQ(ops.WriteRoi(region), S_OK);
    EXPECT_EQ(device.writes, c.writes);
  }

  device.writes.clear();
  // Bands are start and end pairs: two across and one down. Once bands are present, the
  // rectangle's registers and ROIEnable are not written at all.
  RegionState bands{{}, {{0, 100}, {200, 300}}, {{0, 50}}, 2000, 1000};
  EXPECT_EQ(ops.WriteRoi(bands), S_OK);
  // Both counts go out before any band, as 8-byte registers. Band i then lies i * MultiROIInc
  // further on: the second horizontal band {200, 300} writes its offset to 0x200 + 16 = 0x210 and
  // its width of 100 to 0x214.
  const Bytes two = {2, 0, 0, 0, 0, 0, 0, 0}, one = {1, 0, 0, 0, 0, 0, 0, 0};
  // clang-format off
  EXPECT_EQ(device.writes, (Writes{{0x160, two}, {0x168, one}, {0x200, U32(0)}, {0x204, U32(100)},
                                   {0x210, U32(200)}, {0x214, U32(100)}, {0x208, U32(0)}, {0x20C, U32(50)}}));
  // clang-format on

  // A failure half way keeps what went before and ends the operation.
  device.writes.clear();
  device.shortBy = 0;
  // clang-format off
  FeatureOps broken(camera, {device.reader(), [&](uint64_t a, uint8_t* b, uint64_t* n) {
                               // Fails only at the Width register and passes other addresses on to
                               // the recording writer, so the list shows exactly how far the
                               // operation got.
                               return a == 0x148 ? E_FAIL : device.writer()(a, b, n);
                             }},
                    nullptr, {}, 0);
  // clang-format on
  EXPECT_EQ(broken.WriteRoi(RegionState{{10, 20, 110, 220}, {}, {}, 2000, 1000}), E_FAIL);
  // Neither the height nor ROIEnable follows the failed width. The two offsets are not restored.
  EXPECT_EQ(device.writes, (Writes{{0x140, U32(10)}, {0x144, U32(20)}}));
}

TEST_F(Ops, StoredSettingsAtOpenInOrder) {
  // A Camera Link grabber is told the camera type first; the format, the
  // binning (without the grabber's image size) and the region follow.
  const auto cl = std::make_shared<TLXml>(
      kClGrabber.substr(0, kClGrabber.size() - std::string("</RegisterDescription>").size()) +
          Reg("Enumeration", "CLCameraType", 0x24, Entries({{"LineScan", 3}, {"AreaScan", 6}})) +
          "</RegisterDescription>",
      ClGrabberNameTable());
  // The region is 100 by 200 pixels, and this is the size the grabber must end up with.
  const RegionState region{{10, 20, 110, 220}, {}, {}, 2000, 1000};
  const FeatureOps ops(camera, {device.reader(), device.writer()}, cl, {grabberSpace.reader(), grabberSpace.writer()},
                       kQuirkCl);
  // 2 and 4 select "Mono12" as above. The two ones are binning indices: entry 1 of Binning is
  // "2X2" with value 2, and entry 1 of BinningMode is "Average" with value 1. The grabber's width
  // and height must appear once only, from the region; a second pair would mean that the binning
  // step had sent its size too.
  EXPECT_EQ(ops.ApplyStoredSettings(2, 4, 1, 1, region), S_OK);
  // clang-format off
  EXPECT_EQ(device.writes, (Writes{{0x108, U32(2)}, {0x170, U32(2)}, {0x174, U32(1)}, {0x140, U32(10)},
                                   {0x144, U32(20)}, {0x148, U32(100)}, {0x14C, U32(200)}, {0x150, U32(1)}}));
  // clang-format on
  // clang-format off
  EXPECT_EQ(grabberSpace.writes, (Writes{{0x24, U32(6)}, {0x10, U32(12)}, {0x14, U32(5)}, {0x18, U32(7)},
                                         {0x1C, U32(100)}, {0x20, U32(200)}}));
  // clang-format on

  // The camera type that cannot be written ends it before the camera is touched.
  struct Case {
    std::shared_ptr<const TLXml> grabber;
    HRESULT result;
  };
  // The fixture's grabber has no "CLCameraType", which is E_NOTIMPL, and a missing grabber is
  // E_UNEXPECTED. The two results stay distinct so that a caller can tell an absent feature from
  // an absent device.
  for (const Case& c : {Case{grabber, E_NOTIMPL}, Case{nullptr, E_UNEXPECTED}}) {
    device.writes.clear();
    const FeatureOps without(camera, {device.reader(), device.writer()}, c.grabber,
                             {grabberSpace.reader(), grabberSpace.writer()}, kQuirkCl);
    EXPECT_EQ(without.ApplyStoredSettings(2, 4, 1, 1, region), c.result);
    EXPECT_TRUE(device.writes.empty());
  }
}

// Rounding keeps the request inside the result: 5 drops to 4 and 103 rises to 104. A width of 16
// grows to the minimum of 64 by moving the right edge, 12 + 64 = 76. From 1980 that would reach
// 2044, past the 2000 columns, so the left edge moves instead: 1996 - 64 = 1932.
TEST_F(Ops, RegionNormalisation) {
  const FeatureOps ops = Make(0, false);
  struct Case {
    Rect in, out;
  };
  // clang-format off
  const Case cases[] = {
      {{5, 0, 103, 100}, {4, 0, 104, 100}},         // OffsetX increment 4
      {{12, 0, 28, 100}, {12, 0, 76, 100}},         // Width minimum 64, room on the right
      {{1980, 0, 1996, 100}, {1932, 0, 1996, 100}}, // room on the left
      {{0, 0, 0, 0}, {0, 0, 2000, 1000}},           // all zero: the whole frame
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(ops.NormalizeRoi(c.in, 2000, 1000), c.out) << c.in.left;
}

TEST_F(Ops, SettingsWrittenAsFeatures) {
  const FeatureOps ops = Make(0, false);
  // The model flags decide which gains exist. Gain 2 means the HDR entry when both flags are set
  // and the absent MCG entry with kCg alone, and with no flag the operation is E_NOTIMPL.
  const uint64_t cg = modelflag::kCg, hdr = modelflag::kCgHdr;
  struct Case {
    const char* what;
    // Stored as a callable so that each operation runs inside the loop, after the write list has
    // been cleared.
    std::function<HRESULT()> op;
    HRESULT result;
    Writes writes;
  };
  // Order counts within a row: the burst count precedes the trigger command that uses it, and the
  // denoise level precedes its enable. Denoising scales a percentage, 50 * 60 / 100 = 30, and the
  // sharpening value 250 lands on 15, half of 31 with the fraction cut off. Switching denoising
  // off writes only the enable register and leaves the level as it was.
  const Case cases[] = {
      {"trigger burst", [&] { return ops.Trigger(0xFFFF); }, S_OK, {{0x114, U32(0xFFFF)}, {0x118, U32(1)}}},
      {"trigger mode, mixed", [&] { return ops.SetTriggerMode(2, true); }, S_OK, {{0x11C, {1}}, {0x11D, {1}}}},
      {"video mode", [&] { return ops.SetTriggerMode(0, false); }, S_OK, {{0x11C, {0}}, {0x11D, {0}}}},
      {"conversion gain HDR", [&] { return ops.SetCG(2, cg | hdr); }, S_OK, {{0x120, U32(2)}}},
      {"conversion gain MCG (no such entry)", [&] { return ops.SetCG(2, cg); }, E_INVALIDARG, {}},
      {"conversion gain HCG", [&] { return ops.SetCG(0x101, cg); }, S_OK, {{0x120, U32(1)}}},
      {"no conversion gain", [&] { return ops.SetCG(0, 0); }, E_NOTIMPL, {}},
      {"sharpen 250 of 31", [&] { return ops.SetSharpen(250); }, S_OK, {{0x124, U32(15)}}},
      {"denoise 50 of 60", [&] { return ops.SetDenoise(50); }, S_OK, {{0x128, U32(30)}, {0x12C, {1}}}},
      {"denoise off", [&] { return ops.SetDenoise(0x100); }, S_OK, {{0x12C, {0}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    device.writes.clear();
    EXPECT_EQ(c.op(), c.result);
    // Compared for failing rows too: a refused setting must not have sent anything.
    EXPECT_EQ(device.writes, c.writes);
  }
}

TEST_F(Ops, ValuesReadBackAndEntries) {
  const FeatureOps ops = Make(0, false);
  // Put after the operations object was made, so the getter has to read the register at the time
  // of the call.
  device.put(0x3C4, U32(120));
  EXPECT_EQ(ops.GetFrameRateLimit(true), 120u);
  // This getter has no result code, so a missing feature and a limit of 0 look the same to the
  // caller.
  EXPECT_EQ(ops.GetFrameRateLimit(false), 0u);  // no "MinFrameRate"
  device.put(0x3C0, U32(static_cast<uint32_t>(-5)));
  EXPECT_EQ(ops.GetTecVoltage(), 0u);  // negative
  device.put(0x3C0, U32(1200));
  EXPECT_EQ(ops.GetTecVoltage(), 1200u);
  // Starts at 9 so that a getter that fails to store its result is noticed. The register holds 3,
  // and the caller gets 1: any nonzero byte would do for on, but the result is normalised.
  uint8_t mode = 9;
  device.put(0x3C8, {3});
  EXPECT_EQ(ops.GetSequencerMode(&mode), S_OK);
  EXPECT_EQ(mode, 1);
  EXPECT_EQ(ops.GetSequencerMode(nullptr), E_POINTER);
  uint32_t uptime = 0;
  EXPECT_EQ(ops.GetUptime(&uptime), E_NOTIMPL);

  // Entry 3 lies three SequencerInc steps of 4 bytes after the base: 0x3A0 + 12 = 0x3AC.
  EXPECT_EQ(ops.SetSequencerEntry("SequencerGain", 3, 250), S_OK);
  EXPECT_EQ(ops.PutNamedInfo("name", "cam-a"), S_OK);
  EXPECT_EQ(ops.PutNamedInfo("label", "cam-a"), E_NOTIMPL);
  // The user ID register has 8 bytes and this text has 12 characters. It is refused instead of
  // being cut, and the list below shows that nothing was sent for it.
  EXPECT_EQ(ops.PutNamedInfo("name", "far too long"), E_INVALIDARG);
  EXPECT_EQ(device.writes, (Writes{{0x3A0 + 3 * 4, U32(250)}, {0x3D0, {'c', 'a', 'm', '-', 'a', 0, 0, 0}}}));
}

TEST_F(Ops, TemperatureBinningAndNamedTexts) {
  const FeatureOps ops = Make(kQuirkCl);
  int16_t t = 0;
  // The register is 4 bytes wide and the result 2, so a negative value checks that the sign
  // survives the narrowing.
  device.put(0x130, U32(static_cast<uint32_t>(-123)));
  EXPECT_EQ(ops.GetTemperature(&t), S_OK);
  EXPECT_EQ(t, -123);
  device.put(0x130, U32(static_cast<uint32_t>(-2730)));
  // -2730 would fit the int16_t, yet the call fails: an implausible reading is reported as an
  // error and not handed on as a temperature.
  EXPECT_EQ(ops.GetTemperature(&t), E_FAIL);

  // Called this way, binning also tells the grabber the new image size. The rectangle is all zero,
  // so the size is the whole 1000 by 500 frame of the region state. The camera gets the values 2
  // and 1 found at index 1 of both lists.
  EXPECT_EQ(ops.SetBinning(true, 1, 1, RegionState{{0, 0, 0, 0}, {}, {}, 1000, 500}), S_OK);
  EXPECT_EQ(device.writes, (Writes{{0x170, U32(2)}, {0x174, U32(1)}}));
  EXPECT_EQ(grabberSpace.writes, (Writes{{0x1C, U32(1000)}, {0x20, U32(500)}}));
  // Binning has two entries, so 2 is the first index out of range.
  EXPECT_EQ(ops.SetBinning(false, 2, 0, RegionState{}), E_INVALIDARG);  // past the list

  char text[16] = {};
  EXPECT_EQ(ops.GetNamedInfo("productiondate", text, sizeof text), S_OK);
  EXPECT_STREQ(text, "2026-01-02");
  // The date has 10 characters and needs 11 bytes with its terminator, so a buffer of exactly 10
  // is already too small.
  EXPECT_EQ(ops.GetNamedInfo("productiondate", text, 10), kErrMoreData);  // no room for the terminator
  // This text comes back as 16-bit characters, unlike the date above, yet the size is still passed
  // in bytes: 128 for these 64 elements.
  char16_t path[64] = {};
  EXPECT_EQ(ops.GetNamedInfo("ctipath", path, sizeof path), S_OK);
  EXPECT_EQ(std::u16string(path), u"/opt/grabber/producer.cti");
  // A null buffer of size 0 is accepted for this name, and the answer lies in the result code
  // alone.
  EXPECT_EQ(ops.GetNamedInfo("cti", nullptr, 0), S_FALSE);
  EXPECT_EQ(ops.GetNamedInfo("serialnumber", text, sizeof text), E_NOTIMPL);
  // Always-on software trigger, sharpening, denoising and the sequencer;
  // bit 56 of the model flags adds the defect reset.
  EXPECT_EQ(ops.GetCaps(0), 0x1000002Au);
  // The result differs from the one above by 0x10000 only; the capabilities found in the
  // description stay as they are.
  EXPECT_EQ(ops.GetCaps(uint64_t{1} << 56), 0x1001002Au);
}

TEST_F(Ops, IoControlCodes) {
  const FeatureOps ops = Make(kQuirkCl);
  struct Case {
    uint32_t line, code;
    HRESULT result;
    // Zero can serve as the marker because no row expects a write to address 0.
    uint64_t address;  // 0: nothing written
  };
  // clang-format off
  const Case cases[] = {
      {4, 16, S_OK, 0x380},         // the software line's trigger delay
      {3, 16, S_OK, 0x300 + 3 * 8},  // a line's trigger delay, IOInc apart
      {2, 18, S_OK, 0x114},         // burst counter: not per line
      {1, 10, S_OK, 0x390},         // input activation: not per line
      {0, 2, E_INVALIDARG, 0},      // no such write code
      {0, 4, E_NOTIMPL, 0},         // "GPIODir" not in this camera
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    device.writes.clear();
    // A negative value shows that the 32 bits go out unchanged, as 0xFFFFFFF9.
    EXPECT_EQ(ops.IoControl(c.line, c.code, -7, nullptr), c.result);
    if (c.address) {
      EXPECT_EQ(device.writes, (Writes{{c.address, U32(static_cast<uint32_t>(-7))}}));
    } else {
      EXPECT_TRUE(device.writes.empty());
    }
  }
  EXPECT_TRUE(grabberSpace.writes.empty());  // I/O writes are never mirrored

  int32_t v = 0;
  device.put(0x300 + 16, U32(55));
  EXPECT_EQ(ops.IoControl(2, 15, 0, &v), S_OK);
  EXPECT_EQ(v, 55);
  // A read needs somewhere to put its value, while the writes above pass null without harm.
  EXPECT_EQ(ops.IoControl(2, 15, 0, nullptr), E_POINTER);
  EXPECT_EQ(ops.IoControl(2, 1, 0, &v), E_NOTIMPL);
}

TEST_F(Ops, ImageProcessorBlocks) {
  // The camera table lists none of the processor's features, so every
  // block write finds nothing and sends nothing.
  const FeatureOps ops = Make(0, false);
  const int32_t gains[3] = {1, 2, 3};
  const uint16_t offsets[3] = {1, 2, 3}, rect[4] = {0, 0, 10, 10};
  const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  const uint8_t gamma[256] = {};
  EXPECT_EQ(ops.IspSetWB(gains), E_NOTIMPL);
  EXPECT_EQ(ops.IspSetBB(offsets), E_NOTIMPL);
  EXPECT_EQ(ops.IspSetMatrix(identity), E_NOTIMPL);
  // The rectangle kind selects the feature, and this one is as absent as the others.
  EXPECT_EQ(ops.IspSetRect(FeatureOps::IspRect::Ae, rect), E_NOTIMPL);
  EXPECT_EQ(ops.IspSetGamma(gamma, 8), E_NOTIMPL);
  // The size is checked before the feature is looked up; otherwise this would be E_NOTIMPL like
  // the call before it.
  EXPECT_EQ(ops.IspSetGamma(gamma, 40), E_INVALIDARG);
  EXPECT_TRUE(device.writes.empty());

  // Chosen to cover scaling, sign and saturation: 1.0 becomes 1023, -0.5 becomes -511.5 and is cut
  // towards zero to -511, and 100.0 is far beyond 16 bits and stops at 32767.
  const double m[9] = {1.0, -0.5, 0, 0, 1.0, 100.0, 0, 0, 1.0};
  const std::array<uint8_t, 18> block = IspMatrixBlock(m);
  const int16_t expected[9] = {1023, -511, 0, 0, 1023, 32767, 0, 0, 1023};
  // Each of the nine coefficients takes two bytes, low byte first; the cast to int16_t brings back
  // the sign of the joined value.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(static_cast<int16_t>(block[2 * i] | block[2 * i + 1] << 8), expected[i]) << i;
}

}  // namespace
}  // namespace vantrel::gentl
