// Properties that hold a value are written with it and read back; a property entry of any other
// shape is refused with its place.
#include <gtest/gtest.h>

#include <string>

#include "KVODocument.h"
#include "KVODocumentReader.h"
#include "KVODocumentWriter.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"

namespace {
// Gives the first feature whose alias is "Pad.1", or null when there is none. The tests use the
// result unchecked, so they rely on the sample part holding that alias.
KVOSpecFeature* PadOf(KVODocument* doc) {
  for (KVOSpecFeature* f : doc->GetSpecContainerImpl()->AllFeatures())
    if (f->GetAlias().str() == "Pad.1") return f;
  return nullptr;
}
}  // namespace

TEST(KVOPropertyValuePersistence, NumbersAndTextsReadBack) {
  KVODocument* doc = KVOPartBuilder::BuildSample();
  KVOSpecFeature* pad = PadOf(doc);
  // The largest 32-bit unsigned value, 4294967295; a signed 32-bit path would turn it into -1. One
  // more is refused in the test below.
  ASSERT_EQ(S_OK, pad->define_property("ListVisuIntf", CORBAAny(std::uint32_t{0xFFFFFFFFu})));
  // The quotes must be escaped in the JSON text, and the accented letter takes more than one byte
  // in UTF-8.
  ASSERT_EQ(S_OK, pad->define_property("Identifier", CORBAAny(KVOUnicodeString("Surface \"é\""))));
  // Set by name alone, so it must come back as present with an empty value, not as missing.
  ASSERT_EQ(S_OK, pad->SetProperty("FeatureForColor"));
  const std::string text = KVODocumentWriter::WriteText(*doc);
  KVODocument* read = nullptr;
  std::string error;
  ASSERT_EQ(S_OK, KVODocumentReader::ReadText(text, &read, error)) << error;
  KVOSpecFeature* again = PadOf(read);
  CORBAAny value;
  std::uint32_t number = 0;
  KVOUnicodeString name;
  ASSERT_EQ(S_OK, again->get_property_value("ListVisuIntf", value));
  EXPECT_TRUE(value >>= number);
  EXPECT_EQ(0xFFFFFFFFu, number);
  ASSERT_EQ(S_OK, again->get_property_value("Identifier", value));
  EXPECT_TRUE(value >>= name);
  EXPECT_EQ(KVOUnicodeString("Surface \"é\""), name);
  ASSERT_EQ(S_OK, again->get_property_value("FeatureForColor", value));
  EXPECT_TRUE(value.IsEmpty());
  EXPECT_EQ(text, KVODocumentWriter::WriteText(*read));
  // Taking a property away takes its value with it.
  EXPECT_EQ(S_OK, again->delete_property("ListVisuIntf"));
  EXPECT_EQ(E_FAIL, again->get_property_value("ListVisuIntf", value));
  // Set again without a value: had the deletion left the old number behind, it would show up here.
  EXPECT_EQ(S_OK, again->SetProperty("ListVisuIntf"));
  ASSERT_EQ(S_OK, again->get_property_value("ListVisuIntf", value));
  EXPECT_TRUE(value.IsEmpty());
  read->Release();
  doc->Release();
}

TEST(KVOPropertyValuePersistence, BadPropertyEntriesAreRefused) {
  KVODocument* doc = KVOPartBuilder::BuildSample();
  PadOf(doc)->define_property("ListVisuIntf", CORBAAny(std::uint32_t{5}));
  const std::string good = KVODocumentWriter::WriteText(*doc);
  doc->Release();
  // Must match the writer's layout to the byte, indentation included, because it is searched for
  // in the written text. If that layout changes, the assertion below stops the test before replace
  // is given npos.
  const std::string entry = R"({
       "name": "ListVisuIntf",
       "value": 5
      })";
  ASSERT_NE(std::string::npos, good.find(entry));
  // In order: one above the 32-bit maximum, a negative number, a text as value, a number as text,
  // neither value nor text, an empty name, no name, and both value and text.
  const char* const bad[] = {
      R"({"name": "ListVisuIntf", "value": 4294967296})",
      R"({"name": "ListVisuIntf", "value": -1})",
      R"({"name": "ListVisuIntf", "value": "5"})",
      R"({"name": "ListVisuIntf", "text": 5})",
      R"({"name": "ListVisuIntf"})",
      R"({"name": "", "value": 5})",
      R"({"value": 5})",
      R"({"name": "ListVisuIntf", "value": 5, "text": "x"})",
  };
  for (const char* b : bad) {
    SCOPED_TRACE(b);
    std::string text = good;
    text.replace(text.find(entry), entry.size(), b);
    // Starts as a non-null marker that is never dereferenced, so the null check shows that the
    // reader itself clears the result on failure.
    KVODocument* read = reinterpret_cast<KVODocument*>(1);
    std::string error;
    EXPECT_EQ(E_FAIL, KVODocumentReader::ReadText(text, &read, error));
    EXPECT_EQ(nullptr, read);
    // The stem matches both "property" and "properties" in the message.
    EXPECT_NE(std::string::npos, error.find("propert")) << error;
  }
}
