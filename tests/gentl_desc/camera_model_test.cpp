// The catalogue record made from a camera's description: identity read
// through the port, the record's flags, limits and lists, and the
// descriptions that make no record.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/model_flags.h"
#include "gentl/camera_model.h"
#include "register_space.h"

namespace vantrel::gentl {
namespace {

namespace mf = modelflag;

std::vector<std::string> Names(const std::vector<const std::string*>& list) {
  std::vector<std::string> out;
  for (const std::string* s : list) out.push_back(*s);
  return out;
}

TEST(CameraModel, RecordFromTheCameraDescription) {
  test::RegisterSpace space;
  space.putText(0x00, "TestCam 500C");
  space.putText(0x20, "TC500C");
  space.putText(0x30, "ID-77");
  space.putText(0x50, "010203040506");
  space.put(0x100, {0x90, 0x09, 0, 0});  // 2448, little-endian
  space.put(0x104, {0x08, 0x00});        // 2048, big-endian
  TLCamXml cam(test::CameraDescription(), space.reader());
  ASSERT_EQ(cam.status(), S_OK);

  EXPECT_EQ(cam.modelName, "TestCam 500C");
  EXPECT_EQ(cam.clsName, "TC500C");
  EXPECT_EQ(cam.deviceId, "ID-77");
  EXPECT_EQ(cam.fpgaVersion, "1.2.03040506");
  EXPECT_EQ(cam.resolutions[0].width, 2448u);
  EXPECT_EQ(cam.resolutions[0].height, 2048u);
  EXPECT_EQ(cam.pixelFormats, (std::vector<uint8_t>{0, 2, 12}));

  const ModelSlot& s = cam.slot;
  EXPECT_EQ(std::u16string(s.model.name), u"TestCam 500C");
  EXPECT_STREQ(s.internalName, "TC500C");
  const uint64_t expected = mf::kVariant0 | mf::kVariantAny | mf::kRaw8 | mf::kRaw12 | mf::kRaw12Pack | mf::kTec |
                            mf::kTecOnOff | mf::kCg | mf::kCgHdr | mf::kLowNoise | mf::kRoiHardware | mf::kTemperature |
                            mf::kTriggerExternal | mf::kDdrAny | mf::kDdr | mf::kPreciseFrameRate | mf::kGrabber;
  EXPECT_EQ(s.model.flag, expected);
  EXPECT_EQ(s.modeByteA, 1);  // RG
  EXPECT_EQ(s.defpixelformat, 2);
  EXPECT_EQ(s.expoMin, 10u);
  EXPECT_EQ(s.expoMax, 1000000u);
  EXPECT_EQ(s.expoDef, 20000u);
  EXPECT_EQ(s.gainMin, 100);
  EXPECT_EQ(s.gainMax, 5000);
  EXPECT_EQ(s.gainDef, 100);  // its default lies outside: the minimum
  EXPECT_EQ(s.deftec, 1);
  EXPECT_EQ(s.tecTargetMin, -400);
  EXPECT_EQ(s.tecTargetMax, 300);
  EXPECT_EQ(s.deftectarget, 100);
  EXPECT_EQ(s.defcg, 1);
  EXPECT_EQ(s.defusm, 10);
  EXPECT_EQ(cam.sharpenMax, 31);
  EXPECT_EQ(s.model.ioctrol, 3u);
  EXPECT_EQ(s.reserved3, 3u);
  EXPECT_EQ(s.model.preview, 1u);
  EXPECT_EQ(s.model.maxspeed, 9u);
  EXPECT_FLOAT_EQ(s.model.xpixsz, 3.45f);
  EXPECT_FLOAT_EQ(s.model.ypixsz, 3.45f);  // no height: the width
  EXPECT_EQ(cam.ioInc, 8u);
  EXPECT_EQ(cam.multiRoiInc, 64u);  // a stride of 0 keeps the start value
  EXPECT_EQ(cam.sequencerInc, 16u);
  EXPECT_EQ(Names(cam.binningValues), (std::vector<std::string>{"1X1", "2X2", "4X4"}));
  EXPECT_EQ(Names(cam.binningModes), std::vector<std::string>{"Skip"});
  EXPECT_EQ(CapabilityWord(cam), 0x8u);  // "CDS" is present but not listed
  EXPECT_EQ(LaneList(cam), (std::vector<uint8_t>{1, 4}));
}

TEST(CameraModel, CatalogueSlotOutlivesTheDescription) {
  test::RegisterSpace space;
  space.putText(0x00, "TestCam 500C");
  space.putText(0x20, "TC500C");
  space.put(0x100, {0x90, 0x09, 0, 0});
  space.put(0x104, {0x08, 0x00});
  auto catalogue = std::make_unique<ModelCatalogue>();
  const ModelSlot* added = nullptr;
  const char16_t* firstName = nullptr;
  for (int build = 0; build < 2; ++build) {
    auto cam = std::make_unique<TLCamXml>(test::CameraDescription(), space.reader());
    ASSERT_EQ(cam->status(), S_OK);
    if (!added) added = catalogue->Add(cam->slot, true);
    // A description built again refers to the same kept texts.
    EXPECT_TRUE(!firstName || cam->slot.model.name == firstName);
    firstName = cam->slot.model.name;
  }
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(std::u16string(added->model.name), u"TestCam 500C");
  EXPECT_STREQ(added->internalName, "TC500C");
  EXPECT_EQ(added->resTable[0].width, 2448u);
  EXPECT_EQ(added->model.res[0].height, 2048u);
}

// A small description: identity, sensor size and the given pixel formats.
struct Small {
  std::vector<std::string> formats;
  std::string extra = {};
  std::string sensorType =
      "<Enumeration Name='SensorType'><EnumEntry Name='InterlacedCCD'><Value>0</Value>"
      "</EnumEntry></Enumeration>";
  std::string cls = "<StringReg Name='ClsName'><Address>0x20</Address><Length>16</Length></StringReg>";

