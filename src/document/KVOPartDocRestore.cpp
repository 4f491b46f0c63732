/*
 * Restores a part document from the objects a warm start rebuilt, and carries its infrastructure
 * settings in and out as a short token text. The restore keeps those rebuilt objects that belong
 * to this document's part container, marks them out of date, repairs the reference planes and then
 * runs an update on the part. The order matters, since the update has to find both the marks and
 * the planes. A run without errors raises the flag that GetRestoreFlag answers for kind 1. Planes
 * are recognised by internal name, and their index in one table ties name, geometry and order
 * together.
 */
#include "KVOPartDocRestore.h"

#include <string>

#include "KVOCheck.h"
#include "KVODocument.h"
#include "KVOHandle.h"
#include "KVOICompoundContainer.h"
#include "KVOIContainer.h"
#include "KVOIDescendants.h"
#include "KVOIDruPartInfrastructureSettingAtt.h"
#include "KVOIDruProPartInfrastructureSettingAtt.h"
#include "KVOIGeometricalElement.h"
#include "KVOIHYXPrivateFactory.h"
#include "KVOIModelEvents.h"
#include "KVOIOmbRestore.h"
#include "KVOIPrtContainer.h"
#include "KVOIPrtPart.h"
#include "KVOIRedrawEvent.h"
#include "KVOISpecAttrAccess.h"
#include "KVOISysSettingController.h"
#include "KVOIWSDocInitContext.h"
#include "KVOIWarmStart.h"
#include "KVOIWoxPartModelEventManagement.h"
#include "KVOInit.h"
#include "KVOInstantiateComponent.h"
#include "KVOKeySetOstrel.h"
#include "KVOListPtrKVOBaseUnknown.h"
#include "KVOMathPlane.h"
#include "KVOMfBRepClean.h"
#include "KVOModify.h"
#include "KVOSession.h"
#include "KVOUlvaneServices.h"
#include "KVOUpdateUI.h"
#include "KVOWoxObjectQueries.h"

KVO_IMPLEMENT_EXTENSION(KVOPartDocRestore, DataExtension, KVOBaseUnknown, "KVOPart", "KVOShape")
KVO_TIE(KVOIOmbRestore, KVOPartDocRestore)
KVO_TIE(KVOIWSDocInitContext, KVOPartDocRestore)

namespace {
constexpr const char* kController = "KVOZukPartInfrastructureSettingCtrl";

// The default planes by internal name, in their order, with their geometry.
struct DefaultPlane {
  const char* name;
  KVOMathPlane geometry;
};
// The index in this table stands for the plane everywhere below, and the loops and the order test
// count on exactly these three entries.
const DefaultPlane kPlanes[] = {
    {"xy-plane", KVOMathPlane({0, 0, 0}, {1, 0, 0}, {0, 1, 0})},
    {"yz-plane", KVOMathPlane({0, 0, 0}, {0, 1, 0}, {0, 0, 1})},
    {"zx-plane", KVOMathPlane({0, 0, 0}, {0, 0, 1}, {1, 0, 0})},
};

// Gives an empty text when the feature has no attribute access or no such attribute;
// DefaultPlaneOf then answers -1, since no default plane has an empty name.
KVOUnicodeString InternalName(KVOBaseUnknown* feature) {
  KVOISpecAttrAccess_var attributes(feature);
  KVOHandle<KVOISpecAttrKey> key;
  if (attributes) key.Attach(attributes->GetAttrKey("InternalName"));
  return key ? attributes->GetString(key.get()) : KVOUnicodeString();
}

void SetInternalName(KVOBaseUnknown* feature, const char* name) {
  KVOISpecAttrAccess_var attributes(feature);
  if (!attributes) return;
  KVOHandle<KVOISpecAttrKey> key;
  key.Attach(attributes->GetAttrKey("InternalName"));
  // The attribute is created only when the feature does not have it yet.
  if (!key) key.Attach(attributes->CreateAttribute("InternalName", tk_string, 0, 0));
  if (key) attributes->SetString(key.get(), KVOUnicodeString(name));
}

// Which of the default planes the list holds, by internal name: the index in kPlanes, -1 for another.
int DefaultPlaneOf(KVOBaseUnknown* plane) {
  const std::string name = InternalName(plane).str();
  for (int i = 0; i < 3; ++i)
    if (name == kPlanes[i].name) return i;
  return -1;
}

// The tokens of a context text, each ending in ';'; false for a text with anything else.
bool ReadTokens(const std::string& text, bool& hybrid, bool& set, bool& ordered) {
  // All three are cleared first, so an empty text succeeds with everything off. "HD;OG;" sets
  // hybrid and ordered. "HD;OG" answers false, as its last token has no ';', but hybrid is already
  // set by then, so the caller must not use the values after false.
  hybrid = set = ordered = false;
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find(';', at);
    if (end == std::string::npos) return false;
    const std::string token = text.substr(at, end + 1 - at);
    if (token == "HD;")
      hybrid = true;
    else if (token == "GS;")
      set = true;
    else if (token == "OG;")
      ordered = true;
    else if (token != "VOID;")
      return false;
    at = end + 1;
  }
  return true;
}

