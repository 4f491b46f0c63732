/*
 * Decides whether a picked path passes the command's geometric filter. FilterTest places the
 * reference geometry in the picked element's frame with ComputeRelativeTransformation, gets the
 * element's box from ComputeBox and compares the two; a customised operation skips both and asks
 * the command. ExtraPreProcessPath turns the result into a path or null, and
 * ActivateSelectionContext uses it to hold back activations. The transformation and the element
 * box are members overwritten by the next geometric test, so they describe the latest pick tested.
 */
#include "KVOZukFilteringPartAgentImpl.h"

#include <cmath>
#include <cstdint>

#include "KVOEnv.h"
#include "KVOFatalError.h"
#include "KVOGeometry.h"
#include "KVOIBRepAccess.h"
#include "KVOIBodyRequest.h"
#include "KVOIGeometricalElement.h"
#include "KVOIMf3DBehavior.h"
#include "KVOIMovable.h"
#include "KVOIPVGDocument.h"
#include "KVOIShapeFeatureBody.h"
#include "KVOMfViewDefs.h"
#include "KVOSelectionInternals.h"

using KVOSelection::FindOnPath;
using KVOSelection::Handed;

namespace {
const char* const kSource = "SpecCmd.m\\LocalInterfaces\\KVOZukFilteringPartAgentImpl";

bool SameObject(KVOBaseUnknown* a, KVOBaseUnknown* b) {
  return a && b && a->GetImpl() == b->GetImpl();
}

// The positions of the path's movable elements below the element at index, composed from there down:
// the placement of the leaf's frame in that element's.
KVOMathTransformation PlacementBelow(KVOPathElement& path, int index) {
  // With index 2 and a path of five, the positions of elements 3, 4 and 5 are multiplied in that
  // order. An element that is not movable or gives no position counts as the identity, and so does
  // the whole result when index is the leaf.
  KVOMathTransformation placement;
  for (int i = index + 1; i <= path.GetSize(); ++i) {
    KVOMathTransformation position;
    if (KVOIMovable_var movable(path.GetElement(i));
        movable && SUCCEEDED(movable->GetPosition(position, nullptr)))
      placement = placement * position;
  }
  return placement;
}

// The box of a geometry, added to box; false when it has none.
bool AddBoxOf(KVOBaseUnknown* geometry, KVOMathBox& box) {
  // The box found is kept apart until it proves usable, so a geometry without one leaves what box
  // has gathered so far.
  KVOGeometry_var shape(geometry);
  KVOMathBox found;
  if (!shape || FAILED(shape->GetBoundingBox(found)) || found.IsEmpty()) return false;
  box.AddInPlace(found);
  return true;
}

// The geometry of a geometrical element: a solid's is that of its body's result.
KVOBaseUnknown_var GeometryOf(KVOIGeometricalElement* element) {
  // Each condition can fail without ending the search: an element that is no solid, has no body,
  // or whose body result is no geometrical element falls back to its own result.
  KVOIMf3DBehavior_var behavior(element);
  if (behavior && behavior->IsASolid() == S_OK)
    if (KVOIShapeFeatureBody_var body(element); body)
      if (KVOIGeometricalElement_var bodyElement(body->GetResultIN().get()); bodyElement)
        return bodyElement->GetBodyResult();
  return element->GetBodyResult();
}
}  // namespace

KVOZukFilteringPartAgentImpl::KVOZukFilteringPartAgentImpl(KVOZukFilteringPartAgent* agent)
    : KVOZukPartAgentImpl(agent) {}

KVOZukFilteringPartAgentImpl::~KVOZukFilteringPartAgentImpl() {
  _referencePath = KVOClassHandle<KVOPathElement>();
  _operation = None;
}

KVOZukFilteringPartAgent* KVOZukFilteringPartAgentImpl::GetInterface() const {
  KVOFeatureAgent* agent = KVOZukPartAgentImpl::GetInterface();
  if (!agent) KVOFatalError("AssertionFailed:_Interface", kSource, __LINE__);
  return static_cast<KVOZukFilteringPartAgent*>(agent);
}

