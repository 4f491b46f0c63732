/*
 * Builds, holds and refreshes the graphic rep of one object. The first GiveRep builds it through
 * BuildRep; later calls give the held rep, rebuilt in place first when _upToDate is false.
 * ModifyRep turns a notification about the object into new attributes, a rebuild or the rep's
 * removal. Colors and other properties are read from the object's vis properties and copied onto
 * the rep. BuildPath and DecodeGraphic translate between object paths and rep paths, each handling
 * its own step and passing the rest to the next object's visu.
 */
#include "KVOExtIVisu.h"

#include <vector>

#include "KVO3DBagRep.h"
#include "KVODelete.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIModelEvents.h"
#include "KVOModifyAttribut.h"
#include "KVOModifyReloadVisProperties.h"
#include "KVOModifyShowAttribut.h"
#include "KVOModifyVisProperties.h"
#include "KVOModifyVisuMode.h"
#include "KVOVisuIIDRegistry.h"

KVO_IMPLEMENT_CLASS(KVOExtIVisu, Implementation, KVOBaseUnknown)

KVOExtIVisu::KVOExtIVisu() : _visuIID(IID_KVOI3DGeoVisu) {}

KVOExtIVisu::KVOExtIVisu(const IID& visuIID) : _visuIID(visuIID) {}

KVOExtIVisu::~KVOExtIVisu() {
  UnreferenceRep();
}

void KVOExtIVisu::Hold(KVORep* rep) {
  // Handing in the rep already held changes nothing, so callers need not test for it.
  if (rep != _rep.get()) _rep = KVOClassHandle<KVORep>(rep);
}

void KVOExtIVisu::UnreferenceRep() {
  Hold(nullptr);
  _upToDate = false;
}

void KVOExtIVisu::ConnectChildren(KVORep* rep) {
  // The reps of other objects inside ours: their model events must reach ours, up to the viewers.
  const KVOListPtrKVORep* children = rep ? rep->GetChildren() : nullptr;
  if (!children) return;
  KVOBaseUnknown* self = GetVisuObject();
  KVOIModelEvents_var events(self);
  if (!events) return;
  // A rep that shows another object is connected and not entered. One with no object, or with
  // ours, is part of our own structure and is searched further: for a bag holding a plain bag
  // holding a part's rep, the part is still connected.
  for (KVORep* child : *children) {
    if (!child) break;
    KVOBaseUnknown* object = child->GetIdentificator().GetId();
    // Compared by identity, since two pointers to one object may differ when they come from
    // different interfaces.
    if (object && KVOIdentityOf(object) != KVOIdentityOf(self))
      events->ConnectTo(object);
    else
      ConnectChildren(child);
  }
}

KVORep* KVOExtIVisu::BuildAndHold() {
  KVORep* built = BuildRep();
  // Held before the rest, because SetGraphicAttribut works on _rep and does nothing without one.
  // When BuildRep gives null, an earlier rep is let go here.
  Hold(built);
  if (!built) return nullptr;
  // The identifier leads from a rep back to its object, as DecodeGraphic needs; one that BuildRep
  // already set is kept.
  if (built->GetIdentificator().IsNull()) built->SetNewId(GetVisuObject());
  _upToDate = true;
  SetGraphicAttribut();
  ConnectChildren(built);
  return built;
}