// Neither argument may be null. The containers are compared by implementation, because the same
// container can be reached through different interface pointers.
bool IsIn(const KVOISpecObject_var& feature, KVOBaseUnknown* container) {
  KVOBaseUnknown_var own;
  own.Attach(feature->GetFeatContainer());  // handed over with one reference
  return own && own->GetImpl(0) == container->GetImpl(0);
}

void DispatchModify(KVOBaseUnknown* object) {
  KVOIModelEvents_var events(object);
  if (!events) return;
  KVOClassHandle<KVOModify> modify(new KVOModify(events.get(), IID_KVOBaseUnknown, 1));
  events->Dispatch(*modify.get());
}
}  // namespace

HRESULT KVOPartDocRestore::GetInitContext(KVOUnicodeString& context) {
  KVOIDruPartInfrastructureSettingAtt_var settings = KVOWoxObjectQueries::PartInfrastructureSettings();
  KVO_CHECK_MSG(settings, "ExpressionCheck:NULL");
  if (!settings) return E_FAIL;
  unsigned char value = 0;
  // A setting that cannot be read is left out like one that is off. Hybrid design counts only with
  // the value 1, the two others with any value but 0.
  if (SUCCEEDED(settings->GetHybridDesignMode(value)) && value == 1) context.Append("HD;");
  if (SUCCEEDED(settings->GetCreateGeometricalSetMode(value)) && value) context.Append("GS;");
  if (SUCCEEDED(settings->GetCreateOrderedGeometricalSetMode(value)) && value) context.Append("OG;");
  // Added only when the text is still empty, so a caller who hands in a text with something in it
  // gets no "VOID;".
  if (context.IsEmpty()) context.Append("VOID;");
  return S_OK;
}

HRESULT KVOPartDocRestore::SetInitContext(const KVOUnicodeString& context) {
  void* out = nullptr;
  KVOIDruProPartInfrastructureSettingAtt_var settings;
  if (KVOInstantiateComponent(kController, IID_KVOIDruProPartInfrastructureSettingAtt, &out) == S_OK)
    settings.Attach(static_cast<KVOIDruProPartInfrastructureSettingAtt*>(out));  // takes over the reference
  KVO_CHECK_MSG(settings, "ExpressionCheck:NULL");
  if (!settings) return E_FAIL;
  // A context comes from outside the document (a recovery file): one that is not made of the tokens would
  // otherwise switch the user's settings off for good.
  bool hybrid = false, set = false, ordered = false;
  if (!ReadTokens(context.str(), hybrid, set, ordered)) return E_INVALIDARG;
  // All three are written, not just those named: "GS;" also switches hybrid design and the ordered
  // set off, and an empty text switches off all three.
  settings->SetHybridDesignMode(hybrid ? 1 : 0);
  settings->SetCreateGeometricalSetMode(set ? 1 : 0);
  settings->SetCreateOrderedGeometricalSetMode(ordered ? 1 : 0);
  // One commit follows the three changes, provided the component also offers the controller
  // interface.
  if (KVOISysSettingController_var controller = settings.get()) controller->Commit(0);
  return S_OK;
}

