/*
 * Changes a feature's show in two steps and judges which inputs take part in such changes.
 * SetTemporaryShow writes the new value through ChangeShow and keeps the previous one in _show;
 * RestoreShow writes that one back. _state enforces the order Idle, Running, Pending, Running,
 * Idle, so the two calls must alternate and a call made during a write is refused.
 * IsElementToManage works apart from this state: it collects an element's users and looks for one
 * lying directly under this feature.
 */
#include "KVOMechFeatShowManage.h"

#include <memory>

#include "KVOCallOnExit.h"
#include "KVOEnvSwitch.h"
#include "KVOError.h"
#include "KVOGofSetServices.h"
#include "KVOI3DGeoVisu.h"
#include "KVOI3DGeometricalElement.h"
#include "KVOICst.h"
#include "KVOIDraft.h"
#include "KVOIFederate.h"
#include "KVOIFillet.h"
#include "KVOIHYXSymmetry.h"
#include "KVOIHole.h"
#include "KVOIMf3DBehavior.h"
#include "KVOIMfBRep.h"
#include "KVOIMfSuperBRep.h"
#include "KVOIPrtPattern.h"
#include "KVOIQXNotifier.h"
#include "KVOIShapeFeatureBody.h"
#include "KVOISketch.h"
#include "KVOISpecAttrKey.h"
#include "KVOISpecVisible.h"
#include "KVOIVisProperties.h"
#include "KVOIZukShowManage.h"
#include "KVOMechGeomVisu.h"
#include "KVOWoxGeomVisuAbstract.h"
#include "KVOWoxObjectQueries.h"
#include "KVOZOLTVisuInternalServices.h"

// Bodies, sets and sketches are no mechanical features in the modeler's catalog, yet are shown and
// restored alike.
KVO_IMPLEMENT_EXTENSION(KVOMechFeatShowManage, DataExtension, KVOBaseUnknown, "MechanicalFeature",
                        "MechanicalSet", "Sketch")
KVO_TIE(KVOIZukShowManage, KVOMechFeatShowManage)

using namespace KVOWoxObjectQueries;

namespace {
// Whether hybrid bodies analyse their inputs as geometrical sets do; read once per process.
bool HybridBodiesAsSets() {
  static KVOEnvSwitch defined("QX_HB_AS_B");
  return defined.IsSet();
}

// The features through which shape features use the element: each user's federate that is a shape
// feature, once.
KVOListValKVOBaseUnknown_var UsersOf(KVOBaseUnknown* element) {
  KVOListValKVOBaseUnknown_var users;
  KVOISpecObject_var spec(element);
  if (!spec) return users;
  KVOListValKVOBaseUnknown_var keys;
  spec->ListPointingAttributes("KVOISpecObject", keys);
  for (int i = 1; i <= keys.Size(); ++i) {
    KVOISpecAttrKey_var key(keys[i].get());
    if (!key) continue;
    // An attribute counts whether it holds one component or a list of them, but only if it
    // aggregates or references the element.
    const bool component =
        key->GetType() == tk_component || (key->GetType() == tk_list && key->GetListType() == tk_component);
    const int quality = key->GetQuality();
    if (!component || (quality != sp_aggregated && quality != sp_referenced)) continue;
    KVOISpecObject_var owner;
    owner.Attach(key->GetOwner());  // handed over with one reference
    if (!owner) continue;
    const std::string name = key->GetName() ? key->GetName() : "";
    if (KVOIPrtPattern_var(owner) && (name == "ListSpec" || name == "ListSpecItem")) continue;
    if (KVOIMfBRep_var(owner) && !KVOIMfSuperBRep_var(owner)) continue;
    // The climb starts at the owner itself and stops at the nearest federate; without one, the
    // owner is tested in its place.
    KVOISpecObject_var federate = owner;
    for (KVOISpecObject_var a = owner; a; a = FatherOf(a))
      if (KVOIFederate_var(a)) {
        federate = a;
        break;
      }
    if (KVOIShapeFeatureBody_var(federate)) {
      KVOBaseUnknown_var user(federate.get());
      if (!users.Locate(user)) users.Append(user);
    }
  }
  return users;
}

// Users that only reshape their input in place leave its show to it.
bool ReshapesInPlace(KVOBaseUnknown* user) {
  return KVOIFillet_var(user) || KVOIDraft_var(user) || KVOIPrtPattern_var(user) ||
         KVOIHYXSymmetry_var(user) || KVOIHole_var(user);
}
}  // namespace

