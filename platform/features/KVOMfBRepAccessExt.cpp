/*
 * Answers for a face, edge, vertex, axis or extremity that is stored as the id of a master feature
 * and a cell name. Questions about the cell look it up again: Master finds the feature in the
 * document, CellsNamed searches its result for the name, and GetCell gives the first match, from
 * which geometry, axis and body are derived. No cell is cached, so answers follow the master's
 * current result. GetFeature and GetCells throw when the element is gone, while methods that go
 * through GetCell see null instead.
 */
#include "KVOMfBRepAccessExt.h"

#include <cstring>

#include "KVOBRepDecode.h"
#include "KVOBody.h"
#include "KVOBrpObject.h"
#include "KVOCell.h"
#include "KVODocument.h"
#include "KVOError.h"
#include "KVOGeoBody.h"
#include "KVOGeoCell.h"
#include "KVOGeoContainer.h"
#include "KVOGeoSurface.h"
#include "KVOIMf3DBehavior.h"
#include "KVOKind.h"
#include "KVOMfProceduralServices.h"
#include "KVOMfResultExt.h"
#include "KVOSpecContainer.h"

namespace {
// A root access tells its kind by the dimension of its cell.
bool IsRootOf(KVOBaseUnknown* o, KVOBRepElementKind kind) {
  return KVOSpecFeature::IsFeatureOfType(o, "KVOBRepAccessRootImpl"_kind) &&
         KVOBRepElementKindOf(KVOSpecFeature::From(o)) == kind;
}
int IsFace(KVOBaseUnknown* o, const IID*) {
  return o && (o->IsAKindOf("KVORSurImpl"_kind) || IsRootOf(o, KVOBRepFace));
}
int IsEdge(KVOBaseUnknown* o, const IID*) {
  return o && (o->IsAKindOf("KVOREdgeImpl"_kind) || IsRootOf(o, KVOBRepEdge));
}
int IsVertex(KVOBaseUnknown* o, const IID*) {
  return o && (o->IsAKindOf("KVOFVertexImpl"_kind) || IsRootOf(o, KVOBRepVertex));
}
// Axes and extremities answer from what their feature designates.
int IsAxis(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "KVOAxisImpl"_kind);
}
int IsExtremity(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "KVOExtremityImpl"_kind);
}
std::string NameOf(KVOSpecFeature* f) {
  const KVOSpecAttribute* a = f->FindAttribute("Name");
  return a ? a->stringValue : std::string();
}
}  // namespace

KVO_IMPLEMENT_EXTENSION(KVOMfBRepAccessExt, CodeExtension, KVOBaseUnknown, "KVOBRepAccessSubElemImpl",
                        "KVOBRepAccessRootImpl")
KVO_BOA(KVOIBRepAccess, KVOMfBRepAccessExt)
KVO_BOA_IF(KVOIRSur, KVOMfBRepAccessExt, IsFace)
KVO_BOA_IF(KVOIREdgeAccess, KVOMfBRepAccessExt, IsEdge)
KVO_BOA_IF(KVOIFVertexAccess, KVOMfBRepAccessExt, IsVertex)
KVO_BOA_IF(KVOIMfAxis, KVOMfBRepAccessExt, IsAxis)
KVO_BOA_IF(KVOLine, KVOMfBRepAccessExt, IsAxis)
KVO_BOA_IF(KVOPoint, KVOMfBRepAccessExt, IsExtremity)
KVO_BOA_IF(KVOIOrientation, KVOMfBRepAccessExt, IsFace)

KVOSpecFeature* KVOMfBRepAccessExt::Master() const {
  KVOSpecFeature* self = Feature();
  KVODocument* doc = self->GetDocument();
  // A missing or non-positive id means no master; the test also keeps a negative id from becoming
  // a large unsigned one.
  int id = self->GetIntegerAttr("MasterId", 0);
  return doc && id > 0 ? doc->GetSpecContainerImpl()->Find(unsigned(id)) : nullptr;
}

KVOISpecObject_var KVOMfBRepAccessExt::GetFeature() {
  KVOSpecFeature* master = Master();
  if (!master) throw new KVOError(KVOUnicodeString("the feature of the B-Rep element is gone"));
  return KVOISpecObject_var(static_cast<KVOISpecObject*>(master));
}

// Appends to cells without clearing it and adds nothing when the argument is no body, so callers
// detect a miss by comparing sizes.
void KVOMfBRepAccessExt::CellsNamed(KVOBaseUnknown* body, const std::string& name,
                                    KVOListValKVOBaseUnknown_var& cells) {
  // A KVOGeoBody has its own lookup by name; for another body the cells' names are compared one by
  // one.
  if (auto* indexed = KVOImplAs<KVOGeoBody>(body, 0)) {
    indexed->FindCells(name.c_str(), cells);
    return;
  }
  KVOBody_var b(body);
  if (!b) return;
  KVOListValKVOBaseUnknown_var all;
  b->GetAllCells(all, -1);
  for (int i = 1; i <= all.Size(); ++i)
    if (KVOCell_var c = all[i]; c && name == c->GetCellName()) cells.Append(all[i]);
}

