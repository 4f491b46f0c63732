/*
 * Spreads a change of show or vis properties from one element of a linear body to the elements
 * that must follow it. ModifyRepInLinearBody selects the notifications and hands them to
 * ManageAllVisPropertiesImpacts, which classes the element, reads the notification into a Change,
 * collects the targets and sends each a refresh. What it sends is of the program's own classes,
 * which ModifyRepInLinearBody does not spread further, so a change does not travel in circles. The
 * other queries find the element that owns the properties, or list a body's children.
 */
#include "KVOWoxServicesForLinearBody.h"

#include <memory>

#include "KVOIDescendants.h"
#include "KVOIInputDescription.h"
#include "KVOIMf3DBehavior.h"
#include "KVOISolidToolVisu.h"
#include "KVOIVisProperties.h"
#include "KVOKind.h"
#include "KVOModifyReloadVisProperties.h"
#include "KVOModifyShowAttribut.h"
#include "KVOModifyVisProperties.h"
#include "KVOSettingRepository.h"
#include "KVOWoxCheckRecursion.h"
#include "KVOWoxModifyAttribute.h"
#include "KVOWoxModifyShowAttribut.h"
#include "KVOWoxModifyVisProperties.h"
#include "KVOWoxObjectQueries.h"
#include "KVOWoxShapeBodyServices.h"
#include "KVOWoxToolVisuAbstract.h"
#include "KVOZOLTDisconnectVisuPropertiesImpact.h"

using namespace KVOWoxObjectQueries;

namespace {
using List = KVOListValKVOBaseUnknown_var;

KVOBaseUnknown* Mutable(const KVOBaseUnknown* object) {
  return const_cast<KVOBaseUnknown*>(object);
}

// The run-time class is tested before the static cast. A derived class passes too, so a
// KVOWoxModifyVisProperties is also found as a KVOModifyVisProperties.
template <class T>
const T* KindOf(const KVONotification& n) {
  return n.IsAKindOf(T::MetaObject()) ? static_cast<const T*>(&n) : nullptr;
}

// The "ShowNoShow" setting of the tree: -1 until read, read again while the repository lacks it.
int g_showNoShow = -1;

int ShowNoShow() {
  if (g_showNoShow == -1)
    if (KVOSettingRepository* tree = KVOSettingRepository::GetRepository("Tree")) {
      int value = -1;
      if (SUCCEEDED(tree->ReadSetting("ShowNoShow", value))) g_showNoShow = value;
    }
  // The 0 for an unread setting is answered but not stored, so the next call asks the repository
  // again.
  return g_showNoShow == -1 ? 0 : g_showNoShow;
}

// The top shape body of each element of a walk down main inputs. Below the top, an element that is no
// body or set has the top of its father, which the elements of one set share: it is asked once.
class TopShapeBodies {
 public:
  // One father is remembered at a time. For A and B under set S, then C under set T, A asks the
  // service, B reuses its answer, and C asks again and replaces it.
  KVOBaseUnknown_var Of(const KVOBaseUnknown_var& element) {
    KVOISpecObject_var spec(element.get());
    // A mechanical set, or an object that is no feature, is asked for directly and leaves the
    // remembered father alone.
    if (!spec || spec->IsAKindOf("MechanicalSet"_kind))
      return KVOWoxShapeBodyServices::GetTopShapeBody(element, nullptr);
    const KVOISpecObject_var father = FatherOf(spec);
    // An element without a father is asked for every time, since Same is false for null.
    if (!father || !Same(father, _father)) {
      _father = KVOBaseUnknown_var(father.get());
      _top = KVOWoxShapeBodyServices::GetTopShapeBody(element, nullptr);
    }
    return _top;
  }

 private:
  KVOBaseUnknown_var _father, _top;
};

// What a change of vis properties asks of the impacted representations.
struct Change {
  enum Kind { None = 0, VisProperties = 1, Show = 2, Reload = 3 } kind = None;
  bool showRelated = false;
  KVOVisPropertiesValues values;
  int geomType = 0;
  KVOVisPropertyType type = KVOVPColor;
  KVOShowAttribut show = KVOShow;
  unsigned forced = 0, undo = 0;

