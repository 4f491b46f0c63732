#include "KVOExtIMechanicalVisu.h"

#include <vector>

#include "KVOCallbackManager.h"
#include "KVOError.h"
#include "KVOGofSetServices.h"
#include "KVOI3DGeometricalElement.h"
#include "KVOIDescendants.h"
#include "KVOIMechanicalTool.h"
#include "KVOIMechanicalVisu.h"
#include "KVOIMf3DBehavior.h"
#include "KVOIPartRequest.h"
#include "KVOIQXNotifier.h"
#include "KVOISpecAttrAccess.h"
#include "KVOIVisProperties.h"
#include "KVOIVisuChildren.h"
#include "KVOKind.h"
#include "KVOListValKVOISpecObject_var.h"
#include "KVOMfBRepServices.h"
#include "KVOMfErrInternalError.h"
#include "KVOMfViewDefs.h"
#include "KVOQXServicesForVisu.h"
#include "KVOVisuQueries.h"
#include "KVOWoxMultiViewer.h"
#include "KVOWoxObjectQueries.h"
#include "KVOWoxShapeBodyServices.h"
#include "KVOWoxVisuTree.h"
#include "KVOZOLTVisuInternalServices.h"

KVO_IMPLEMENT_CLASS(KVOExtIMechanicalVisu, Implementation, KVOBaseUnknown)

using namespace KVOWoxObjectQueries;

namespace {
const char* const kVisuStatus = "VisuOnOff";
const char* const kHideStatus = "HideOnOff";
const char* const kCannotModify = "Visualization Status of an Element cannot be modified";
const char* const kCannotHide = "It is forbidden to hide it";
// Father and parent chains are short; a longer one has looped on itself.
constexpr int kMaxClimb = 256;

// Why an element's visibility could not be told, as the walk needs it.
enum Status { Hidden = 0, StateRefused = 1, ShownByBoolean = 2, Unread = 3 };

// The attribute's key (one reference held) or null.
KVOISpecAttrKey_var KeyOf(const KVOISpecAttrAccess_var& access, const char* name) {
  KVOISpecAttrKey_var key;
  if (access) key.Attach(access->GetAttrKey(name));  // handed over with one reference
  return key;
}

int ReadInteger(KVOBaseUnknown* element, const char* name, int otherwise) {
  KVOISpecAttrAccess_var access(element);
  KVOISpecAttrKey_var key = KeyOf(access, name);
  return key && access->TestAttributeValue(key) ? access->GetInteger(key) : otherwise;
}

bool Holds(const std::vector<KVOBaseUnknown_var>& list, KVOBaseUnknown* object) {
  for (const KVOBaseUnknown_var& o : list)
    if (Same(o, object)) return true;
  return false;
}

// The visibility of one element: 0 shown, 1 hidden, a failure when it cannot be told; status says why.
HRESULT TestVisibility(KVOBaseUnknown* x, bool solid, int& status) {
  status = Unread;
  if (!x) return E_UNEXPECTED;
  if (!KVOVisuQueries::IsDisplayable(x)) {
    status = StateRefused;
    return E_FAIL;
  }
  if (solid) {
    KVOBaseUnknown_var shown = KVOZOLTVisuInternalServices::GetToolForBoolean(KVOBaseUnknown_var(x), 0);
    if (shown && !Same(shown, x)) {
      status = ShownByBoolean;
      return E_FAIL;
    }
  }
  status = Hidden;
  // A solid ordered set under a shape body is shown as part of that body, whatever its own show.
  if (KVOGofSetServices::IsASolidSet(x) == S_OK && KVOGofSetServices::IsAnOrderedSet(x) == S_OK &&
      KVOWoxShapeBodyServices::GetShapeBodyFather(x))
    return S_OK;
  KVOIVisProperties_var properties(x);
  KVOVisPropertiesValues values;
  int show = -1;
  if (!properties || FAILED(properties->GetProperties(values, KVOVPShow, KVOVPGlobalType)) ||
      FAILED(values.GetShowAttr(show)))
    return E_UNEXPECTED;
  switch (show) {
    case 0:
    case 2:
      return S_OK;
    case 1:
    case 3:
      return S_FALSE;
  }
  return E_UNEXPECTED;
}

// The features a body shows under its rep in the view its part shows, or its direct children.
KVOListValKVOBaseUnknown_var VisuChildrenOf(KVOBaseUnknown* body) {
  KVOListValKVOBaseUnknown_var children;
  KVOUnicodeString view;
  KVOIVisuChildren_var visuChildren(body);
  if (visuChildren && SUCCEEDED(KVOWoxMultiViewer::ReadViewOnPart(body, view))) {
    KVOListValKVOBaseUnknown_var* list = nullptr;
    HRESULT hr = visuChildren->GetChildrenToVisualizeUnderMyRep(&list, view);
    if (list) {
      if (SUCCEEDED(hr)) children = *list;
      delete list;
    }
    return children;
  }
  KVOIDescendants_var descendants(body);
  if (!descendants) return children;
  KVOListValKVOISpecObject_var direct;
  descendants->GetDirectChildren("KVOISpecObject", direct);
  for (int i = 1; i <= direct.Size(); ++i) children.Append(KVOBaseUnknown_var(direct[i].get()));
  return children;
}

// An element whose parent body is shown through a boolean operation's body is visible when it lies in
// a surface set that the body shows under its rep, and that operation's visibility can be told.
HRESULT DecideThroughBoolean(KVOBaseUnknown* element, KVOBaseUnknown* body) {
  if (!body) return E_FAIL;
  KVOISpecObject_var operation = KVOQXServicesForVisu::GetBooleanOperation(body);
  KVOIMechanicalVisu_var operationVisu(operation.get());
  if (!operationVisu || FAILED(operationVisu->Is3DVisible()) ||
      KVOGofSetServices::IsAnOrderedSet(body) != S_OK)
    return E_FAIL;
  const KVOListValKVOBaseUnknown_var children = VisuChildrenOf(body);
  for (int i = 1; i <= children.Size(); ++i) {
    KVOBaseUnknown* child = children[i];
    if (child && KVOGofSetServices::IsASurfaceSet(child) == S_OK &&
        KVOGofSetServices::IsUnderSet(element, child) == S_OK)
      return S_OK;
  }
  return E_FAIL;
}
}  // namespace

