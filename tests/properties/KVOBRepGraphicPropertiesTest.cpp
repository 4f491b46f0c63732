// Graphic-property adapters of bodies, face features and selected faces, and the property set a
// selected face shows on its property page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "KVOBRepDecode.h"
#include "KVOBody.h"
#include "KVOBrpObjMeshProperty.h"
#include "KVOBrpObjProperty.h"
#include "KVOEnv.h"
#include "KVOIEdgeGraphicProperties.h"
#include "KVOIGeometricalElement.h"
#include "KVOIMeshGraphicProperties.h"
#include "KVOMsgCatalog.h"
#include "KVOObject.h"
#include "KVOPropertiesTestModel.h"
#include "KVOTestEnvironment.h"

namespace {
KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// The part of the vis-properties tests with a pad, updated; faces are decoded on the pad or the plane.
struct Faces {
  // The pad is built from m, so m has to be declared first.
  KVOPropertiesTestPart m;
  KVOSpecFeature* pad = m.builder.Pad(m.body, "Pad1", nullptr);
  // Cells are looked up in a feature's result, so the part is updated before any test asks for
  // one.
  Faces() { m.part->Update(); }

  // The B-Rep object of the feature's cell named Kind:(F<id>;n).
  KVOIBRepAccess_var Cell(KVOSpecFeature* f, const char* kind, int n) {
    KVOBody_var result(f->GetResult());
    // For a feature with id 12, kind "Face" and n 1 the name is "Face:(F12;1)".
    const std::string name =
        std::string(kind) + ":(F" + std::to_string(f->GetId()) + ";" + std::to_string(n) + ")";
    // A feature without a result has no cells, so a null object is returned and the test's own
    // assertion reports it.
    if (!result) return NULL_var;
    return KVOBRepDecode(result->FindCell(name.c_str()), KVOIGeometricalElement_var(Unk(f)).get());
  }
};

// What a precondition answers for an object and an interface.
struct Offered {
  // Names the row in the failure message.
  const char* what;
  KVOBaseUnknown* object;
  const IID* iid;
  int offered;
};

// Asks for the property interface and then reads the value from the class behind it. "(none)"
// covers each way to fail: no property set, no such value, or a value that is not text.
std::string IdentifierOf(KVOBaseUnknown* face) {
  KVOIProperty_var property(face);
  auto* set = KVOImplAs<KVOEOmbProperty>(property.get());
  CORBAAny value;
  KVOUnicodeString text;
  if (!set || FAILED(set->get_property_value("Identifier", value)) || !(value >>= text)) return "(none)";
  return text.ConvertToChar();
}
}  // namespace

TEST(KVOBrpObjProperty, AFaceShowsAPropertySetOnlyWhereItsOwnerIsFound) {
  Faces f;
  KVOIBRepAccess_var padFace = f.Cell(f.pad, "Face", 1), planeFace = f.Cell(f.m.plane, "Face", 1);
  ASSERT_TRUE(padFace && planeFace);
  // Of the type of a selected face, but in no part container.
  KVOClassHandle<KVOObject> loose(new KVOObject("KVORSurImpl"));
  const Offered cases[] = {
      {"a face of a pad", padFace.get(), &IID_KVOIProperty, 1},
      {"another interface", padFace.get(), &IID_KVOIMeshGraphicProperties, 0},
      {"no identifier", padFace.get(), nullptr, 0},
      // Nothing owns the vis properties of a face of an infinite result.
      {"a face of a plane", planeFace.get(), &IID_KVOIProperty, 0},
      {"a face in no part container", loose.get(), &IID_KVOIProperty, 0},
      {"no B-Rep object", Unk(f.pad), &IID_KVOIProperty, 0},
      {"null", nullptr, &IID_KVOIProperty, 0},
  };
  // The precondition is called directly, so a refusal is seen apart from the interface query that
  // depends on it.
  for (const Offered& c : cases) EXPECT_EQ(c.offered, KVOBrpObjPropertyPrecond(c.object, c.iid)) << c.what;
  EXPECT_EQ("Surface", IdentifierOf(padFace.get()));
  // The query gives null where the precondition said 0.
  EXPECT_FALSE(KVOIProperty_var(planeFace.get()));
}

