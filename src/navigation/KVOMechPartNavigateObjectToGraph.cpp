#include "KVOMechPartNavigateObjectToGraph.h"

#include <memory>

#include "KVOError.h"
#include "KVOGofGetProductsFromPart.h"
#include "KVOGofSetServices.h"
#include "KVOIBRepAccess.h"
#include "KVOIMechanicalFeature.h"
#include "KVOIMf3DBehavior.h"
#include "KVOIMfBRep.h"
#include "KVOINavigContainer.h"
#include "KVOINavigateObject.h"
#include "KVOIPrdPublication.h"
#include "KVOIProduct.h"
#include "KVOIPrtPart.h"
#include "KVOMfPubliAnalyse.h"
#include "KVONavigController.h"
#include "KVONavigPathList.h"
#include "KVOPathElement.h"
#include "PrdGetNumberOfPublications.h"

KVO_IMPLEMENT_EXTENSION(KVOMechPartNavigateObjectToGraph, OtherExtension, KVOINavigateObjectToGraph,
                        "GeometricalElement3D", "PRTSketch", "MechanicalTool", "HybridBody", "Literal")
KVO_BOA(KVOINavigateObjectToGraph, KVOMechPartNavigateObjectToGraph)

namespace {
// The inner element of a hybrid point, line or plane stands for its feature.
bool IsHybridElement(KVOBaseUnknown* object) {
  KVOBaseUnknown* impl = object ? object->GetImpl(1) : nullptr;
  return impl && (impl->IsAKindOf("HYXPlane") || impl->IsAKindOf("HYXLine") || impl->IsAKindOf("HYXPoint"));
}

// The product's last public container, or null.
KVOINavigateObject_var PublicContainerOf(KVOBaseUnknown* product) {
  KVOINavigateObject_var navigation(product);
  std::unique_ptr<KVOListValKVOBaseUnknown_var> children(navigation ? navigation->GetChildren() : nullptr);
  KVOINavigateObject_var last;
  for (int i = 1; children && i <= children->Size(); ++i) {
    KVOBaseUnknown* child = (*children)[i].get();
    if (child && child->GetImpl(1)->IsAKindOf("PrdPublicContainer")) last = child;
  }
  return last;
}

// The published object stands for the designated one.
bool StandsFor(KVOBaseUnknown* published, KVOBaseUnknown* designated) {
  if (published->IsEqual(designated)) return true;
  if (KVOIMfBRep_var brep = designated) return brep->IsRelatedTo(published) != 0;
  KVOIBRepAccess_var access(designated), other(published);
  return access && other && access->IsSameElement(other, 5) && access->GetFeature() &&
         access->GetFeature()->IsEqual(other->GetFeature().get());
}

// The feature that owns the B-Rep element and that feature's solid root; a platform error leaves both
// null.
void OwnerOf(KVOIBRepAccess* access, KVOISpecObject_var& owner, KVOISpecObject_var& solidRoot) {
  KVOTry {
    owner = access->GetFeature();
    if (owner) KVOGofSetServices::GetSolidRoot(owner.get(), solidRoot);
  }
  KVOCatch(KVOError, error) {
    error->Flush();
  }
  KVOEndTry;
}

// Appends start, then the root and the node, as one more path of the result.
void AddUnder(KVONavigPathList& result, const KVOPathElement& start, KVOBaseUnknown* root,
              KVOBaseUnknown* node) {
  KVOClassHandle<KVOPathElement> path;
  path.Attach(start.Clone());  // Clone's reference
  path->AddChildElement(root);
  path->AddChildElement(node);
  result.Add(path.get(), 1);
}
}  // namespace

HRESULT KVOMechPartNavigateObjectToGraph::GetPathInGraph(KVONavigController*, KVOPathElement* path,
                                                         KVOPathElement*& out) {
  out = nullptr;
  if (!path) return E_FAIL;
  bool copied = path->GetInteractiveContext() == 3;
  if (!copied)
    if (KVOBaseUnknown* part = path->SearchObject(KVOIPrtPart::ClassName())) {
      std::unique_ptr<KVOListValKVOBaseUnknown_var> products(KVOGofGetProductsFromPart(part));
      copied = PrdGetNumberOfPublications(products && products->Size() ? (*products)[1].get() : nullptr) == 0;
    }
  if (!copied) return E_FAIL;
  out = path->Clone();  // Clone's reference, for the caller
  out->InitToLeafElement();
  return S_OK;
}

