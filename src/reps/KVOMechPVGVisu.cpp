/*
 * Takes the part's rep from the document's fast visualisation, then walks it and exchanges cached
 * reps for those of the bodies found by tag in the geometry factory. A pick runs the other way,
 * from its lowest rep to the body, the cell and the B-Rep element. The pick also leaves the body's
 * visualisation and the displayed rep path in the letter, and a later highlight of a B-Rep element
 * starts from that record. BuildRep has to come first, since it alone looks up the factory that
 * decoding needs.
 */
#include "KVOMechPVGVisu.h"

#include <vector>

#include "KVO3DBagRep.h"
#include "KVOBRepDecode.h"
#include "KVOBody.h"
#include "KVOCell.h"
#include "KVODocument.h"
#include "KVOError.h"
#include "KVOGeoFactory.h"
#include "KVOIBRepAccess.h"
#include "KVOILinkableObject.h"
#include "KVOIQXFastVisualization.h"
#include "KVOIRSur.h"
#include "KVOMechGeomVisu.h"
#include "KVOPathElement.h"
#include "KVOPickPath.h"
#include "KVOSurfacicRep.h"
#include "KVOWoxObjectQueries.h"

KVO_IMPLEMENT_CLASS(KVOMechPVGVisu, Implementation, KVOQXVisu)

using namespace KVOWoxObjectQueries;

namespace {
// How the geometry factory is asked for a body: while building, and while decoding a pick.
constexpr int kBuildLookup = 0x8000004;
constexpr int kDecodeLookup = 1;
// Picks in that interactive context decode no B-Rep element.
constexpr int kNoBRepContext = 3;
// The naming contexts of cached reps: leaves are walked below a rep of context 0; a child of context 2
// is a body's rep.
constexpr int kWalkLeaves = 0;
constexpr int kNamedChild = 2;

KVODocument* DocumentOf(KVOBaseUnknown* object) {
  KVOILinkableObject_var linkable(object);
  return linkable ? linkable->GetDocument() : nullptr;
}

// The body the factory finds by that geometric identifier; null when it finds none or no body.
KVOBody_var BodyOfTag(const KVOBaseUnknown_var& geometryFactory, int tag, int lookup) {
  // Tag 0 counts as no identifier and is not looked up.
  KVOGeoFactory_var factory(geometryFactory.get());
  if (!factory || tag == 0) return NULL_var;
  KVOBaseUnknown_var found;
  found.Attach(factory->FindObjectFromTag(static_cast<unsigned>(tag), lookup));  // the lookup's reference
  return KVOBody_var(found.get());
}

// The children of a rep as they stand, held: a handover changes the bag it walks.
std::vector<KVOClassHandle<KVORep>> ChildrenOf(KVORep* rep) {
  std::vector<KVOClassHandle<KVORep>> children;
  const KVOListPtrKVORep* list = rep ? rep->GetChildren() : nullptr;
  // The list is read up to its first null entry.
  for (KVORep* child : list ? *list : KVOListPtrKVORep()) {
    if (!child) break;
    children.emplace_back(child);
  }
  return children;
}
}  // namespace

KVOMechPVGVisu::KVOMechPVGVisu(KVOWoxVisu* envelope, const IID& visuIID) : KVOQXVisu(envelope, visuIID) {}

KVOMechPVGVisu::~KVOMechPVGVisu() {
  ForgetDecode();
}

// The factory and the B-Rep container stay.
void KVOMechPVGVisu::ReleaseLetterData() {
  ForgetDecode();
  _cachedRoot = KVOClassHandle<KVORep>();
}

// Both halves of the record go together, so a highlight cannot combine the path of one pick with
// the body of another.
void KVOMechPVGVisu::ForgetDecode() {
  _DecodedBodyVisu = NULL_var;
  _DecodedRepPath.Empty();
}

HRESULT KVOMechPVGVisu::GetGeometryFactory() {
  // Only a success is kept: after a failure the next call searches again.
  if (_GeometryFactory) return S_OK;
  KVODocument* document = DocumentOf(GetImpl(0));
  if (!document) return E_FAIL;
  KVOBaseUnknown_var compound = document->GetCompoundContainer();
  KVOGeoFactory_var factory(compound ? document->FindContainer("BraskGeom") : nullptr);
  _GeometryFactory = KVOBaseUnknown_var(factory.get());
  return _GeometryFactory ? S_OK : E_FAIL;
}

HRESULT KVOMechPVGVisu::GetBRepContainer() {
  if (_BRepContainer) return S_OK;
  KVODocument* document = DocumentOf(GetImpl(0));
  KVOBaseUnknown_var compound = document ? document->GetCompoundContainer() : NULL_var;
  _BRepContainer = compound ? KVOBaseUnknown_var(document->FindContainer("KVOMFBRP")) : NULL_var;
  return _BRepContainer ? S_OK : E_FAIL;
}

