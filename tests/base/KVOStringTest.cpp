// Identifiers: exact comparison, ordering and hashing usable as map keys.
#include <gtest/gtest.h>

#include <set>
#include <unordered_set>

#include "KVOString.h"

// Every expectation here goes by bytes and in full: a trailing blank or a change of case makes two
// strings different.
TEST(KVOString, ComparesExactlyAndOrdersByBytes) {
  KVOString pad("Pad");
  EXPECT_TRUE(pad == "Pad");
  EXPECT_TRUE("Pad" == pad);
  EXPECT_TRUE(pad != "pad");
  EXPECT_TRUE(pad != "Pad ");
  EXPECT_TRUE(KVOString("Pad") < KVOString("Pocket"));
  // "Z" is 0x5A and "a" is 0x61, so capitals come before small letters; an order that ignored case
  // would answer the reverse.
  EXPECT_TRUE(KVOString("Z") < KVOString("a"));
  EXPECT_TRUE(KVOString("") < KVOString("A"));
  EXPECT_FALSE(pad < pad);
}

TEST(KVOString, BuildsAndMeasures) {
  KVOString name = KVOString("Part") + "Body";
  name.Append(".1");
  EXPECT_STREQ("PartBody.1", name.CastToCharPtr());
  EXPECT_STREQ("PartBody.1", name.c_str());
  EXPECT_EQ(10, name.GetLengthInChar());
  EXPECT_FALSE(name.IsEmpty());
  EXPECT_TRUE(KVOString().IsEmpty());
  EXPECT_TRUE(KVOString(static_cast<const char*>(nullptr)).IsEmpty());
  // The string is its own argument, so Append has to read a source that grows while it is copied;
  // the 10 characters become 20.
  name.Append(name);
  EXPECT_EQ(KVOString("PartBody.1PartBody.1"), name);
}

TEST(KVOString, WorksAsKeyOfOrderedAndHashedContainers) {
  std::unordered_set<KVOString> hashed{"Pad", "Pocket", "Pad"};
  std::set<KVOString> ordered{"Pocket", "Pad", "Hole"};
  EXPECT_EQ(2u, hashed.size());
  // This key is put together at run time, so it is found only if hashing and equality go by the
  // text and not by the address of a literal.
  EXPECT_EQ(1u, hashed.count(KVOString("Po") + "cket"));
  EXPECT_EQ(KVOString("Hole"), *ordered.begin());
  EXPECT_EQ(std::hash<KVOString>()("Pad"), std::hash<KVOString>()(KVOString("P") + "ad"));
}
