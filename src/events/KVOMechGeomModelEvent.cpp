/*
 * Turns a constraint created on this 3D geometry into a refresh aimed at its visualisation parent,
 * and decides how far a sketch's notification travels. Receive tries the constraint case first,
 * then the sketch case, and hands what neither claims to the base class's Receive. What it settles
 * itself goes straight to Dispatch, without that base step.
 */
#include "KVOMechGeomModelEvent.h"

#include "KVOAppendConstraint.h"
#include "KVOCreateConstraint.h"
#include "KVODelete.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIZukShowManage.h"
#include "KVOKind.h"
#include "KVOMfViewDefs.h"
#include "KVOWoxDisplayParameter.h"
#include "KVOWoxObjectQueries.h"
#include "KVOWoxVisuTree.h"
#include "KVOZOLTVisuInternalServices.h"

KVO_IMPLEMENT_EXTENSION(KVOMechGeomModelEvent, DataExtension, KVOMechFeatModelEvent, "GeometricalElement3D")
KVO_BOA(KVOIModelEvents, KVOMechGeomModelEvent)

HRESULT KVOMechGeomModelEvent::Receive(KVONotification& notification) {
  KVOBaseUnknown* self = GetImpl(0);
  if (auto* creation = dynamic_cast<KVOCreateConstraint*>(&notification)) {
    KVOBaseUnknown* object = creation->GetObject();
    KVOBaseUnknown_var represented =
        KVOZOLTVisuInternalServices::GetRepresentedObject(KVOBaseUnknown_var(object));
    KVOISpecObject_var parent =
        represented && represented->IsEqual(self) ? KVOWoxObjectQueries::VisuParentOf(self) : NULL_var;
    // Without a parent, or when the constraint represents another object, the creation takes the
    // base route unchanged.
    if (parent) {
      KVOBaseUnknown_var parentObject(parent->GetImpl(0));
      KVOBaseUnknown* child = creation->GetChild();
      KVOBaseUnknown* childImpl = child ? child->GetImpl(1) : nullptr;
      if (childImpl && childImpl->IsAKindOf("Constraint"_kind)) {
        KVOWoxDisplayParameter display(parentObject, child, 1, object);
        return Dispatch(display);
      }
      KVOAppendConstraint append(parentObject, KVOBaseUnknown_var(object), KVOZukConstraintAdd);
      return Dispatch(append);
    }
    return KVOMechFeatModelEvent::Receive(notification);
  }
  auto* entity = dynamic_cast<KVOModelEntityNotification*>(&notification);
  KVOBaseUnknown* sketch = entity ? entity->GetObject() : nullptr;
  KVOBaseUnknown* sketchImpl = sketch ? sketch->GetImpl(1) : nullptr;
  // A sketch's UI activation is exempt from this filter and takes the base route wherever the
  // sketch is shown.
  if (sketchImpl && sketchImpl->IsAKindOf("Sketch"_kind) &&
      !notification.IsAKindOf("KVOSketchUIActivate"_kind)) {
    KVOListValKVOBaseUnknown_var brothers;
    // If the brothers cannot be listed, the sketch's own show state below decides alone.
    if (SUCCEEDED(KVOWoxVisuTree::GetAllVisuBrothers(KVOBaseUnknown_var(self), brothers, MfUnsetView)))
      for (int i = 1; i <= brothers.Size(); ++i)
        if (brothers[i] && brothers[i]->IsEqual(sketch)) return Dispatch(notification);
    KVOIZukShowManage_var show(sketch);
    if (show && show->IsShownByFather()) return KVOMechFeatModelEvent::Receive(notification);
    // A sketch shown on its own: only its deletion goes on; anything else waits for its next display.
    if (dynamic_cast<KVODelete*>(&notification)) return Dispatch(notification);
    if (KVOI3DGeoVisu_var visu = sketch) visu->SetRepNotUpToDate();
    return S_OK;
  }
  return KVOMechFeatModelEvent::Receive(notification);
}
