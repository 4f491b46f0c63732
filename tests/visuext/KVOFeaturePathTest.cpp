/*
 * Checks how a feature is turned into a path of elements, and how a pick is turned into the
 * element it stands for. The helpers reduce a path to its aliases, so the tests compare plain
 * text. PathOf asks the object for its path; PathIn asks for it within a context and also returns
 * the result code. The decode test needs DeclareTypes and the wireframe extension, whose kind
 * queries fail, to set wireframe against a point.
 */
#include <string>

#include "KVOError.h"
#include "KVOIBuildPath.h"
#include "KVOIDecodeMethod.h"
#include "KVOIMf3DBehavior.h"
#include "KVOIPathAccess.h"
#include "KVOPathElement.h"
#include "KVOPickContext.h"
#include "KVOSpecContainer.h"
#include "KVOVisuTestModel.h"

namespace {
// Another library's wireframe geometry: 3D geometry that is no shape.
class KVOTestWireBehaviour : public KVOIMf3DBehavior {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOTestWireBehaviour, KVOBaseUnknown, KVOIMf3DBehavior)
 public:
  HRESULT IsASolid() override { return E_FAIL; }
  HRESULT IsAShape() override { return E_FAIL; }
  HRESULT IsADatum() override { return E_FAIL; }
};
KVO_IMPLEMENT_EXTENSION(KVOTestWireBehaviour, CodeExtension, KVOBaseUnknown, "KVOTestWire")
KVO_BOA(KVOIMf3DBehavior, KVOTestWireBehaviour)

void DeclareTypes() {
  // Features name their type by string, as in b.Add(set, "KVOTestWire", "Wire.1"), so a test calls
  // this before it builds them.
  KVOEnsureTestTypes("KVOFeaturePathTest",
                     {{"HYXInternal", "HYXTool"}, {"KVOTestWire", "GeometricalElement3D"}});
}

// The aliases of a path's elements from its top, "/" between them; "(null)" for none.
std::string Names(KVOPathElement* path) {
  if (!path) return "(null)";
  std::string names;
  // Elements count from 1 and the separator goes in front of the second and later ones: elements
  // A, B and C give "A/B/C", and an empty path gives an empty string.
  for (int i = 1; i <= path->GetSize(); ++i) names += (i > 1 ? "/" : "") + AliasOf(path->GetElement(i));
  return names;
}

std::string PathOf(KVOBaseUnknown* object) {
  KVOIPathAccess_var access(object);
  if (!access) return "(no path access)";
  KVOClassHandle<KVOPathElement> path;
  path.Attach(access->GetPath());  // handed over with one reference
  return Names(path.get());
}

struct InContext {
  HRESULT result;
  std::string names;
};
InContext PathIn(KVOBaseUnknown* object, KVOPathElement* context) {
  KVOIBuildPath_var build(object);
  if (!build) return {E_NOINTERFACE, ""};
  KVOPathElement* path = nullptr;
  HRESULT hr = build->ExtractPathElement(context, &path);
  KVOClassHandle<KVOPathElement> held;
  // held lives until the return value is built, so Names reads a path that still has its
  // reference.
  held.Attach(path);  // handed over with one reference
  return {hr, Names(path)};
}
}  // namespace

TEST(KVOMechFeatPath, APathRunsFromThePartThroughTheVisualisationParents) {
  DeclareTypes();
  KVOPartBuilder b;
  const std::string part = AliasOf(Unk(b.Part()));
  KVOSpecFeature* set = b.Set("GS.1", false);
  KVOSpecFeature* internal = b.Add(set, "HYXInternal", "Internal.1");
  KVOSpecFeature* point = b.Point(internal, "Point.1", 0, 0, 0);
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
  KVOSpecFeature* loose = b.Document()->GetSpecContainerImpl()->CreateFeature("GSMPoint", "Loose.1");
  // Internal.1 holds Point.1 in the feature tree, yet the expected path goes straight from GS.1 to
  // the point.
  EXPECT_EQ(part + "/GS.1/Point.1", PathOf(Unk(point)));
  EXPECT_EQ(part + "/PartBody/Pad.1", PathOf(Unk(pad)));
  // Its parents never reach the part: the part it belongs to heads the path.
  EXPECT_EQ(part + "/Loose.1", PathOf(Unk(loose)));
}

