/*
 * Turns the changes reported on a body, a geometrical set or the part into a redraw of its tree
 * node and refresh events for the viewers. Ordered sets answer through
 * SendTopShapeBodyModifyNotif; the others send a KVOWoxModifySolid for solids and an append or
 * remove event for other children. AppendChild and RemoveChild treat the child itself first, then
 * call themselves for its visualisation brothers with the recursion switched off.
 */
#include "KVOMechToolNotifier.h"

#include "KVOCreate.h"
#include "KVOGofSetServices.h"
#include "KVOGraphicStandardAtCreation.h"
#include "KVOIDescendants.h"
#include "KVOIHYXTool.h"
#include "KVOIMf3DBehavior.h"
#include "KVOIRedrawEvent.h"
#include "KVOIVisProperties.h"
#include "KVOIWoxVisuLife.h"
#include "KVOLayerNumber.h"
#include "KVOMfViewDefs.h"
#include "KVOModify.h"
#include "KVOWoxAppend.h"
#include "KVOWoxModifySolid.h"
#include "KVOWoxObjectQueries.h"
#include "KVOWoxRemove.h"
#include "KVOWoxShapeBodyServices.h"
#include "KVOWoxVisuTree.h"
#include "KVOZOLTVisuInternalServices.h"

KVO_IMPLEMENT_EXTENSION(KVOMechToolNotifier, DataExtension, KVOMechFeatNotifier, "MechanicalTool", "HYXTool",
                        "HybridBody", "MechanicalPart", "MechanicalSet")
KVO_TIE_CHAINED(KVOIQXNotifier, KVOMechToolNotifier)

using namespace KVOWoxObjectQueries;

namespace {
// A definite no (1) of the surface-set test; an object that is no feature is not refused.
bool IsNotASurfaceSet(KVOBaseUnknown* object) {
  return KVOGofSetServices::IsASurfaceSet(object, 0) == S_FALSE;
}
}  // namespace

bool KVOMechToolNotifier::IsOrdered() {
  return KVOGofSetServices::IsAnOrderedSet(Feature(), 0) == S_OK;
}

HRESULT KVOMechToolNotifier::IAmModified(const KVOQXModify& kind) {
  KVOBaseUnknown* body = Feature();
  switch (kind) {
    case KVOQXModifyAttribute:
      RedrawNode();
      if (IsOrdered()) return SendTopShapeBodyModifyNotif(NULL_var, KVOZukModified, NULL_var, NULL_var);
      return S_OK;
    case KVOQXModifyGeometry:
      // A body of exactly this type sends no refresh for its geometry, neither linear nor of
      // solids.
      if (IsExactly(body, "HYXMultiSel")) return S_OK;
      if (IsOrdered()) {
        SendTopShapeBodyModifyNotif(NULL_var, KVOZukModified, NULL_var, NULL_var);
      } else {
        KVOWoxModifySolid solids(body, KVOWoxChildrenType1);
        SendEvent(solids);
      }
      return S_OK;
    case KVOQXModifyInputs:
      if (KVOIHYXTool_var set = body) set->Refresh(-1);
      return S_OK;
    default:
      // A renamed body is redrawn by its tree node itself; an immediate change refreshes nothing here.
      return S_OK;
  }
}

// Settles two things before sending events: whether the body shows the child (option) and whether
// the child is a solid (solid). A child that is not shown causes no refresh event, yet the tree
// node is redrawn and the child's visualisation parent is taken again.
HRESULT KVOMechToolNotifier::AppendChild(const KVOBaseUnknown* child, int recursive, int option) {
  if (!child) return E_FAIL;
  auto* k = const_cast<KVOBaseUnknown*>(child);
  KVOBaseUnknown* body = Feature();
  short solid = -1;
  if (option == -1) {
    if (IsExactly(body, "MechanicalPart"))
      option = 1;
    else
      option =
          KVOZOLTVisuInternalServices::CheckVisuOptionsBeforeAppending(KVOBaseUnknown_var(body), k, solid)
              ? 1
              : 0;
  }
  RedrawNode();
  // Still -1 when the check above was not made, as for a MechanicalPart or an explicit option, or
  // when it left the question open. The child is then tested directly.
  if (solid == -1) solid = IsASolid(k) ? 1 : 0;
  if (solid == 1) {
    if (option == 1) {
      KVOWoxModifySolid solids(body, KVOWoxChildrenType1);
      SendEvent(solids);
    }
  } else {
    if (IsSolidSet(k)) KVOZOLTVisuInternalServices::SetRepNotUpToDateInAllViews(k);
    const bool supportSet = IsExactly(k, "HYXWSupportSet") || IsExactly(k, "MechanicalVisuSet");
    const bool ordered = IsOrdered();
    // A support set put in an ordered set sends two events, the creation and then the linear
    // refresh. In a body that is not ordered it sends the creation alone, and another child there
    // sends the append alone.
    if (option == 1) {
      if (supportSet) {
        KVOCreate creation(k, body, 1);
        SendEvent(creation);
      }
      if (ordered) {
        SendTopShapeBodyModifyNotif(KVOBaseUnknown_var(k), KVOZukChildAppended, NULL_var, NULL_var);
      } else if (!supportSet) {
        KVOWoxAppend append(body, k);
        SendEvent(append);
      }
    }
    // Done for a hidden child as well. The second argument is 1 in an ordered set and 0 elsewhere;
    // RemoveChild passes -1.
    KVOWoxShapeBodyServices::UpdateCacheForVisProperties(k, ordered ? 1 : 0);
  }
  // By now option is no longer -1, so the brothers take the answer found for the child without a
  // check of their own. Passing recursive as 0 keeps brothers that list each other from calling
  // back and forth without end.
  if (recursive) {
    KVOListValKVOBaseUnknown_var brothers;
    KVOWoxVisuTree::GetAllVisuBrothers(KVOBaseUnknown_var(k), brothers, MfUnsetView);
    for (int i = 1; i <= brothers.Size(); ++i)
      if (brothers[i]) AppendChild(brothers[i], 0, option);
  }
  // The child's visualisation life takes its new visualisation parent.
  if (KVOIWoxVisuLife_var life = k) life->RefreshVisuParent();
  return S_OK;
}