// Needs a held rep, which callers check with HasRep: old is used without a test further down. When
// BuildRep gives null or the same rep, the held one stays, and its attributes and child links are
// still renewed.
void KVOExtIVisu::RebuildInPlace() {
  // A second handle, so the old rep outlives its removal from the parents and the change of _rep.
  const KVOClassHandle<KVORep> old = _rep;
  const KVOClassHandle<KVORep> built(BuildRep());
  if (built && built.get() != old.get()) {
    auto* oldBag = dynamic_cast<KVO3DBagRep*>(old.get());
    auto* newBag = dynamic_cast<KVO3DBagRep*>(built.get());
    if (oldBag && newBag) {
      // Parents hold the old bag: it keeps its identity and takes the new contents. Both bags are
      // emptied whole, never child by child, which would search and shift them for each.
      std::vector<KVOClassHandle<KVORep>> stale;
      // Keeps the former children alive past Empty(), until the new contents are in.
      for (KVORep* c : *oldBag->GetChildren()) stale.emplace_back(c);
      oldBag->Empty();
      KVOListPtrKVORep fresh;
      for (KVORep* c : *newBag->GetChildren()) fresh.Append(c);
      for (KVORep* c : fresh) oldBag->AddChild(c);
      // The matrix is not among the children, so without this the bag would keep its former
      // placement.
      oldBag->SetMatrix(newBag->GetMatrix());
      newBag->Destroy();  // gives up its own references to what the old bag now holds
    } else {
      // Not a bag: the new rep takes the old one's place in each parent.
      while (old->GetNbParents() > 0) {
        auto* parent = dynamic_cast<KVO3DBagRep*>(old->GetRepParents(0));
        if (!parent) break;
        parent->AddChild(built.get());
        parent->RemoveChild(old.get());
      }
      Hold(built.get());
    }
  }
  // In the bag case _rep is still the old bag; otherwise it is the new rep, which may have no
  // identifier yet.
  if (_rep && _rep->GetIdentificator().IsNull()) _rep->SetNewId(GetVisuObject());
  _upToDate = true;
  if (_rep) {
    SetGraphicAttribut();
    ConnectChildren(_rep.get());
  }
}

KVORep* KVOExtIVisu::GiveRep() {
  if (!HasRep()) return BuildAndHold();
  if (!_upToDate) RebuildInPlace();
  return _rep.get();
}

// Differs from GiveRep in that it does not make a first rep: null means none has been built or
// handed over so far.
KVORep* KVOExtIVisu::GetRep() {
  if (!HasRep()) return nullptr;
  if (!_upToDate) RebuildInPlace();
  return _rep.get();
}

HRESULT KVOExtIVisu::SetVisuRep(KVORep* rep) {
  if (!rep) return E_FAIL;
  Hold(rep);
  // A rep handed over (one read from a cached stream) shows its object, as one built here does.
  if (rep->GetIdentificator().IsNull()) rep->SetNewId(GetVisuObject());
  // Marked current, so the next GiveRep returns this rep instead of calling BuildRep.
  _upToDate = true;
  return S_OK;
}

const KVOListPtrKVORep* KVOExtIVisu::GetChildrenList() {
  return HasRep() ? _rep->GetChildren() : nullptr;
}

HRESULT KVOExtIVisu::GiveContextualRep(KVORep*& rep, const KVOPathElement*) {
  // The path is ignored: the base gives the same rep in every context.
  rep = GiveRep();
  return rep ? S_OK : E_FAIL;
}

bool KVOExtIVisu::IsAboutMe(const KVONotification& notification) {
  auto* n = dynamic_cast<const KVOModelEntityNotification*>(&notification);
  return n && KVOIdentityOf(n->GetObject()) == KVOIdentityOf(GetVisuObject());
}