KVOExtIMechanicalVisu::KVOExtIMechanicalVisu() = default;
KVOExtIMechanicalVisu::KVOExtIMechanicalVisu(const KVOExtIMechanicalVisu& other) = default;
KVOExtIMechanicalVisu::~KVOExtIMechanicalVisu() = default;

int KVOExtIMechanicalVisu::GetVisuStatus() {
  return ReadInteger(ExtendedObject(), kVisuStatus, 1);
}

int KVOExtIMechanicalVisu::GetHideStatus() {
  return ReadInteger(ExtendedObject(), kHideStatus, 0);
}

void KVOExtIMechanicalVisu::SetVisuStatus(const int& status) {
  KVOBaseUnknown* element = ExtendedObject();
  KVOISpecAttrAccess_var access(element);
  if (!access) return;
  {
    KVOISpecAttrKey_var key = KeyOf(access, kVisuStatus);
    if (!key) KVO_RAISE_INTERNAL(kCannotModify);
    // Elements that are not bodies are only ever made visualised.
    if (status == 1 || element->GetImpl()->IsAKindOf("MechanicalTool"_kind)) {
      const int previous = status == 0 ? access->GetInteger(key) : 0;
      access->SetInteger(key, status);
      if (status == 0) {
        // A body must not hide itself through the operations and fathers above it. The climb keeps
        // what it met, so a loop above the body ends it too.
        std::vector<KVOBaseUnknown_var> met;
        KVOISpecObject_var x(element);
        while (x && !Holds(met, x) && static_cast<int>(met.size()) < kMaxClimb) {
          if (x->GetImpl()->IsAKindOf("MechanicalPart"_kind)) break;
          met.emplace_back(x.get());
          if (KVOIMechanicalTool_var tool(x); tool) {
            x = tool->GetOperation();
            continue;
          }
          KVOISpecObject_var father = FatherOf(x);
          if (father && Same(father, element)) {
            access->SetInteger(key, previous);
            KVO_RAISE_INTERNAL(kCannotModify);
          }
          x = father;
        }
      }
    }
  }
  if (KVOIQXNotifier_var notifier(element); notifier) notifier->IChangeVisuStatus(status);
  SendDirectBodiesChangeEvent(KVOBaseUnknown_var(element));
}

void KVOExtIMechanicalVisu::SetHideStatus(const int& status) {
  KVOBaseUnknown* element = ExtendedObject();
  KVOISpecAttrAccess_var access(element);
  KVOISpecObject_var spec(element);
  if (KeyOf(access, kHideStatus) || !spec || !access || FAILED(spec->AddAttribute(kHideStatus, tk_integer)))
    KVO_RAISE_INTERNAL(kCannotHide);
  KVOISpecAttrKey_var key = KeyOf(access, kHideStatus);
  if (!key || FAILED(access->SetInteger(key, status))) KVO_RAISE_INTERNAL(kCannotHide);
}

void KVOExtIMechanicalVisu::SendDirectBodiesChangeEvent(KVOBaseUnknown_var element) {
  KVOISpecObject_var father = FatherOf(element);
  KVOIPartRequest_var request(father.get());
  if (!request) return;
  KVOCallbackManager* manager = father->GetImpl()->GetCallbackManager(false);
  if (manager) manager->DispatchCallbacks(request->GetDirectBodiesChangeEvent(), nullptr);
}

HRESULT KVOExtIMechanicalVisu::Is3DVisible() {
  KVOISpecObject_var element(ExtendedObject());
  if (!element) return E_FAIL;
  bool solid = false;
  if (KVOI3DGeometricalElement_var(element)) {
    KVOISpecObject_var master;
    KVOTry {
      master = KVOMfBRepServices::GetMasterFeature(element, 1);
    }
    KVOCatch(KVOError, error) {
      error->Flush();
      master = NULL_var;
    }
    KVOEndTry;
    if (master && !Same(master, element)) element = master;
  }
  if (KVOIMf3DBehavior_var behaviour(element); behaviour) solid = behaviour->IsASolid() == S_OK;

  int status = Unread;
  HRESULT result = TestVisibility(element, solid, status);
  // The parents met, which also tells a loop of parents.
  std::vector<KVOBaseUnknown_var> parents;
  if (result == S_OK) {
    KVOBaseUnknown_var x(element.get());
    for (;;) {
      KVOISpecObject* parent = nullptr;
      if (FAILED(KVOWoxVisuTree::GetVisuParent(x, parent, MfUnsetView))) break;
      KVOISpecObject_var held;
      held.Attach(parent);  // handed over with one reference
      if (Holds(parents, held) || static_cast<int>(parents.size()) >= kMaxClimb) {
        result = E_FAIL;
        break;
      }
      parents.emplace_back(held.get());
      x = parents.back();
      if (IsExactly(x, "MechanicalPart")) break;
      result = TestVisibility(x, solid, status);
      if (result != S_OK) break;
    }
  }
  if (FAILED(result) && status == ShownByBoolean && !parents.empty())
    result = DecideThroughBoolean(element, parents.back());
  return result;
}