HRESULT KVOMechPartNavigateObjectToGraph::ListPathsInGraph(KVONavigController* controller,
                                                           KVOPathElement* path, KVONavigPathList& result) {
  if (!path || !controller) return E_INVALIDARG;
  KVOClassHandle<KVOPathElement> copy;
  copy.Attach(path->Clone());  // Clone's reference
  KVOINavigContainer* container = controller->GetContainer();
  if (!container) return E_FAIL;
  result.Add(copy.get(), 1);

  copy->InitToLeafObject();
  KVOBaseUnknown* designated = copy->NextFatherObject();
  if (KVOBaseUnknown* father = copy->NextFatherObject(); father && IsHybridElement(father))
    designated = father;

  // The publication root and the path its nodes hang under.
  KVOListValKVOBaseUnknown_var roots;
  container->GetRootObjects(roots);
  KVOINavigateObject_var root;
  KVOClassHandle<KVOPathElement> start;
  if (roots.Size() >= 2) {
    root = roots[2].get();
    start = KVOClassHandle<KVOPathElement>(new KVOPathElement);
  } else if (KVOBaseUnknown* product = copy->SearchObject(KVOIProduct::ClassName())) {
    start.Attach(copy->GetSubPath(KVOIProduct::ClassName()));  // its reference
    root = PublicContainerOf(product);
  }
  if (!root || !start) return S_OK;

  // A publication the path passes through.
  KVOClassHandle<KVOPathElement> upToPublication;
  upToPublication.Attach(copy->GetSubPath(KVOIPrdPublication::ClassName()));  // its reference
  void* out = nullptr;
  if (upToPublication && SUCCEEDED(upToPublication->FindElement(IID_KVOIPrdPublication, &out))) {
    KVOIPrdPublication_var publication;
    publication.Attach(static_cast<KVOIPrdPublication*>(out));  // the search's reference
    AddUnder(result, *start.get(), root.get(), publication.get());
    return S_OK;
  }

  std::unique_ptr<KVOListValKVOBaseUnknown_var> nodes(root->GetChildren());
  KVOBaseUnknown* part = copy->SearchObject(KVOIPrtPart::ClassName());
  if (!nodes || !nodes->Size() || !part) return S_OK;
  KVOBaseUnknown* object = GetImpl(0);
  KVOIMf3DBehavior_var behaviour(object);
  const int forSolids = KVOIMechanicalFeature_var(object) && object->IsEqual(designated) && behaviour &&
                                SUCCEEDED(behaviour->IsASolid())
                            ? 1
                            : 0;
  KVOListValKVOBaseUnknown_var publications, published;
  // Publications match the nodes by place: when the counts differ, a place would show another one.
  if (FAILED(KVOMfPubliAnalyse::ListPublications(part, publications, published, forSolids, 1)) ||
      published.Size() != nodes->Size())
    return S_OK;

  KVOIBRepAccess_var access(designated);
  KVOISpecObject_var owner, solidRoot;
  if (access) OwnerOf(access.get(), owner, solidRoot);
  int candidate = 0;
  for (int i = 1; i <= published.Size(); ++i) {
    KVOBaseUnknown* q = published[i].get();
    if (!q) continue;
    if (StandsFor(q, designated)) {
      AddUnder(result, *start.get(), root.get(), (*nodes)[i].get());
      access = NULL_var;  // no B-Rep candidate any more
      continue;
    }
    if (!access) continue;
    // An exact owner wins over a solid root, a later exact owner over an earlier one.
    if (owner && owner->IsEqual(q))
      candidate = i;
    else if (owner && !candidate && solidRoot && solidRoot->IsEqual(q))
      candidate = i;
  }
  if (access && candidate) AddUnder(result, *start.get(), root.get(), (*nodes)[candidate].get());
  return S_OK;
}
