// The register map built from a description: which features it keeps, where
// their registers are, their static data, and the descriptions it refuses.
#include <gtest/gtest.h>

#include <string>

#include "base/trace.h"
#include "gentl/camera_model.h"
#include "gentl/genicam_xml.h"
#include "register_space.h"
#include "support/debug_capture.h"

namespace vantrel::gentl {
namespace {

using K = TLNodeKind;

// clang-format off
const TLNameTable kTable = {{"A", K::Integer}, {"S", K::String},  {"F", K::Float},
                            {"E", K::Enumeration}, {"B", K::Boolean}, {"C", K::Command}};
// clang-format on

std::string Doc(const std::string& body) { return "<RegisterDescription>" + body + "</RegisterDescription>"; }

// Switches debug tracing on for its lifetime and collects the messages. It has to be created
// before the map under test, since the constructor of TLXml does the tracing. The flags are global
// and are set to 0 at the end, not to their earlier value, so two of these must not overlap.
struct Traced {
  test::DebugCapture capture;
  Traced() { g_logFlags.store(kLogDebug); }
  ~Traced() { g_logFlags.store(0); }
  // Looks for a part of a message, so expected texts may leave out what follows, such as the
  // parser's own wording after "ex = ".
  bool has(const std::string& text) const {
    for (const std::string& m : capture.messages())
      if (m.find(text) != std::string::npos) return true;
    return false;
  }
};

TEST(DescriptionMap, KeepsTheListedFeaturesWithTheirRegisters) {
  const std::string xml = test::CameraDescription();
  TLXml map(xml, CameraNameTable());
  ASSERT_EQ(map.status(), S_OK);

  // Expected register data after references have been followed; the notes in the rows say which
  // way an address was reached.
  struct Row {
    const char* name;
    uint64_t address;
    uint32_t length;
    uint32_t littleEndian;
  };
  // clang-format off
  const Row rows[] = {
      // name              address  length  little-endian
      {"SensorWidth",      0x100,   4,      1},  // through pValue
      {"SensorHeight",     0x104,   2,      0},  // pValue to a register with a pAddress
      {"Width",            0x200,   4,      1},  // the first of two elements of that name
      {"Gain",             0x214,   2,      0},
      {"DeviceReset",      0x308,   8,      0},
      {"TriggerMode",      0x310,   1,      1},
      {"BurstCounter",     0x320,   8,      1},
      {"DeviceModelName",  0x000,   32,     0},
      {"PixelFormat",      0x21C,   4,      1},  // no Length: 4 bytes
  };
  // clang-format on
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const TLNode* n = map.find(r.name);
    // Stops the test on a missing feature, because the lines below go through the pointer.
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->address, r.address);
    EXPECT_EQ(n->length, r.length);
    EXPECT_EQ(n->littleEndian, r.littleEndian);
  }
  // Features the table does not list, and registers only reached by
  // reference, are not in the map.
  for (const char* absent : {"VendorName", "CDS", "SensorWidthReg", "SensorBlock", "ExposureTimeDef", "GainDb"})
    EXPECT_FALSE(map.has(absent)) << absent;
  // The sign flag is a property of the feature; most tests for values elsewhere rely on it being
  // unsigned unless the description says otherwise.
  EXPECT_EQ(map.find("SensorTemperature")->isUnsigned, 0);
  EXPECT_EQ(map.find("Width")->isUnsigned, 1);
}

