// Vis properties of 3D geometry: classification, the temporary owner, the cloud-body standard and the
// property-owner search on a small built part.
#include <gtest/gtest.h>

#include "KVOEGeom3DTemporaryOwner.h"
#include "KVOEGeom3DVisProperties.h"
#include "KVOExtIGeomNotifier.h"
#include "KVOGofColorOnNodeServices.h"
#include "KVOIQXNotifier.h"
#include "KVOPathElement.h"
#include "KVOPropertiesTestModel.h"
#include "KVOQXServicesForVisu.h"
#include "KVOWoxVisPropPeers.h"

namespace {
using Kind = KVOEGeom3DVisProperties::Kind;

KVOEGeom3DVisProperties* Geom(KVOBaseUnknown* object) {
  return PropertiesOf<KVOEGeom3DVisProperties>(object);
}

HRESULT Read(KVOBaseUnknown* object, KVOVisPropertyType type, int geomType, KVOVisPropertiesValues& values) {
  KVOIVisProperties_var p(object);
  return p ? p->GetPropertiesAtt(values, type, geomType, 0, 0) : E_NOINTERFACE;
}

std::pair<HRESULT, std::string> ReadColour(KVOBaseUnknown* object, int geomType) {
  KVOVisPropertiesValues v;
  HRESULT hr = Read(object, KVOVPColor, geomType, v);
  return {hr, ColourText(v)};
}

HRESULT Set(KVOBaseUnknown* object, KVOVisPropertiesValues values, KVOVisPropertyType type, int geomType) {
  KVOIVisProperties_var p(object);
  return p->SetPropertiesAtt(values, type, geomType, 0, 0);
}

HRESULT Reset(KVOBaseUnknown* object, KVOVisPropertyType type, int geomType) {
  KVOIVisProperties_var p(object);
  return p->ResetPropertiesAtt(type, geomType, 0, 0);
}

// Restores the neutral peers whatever the test did.
struct PeersGuard {
  ~PeersGuard() { KVOWoxVisPropPeers::Reset(); }
};
}  // namespace