  // Reads the notification once, so that the same request can go to many targets. A notification
  // of another class leaves kind at None.
  Change(KVOBaseUnknown* element, const KVONotification& n) {
    if (auto* vis = KindOf<KVOModifyVisProperties>(n)) {
      kind = VisProperties;
      values = vis->GetValues();
      geomType = vis->GetGeomType();
      type = vis->GetPropertyType();
      // A colour change leaves this false, which later stops it from leaving a solid.
      showRelated = type == KVOVPShow;
    } else if (auto* shown = KindOf<KVOModifyShowAttribut>(n)) {
      kind = Show;
      showRelated = true;
      show = shown->GetShowAttribut();
      forced = shown->GetForcedWriting();
      undo = shown->GetUndo();
    } else if (auto* reload = KindOf<KVOModifyReloadVisProperties>(n)) {
      // A negative type needs no values: the targets get an attribute refresh for children type 0.
      if (reload->GetType() < 0) {
        kind = Reload;
        return;
      }
      // A reload of the show: the element's own show goes to the impacted elements.
      KVOIVisProperties_var properties(element);
      KVOVisPropertiesValues own;
      // Without a readable show, kind stays None and nothing is sent.
      if (!properties || FAILED(properties->GetPropertiesAtt(own, KVOVPShow, 0, 0, 0))) return;
      int value = KVOShow;
      own.GetShowAttr(value);
      kind = Show;
      showRelated = true;
      show = static_cast<KVOShowAttribut>(value);
      forced = 1;
    }
  }

  // Builds a new refresh on the target's own implementation, with an empty path, as the source
  // element's path does not apply to it. Answers 0 when the target has no visualisation for the
  // interface.
  int SendTo(const KVOBaseUnknown_var& target, const IID& visuIID) const {
    KVOIVisu_var visu = VisuOf(target, visuIID);
    if (!visu) return 0;
    KVOBaseUnknown* object = target->GetImpl(1);
    switch (kind) {
      case VisProperties:
        return visu->ModifyRep(KVOWoxModifyVisProperties(object, KVOPathElement(), geomType, type, values));
      case Show:
        return visu->ModifyRep(KVOWoxModifyShowAttribut(object, show, undo, forced));
      case Reload:
        return visu->ModifyRep(KVOWoxModifyAttribute(object, KVOWoxChildrenType0));
      default:
        return 0;
    }
  }
};

// One of the lists the body envelope of the current window lends, when it is not empty.
HRESULT LendChildren(const KVOBaseUnknown* body, List* (KVOWoxToolVisuAbstract::*read)(), List*& list) {
  // The list stays the envelope's own and is not copied. S_OK means it has at least one child; an
  // empty list is answered as null with E_FAIL.
  auto* envelope = EnvelopeOf<KVOWoxToolVisuAbstract>(VisuOf(Mutable(body), CurrentVisuIID()));
  List* lent = envelope ? (envelope->*read)() : nullptr;
  list = lent && lent->Size() ? lent : nullptr;
  return list ? S_OK : E_FAIL;
}

// A list handed out through a pointer to a list pointer: what it held before is the caller's, deleted.
bool StartOut(List** list) {
  // On entry *list must be null or a list made with new, because it is deleted here.
  if (!list) return false;
  delete *list;
  *list = nullptr;
  return true;
}
}  // namespace

HRESULT KVOWoxServicesForLinearBody::GetAllVisibleChildren(const KVOBaseUnknown* body,
                                                           KVOListValKVOBaseUnknown_var*& list) {
  return LendChildren(body, &KVOWoxToolVisuAbstract::ReadListOfVisibleChildren, list);
}