void KVOZukFilteringPartAgentImpl::SetPlane(const KVOMathPlane& plane) {
  _plane = plane;
  _operation = PlaneIntersection;
}

HRESULT KVOZukFilteringPartAgentImpl::GetPlane(KVOMathPlane& plane) const {
  if (_operation != PlaneIntersection) return E_FAIL;
  plane = _plane;
  return S_OK;
}

void KVOZukFilteringPartAgentImpl::SetPoint(const KVOMathPoint& point, double distance) {
  _point = point;
  // Kept squared so that FilterTest compares it with a squared distance and needs no root: a
  // distance of 3 is stored as 9, and GetPoint gives 3 back.
  _squaredDistance = distance * distance;
  _operation = PointDistance;
}

HRESULT KVOZukFilteringPartAgentImpl::GetPoint(KVOMathPoint& point, double& distance) const {
  if (_operation != PointDistance) return E_FAIL;
  point = _point;
  distance = std::sqrt(_squaredDistance);
  return S_OK;
}

void KVOZukFilteringPartAgentImpl::SetBox(const KVOMathBox& box) {
  _referenceBox = box;
  _operation = BoxIntersection;
}

void KVOZukFilteringPartAgentImpl::SetCustomized(KVOCommand* command,
                                                 KVOZukFilteringPartAgent::CustomizedComputationCB method) {
  _customized = {command, method};
  _operation = Customized;
}

void KVOZukFilteringPartAgentImpl::SetActivationCB(KVOCommand* command,
                                                   KVOZukFilteringPartAgent::ActivationCB method) {
  _activation = {command, method};
}

void KVOZukFilteringPartAgentImpl::SetBoxCB(KVOCommand* command,
                                            KVOZukFilteringPartAgent::BBoxComputationCB method) {
  _boxComputation = {command, method};
}

void KVOZukFilteringPartAgentImpl::SetValidationCB(KVOCommand* command,
                                                   KVOZukFilteringPartAgent::ValidationCB method) {
  _validation = {command, method};
}

HRESULT KVOZukFilteringPartAgentImpl::SetReferencePath(KVOPathElement* path) {
  _referencePath = KVOClassHandle<KVOPathElement>(path);
  if (!path) {
    _referenceBox = KVOMathBox();
  } else if (_operation == BoxIntersection) {
    // ComputeBox also asks the command's box callback when one is set. If the box stays empty,
    // FilterTest filters out the picks it can place and box.
    KVOMathBox box;
    ComputeBox(path, box);
    _referenceBox = box;
  }
  return S_OK;
}

KVOPathElement* KVOZukFilteringPartAgentImpl::GetReferencePath() {
  // Once kept, the path no longer follows the active object; SetReferencePath with null makes the
  // next call take it afresh.
  if (_referencePath) return _referencePath.get();
  KVOClassHandle<KVOPathElement> clone;
  // Works on a clone, since the document is removed below and the agent's own active-object path
  // must not change. An empty clone is not kept, so the next call tries again.
  clone.Attach(GetPathUIActif()->Clone());
  if (!clone || clone->GetSize() == 0) return nullptr;
  KVOBaseUnknown* first = clone->GetElement(1);
  if (first && first->GetImpl()->IsAKindOf("KVODocument")) clone->RemoveElement(first);
  _referencePath = clone;
  return _referencePath.get();
}