  std::string xml() const {
    std::string s = "<RegisterDescription>" + cls + sensorType + extra +
                    "<StringReg Name='DeviceModelName'><Address>0</Address><Length>32</Length></StringReg>"
                    "<IntReg Name='SensorWidth'><Address>0x100</Address></IntReg>"
                    "<IntReg Name='SensorHeight'><Address>0x104</Address></IntReg>";
    if (!formats.empty()) {
      s += "<Enumeration Name='PixelFormat'>";
      for (size_t i = 0; i < formats.size(); ++i)
        s += "<EnumEntry Name='" + formats[i] + "'><Value>" + std::to_string(i + 100) + "</Value></EnumEntry>";
      s += "</Enumeration>";
    }
    return s + "</RegisterDescription>";
  }
};

struct SmallSpace : test::RegisterSpace {
  SmallSpace() {
    putText(0x00, "Small");
    put(0x100, {0x80, 0x07, 0, 0});
    put(0x104, {0x38, 0x04, 0, 0});
  }
};

TEST(CameraModel, PixelFormatsAndBayerOrder) {
  struct Case {
    std::vector<std::string> formats;
    std::vector<uint8_t> codes;
    uint64_t flags;  // format bits and kMono
    uint8_t order;
  };
  // clang-format off
  const Case cases[] = {
      {{"Mono8", "Mono10Packed"}, {0, 19}, mf::kMono | mf::kRaw8 | mf::kRaw10Pack, 4},
      {{"Mono8", "BayerRG8", "Mono12"}, {0, 2}, mf::kMono | mf::kRaw8 | mf::kRaw12, 4},  // first entry decides
      {{"BayerGB10", "BayerGR10"}, {1}, mf::kRaw10, 3},  // one code per depth
      {{"BayerBG16", "BayerBG12Packed", "BayerBG14", "YUV422"}, {4, 12, 3}, mf::kRaw16 | mf::kRaw12Pack | mf::kRaw14, 2},
      {{"BayerGB12Packed", "BayerGB12p", "BayerGB10Packed"}, {12, 2, 19},
       mf::kRaw12Pack | mf::kRaw12 | mf::kRaw10Pack, 0},
      {{"BayerXY8"}, {0}, mf::kRaw8, 0},  // unknown letters leave the order
      {{"BayerGR12Packed", "BayerBG12Packed"}, {12}, mf::kRaw12Pack, 3},  // a repeated packed code keeps it
  };
  // clang-format on
  constexpr uint64_t kFormatBits =
      mf::kMono | mf::kRaw8 | mf::kRaw10 | mf::kRaw12 | mf::kRaw14 | mf::kRaw16 | mf::kRaw10Pack | mf::kRaw12Pack;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formats.front());
    SmallSpace space;
    TLCamXml cam(Small{c.formats, ""}.xml(), space.reader());
    ASSERT_EQ(cam.status(), S_OK);
    EXPECT_EQ(cam.pixelFormats, c.codes);
    EXPECT_EQ(cam.slot.model.flag & kFormatBits, c.flags);
    EXPECT_EQ(cam.slot.modeByteA, c.order);
    EXPECT_EQ(cam.slot.model.flag & mf::kSensorKind, mf::kVariant2);  // interlaced CCD only
  }
}

