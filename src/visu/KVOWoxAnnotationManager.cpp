/*
 * Gathers the elements that accompany a feature and manages their temporary show.
 * ShowChildrenOfSketchBasedShape has ComputeChildren release the old list and fill a new one, then
 * shows its elements; ReleaseChildren restores them and is also run by the destructor. The feature
 * must be set beforehand and is held weakly, so it can vanish between calls. The two static
 * queries for dimension styles and graphical annotations work on any feature and leave the
 * manager's list alone. The new-visualisation-children level changes both how elements are
 * computed and which styles are kept.
 */
#include "KVOWoxAnnotationManager.h"

#include <memory>

#include "KVO3DBagRep.h"
#include "KVODruUdfServices.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIASketchBasedShape.h"
#include "KVOICkeParmFactory.h"
#include "KVOIContainer.h"
#include "KVOIDescendants.h"
#include "KVOIDimDimensionStyle.h"
#include "KVOIDimGraphicalAnnotation.h"
#include "KVOIInputDescription.h"
#include "KVOIParmPublisher.h"
#include "KVOIPrtHole.h"
#include "KVOIShapeFeatureProperties.h"
#include "KVOISpecObject.h"
#include "KVOIVisuForEdition.h"
#include "KVOIZukShowManage.h"
#include "KVOUILevelManager.h"
#include "KVOVisManager.h"
#include "KVOZOLTVisuInternalServices.h"

KVO_IMPLEMENT_CLASS(KVOWoxAnnotationManager, Implementation, KVOExtIVisu)
KVO_TIE(KVOI3DGeoVisu, KVOWoxAnnotationManager)

namespace {
// Read at each call, so a change of level takes effect at the next computation.
bool NewVisuChildren() {
  return KVOUILevelManager::IsActive(KVOUILevelManager::NEW_VISUCHILDREN);
}

template <class List>
void AppendAll(KVOListValKVOBaseUnknown_var& to, const List& from) {
  // These lists are numbered from 1 to Size() inclusive.
  for (int i = 1; i <= from.Size(); ++i) to.Append(KVOBaseUnknown_var(from[i].get()));
}

// The descendants of the feature answering the interface, in tree order.
KVOListValKVOISpecObject_var DescendantsAnswering(const KVOBaseUnknown_var& feature,
                                                  const char* interfaceName) {
  KVOListValKVOISpecObject_var found;
  // A feature without the descendants interface gives an empty list, which callers treat like one
  // without matches.
  if (KVOIDescendants_var descendants = feature) descendants->GetAllChildren(interfaceName, found);
  return found;
}
}  // namespace

KVOWoxAnnotationManager::KVOWoxAnnotationManager() : KVOExtIVisu(IID_KVOI3DGeoVisu) {}

KVOWoxAnnotationManager::~KVOWoxAnnotationManager() {
  // Forgotten before the release, because restoring calls out: whoever asks this manager to
  // compute again then gets E_FAIL for lack of a feature, and no new list is made during
  // destruction.
  _feature = KVOBaseUnknown_WR();
  ReleaseChildren();
}

KVORep* KVOWoxAnnotationManager::BuildRep() {
  return new KVO3DBagRep;
}

// The manager's bag has no elements of its own to decode, so the next step of the pick is left to
// the visualisation manager.
HRESULT KVOWoxAnnotationManager::DecodeGraphic(const KVOPickPath& pick, KVOPathElement& path) {
  KVOVisManager* manager = KVOVisManager::GetVisManager();
  return manager ? manager->DecodeNextGraphicElement(pick, path) : E_FAIL;
}

void KVOWoxAnnotationManager::SetFeature(const KVOBaseUnknown_var& feature) {
  _feature = feature.get();
}

KVOBaseUnknown_var KVOWoxAnnotationManager::GetFeature() {
  return _feature.Get();
}

HRESULT KVOWoxAnnotationManager::ReleaseChildren() {
  // Taken out first: a restore calls out, and whoever it reaches may compute the elements again.
  std::unique_ptr<KVOListValKVOBaseUnknown_var> children(_children);
  _children = nullptr;
  if (!children) return S_OK;
  for (int i = 1; i <= children->Size(); ++i)
    if (KVOIZukShowManage_var show = (*children)[i]) show->RestoreShow();
  return S_OK;
}