KVORep* KVOMechPVGVisu::BuildRep() {
  KVODocument* document = DocumentOf(GetImpl(0));
  if (!document) return nullptr;
  KVOIQXFastVisualization_var fast(document);
  if (!fast) return nullptr;
  // The result is not tested: without a factory the cached root is still asked for and shown, but
  // no body receives its rep.
  GetGeometryFactory();
  KVORep* rep = nullptr;
  if (FAILED(fast->GetCachedRep(_GeometryFactory, rep)) || !rep) return nullptr;
  _cachedRoot.Attach(rep);  // the reference read, kept while the letter shows it
  // Without an envelope the root is returned unstamped and its cached reps stay in place.
  if (GetEnvelope()) {
    rep->SetNewId(GetImpl(0));
    HandOverBodyReps(rep, fast.get());
  }
  return rep;
}

void KVOMechPVGVisu::HandOverBodyReps(KVORep* rep, KVOIQXFastVisualization* fast) {
  if (!rep || !_GeometryFactory) return;
  // The root's context tells which layout the cache has: 0 means bodies are surfacic leaves at any
  // depth, another value means they are children marked with context 2.
  if (rep->GetNamingContext() != kWalkLeaves) {
    HandOverNamedChildren(rep, fast);
    return;
  }
  if (!rep->IsA3DRep()) return;
  for (const KVOClassHandle<KVORep>& child : ChildrenOf(rep)) HandOverSurfacicLeaves(child.get(), fast, rep);
}

void KVOMechPVGVisu::HandOverSurfacicLeaves(KVORep* rep, KVOIQXFastVisualization* fast, KVORep* parent) {
  if (!rep || !_GeometryFactory || !rep->IsA3DRep()) return;
  // A rep that has a child list is a node, whatever its type; only a rep without one can be a
  // body's leaf.
  if (rep->GetChildren()) {
    for (const KVOClassHandle<KVORep>& child : ChildrenOf(rep))
      HandOverSurfacicLeaves(child.get(), fast, rep);
    return;
  }
  // The exchange is made in the parent, so a leaf whose parent is not a bag keeps its cached rep.
  auto* bag = dynamic_cast<KVO3DBagRep*>(parent);
  if (!bag || !dynamic_cast<KVOSurfacicRep*>(rep)) return;
  HandOver(rep, fast, bag);
}

void KVOMechPVGVisu::HandOverNamedChildren(KVORep* rep, KVOIQXFastVisualization* fast) {
  auto* bag = dynamic_cast<KVO3DBagRep*>(rep);
  if (!bag || !_GeometryFactory) return;
  for (const KVOClassHandle<KVORep>& child : ChildrenOf(bag)) {
    if (!child->IsA3DRep()) return;
    // The walk goes no deeper than a child of context 2, because that whole rep is the body's.
    if (child->GetNamingContext() == kNamedChild)
      HandOver(child.get(), fast, bag);
    else
      HandOverNamedChildren(child.get(), fast);
  }
}

void KVOMechPVGVisu::HandOver(KVORep* cached, KVOIQXFastVisualization* fast, KVO3DBagRep* parent) {
  // A rep whose tag leads to no body with a 3D visualisation stays in the bag as it was read.
  KVOI3DGeoVisu_var visu(BodyOfTag(_GeometryFactory, cached->GetBraskId(), kBuildLookup).get());
  if (!visu) return;
  // Held: the bag lets it go below, and the body may or may not have adopted it.
  KVOClassHandle<KVORep> leaf(cached);
  visu->SetVisuRep(cached);
  // The body decides: the same pointer back means it adopted the cached rep, another means it
  // shows its own, and the two must then be swapped in the bag.
  KVORep* shown = visu->GetRep();
  if (!shown || !shown->IsA3DRep()) return;
  if (fast) fast->AddRep(shown);
  if (shown == cached) return;
  parent->RemoveChild(cached);
  parent->AddChild(shown);
  // The body took a rep of its own: the cached one is no longer shown anywhere.
  cached->Destroy();
}

