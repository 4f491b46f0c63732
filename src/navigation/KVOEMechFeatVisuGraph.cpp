/*
 * Works out a feature's icon, mask and states from the interfaces the object answers when asked.
 * GetMaskName is the centre: it tests one state after another and mostly returns at the first that
 * applies, so an earlier state hides the later ones. IsStale serves both IsUpToDate and the mask,
 * which keeps the two in agreement about what needs an update. Asking for a mask can also
 * subscribe the object to updates, through AddUpdateListener. When no state applies, the name is
 * left untouched and the answer is still S_OK.
 */
#include "KVOEMechFeatVisuGraph.h"

#include <cstring>
#include <memory>

#include "KVODocument.h"
#include "KVOExternalLinkObject.h"
#include "KVOGofActivityServices.h"
#include "KVOGofGetProductsFromPart.h"
#include "KVOGraphNode.h"
#include "KVOI3DGeometricalElement.h"
#include "KVOICst.h"
#include "KVOIIcon.h"
#include "KVOILinkableObject.h"
#include "KVOIMechanicalImportInternal.h"
#include "KVOIMechanicalTool.h"
#include "KVOIMf3DBehavior.h"
#include "KVOIPrtContainer.h"
#include "KVOIPrtPart.h"
#include "KVOISpecObject.h"
#include "KVOIUpdateError.h"
#include "KVOIWoxVisuLife.h"
#include "KVOMfLateTypes.h"
#include "KVOUILevelManager.h"
#include "KVOWoxObjectQueries.h"
#include "KVOZOLTServices.h"

// The part, bodies, sketches and constraints are no mechanical features in this model, so they are named
// beside them.
KVO_IMPLEMENT_EXTENSION(KVOEMechFeatVisuGraph, OtherExtension, KVOIVisuGraph, "MechanicalFeature",
                        "KVOPrtCont", "MechanicalPart", "MechanicalSet", "PRTSketch", "ConstraintPRT")
KVO_BOA(KVOIVisuGraph, KVOEMechFeatVisuGraph)

namespace {
using KVOWoxObjectQueries::Answers;

// A feature whose up-to-date test says no; anything else counts as up to date.
bool IsStale(KVOBaseUnknown* object) {
  KVOISpecObject_var feature(object);
  return feature && !feature->IsUpToDate(nullptr);
}

// The first product of the container's document is a stale feature.
bool StaleProduct(KVOBaseUnknown* container) {
  KVOILinkableObject_var linkable(container);
  KVODocument* document = linkable ? linkable->GetDocument() : nullptr;
  // The list is owned here and freed on return. A container without a document, or a document
  // without products, counts as not stale.
  std::unique_ptr<KVOListValKVOBaseUnknown_var> products(
      document ? KVOGofGetProductsFromPart(static_cast<KVOIProviders*>(document)) : nullptr);
  return products && products->Size() && IsStale((*products)[1].get());
}

// The mask of an isolated element, or of one imported from another document.
const char* IsolatedMask(KVOBaseUnknown* object) {
  return Answers<KVOIMechanicalImportInternal>(object) ? "I_MaskQXLInternal" : "I_MaskIsolated";
}

// Status 3 gives the update mask and status 7 the unresolved one; a status outside 2 to 8, such as
// 1 or 9, gives an empty name.
const char* ConstraintMask(int status) {
  if (status >= 2 && status <= 5) return "I_MaskToUpdate";
  if (status >= 6 && status <= 8) return "I_MaskUnresolved";
  return "";
}
}  // namespace

KVOEMechFeatVisuGraph::KVOEMechFeatVisuGraph() = default;
KVOEMechFeatVisuGraph::~KVOEMechFeatVisuGraph() = default;

HRESULT KVOEMechFeatVisuGraph::GetIconName(KVOUnicodeString& name) {
  KVOIIcon_var icon(GetImpl(0));
  return icon ? icon->GetIconName(name) : E_FAIL;
}

HRESULT KVOEMechFeatVisuGraph::IsUpToDate(int& upToDate) {
  // An object that is no feature answers 1, since IsStale is false for it.
  upToDate = IsStale(GetImpl(0)) ? 0 : 1;
  return S_OK;
}

