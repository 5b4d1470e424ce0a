// How an open text splits into identifier and parameters, which identifiers
// are network forms, and the bare identifier of a text.
#include <gtest/gtest.h>

#include <string>

#include "api/open_camera.h"

namespace vantrel {
namespace {

std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

TEST(ParseOpenString, PresetsDefaultsAndParameters) {
  const struct {
    const char16_t* text;
    const char* id;
    const char* params;
  } cases[] = {
      {u"3-132a", "3-132a", "wb=temptint;ae=true"},
      {u"3-132a;cfg=i;x=1", "3-132a", ";cfg=i;x=1"},  // no default once parameters are given
      {u"$3-132a;a=b", "3-132a", "wb=rgb;ae=false;a=b"},
      {u"@3-132a", "3-132a", "wb=rgb;ae=true"},
      {u"@@", "@", "wb=rgb;ae=true"},  // only the first character is a preset
      {u"@", "", "wb=rgb;ae=true"},
      {u";x=1", "", ";x=1"},
      {u"a;b;c", "a", ";b;c"},                         // cut at the first ";"
      {u"%3-132a", "%3-132a", "wb=temptint;ae=true"},  // not a preset here
      {u"", "", "wb=temptint;ae=true"},
      {nullptr, "", "wb=temptint;ae=true"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const OpenText r = ParseOpenString(c.text);
    EXPECT_EQ(c.id, Narrow(r.id));
    EXPECT_EQ(c.params, Narrow(r.params));
  }
}

TEST(BareCameraId, OneLeadingMarkAndTheParametersGo) {
  const struct {
    const char16_t* text;
    const char* id;
  } cases[] = {
      {u"%3-132a;x=1", "3-132a"},
      {u"!!3-132a", "!3-132a"},
      {u"@sn:ABC", "sn:ABC"},
      {u"$name:x;y", "name:x"},
      {u"3-132a", "3-132a"},
      {u";x=1", ""},
      {u"", ""},
      {nullptr, ""},
      {u"#3-132a", "#3-132a"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.id, Narrow(BareCameraId(c.text))) << c.id;
}

TEST(IsNetworkId, OnlyTheThreeNetworkPrefixes) {
  for (const char16_t* id : {u"~x", u"ip:1.2.3.4", u"mac:00-11"}) EXPECT_TRUE(IsNetworkId(id));
  for (const char16_t* id :
       {u"IP:1.2.3.4", u"ip", u"|pci", u"^cti", u"sn:1", u"", static_cast<const char16_t*>(nullptr)})
    EXPECT_FALSE(IsNetworkId(id));
}

// Forms of transports that are not part of the library, and plain USB
// paths, resolve to nothing here (the USB open is the caller's).
TEST(ResolveSpecialId, UnservedFormsAndUsbPathsGiveNull) {
  for (const char16_t* id : {u"~x", u"ip:1.2.3.4", u"|pci0", u"^cti0", u"3-132a", u""})
    EXPECT_EQ(nullptr, ResolveSpecialId(id, u"wb=temptint;ae=true"));
}

}  // namespace
}  // namespace vantrel