unsigned char KVOPartDocRestore::GetRestoreFlag(int kind) {
  return kind == 1 ? _restored : 1;
}

void KVOPartDocRestore::SetRestoreFlag(unsigned char value, int kind) {
  if (kind == 1) _restored = value;
}

HRESULT KVOPartDocRestore::Restore(int kind, void* argument) {
  if (kind != 1) return 0;
  if (argument) return E_FAIL;
  KVOBaseUnknown* document = ExtendedObject();
  KVOInit_var init(document);
  if (!init) return E_FAIL;
  KVOIWarmStart_var warm(static_cast<KVOBaseUnknown*>(KVOSession::GetPtrSession()));
  if (!warm) return E_FAIL;
  KVOListPtrKVOBaseUnknown rebuilt;
  // The call takes the pointer by reference and may change it, so the loop below goes through
  // listed, with a test for null, and not through rebuilt.
  KVOListPtrKVOBaseUnknown* listed = &rebuilt;
  if (const HRESULT hr = warm->GetListOfObjects(listed); FAILED(hr)) return hr;
  KVOIPrtContainer_var container(init->GetRootContainer("KVOIPrtContainer"));
  KVOListValKVOBaseUnknown_var kept;
  // The list comes from the session, so features of containers other than this part's are left
  // out.
  for (int i = 1; listed && i <= listed->Size(); ++i)
    if (KVOISpecObject_var feature((*listed)[i]); feature && container && IsIn(feature, container.get()))
      kept.Append(KVOBaseUnknown_var(feature.get()));
  KVOUlvaneServices::KVOMechForcePartToNotUpToDateStatus(container.get(), kept, 1);
  KVOUpdateUI* made = nullptr;
  KVOUpdateUI::CreateUpdateUI(made);
  // The handle takes charge of the new driver. Without one the plane repair, the update and the
  // redraw are skipped, but the containers further down are still restored.
  if (KVOClassHandle<KVOUpdateUI> driver(made); driver) {
    driver->SetAction(KVOUpdateUI::UpdateAction);
    KVOISpecObject_var part = container ? container->GetPart() : KVOISpecObject_var();
    // Done before the part is given to the driver, so that the update works on the repaired
    // planes. A failed repair does not stop the restore.
    if (KVOIPrtPart_var(part.get())) RepairReferencePlanes(part);
    driver->AddElement(KVOBaseUnknown_var(part.get()));
    // The driver answers 0 for a run whose features failed: what failed is in its errors.
    if (driver->Run() || driver->GetErrorCount())
      driver->CreateReport(KVOUpdateUI::PanelReport);
    else
      _restored = 1;
    // Reached after a failed update as well, so that the display and the tree follow whatever
    // state the part is in.
    if (KVOIWoxPartModelEventManagement_var events = part.get()) events->FlushPendingEvents();
    DispatchModify(part.get());
    for (int i = 1; i <= kept.Size(); ++i)
      if (KVOIRedrawEvent_var redraw = kept[i]) {
        redraw->Redraw();
        DispatchModify(kept[i].get());
      }
  }
  auto* opened = dynamic_cast<KVODocument*>(document ? document->GetImpl(0) : nullptr);
  if (KVOICompoundContainer_var compound = opened ? opened->GetCompoundContainer() : KVOBaseUnknown_var())
    for (const char* name : {"KVODrwCont", "KVOW7MCont"})
      if (KVOIOmbRestore_var restore = compound->FindContainer(name)) restore->Restore(1, nullptr);
  // Errors of the update and of the inner restores do not show in this answer; after a failed
  // update the flag simply is not raised.
  return 0;
}

