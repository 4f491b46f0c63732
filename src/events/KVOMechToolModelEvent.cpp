/*
 * Decides what a body or set does with each notification that comes up from what it holds:
 * dispatch it as it is, put a refresh of the body in its place, or hand it to another object.
 * Receive sorts by class in a fixed order (constraints, refreshes passed on, modifications,
 * deletions, creations) and dispatches whatever is left. Modifications of 3D elements continue in
 * ReceiveInOrderedSet when the body is an ordered set, and sketch activations in
 * ReceiveSketchActivation. An element still under construction passes through Creation on its way,
 * which clears that state.
 */
#include "KVOMechToolModelEvent.h"

#include "KVOAppendConstraint.h"
#include "KVOCreate.h"
#include "KVOCreateConstraint.h"
#include "KVODelete.h"
#include "KVOExtIGeomNotifier.h"
#include "KVOGofSetServices.h"
#include "KVOGraphicPropertiesManager.h"
#include "KVOGraphicStandardAtCreation.h"
#include "KVOI3DGeometricalElement.h"
#include "KVOIGeometricalElement.h"
#include "KVOIMf3DBehavior.h"
#include "KVOIQXNotifier.h"
#include "KVOISketch.h"
#include "KVOIUIActivate.h"
#include "KVOIWoxSketchActivation.h"
#include "KVOMechGeomNotifier.h"
#include "KVOMfTopoServices.h"
#include "KVOModifyAttribut.h"
#include "KVOModifyReloadVisProperties.h"
#include "KVOModifyShowAttribut.h"
#include "KVOModifyVisProperties.h"
#include "KVOModifyVisuMode.h"
#include "KVOUILevelManager.h"
#include "KVOWoxAppendConstraint.h"
#include "KVOWoxDisplayParameter.h"
#include "KVOWoxModifyAttribute.h"
#include "KVOWoxModifyGeom.h"
#include "KVOWoxModifyInLinearBody.h"
#include "KVOWoxModifyNow.h"
#include "KVOWoxModifySolid.h"
#include "KVOWoxObjectQueries.h"
#include "KVOWoxRemoveConstraint.h"
#include "KVOWoxShapeBodyServices.h"
#include "KVOWoxVisuTree.h"
#include "KVOZOLTServices.h"
#include "KVOZOLTVisuInternalServices.h"

KVO_IMPLEMENT_EXTENSION(KVOMechToolModelEvent, DataExtension, KVOMechFeatModelEvent, "MechanicalTool",
                        "HYXTool", "HybridBody", "HYXWSupportSet", "MechanicalVisuSet", "ToolBox",
                        "MechanicalSet")
KVO_BOA(KVOIModelEvents, KVOMechToolModelEvent)

KVOEnvSwitch KVOMechToolModelEvent::_defaultGraphicalProperties("KVODefaultGraphicalProperties");

using namespace KVOWoxObjectQueries;

namespace {
// Constraint reps added to, or removed from, the body's rep, with the letter's flag.
constexpr KVOZukConstraintMode kConstraintAppended = KVOZukConstraintAdd | KVOZukConstraintFlag;
constexpr KVOZukConstraintMode kConstraintRemoved = KVOZukConstraintRemoval | KVOZukConstraintFlag;

// The default properties of a new element by the lowest dimension of its result.
struct DefaultCreation {
  int dimension;
  int code;
};
// Dimensions 2 and 3 share one code. A dimension without a row gets no default properties, since
// Creation applies a code only on an exact match.
constexpr DefaultCreation kDefaultCreations[] = {{0, 0}, {1, 16}, {2, 28}, {3, 28}};

// Accepts T and the classes derived from it.
template <class T>
bool IsKind(const KVONotification& notification) {
  return dynamic_cast<const T*>(&notification) != nullptr;
}

// Compares the meta objects, so a class derived from T is refused where IsKind would accept it.
template <class T>
bool IsExactlyOf(const KVONotification& notification) {
  return notification.GetMetaObject() == T::MetaObject();
}

bool IsOrderedSet(KVOBaseUnknown* object) {
  return KVOGofSetServices::IsAnOrderedSet(object, 0) == S_OK;
}

// Refreshes that the body passes on as they are.
bool PassesUnchanged(const KVONotification& n) {
  return IsKind<KVOCreateConstraint>(n) || IsKind<KVOWoxDisplayParameter>(n) ||
         IsKind<KVOWoxModifyAttribute>(n) || IsKind<KVOModifyVisProperties>(n) ||
         IsKind<KVOModifyAttribut>(n) || IsKind<KVOModifyShowAttribut>(n) ||
         IsKind<KVOModifyReloadVisProperties>(n) || IsKind<KVOModifyVisuMode>(n);
}
}  // namespace