HRESULT KVOMfBRepAccessExt::GetCells(KVOListValKVOBaseUnknown_var& cells) {
  KVOSpecFeature* master = Master();
  if (!master) throw new KVOError(KVOUnicodeString("the feature of the B-Rep element is gone"));
  // The list may arrive with entries: with 2 before and one match it ends at 3, and only an
  // unchanged size means the cell is gone.
  int before = cells.Size();
  CellsNamed(master->GetResult(), NameOf(Feature()), cells);
  if (cells.Size() == before)
    throw new KVOError(
        KVOUnicodeString("the B-Rep element " + NameOf(Feature()) + " is no longer in the result"));
  return S_OK;
}

KVOBaseUnknown_var KVOMfBRepAccessExt::GetCell() {
  KVOListValKVOBaseUnknown_var cells;
  KVOTry {
    GetCells(cells);
  }
  KVOCatch(KVOError, e) {
    e->Flush();
    return NULL_var;
  }
  KVOEndTry;
  // GetCells either throws or adds at least one cell, so entry 1 exists here; when several cells
  // share the name, the first stands for them.
  return cells[1];
}

// Read from the stored name, so it answers even after the cell has left the result.
KVOString KVOMfBRepAccessExt::GetFaceName(int) {
  return KVOString(NameOf(Feature()).c_str());
}

KVOBaseUnknown_var KVOMfBRepAccessExt::GetGeometry() {
  KVOCell_var cell(GetCell());
  KVOBaseUnknown_var support = cell ? cell->GetSupport() : NULL_var;
  auto* surface = KVOImplAs<KVOGeoSurface>(support.get(), 0);
  // An extremity stands for the apex of its surface, so each call makes a new point there through
  // the surface's factory; without a factory the support itself comes back.
  if (surface && Feature()->IsSubTypeOf("KVOExtremityImpl"_kind) && surface->GetFactory())
    return KVOBaseUnknown_var(surface->GetFactory()->CreatePoint(surface->GetApex()));
  return support;
}

HRESULT KVOMfBRepAccessExt::GetAxis(KVOMathPoint& origin, KVOMathPoint& direction) {
  KVOCell_var cell(GetCell());
  KVOBaseUnknown_var support = cell ? cell->GetSupport() : NULL_var;
  auto* surface = KVOImplAs<KVOGeoSurface>(support.get(), 0);
  // Fails, with both points untouched, when the cell is gone or its support is not a
  // KVOGeoSurface.
  if (!surface) return E_FAIL;
  surface->GetAxis(origin, direction);
  return S_OK;
}

KVOBaseUnknown_var KVOMfBRepAccessExt::GetNode() {
  KVOClassHandle<KVOBrpObject> node = KVOBrpObject::OfCell(GetCell().get());
  return KVOBaseUnknown_var(node.get());
}

// The master is not consulted: the stored name alone decides, in whatever body is given.
HRESULT KVOMfBRepAccessExt::GetCellsInBody(KVOBaseUnknown* body, int, KVOListValKVOBaseUnknown_var& cells) {
  // Checked here because CellsNamed passes over a non-body silently, which would look the same as
  // a name not found.
  if (!KVOBody_var(body)) return E_INVALIDARG;
  int before = cells.Size();
  CellsNamed(body, NameOf(Feature()), cells);
  return cells.Size() > before ? S_OK : E_FAIL;
}

KVOBaseUnknown_var KVOMfBRepAccessExt::GetBody() {
  KVOBaseUnknown_var found = GetCell();
  auto* cell = KVOImplAs<KVOGeoCell>(found.get(), 0);
  KVOGeoContainer* geometry = cell ? cell->GetFactory() : nullptr;
  if (!geometry) return NULL_var;
  // Each call makes a new body in the cell's own container with a copy of the cell in it; the copy
  // keeps the name, so a search by name matches it too.
  KVOGeoBody* body = geometry->CreateBody(0);
  KVOMathBox box;
  cell->GetBoundingBox(box);
  geometry->CreateCell(body, cell->GetDimension(), cell->GetCellName(), cell->GetSurfaceType(), box,
                       cell->GetSupport().get());
  return KVOBaseUnknown_var(static_cast<KVOBody*>(body));
}

KVOBRepElementKind KVOMfBRepAccessExt::GetElementKind() {
  return KVOBRepElementKindOf(Feature());
}

int KVOMfBRepAccessExt::IsSameElement(KVOIBRepAccess* other, int mode) {
  KVOSpecFeature* self = Feature();
  KVOSpecFeature* that = KVOSpecFeature::From(other);
  if (!that || (!that->IsSubTypeOf("KVOBRepAccessSubElemImpl"_kind) &&
                !that->IsSubTypeOf("KVOBRepAccessRootImpl"_kind)))
    return 0;
  if (KVOBRepElementKindOf(that) != GetElementKind() || NameOf(that) != NameOf(self)) return 0;
  // Mode 5 compares kind and name only: the same name on masters 12 and 15 gives 1 in mode 5 and 0
  // in another mode.
  return mode == 5 || that->GetIntegerAttr("MasterId", 0) == self->GetIntegerAttr("MasterId", 0);
}