// Works in three steps: find or make the three planes, write the part's list when it is incomplete
// or out of order, then read that list again and restore the planes that lack a proper body.
HRESULT KVOPartDocRestore::RepairReferencePlanes(const KVOISpecObject_var& part) {
  KVOIPrtPart_var prt(part.get());
  if (!prt) return E_FAIL;
  KVOListValKVOBaseUnknown_var planes;
  prt->ListReferencePlanes(planes);
  // The planes found by their internal names, wherever they stand among the part's children.
  KVOISpecObject_var found[3];
  KVOListValKVOISpecObject_var children;
  KVOIDescendants_var descendants(part.get());
  if (descendants) descendants->GetDirectChildren("KVOISpecObject", children);
  // The part's own list is searched first and the children only fill the gaps. The first plane
  // found under a name is kept, so a duplicate does not replace it.
  for (int i = 1; i <= planes.Size(); ++i)
    if (int which = DefaultPlaneOf(planes[i].get()); which >= 0 && !found[which])
      found[which] = planes[i].get();
  for (int i = 1; i <= children.Size(); ++i)
    if (int which = DefaultPlaneOf(children[i].get()); which >= 0 && !found[which])
      found[which] = children[i];
  KVOBaseUnknown_var container;
  container.Attach(part->GetFeatContainer());  // handed over with one reference
  KVOIHYXPrivateFactory_var factory(container.get());
  KVOISpecAttrAccess_var attributes(part.get());
  bool made = false;
  for (int i = 0; i < 3; ++i) {
    if (found[i]) continue;
    // Tested only once a plane is missing: a part that has all three needs no factory.
    if (!factory || !descendants) return E_FAIL;
    KVOISpecObject_var plane;
    if (FAILED(factory->CreatePlane(kPlanes[i].geometry, kPlanes[i].name, plane)) || !plane) return E_FAIL;
    // The repair recognises planes by this attribute, so it is written here and not left to the
    // name given to the factory.
    SetInternalName(plane.get(), kPlanes[i].name);
    // Each plane right after the one before it, the first at the head.
    const int position = i == 0 ? 1 : descendants->GetPosition(found[i - 1].get()) + 1;
    descendants->AddChild(plane.get(), position);
    found[i] = plane;
    made = true;
  }
  // Three entries are not enough: a list of zx, xy, yz or one naming a plane twice fails this test
  // and is written anew.
  const bool inOrder = planes.Size() == 3 && DefaultPlaneOf(planes[1].get()) == 0 &&
                       DefaultPlaneOf(planes[2].get()) == 1 && DefaultPlaneOf(planes[3].get()) == 2;
  if ((made || !inOrder) && attributes) {
    KVOISpecAttrKey_var key = KVOKeySetOstrel::GetKeyMechanicalPart_ReferencePlanes(attributes.get());
    // A part that never had its planes has no list to hold them yet.
    if (!key)
      key.Attach(attributes->CreateAttribute("ReferencePlanes", tk_list, tk_component, sp_referenced));
    // Emptied before the three are appended, as they would otherwise follow the old entries.
    attributes->ResetAttribute(key.get());
    for (const KVOISpecObject_var& plane : found) attributes->AppendSpecObject(key.get(), plane.get());
  }
  planes.RemoveAll();
  // Read again from the part, so that the count and the checks below apply to what the part now
  // really answers.
  prt->ListReferencePlanes(planes);
  if (planes.Size() != 3) return E_FAIL;
  HRESULT result = S_OK;
  for (int i = 1; i <= 3; ++i) {
    KVOIGeometricalElement_var element(planes[i]);
    const int which = DefaultPlaneOf(planes[i].get());
    if (!element || which < 0) continue;
    KVOISpecObject_var feature(planes[i]);
    KVOListValKVOBaseUnknown_var bodies;
    // A plane with a body result and exactly one body is left as it is. No body, several bodies or
    // a failed listing lead to the restoration below.
    if (element->GetBodyResult() && feature && SUCCEEDED(feature->ListObjectsOfClass("KVOBody", bodies)) &&
        bodies.Size() == 1)
      continue;
    int status = 0;
    // A failure is remembered, and the remaining planes still get their turn.
    if (FAILED(KVOMfBRepClean::RestoreRefPlane(planes[i].get(), kPlanes[which].geometry, status)))
      result = E_FAIL;
  }
  return result;
}
