/*
 * Answers whether the object this extension sits on may be deleted or copied. CanBeDeleted runs
 * the private rules in a fixed order and turns the first one that holds into an answer of 0 with
 * its message; the rules themselves change nothing. They find their facts by walking from the
 * feature to its father, owner or part container, and a link missing on the way mostly means that
 * the rule does not apply.
 */
#include "KVOMechFeatCCPableAdaptor.h"

#include "KVOGofSetServices.h"
#include "KVOI3DGeometricalElement.h"
#include "KVOIContainer.h"
#include "KVOIDescendants.h"
#include "KVOIMechanicalCCP.h"
#include "KVOIMechanicalTool.h"
#include "KVOIMfBRep.h"
#include "KVOIPrtContainer.h"
#include "KVOIPrtPart.h"
#include "KVOIShapeFeatureBody.h"
#include "KVOISpecObject.h"
#include "KVOListValKVOISpecObject_var.h"
#include "KVOMfCCPServices.h"
#include "KVOMfGraphServices.h"
#include "KVOMsgCatalog.h"

namespace {
constexpr const char* kDeleteCatalog = "KVOPrtDeleteCmd";
constexpr const char* kCCPCatalog = "KVOPrtCCPCmd";
// The set status of private sets, such as the external references.
constexpr int kPrivateSet = 2;

KVOISpecObject_var FatherOf(KVOBaseUnknown* object) {
  KVOISpecObject_var spec(object);
  KVOISpecObject_var father;
  if (spec) father.Attach(spec->GetFather());  // handed over with one reference
  return father;
}
}  // namespace

// Goes from the object to its feature container, then to the part and its main body; a failed step
// leaves a null handle that the next step passes on, so the result is null.
KVOBaseUnknown_var KVOMechFeatCCPableAdaptor::MainBodyOf(KVOBaseUnknown* object) {
  KVOISpecObject_var spec(object);
  KVOHandle<KVOIContainer> container;
  if (spec) container.Attach(spec->GetFeatContainer());  // handed over with one reference
  KVOIPrtContainer_var partContainer(container);
  KVOIPrtPart_var part(partContainer ? partContainer->GetPart() : NULL_var);
  return part ? KVOBaseUnknown_var(part->GetMainBody()) : KVOBaseUnknown_var();
}

void KVOMechFeatCCPableAdaptor::Refuse(const char* catalog, const char* key, int& answer,
                                       KVOUnicodeString& msg) {
  answer = 0;
  msg = KVOMsgCatalog::BuildMessage(catalog, key, nullptr, 0, "");
}

// With shapes A, B and C in the main body, A first and C the result, deleting A alone is refused,
// while deleting A, B and C together is accepted.
bool KVOMechFeatCCPableAdaptor::RefusesFirstShapeFeature(KVOBaseUnknown* feature,
                                                         const KVOListValKVOBaseUnknown_var& objects) {
  if (!KVOIShapeFeatureBody_var(feature)) return false;
  KVOIMechanicalTool_var body(FatherOf(feature));
  KVOBaseUnknown_var main = MainBodyOf(feature);
  if (!body || !main || !(main == body)) return false;
  KVOBaseUnknown_var first(body->GetFirstShapeFeature()), result(body->GetResultFeature());
  // When the first shape is also the result, as with a single shape, no later shape builds on it.
  if (!(first == KVOBaseUnknown_var(feature)) || first == result) return false;
  KVOListValKVOISpecObject_var shapes;
  if (KVOIDescendants_var descendants{body}) descendants->GetAllChildren("KVOIShapeFeatureBody", shapes);
  KVOListValKVOBaseUnknown_var listed;
  // The list is converted to features first, so that the shapes are compared with features and not
  // with the objects as selected.
  KVOMfCCPServices::ConvertListToFeatures(objects, listed);
  if (KVOGofSetServices::IsASolidSet(body.get()) != S_OK) return false;
  // One shape missing from the list is enough to refuse, because it would outlive the first one.
  for (int i = 1; i <= shapes.Size(); ++i)
    if (!listed.Locate(KVOBaseUnknown_var(shapes[i]))) return true;
  return false;
}

bool KVOMechFeatCCPableAdaptor::RefusesAggregatedGeometry(KVOBaseUnknown* feature,
                                                          const KVOListValKVOBaseUnknown_var& objects) {
  if (!KVOI3DGeometricalElement_var(feature)) return false;
  bool refused = false;
  KVOISpecObject_var owner;
  // This is the one test here that the list can lift: selecting the owner too makes it pass.
  if (KVOMfGraphServices::BelongsTo3DGeometricalElement(feature, owner) && owner &&
      KVOMfCCPServices::RefuseDeleteOnAggregatedGeom(feature, owner.get()) &&
      !objects.Locate(KVOBaseUnknown_var(owner)))
    refused = true;
  // These two tests ignore the list, so the feature stays refused even when its father is deleted
  // with it.
  if (KVOI3DGeometricalElement_var(FatherOf(feature))) refused = true;
  if (KVOMfGraphServices::BelongsToUserFeatureSpec(feature)) refused = true;
  return refused;
}

// A feature without a public owner is not refused.
bool KVOMechFeatCCPableAdaptor::RefusesPrivateElement(KVOBaseUnknown* feature) {
  KVOISpecObject_var owner;
  KVOMfGraphServices::GetPublicOwner(feature, owner);
  // The set tests answer S_OK for yes: an owner that is a private set keeps its elements.
  return owner && KVOGofSetServices::IsAGSOrAnOGS(owner.get(), kPrivateSet) == S_OK;
}

// The answer starts at 1 and the rules are chained by else, so msg is left untouched on acceptance
// and a B-Rep element that is also aggregated reports "ErrorBRep".
HRESULT KVOMechFeatCCPableAdaptor::CanBeDeleted(const KVOListValKVOBaseUnknown_var& objects, int& answer,
                                                KVOUnicodeString& msg) {
  KVOBaseUnknown* feature = GetImpl(0);
  answer = 1;
  if (RefusesFirstShapeFeature(feature, objects))
    Refuse(kDeleteCatalog, "ErrorFirstShapeFeature", answer, msg);
  else if (KVOIMfBRep_var(feature))
    Refuse(kDeleteCatalog, "ErrorBRep", answer, msg);
  else if (RefusesAggregatedGeometry(feature, objects))
    Refuse(kDeleteCatalog, "ErrorAggregatedGeometry", answer, msg);
  else if (RefusesPrivateElement(feature))
    Refuse(kDeleteCatalog, "ErrorPrivateElement", answer, msg);
  return S_OK;
}

HRESULT KVOMechFeatCCPableAdaptor::CanBeCopied(const KVOListValKVOBaseUnknown_var&, int& answer,
                                               KVOUnicodeString& msg) {
  KVOBaseUnknown* feature = GetImpl(0);
  answer = 1;
  // A feature with its own KVOIMechanicalCCP decides alone: if it answers 1, the sub-element test
  // below is not reached.
  if (KVOIMechanicalCCP_var ccp{feature}) {
    if (ccp->CanBeCopied() != 1) Refuse(kCCPCatalog, "ErrorCopyFeature", answer, msg);
  } else if (KVOISpecObject_var spec{feature}; spec && spec->IsSubTypeOf("GeometricalSubElement")) {
    Refuse(kCCPCatalog, "ErrorCopySubElement", answer, msg);
  }
  return S_OK;
}
