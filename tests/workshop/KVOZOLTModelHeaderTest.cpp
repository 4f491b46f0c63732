// Model headers turn the current-tool state record into available or not by their type.
#include <gtest/gtest.h>

#include "KVOEnv.h"
#include "KVOTestEnvironment.h"
#include "KVOZOLTModelHeader.h"
#include "KVOZOLTModifyModel.h"

namespace {
// Flags 1 to 9 as digits: main body, linked, some body linked, a sketch linked, sketch count, in a
// set, in a body, sheet metal, caution.
KVOZOLTModifyModel Record(const char* tool, const char* father = "000000000") {
  KVOZOLTModifyModel state;
  // Digit i lands in the field i places after ToolMainBody and again i places after
  // FatherMainBody, so the digits must follow the order of the enumerators and both strings need
  // at least FlagCount characters. A digit is stored as its number, not as a yes or no: the fifth
  // digit of "000020000" gives a sketch count of 2.
  for (int i = 0; i < KVOZOLTModifyModel::FlagCount; ++i) {
    state.Set(KVOZOLTModifyModel::Field(KVOZOLTModifyModel::ToolMainBody + i), tool[i] - '0');
    state.Set(KVOZOLTModifyModel::Field(KVOZOLTModifyModel::FatherMainBody + i), father[i] - '0');
  }
  return state;
}
}  // namespace

// RuleAnswer is asked directly, with no header built, so the rules are checked apart from the
// switching of a header. A row differs from its neighbours by few flags: type 3 refuses
// "100010100", a main body that is not linked, and accepts "110010100", where only the linked
// digit changed.
TEST(KVOZOLTModelHeader, EachTypeAnswersByItsRule) {
  struct Case {
    int type;
    const char *tool, *father;
    int available;
  };
  // Rows of types 11 to 15 and 17 put an acceptable tool beside an unacceptable father. Type 11
  // with tool "000000100" and father "000001000" must give 0, although that tool alone satisfies
  // type 0; an answer of 1 would mean the wrong half of the record was read.
  const Case cases[] = {
      // In a body.
      {0, "000000100", "000000000", 1},
      {0, "000001000", "000000000", 0},
      {0, "000000101", "000000000", 0},
      // Sketches.
      {1, "000010100", "000000000", 1},
      {1, "000020000", "000000000", 1},
      {1, "000000100", "000000000", 0},
      {1, "000010101", "000000000", 0},
      // Linked.
      {2, "010000000", "000000000", 1},
      {2, "000000100", "000000000", 0},
      {2, "010000001", "000000000", 0},
      // Sketches, and the main body only when linked.
      {3, "000010100", "000000000", 1},
      {3, "110010100", "000000000", 1},
      {3, "100010100", "000000000", 0},
      {3, "000000100", "000000000", 0},
      {3, "000010101", "000000000", 0},
      // The main body when linked, another body always.
      {4, "110000100", "000000000", 1},
      {4, "100000100", "000000000", 0},
      {4, "000000100", "000000000", 1},
      {4, "000001000", "000000000", 0},
      {4, "000000101", "000000000", 0},
      // Some body linked, in a body.
      {6, "001000100", "000000000", 1},
      {6, "001001000", "000000000", 0},
      {6, "000000100", "000000000", 0},
      {6, "001000101", "000000000", 0},
      // Linked, with sketches.
      {10, "010010000", "000000000", 1},
      {10, "010000000", "000000000", 0},
      {10, "000010000", "000000000", 0},
      {10, "010010001", "000000000", 0},
      // Sheet metal and the main body, whatever the caution.
      {40, "100000010", "000000000", 1},
      {40, "100000011", "000000000", 1},
      {40, "000000010", "000000000", 0},
      {40, "100000000", "000000000", 0},
      {41, "100000001", "000000000", 1},
      {41, "000000100", "000000000", 0},
      {42, "000000011", "000000000", 1},
      {42, "100000000", "000000000", 0},
      // Father types read the father's flags only.
      {11, "000000000", "000000100", 1},
      {11, "000000100", "000001000", 0},
      {11, "000000100", "000000101", 0},
      {12, "000000000", "000010000", 1},
      {12, "000010000", "000000000", 0},
      {13, "000000000", "010000000", 1},
      {13, "010000000", "000000000", 0},
      {14, "000000000", "000010100", 1},
      {14, "000010100", "100010100", 0},
      {15, "000000000", "110000100", 1},
      {15, "000000100", "100000100", 0},
      {17, "000000000", "001000100", 1},
      {17, "001000100", "000000100", 0},
      // Types no rule names never block a header.
      {5, "000000000", "000000000", 1},
      {7, "000000001", "000000000", 1},
      {8, "000000000", "000000000", 1},
      {9, "000000000", "000000000", 1},
      {16, "000000000", "000000001", 1},
      {18, "000000000", "000000000", 1},
      {19, "000000000", "000000000", 1},
      {20, "000000000", "000000000", 1},
      {39, "000000000", "000000000", 1},
      {43, "000000000", "000000000", 1},
      {-1, "000000000", "000000000", 1},
  };
  // EXPECT_EQ lets the loop go on after a failing row, and the message carries the type and both
  // digit strings because the rows have no names of their own.
  for (const Case& c : cases)
    EXPECT_EQ(c.available, KVOZOLTModelHeader::RuleAnswer(c.type, Record(c.tool, c.father)))
        << "type " << c.type << " tool " << c.tool << " father " << c.father;
}