HRESULT KVOWoxServicesForLinearBody::GetAllChildren(const KVOBaseUnknown* body,
                                                    KVOListValKVOBaseUnknown_var*& list) {
  return LendChildren(body, &KVOWoxToolVisuAbstract::GetListOfAllChildren, list);
}

HRESULT KVOWoxServicesForLinearBody::GetAllSolidChildren(const KVOBaseUnknown* body,
                                                         KVOListValKVOBaseUnknown_var** list) {
  // A list passed in is emptied and reused, not deleted as StartOut would do.
  if (list && *list) (*list)->RemoveAll();
  KVOIDescendants_var descendants(Mutable(body));
  if (!list || !descendants) return E_FAIL;
  KVOListValKVOISpecObject_var all;
  descendants->GetAllChildren("KVOISpecObject", all);
  for (const KVOISpecObject_var& d : all) {
    if (!IsASolid(d)) continue;
    // Made at the first solid only, so a null list stays null when there is none.
    if (!*list) *list = new List;
    (*list)->Append(KVOBaseUnknown_var(d.get()));
  }
  // A reused list exists even when no solid was found, so S_OK does not promise that it has
  // entries.
  return all.Size() && *list ? S_OK : E_FAIL;
}

KVOWoxImpactMode KVOWoxServicesForLinearBody::WhichImpacts(const KVOBaseUnknown* element) {
  KVOIMf3DBehavior_var behaviour(Mutable(element));
  if (!behaviour) return KVOWoxNoImpact;
  // The solid test comes first, so a solid never gets the shape-body impact.
  if (SUCCEEDED(behaviour->IsASolid())) return KVOWoxSolidBodyImpact;
  return KVOWoxShapeBodyServices::BelongsToShapeBody(Mutable(element)) ? KVOWoxShapeBodyImpact
                                                                       : KVOWoxNoImpact;
}

KVOBaseUnknown_var KVOWoxServicesForLinearBody::GetVisuParent(const KVOBaseUnknown* element) {
  return KVOBaseUnknown_var(VisuParentOf(Mutable(element)).get());
}

// The first solid among the parent's descendants owns the properties. With solids A, B and C in
// that order, B and C get S_OK and owner A, while A gets S_FALSE and a null owner because it owns
// its own.
HRESULT KVOWoxServicesForLinearBody::GetSolidOwnerForVisProperties(const KVOBaseUnknown* element,
                                                                   KVOBaseUnknown_var& owner) {
  owner = NULL_var;
  if (!element) return E_FAIL;
  const KVOBaseUnknown_var parent = GetVisuParent(element);
  // Only a plain "no" to the solid-set test is refused; a parent for which the test gives no
  // verdict goes on to the descendants.
  if (!parent || IsNotSolidSet(parent)) return E_FAIL;
  KVOIDescendants_var descendants(parent.get());
  if (!descendants) return E_FAIL;
  KVOListValKVOISpecObject_var all;
  descendants->GetAllChildren("KVOISpecObject", all);
  for (const KVOISpecObject_var& d : all)
    if (IsASolid(d)) {
      if (Same(d, Mutable(element))) return S_FALSE;
      owner = KVOBaseUnknown_var(d.get());
      return S_OK;
    }
  return E_FAIL;
}

