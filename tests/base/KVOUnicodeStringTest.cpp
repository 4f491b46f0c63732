// User text: UTF-8 kept intact, positions counted in characters.
#include <gtest/gtest.h>

#include <unordered_set>

#include "KVOUnicodeString.h"

namespace {
// "Épaisseur" and "Ø" take two bytes each in UTF-8.
const char* const kDepth = "\xC3\x89paisseur \xC3\x98 5";
}  // namespace

TEST(KVOUnicodeString, CountsCharactersNotBytes) {
  KVOUnicodeString text(kDepth);
  // "Épaisseur" has 9 characters, and the blank, "Ø", the second blank and "5" bring it to 13. Two
  // of them take a second byte each, which gives 15 bytes.
  EXPECT_EQ(13, text.GetLengthInChar());
  EXPECT_EQ(15, text.GetLengthInByte());
  EXPECT_EQ(KVOUnicodeString("\xC3\x98"), text.SubString(10, 1));
  EXPECT_EQ(KVOUnicodeString("\xC3\x89pa"), text.SubString(0, 3));
  EXPECT_EQ(10, text.SearchSubString("\xC3\x98"));
  // "5" stands at byte 14 but at character 12, because both two-byte letters come before it.
  EXPECT_EQ(12, text.SearchSubString("5"));
  EXPECT_EQ(std::string(kDepth), text.ConvertToChar());
  EXPECT_STREQ(kDepth, text.CastToCharPtr());
}