TEST(KVOBrpObjProperty, TheIdentifierIsTheWordsCatalogsWhenTheSetIsMade) {
  Faces f;
  KVOIBRepAccess_var first = f.Cell(f.pad, "Face", 1);
  // Makes the first face's property set while the standard catalog is in force; the end of the
  // test depends on this.
  ASSERT_EQ("Surface", IdentifierOf(first.get()));

  const std::filesystem::path dir = std::filesystem::path(KVOTestTempDir()) / "words";
  std::filesystem::create_directories(dir / "msgcatalog");
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the catalog is read.
  std::ofstream(dir / "msgcatalog" / "KVOZOLTwords.KVONls") << "Surface = \"Fläche\";\n";
  KVOSetEnvOverride("KVO_RESOURCE_DIR", dir.c_str());
  // The word was already looked up above; without clearing the cache the new catalog might not be
  // read.
  KVOMsgCatalog::ClearCache();
  // A different face is needed, since the first one has its set already.
  KVOIBRepAccess_var second = f.Cell(f.pad, "Face", 2);
  // Both are read while the override holds: the second face takes the new word and the first keeps
  // the one it was made with.
  const std::string later = IdentifierOf(second.get()), kept = IdentifierOf(first.get());
  KVORemoveEnvOverride("KVO_RESOURCE_DIR");
  // Cleared again so that the replaced word does not reach later tests.
  KVOMsgCatalog::ClearCache();
  EXPECT_EQ("Fläche", later);
  EXPECT_EQ("Surface", kept);
}

TEST(KVOBrpObjMeshProperty, OnlyFacesAreOfferedMeshProperties) {
  Faces f;
  KVOIBRepAccess_var face = f.Cell(f.pad, "Face", 1), edge = f.Cell(f.pad, "Edge", 1);
  // Both cells must exist, or the refusal of the edge would prove nothing about edges.
  ASSERT_TRUE(face && edge);
  const Offered cases[] = {
      {"a face", face.get(), &IID_KVOIMeshGraphicProperties, 1},
      {"a face asked for edges", face.get(), &IID_KVOIEdgeGraphicProperties, 0},
      {"an edge", edge.get(), &IID_KVOIMeshGraphicProperties, 0},
      {"null", nullptr, &IID_KVOIMeshGraphicProperties, 0},
  };
  // Being a face is not enough: the interface asked for must be the mesh one as well.
  for (const Offered& c : cases) EXPECT_EQ(c.offered, BrpObjectMeshGraphicPrecond(c.object, c.iid)) << c.what;
  EXPECT_TRUE(KVOIMeshGraphicProperties_var(face.get()));
  EXPECT_FALSE(KVOIMeshGraphicProperties_var(edge.get()));
}

TEST(KVOMechToolProperties, BodiesSetsAndFaceFeaturesAnswerTheirGraphicProperties) {
  KVOPropertiesTestPart m;
  struct Case {
    const char* type;
    // Whether the edge and the mesh interface are expected; the two face features have no edge
    // properties.
    bool edge, mesh;
  };
  const Case cases[] = {{"MechanicalTool", true, true},
                        {"HybridBody", true, true},
                        {"HYXTool", true, true},
                        {"TestFaceFeature", false, true},
                        {"FeatureFSUR", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // The type name serves as alias too, so each object in the set has its own.
    KVOBaseUnknown* object = Unk(m.builder.Add(m.set, c.type, c.type));
    EXPECT_EQ(c.edge, !KVOIEdgeGraphicProperties_var(object).IsNull());
    KVOIMeshGraphicProperties_var mesh(object);
    // Fatal, because mesh is used right after it.
    ASSERT_EQ(c.mesh, !mesh.IsNull());
    // The values live with the object, whichever tie asked.
    mesh->SetColor(1, 2, 3);
    unsigned r = 0, g = 0, b = 0;
    // A second query has to read the colour written through the first; blue must come back as 3.
    EXPECT_EQ(1, KVOIMeshGraphicProperties_var(object)->GetColor(r, g, b));
    EXPECT_EQ(3u, b);
  }
}