TEST(KVOGeomVisProperties, ClassificationDecidesGeometryTypesSubTypesStandardsAndEntries) {
  KVOPropertiesTestPart m;
  // Shape features and boolean operations are 3D geometry of the solid kind.
  KVOSpecFeature* pad = m.builder.Pad(m.body, "Pad1", nullptr);
  KVOSpecFeature* pocket = m.builder.Pocket(m.body, "Pocket1", nullptr);
  KVOSpecFeature* add = m.builder.Boolean(m.body, "Add", "Add1", m.builder.Body("Body3"));
  // A join of a plane and a line: a surface with wires, which only the mixed-body test recognises.
  KVOSpecFeature* join = m.builder.Add(m.set, "HYXGeom", "Join1");
  join->AppendFeatureAttr("Inputs", m.plane);
  join->AppendFeatureAttr("Inputs", m.line);
  m.part->Update();
  struct Case {
    KVOSpecFeature* object;
    int kind;
    std::vector<int> geomTypes;  // defined besides 0
    // Sub-type of colour, opacity, point symbol, line type, line width; -1 refused.
    int subTypes[5];
    const char* meshColour;  // standard colour on the mesh
    const char* entry;       // graphic-standard entry, or null
  };
  const Case cases[] = {
      {m.point, Kind::Point, {4}, {4, -1, 4, -1, -1}, "243,254,177", "Point"},
      {m.line, Kind::Line, {3}, {3, -1, -1, 3, 3}, "243,254,177", "Line"},
      {m.plane, Kind::Plane, {3}, {3, -1, -1, 3, 3}, "243,254,177", "Plane"},
      {join, Kind::Surface, {1, 2}, {1, 1, -1, 2, 2}, "243,254,177", "Surface"},
      {m.special, Kind::SpecialShape, {1, 2}, {1, 1, -1, 2, 2}, "176,140,185", nullptr},
      {m.solid, Kind::Solid, {1}, {1, 1, -1, -1, -1}, "210,210,255", nullptr},
      {pad, Kind::Solid, {1}, {1, 1, -1, -1, -1}, "210,210,255", nullptr},
      {pocket, Kind::Solid, {1}, {1, 1, -1, -1, -1}, "210,210,255", nullptr},
      {add, Kind::Solid, {1}, {1, 1, -1, -1, -1}, "210,210,255", nullptr},
      {m.cloud, Kind::CloudOfPoints, {4}, {4, -1, 4, -1, -1}, "243,254,177", nullptr},
      {m.cloudBody, Kind::CloudBody, {1, 2, 4}, {1, 1, 4, 2, 2}, "190,155,105", nullptr},
      // A shape that no test refines stays undetermined: no geometry type but the global one.
      {m.law, Kind::Undetermined, {}, {-1, -1, -1, -1, -1}, "243,254,177", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object->GetAlias().str());
    KVOEGeom3DVisProperties* g = Geom(c.object);
    ASSERT_NE(nullptr, g);
    for (int geomType = 0; geomType < KVOVPGeomTypeCount; ++geomType) {
      int asked = geomType;
      bool defined =
          geomType == 0 || std::find(c.geomTypes.begin(), c.geomTypes.end(), geomType) != c.geomTypes.end();
      EXPECT_EQ(defined ? S_OK : E_FAIL, g->IsGeomTypeDefined(asked)) << "geometry type " << geomType;
    }
    EXPECT_EQ(c.kind, g->GetElementKind());
    KVOPathElement path(c.object);
    for (int t = 0; t < 5; ++t) {
      int geomType = -7;
      unsigned index = 9;
      HRESULT hr = g->GetSubTypeFromPath(path, static_cast<KVOVisPropertyType>(t), geomType, index);
      EXPECT_EQ(0u, index);
      if (c.subTypes[t] < 0) {
        EXPECT_EQ(E_FAIL, hr) << "property " << t;
      } else {
        EXPECT_EQ(S_OK, hr) << "property " << t;
        EXPECT_EQ(c.subTypes[t], geomType) << "property " << t;
      }
    }
    int geomType = 0;
    unsigned index = 0;
    EXPECT_EQ(E_FAIL, g->GetSubTypeFromPath(path, KVOVPLayer, geomType, index));
    KVOVisPropertiesValues standard;
    EXPECT_EQ(KVO_VIS_STANDARD_VALUE_ONLY, g->GetStandardProperties(standard, KVOVPColor, KVOVPMesh));
    EXPECT_EQ(c.meshColour, ColourText(standard));
    char* name = reinterpret_cast<char*>(1);
    EXPECT_EQ(c.entry ? 1 : 0, g->GetStandardPropertiesToApply(name));
    if (c.entry) {
      ASSERT_NE(nullptr, name);
      EXPECT_STREQ(c.entry, name);
      delete[] name;
    } else {
      EXPECT_EQ(nullptr, name);
    }
    // Rendering is always defined on 3D geometry; other properties only once held.
    EXPECT_EQ(S_OK, g->IsPropertyDefined(KVOVPGlobalType, KVOVPRendering));
    EXPECT_EQ(E_FAIL, g->IsPropertyDefined(KVOVPGlobalType, KVOVPPick));
  }
}