// Returns 1 when the notification was acted on and 0 when it was not, which includes changes that
// arrive before a rep exists: a later build reads the properties anyway. The tests run from the
// particular kinds to the general KVOModify.
int KVOExtIVisu::ModifyRep(const KVONotification& notification) {
  if (!IsAboutMe(notification)) return 0;
  if (auto* n = dynamic_cast<const KVOModifyVisProperties*>(&notification)) {
    if (!HasRep()) return 0;
    KVOVisPropertiesValues values = n->GetValues();
    const int geom = n->GetGeomType();
    // A global change goes to the four geometry setters and the global one; a change for KVOVPLine
    // reaches the line setter alone.
    if (geom == KVOVPGlobalType || geom == KVOVPMesh)
      SetMeshGraphicAttribute(_rep.get(), n->GetPropertyType(), values);
    if (geom == KVOVPGlobalType || geom == KVOVPLine)
      SetLineGraphicAttribute(_rep.get(), n->GetPropertyType(), values);
    if (geom == KVOVPGlobalType || geom == KVOVPEdge)
      SetEdgeGraphicAttribute(_rep.get(), n->GetPropertyType(), values);
    if (geom == KVOVPGlobalType || geom == KVOVPPoint)
      SetPointGraphicAttribute(_rep.get(), n->GetPropertyType(), values);
    if (geom == KVOVPGlobalType) SetGlobalGraphicAttribute(_rep.get(), n->GetPropertyType(), values);
    return 1;
  }
  if (auto* n = dynamic_cast<const KVOModifyShowAttribut*>(&notification)) {
    if (!HasRep()) return 0;
    KVOVisPropertiesValues values;
    values.SetShowAttr(n->GetShowAttribut());
    SetShowGraphicAttribute(_rep.get(), values);
    return 1;
  }
  if (dynamic_cast<const KVOModifyReloadVisProperties*>(&notification)) {
    if (!HasRep()) return 0;
    SetGraphicAttribut();
    return 1;
  }
  // Must stay ahead of the KVOModify test, where a match would cost a rebuild; these two kinds
  // leave the rep alone.
  if (dynamic_cast<const KVOModifyVisuMode*>(&notification) ||
      dynamic_cast<const KVOModifyAttribut*>(&notification))
    return 0;
  if (dynamic_cast<const KVOModify*>(&notification)) {
    if (!HasRep()) return 0;
    RebuildInPlace();
    return 1;
  }
  if (dynamic_cast<const KVODelete*>(&notification)) {
    // The object is gone: no bag shows its rep any more.
    if (KVORep* rep = _rep.get()) rep->Destroy();
    UnreferenceRep();
    return 1;
  }
  return 0;
}

HRESULT KVOExtIVisu::BuildPath(const KVOPathElement& path, KVORepPath& reps, bool highlight) {
  KVORep* rep = GiveRep();
  if (!rep) return E_FAIL;
  // Our own step. For a path A, B, C, the visu of A adds its rep here, then B's visu adds the next
  // one and goes on to C.
  reps.AddRep(rep);
  KVOPathElement walk(path);
  // Moves a copy of the path to our object, so the next child is the one below us and the caller's
  // path stays as it was.
  walk.FindElement(GetVisuObject());
  KVOBaseUnknown* below = walk.NextChildElement();
  if (!below) return S_OK;
  KVOIVisu_var next;
  next.Attach(KVOVisuIIDRegistry::QueryVisu(below, _visuIID));  // handed over with one reference
  // An object without such a visu ends the rep path early, and the part found so far still counts
  // as success.
  if (!next) return S_OK;
  if (highlight)
    next->BuildHighlightLook(walk, reps);
  else
    next->BuildRepPath(walk, reps);
  return S_OK;
}

HRESULT KVOExtIVisu::BuildRepPath(const KVOPathElement& path, KVORepPath& reps) {
  return BuildPath(path, reps, false);
}

HRESULT KVOExtIVisu::BuildHighlightLook(const KVOPathElement& path, KVORepPath& reps) {
  return BuildPath(path, reps, true);
}

HRESULT KVOExtIVisu::DecodeGraphic(const KVOPickPath& pick, KVOPathElement& path) {
  // The reverse of BuildPath: our object joins the path first, then the next picked rep names the
  // object that continues. The path ends here when that rep has no object or shows ours.
  path.AddChildElement(GetVisuObject());
  KVOPickPath walk(pick);
  KVORep* below = walk.NextChildRep();
  KVOBaseUnknown* object = below ? below->GetIdentificator().GetId() : nullptr;
  if (!object || KVOIdentityOf(object) == KVOIdentityOf(GetVisuObject())) return S_OK;
  KVOIVisu_var next;
  next.Attach(KVOVisuIIDRegistry::QueryVisu(object, _visuIID));  // handed over with one reference
  if (next) next->DecodeGraphic(walk, path);
  return S_OK;
}

