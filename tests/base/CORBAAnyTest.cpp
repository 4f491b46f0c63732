// The variant value: extraction succeeds only for the type it holds.
#include <gtest/gtest.h>

#include "CORBAAny.h"

TEST(CORBAAny, ExtractsOnlyTheTypeItHolds) {
  CORBAAny any;
  KVOUnicodeString text("untouched");
  std::uint32_t number = 7;
  EXPECT_TRUE(any.IsEmpty());
  EXPECT_FALSE(any >>= text);
  // An empty value holds no type, so it yields neither a text nor a number.
  EXPECT_FALSE(any >>= number);

  any <<= KVOUnicodeString("Pad.1");
  EXPECT_FALSE(any.IsEmpty());
  EXPECT_FALSE(any >>= number);
  // A refused extraction leaves its target alone: number still has its first 7.
  EXPECT_EQ(7u, number);
  EXPECT_TRUE(any >>= text);
  EXPECT_EQ(KVOUnicodeString("Pad.1"), text);

  any <<= 0;  // a number, not a null text
  EXPECT_TRUE(any >>= number);
  EXPECT_EQ(0u, number);
  EXPECT_FALSE(any >>= text);

  any.Clear();
  EXPECT_TRUE(any.IsEmpty());
}

TEST(CORBAAny, TypedConstructionAndEquality) {
  CORBAAny text(KVOUnicodeString("42")), number(std::uint32_t(42)), copy = number;
  std::uint32_t n = 0;
  EXPECT_TRUE(copy >>= n);
  EXPECT_EQ(42u, n);
  EXPECT_TRUE(copy == number);
  // Equality does not convert between types: the text "42" differs from the number 42, while two
  // empty values are equal.
  EXPECT_FALSE(text == number);
  EXPECT_TRUE(CORBAAny() == CORBAAny());
}