TEST(KVOUnicodeString, SubStringClampsToTheText) {
  KVOUnicodeString text("Sketch.1");
  struct Case {
    int start, length;
    const char* expected;
  };
  // A length of -1 runs to the end of the text, and a length that is too long stops there. A start
  // at or past the end gives an empty string. A negative start becomes 0 with the length left
  // whole, so {-2, 3} gives "Ske" and not "S".
  const Case cases[] = {
      {0, 6, "Sketch"}, {7, 1, "1"}, {7, 5, "1"},    {6, -1, ".1"},
      {8, 2, ""},       {20, 1, ""}, {-2, 3, "Ske"}, {3, 0, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KVOUnicodeString(c.expected), text.SubString(c.start, c.length)) << c.start << "," << c.length;
}

TEST(KVOUnicodeString, SearchAnswersPositionOrMinusOne) {
  KVOUnicodeString text("Pad.1 Pad.2");
  EXPECT_EQ(0, text.SearchSubString("Pad"));
  // The answer is counted from the start of the text, not from where the search began. Starting at
  // 1 passes over the match at 0 and finds the one at 6; starting at 7 is already inside that one
  // and finds nothing.
  EXPECT_EQ(6, text.SearchSubString("Pad", 1));
  EXPECT_EQ(-1, text.SearchSubString("Pad", 7));
  EXPECT_EQ(-1, text.SearchSubString("Pocket"));
  EXPECT_EQ(-1, text.SearchSubString("Pad", 50));
  EXPECT_EQ(-1, KVOUnicodeString().SearchSubString("x"));
}

TEST(KVOUnicodeString, ReplaceAllCountsAndDoesNotRescanReplacements) {
  struct Case {
    const char *text, *from, *to, *expected;
    int count;
  };
  // Matches are taken from left to right without overlap, so "aaaa" holds "aa" twice. An empty
  // search text counts 0 and changes nothing, while an empty replacement deletes, which leaves
  // only the blank of "/p1 /p1".
  const Case cases[] = {
      {"a-b-c", "-", "+", "a+b+c", 2}, {"aaa", "a", "aa", "aaaaaa", 3},
      {"aaaa", "aa", "b", "bb", 2},    {"Pad", "x", "y", "Pad", 0},
      {"Pad", "", "y", "Pad", 0},      {"\xC3\x89t\xC3\xA9", "\xC3\xA9", "e", "\xC3\x89te", 1},
      {"/p1 /p1", "/p1", "", " ", 2},
  };
  for (const Case& c : cases) {
    KVOUnicodeString s(c.text);
    EXPECT_EQ(c.count, s.ReplaceAll(c.from, c.to)) << c.text;
    EXPECT_EQ(KVOUnicodeString(c.expected), s) << c.text;
  }
}

TEST(KVOUnicodeString, StripRemovesBlanksAtTheChosenEnds) {
  struct Case {
    KVOUnicodeString::StripMode mode;
    const char* expected;
  };
  // Tabs, carriage returns and line feeds count as blanks along with the space. The space inside
  // "Pad 1" stays in every mode, since only the ends are touched.
  const Case cases[] = {
      {KVOUnicodeString::StripBoth, "Pad 1"},
      {KVOUnicodeString::StripLeading, "Pad 1 \r\n"},
      {KVOUnicodeString::StripTrailing, " \t Pad 1"},
  };
  for (const Case& c : cases) {
    KVOUnicodeString s(" \t Pad 1 \r\n");
    EXPECT_EQ(KVOUnicodeString(c.expected), s.Strip(c.mode));
  }
  // With nothing but blanks there is no character for either end to stop at, and the result must
  // still be empty.
  KVOUnicodeString blanks(" \t\n ");
  EXPECT_TRUE(blanks.Strip().IsEmpty());
}

TEST(KVOUnicodeString, ConcatenatesAppendsAndInserts) {
  KVOUnicodeString s("Pad");
  s += ".";
  s.Append(KVOUnicodeString().BuildFromNum(12));
  EXPECT_EQ(KVOUnicodeString("Pad.12"), s);
  s = "Body/" + s;  // prepending
  EXPECT_EQ(KVOUnicodeString("Body/Pad.12"), s);
  // By the second call the text has 12 characters, so position 100 lies past its end and the
  // bracket goes last. Insert answers the string, which allows the chain.
  s.Insert(0, "[").Insert(100, "]");
  EXPECT_EQ(KVOUnicodeString("[Body/Pad.12]"), s);
  KVOUnicodeString accent("\xC3\x89t\xC3\xA9");
  // Position 1 comes after both bytes of "É"; taken as a byte offset it would split the letter and
  // spoil the UTF-8.
  accent.Insert(1, "-");
  EXPECT_EQ(KVOUnicodeString("\xC3\x89-t\xC3\xA9"), accent);
  // The number replaces the "x" that the string held before, and its sign is kept.
  EXPECT_EQ(KVOUnicodeString("-42"), KVOUnicodeString("x").BuildFromNum(-42));
}

TEST(KVOUnicodeString, ComparesThreeWayByCodePoint) {
  struct Case {
    const char *a, *b;
    int expected;
  };
  // Compare must answer exactly -1, 0 or 1, not just a value of the right sign. A text sorts after
  // its own beginning, so "Pad" against "Pa" gives 1.
  const Case cases[] = {
      {"Pad", "Pad", 0}, {"Pad", "Pocket", -1}, {"Pocket", "Pad", 1}, {"", "a", -1},
      {"Pad", "Pa", 1},  {"z", "\xC3\x89", -1},  // U+00C9 sorts after every ASCII letter
  };
  for (const Case& c : cases) {
    KVOUnicodeString a(c.a), b(c.b);
    EXPECT_EQ(c.expected, a.Compare(b)) << c.a << " vs " << c.b;
    // The operators are held to the same expected value as Compare, so the two ways of comparing
    // cannot drift apart.
    EXPECT_EQ(c.expected < 0, a < b);
    EXPECT_EQ(c.expected > 0, a > b);
    EXPECT_EQ(c.expected == 0, a == b);
  }
}

TEST(KVOUnicodeString, HashesByText) {
  std::unordered_set<KVOUnicodeString> set{"Pad", "Pocket", KVOUnicodeString("Pa") + "d"};
  EXPECT_EQ(2u, set.size());
  EXPECT_TRUE(KVOUnicodeString(static_cast<const char*>(nullptr)).IsEmpty());
}