TEST(KVOGeomVisProperties, ShapeUnderConstructionStaysUnrefinedUntilAChangeIsReported) {
  KVOPropertiesTestPart m;
  KVOIQXNotifier_var notifier(m.point);
  auto* geometry = KVOImplAs<KVOExtIGeomNotifier>(notifier.get());
  ASSERT_NE(nullptr, geometry);
  geometry->SetUnderConstruction(1);
  KVOEGeom3DVisProperties* g = Geom(m.point);
  EXPECT_EQ(S_OK, g->FindAndSetGeomEltType());
  EXPECT_EQ(Kind::Shape, g->GetElementKind());
  // Asked again while still under construction: the kind cannot be found.
  EXPECT_EQ(E_FAIL, g->FindAndSetGeomEltType());
  int geomType = KVOVPPoint;
  EXPECT_EQ(E_FAIL, g->IsGeomTypeDefined(geomType));
  geomType = KVOVPGlobalType;
  EXPECT_EQ(S_OK, g->IsGeomTypeDefined(geomType));
  // A reported change refines even during construction.
  g->IChangeGeomEltType();
  EXPECT_EQ(S_OK, g->FindAndSetGeomEltType());
  EXPECT_EQ(Kind::Point, g->GetElementKind());
  // Once built, an unrefined shape is refined at its next classification.
  geometry->SetUnderConstruction(0);
  KVOEGeom3DVisProperties* line = Geom(m.line);
  geometry = KVOImplAs<KVOExtIGeomNotifier>(KVOIQXNotifier_var(m.line).get());
  geometry->SetUnderConstruction(1);
  EXPECT_EQ(S_OK, line->FindAndSetGeomEltType());
  geometry->SetUnderConstruction(0);
  EXPECT_EQ(S_OK, line->FindAndSetGeomEltType());
  EXPECT_EQ(Kind::Line, line->GetElementKind());
}

TEST(KVOGeomVisProperties, TemporaryOwnerPreviewsOverTheOwnValueUntilReset) {
  KVOPropertiesTestPart m;
  KVOEGeom3DVisProperties* g = Geom(m.point);
  KVOIVisProperties* owner = reinterpret_cast<KVOIVisProperties*>(1);
  EXPECT_EQ(E_FAIL, g->GetTemporaryOwner(owner, 0));
  EXPECT_EQ(nullptr, owner);
  EXPECT_EQ(E_FAIL, g->ResetTemporaryOwner());

  ASSERT_EQ(S_OK, Set(m.point, Colour(0, 0, 255), KVOVPColor, KVOVPPoint));
  ASSERT_EQ(S_OK, g->GetTemporaryOwner(owner, 1));
  ASSERT_NE(nullptr, owner);
  EXPECT_NE(nullptr, KVOImplAs<KVOEGeom3DTemporaryOwner>(owner));
  KVOVisPropertiesValues red = Colour(255, 0, 0);
  ASSERT_EQ(S_OK, owner->SetPropertiesAtt(red, KVOVPColor, KVOVPPoint, 0, 0));
  // A second request gives the same owner.
  KVOIVisProperties* again = nullptr;
  ASSERT_EQ(S_OK, g->GetTemporaryOwner(again, 0));
  EXPECT_EQ(owner, again);
  again->Release();
  // The temporary owner is also a property set.
  KVOIProperty_var property(owner);
  EXPECT_TRUE(property);
  owner->Release();

  EXPECT_EQ(std::make_pair(S_OK, std::string("255,0,0")), ReadColour(m.point, KVOVPPoint));
  // What the temporary owner does not hold passes through it.
  KVOVisPropertiesValues symbol;
  EXPECT_EQ(KVO_VIS_STANDARD_VALUE_ONLY, Read(m.point, KVOVPSymbol, KVOVPPoint, symbol));
  // Once forgotten, the element reads its own value again, and remembers it at its next read.
  g->ForgetTemporaryOwner();
  KVOVisPropertiesValues local;
  EXPECT_EQ(S_OK, g->GetLocalPropertiesAtt(local, KVOVPColor, KVOVPPoint, 0, 0));
  EXPECT_EQ("0,0,255", ColourText(local));
  EXPECT_EQ(std::make_pair(S_OK, std::string("255,0,0")), ReadColour(m.point, KVOVPPoint));

  EXPECT_EQ(S_OK, g->ResetTemporaryOwner());
  EXPECT_EQ(std::make_pair(S_OK, std::string("0,0,255")), ReadColour(m.point, KVOVPPoint));
  EXPECT_EQ(E_FAIL, g->ResetTemporaryOwner());
}