// Walks back along main inputs while they stay under one top shape body, and answers the last
// element reached. If D comes from C and C from B, all under the same top, with C and D of type 1
// and B of another type, D gets B. S_FALSE with a null owner means that the element has no earlier
// owner.
HRESULT KVOWoxServicesForLinearBody::GetSurfacicOwnerForVisProperties(const KVOBaseUnknown* element,
                                                                      KVOBaseUnknown_var& owner) {
  owner = NULL_var;
  if (!element) return E_FAIL;
  const KVOBaseUnknown_var self(Mutable(element));
  KVOIInputDescription_var description(self.get());
  if (!description) return S_FALSE;
  int type = 0;
  if (FAILED(description->GetFeatureType(type))) return E_FAIL;
  if (type != 1) return S_FALSE;
  TopShapeBodies tops;
  const KVOBaseUnknown_var top = tops.Of(self);
  if (!top) return S_FALSE;
  KVOISpecObject_var main;
  if (FAILED(description->GetMainInput(main))) return E_FAIL;
  // The first input is tested apart from the loop because failing here means no owner, whereas in
  // the loop it means that the owner is already found.
  if (!main || !Same(tops.Of(KVOBaseUnknown_var(main.get())), top)) return S_FALSE;
  owner = KVOBaseUnknown_var(main.get());
  KVOWoxCheckRecursion guard;
  for (;;) {
    KVOIInputDescription_var step(owner.get());
    if (!step) return S_OK;
    // The main input is asked for type 1 alone. For another type main still holds the previous
    // answer, and the test below returns before it is used.
    if (FAILED(step->GetFeatureType(type)) || (type == 1 && FAILED(step->GetMainInput(main)))) {
      owner = NULL_var;
      return E_FAIL;
    }
    if (type != 1) return S_OK;
    const KVOBaseUnknown_var next(main.get());
    if (!next || !Same(tops.Of(next), top)) return S_OK;
    // Main inputs that led back to each other would meet no other exit, so the guard sees each
    // owner before the walk moves on. When it refuses, the owner is cleared so that no half-walked
    // result gets out.
    if (FAILED(guard.AreDataValid(owner))) {
      owner = NULL_var;
      return E_FAIL;
    }
    owner = next;
  }
}

// Kind 0 asks for the surface owner and -1 lets the 3D behaviour choose; any other value asks for
// the solid owner.
HRESULT KVOWoxServicesForLinearBody::GetOwnerForVisProperties(const KVOBaseUnknown* element,
                                                              KVOBaseUnknown_var& owner, int kind) {
  owner = NULL_var;
  if (!element) return E_FAIL;
  if (kind == -1) {
    KVOIMf3DBehavior_var behaviour(Mutable(element));
    if (!behaviour) return E_FAIL;
    kind = SUCCEEDED(behaviour->IsASolid()) ? 1 : 0;
  }
  return kind == 0 ? GetSurfacicOwnerForVisProperties(element, owner)
                   : GetSolidOwnerForVisProperties(element, owner);
}

HRESULT KVOWoxServicesForLinearBody::GetVisPropertiesImpactsInSolidBody(const KVOBaseUnknown* element,
                                                                        KVOListValKVOBaseUnknown_var** list,
                                                                        int flag,
                                                                        const KVOUnicodeString& view) {
  if (!element || !StartOut(list)) return E_FAIL;
  const KVOBaseUnknown_var parent = GetVisuParent(element);
  if (!parent || IsNotSolidSet(parent)) return E_FAIL;
  // A non-zero flag takes all solids under the parent, which can include the element itself; 0
  // takes just the main solid of the view.
  if (flag != 0) return GetAllSolidChildren(parent, list);
  KVOISolidToolVisu_var perView(parent.get());
  if (!perView) return E_FAIL;
  KVOBaseUnknown_var solid;
  perView->GetMainSolid(solid, view);
  if (!solid) return E_FAIL;
  *list = new List;
  (*list)->Append(solid);
  return S_OK;
}

HRESULT KVOWoxServicesForLinearBody::GetVisPropertiesImpactsInShapeBody(const KVOBaseUnknown* element,
                                                                        KVOListValKVOBaseUnknown_var** list,
                                                                        int flag,
                                                                        const KVOUnicodeString& view) {
  if (!element || !StartOut(list)) return E_FAIL;
  KVOBaseUnknown_var owner;
  const HRESULT hr = KVOWoxShapeBodyServices::GetImpacts(flag, element, owner, list, view);
  if (FAILED(hr)) return hr;
  // The owner goes to the front: impacts B and C with owner A give A, B, C. It may also be the
  // only entry, so the list is made here if needed.
  if (owner) {
    if (!*list) *list = new List;
    (*list)->InsertAt(1, owner);
  }
  return *list ? S_OK : E_FAIL;
}