HRESULT KVOEMechFeatVisuGraph::IsCurrent(int& current) {
  KVOBaseUnknown* object = GetImpl(0);
  KVOISpecObject_var feature = KVOZOLTServices(object).CurrentFeature();
  // IsEqual compares the objects, which may be reached through different interface pointers;
  // without a current feature the result is 0.
  current = feature && feature->IsEqual(object) ? 1 : 0;
  return 1;
}

HRESULT KVOEMechFeatVisuGraph::AddUpdateListener() {
  KVOBaseUnknown* object = GetImpl(0);
  // One match out of the four is enough; the object is refused only when all of them fail.
  if (!object->IsAKindOf("MechanicalElement") && !object->IsAKindOf("MechanicalSet") &&
      !Answers<KVOI3DGeometricalElement>(object) && !Answers<KVOIMechanicalTool>(object))
    return E_FAIL;
  // An object that cannot be subscribed still gets S_OK: the answer tells whether its kind is
  // followed, and GetMaskName relies on that before it tests for staleness.
  if (KVOIWoxVisuLife_var life = object) life->SubscribeToUpdate(0);
  return S_OK;
}

HRESULT KVOEMechFeatVisuGraph::GetMaskName(KVOUnicodeString& name) {
  KVOBaseUnknown* object = GetImpl(0);
  // A part leaves here whether stale or not, so the inactive, error and link masks below do not
  // reach it.
  if (Answers<KVOIPrtPart>(object)) {
    if (IsStale(object)) name = "I_MaskToUpdate";
    return S_OK;
  }
  // With the level off, a container falls through to the general tests below instead of being
  // judged by its first product.
  if (Answers<KVOIPrtContainer>(object) &&
      KVOUILevelManager::IsActive(KVOUILevelManager::IRD_EXPANDNODE_BREP)) {
    if (StaleProduct(object)) name = "I_MaskToUpdate";
    return S_OK;
  }
  // Succeeding with 0 reads as deactivated; failing, as what cannot be deactivated.
  if (int status = 1; SUCCEEDED(KVOGofActivityServices::ActivityStatus(object, status)) && status == 0) {
    name = "I_MaskInactive";
    return S_OK;
  }
  if (KVOIUpdateError_var error = object; error && error->IsInError()) {
    name = "I_MaskUnresolved";
    return S_OK;
  }
  if (KVOIExternalLink_var link = object) {
    KVOUnicodeString mask;
    KVOExternalLinkObject(link.get()).GetAssociatedMask(mask);
    // A link ends the search only with both a non-zero state and a mask to show; otherwise the
    // tests below still run.
    if (link->GetState() != 0 && !mask.IsEmpty()) {
      name = mask;
      return S_OK;
    }
  }
  // The subscription comes first, so an object that is up to date now is followed as well. What
  // AddUpdateListener refuses is not tested for staleness here.
  if (SUCCEEDED(AddUpdateListener()) && IsStale(object)) {
    name = "I_MaskToUpdate";
    return S_OK;
  }
  const char* type = object->IsA();
  if (!std::strcmp(type, "Solid") || !std::strcmp(type, "3DDatum") || !std::strcmp(type, "KVOSmSolid")) {
    name = IsolatedMask(object);
  } else if (!std::strcmp(type, "AxisSystem")) {
    // An axis system must also pass the datum test, which the three types above do not need.
    if (KVOIMf3DBehavior_var behaviour = object; behaviour && SUCCEEDED(behaviour->IsADatum()))
      name = IsolatedMask(object);
  }
  if (KVOISpecObject_var feature = object; feature && feature->IsSubTypeOf(MfConstraint)) {
    // Runs after the type tests and replaces any name they set. Status 6 becomes
    // "I_MaskUnresolved" and status 0 an empty string; both pass through isPixmapNameValid first.
    if (KVOICst_var constraint = object)
      name = KVOGraphNode::isPixmapNameValid(ConstraintMask(constraint->GetStatus()));
  }
  return S_OK;
}