HRESULT KVOMechToolModelEvent::Receive(KVONotification& notification) {
  KVOBaseUnknown* self = GetImpl(0);
  if (KVOZOLTVisuInternalServices::IsInternal(KVOBaseUnknown_var(self))) return Dispatch(notification);
  const bool ordered = IsOrderedSet(self);
  if (ordered) {
    // An ordered set inside a shape body is shown by that body: it decides.
    KVOBaseUnknown_var top = KVOWoxShapeBodyServices::GetTopShapeBody(self, nullptr);
    // Without the IsEqual test the top body would send the notification to its own Receive again,
    // without end. A top body that has no model events drops it with S_OK.
    if (top && !top->IsEqual(self)) {
      KVOIModelEvents_var events(top.get());
      return events ? events->Receive(notification) : S_OK;
    }
  }

  auto* entity = dynamic_cast<KVOModelEntityNotification*>(&notification);
  KVOBaseUnknown* object = entity ? entity->GetObject() : nullptr;
  const bool appendConstraint = IsKind<KVOWoxAppendConstraint>(notification);
  if (appendConstraint || IsKind<KVOWoxRemoveConstraint>(notification)) {
    // The body itself is the target unless the represented object has a visualisation parent that
    // is a solid or surface set. Adding and removing both go out as a KVOAppendConstraint; the
    // mode alone tells them apart.
    KVOBaseUnknown_var target(self);
    KVOBaseUnknown_var represented =
        KVOZOLTVisuInternalServices::GetRepresentedObject(KVOBaseUnknown_var(object));
    if (KVOISpecObject_var parent = VisuParentOf(represented))
      if (IsSolidSet(parent) || IsSurfaceSet(parent)) target = parent->GetImpl(0);
    KVOAppendConstraint constraint(target, KVOBaseUnknown_var(object),
                                   appendConstraint ? kConstraintAppended : kConstraintRemoved);
    return Dispatch(constraint);
  }
  // Tested before the KVOModify branch, so that a listed class that also counts as a KVOModify is
  // still passed on untouched.
  if (PassesUnchanged(notification)) return Dispatch(notification);

  if (IsKind<KVOModify>(notification) && !IsKind<KVOWoxModifyNow>(notification)) {
    // A sketch goes this way even when it also has the 3D element interface. The activation route
    // is open only while the MANAGE_PRT_CONTEXT level is inactive and the modification names
    // IID_KVOIUIActivate; otherwise the notification is dispatched as it came.
    if (!KVOI3DGeometricalElement_var(object) || KVOISketch_var(object)) {
      if (KVOUILevelManager::IsActive(KVOUILevelManager::MANAGE_PRT_CONTEXT)) return Dispatch(notification);
      if (static_cast<KVOModify&>(notification).GetInterfaceIID() == IID_KVOIUIActivate)
        return ReceiveSketchActivation(object, notification);
      return Dispatch(notification);
    }
    KVOISpecObject_var element(object);
    // A pure geometry change moves from the object to the element that represents it in the
    // viewers. Without a representative there is nothing to refresh, and the notification ends
    // here.
    if (IsExactlyOf<KVOWoxModifyGeom>(notification)) {
      element = KVOWoxVisuTree::GetVisuRepresentative(object);
      if (!element) return S_OK;
      KVOIQXNotifier_var notifier(element.get());
      KVOBaseUnknown* impl = notifier ? notifier->GetImpl(1) : nullptr;
      // GetImpl returns a plain KVOBaseUnknown, so the type is checked before the static casts.
      // They go through KVOMechGeomNotifier because the KVOExtIGeomNotifier base is reached from
      // there.
      if (impl && impl->IsAKindOf(KVOMechGeomNotifier::MetaObject())) {
        auto* geometry = static_cast<KVOExtIGeomNotifier*>(static_cast<KVOMechGeomNotifier*>(impl));
        if (geometry->GetUnderConstruction() != 0) Creation(element, geometry);
      }
    }
    // Placed after Creation, so that a new element of an ordered set gets its defaults too.
    if (ordered) return ReceiveInOrderedSet(element, notification);
    if (IsASolid(element)) {
      // The body shows its solids itself: the solid's own refresh would rebuild it once more.
      KVOZOLTVisuInternalServices::SetRepNotUpToDateInAllViews(element);
      KVOWoxModifySolid solids(self, KVOWoxChildrenType1);
      return Dispatch(solids);
    }
    // The representative is refreshed in addition to the object. If object A is shown by B, a
    // KVOModify on B goes out first and then the notification on A. Only the KVOWoxModifyGeom case
    // leads here, as otherwise the element is the object itself.
    if (element && !element->IsEqual(object)) {
      KVOModify representative(element, IID_KVOBaseUnknown, 1);
      Dispatch(representative);
    }
    return Dispatch(notification);
  }

  // A KVOWoxDeleteSic gets none of the body refreshes of this branch.
  if (IsKind<KVODelete>(notification) && !notification.IsAKindOf("KVOWoxDeleteSic")) {
    if (OnUndoDelete()) return Dispatch(notification);
    if (KVOIMf3DBehavior_var(object)) {
      // The body's refreshes go out before the deletion itself. The two tests are independent: a
      // solid deleted from an ordered set causes three dispatches, the linear body, the solids and
      // then the deletion.
      if (ordered) {
        KVOWoxModifyInLinearBody linear(self, NULL_var, KVOZukModified, NULL_var, NULL_var);
        Dispatch(linear);
      }
      if (IsASolid(object)) {
        KVOWoxModifySolid solids(self, KVOWoxChildrenType1);
        Dispatch(solids);
      }
    }
    return Dispatch(notification);
  }

  if (auto* creation = dynamic_cast<KVOCreate*>(&notification)) {
    KVOBaseUnknown* father = creation->GetFather();
    if (father && IsOrderedSet(father)) {
      KVOISpecObject_var parent = VisuParentOf(object);
      // If an object is created in ordered set F but shown under P, the listeners receive a
      // creation with P as father and the same mode. When P is F, or there is no visualisation
      // parent, the original goes on unchanged.
      if (parent && !parent->IsEqual(father)) {
        KVOCreate reparented(object, parent->GetImpl(0), creation->GetCreationMode());
        return Dispatch(reparented);
      }
    }
  }
  return Dispatch(notification);
}

