// The text in which a feature keeps its own vis properties: a round trip, and damaged text that must give
// no value out of range.
#include <gtest/gtest.h>

#include "KVOVisPropertiesRecord.h"

TEST(KVOVisPropertiesRecord, WritesAndReadsBackEveryProperty) {
  KVOVisPropertiesValues values[KVOVPGeomTypeCount];
  values[KVOVPMesh].SetColor(255, 0, 7, 0);
  values[KVOVPMesh].SetOpacity(128, 0);
  values[KVOVPEdge].SetWidth(3);
  values[KVOVPEdge].SetLineType(2);
  values[KVOVPPoint].SetSymbol(9);
  values[KVOVPAsm].SetAsmLevel(1);
  values[KVOVPGlobalType].SetLayer(1023);
  values[KVOVPGlobalType].SetShowAttr(1);
  values[KVOVPGlobalType].SetPickAttr(0);
  values[KVOVPGlobalType].SetLowIntAttr(1);
  values[KVOVPGlobalType].SetRenderingAttr(2);
  const std::string text = KVOVisPropertiesRecord::Write(values);
  KVOVisPropertiesValues read[KVOVPGeomTypeCount];
  ASSERT_TRUE(KVOVisPropertiesRecord::Read(text, read)) << text;
  for (int g = 0; g < KVOVPGeomTypeCount; ++g) EXPECT_TRUE(read[g] == values[g]) << "geometry type " << g;
  KVOVisPropertiesValues none[KVOVPGeomTypeCount];
  EXPECT_EQ("", KVOVisPropertiesRecord::Write(none));
  EXPECT_TRUE(KVOVisPropertiesRecord::Read("", none));
}

TEST(KVOVisPropertiesRecord, DamagedTextStopsAtTheFirstBadEntry) {
  struct Case {
    const char* text;
    bool colourKept;  // the valid mesh colour in front survives
  };
  const Case cases[] = {
      {"0.1=1,2,3;0.1=1,2", true},      // colour cut short
      {"0.1=1,2,3;0.1=256,0,0", true},  // colour out of range
      {"0.1=1,2,3;1.1=300", true},      // opacity out of range
      {"0.1=1,2,3;11.0=1", true},       // no such property type
      {"0.1=1,2,3;6.6=1", true},        // no such geometry type
      {"0.1=1,2,3;6.0=-1", true},       // negative
      {"0.1=1,2,3;6.0=99999999999", true},
      {"0.1=1,2,3;x", true},
      {"0.1=1,2,3,", true},  // bad separator after the colour
      {"6.0=1=2", false},
      {";", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    KVOVisPropertiesValues read[KVOVPGeomTypeCount];
    EXPECT_FALSE(KVOVisPropertiesRecord::Read(c.text, read));
    EXPECT_EQ(c.colourKept, read[KVOVPMesh].IsSet(KVOVPColor));
    unsigned opacity = 0;
    EXPECT_EQ(E_FAIL, read[KVOVPMesh].GetOpacity(opacity));
    int layer = 0;
    if (SUCCEEDED(read[KVOVPGlobalType].GetLayer(layer))) {
      EXPECT_GE(layer, 0);
    }
  }
}