// Takes the shared element nearest the picked leaf. For picked Root/A/P and reference Root/B/Q
// that is Root: the reference side composes B and Q, the picked side A and P, and the result is
// the inverse of A*P times B*Q. On every failure the transformation stays the identity.
HRESULT KVOZukFilteringPartAgentImpl::ComputeRelativeTransformation(KVOPathElement* reference,
                                                                    KVOPathElement* picked) {
  _relative = KVOMathTransformation();
  if (!reference || !picked) return E_FAIL;
  int atPicked = 0, atReference = 0;
  for (int i = picked->GetSize(); i >= 1 && !atPicked; --i)
    for (int j = reference->GetSize(); j >= 1; --j)
      if (SameObject(picked->GetElement(i), reference->GetElement(j))) {
        atPicked = i;
        atReference = j;
        break;
      }
  if (!atPicked) return 1;
  // Both sides are composed from the common ancestor down, so that nested instances keep one frame.
  const KVOMathTransformation fromReference = PlacementBelow(*reference, atReference);
  KVOMathTransformation toPicked;
  if (FAILED(PlacementBelow(*picked, atPicked).Inverse(toPicked))) return E_FAIL;
  _relative = toPicked * fromReference;
  return S_OK;
}

HRESULT KVOZukFilteringPartAgentImpl::ComputeBox(KVOPathElement* path, KVOMathBox& box) {
  // The callback replaces all the built-in computation and receives box as it stands, possibly
  // with the previous pick's value, so it must fill or empty it before answering 0.
  if (_boxComputation) return (_boxComputation.command->*_boxComputation.method)(GetInterface(), path, box);
  box = KVOMathBox();
  // The order of these searches decides which box is used: a face or edge is measured by its own
  // geometry even when a feature higher in the path would answer a later interface.
  if (KVOIBRepAccess_var access = FindOnPath<KVOIBRepAccess>(path); access)
    return AddBoxOf(access->GetGeometry().get(), box) ? S_OK : E_FAIL;
  if (KVOIGeometricalElement_var element = FindOnPath<KVOIGeometricalElement>(path); element)
    return AddBoxOf(GeometryOf(element.get()).get(), box) ? S_OK : E_FAIL;
  if (KVOIBodyRequest_var request = FindOnPath<KVOIBodyRequest>(path); request) {
    KVOListValKVOBaseUnknown_var results;
    request->GetResults(KVOUnicodeString(MfDefault3DView), results);
    // The boxes of all results are merged, and one result with a box is enough. AddBoxOf stands
    // left of the || so that it still runs once found is true; the other way round, later results
    // would be left out.
    bool found = false;
    for (int i = 1; i <= results.Size(); ++i)
      if (KVOIGeometricalElement_var result(results[i].get()); result)
        found = AddBoxOf(GeometryOf(result.get()).get(), box) || found;
    return found ? S_OK : E_FAIL;
  }
  if (KVOGeometry_var geometry = FindOnPath<KVOGeometry>(path); geometry)
    return AddBoxOf(geometry.get(), box) ? S_OK : E_FAIL;
  // Lacks the box of an element known only by its representation (its bounding sphere widened by its
  // sag), and so the finer test of surfacic representations against a plane: such an element has none.
  return 1;
}