HRESULT KVOMechToolNotifier::RemoveChild(const KVOBaseUnknown* child, int recursive) {
  if (!child) return E_FAIL;
  auto* k = const_cast<KVOBaseUnknown*>(child);
  KVOBaseUnknown* body = Feature();
  RedrawNode();
  KVOWoxShapeBodyServices::UpdateCacheForVisProperties(k, -1);
  if (IsOrdered())
    return SendTopShapeBodyModifyNotif(KVOBaseUnknown_var(k), KVOZukChildRemoved, NULL_var, NULL_var);
  if (IsASolid(k)) {
    KVOWoxModifySolid solids(body, KVOWoxChildrenType1);
    SendEvent(solids);
  } else {
    KVOWoxRemove remove(body, k);
    SendEvent(remove);
  }
  // Brothers are followed only for a child with KVOIMf3DBehavior, a condition that AppendChild
  // does not set.
  if (recursive && KVOIMf3DBehavior_var(k)) {
    KVOListValKVOBaseUnknown_var brothers;
    KVOWoxVisuTree::GetAllVisuBrothers(KVOBaseUnknown_var(k), brothers, MfUnsetView);
    for (int i = 1; i <= brothers.Size(); ++i)
      if (brothers[i]) RemoveChild(brothers[i], 0);
  }
  return S_OK;
}

// Outside an ordered set a changed component touches only the tree node, and no refresh event is
// sent.
HRESULT KVOMechToolNotifier::IChangeComponent(const KVOBaseUnknown* component) {
  RedrawNode();
  if (!IsOrdered()) return S_OK;
  return SendTopShapeBodyModifyNotif(KVOBaseUnknown_var(const_cast<KVOBaseUnknown*>(component)),
                                     KVOZukComponent, NULL_var, NULL_var);
}

// The graphic standard comes before the AfterInit test, so it is applied even when the layer step
// is skipped. A body that is not a solid set is given the none layer explicitly instead of being
// left as it was.
HRESULT KVOMechToolNotifier::IAmUnderConstruction() {
  KVOBaseUnknown* body = Feature();
  if (KVOGraphicStandardAtCreation::IsActive() && !IsExactly(body, "MechanicalPart"))
    KVOGraphicStandardAtCreation::Apply(body);
  if (!AfterInit()) return S_OK;
  KVOIVisProperties_var properties(body);
  if (!properties) return S_OK;
  // Only solid bodies go on the current layer.
  PutOnLayer(properties.get(),
             IsSolidSet(body) ? CurrentLayerNumber() : KVOLayerNumber::GetNoneLayerNumber());
  return S_OK;
}

HRESULT KVOMechToolNotifier::IChangeBodyStatus(const KVOQXBodyStatus& status) {
  KVOBaseUnknown* body = Feature();
  if (IsNotASurfaceSet(body)) return E_FAIL;
  // A status the modeler does not give changes nothing: the descendants keep what they knew.
  if (status != KVOQXBodyFree && status != KVOQXBodyOperated) return E_FAIL;
  // The same values as in AppendChild: a free body counts as linear (1), an operated one does not
  // (0).
  const int inLinearBody = status == KVOQXBodyFree ? 1 : 0;
  KVOIDescendants_var descendants(body);
  if (descendants) {
    KVOListValKVOISpecObject_var list;
    descendants->GetAllChildren(KVOIVisProperties::ClassName(), list);
    for (int i = 1; i <= list.Size(); ++i) {
      KVOBaseUnknown* descendant = list[i].get();
      KVOWoxShapeBodyServices::UpdateCacheForVisProperties(descendant, inLinearBody);
      // The cache is updated for each descendant listed, but a redraw is asked only of those that
      // are definitely no surface sets.
      if (IsNotASurfaceSet(descendant))
        if (KVOIRedrawEvent_var redraw = descendant) redraw->Redraw();
    }
  }
  RedrawNode();
  // This E_FAIL comes after the work: the descendants' caches and the tree nodes are already up to
  // date, and only the refresh event is held back because the father is itself a geometrical set.
  if (KVOIHYXTool_var(FatherOf(body).get())) return E_FAIL;
  if (status == KVOQXBodyFree)
    return SendTopShapeBodyModifyNotif(KVOBaseUnknown_var(body), KVOZukBodyStatus, NULL_var, NULL_var);
  KVOModify modify(body, IID_KVOBaseUnknown, 1);
  return SendEvent(modify);
}

// The end of a display is answered here and does not reach the base class, which handles the other
// modes.
HRESULT KVOMechToolNotifier::IChangeDisplayStatus(const KVOBaseUnknown* displayed, KVOQXDisplayMode mode) {
  if (mode == KVOQXDisplayEnd) return S_OK;
  return KVOMechFeatNotifier::IChangeDisplayStatus(displayed, mode);
}