KVOIBRepAccess_var KVOMfBRepAccessExt::GetFunctionalCounterpart() {
  KVOSpecFeature* body = Master();
  // The climb starts at the master itself; running out of fathers leaves null, hence no
  // counterpart.
  while (body && !body->IsSubTypeOf("FunctionalSolid"_kind) &&
         !body->IsSubTypeOf("MainFunctionalSetSolid"_kind) &&
         !body->IsSubTypeOf("MainFunctionalSetHYXGeom"_kind))
    body = body->GetFatherFeature();
  // A body shows the result of the feature it ends with: the counterpart designates that feature.
  KVOSpecFeature* shown =
      body ? KVOSpecFeature::From(
                 KVOMfProceduralServices::GetFeatResultOut(static_cast<KVOISpecObject*>(body)).get())
           : nullptr;
  KVOListPtrKVOIBRepAccess found;
  if (!shown || FAILED(GetEquivalents(static_cast<KVOISpecObject*>(shown), 5, found))) return NULL_var;
  // Success means at least one entry, so entry 1 exists; the handle takes it before the loop gives
  // the references back.
  KVOIBRepAccess_var counterpart(found[1]);
  for (int i = 1; i <= found.Size(); ++i) found[i]->Release();  // the references GetEquivalents gave
  return counterpart;
}

HRESULT KVOMfBRepAccessExt::GetEquivalents(KVOISpecObject* onFeature, int,
                                           KVOListPtrKVOIBRepAccess& equivalents) {
  KVOSpecFeature* on = onFeature ? KVOSpecFeature::From(onFeature) : Master();
  // Only the access's own missing master throws; a given object that is no feature ends in E_FAIL,
  // as no cells are looked up.
  if (!onFeature && !on) throw new KVOError(KVOUnicodeString("the feature of the B-Rep element is gone"));
  KVOListValKVOBaseUnknown_var cells;
  if (on) CellsNamed(on->GetResult(), NameOf(Feature()), cells);
  const int before = equivalents.Size();
  for (int i = 1; i <= cells.Size(); ++i) {
    KVOCell_var cell(cells[i]);
    // Of the access's own kind: an axis stays an axis, a root access a root access.
    KVOIBRepAccess_var access = !cell ? NULL_var
                                : Feature()->IsSubTypeOf("KVOBRepAccessRootImpl"_kind)
                                    ? KVOBRepRootAccessOf(on, cell->GetCellName(), cell->GetDimension())
                                    : KVOBRepAccessOfType(on, cell->GetCellName(), Feature()->GetType());
    if (!access) continue;
    // The list keeps plain pointers and the handle lets go at the end of each pass, so this
    // reference keeps the access for the caller.
    access->AddRef();  // the caller's reference
    equivalents.Append(access.get());
  }
  return equivalents.Size() > before ? S_OK : E_FAIL;
}

unsigned KVOMfBRepAccessExt::GetPersistentTag() {
  KVOGeometry_var geometry(GetGeometry());
  return geometry ? geometry->GetPersistentTag() : 0;
}

HRESULT KVOMfBRepAccessExt::GetBoundingBox(KVOMathBox& box) {
  KVOGeometry_var geometry(GetGeometry());
  // Without geometry the box is left as the caller passed it and the result is still S_OK.
  return geometry ? geometry->GetBoundingBox(box) : S_OK;
}

void KVOMfBRepAccessExt::GetOrigin(double& x, double& y, double& z) {
  KVOMathPoint origin, direction;
  // When GetAxis fails, the coordinates of the default-constructed point are handed out.
  GetAxis(origin, direction);
  x = origin.x, y = origin.y, z = origin.z;
}

void KVOMfBRepAccessExt::GetDirection(double& x, double& y, double& z) {
  KVOMathPoint origin, direction;
  GetAxis(origin, direction);
  x = direction.x, y = direction.y, z = direction.z;
}

KVOMathPoint KVOMfBRepAccessExt::GetMathPoint() {
  // For an extremity this is the apex point that GetGeometry makes; geometry that is not a point
  // gives a default point.
  KVOPoint_var point(GetGeometry());
  return point ? point->GetMathPoint() : KVOMathPoint();
}

HRESULT KVOMfBRepAccessExt::GetOrientation(KVOBaseUnknown_var& volume) {
  volume = NULL_var;
  KVOSpecFeature* master = Master();
  KVOIMf3DBehavior_var behaviour(static_cast<KVOISpecObject*>(master));
  // Compared with S_OK rather than tested for success, since other success codes such as S_FALSE
  // would pass SUCCEEDED.
  if (!behaviour || behaviour->IsASolid() != S_OK) return E_FAIL;
  volume = KVOMfResultExt::BodyOf(static_cast<KVOISpecObject*>(master));
  return volume ? S_OK : E_FAIL;
}