void KVOExtIVisu::SetGraphicAttribut() {
  if (!HasRep()) return;
  KVOIVisProperties_var properties(GetVisuObject());
  if (!properties) return;
  KVORep* rep = _rep.get();
  struct Global {
    KVOVisPropertyType type;
    HRESULT (KVOExtIVisu::*apply)(KVORep*, KVOVisPropertiesValues&);
  };
  const Global globals[] = {
      {KVOVPShow, &KVOExtIVisu::SetShowGraphicAttribute},
      {KVOVPPick, &KVOExtIVisu::SetPickGraphicAttribute},
      {KVOVPLowInt, &KVOExtIVisu::SetLowIntGraphicAttribute},
      {KVOVPLayer, &KVOExtIVisu::SetLayerGraphicAttribute},
      {KVOVPRendering, &KVOExtIVisu::SetRenderingGraphicAttribute},
  };
  for (const Global& g : globals) {
    // Fresh for each property, so nothing from an earlier read is carried along. Standard values
    // count as success and are applied too.
    KVOVisPropertiesValues values;
    if (SUCCEEDED(properties->GetPropertiesAtt(values, g.type, KVOVPGlobalType, 0, 0)))
      (this->*g.apply)(rep, values);
  }
  for (int geom : {KVOVPMesh, KVOVPEdge, KVOVPLine, KVOVPPoint}) ApplyGeomType(properties, geom);
}

HRESULT KVOExtIVisu::ApplyGeomType(KVOIVisProperties* properties, int geomType) {
  if (!properties || !HasRep()) return E_FAIL;
  using Setter = HRESULT (KVOExtIVisu::*)(KVORep*, KVOVisPropertyType, KVOVisPropertiesValues&);
  // The pointer type picks the overload that takes a rep, a type and values, not the one of the
  // same name that takes the vis properties.
  Setter setter = nullptr;
  switch (geomType) {
    case KVOVPMesh:
      setter = &KVOExtIVisu::SetMeshGraphicAttribute;
      break;
    case KVOVPEdge:
      setter = &KVOExtIVisu::SetEdgeGraphicAttribute;
      break;
    case KVOVPLine:
      setter = &KVOExtIVisu::SetLineGraphicAttribute;
      break;
    case KVOVPPoint:
      setter = &KVOExtIVisu::SetPointGraphicAttribute;
      break;
    case KVOVPAsm:
      setter = &KVOExtIVisu::SetAsmGraphicAttribute;
      break;
    default:
      setter = &KVOExtIVisu::SetGlobalGraphicAttribute;
      break;
  }
  // Color and opacity are what is copied per geometry type; show, pick, low intensity, layer and
  // rendering are handled once in SetGraphicAttribut.
  for (KVOVisPropertyType type : {KVOVPColor, KVOVPOpacity}) {
    KVOVisPropertiesValues values;
    if (SUCCEEDED(properties->GetPropertiesAtt(values, type, geomType, 0, 0)))
      (this->*setter)(_rep.get(), type, values);
  }
  return S_OK;
}

namespace {
HRESULT StoreAttribute(KVORep* rep, int geomType, KVOVisPropertyType type,
                       const KVOVisPropertiesValues& values) {
  if (!rep) return E_INVALIDARG;
  rep->SetGraphicAttribute(geomType, type, values);
  return S_OK;
}
HRESULT ReadAttribute(KVORep* rep, int geomType, KVOVisPropertiesValues& values) {
  if (!rep) return E_INVALIDARG;
  // Replaces everything the caller's values held, not just the properties set on the rep.
  values = rep->GetGraphicAttributes(geomType);
  return S_OK;
}
}  // namespace

// The forms that take vis properties work on the held rep and give E_FAIL when there is none or
// the properties are null.
HRESULT KVOExtIVisu::SetMeshGraphicAttribute(KVOIVisProperties* p) {
  return ApplyGeomType(p, KVOVPMesh);
}
HRESULT KVOExtIVisu::SetPointGraphicAttribute(KVOIVisProperties* p) {
  return ApplyGeomType(p, KVOVPPoint);
}
HRESULT KVOExtIVisu::SetLineGraphicAttribute(KVOIVisProperties* p) {
  return ApplyGeomType(p, KVOVPLine);
}
HRESULT KVOExtIVisu::SetEdgeGraphicAttribute(KVOIVisProperties* p) {
  return ApplyGeomType(p, KVOVPEdge);
}
HRESULT KVOExtIVisu::SetAsmGraphicAttribute(KVOIVisProperties* p) {
  return ApplyGeomType(p, KVOVPAsm);
}
HRESULT KVOExtIVisu::SetGlobalGraphicAttribute(KVOIVisProperties* p) {
  return ApplyGeomType(p, KVOVPGlobalType);
}

