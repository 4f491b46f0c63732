/*
 * Decides whether Delete and Cut may act on an object of the part. A list of protected
 * implementations, holding the reference planes, the material and the current main body, is filled
 * on first use, and its last entry is refreshed at each query. Objects outside the list are then
 * judged by the size of the selection and by their kind. The part's deletion empties the list for
 * good.
 */
#include "KVOPrtPartCmdAvailability.h"

#include <cstring>

#include "KVOCSO.h"
#include "KVOFrmEditor.h"
#include "KVOI2DConstraint.h"
#include "KVOICmdAvailabilityMng.h"
#include "KVOIMechanicalTool.h"
#include "KVOIPrtPart.h"
#include "KVOISketchElement.h"
#include "KVOISpecAttrAccess.h"
#include "KVOISpecEvents.h"
#include "KVOISpecObject.h"

KVO_IMPLEMENT_EXTENSION(KVOPrtPartCmdAvailability, DataExtension, KVOEventSubscriber, "MechanicalPart")
KVO_TIE(KVOICmdAvailabilityMng, KVOPrtPartCmdAvailability)

namespace {
// Entries are stored as implementations because protection is tested by pointer equality, and two
// interface pointers on one object may differ.
KVOBaseUnknown_var ImplOf(KVOBaseUnknown* object) {
  return KVOBaseUnknown_var(object ? object->GetImpl(0) : nullptr);
}

// True for a plane whose direct father is a sketch element.
bool IsSketchPlane(KVOBaseUnknown* object) {
  KVOISpecObject_var spec(object);
  if (!spec || !spec->IsSubTypeOf("HYXPlane")) return false;
  KVOISpecObject_var father;
  father.Attach(spec->GetFather());  // handed over with one reference
  return KVOISketchElement_var(father.get()) != nullptr;
}
}  // namespace

KVOPrtPartCmdAvailability::KVOPrtPartCmdAvailability() = default;

KVOPrtPartCmdAvailability* KVOPrtPartCmdAvailability::Of(KVOBaseUnknown* part) {
  // Only what the extension is bound on has it.
  KVOBaseUnknown* impl = KVOICmdAvailabilityMng_var(part) ? part->GetImpl(0) : nullptr;
  return impl ? dynamic_cast<KVOPrtPartCmdAvailability*>(impl->GetExtension(MetaObject(), true)) : nullptr;
}
KVOPrtPartCmdAvailability::~KVOPrtPartCmdAvailability() = default;

void KVOPrtPartCmdAvailability::Init() {
  if (_initialised) return;
  // Stays set after the part's deletion, so the emptied list is not filled again.
  _initialised = true;
  KVOBaseUnknown* part = GetImpl(0);
  if (KVOIPrtPart_var prtPart = KVOIPrtPart_var(part)) {
    KVOListValKVOBaseUnknown_var planes;
    prtPart->ListReferencePlanes(planes);
    for (const KVOBaseUnknown_var& plane : planes) _protected.Append(ImplOf(plane.get()));
  }
  if (KVOISpecAttrAccess_var access = KVOISpecAttrAccess_var(part)) {
    KVOISpecAttrKey_var key;
    key.Attach(access->GetAttrKey("Material"));  // handed over with one reference
    if (key) {
      KVOISpecObject_var material;
      material.Attach(access->GetSpecObject(key.get(), 0));  // handed over with one reference
      if (material) _protected.Append(ImplOf(material.get()));
    }
  }
  if (KVOISpecEvents_var events = KVOISpecEvents_var(part))
    AddCallback(part, events->GetDeleteEvent(),
                KVO_CALLBACK_METHOD(KVOPrtPartCmdAvailability::OnPartDeleted));
}

void KVOPrtPartCmdAvailability::OnPartDeleted(KVOCallbackEvent event, void*, KVONotification*,
                                              KVOSubscriberData, KVOCallback) {
  // The callback is removed and the list emptied, which drops the references held on the part's
  // objects.
  RemoveCallbacksOn(GetImpl(0), event);
  _protected.RemoveAll();
  _partDeleted = true;
}

HRESULT KVOPrtPartCmdAvailability::GetUnavailableObjects(KVOListValKVOBaseUnknown_var& objects) {
  Init();
  // A deleted part has no main body to ask for.
  if (!_partDeleted) {
    // The main body can change between calls, so the one appended last time is taken off and the
    // present one added. With three planes and a material, the body is entry 5; the next call
    // removes entry 5 and appends again, so the list stays at five. A last entry that is not a
    // mechanical tool, such as a plane, is kept. This relies on the body being appended last.
    if (_protected.Size() > 0 && KVOIMechanicalTool_var(_protected[_protected.Size()].get()))
      _protected.RemovePosition(_protected.Size());
    if (KVOIPrtPart_var part = KVOIPrtPart_var(GetImpl(0)))
      if (KVOISpecObject_var body = part->GetMainBody()) _protected.Append(ImplOf(body.get()));
  }
  // A copy: the caller may change it without changing what the part refuses.
  objects = _protected;
  return S_OK;
}

bool KVOPrtPartCmdAvailability::IsProtected(KVOBaseUnknown* object) {
  KVOListValKVOBaseUnknown_var unavailable;
  GetUnavailableObjects(unavailable);
  KVOBaseUnknown* impl = object ? object->GetImpl(0) : nullptr;
  for (const KVOBaseUnknown_var& refused : unavailable)
    if (refused.get() == impl) return true;
  return false;
}

int KVOPrtPartCmdAvailability::IsAvailable(KVOBaseUnknown* object, const char* command) {
  // Commands other than these two, and a null name, are available whatever the object.
  if (!command || (std::strcmp(command, "Delete") != 0 && std::strcmp(command, "Cut") != 0)) return 1;
  KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor();
  KVOCSO* cso = editor ? editor->GetCSO() : nullptr;
  if (!object || !cso) return 0;
  // Tested before the selection size, so a protected object is refused within a multiple selection
  // too.
  if (IsProtected(object)) return 0;
  // With two or more objects selected, the tests below are skipped: a sketch element is refused
  // when alone but accepted among others.
  if (cso->GetSize() > 1) return 1;
  if (KVOISketchElement_var(object) || KVOI2DConstraint_var(object)) return 0;
  // The part itself is refused when it is the single object selected.
  if (object->GetImpl(0) == GetImpl(0)) return 0;
  return IsSketchPlane(object) ? 0 : 1;
}
