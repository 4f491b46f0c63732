// What a feature contains for the scan and the error tree, by kind of feature.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "KVOCommandsTestObjects.h"
#include "KVOTestAliases.h"
#include "KVOZukScanVisuServices.h"

namespace {
// The aliases of what the object contains, "null" when nothing is given.
std::string ContainedIn(KVOSpecFeature* object, int flag = 1) {
  // The unique_ptr takes the returned list, so each call frees what it asked for. With no object,
  // an empty handle is passed, which is how the "nothing" case reaches the service.
  std::unique_ptr<KVOListValKVOBaseUnknown_var> contained(KVOZukScanVisuServices::GetContainedFeatures(
      object ? KVOBaseUnknown_var(Unk(object)) : KVOBaseUnknown_var(), flag));
  // No list at all reads "null" and an empty list would read "[]", so the table tells the two
  // answers apart.
  if (!contained) return "null";
  std::string text = "[";
  text += KVOTestAliases(*contained);
  text += "]";
  return text;
}

// The parts of a history the table looks into.
struct History {
  KVOCommandsTestPart p;
  // A reference into p, so p has to stay declared before it; geometry below also reads p when it
  // is initialized.
  KVOPartBuilder& b = p.b;
  KVOSpecFeature* geometry = p.geometry;
  KVOSpecFeature* privateSet;
  KVOSpecFeature* holder;
  KVOSpecFeature* import;
  History() {
    privateSet = p.PrivateSet("Private");
    b.Point(privateSet, "X", 0, 0, 0);
    b.Point(privateSet, "Y", 1, 0, 0);
    import = b.Add(geometry, "MechanicalImport", "Import.1");
    // A feature holding a contextual feature that holds another, and one built on the part's own
    // geometry.
    holder = b.Add(geometry, kCommandsTestHolder, "Holder");
    // Outer hangs under Holder and Inner under Outer, each with its Support on the import. With
    // bit 0 set only Outer is expected; with flag 0 the nested Inner comes first, then Outer.
    KVOSpecFeature* outer = b.Add(holder, kCommandsTestHolder, "Outer");
    outer->SetFeatureAttr("Support", import);
    KVOSpecFeature* inner = b.Add(outer, kCommandsTestHolder, "Inner");
    inner->SetFeatureAttr("Support", import);
    // Own has no Support, and neither expected list of the holder names it.
    b.Point(holder, "Own", 0, 0, 0);
  }
  // A split, ridge or trim of a line, a ghost point and a parameter.
  KVOSpecFeature* Operation(const char* type) {
    // The type serves as the alias too.
    KVOSpecFeature* op = b.Add(geometry, type, type);
    KVOSpecFeature* from = b.Point(op, "From", 0, 0, 0);
    b.Line(op, "Line", from, from);
    b.Point(op, "Ghost", 0, 0, 0)->SetProperty("Ghost");
    b.Add(op, "MFparameter", "Parameter");
    return op;
  }
  KVOSpecFeature* CurvePar(bool withCurve) {
    KVOSpecFeature* curve = b.Add(geometry, "HYXCurvePar", "Parallel");
    // The followed point is added to the set, not under the curve, so "[Followed]" can only come
    // from the Curve attribute.
    if (withCurve) curve->SetFeatureAttr("Curve", b.Point(geometry, "Followed", 0, 0, 0));
    return curve;
  }
  KVOSpecFeature* Sketch() {
    KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
    b.Add(sketch, "SketchOutput", "Output.1");
    // Put between two outputs, so the expected list shows that this element is skipped and that
    // the outputs after it are still found in order.
    b.Add(sketch, "SketchElement", "Element.1");
    b.Add(sketch, "SketchOutput", "Output.2");
    return sketch;
  }
};
}  // namespace

TEST(KVOZukScanVisuServices, TheFeaturesAFeatureContainsByItsKind) {
  struct Case {
    const char* what;
    // A function rather than a feature, because the object is picked or made in a history that
    // does not exist yet when the table is built. Lambdas without captures convert to this pointer
    // type.
    KVOSpecFeature* (*object)(History&);
    int flag;
    const char* contained;
  };
  const Case cases[] = {
      {"nothing", [](History&) -> KVOSpecFeature* { return nullptr; }, 1, "null"},
      {"a private set: its tree children", [](History& h) { return h.privateSet; }, 1, "[X Y]"},
      {"a set anyone sees is a tool", [](History& h) { return h.geometry; }, 1, "null"},
      {"a body", [](History& h) { return h.b.MainBody(); }, 1, "null"},
      {"a point", [](History& h) { return h.p.F("Point"); }, 1, "null"},
      {"a split: its features, no ghost, no parameter", [](History& h) { return h.Operation("HYXSplit"); }, 1,
       "[From Line]"},
      {"a ridge", [](History& h) { return h.Operation("BIWRidge"); }, 1, "[From Line]"},
      {"a trim", [](History& h) { return h.Operation("HYXTrim"); }, 1, "[From Line]"},
      {"a parallel curve: the curve it follows", [](History& h) { return h.CurvePar(true); }, 1,
       "[Followed]"},
      {"a parallel curve that lost its curve", [](History& h) { return h.CurvePar(false); }, 1, "null"},
      {"a sketch: its outputs", [](History& h) { return h.Sketch(); }, 1, "[Output.1 Output.2]"},
      {"contextual children, not theirs, with bit 0", [](History& h) { return h.holder; }, 1, "[Outer]"},
      {"contextual children after theirs without it", [](History& h) { return h.holder; }, 0,
       "[Inner Outer]"},
  };
  for (const Case& c : cases) {
    // A new history for each case, since Operation, CurvePar and Sketch add features to the one
    // they are called on.
    History h;
    EXPECT_EQ(c.contained, ContainedIn(c.object(h), c.flag)) << c.what;
  }
}