TEST(DescriptionMap, ReadsLimitsDefaultsAndEntries) {
  const std::string xml = test::CameraDescription();
  TLXml map(xml, CameraNameTable());
  ASSERT_EQ(map.status(), S_OK);

  // Limits are kept as unsigned 32-bit numbers whatever the sign of the feature.
  const TLIntegerData& width = map.find("Width")->integer;
  EXPECT_EQ(width.min, 16u);
  EXPECT_EQ(width.max, 4096u);
  EXPECT_EQ(width.inc, 16u);
  EXPECT_EQ(width.value, 16u);                     // "0x10"
  EXPECT_EQ(map.find("Height")->integer.inc, 8u);  // "010" is octal
  EXPECT_EQ(map.find("ExposureTime")->integer.def, 20000u);
  EXPECT_EQ(map.find("Gain")->integer.def, 0xFFFFFFFFu);  // "-1" wraps
  // A negative limit is stored as its wrapped unsigned value, and the cast back to int32_t
  // recovers the -400. Comparing the stored value directly would treat it as a huge number.
  EXPECT_EQ(static_cast<int32_t>(map.find("TECTarget")->integer.min), -400);

  const TLFloatData& pitch = map.find("PhysicalPixelWidth")->real;
  EXPECT_FLOAT_EQ(pitch.value, 3.45f);
  EXPECT_FLOAT_EQ(pitch.max, 10.0f);
  EXPECT_FLOAT_EQ(pitch.min, 0.5f);
  // A length of 0 marks a feature without a register, which is why integral reads of it are
  // refused.
  EXPECT_EQ(map.find("PhysicalPixelWidth")->length, 0u);

  const TLBoolData& trigger = map.find("TriggerMode")->boolean;
  EXPECT_EQ(trigger.on, 3);
  EXPECT_EQ(trigger.off, 2);
  // The default is held as the register value for on, 3, and not as 1.
  EXPECT_EQ(trigger.def, 3);
  EXPECT_EQ(map.find("TECEnable")->boolean.on, 1);  // no OnValue: 1
  EXPECT_EQ(map.find("DeviceReset")->commandValue, 0xA5u);

  // Names and values are parallel lists in document order: "BayerRG12" at index 1 belongs to
  // 0x01100011 at index 1. An entry dropped from one list alone would shift all later ones.
  const TLEnumData& formats = map.find("PixelFormat")->enumeration;
  EXPECT_EQ(formats.names, (std::vector<std::string>{"BayerRG8", "BayerRG12", "BayerRG12Packed"}));
  EXPECT_EQ(formats.values, (std::vector<uint32_t>{0x01080009, 0x01100011, 0x010C002B}));
  EXPECT_EQ(formats.def, 2u);
  EXPECT_EQ(map.find("SensorType")->enumeration.value, 1u);
  EXPECT_EQ(map.find("Binning")->enumeration.def, 1u);  // no default node: the first entry's value

  // "SensorWidth" contains this text as well, but the feature with exactly this name is the one
  // returned. "Model" has no exact match and falls back to a name that contains it.
  EXPECT_EQ(map.findLike("Width"), "Width");
  EXPECT_EQ(map.findLike("Model"), "DeviceModelName");
  EXPECT_EQ(map.findLike("Nothing"), std::nullopt);
}