// The part is looked up only for the two sketch activation classes, so a null part means either
// another kind of notification or a body without a part, and the body dispatches as usual. With a
// part, the site is told first. The part's Dispatch is then called rather than its Receive, so the
// notification is not sorted again.
HRESULT KVOMechToolModelEvent::ReceiveSketchActivation(KVOBaseUnknown* sketch,
                                                       KVONotification& notification) {
  const bool activated = notification.IsAKindOf("KVOSketchUIActivate");
  const bool deactivated = !activated && notification.IsAKindOf("KVOSketchUIDesactivate");
  KVOIPrtPart_var part = (activated || deactivated) ? KVOZOLTServices(GetImpl(0)).Part() : NULL_var;
  if (!part) return Dispatch(notification);
  if (KVOIWoxSketchActivation_var site = part.get()) {
    const KVOISpecObject_var edited(sketch);
    if (activated)
      site->SketchActivated(edited);
    else
      site->SketchDeactivated(edited);
  }
  KVOIModelEvents_var partEvents(part.get());
  return partEvents ? partEvents->Dispatch(notification) : S_OK;
}

// A geometry change of a shape is dispatched as a new notification on the child, and the linear
// refresh names that child. In the other cases the element stays null, which stands for the whole
// body, and the original is dispatched only for a child with dress-up interfaces.
HRESULT KVOMechToolModelEvent::ReceiveInOrderedSet(KVOISpecObject* child, KVONotification& notification) {
  KVOBaseUnknown_var element;
  KVOZukModifyMode mode = KVOZukModified;
  if (IsExactlyOf<KVOWoxModifyGeom>(notification) && IsAShape(child)) {
    KVOWoxModifyGeom geometry(child);
    Dispatch(geometry);
    element = child;
    mode = KVOZukSolidGeometry;
  } else {
    KVOZOLTVisuInternalServices::SetRepNotUpToDateInAllViews(child);
    if (KVOZOLTVisuInternalServices::GetDressUpInterfaces(child, nullptr) == S_OK) Dispatch(notification);
  }
  KVOWoxModifyInLinearBody linear(GetImpl(0), element, mode, NULL_var, NULL_var);
  return Dispatch(linear);
}

void KVOMechToolModelEvent::Creation(KVOISpecObject* element, KVOExtIGeomNotifier* notifier) {
  KVOBaseUnknown* object = element->GetImpl(0);
  if (KVOGraphicStandardAtCreation::IsActive() && IsAShape(object))
    KVOGraphicStandardAtCreation::Apply(object);
  // Cleared before the early returns below, so the state ends whether or not default properties
  // are wanted.
  notifier->SetUnderConstruction(0);
  if (!_defaultGraphicalProperties.IsSet()) return;
  KVOBaseUnknown* impl = object->GetImpl(1);
  // Elements of these types, or derived from them, keep the properties they have, though the
  // graphic standard above has already been applied to them.
  for (const char* support : {"AxisSystem", "HYX3DWSupport", "HYXWSupport"})
    if (impl->IsAKindOf(support)) return;
  KVOIGeometricalElement_var geometry(object);
  KVOBaseUnknown_var body = geometry ? geometry->GetBodyResult() : NULL_var;
  // A result whose lowest dimension is 1 takes code 16 from the table. An element without a result
  // gets -1, which matches no row, so nothing is applied.
  const int dimension = body ? KVOMfTopoServices::GetLowDimension(body) : -1;
  for (const DefaultCreation& d : kDefaultCreations)
    if (d.dimension == dimension) KVOGraphicPropertiesManager::ApplyDefaultCreation(object, d.code);
}
