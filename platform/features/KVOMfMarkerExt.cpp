/*
 * Puts one class behind many interfaces and uses a condition for each to decide which objects
 * answer it. Nearly all conditions test a late type; one tests a property. The methods then read
 * the object's attributes afresh at each call, through ExtendedObject, and check that it really is
 * a feature before using it.
 */
#include "KVOMfMarkerExt.h"

#include "KVOKind.h"
#include "KVOSpecFeature.h"

KVO_IMPLEMENT_EXTENSION(KVOMfMarkerExt, CodeExtension, KVOBaseUnknown, "MechanicalElement", "Sketch",
                        "ConstraintPRT", "SketchElement", "SketchConstraint")

namespace {
int IsSketch(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "Sketch"_kind);
}
int IsConstraint(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "ConstraintPRT"_kind);
}
int IsDimension(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "DimensionConstraint"_kind);
}
int IsFillet(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "Fillet"_kind);
}
int IsDraft(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "Draft"_kind);
}
int IsPattern(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "Pattern"_kind);
}
int IsSymmetry(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "Symmetry"_kind);
}
int IsHole(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "Hole"_kind);
}
// The interface bound to this test is the one the import identifier services query before they
// store or read anything, so changing the test changes which objects they accept.
int IsImport(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "MechanicalImport"_kind);
}
int IsPoint(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "GSMPoint"_kind);
}
// Three separate late types count as one-dimensional results; a new kind of line or axis outside
// them has to be added here to answer the interface.
int IsCurve(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "GSMLine"_kind) ||
         KVOSpecFeature::IsFeatureOfType(o, "GSMAxis"_kind) ||
         KVOSpecFeature::IsFeatureOfType(o, "FeatureAXIS"_kind);
}
int IsInfinite(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "GSMPlane"_kind);
}
int Is2DConstraint(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "SketchConstraint"_kind);
}
int Is2DOutput(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "SketchOutput"_kind);
}
int IsUserFeature(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "UserFeature"_kind);
}
int IsUserResult(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "UserResult"_kind);
}
// The property decides here, not the type, so this can hold together with one of the type tests
// above.
int IsNeverShown(KVOBaseUnknown* o, const IID*) {
  KVOSpecFeature* f = KVOSpecFeature::From(o);
  return f && f->HasProperty("NeverShown");
}
}  // namespace

// The conditions are independent and one object may answer several interfaces: a sketch with the
// property "NeverShown" answers both KVOISketch and KVOIMfNoShowMarker. Each predicate is tied to
// its interface only by its line here.
KVO_BOA_IF(KVOISketch, KVOMfMarkerExt, IsSketch)
KVO_BOA_IF(KVOICst, KVOMfMarkerExt, IsConstraint)
KVO_BOA_IF(KVOIDimConstraint, KVOMfMarkerExt, IsDimension)
KVO_BOA_IF(KVOIFillet, KVOMfMarkerExt, IsFillet)
KVO_BOA_IF(KVOIDraft, KVOMfMarkerExt, IsDraft)
KVO_BOA_IF(KVOIPrtPattern, KVOMfMarkerExt, IsPattern)
KVO_BOA_IF(KVOIHYXSymmetry, KVOMfMarkerExt, IsSymmetry)
KVO_BOA_IF(KVOIHole, KVOMfMarkerExt, IsHole)
KVO_BOA_IF(KVOIMechanicalImportInternal, KVOMfMarkerExt, IsImport)
KVO_BOA_IF(KVOIMfZeroDimResult, KVOMfMarkerExt, IsPoint)
KVO_BOA_IF(KVOIMfMonoDimResult, KVOMfMarkerExt, IsCurve)
KVO_BOA_IF(KVOIMfInfiniteResult, KVOMfMarkerExt, IsInfinite)
KVO_BOA_IF(KVOIMfNoShowMarker, KVOMfMarkerExt, IsNeverShown)
KVO_BOA_IF(KVOI2DConstraint, KVOMfMarkerExt, Is2DConstraint)
KVO_BOA_IF(KVOI2DOutput, KVOMfMarkerExt, Is2DOutput)
KVO_BOA_IF(KVOIUdfFeatureUser, KVOMfMarkerExt, IsUserFeature)
KVO_BOA_IF(KVOIUserResultPrivate, KVOMfMarkerExt, IsUserResult)

int KVOMfMarkerExt::GetStatus() {
  // A status of 0 also stands for an object that is no feature and for a constraint with no stored
  // status.
  KVOSpecFeature* f = KVOSpecFeature::From(ExtendedObject());
  return f ? f->GetIntegerAttr("CstStatus", 0) : 0;
}

namespace {
// Shared by the two link getters below. An object that is no feature and an attribute that yields
// no feature both give a null handle, so callers have to test the result.
KVOBaseUnknown_var FeatureAttr(KVOBaseUnknown* object, const char* name) {
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  KVOSpecFeature* value = f ? f->GetFeatureAttr(name) : nullptr;
  return KVOBaseUnknown_var(value ? static_cast<KVOISpecObject*>(value) : nullptr);
}
}  // namespace

KVOBaseUnknown_var KVOMfMarkerExt::GetSource() {
  return FeatureAttr(ExtendedObject(), "Source");
}

KVOBaseUnknown_var KVOMfMarkerExt::GetSketchLink() {
  return FeatureAttr(ExtendedObject(), "Link");
}

HRESULT KVOMfMarkerExt::GetAbsolutePosition(KVOMathPoint& origin, KVOMathVector& h, KVOMathVector& v) {
  KVOSpecFeature* f = KVOSpecFeature::From(ExtendedObject());
  // The three outputs are left untouched in this case.
  if (!f) return E_FAIL;
  // Builds each attribute name from the prefix and an axis letter, with a default for each
  // component on its own. With only "OriginZ" stored as 10, the origin is (0, 0, 10) while h stays
  // (1, 0, 0) and v stays (0, 1, 0).
  auto read = [f](const char* prefix, double x, double y, double z) {
    const std::string p(prefix);
    return KVOMathVector(f->GetDoubleAttr(p + "X", x), f->GetDoubleAttr(p + "Y", y),
                         f->GetDoubleAttr(p + "Z", z));
  };
  origin = read("Origin", 0, 0, 0).AsPoint();
  // Since defaults fill in single components, a direction has to be stored in full: "HY" = 1 alone
  // gives (1, 1, 0), and "HX" = 0 is needed as well to get (0, 1, 0).
  h = read("H", 1, 0, 0);
  v = read("V", 0, 1, 0);
  return S_OK;
}

int KVOMfMarkerExt::GetState() {
  KVOSpecFeature* f = KVOSpecFeature::From(ExtendedObject());
  // The whole chain of tests is the condition of the choice: 1 needs a feature, a size of exactly
  // 0 and no children. A size of 0.001 or a single child gives 0, and so does an object that is no
  // feature.
  return f && f->GetDoubleAttr("Size") == 0.0 && f->GetChildren().empty() ? 1 : 0;
}