TEST(DescriptionMap, DropsNodesThatCannotBeRegisters) {
  struct Case {
    const char* what;
    std::string body;
    // For dropped nodes this is the trace that gives the reason.
    const char* trace;  // null: kept
  };
  // Integers without a length are kept, while strings need one, since their size has no default.
  // Floats are kept without any register, as their value can stand in the description.
  const Case cases[] = {
      {"three-byte integer", "<Integer Name='A'><Length>3</Length></Integer>", "checkNode: A, bad length"},
      {"string without length", "<StringReg Name='S'><Address>0</Address></StringReg>", "checkNode: S, zero length"},
      {"string longer than a buffer", "<StringReg Name='S'><Length>0x10000000</Length></StringReg>",
       "checkNode: S, bad length"},
      {"tag of another kind", "<Boolean Name='A'><Length>1</Length></Boolean>", "parse: type mismatch, A"},
      {"entries without values", "<Enumeration Name='E'><EnumEntry Name='x'/></Enumeration>",
       "checkNode: E, enum empty"},
      {"integer without length", "<IntReg Name='A'><Address>8</Address></IntReg>", nullptr},
      {"float without register", "<FloatReg Name='F'><Value>1e3</Value></FloatReg>", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Traced traced;
    TLXml map(Doc(c.body), kTable);
    // A bad node is left out without failing the description, so the other features of a camera
    // stay usable.
    EXPECT_EQ(map.status(), S_OK);
    EXPECT_EQ(map.nodes().size(), c.trace ? 0u : 1u);
    if (c.trace) {
      EXPECT_TRUE(traced.has(c.trace));
    }
  }
}

TEST(DescriptionMap, NodesInsideNodesAndDuplicates) {
  // A node element is a leaf: a feature inside it is neither kept nor found
  // by pValue; of two elements of one name the first in document order stays.
  const std::string body =
      "<Integer Name='X'><Integer Name='A'><Address>1</Address></Integer></Integer>"
      "<Category><Integer Name='A'><pValue>R</pValue><Address>0x10</Address></Integer></Category>"
      "<Integer Name='A'><Address>0x99</Address></Integer>"
      "<Integer Name='Q'><IntReg Name='R'><Address>0x1</Address></IntReg></Integer>"
      "<IntReg Name='R'><Address>0x20</Address><Length>2</Length></IntReg>";
  TLXml map(Doc(body), kTable);
  ASSERT_EQ(map.status(), S_OK);
  ASSERT_TRUE(map.has("A"));
  EXPECT_EQ(map.find("A")->address, 0x30u);
  EXPECT_EQ(map.find("A")->length, 2u);
}

// The 32-bit form is lenient: text without digits gives 0, trailing letters are ignored, and too
// large a number stops at 0xFFFFFFFF. The prefix selects the base, so "010" is 8.
TEST(DescriptionMap, NumberTexts) {
  struct Case {
    const char* text;
    uint32_t value;
  };
  // clang-format off
  const Case cases[] = {
      {"0x10", 16},  {"010", 8},          {"-1", 0xFFFFFFFF}, {"  42abc", 42}, {"abc", 0},
      {"", 0},       {"+7", 7},           {"--1", 0},         {"99999999999", 0xFFFFFFFF},
      {"0XfF", 255}, {"-0x100000000", 0xFFFFFFFF},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(DescU32(c.text), c.value) << '"' << c.text << '"';
  EXPECT_EQ(DescU64(" 0x123456789"), 0x123456789u);
  // The 64-bit form throws instead. It reads addresses, where a silent 0 would send an access to a
  // real register.
  EXPECT_THROW(DescU64("x"), std::invalid_argument);
  // One more than the largest 64-bit value.
  EXPECT_THROW(DescU64("0x10000000000000000"), std::out_of_range);
}

// Puts a single feature below the given number of categories. With the root and the feature itself
// the nesting is depth + 2 levels.
std::string Nested(size_t depth) {
  std::string s = "<RegisterDescription>";
  // One level costs 21 characters, 10 for the opening and 11 for the closing tag. The 64 cover the
  // rest, so the string does not grow again while it is filled.
  s.reserve(depth * 21 + 64);
  for (size_t i = 0; i < depth; ++i) s += "<Category>";
  s += "<Integer Name='A'/>";
  for (size_t i = 0; i < depth; ++i) s += "</Category>";
  return s + "</RegisterDescription>";
}

TEST(DescriptionMap, RefusesDescriptionsItCannotTrust) {
  std::string many = "<RegisterDescription>";
  many.reserve(4 * kMaxDescriptionElements + 64);
  // The comparison includes the cap, so the small elements alone exceed it by one, without
  // counting the root.
  for (size_t i = 0; i <= kMaxDescriptionElements; ++i) many += "<a/>";
  many += "</RegisterDescription>";
  struct Case {
    const char* what;
    std::string xml;
    const char* trace;
  };
  // Unlike a bad node, each of these fails the whole map. The oversized text has as many spaces as
  // the cap allows bytes, and the surrounding tags push it over. The nesting of 200000 levels has
  // to be turned down without recursing that deep, or the stack would run out before the check.
  const Case cases[] = {
      {"malformed", "<RegisterDescription><Integer Name='A'>", "TLXml: ex = "},
      {"not XML", "\x01\x02 binary", "TLXml: ex = "},
      {"address without digits", Doc("<Integer Name='A'><Address>zz</Address></Integer>"),
       "TLXml: ex = invalid stoull argument"},
      {"address out of range", Doc("<IntReg Name='A'><Address>0x1FFFFFFFFFFFFFFFF</Address></IntReg>"),
       "TLXml: ex = stoull argument out of range"},
      {"pAddress to a bad value",
       Doc("<IntReg Name='A'><pAddress>B</pAddress></IntReg><Integer Name='B'><Value>-</Value></Integer>"),
       "TLXml: ex = invalid stoull argument"},
      {"float value not a number", Doc("<Float Name='F'><Value>1.5x</Value></Float>"),
       "TLXml: ex = conversion of data to type \"float\" failed"},
      {"oversized", Doc(std::string(kMaxDescriptionBytes, ' ')), "TLXml: ex = description too large"},
      {"nested too deeply", Nested(kMaxDescriptionDepth + 1), "TLXml: ex = description nested too deeply"},
      {"nested far too deeply", Nested(200000), "TLXml: ex = description nested too deeply"},
      {"too many elements", many, "TLXml: ex = description has too many elements"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Traced traced;
    TLXml map(c.xml, kTable);
    // Errors thrown while parsing stay inside the constructor and become this status, so callers
    // have to look at it before using the map.
    EXPECT_EQ(map.status(), E_FAIL);
    EXPECT_TRUE(traced.has(c.trace));
  }
}

TEST(DescriptionMap, WithoutRegisterDescriptionOnlyReadsTheText) {
  Traced traced;
  TLXml map("<Other><Integer Name='A'/></Other>", kTable);
  EXPECT_EQ(map.status(), E_FAIL);
  EXPECT_TRUE(map.nodes().empty());
  // The whole list is compared: the text is well-formed, so no exception is traced, and the failed
  // status is the only sign that there was nothing to read.
  EXPECT_EQ(traced.capture.messages(), std::vector<std::string>{"TLXml: read xml ok"});
}

TEST(DescriptionMap, AcceptsNestingUpToTheCap) {
  // Two less than the cap, because the root and the innermost feature count as levels too: the
  // deepest element sits exactly at the limit.
  TLXml map(Nested(kMaxDescriptionDepth - 2), kTable);
  EXPECT_EQ(map.status(), S_OK);
  EXPECT_TRUE(map.has("A"));
}

}  // namespace
}  // namespace vantrel::gentl