HRESULT KVOZukFilteringPartAgentImpl::FilterTest(KVOPathElement* path) {
  // Neither the transformation nor the element box is refreshed for a customised test, so its
  // callback must not count on them.
  if (_operation == Customized)
    return _customized ? (_customized.command->*_customized.method)(GetInterface(), path) : E_FAIL;
  if (_operation < PlaneIntersection || _operation > BoxIntersection) return E_FAIL;
  const HRESULT placed = ComputeRelativeTransformation(GetReferencePath(), path);
  const HRESULT boxed = ComputeBox(path, _elementBox);
  // Suppose the reference frame lies at x = 100 and the element's at x = 40: the relative
  // transformation shifts by 60, and a plane at x = 10 becomes x = 70 in the element's frame. A
  // box from 65 to 80 passes, one from 0 to 50 gives 1.
  if (placed == S_OK && boxed == S_OK && !_elementBox.IsEmpty()) {
    switch (_operation) {
      case PlaneIntersection:
        return _elementBox.IsIntersecting(_relative.Apply(_plane)) ? S_OK : 1;
      case PointDistance:
        return _squaredDistance >= _elementBox.SquareDistanceTo(_relative.Apply(_point)) ? S_OK : 1;
      default: {
        // Each corner is moved and a new box is built around them, which can be larger than the
        // original when the frames are turned against each other. An empty reference box yields no
        // corners, so the pick is filtered out.
        KVOMathPoint corners[8];
        KVOMathBox moved;
        if (_referenceBox.GetCorners(corners))
          for (const KVOMathPoint& corner : corners) moved.AddInPlace(_relative.Apply(corner));
        return !moved.IsEmpty() && moved.IsIntersecting(_elementBox, 0.0) ? S_OK : 1;
      }
    }
  }
  // Reached when the placement or the box is missing. A distance cannot be told then, but for a
  // plane or box an element with nothing to measure passes, even if its path shares nothing with
  // the reference.
  if (_operation == PointDistance) return E_FAIL;
  if ((boxed == S_OK && _elementBox.IsEmpty()) || boxed == 1) return S_OK;
  return E_FAIL;
}

KVOPathElement* KVOZukFilteringPartAgentImpl::ExtraPreProcessPath(KVOPathElement* path, int) {
  if (!path) return nullptr;
  KVOClassHandle<KVOPathElement> held(path);
  // The environment switch comes before the callbacks and the test, so with it set neither runs.
  if (KVOGetEnvOnce("KVOZukImportFilterDisable")) return Handed(held);
  if (IsUnfiltered(path)) return Handed(held);
  if (_operation == None) return Handed(held);
  const HRESULT result = FilterTest(path);
  const int verdict =
      _validation ? (_validation.command->*_validation.method)(GetInterface(), path, result) : 0;
  // A verdict of 1 swaps 0 and 1: what was filtered out passes and what passed is refused. A
  // failure code is refused with either verdict.
  const bool passes = verdict == 1 ? result == 1 : result == S_OK;
  return passes ? Handed(held) : nullptr;
}

bool KVOZukFilteringPartAgentImpl::IsUnfiltered(KVOPathElement* path) {
  return _activation && (_activation.command->*_activation.method)(GetInterface(), path) != 0;
}

// The bucket merely shortens the search: low bits worth 4660 land in bucket 10, together with
// 4710. IsActivated compares whole pointers, so sharing a bucket confuses no documents.
std::vector<KVOBaseUnknown_var>& KVOZukFilteringPartAgentImpl::BucketOf(KVOBaseUnknown* document) {
  return _activated[static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(document)) % kBuckets];
}

bool KVOZukFilteringPartAgentImpl::IsActivated(KVOBaseUnknown* document) {
  for (const KVOBaseUnknown_var& d : BucketOf(document))
    if (d.get() == document) return true;
  return false;
}

HRESULT KVOZukFilteringPartAgentImpl::ActivateSelectionContext(KVOPathElement* path) {
  if (KVOGetEnvOnce("KVOZukActivationFilterDisable") || !path)
    return KVOZukPartAgentImpl::ActivateSelectionContext(path);
  KVOIPVGDocument_var shown = FindOnPath<KVOIPVGDocument>(path);
  // The implementation pointer serves as the key, so the document is recognised whichever
  // interface led to it.
  KVOBaseUnknown* document = shown ? shown->GetImpl() : nullptr;
  if (document && IsActivated(document)) return 1;
  // Only a clear 1 holds the activation back. A failure code lets it go on, unlike in
  // ExtraPreProcessPath, and the validation callback is not asked.
  if (!IsUnfiltered(path) && _operation != None && FilterTest(path) == 1) return 1;
  const HRESULT activated = KVOZukPartAgentImpl::ActivateSelectionContext(path);
  // Listed once it is active, so that a failed activation is tried again at the next pick.
  if (document && SUCCEEDED(activated)) BucketOf(document).emplace_back(document);
  return activated;
}