HRESULT KVOMechFeatShowManage::ChangeShow(int show, bool notify, int* previous) {
  KVOIVisProperties_var properties(ExtendedObject());
  // Without visual properties the call succeeds and leaves previous untouched, so SetTemporaryShow
  // still goes to Pending, with _show unchanged.
  if (!properties) return S_OK;
  KVOVisPropertiesValues values;
  int current = 0;
  if (SUCCEEDED(properties->GetProperties(values, KVOVPShow, KVOVPGlobalType))) values.GetShowAttr(current);
  if (previous) *previous = current;
  // Asking for the current show writes and notifies nothing, yet succeeds, so a temporary show
  // equal to the current one still needs its RestoreShow.
  if (current == show) return S_OK;
  KVOVisPropertiesValues wanted;
  wanted.SetShowAttr(show);
  HRESULT hr = properties->SetProperties(wanted, KVOVPShow, KVOVPGlobalType);
  if (FAILED(hr)) return hr;
  KVOIQXNotifier_var notifier(ExtendedObject());
  // Values other than 0 and 1 are written but not notified.
  if (notify && notifier && (show == 0 || show == 1)) notifier->IChangeHideStatus(show);
  return S_OK;
}

HRESULT KVOMechFeatShowManage::SetTemporaryShow(int show, int notify) {
  if (_state != Idle) return E_FAIL;
  _state = Running;
  // However the write ends, the feature is not left running.
  KVOCallOnExit back([this] { _state = Idle; });
  int remembered = _show;
  HRESULT hr = E_FAIL;
  KVOTry {
    hr = ChangeShow(show, notify != 0, &remembered);
  }
  KVOCatch(KVOError, error) {
    error->Flush();
    hr = E_FAIL;
  }
  KVOEndTry;
  if (FAILED(hr)) return hr;
  // _show takes the old value only after a successful write; a failed one leaves it as it was.
  _show = remembered;
  // Without the dismissal the guard would put the state back to Idle on return, and RestoreShow
  // would answer E_FAIL.
  back.Dismiss();
  _state = Pending;
  return S_OK;
}

// Asks for a notification whatever notify value SetTemporaryShow was given; none is sent when the
// show already equals the remembered one.
HRESULT KVOMechFeatShowManage::RestoreShow() {
  if (_state != Pending) return E_FAIL;
  _state = Running;
  // A failed write leaves the show pending, to be restored again.
  KVOCallOnExit back([this] { _state = Pending; });
  HRESULT hr = E_FAIL;
  KVOTry {
    hr = ChangeShow(_show, true, nullptr);
  }
  KVOCatch(KVOError, error) {
    error->Flush();
    hr = E_FAIL;
  }
  KVOEndTry;
  if (FAILED(hr)) return hr;
  back.Dismiss();
  _state = Idle;
  return S_OK;
}

int KVOMechFeatShowManage::IsShownByFather() {
  KVOBaseUnknown* element = ExtendedObject();
  if (!KVOISketch_var(element)) return 1;
  KVOISpecObject_var father = FatherOf(element);
  if (!father) return 1;
  KVOI3DGeoVisu_var visu(father.get());
  if (!visu) return 0;
  auto* envelope = KVOImplAs<KVOWoxGeomVisuAbstract>(visu);
  auto* letter = envelope ? dynamic_cast<KVOMechGeomVisu*>(envelope->GetLetter()) : nullptr;
  // Only the lowest flag bit counts: flags 6 give 0, flags 7 give 1. A letter of another type
  // gives 1.
  return letter ? static_cast<int>(letter->GetFlags() & 1u) : 1;
}

int KVOMechFeatShowManage::IsElementToManage(KVOBaseUnknown* element) {
  if (KVOICst_var(element)) return 0;
  KVOBaseUnknown* feature = ExtendedObject();
  // Geometrical sets answer no body interface: the set services tell bodies and sets alike.
  if (KVOGofSetServices::IsASet(feature) != S_OK || !KVOI3DGeometricalElement_var(element)) return 1;
  if (KVOIMf3DBehavior_var behaviour(element); behaviour && behaviour->IsASolid() == S_OK) return 1;
  if (KVOGofSetServices::IsABody(feature) && !HybridBodiesAsSets()) return 1;
  const KVOListValKVOBaseUnknown_var users = UsersOf(element);
  for (int i = 1; i <= users.Size(); ++i) {
    KVOBaseUnknown_var user = users[i];
    // A user that names a first visible feature is judged by that feature from here on.
    if (KVOISpecVisible_var visible(user); visible) {
      KVOISpecObject_var shown;
      shown.Attach(visible->GetFirstVisibleFeature(0));  // handed over with one reference
      if (shown) user = KVOBaseUnknown_var(shown.get());
    }
    if (!user || ReshapesInPlace(user)) continue;
    KVOISpecObject_var father = FatherOf(user);
    if (father && KVOZOLTVisuInternalServices::IsInternal(KVOBaseUnknown_var(father.get()))) {
      // An internal father is stepped over: when its visualisation parent is another object, that
      // parent's father is compared with this feature.
      KVOISpecObject_var parent = VisuParentOf(father);
      if (parent && !Same(parent, father)) father = FatherOf(parent);
    }
    // One user directly under this feature is enough for 0, so the order of the users does not
    // matter.
    if (Same(father, feature)) return 0;
  }
  return 1;
}