TEST(KVOGeomVisProperties, CloudBodyStandardIsTheBuiltInValueOrAParentColour) {
  KVOPropertiesTestPart m;
  KVOEGeom3DVisProperties* g = Geom(m.cloudBody);
  struct Case {
    int type, geomType;
    const char* colour;
    int number;  // symbol, line type or width; -1 for a colour
  };
  const Case builtIn[] = {
      {KVOVPColor, KVOVPMesh, "190,155,105", -1}, {KVOVPColor, KVOVPEdge, "0,255,255", -1},
      {KVOVPColor, KVOVPLine, "0,255,255", -1},   {KVOVPColor, KVOVPPoint, "0,255,0", -1},
      {KVOVPSymbol, KVOVPPoint, "none", 9},       {KVOVPLineType, KVOVPEdge, "none", 1},
      {KVOVPWidth, KVOVPLine, "none", 1}};
  for (const Case& c : builtIn) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " on " + std::to_string(c.geomType));
    KVOVisPropertiesValues v;
    // Only the built-in value: a standard value only.
    EXPECT_EQ(KVO_VIS_STANDARD_VALUE_ONLY,
              g->GetStandardProperties(v, static_cast<KVOVisPropertyType>(c.type), c.geomType));
    EXPECT_EQ(c.colour, ColourText(v));
    if (c.number >= 0) {
      int n = -1;
      if (c.type == KVOVPSymbol) v.GetSymbol(n);
      if (c.type == KVOVPLineType) v.GetLineType(n);
      if (c.type == KVOVPWidth) v.GetWidth(n);
      EXPECT_EQ(c.number, n);
    }
  }
  // Other combinations are the platform's standard.
  KVOVisPropertiesValues v;
  EXPECT_EQ(S_OK, g->GetStandardProperties(v, KVOVPOpacity, KVOVPMesh));

  // A parent holding the colour gives it, and it is a real value, not a standard one.
  ASSERT_EQ(S_OK, Set(m.set, Colour(1, 2, 3), KVOVPColor, KVOVPMesh));
  KVOVisPropertiesValues fromParent;
  EXPECT_EQ(S_OK, g->GetStandardProperties(fromParent, KVOVPColor, KVOVPMesh));
  EXPECT_EQ("1,2,3", ColourText(fromParent));
  ASSERT_EQ(S_OK, Reset(m.set, KVOVPColor, KVOVPMesh));
  KVOVisPropertiesValues after;
  EXPECT_EQ(KVO_VIS_STANDARD_VALUE_ONLY, g->GetStandardProperties(after, KVOVPColor, KVOVPMesh));
  EXPECT_EQ("190,155,105", ColourText(after));
}

