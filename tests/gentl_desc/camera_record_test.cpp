// A described camera's place in the model catalogue: a built-in model found
// by its internal name, and one record per run-time model however often a
// device of it is described.
#include <gtest/gtest.h>

#include <string>

#include "device/catalogue.h"
#include "gentl/camera_model.h"
#include "gentl/camera_record.h"
#include "register_space.h"

namespace vantrel::gentl {
namespace {

// A camera map from the test description with the given identity texts.
std::unique_ptr<TLCamXml> Camera(const std::string& model, const std::string& cls) {
  test::RegisterSpace space;
  space.putText(0x00, model.substr(0, 32));
  space.putText(0x20, cls.substr(0, 16));
  space.put(0x100, {0x80, 0x02, 0, 0});  // 640
  space.put(0x104, {0x01, 0xE0});        // 480, big-endian
  auto cam = std::make_unique<TLCamXml>(test::CameraDescription(), space.reader());
  EXPECT_EQ(cam->status(), S_OK);
  return cam;
}

TEST(CameraRecord, ABuiltInModelIsFoundByItsInternalName) {
  const ModelSlot& builtIn = Catalogue().slot(0);
  ASSERT_TRUE(builtIn.used());
  const size_t before = Catalogue().size();
  EXPECT_EQ(CatalogueRecord(*Camera(builtIn.internalName, "Other")), &builtIn.model);
  EXPECT_EQ(Catalogue().size(), before);
}

TEST(CameraRecord, OneRecordPerModelHoweverOftenItIsDescribed) {
  const size_t before = Catalogue().size();
  // The class name differs from the model name, so the look-up by model
  // name never matches the record added for it.
  const CamModel* first = CatalogueRecord(*Camera("Grabber Cam 9", "GC9"));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(std::u16string(first->name), u"Grabber Cam 9");
  EXPECT_STREQ(SlotOf(first)->internalName, "GC9");
  EXPECT_EQ(SlotOf(first)->factory, nullptr);
  EXPECT_EQ(CatalogueRecord(*Camera("Grabber Cam 9", "GC9")), first);
  EXPECT_EQ(Catalogue().size(), before + 1);

  const CamModel* other = CatalogueRecord(*Camera("Grabber Cam 10", "GC9"));
  EXPECT_NE(other, first) << "another model of the same class is another record";
}

}  // namespace
}  // namespace vantrel::gentl