TEST(BrepFeatPathElem, ASubElementIsPlacedUnderTheFeatureThatCarriesIt) {
  KVOVisuTestModel m;
  const std::string part = AliasOf(Unk(m.part));
  // A face on this fillet is expected directly under Pad.1, with no Fillet.OnPad in between.
  KVOSpecFeature* fillet = m.b.Add(m.pad1, "Fillet", "Fillet.OnPad");
  struct Case {
    const char* what;
    KVOSpecFeature* carrier;
    std::string expected;
  };
  const Case cases[] = {
      {"a face of a pad", m.pad1, part + "/PartBody/Pad.1/Face"},
      {"a face of a shape feature inside a shape feature", fillet, part + "/PartBody/Pad.1/Face"},
      {"a face of slave geometry", m.slaveOfPoint, part + "/GS.4/Point.GS/Face"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KVOSpecFeature* face = m.b.Add(c.carrier, "FeatureRSUR", "Face");
    EXPECT_EQ(c.expected, PathOf(Unk(face)));
  }
}

TEST(KVOMechFeatPathUI, APathInAContextIsMergedUnderIt) {
  KVOPartBuilder b;
  const std::string part = AliasOf(Unk(b.Part()));
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", nullptr);
  EXPECT_EQ(S_OK, PathIn(Unk(pad), nullptr).result);
  EXPECT_EQ(part + "/PartBody/Pad.1", PathIn(Unk(pad), nullptr).names);

  KVOPathElement context(b.Document());
  // The context runs from the document to the part, but the merged path begins at the part: the
  // document's element is not carried over.
  context.AddChildElement(Unk(b.Part()));
  InContext merged = PathIn(Unk(pad), &context);
  EXPECT_EQ(S_OK, merged.result);
  EXPECT_EQ(part + "/PartBody/Pad.1", merged.names);

  // A context that holds neither the part nor a product gives no path.
  KVOSpecFeature* top = b.Document()->GetSpecContainerImpl()->CreateFeature("Product", "Product.1");
  KVOPathElement elsewhere(Unk(b.MainBody()));
  EXPECT_EQ(E_FAIL, PathIn(Unk(pad), &elsewhere).result);
  // A product alone is not enough: nothing here links Product.1 to the part, so E_FAIL is expected
  // again.
  KVOPathElement inProduct(Unk(top));
  EXPECT_EQ(E_FAIL, PathIn(Unk(pad), &inProduct).result);
}

TEST(KVOMechGeomDecodeMethod, APickOnAShapeIsItselfAndOnWireframeWhatTheContextNames) {
  DeclareTypes();
  KVOPartBuilder b;
  KVOSpecFeature* set = b.Set("GS.1", false);
  KVOSpecFeature* point = b.Point(set, "Point.1", 0, 0, 0);
  KVOSpecFeature* wire = b.Add(set, "KVOTestWire", "Wire.1");
  KVOSpecFeature* otherWire = b.Add(set, "KVOTestWire", "Wire.2");
  struct Case {
    const char* what;
    KVOSpecFeature* picked;
    KVOSpecFeature* candidate;
    bool withContext;
    HRESULT expected;
    std::string element;
  };
  // What the context names replaces the pick when it is wireframe too: Wire.1 becomes Wire.2. When
  // it names the shape Point.1, the answer stays Wire.1.
  const Case cases[] = {
      {"a shape", point, nullptr, false, S_OK, "Point.1"},
      {"wireframe without a context", wire, nullptr, false, E_FAIL, "(null)"},
      {"wireframe whose context names nothing", wire, nullptr, true, E_FAIL, "(null)"},
      {"wireframe whose context names other wireframe", wire, otherWire, true, S_OK, "Wire.2"},
      {"wireframe whose context names a shape", wire, point, true, S_OK, "Wire.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KVOIDecodeMethod_var decode(Unk(c.picked));
    ASSERT_TRUE(!!decode);
    KVOClassHandle<KVOPickContext> context;
    // A null candidate still makes a context, one that names nothing, which is a different case
    // from passing no context.
    if (c.withContext) context = KVOClassHandle<KVOPickContext>(new KVOPickContext(Unk(c.candidate)));
    // Starting from the picked feature makes the failing cases strict: they expect "(null)", so a
    // pointer left alone would show up as "Wire.1".
    KVOBaseUnknown* element = Unk(c.picked);  // must be overwritten
    EXPECT_EQ(c.expected, decode->DecodeElement(context.get(), &element));
    KVOBaseUnknown_var held;
    held.Attach(element);  // handed over with one reference
    EXPECT_EQ(c.element, element ? AliasOf(element) : "(null)");
  }
}