TEST(CameraModel, LimitsListsAndStrides) {
  const std::string extra =
      "<Integer Name='ExposureTime'><Address>0x10</Address><Min>100</Min><Max>200</Max></Integer>"
      "<Integer Name='ExposureTimeDef'><Value>50</Value></Integer>"
      "<Float Name='PhysicalPixelWidth'><Value>2.4</Value></Float>"
      "<Float Name='PhysicalPixelHeight'><Value>4.8</Value></Float>"
      "<Integer Name='HorizontalMultiROINumber'><Address>0x20</Address><Max>4</Max></Integer>"
      "<Integer Name='VerticalMultiROINumber'><Address>0x24</Address><Max>2</Max></Integer>"
      "<Integer Name='MultiROIInc'><Value>32</Value></Integer>"
      "<Integer Name='AutoExposureStep'><Value>5</Value></Integer>"
      "<Enumeration Name='ClConfiguration'><EnumEntry Name='Base'><Value>0</Value></EnumEntry></Enumeration>"
      "<Enumeration Name='Binning'><EnumEntry Name='1X1'><Value>1</Value></EnumEntry>"
      "<EnumEntry Name='2X2'><Value>2</Value></EnumEntry></Enumeration>"
      "<Enumeration Name='BinningMode'><EnumEntry Name='Sum'><Value>0</Value></EnumEntry>"
      "<EnumEntry Name='Average'><Value>1</Value></EnumEntry></Enumeration>"
      "<Enumeration Name='ConversionGain'><EnumEntry Name='LCG'><Value>0</Value></EnumEntry>"
      "<EnumEntry Name='hdr'><Value>1</Value></EnumEntry></Enumeration>";
  SmallSpace space;
  TLCamXml cam(Small{{"Mono8"}, extra}.xml(), space.reader());
  ASSERT_EQ(cam.status(), S_OK);
  const ModelSlot& s = cam.slot;
  EXPECT_EQ(s.expoDef, 10000u);  // its default lies outside the limits
  EXPECT_FLOAT_EQ(s.model.xpixsz, 2.4f);
  EXPECT_FLOAT_EQ(s.model.ypixsz, 4.8f);
  EXPECT_EQ(s.maxRoiN, 8);
  EXPECT_EQ(cam.multiRoiInc, 32u);
  EXPECT_EQ(s.reserved3, 5u);
  EXPECT_TRUE(s.model.flag & mf::kPcie);
  EXPECT_FALSE(s.model.flag & mf::kGrabber);
  EXPECT_TRUE(s.model.flag & mf::kCg);
  EXPECT_FALSE(s.model.flag & mf::kCgHdr);  // "HDR" matches exactly only
  EXPECT_EQ(Names(cam.binningValues), (std::vector<std::string>{"1X1", "2X2"}));
  EXPECT_EQ(Names(cam.binningModes), (std::vector<std::string>{"Sum", "Average"}));

  // One binning entry: no binning at all.
  // clang-format off
  TLCamXml one(Small{{"Mono8"}, "<Enumeration Name='Binning'><EnumEntry Name='1X1'><Value>1</Value></EnumEntry>"
                                "</Enumeration>"}.xml(),
               space.reader());
  // clang-format on
  ASSERT_EQ(one.status(), S_OK);
  EXPECT_TRUE(one.binningValues.empty());
  EXPECT_TRUE(one.binningModes.empty());
}

TEST(CameraModel, DescriptionsThatMakeNoRecord) {
  struct Case {
    const char* what;
    Small desc;
    std::function<void(test::RegisterSpace&)> device;
    HRESULT status;
  };
  const auto same = [](test::RegisterSpace&) {};
  // clang-format off
  const Case cases[] = {
      {"no class name", {{"Mono8"}, "", Small{}.sensorType, ""}, same, E_NOTIMPL},
      {"empty model name", {{"Mono8"}}, [](test::RegisterSpace& r) { r.putText(0, std::string(8, '\0')); },
       E_INVALIDARG},
      {"zero sensor width", {{"Mono8"}}, [](test::RegisterSpace& r) { r.put(0x100, {0, 0, 0, 0}); }, E_INVALIDARG},
      {"sensor size cut short", {{"Mono8"}}, [](test::RegisterSpace& r) { r.shortBy = 1; }, kErrMoreData},
      {"no sensor type", {{"Mono8"}, "", ""}, same, E_INVALIDARG},
      {"sensor type past its entries",
       {{"Mono8"}, "", "<Enumeration Name='SensorType'><Value>3</Value>"
                       "<EnumEntry Name='ProgressiveCCD'><Value>0</Value></EnumEntry></Enumeration>"},
       same, E_INVALIDARG},
      {"no pixel format", {{}}, same, E_INVALIDARG},
      {"no usable pixel format", {{"RGB8", "BayerRG8"}}, same, E_INVALIDARG},
      {"malformed", {{"Mono8"}, "<Integer Name='Gain'>"}, same, E_FAIL},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SmallSpace space;
    c.device(space);
    TLCamXml cam(c.desc.xml(), space.reader());
    EXPECT_EQ(cam.status(), c.status);
  }
}

TEST(CameraModel, FpgaVersionText) {
  const std::pair<const char*, const char*> cases[] = {
      {"010203040506", "1.2.03040506"},
      {"112233445566", "11.22.33445566"},
      {"001002003004", "0.10.02003004"},
      {"1.2.3", "1.2.3"},
      {"", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(ReshapeFpgaVersion(in), out) << in;
}

}  // namespace
}  // namespace vantrel::gentl