// Tries the sources in order until one succeeds. With the new children on, only the edition
// interface is asked and its answer is final. Otherwise the described inputs come first, then the
// edition interface, and last the hole's sketch or, for other features, the used features together
// with the descendant sketches.
HRESULT KVOWoxAnnotationManager::ComputeChildren(const KVOUnicodeString& view) {
  KVOBaseUnknown_var feature = GetFeature();
  if (!feature) return E_FAIL;
  // Must come before any source is asked: it restores the old elements and nulls the member, which
  // the branches below overwrite without deleting.
  ReleaseChildren();
  HRESULT hr = E_FAIL;
  if (!NewVisuChildren()) {
    KVOListValKVOISpecObject_var inputs;
    // A successful call settles the matter even with no inputs: the list is then empty but not
    // null, and later sources are not asked.
    if (KVOIInputDescription_var description = feature;
        description && SUCCEEDED(description->GetListOfInputs(inputs))) {
      _children = new KVOListValKVOBaseUnknown_var;
      AppendAll(*_children, inputs);
      hr = S_OK;
    }
  }
  // The edition interface receives the address of the member and may put its own new list there,
  // which this manager then owns.
  if (FAILED(hr))
    if (KVOIVisuForEdition_var edition = feature) hr = edition->GetElementsForEdition(&_children, view);
  if (NewVisuChildren()) return hr;
  if (FAILED(hr)) {
    // A hole contributes only its sketch; without one the computation fails, since the used
    // features and descendants are not tried for it.
    if (KVOIPrtHole_var hole = feature) {
      if (KVOISpecObject_var sketch = hole->GetSketch()) {
        _children = new KVOListValKVOBaseUnknown_var;
        _children->Append(KVOBaseUnknown_var(sketch.get()));
        hr = S_OK;
      }
    } else {
      KVOListValKVOISpecObject_var used;
      KVOIShapeFeatureProperties_var properties = feature;
      if (properties && SUCCEEDED(properties->GetUsedFeatures(used)) && used.Size()) {
        _children = new KVOListValKVOBaseUnknown_var;
        AppendAll(*_children, used);
        hr = S_OK;
      }
      KVOListValKVOISpecObject_var sketches = DescendantsAnswering(feature, "KVOISketch");
      if (sketches.Size()) {
        // Used features may have made the list already, in which case the sketches are added to
        // it.
        if (!_children) _children = new KVOListValKVOBaseUnknown_var;
        AppendAll(*_children, sketches);
        hr = S_OK;
      }
    }
  }
  // A sketch can be both a used feature and a descendant: with S1 used and S1 and S2 found below,
  // S1 is collected twice and kept once, so it is not shown twice.
  if (_children) _children->RemoveDuplicates();
  return hr;
}

HRESULT KVOWoxAnnotationManager::ShowChildrenOfSketchBasedShape(const KVOUnicodeString& view) {
  KVOBaseUnknown_var feature = GetFeature();
  // A computation that fails with a feature set has already released the previous elements, unlike
  // one that stops for lack of a feature. The list is tested as well because an edition interface
  // could succeed without giving one.
  if (!feature || FAILED(ComputeChildren(view)) || !_children) return E_FAIL;
  // For other shapes the elements are computed and available from GetChildren, but their show is
  // not touched.
  if (KVOIASketchBasedShape_var(feature)) {
    // A copy: a show calls out, and whoever it reaches may release the elements.
    const KVOListValKVOBaseUnknown_var children = *_children;
    for (int i = 1; i <= children.Size(); ++i)
      if (KVOIZukShowManage_var show = children[i]) show->SetTemporaryShow(0, 1);
  }
  return S_OK;
}

HRESULT KVOWoxAnnotationManager::GetDimensionStyles(const KVOBaseUnknown_var& feature,
                                                    KVOListValKVOBaseUnknown_var** styles) {
  if (!feature || !styles) return E_FAIL;
  delete *styles;
  *styles = nullptr;
  KVOListValKVOISpecObject_var found = DescendantsAnswering(feature, "KVOIDimDimensionStyle");
  for (int i = 1; i <= found.Size(); ++i) {
    KVOIDimDimensionStyle_var style = found[i];
    // With the new children on, the parameter display is not consulted and every style found is
    // kept.
    if (!style || (!NewVisuChildren() && !KVOZOLTVisuInternalServices::IsParameterToBeDisplayed(style)))
      continue;
    // Made only at the first style kept, so that a null list and E_FAIL go together.
    if (!*styles) *styles = new KVOListValKVOBaseUnknown_var;
    (*styles)->Append(KVOBaseUnknown_var(found[i].get()));
  }
  return *styles ? S_OK : E_FAIL;
}

HRESULT KVOWoxAnnotationManager::GetGraphicalAnnotations(const KVOBaseUnknown_var& feature,
                                                         KVOListValKVOBaseUnknown_var& annotations) {
  annotations.RemoveAll();
  if (!feature) return E_FAIL;
  KVOBaseUnknown* impl = feature->GetImpl(1);
  // User features, sketches and functional specifications are searched through their published
  // parameters; the descendant search is not used for them.
  const bool published =
      KVODruUdfServices::IsAUserFeature(feature.get()) ||
      (impl && (impl->IsAKindOf("PRTSketch") || impl->IsAKindOf("FunctionalSpecification")));
  if (!published) {
    KVOListValKVOISpecObject_var found = DescendantsAnswering(feature, "KVOIDimGraphicalAnnotation");
    AppendAll(annotations, found);
  } else {
    KVOIParmPublisher_var publisher = feature;
    KVOISpecObject_var spec = feature;
    KVOBaseUnknown_var container;
    if (spec) container.Attach(spec->GetFeatContainer());  // handed over with one reference
    KVOICkeParmFactory_var factory(container.get());
    if (publisher && factory) {
      // Declared before the visitor, which is given its address, so that the list is destroyed
      // after the visitor's handle.
      KVOListValKVOBaseUnknown_var collected;
      KVOBaseUnknown_var visitor;
      visitor.Attach(factory->CreateVisitor(IID_KVOISpecObject, &collected));  // a new one, ours
      if (visitor) publisher->VisitChildren(visitor.get(), 1);
      // The visitor collects by the general spec object interface, so the annotations are picked
      // out here.
      for (int i = 1; i <= collected.Size(); ++i)
        if (KVOIDimGraphicalAnnotation_var(collected[i])) annotations.Append(collected[i]);
    }
  }
  return annotations.Size() ? S_OK : E_FAIL;
}