TEST(KVOZOLTModelHeader, UpdateMakesTheHeaderAvailableOrNot) {
  KVOClassHandle<KVOZOLTModelHeader> header(new KVOZOLTModelHeader("Pad", "KVOHalvorn", "None", nullptr, 0));
  EXPECT_EQ(1, header->IsAvailable()) << "made available";
  // The records follow the type 0 rows of the table above: in a set gives 0, in a body gives 1.
  header->Update(Record("000001000"));
  EXPECT_EQ(0, header->IsAvailable());
  // The same record a second time must leave the header unavailable; an update that toggled
  // instead of setting the state would show here.
  header->Update(Record("000001000"));
  EXPECT_EQ(0, header->IsAvailable());
  // Being unavailable is not final: an acceptable record brings the header back.
  header->Update(Record("000000100"));
  EXPECT_EQ(1, header->IsAvailable());
  EXPECT_EQ("KVOZOLTModelHeader", header->GetResourceFile(0).str());
  EXPECT_EQ("KVOCommandHeader", header->GetResourceFile(1).str());
  // GetFW gives "Halvorn", not the "KVOHalvorn" passed to the constructor.
  EXPECT_EQ("Halvorn", header->GetFW().str());
}

TEST(KVOZOLTModelHeader, WithZOLTIconSetNoHeaderIsMadeUnavailable) {
  // The override is set in a process of its own, so it can't reach the other tests, and before the
  // header is built, so that construction and update both run under it. The record is the one that
  // makes the header unavailable in the test before.
  KVOExpectInFreshProcess([]() -> std::string {
    KVOSetEnvOverride("ZOLTIcon", "1");
    KVOClassHandle<KVOZOLTModelHeader> header(
        new KVOZOLTModelHeader("Pad", "KVOHalvorn", "None", nullptr, 0));
    header->Update(Record("000001000"));
    return header->IsAvailable() ? "" : "made unavailable";
  });
}

TEST(KVOZOLTModifyModel, ANewRecordEqualsNoComputedOne) {
  const KVOZOLTModifyModel fresh;
  // FieldCount spans the tool and the father fields. They start at -1, a value no digit from 0 to
  // 9 can produce through Record.
  for (int i = 0; i < KVOZOLTModifyModel::FieldCount; ++i)
    EXPECT_EQ(-1, fresh.Get(KVOZOLTModifyModel::Field(i)));
  // A record with all flags at 0 is still a computed answer, so it must differ from one that was
  // never filled.
  EXPECT_NE(fresh, Record("000000000"));
  KVOZOLTModifyModel copy;
  // The assignment goes over a record full of -1, so a field it failed to copy would break the
  // equality below.
  copy = Record("100010100", "000000010");
  EXPECT_EQ(copy, Record("100010100", "000000010"));
  // Only the eighth father digit differs, so a comparison that stopped after the tool fields would
  // wrongly find the two equal.
  EXPECT_NE(copy, Record("100010100", "000000000")) << "a father flag differs";
}