// Who owns each property of each kind of element, read as: the value set on the candidate owner comes
// back through the element (0), or the element keeps the standard (0x40203).
TEST(KVOGeomVisProperties, OwnerSearchOnTheBuiltPart) {
  KVOPropertiesTestPart m;
  KVOSpecFeature* pad = m.builder.Pad(m.body, "Pad1", nullptr);
  KVOSpecFeature* operand = m.builder.Body("Body3");
  KVOSpecFeature* add = m.builder.Boolean(m.body, "Add", "Add1", operand);
  struct Case {
    const char* label;
    KVOSpecFeature* element;
    KVOSpecFeature* owner;  // where the value is set
    KVOVisPropertyType type;
    int geomType;
    bool inherited;
  };
  const Case cases[] = {
      {"point colour from its set", m.point, m.set, KVOVPColor, KVOVPPoint, true},
      {"line width from its set", m.line, m.set, KVOVPWidth, KVOVPLine, true},
      {"point layer from the top set", m.point, m.set, KVOVPLayer, KVOVPGlobalType, true},
      {"special shape colour stays its own", m.special, m.set, KVOVPColor, KVOVPMesh, false},
      {"special shape rendering from the top set", m.special, m.set, KVOVPRendering, KVOVPGlobalType, true},
      {"solid colour from its body", m.solid, m.body, KVOVPColor, KVOVPMesh, true},
      {"solid rendering from its body", m.solid, m.body, KVOVPRendering, KVOVPGlobalType, true},
      // Without the new layer mode, the layer of an element in a solid body is its own.
      {"solid layer stays its own", m.solid, m.body, KVOVPLayer, KVOVPGlobalType, false},
      {"pad colour from its body", pad, m.body, KVOVPColor, KVOVPMesh, true},
      {"pad rendering from its body", pad, m.body, KVOVPRendering, KVOVPGlobalType, true},
      {"pad layer stays its own", pad, m.body, KVOVPLayer, KVOVPGlobalType, false},
      // A boolean operation shows the body it operates: that body owns its colour, and the top body
      // under the part, the operand's root tool, its rendering.
      {"boolean colour from its operand", add, operand, KVOVPColor, KVOVPMesh, true},
      {"boolean rendering from the top body", add, m.body, KVOVPRendering, KVOVPGlobalType, true},
      // Show, pick and low intensity are never inherited through the tree.
      {"point show stays its own", m.point, m.set, KVOVPShow, KVOVPGlobalType, false},
      {"point pick stays its own", m.point, m.set, KVOVPPick, KVOVPGlobalType, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    KVOVisPropertiesValues value;
    value.SetColor(7, 8, 9, 0);
    value.SetWidth(4);
    value.SetLayer(12);
    value.SetRenderingAttr(2);
    value.SetShowAttr(1);
    value.SetPickAttr(0);
    ASSERT_EQ(S_OK, Set(c.owner, value, c.type, c.geomType));
    KVOVisPropertiesValues read;
    EXPECT_EQ(c.inherited ? S_OK : KVO_VIS_STANDARD_VALUE_ONLY, Read(c.element, c.type, c.geomType, read));
    if (c.inherited) {
      KVOVisPropertiesValues expected;
      expected.CopyProperty(value, c.type);
      EXPECT_TRUE(read == expected);
    }
    KVOIVisProperties_var found;
    found.Attach(Geom(c.element)->GetOwner(c.type, c.geomType));
    EXPECT_EQ(c.inherited, found && found->IsEqual(KVOIVisProperties_var(c.owner)));
    // The reset restores exactly what the element read before.
    ASSERT_EQ(S_OK, Reset(c.owner, c.type, c.geomType));
    EXPECT_EQ(KVO_VIS_STANDARD_VALUE_ONLY, Read(c.element, c.type, c.geomType, read));
  }
}

TEST(KVOGeomVisProperties, WhatABooleanOperationIsGivenLandsOnItsOperand) {
  KVOPropertiesTestPart m;
  KVOSpecFeature* operand = m.builder.Body("Body3");
  KVOSpecFeature* add = m.builder.Boolean(m.body, "Add", "Add1", operand);
  auto local = [](KVOSpecFeature* f) {
    KVOVisPropertiesValues v;
    HRESULT hr =
        PropertiesOf<KVOEMechFeatVisProperties>(f)->GetLocalPropertiesAtt(v, KVOVPColor, KVOVPMesh, 0, 0);
    return std::make_pair(hr, ColourText(v));
  };
  ASSERT_EQ(S_OK, Set(add, Colour(1, 2, 3), KVOVPColor, KVOVPMesh));
  EXPECT_EQ(std::make_pair(S_OK, std::string("1,2,3")), local(operand));
  EXPECT_NE(S_OK, local(add).first);
  EXPECT_EQ(std::make_pair(S_OK, std::string("1,2,3")), ReadColour(add, KVOVPMesh));
  ASSERT_EQ(S_OK, Reset(add, KVOVPColor, KVOVPMesh));
  EXPECT_NE(S_OK, local(operand).first);
  EXPECT_EQ(KVO_VIS_STANDARD_VALUE_ONLY, ReadColour(add, KVOVPMesh).first);
}

TEST(KVOGeomVisProperties, OwnValueStopsTheInheritanceAndItsResetRestoresIt) {
  KVOPropertiesTestPart m;
  ASSERT_EQ(S_OK, Set(m.set, Colour(10, 20, 30), KVOVPColor, KVOVPPoint));
  EXPECT_EQ(std::make_pair(S_OK, std::string("10,20,30")), ReadColour(m.point, KVOVPPoint));
  // Setting on the element: a set looks for no owner, so the value stays on the point.
  ASSERT_EQ(S_OK, Set(m.point, Colour(1, 1, 1), KVOVPColor, KVOVPPoint));
  EXPECT_EQ(std::make_pair(S_OK, std::string("1,1,1")), ReadColour(m.point, KVOVPPoint));
  EXPECT_EQ(std::make_pair(S_OK, std::string("10,20,30")), ReadColour(m.set, KVOVPPoint));
  ASSERT_EQ(S_OK, Reset(m.point, KVOVPColor, KVOVPPoint));
  EXPECT_EQ(std::make_pair(S_OK, std::string("10,20,30")), ReadColour(m.point, KVOVPPoint));
  ASSERT_EQ(S_OK, Reset(m.set, KVOVPColor, KVOVPPoint));
  EXPECT_EQ(std::make_pair(KVO_VIS_STANDARD_VALUE_ONLY, std::string("210,210,255")),
            ReadColour(m.point, KVOVPPoint));
}

TEST(KVOGeomVisProperties, NoOwnerWhereTheVisualisationRulesForbidTheLookup) {
  KVOPropertiesTestPart m;
  ASSERT_EQ(S_OK, Set(m.set, Colour(10, 20, 30), KVOVPColor, KVOVPPoint));
  ASSERT_EQ(S_OK, Set(m.body, Colour(40, 50, 60), KVOVPColor, KVOVPMesh));
  // Without propagation from the root body, a set and a body that no boolean operates are not owners.
  KVOQXServicesForVisu::SetPropagationFromRootBody(0);
  EXPECT_EQ(KVO_VIS_STANDARD_VALUE_ONLY, ReadColour(m.point, KVOVPPoint).first);
  EXPECT_EQ(KVO_VIS_STANDARD_VALUE_ONLY, ReadColour(m.solid, KVOVPMesh).first);
  KVOQXServicesForVisu::SetPropagationFromRootBody(1);
  EXPECT_EQ(std::make_pair(S_OK, std::string("10,20,30")), ReadColour(m.point, KVOVPPoint));
  EXPECT_EQ(std::make_pair(S_OK, std::string("40,50,60")), ReadColour(m.solid, KVOVPMesh));
}

TEST(KVOGeomVisProperties, LinearBodyIsAskedForWhatItOwns) {
  PeersGuard guard;
  KVOPropertiesTestPart m;
  struct Call {
    KVOBaseUnknown* element;
    int flag;
  };
  static std::vector<Call> calls;
  static KVOBaseUnknown* designated = nullptr;
  static bool refuse = false;
  designated = m.innerBody;
  KVOWoxVisPropPeers::getOwnerForVisProperties = [](KVOBaseUnknown* e, KVOBaseUnknown_var& owner, int flag) {
    calls.push_back({e, flag});
    owner = refuse ? nullptr : designated;
    return refuse ? E_FAIL : S_OK;
  };
  struct Case {
    const char* label;
    KVOSpecFeature* element;
    bool inLinearBody;
    KVOVisPropertyType type;
    int geomType;
    int flag;  // -1: not asked
  };
  const Case cases[] = {
      {"surface colour in a linear body", m.point, true, KVOVPColor, KVOVPPoint, 0},
      {"surface show in a linear body", m.point, true, KVOVPShow, KVOVPGlobalType, 0},
      {"solid show in a linear body", m.solid, true, KVOVPShow, KVOVPGlobalType, 1},
      {"solid layer in a linear body", m.solid, true, KVOVPLayer, KVOVPGlobalType, 1},
      {"solid colour in a linear body", m.solid, true, KVOVPColor, KVOVPMesh, -1},
      {"solid pick outside", m.solid, false, KVOVPPick, KVOVPGlobalType, 1},
      {"solid layer outside", m.solid, false, KVOVPLayer, KVOVPGlobalType, -1},
      {"surface show outside", m.point, false, KVOVPShow, KVOVPGlobalType, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    KVOEGeom3DVisProperties* g = Geom(c.element);
    KVOVisPropertiesValues ignored;
    Read(c.element, KVOVPRendering, KVOVPGlobalType, ignored);  // membership is known from here on
    g->BelongsToLinearBody(c.inLinearBody ? 1 : 0);
    calls.clear();
    KVOIVisProperties_var owner;
    owner.Attach(g->GetOwner(c.type, c.geomType));
    if (c.flag < 0) {
      EXPECT_TRUE(calls.empty());
      EXPECT_FALSE(owner && owner->IsEqual(KVOIVisProperties_var(m.innerBody)));
    } else {
      ASSERT_EQ(1u, calls.size());
      EXPECT_EQ(c.element, calls[0].element);
      EXPECT_EQ(c.flag, calls[0].flag);
      EXPECT_TRUE(owner && owner->IsEqual(KVOIVisProperties_var(m.innerBody)));
    }
  }
  // A refusal without another owner stores nothing and fails the set and the reset.
  refuse = true;
  Geom(m.solid)->BelongsToLinearBody(1);
  KVOVisPropertiesValues hidden;
  hidden.SetShowAttr(1);
  EXPECT_EQ(E_FAIL, Set(m.solid, hidden, KVOVPShow, KVOVPGlobalType));
  EXPECT_EQ(E_FAIL, Reset(m.solid, KVOVPShow, KVOVPGlobalType));
  KVOVisPropertiesValues read;
  EXPECT_EQ(KVO_VIS_STANDARD_VALUE_ONLY, Read(m.solid, KVOVPShow, KVOVPGlobalType, read));
  refuse = false;
  // A set through the linear body lands on the owner it designates.
  ASSERT_EQ(S_OK, Set(m.solid, hidden, KVOVPShow, KVOVPGlobalType));
  KVOVisPropertiesValues onOwner;
  KVOIVisProperties_var ownerProperties(m.innerBody);
  auto* tool = KVOImplAs<KVOEMechFeatVisProperties>(ownerProperties.get());
  ASSERT_NE(nullptr, tool);
  EXPECT_EQ(S_OK, tool->GetLocalPropertiesAtt(onOwner, KVOVPShow, KVOVPGlobalType, 0, 0));
}

// With colours held on the modeler's nodes, an element takes its colour from a parent only when that
// parent holds a mesh colour itself.
TEST(KVOGeomVisProperties, ColoursOnNodesDecideTheColourOwner) {
  KVOPropertiesTestPart m;
  KVOSpecFeature* pointInBody = m.builder.Add(m.body, "GSMPoint", "PointInBody");
  struct NodesOn {
    explicit NodesOn(int on) { KVOGofColorOnNodeServices::SetColorsOnNodes(on); }
    ~NodesOn() { KVOGofColorOnNodeServices::SetColorsOnNodes(0); }
  };
  struct Case {
    const char* label;
    KVOSpecFeature* element;
    KVOSpecFeature* parent;
    int geomType;
    bool nodesOn, parentHoldsMesh, owned;
  };
  const Case cases[] = {
      {"special shape, nodes off", m.special, m.set, KVOVPMesh, false, true, false},
      {"special shape, nodes on, parent colour", m.special, m.set, KVOVPMesh, true, true, true},
      {"special shape, nodes on, no parent colour", m.special, m.set, KVOVPMesh, true, false, false},
      {"point in a body, nodes off", pointInBody, m.body, KVOVPPoint, false, true, false},
      {"point in a body, nodes on, body colour", pointInBody, m.body, KVOVPPoint, true, true, true},
      {"point in a body, nodes on, no body colour", pointInBody, m.body, KVOVPPoint, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    if (c.parentHoldsMesh) {
      ASSERT_EQ(S_OK, Set(c.parent, Colour(3, 2, 1), KVOVPColor, KVOVPMesh));
    }
    NodesOn on(c.nodesOn);
    KVOIVisProperties_var owner;
    owner.Attach(Geom(c.element)->GetOwner(KVOVPColor, c.geomType));
    EXPECT_EQ(c.owned, owner && owner->IsEqual(KVOIVisProperties_var(c.parent)));
    KVOGofColorOnNodeServices::SetColorsOnNodes(0);
    ASSERT_EQ(S_OK, Reset(c.parent, KVOVPColor, KVOVPMesh));
  }
}
