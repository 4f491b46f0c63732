// Vis properties of bodies, sets, the part and mechanical elements; persistence of set properties; the
// host's property topics.
#include <gtest/gtest.h>

#include <sstream>

#include "KVODocumentReader.h"
#include "KVODocumentWriter.h"
#include "KVOEMechanicalElementVisProperties.h"
#include "KVOEPartVisProperties.h"
#include "KVOEToolVisProperties.h"
#include "KVOHalvornReport.h"
#include "KVOPathElement.h"
#include "KVOPropertiesTestModel.h"
#include "KVOSpecContainer.h"
#include "KVOTestEnvironment.h"

namespace {
// Bodies and sets of every kind the tables need: PartBody and Set under the part, Body2 (ordered) in
// PartBody, Body3 (not ordered) in PartBody, Set2 in Set and an ordered set OSetIn in PartBody.
struct BodiesPart : KVOPropertiesTestPart {
  // Body3 gets its Ordered attribute set to 0, which is what separates it from Body2: both lie in
  // PartBody, but the tables expect different geometry types for them.
  BodiesPart() {
    unorderedBody = builder.Add(body, "MechanicalTool", "Body3");
    unorderedBody->SetIntegerAttr("Ordered", 0);
    orderedSetInBody = builder.Set("OSetIn", true, body);
  }
  KVOSpecFeature* unorderedBody;
  KVOSpecFeature* orderedSetInBody;
};

// The object has to offer KVOIVisProperties, as the handle is used without a test. The type picks
// which of the values is written, so a filled set of values can be passed for a single property.
HRESULT Set(KVOBaseUnknown* object, KVOVisPropertiesValues values, KVOVisPropertyType type, int geomType) {
  KVOIVisProperties_var p(object);
  return p->SetPropertiesAtt(values, type, geomType, 0, 0);
}

// The result tells where the value came from: S_OK for one that was set on the object or its
// owner, KVO_VIS_STANDARD_VALUE_ONLY for a standard one. The values are filled in both cases.
HRESULT Read(KVOBaseUnknown* object, KVOVisPropertyType type, int geomType, KVOVisPropertiesValues& values) {
  KVOIVisProperties_var p(object);
  return p->GetPropertiesAtt(values, type, geomType, 0, 0);
}

// Returns the first feature with that alias, or null. After a load the old pointers are of no use,
// so features are found again by name.
KVOSpecFeature* Named(KVODocument* document, const char* alias) {
  for (KVOSpecFeature* f : document->GetSpecContainerImpl()->AllFeatures())
    if (f->GetAlias().str() == alias) return f;
  return nullptr;
}

// Replaces out on each call but leaves error as the topic left it, so a caller that looks for a
// message has to clear error first.
int Report(KVODocument* document, const char* topic, std::vector<std::string> args, std::string& out,
           std::string& error) {
  std::ostringstream text;
  int rc = KVOHalvornReport::Run(topic, document, args, text, error);
  out = text.str();
  return rc;
}
}  // namespace