HRESULT KVOMechPVGVisu::DecodeGraphic(const KVOPickPath& pick, KVOPathElement& path) {
  // The old record goes before any check, so a failed pick does not leave the previous one to be
  // highlighted.
  ForgetDecode();
  if (!_BRepContainer) GetBRepContainer();
  if (!_GeometryFactory || !_BRepContainer) return E_FAIL;
  // The lowest rep may be replaced further down, and the caller's pick is const.
  KVOPickPath copy(pick);
  // Held: the displayed bag may let it go below while the viewer's pick still names it.
  KVOClassHandle<KVORep> picked(copy.GetLowestRep());
  if (!picked || !picked->IsA3DRep()) return E_FAIL;
  KVOBody_var body = BodyOfTag(_GeometryFactory, picked->GetBraskId(), kDecodeLookup);
  KVOI3DGeoVisu_var visu(body.get());
  if (!visu) return E_FAIL;
  _DecodedBodyVisu = visu;
  visu->SetVisuRep(picked.get());
  KVORep* shown = visu->GetRep();
  if (!shown || !shown->IsA3DRep()) return E_FAIL;
  // The same exchange as in HandOver, for a rep the body had not adopted. The parent is asked for
  // first, while the copy still contains the picked rep.
  if (shown != picked.get()) {
    if (auto* bag = dynamic_cast<KVO3DBagRep*>(copy.GetParentRep(picked.get()))) {
      bag->RemoveChild(picked.get());
      bag->AddChild(shown);
    }
    copy.ReplaceLowestRep(shown);
  }
  KVOIBRepAccess_var element;
  if (copy.GetInteractiveContext() != kNoBRepContext) {
    KVOPathElement fresh;
    // The body decodes into a path of its own, of which only the leaf cell is used; the caller's
    // path is still untouched if this fails.
    if (FAILED(visu->DecodeGraphic(copy, fresh))) return E_FAIL;
    KVOCell_var cell(fresh.GetLeafElement());
    if (!cell) return E_FAIL;
    element = KVOBRepDecode(_BRepContainer.get(), cell.get(), body.get());
  }
  // Only the part from the letter's own rep downwards is recorded. With a pick of root, own rep,
  // bag and shown rep, the last three are kept; if the own rep is not met, the record stays empty.
  bool below = false;
  KVORep* own = GetHeldRep();
  for (int i = 0; i < copy.Size(); ++i) {
    below = below || copy.GetRep(i) == own;
    if (below) _DecodedRepPath.AddRep(copy.GetRep(i));
  }
  path.AddChildElement(GetImpl(0));
  // Reached in interactive context 3, where the pick stops at the body.
  if (!element) {
    path.AddChildElement(body.get());
    return S_OK;
  }
  path.AddChildElement(element.get());
  if (Answers<KVOIRSur>(element.get())) {
    // Makes the face the current element, beside which the extremity and axis are then added.
    path.FindElement(element.get());
    KVOMechGeomVisu::AddSurfaceElements(element.get(), path);
  }
  return S_OK;
}

HRESULT KVOMechPVGVisu::BuildRepPath(const KVOPathElement& path, KVORepPath& reps) {
  return BuildSubElementRepPath(path, reps, false);
}

HRESULT KVOMechPVGVisu::BuildHighlightLook(const KVOPathElement& path, KVORepPath& reps) {
  return BuildSubElementRepPath(path, reps, true);
}

// Chooses by the leaf: no B-Rep access gives the letter's whole rep, a sub-element goes to the
// adapter, and any other element uses the last decode.
HRESULT KVOMechPVGVisu::BuildSubElementRepPath(const KVOPathElement& path, KVORepPath& reps, bool highlight) {
  KVOIBRepAccess_var access(path.GetLeafElement());
  if (!access) {
    AddRepOnce(reps, GetHeldRep());
    return S_OK;
  }
  if (KVOBaseUnknown* impl = access->GetImpl(0); impl && impl->IsAKindOf("KVOBRepAccessSubElemImpl")) {
    ForgetDecode();
    return AdapterPath(highlight, path, reps);
  }
  // The recorded reps come first, as the way down to the body, and the reps of the cells follow.
  for (int i = 0; i < _DecodedRepPath.Size(); ++i) AddRepOnce(reps, _DecodedRepPath.GetRep(i));
  if (!_DecodedBodyVisu) return S_OK;
  KVOListValKVOBaseUnknown_var cells;
  KVOTry {
    access->GetCells(cells);
  }
  KVOCatch(KVOError, error) {
    error->Flush();
    // A list that was partly filled when the error came is dropped before the single cell is
    // tried; if that fails too, only the recorded path remains.
    cells.RemoveAll();
    KVOTry {
      if (KVOBaseUnknown_var cell = access->GetCell(); cell) cells.Append(cell);
    }
    KVOCatch(KVOError, again) {
      again->Flush();
    }
    KVOEndTry;
  }
  KVOEndTry;
  for (const KVOBaseUnknown_var& cell : cells) {
    if (!cell) continue;
    KVOPathElement only(cell.get());
    VisuPath(_DecodedBodyVisu.get(), highlight, only, reps);
  }
  return S_OK;
}
