/*
 * Finds the features a feature contains, works out its path, and uses both to highlight it at a
 * scan's step. Containment comes from the navigation tree and, for a few classes, from descendants
 * or a referenced element. UpdateStrategyHighlightElement calls itself on each contained feature,
 * so one call covers the whole nesting. Lists stay in unique pointers until they are released to
 * the caller.
 */
#include "KVOZukScanVisuServices.h"

#include <cstring>
#include <memory>

#include "KVOGofGhostFeatureServices.h"
#include "KVOGofSetServices.h"
#include "KVOHSO.h"
#include "KVOIBasicTool.h"
#include "KVOIBuildPath.h"
#include "KVOIDescendants.h"
#include "KVOIDruContextualManager.h"
#include "KVOIHYXCurvePar.h"
#include "KVOIMechanicalProperties.h"
#include "KVOINavigateObject.h"
#include "KVOIPathAccess.h"
#include "KVOISO.h"
#include "KVOISpecObject.h"
#include "KVOPathElement.h"
#include "KVOWoxIsoEnvelope.h"
#include "KVOZukScanVisu.h"

namespace {
using List = KVOListValKVOBaseUnknown_var;

List* NavigationChildren(const KVOBaseUnknown_var& object) {
  KVOINavigateObject_var navigate(object);
  return navigate ? navigate->GetChildren() : nullptr;
}

// The list is made at the first append, so a null pointer means that nothing was found and callers
// must test for it.
void AppendTo(std::unique_ptr<List>& list, const KVOBaseUnknown_var& feature) {
  if (!list) list = std::make_unique<List>();
  list->Append(feature);
}

// The descendants of the object that answer the interface named.
KVOListValKVOISpecObject_var DescendantsOf(const KVOBaseUnknown_var& object, const char* type) {
  KVOListValKVOISpecObject_var descendants;
  if (KVOIDescendants_var tree = object) tree->GetAllChildren(type, descendants);
  return descendants;
}

bool IsClass(KVOBaseUnknown* implementation, const char* name) {
  return std::strcmp(implementation->IsA(), name) == 0;
}
}  // namespace

KVOListValKVOBaseUnknown_var* KVOZukScanVisuServices::GetContainedFeatures(const KVOBaseUnknown_var& object,
                                                                           int flag) {
  if (!object) return nullptr;
  // This test precedes the next one, which would return null for a set that is also a basic tool.
  if (KVOGofSetServices::IsAGSOrAnOGS(object.get(), 2) == S_OK) return NavigationChildren(object);
  if (KVOIBasicTool_var(object)) return nullptr;
  std::unique_ptr<List> contained(GetContextualFeatures(object, flag));
  KVOBaseUnknown* implementation = object->GetImpl(1);
  // These names must match exactly, so a class derived from one of them is not recognised; the
  // sketch test below does accept derived classes.
  if (IsClass(implementation, "HYXSplit") || IsClass(implementation, "BIWRidge") ||
      IsClass(implementation, "HYXTrim")) {
    for (const KVOISpecObject_var& d : DescendantsOf(object, "KVOIMechanicalFeature"))
      if (!IsClass(d->GetImpl(1), "MFparameter") && !KVOGofGhostFeatureServices::IsAGhostFeature(d.get()))
        AppendTo(contained, d);
  } else if (IsClass(implementation, "HYXCurvePar")) {
    KVOISpecObject_var element;
    if (KVOIHYXCurvePar_var curve = object) curve->GetElement(element);
    if (element) AppendTo(contained, element);
  } else if (implementation->IsAKindOf("Sketch")) {
    for (const KVOISpecObject_var& output : DescendantsOf(object, "KVOI2DOutput"))
      AppendTo(contained, output);
  }
  return contained.release();
}

KVOListValKVOBaseUnknown_var* KVOZukScanVisuServices::GetContextualFeatures(const KVOBaseUnknown_var& object,
                                                                            int flag) {
  std::unique_ptr<List> children(NavigationChildren(object));
  if (!children) return nullptr;
  std::unique_ptr<List> contextual;
  for (const KVOBaseUnknown_var& child : *children) {
    KVOIDruContextualManager_var manager(child);
    // A child that is not contextual is skipped with everything below it: a contextual grandchild
    // under it is not found.
    if (!manager || !manager->IsContextual()) continue;
    // For a contextual child A with a contextual child B, flag 0 gives B then A, while flag 1
    // gives A alone.
    if (!(flag & 1)) {
      std::unique_ptr<List> below(GetContextualFeatures(child, flag));
      if (below)
        for (const KVOBaseUnknown_var& b : *below) AppendTo(contextual, b);
    }
    AppendTo(contextual, child);
  }
  return contextual.release();
}

KVOPathElement* KVOZukScanVisuServices::ComputePath(const KVOBaseUnknown_var& object,
                                                    KVOPathElement* context) {
  if (!object) return nullptr;
  KVOPathElement* path = nullptr;
  // A path within the context is preferred, as it is the only one of the three that takes the
  // context into account.
  if (KVOIBuildPath_var build = object; build && SUCCEEDED(build->ExtractPathElement(context, &path)) && path)
    return path;
  if (KVOIPathAccess_var access = object; access && (path = access->GetPath())) return path;
  path = new KVOPathElement(object.get());
  path->AddRef();  // the caller's reference
  return path;
}

void KVOZukScanVisuServices::UpdateStrategyHighlightElement(const KVOBaseUnknown_var& feature,
                                                            KVOPathElement* context, KVOZukScanVisu* visu,
                                                            KVOHSO* highlighted, KVOISO* interactive) {
  if (!feature || !visu || !highlighted || !interactive) return;
  // Returning here also leaves out whatever an inactive feature contains. A feature without
  // mechanical properties counts as active.
  if (KVOIMechanicalProperties_var properties = feature; properties && properties->IsInactive()) return;
  {
    // The path is built from the feature outwards, so the order of these calls matters: the scan's
    // object, then the envelope that stands for the feature, then the interactive set.
    KVOClassHandle<KVOPathElement> shown(new KVOPathElement(feature.get()));
    shown->AddFatherElement(visu);
    KVOClassHandle<KVOWoxIsoEnvelope> envelope(new KVOWoxIsoEnvelope);
    envelope->SetObject(feature.get());
    shown->AddFatherElement(envelope.get());
    shown->AddFatherElement(interactive);
    highlighted->AddElement(shown.get());
  }
  KVOClassHandle<KVOPathElement> own;
  // Attach takes over the reference ComputePath returned, so the handle releases it at the end
  // without adding one of its own.
  own.Attach(ComputePath(feature, context));
  if (own) {
    own->AddFatherElement(visu);
    own->AddFatherElement(interactive);
    highlighted->AddElement(own.get());
  }
  // Flag 1 leaves out nested contextual features because the recursion reaches them. If A contains
  // B and B contains C, A's call yields B and B's call yields C; with flag 0, C would come from
  // both and be highlighted twice.
  const std::unique_ptr<List> contained(GetContainedFeatures(feature, 1));
  if (contained)
    for (const KVOBaseUnknown_var& c : *contained)
      UpdateStrategyHighlightElement(c, context, visu, highlighted, interactive);
}