TEST(KVOBodyVisProperties, GeometryTypesAndSubTypesByBodyKind) {
  BodiesPart m;
  struct Case {
    KVOSpecFeature* object;
    // Indexed by geometry type, from the global type at 0 to the assembly type at 5.
    bool defined[KVOVPGeomTypeCount];
    // The geometry type each property applies to when the object is picked as a whole. For a set,
    // a symbol goes to type 4 and a line type to type 3, where a body gives 2 for both.
    int subTypes[5];  // colour, opacity, symbol, line type, width; -1 refused
  };
  const Case cases[] = {
      {m.body, {true, true, true, false, false, false}, {1, 1, 2, 2, 2}},
      // An ordered body inside a shape body has no geometry type at all.
      {m.innerBody, {false, false, false, false, false, false}, {1, 1, 2, 2, 2}},
      {m.unorderedBody, {true, true, true, false, false, false}, {1, 1, 2, 2, 2}},
      {m.set, {true, true, true, true, true, false}, {1, 1, 4, 3, 3}},
      {m.innerSet, {true, true, true, true, true, false}, {1, 1, 4, 3, 3}},
      // An ordered set inside a shape body loses its global type and gives no sub-type.
      {m.orderedSetInBody, {false, true, true, true, true, false}, {-1, -1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object->GetAlias().str());
    auto* tool = PropertiesOf<KVOEToolVisProperties>(c.object);
    ASSERT_NE(nullptr, tool);
    for (int g = 0; g < KVOVPGeomTypeCount; ++g) {
      // A copy is passed, so the loop counter stays intact whatever the call does to its argument.
      int geomType = g;
      EXPECT_EQ(c.defined[g] ? S_OK : E_FAIL, tool->IsGeomTypeDefined(geomType)) << "geometry type " << g;
    }
    // 7 is refused as well, whatever kind of body or set is asked.
    int geomType = 7;
    EXPECT_EQ(E_FAIL, tool->IsGeomTypeDefined(geomType));
    KVOPathElement path(c.object);
    for (int t = 0; t < 5; ++t) {
      // Neither -7 nor 3 is an expected answer, so a call that succeeds without writing its
      // outputs is caught.
      int found = -7;
      unsigned index = 3;
      HRESULT hr = tool->GetSubTypeFromPath(path, static_cast<KVOVisPropertyType>(t), found, index);
      // On a refusal only the code is checked; what is left in the outputs is not part of the
      // rule.
      if (c.subTypes[t] < 0) {
        EXPECT_EQ(E_FAIL, hr) << "property " << t;
      } else {
        EXPECT_EQ(S_OK, hr) << "property " << t;
        EXPECT_EQ(c.subTypes[t], found) << "property " << t;
        EXPECT_EQ(0u, index);
      }
    }
    int found = 0;
    unsigned index = 0;
    // A layer has no sub-type even where a colour has one. The ordered set is left out here, since
    // its row already expects refusals.
    if (c.subTypes[0] >= 0) {
      EXPECT_EQ(E_FAIL, tool->GetSubTypeFromPath(path, KVOVPLayer, found, index));
    }
  }
}

TEST(KVOBodyVisProperties, StandardsEditorsAndDefinedProperties) {
  BodiesPart m;
  struct Case {
    KVOSpecFeature* object;
    // Bodies and sets differ in their standard mesh colour, while nesting does not change it.
    const char* meshColour;
    // Only the top body and the top set define a layer; the ones nested in them do not, although
    // rendering is defined for all four.
    bool layerDefined;
  };
  const Case cases[] = {{m.body, "210,210,255", true},
                        {m.innerBody, "210,210,255", false},
                        {m.set, "243,254,177", true},
                        {m.innerSet, "243,254,177", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object->GetAlias().str());
    auto* tool = PropertiesOf<KVOEToolVisProperties>(c.object);
    KVOVisPropertiesValues v;
    // Nothing has been set in this test, so each read has to fall back to the standard value and
    // say so.
    EXPECT_EQ(KVO_VIS_STANDARD_VALUE_ONLY, Read(c.object, KVOVPColor, KVOVPMesh, v));
    EXPECT_EQ(c.meshColour, ColourText(v));
    KVOVisPropertiesValues edges;
    EXPECT_EQ(KVO_VIS_STANDARD_VALUE_ONLY, Read(c.object, KVOVPColor, KVOVPEdge, edges));
    EXPECT_EQ("0,0,0", ColourText(edges));
    // Editor 1 is accepted and editor 2 refused, for bodies and sets alike.
    EXPECT_EQ(E_FAIL, tool->IsEditableBy(2));
    EXPECT_EQ(S_OK, tool->IsEditableBy(1));
    EXPECT_EQ(S_OK, tool->IsPropertyDefined(KVOVPGlobalType, KVOVPRendering));
    EXPECT_EQ(c.layerDefined ? S_OK : E_FAIL, tool->IsPropertyDefined(KVOVPGlobalType, KVOVPLayer));
  }
}

TEST(KVOBodyVisProperties, OwnerLadderOfBodiesAndSets) {
  BodiesPart m;
  struct Case {
    const char* label;
    KVOSpecFeature* object;
    KVOSpecFeature* owner;
    KVOVisPropertyType type;
    int geomType;
    // Whether a value set on owner is expected to show through on object.
    bool inherited;
  };
  const Case cases[] = {
      {"inner body layer from the top body", m.innerBody, m.body, KVOVPLayer, KVOVPGlobalType, true},
      {"inner body rendering from the top body", m.innerBody, m.body, KVOVPRendering, KVOVPGlobalType, true},
      {"inner body colour from its father body", m.innerBody, m.body, KVOVPColor, KVOVPMesh, true},
      {"inner body show stays its own", m.innerBody, m.body, KVOVPShow, KVOVPGlobalType, false},
      {"set layer is never inherited", m.innerSet, m.set, KVOVPLayer, KVOVPGlobalType, false},
      {"set that is not a body keeps its colour", m.innerSet, m.set, KVOVPColor, KVOVPMesh, false},
      {"set rendering is not inherited", m.innerSet, m.set, KVOVPRendering, KVOVPGlobalType, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Holds a value for each property in the table; the row's type decides which one Set stores,
    // so one object serves all rows.
    KVOVisPropertiesValues value;
    value.SetColor(5, 6, 7, 0);
    value.SetLayer(3);
    value.SetRenderingAttr(1);
    value.SetShowAttr(1);
    ASSERT_EQ(S_OK, Set(c.owner, value, c.type, c.geomType));
    KVOVisPropertiesValues read;
    // If the value is not inherited, the object still answers, but with the standard value.
    EXPECT_EQ(c.inherited ? S_OK : KVO_VIS_STANDARD_VALUE_ONLY, Read(c.object, c.type, c.geomType, read));
    KVOIVisProperties_var owner(c.owner);
    // Undoes the row, so that the next one starts without any value set. The read after it then
    // shows that an inherited value really came from the owner and was not copied into the object.
    ASSERT_EQ(S_OK, owner->ResetPropertiesAtt(c.type, c.geomType, 0, 0));
    EXPECT_EQ(KVO_VIS_STANDARD_VALUE_ONLY, Read(c.object, c.type, c.geomType, read));
  }
  // A layer set on the inner body goes to the top body, which owns it.
  KVOVisPropertiesValues layer;
  layer.SetLayer(9);
  ASSERT_EQ(S_OK, Set(m.innerBody, layer, KVOVPLayer, KVOVPGlobalType));
  auto* top = PropertiesOf<KVOEToolVisProperties>(m.body);
  KVOVisPropertiesValues local;
  // Asks only for what the top body itself holds, so finding 9 here proves that the write was
  // passed up and not kept on the inner body.
  EXPECT_EQ(S_OK, top->GetLocalPropertiesAtt(local, KVOVPLayer, KVOVPGlobalType, 0, 0));
  int value = 0;
  local.GetLayer(value);
  EXPECT_EQ(9, value);
}

TEST(KVOBodyVisProperties, PartHasOnlyGlobalAndAssemblyProperties) {
  KVOPropertiesTestPart m;
  auto* part = PropertiesOf<KVOEPartVisProperties>(m.part);
  ASSERT_NE(nullptr, part);
  for (int g = 0; g < KVOVPGeomTypeCount; ++g) {
    int geomType = g;
    // Of the geometry types only the global one, 0, and the assembly one, 5, exist for a part.
    EXPECT_EQ(g == 0 || g == 5 ? S_OK : E_FAIL, part->IsGeomTypeDefined(geomType)) << g;
  }
  KVOPathElement path(m.part);
  struct Sub {
    KVOVisPropertyType type;
    HRESULT code;
  };
  for (Sub s : {Sub{KVOVPOpacity, S_OK}, Sub{KVOVPAsmLevel, S_OK}, Sub{KVOVPColor, E_FAIL},
                Sub{KVOVPLayer, E_FAIL}}) {
    int geomType = 0;
    // The index must come back as 0 even when the call is refused, so it starts at another value.
    unsigned index = 4;
    EXPECT_EQ(s.code, part->GetSubTypeFromPath(path, s.type, geomType, index)) << s.type;
    EXPECT_EQ(0u, index);
    if (s.code == S_OK) {
      // The properties that a part accepts here, opacity and assembly level, both lead to the
      // assembly type.
      EXPECT_EQ(KVOVPAsm, geomType);
    }
  }
  struct Defined {
    int geomType;
    KVOVisPropertyType type;
    HRESULT code;
  };
  // Opacity is defined for type 5 but not for 0, and a colour for neither 1 nor 5. Show is
  // accepted for type 1 although the part has no such geometry type, so this answer does not
  // follow from IsGeomTypeDefined.
  const Defined defined[] = {{5, KVOVPOpacity, S_OK}, {5, KVOVPAsmLevel, S_OK},  {0, KVOVPLayer, S_OK},
                             {1, KVOVPShow, S_OK},    {0, KVOVPOpacity, E_FAIL}, {1, KVOVPColor, E_FAIL},
                             {5, KVOVPColor, E_FAIL}};
  for (const Defined& d : defined)
    EXPECT_EQ(d.code, part->IsPropertyDefined(d.geomType, d.type)) << d.geomType << " " << d.type;
}

TEST(KVOBodyVisProperties, MechanicalElementsHaveNoGeometryType) {
  KVOPropertiesTestPart m;
  // A feature that is no 3D geometry (shape features are), and a set that is no body.
  KVOSpecFeature* behaviour = m.builder.Add(m.body, "Behaviour", "Behaviour.1");
  KVOSpecFeature* toolBox = m.builder.Add(m.part, "ToolBox", "ToolBox.1");
  // Both are refused every geometry type, yet storing a mesh colour on them works: the store does
  // not ask IsGeomTypeDefined first.
  for (KVOSpecFeature* f : {behaviour, toolBox}) {
    SCOPED_TRACE(f->GetAlias().str());
    auto* element = PropertiesOf<KVOEMechanicalElementVisProperties>(f);
    ASSERT_NE(nullptr, element);
    for (int g = 0; g < KVOVPGeomTypeCount; ++g) {
      int geomType = g;
      EXPECT_EQ(E_FAIL, element->IsGeomTypeDefined(geomType)) << g;
    }
    // The basic properties still store and read.
    ASSERT_EQ(S_OK, Set(f, Colour(4, 5, 6), KVOVPColor, KVOVPMesh));
    KVOVisPropertiesValues v;
    EXPECT_EQ(S_OK, Read(f, KVOVPColor, KVOVPMesh, v));
    EXPECT_EQ("4,5,6", ColourText(v));
  }
}

TEST(KVOBodyVisProperties, SetPropertiesSurviveSaveAndLoad) {
  const std::string path = KVOTestTempDir() + "/VisProperties.KVOPart";
  {
    KVOPropertiesTestPart m;
    ASSERT_EQ(S_OK, Set(m.point, Colour(11, 22, 33), KVOVPColor, KVOVPPoint));
    // The set gets another point colour than the point in it, so a loaded point that lost its own
    // value could not pass by reading this one.
    ASSERT_EQ(S_OK, Set(m.set, Colour(44, 55, 66), KVOVPColor, KVOVPPoint));
    KVOVisPropertiesValues all;
    all.SetColor(1, 2, 3, 0);
    all.SetOpacity(128, 0);
    // One call stores both the colour and the opacity; the properties left unset in all are not
    // touched on reading back below.
    ASSERT_EQ(S_OK, Set(m.body, all, KVOVPAllPropertyType, KVOVPMesh));
    KVOVisPropertiesValues global;
    global.SetLayer(1023);
    global.SetShowAttr(1);
    // Zero is stored on purpose: after the load it must still count as a value that was set, with
    // S_OK as the result.
    global.SetPickAttr(0);
    global.SetLowIntAttr(1);
    global.SetRenderingAttr(2);
    ASSERT_EQ(S_OK, Set(m.set, global, KVOVPAllPropertyType, KVOVPGlobalType));
    // Set and then reset: nothing of it may come back.
    ASSERT_EQ(S_OK, Set(m.line, Colour(9, 9, 9), KVOVPColor, KVOVPLine));
    KVOIVisProperties_var line(m.line);
    // The reset has to reach the file as well, which is checked on Line1 at the end.
    ASSERT_EQ(S_OK, line->ResetPropertiesAtt(KVOVPColor, KVOVPLine, 0, 0));
    std::string error;
    // Written before the block ends, because the part and its document go with it; what follows
    // can only come from the file.
    ASSERT_EQ(S_OK, KVODocumentWriter::WriteFile(*m.builder.Document(), path, error)) << error;
  }
  KVODocument* loaded = nullptr;
  std::string error;
  ASSERT_EQ(S_OK, KVODocumentReader::ReadFile(path, &loaded, error)) << error;
  // This constructor takes a reference of its own, so the one from ReadFile is released on the
  // next line. With Attach that release would be one too many.
  KVOClassHandle<KVODocument> document(loaded);
  loaded->Release();

  // Asked first for its owner, the loaded point knows it holds its own colour.
  KVOIVisProperties_var owner;
  // GetOwner hands out a reference, which Attach takes over. A null owner means that the point
  // holds the colour itself.
  owner.Attach(
      PropertiesOf<KVOEGeom3DVisProperties>(Named(loaded, "Point1"))->GetOwner(KVOVPColor, KVOVPPoint));
  EXPECT_FALSE(owner);
  KVOVisPropertiesValues v;
  EXPECT_EQ(S_OK, Read(Named(loaded, "Point1"), KVOVPColor, KVOVPPoint, v));
  EXPECT_EQ("11,22,33", ColourText(v));
  KVOVisPropertiesValues mesh;
  // Reading all properties at once has to bring back the colour and the opacity together.
  EXPECT_EQ(S_OK, Read(Named(loaded, "PartBody"), KVOVPAllPropertyType, KVOVPMesh, mesh));
  EXPECT_EQ("1,2,3", ColourText(mesh));
  unsigned opacity = 0;
  mesh.GetOpacity(opacity);
  EXPECT_EQ(128u, opacity);
  struct Global {
    KVOVisPropertyType type;
    int value;
  };
  // The five values were stored by a single call but are read one by one, so a lost property is
  // named in the failure.
  for (Global g : {Global{KVOVPLayer, 1023}, Global{KVOVPShow, 1}, Global{KVOVPPick, 0},
                   Global{KVOVPLowInt, 1}, Global{KVOVPRendering, 2}}) {
    KVOVisPropertiesValues read;
    EXPECT_EQ(S_OK, Read(Named(loaded, "Set"), g.type, KVOVPGlobalType, read)) << g.type;
    // Holds just the one value of this row, so equality also shows that the read brought no other
    // property with it.
    KVOVisPropertiesValues expected;
    switch (g.type) {
      case KVOVPLayer:
        expected.SetLayer(g.value);
        break;
      case KVOVPShow:
        expected.SetShowAttr(g.value);
        break;
      case KVOVPPick:
        expected.SetPickAttr(g.value);
        break;
      case KVOVPLowInt:
        expected.SetLowIntAttr(g.value);
        break;
      // Only rendering is left for this branch; a new row with another property needs a case of
      // its own.
      default:
        expected.SetRenderingAttr(g.value);
        break;
    }
    EXPECT_TRUE(read == expected) << g.type;
  }
  // The line's own colour was reset before the save: it reads nothing of its own.
  KVOVisPropertiesValues reset;
  // Asks for the line's local value, so that nothing an owner might give can hide a colour that
  // came back from the file.
  EXPECT_EQ(KVO_VIS_STANDARD_VALUE_ONLY, PropertiesOf<KVOEMechFeatVisProperties>(Named(loaded, "Line1"))
                                             ->GetLocalPropertiesAtt(reset, KVOVPColor, KVOVPLine, 0, 0));
}

TEST(KVOBodyVisProperties, HostTopicsPrintAndSetProperties) {
  KVOPropertiesTestPart m;
  KVODocument* doc = m.builder.Document();
  std::string out, error;
  ASSERT_EQ(0, Report(doc, "props", {"Point1"}, out, error)) << error;
  // The number in brackets is the result of the read: 0x40203 while the value is the standard one,
  // and 0 once it has been set, as the later checks on the same point show.
  EXPECT_NE(std::string::npos, out.find("point color = 210 210 255  (0x40203)")) << out;
  EXPECT_NE(std::string::npos, out.find("global show = 0  (0x40203)")) << out;
  // A point has no mesh.
  EXPECT_EQ(std::string::npos, out.find("mesh")) << out;

  // A pad is solid geometry: a mesh with the solid standard colour, nothing of a point.
  m.builder.Pad(m.body, "Pad1", nullptr);
  ASSERT_EQ(0, Report(doc, "props", {"Pad1"}, out, error)) << error;
  EXPECT_NE(std::string::npos, out.find("mesh color = 210 210 255  (0x40203)")) << out;
  EXPECT_NE(std::string::npos, out.find("mesh opacity = 255  (0x40203)")) << out;
  EXPECT_EQ(std::string::npos, out.find("point")) << out;
  ASSERT_EQ(0, Report(doc, "setprop", {"Pad1", "color", "1", "2", "3"}, out, error)) << error;
  // No geometry type was given, so the topic works it out from the feature: mesh for a pad, point
  // for a point.
  EXPECT_EQ("Pad1: mesh color set\n", out);

  ASSERT_EQ(0, Report(doc, "setprop", {"Point1", "color", "255", "0", "0"}, out, error)) << error;
  EXPECT_EQ("Point1: point color set\n", out);
  // The part after the colon names the geometry type outright, here the global one.
  ASSERT_EQ(0, Report(doc, "setprop", {"Point1", "show:global", "1"}, out, error)) << error;
  ASSERT_EQ(0, Report(doc, "props", {"Point1"}, out, error)) << error;
  EXPECT_NE(std::string::npos, out.find("point color = 255 0 0  (0)")) << out;
  EXPECT_NE(std::string::npos, out.find("global show = 1  (0)")) << out;

  struct Bad {
    const char* topic;
    std::vector<std::string> args;
    // Only a piece of the message, looked for anywhere in the text.
    const char* error;
  };
  // A colour needs three numbers, each from 0 to 255, so 300 is refused. Opacity with one valid
  // number still fails on Point1, because a point gives no geometry type for it and none was
  // named.
  const Bad bad[] = {
      {"props", {}, "usage: props FEATURE"},
      {"props", {"Nothing"}, "no feature called 'Nothing'"},
      {"setprop", {"Point1", "color"}, "usage: setprop"},
      {"setprop", {"Point1", "color", "1"}, "color takes 3 number(s)"},
      {"setprop", {"Point1", "glow", "1"}, "unknown property 'glow'"},
      {"setprop", {"Point1", "color", "1", "2", "300"}, "'300' is not a whole number from 0 to 255"},
      {"setprop", {"Point1", "opacity", "1", "2"}, "opacity takes 1 number(s)"},
      {"setprop", {"Point1", "color:nowhere", "1", "2", "3"}, "unknown geometry type 'nowhere'"},
      {"setprop", {"Point1", "opacity", "100"}, "gives no geometry type for opacity"},
      {"setprop", {"Nothing", "pick", "1"}, "no feature called 'Nothing'"},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.error);
    // Without this a message left by the row before could satisfy the search.
    error.clear();
    // A refused request returns 1, where a topic that ran returns 0.
    EXPECT_EQ(1, Report(doc, b.topic, b.args, out, error));
    EXPECT_NE(std::string::npos, error.find(b.error)) << error;
  }
}