HRESULT KVOWoxServicesForLinearBody::GetVisPropertiesImpacts(const KVOBaseUnknown* element,
                                                             KVOListValKVOBaseUnknown_var** list,
                                                             KVOWoxImpactMode mode, int flag,
                                                             const KVOUnicodeString& view) {
  switch (mode) {
    case KVOWoxSolidBodyImpact:
      return GetVisPropertiesImpactsInSolidBody(element, list, flag, view);
    case KVOWoxShapeBodyImpact:
      return GetVisPropertiesImpactsInShapeBody(element, list, flag, view);
    default:
      return E_FAIL;
  }
}

// Answers 1 once the targets were gone through, 0 when nothing applies and -1 when the impact
// search is not implemented. A target without visualisation does not change the 1, as the result
// of SendTo is not used.
int KVOWoxServicesForLinearBody::ManageAllVisPropertiesImpacts(const KVOBaseUnknown* element,
                                                               const KVONotification& notification,
                                                               const IID& visuIID,
                                                               const KVOUnicodeString& view) {
  if (!element) return 0;
  // Starts as connected, so impacts are cut only when the call writes 0.
  unsigned char connected = 1;
  KVOZOLTDisconnectVisuPropertiesImpact::GetConnectionState(connected);
  if (connected == 0) return 0;
  const KVOWoxImpactMode mode = WhichImpacts(element);
  if (mode == KVOWoxNoImpact) return 0;
  const Change change(Mutable(element), notification);
  if (change.kind == Change::None) return 0;
  int flag = 0;
  if (mode == KVOWoxSolidBodyImpact) {
    // A solid of a body shows with the body's colours: only its show reaches the other solids.
    if (!change.showRelated) return 0;
    // Flag 1 makes the solid-body search take all solids of the parent, not just the main one.
    flag = 1;
  } else if (change.showRelated) {
    // For a shape body the tree setting decides how far a show change reaches; other changes keep
    // flag 0.
    flag = ShowNoShow();
  }
  List* raw = nullptr;
  const HRESULT hr = GetVisPropertiesImpacts(element, &raw, mode, flag, view);
  // Takes the list over before the result is tested, so that each return below frees it, a failed
  // one included.
  const std::unique_ptr<List> impacted(raw);
  if (hr == E_NOTIMPL) return -1;
  if (FAILED(hr)) return 0;
  if (impacted)
    for (const KVOBaseUnknown_var& target : *impacted)
      if (target) change.SendTo(target, visuIID);
  return 1;
}

// Answers 1 when the notification was spread from here, 0 when it was not, and -1 for a null
// element.
int KVOWoxServicesForLinearBody::ModifyRepInLinearBody(const KVOBaseUnknown* element,
                                                       const KVONotification& notification,
                                                       const IID& visuIID, const KVOUnicodeString& view) {
  if (!element) return -1;
  // The program's own classes derive from the platform's and would match too. They are left out
  // because SendTo makes them: taking them up would spread each impact again from its target.
  const bool platformVis =
      KindOf<KVOModifyVisProperties>(notification) && !KindOf<KVOWoxModifyVisProperties>(notification);
  const bool platformShow =
      KindOf<KVOModifyShowAttribut>(notification) && !KindOf<KVOWoxModifyShowAttribut>(notification);
  // Any non-zero answer counts as handled, so the -1 of an unimplemented search also gives 1.
  if ((platformVis || platformShow) &&
      ManageAllVisPropertiesImpacts(element, notification, visuIID, view) != 0)
    return 1;
  // A reload needs no such filter, as SendTo answers it with a show or an attribute refresh of the
  // program's own, never with another reload.
  if (KindOf<KVOModifyReloadVisProperties>(notification))
    return ManageAllVisPropertiesImpacts(element, notification, visuIID, view) != 0 ? 1 : 0;
  return 0;
}