// The forms that take a rep write to the one given, held or not, and refuse null with
// E_INVALIDARG.
HRESULT KVOExtIVisu::SetMeshGraphicAttribute(KVORep* r, KVOVisPropertyType t, KVOVisPropertiesValues& v) {
  return StoreAttribute(r, KVOVPMesh, t, v);
}
HRESULT KVOExtIVisu::SetPointGraphicAttribute(KVORep* r, KVOVisPropertyType t, KVOVisPropertiesValues& v) {
  return StoreAttribute(r, KVOVPPoint, t, v);
}
HRESULT KVOExtIVisu::SetLineGraphicAttribute(KVORep* r, KVOVisPropertyType t, KVOVisPropertiesValues& v) {
  return StoreAttribute(r, KVOVPLine, t, v);
}
HRESULT KVOExtIVisu::SetEdgeGraphicAttribute(KVORep* r, KVOVisPropertyType t, KVOVisPropertiesValues& v) {
  return StoreAttribute(r, KVOVPEdge, t, v);
}
HRESULT KVOExtIVisu::SetAsmGraphicAttribute(KVORep* r, KVOVisPropertyType t, KVOVisPropertiesValues& v) {
  return StoreAttribute(r, KVOVPAsm, t, v);
}
HRESULT KVOExtIVisu::SetGlobalGraphicAttribute(KVORep* r, KVOVisPropertyType t, KVOVisPropertiesValues& v) {
  return StoreAttribute(r, KVOVPGlobalType, t, v);
}

HRESULT KVOExtIVisu::SetShowGraphicAttribute(KVORep* rep, KVOVisPropertiesValues& values) {
  // Such a rep keeps its own show state, and the skip is reported as success. A null rep goes on
  // to StoreAttribute, which refuses it.
  if (rep && rep->IsShowFree()) return S_OK;
  return StoreAttribute(rep, KVOVPGlobalType, KVOVPShow, values);
}
// This and the next three file their property under the global geometry type, whatever part of the
// rep it affects.
HRESULT KVOExtIVisu::SetLayerGraphicAttribute(KVORep* rep, KVOVisPropertiesValues& values) {
  return StoreAttribute(rep, KVOVPGlobalType, KVOVPLayer, values);
}
HRESULT KVOExtIVisu::SetPickGraphicAttribute(KVORep* rep, KVOVisPropertiesValues& values) {
  return StoreAttribute(rep, KVOVPGlobalType, KVOVPPick, values);
}
HRESULT KVOExtIVisu::SetLowIntGraphicAttribute(KVORep* rep, KVOVisPropertiesValues& values) {
  return StoreAttribute(rep, KVOVPGlobalType, KVOVPLowInt, values);
}
HRESULT KVOExtIVisu::SetRenderingGraphicAttribute(KVORep* rep, KVOVisPropertiesValues& values) {
  return StoreAttribute(rep, KVOVPGlobalType, KVOVPRendering, values);
}

// The getters read back what was stored on the rep itself, without asking the object's vis
// properties.
HRESULT KVOExtIVisu::GetMeshGraphicAttribute(KVORep* r, KVOVisPropertiesValues& v) {
  return ReadAttribute(r, KVOVPMesh, v);
}
HRESULT KVOExtIVisu::GetPointGraphicAttribute(KVORep* r, KVOVisPropertiesValues& v) {
  return ReadAttribute(r, KVOVPPoint, v);
}
HRESULT KVOExtIVisu::GetLineGraphicAttribute(KVORep* r, KVOVisPropertiesValues& v) {
  return ReadAttribute(r, KVOVPLine, v);
}
HRESULT KVOExtIVisu::GetEdgeGraphicAttribute(KVORep* r, KVOVisPropertiesValues& v) {
  return ReadAttribute(r, KVOVPEdge, v);
}
HRESULT KVOExtIVisu::GetAsmGraphicAttribute(KVORep* r, KVOVisPropertiesValues& v) {
  return ReadAttribute(r, KVOVPAsm, v);
}
HRESULT KVOExtIVisu::GetGlobalGraphicAttribute(KVORep* r, KVOVisPropertiesValues& v) {
  return ReadAttribute(r, KVOVPGlobalType, v);
}
