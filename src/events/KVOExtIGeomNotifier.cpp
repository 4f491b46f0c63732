/*
 * Turns the events of a geometrical element into changes of what its visualisation parent shows.
 * Children that are first-level brothers of the element are appended to or removed from that
 * parent, not the element, through PassToVisuParent. IAmUnderConstruction sets a state that the
 * next IAmModified for geometry or inputs consumes, so that a new element's first computation is
 * told from later ones.
 */
#include "KVOExtIGeomNotifier.h"

#include "KVOEGeom3DVisProperties.h"
#include "KVOI3DGeometricalElement.h"
#include "KVOIMf3DBehavior.h"
#include "KVOISpecObject.h"
#include "KVOIVisProperties.h"
#include "KVOMechToolNotifier.h"
#include "KVOMfViewDefs.h"
#include "KVOWoxDisplayParameter.h"
#include "KVOWoxObjectQueries.h"
#include "KVOWoxVisuTree.h"
#include "KVOZOLTVisuInternalServices.h"

KVO_IMPLEMENT_CLASS(KVOExtIGeomNotifier, Implementation, KVOMechFeatNotifier)

using KVOWoxObjectQueries::VisuParentOf;

namespace {
constexpr int kBuilt = 0;
constexpr int kUnderConstruction = 1;
constexpr int kFirstComputed = 2;
}  // namespace

KVOExtIGeomNotifier::KVOExtIGeomNotifier() = default;

KVOExtIGeomNotifier::~KVOExtIGeomNotifier() = default;

// E_FAIL when there is no visualisation parent or it has no notifier; otherwise the result is the
// parent's own.
HRESULT KVOExtIGeomNotifier::PassToVisuParent(KVOBaseUnknown* child, bool append) {
  KVOIQXNotifier_var notifier(VisuParentOf(Feature()).get());
  if (!notifier) return E_FAIL;
  // The body notifier is called directly: not recursively, and letting the body decide what it shows.
  if (auto* body = KVOImplAs<KVOMechToolNotifier>(notifier.get()))
    return append ? body->AppendChild(child, 0, -1) : body->RemoveChild(child, 0);
  return append ? notifier->IAppend(child) : notifier->IRemove(child);
}

bool KVOExtIGeomNotifier::IsFirstLevelBrother(KVOBaseUnknown* child) {
  KVOListValKVOBaseUnknown_var brothers;
  KVOWoxVisuTree::GetFirstLevelVisuBrothers(KVOBaseUnknown_var(Feature()), brothers, MfUnsetView);
  // The search starts at 1, the list's first index, and 0 means not found.
  return brothers.Locate(KVOBaseUnknown_var(child), 1) != 0;
}

HRESULT KVOExtIGeomNotifier::IAmModified(const KVOQXModify& kind) {
  // Only geometry and input changes need the work below; other kinds go straight to the base.
  if (kind != KVOQXModifyGeometry && kind != KVOQXModifyInputs) return KVOMechFeatNotifier::IAmModified(kind);
  KVOBaseUnknown* feature = Feature();
  // The first computation of a new element keeps the geometry type it was made with.
  if (_underConstruction == kUnderConstruction) {
    // After IAmUnderConstruction the state is 1: the first modification moves it to 2 and leaves
    // the type alone, the second finds 2 and updates the type.
    _underConstruction = kFirstComputed;
  } else {
    KVOIVisProperties_var properties(feature);
    if (auto* geometry = KVOImplAs<KVOEGeom3DVisProperties>(properties.get())) geometry->IChangeGeomEltType();
  }
  if (kind == KVOQXModifyInputs) {
    KVOListValKVOBaseUnknown_var brothers;
    // The parent's notifier is checked once before the loop, as without it each append would fail.
    if (SUCCEEDED(KVOWoxVisuTree::GetAllVisuBrothers(KVOBaseUnknown_var(feature), brothers, MfUnsetView)) &&
        KVOIQXNotifier_var(VisuParentOf(feature).get()))
      for (int i = 1; i <= brothers.Size(); ++i)
        if (brothers[i]) PassToVisuParent(brothers[i], true);
  }
  return KVOMechFeatNotifier::IAmModified(kind);
}

HRESULT KVOExtIGeomNotifier::IAppend(const KVOBaseUnknown* child) {
  if (!child) return E_FAIL;
  auto* k = const_cast<KVOBaseUnknown*>(child);
  if (KVOI3DGeometricalElement_var(k) && IsFirstLevelBrother(k)) {
    // An element that fails this check is neither passed on nor redrawn. After it, the result of
    // passing the child is ignored and the append still succeeds.
    if (FAILED(KVOZOLTVisuInternalServices::CheckValidityForSecondaryOutput(KVOBaseUnknown_var(k), 1)))
      return E_FAIL;
    PassToVisuParent(k, true);
  }
  RedrawNode();
  return S_OK;
}

HRESULT KVOExtIGeomNotifier::IRemove(const KVOBaseUnknown* child) {
  if (!child) return E_FAIL;
  auto* k = const_cast<KVOBaseUnknown*>(child);
  // The node is redrawn first, so this happens even when the parent then refuses the removal,
  // whose result is returned.
  RedrawNode();
  if (KVOI3DGeometricalElement_var(k) && IsFirstLevelBrother(k)) return PassToVisuParent(k, false);
  return S_OK;
}

HRESULT KVOExtIGeomNotifier::IAmUnderConstruction() {
  // Set before the early returns, so that the first computation is recognised even when no layer
  // is applied.
  _underConstruction = kUnderConstruction;
  // Elements made while a part document loads or initialises keep the layer they were stored with.
  if (!AfterInit()) return S_OK;
  // An element whose behaviour reports a failure from IsAShape gets no layer here; one without
  // that behaviour does.
  if (KVOIMf3DBehavior_var behaviour = Feature())
    if (behaviour->IsAShape() < 0) return S_OK;
  ApplyLayerVisProperty(nullptr);
  return S_OK;
}

HRESULT KVOExtIGeomNotifier::IChangeMainInput(const KVOISpecObject* first, const KVOISpecObject* second) {
  SendTopShapeBodyModifyNotif(KVOBaseUnknown_var(Feature()), KVOZukMainInput,
                              KVOBaseUnknown_var(const_cast<KVOISpecObject*>(first)),
                              KVOBaseUnknown_var(const_cast<KVOISpecObject*>(second)));
  return S_OK;
}

HRESULT KVOExtIGeomNotifier::IChangeDisplayStatus(const KVOBaseUnknown* displayed, KVOQXDisplayMode mode) {
  if (EventsModeIs4()) return S_OK;
  // Handled before the null check, so the end of a display may come without a displayed object.
  if (mode == KVOQXDisplayEnd) return EndDisplay(displayed);
  if (!displayed) return E_FAIL;
  KVOBaseUnknown* owner = Feature()->GetImpl(1);
  KVOBaseUnknown* origin = nullptr;
  KVOISpecObject_var parent = VisuParentOf(Feature());
  // With a parent, the event names the parent as owner and this element as origin; without one,
  // the element is the owner and the origin stays null.
  if (parent) {
    origin = owner;
    owner = parent->GetImpl(1);
  }
  KVOWoxDisplayParameter display(owner, const_cast<KVOBaseUnknown*>(displayed),
                                 mode == KVOQXDisplayOn ? 1u : 2u, origin);
  SendEvent(display);
  return S_OK;
}
