/*
 * Checks how a raw camera list is prepared for the caller: equal names are numbered, accessories
 * are dropped, and the records are counted or handed out. Dev builds the records by hand, so these
 * steps run without hardware. The last test gives OpenUsb identifiers that must all yield a null
 * pointer.
 */
#include "api/enum.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "device/catalogue.h"
#include "models/group01/catalogue_rows.h"
#include "usb/discovery.h"

namespace vantrel {
namespace {

NxCamDevice Dev(const char16_t* name, const CamModel* model = nullptr) {
  return MakeCamDevice(name, u"0-1234", 6, model);
}

TEST(Enum, EqualNamesGetTheirRankAsSuffix) {
  std::vector<NxCamDevice> list = {Dev(u"A"), Dev(u"B"), Dev(u"A"), Dev(u"A")};
  MakeNamesUnique(list);
  EXPECT_EQ(std::u16string(list[0].displayname), u"A #1");
  EXPECT_EQ(std::u16string(list[1].displayname), u"B");
  EXPECT_EQ(std::u16string(list[2].displayname), u"A #2");
  EXPECT_EQ(std::u16string(list[3].displayname), u"A #3");

  // A name that occurs once gets no number.
  std::vector<NxCamDevice> one = {Dev(u"A")};
  MakeNamesUnique(one);
  EXPECT_EQ(std::u16string(one[0].displayname), u"A");
}

TEST(Enum, LongNamesKeepTheirSuffixInsideTheRecord) {
  const std::u16string longName(80, u'x');
  std::vector<NxCamDevice> list = {Dev(longName.c_str()), Dev(longName.c_str())};
  MakeNamesUnique(list);
  const std::u16string first(list[0].displayname);
  // The suffix takes its room from the name: 60 of the 80 letters remain, plus the three
  // characters of " #1".
  EXPECT_EQ(first.size(), 63u);
  EXPECT_EQ(first.substr(first.size() - 3), u" #1");
}

TEST(Enum, AccessoriesAreNotCameras) {
  static ModelSlot wheel = ModelRow();
  wheel.model.name = u"Wheel";
  wheel.model.flag = modelflag::kFilterWheel;
  // The first record has no model at all and must survive the filter; only the flag marks the
  // second.
  std::vector<NxCamDevice> list = {Dev(u"Cam"), Dev(u"Wheel", &wheel.model)};
  RemoveNonCameras(list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(std::u16string(list[0].displayname), u"Cam");
}

TEST(Enum, NullArrayReturnsTheCountOnly) {
  std::vector<NxCamDevice> list = {Dev(u"A"), Dev(u"B")};
  EXPECT_EQ(HandOut(list, nullptr), 2u);
}

TEST(OpenUsb, IdentifiersThatMatchNothingOpenNothing) {
  EXPECT_EQ(OpenUsb(u"3-0000", u""), nullptr);
  EXPECT_EQ(OpenUsb(u"\\\\?\\usb#vid_1234&pid_132a", u""), nullptr);  // foreign vendor
  EXPECT_EQ(OpenUsb(u"0-fffe", u""), nullptr);                        // not in the catalogue
  // A listed model whose camera object is not built yet.
  for (const ModelSlot& row : kGroup01Rows) {
    // Rows with a factory are passed over, and the first one without is enough. Identifier 0x132A
    // would become "0-132a".
    if (row.factory) continue;
    char text[16];
    std::snprintf(text, sizeof text, "0-%04x", row.pid[0]);
    EXPECT_EQ(OpenUsb(std::u16string(text, text + std::strlen(text)).c_str(), u""), nullptr);
    break;
  }
  EXPECT_EQ(OpenUsb(nullptr, u""), nullptr);
}

}  // namespace
}  // namespace vantrel
