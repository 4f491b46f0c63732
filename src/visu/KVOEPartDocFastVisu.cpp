#include "KVOEPartDocFastVisu.h"

#include <vector>

#include "KVOGeoFactory.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIContainer.h"
#include "KVOIContainerOfDocument.h"
#include "KVOIPVGVisuAccess.h"
#include "KVOIPrtContainer.h"
#include "KVOIQXFastVisualization.h"
#include "KVOMfGetDiezele.h"
#include "KVOPvgHeader.h"
#include "KVOReadPvgWithHeader.h"
#include "KVOVisBaseEnv.h"
#include "KVOZOLTIsNoLoadPvg.h"
#include "LoadCacheFromPvg.h"

KVO_IMPLEMENT_EXTENSION(KVOEPartDocFastVisu, DataExtension, KVOBaseUnknown, "KVOPart", "KVOShape")
KVO_TIE(KVOIQXFastVisualization, KVOEPartDocFastVisu)

namespace {
// The stream asked for loading and mapping, and for showing it whole.
constexpr int kLoadRequest = 4;
constexpr int kRepRequest = 16;
// Streams written before reps carried their features' element numbers cannot be mapped.
constexpr int kFirstMappableVersion = 1101050;
// The naming context of a feature's rep stamped with its element number.
constexpr int kFeatureContext = 1;

KVOGeoFactory_var FactoryOf(const KVOBaseUnknown_var& partContainer, KVOBaseUnknown* document) {
  if (partContainer) {
    KVOIPrtContainer_var container(partContainer.get());
    return container ? KVOGeoFactory_var(container->GetGeometricContainer().get()) : KVOGeoFactory_var();
  }
  KVOIContainerOfDocument_var containers(document);
  KVOBaseUnknown_var geometry;
  if (!containers || containers->GetGeometricContainer(geometry) != S_OK) return NULL_var;
  return KVOGeoFactory_var(geometry.get());
}
}  // namespace

KVOEPartDocFastVisu::~KVOEPartDocFastVisu() {
  ReleaseHeldReps();
}

void KVOEPartDocFastVisu::ChangeComponentState(KVOComponentState oldState, KVOComponentState newState,
                                               const KVOSysChangeComponentStateContext* ctx) {
  if (newState == KVOComponentStateDestroyed) ReleaseHeldReps();
  KVOBaseUnknown::ChangeComponentState(oldState, newState, ctx);
}

KVOEPartDocFastVisu::Read KVOEPartDocFastVisu::ReadStream(int request, KVOClassHandle<KVORep>& root,
                                                          KVOClassHandle<KVOPvgHeader>& header) {
  KVOIPVGVisuAccess_var access(ExtendedObject());
  if (!access) return Read::NoAccess;
  void* buffer = nullptr;
  std::size_t size = 0;
  if (access->GetPVGStream(0, &buffer, &size, request) != S_OK) {
    _cacheLoadState = _mappingState = -1;
    return Read::Refused;
  }
  KVOPvgHeader* h = nullptr;
  root.Attach(KVOReadPvgWithHeader(buffer, size, &h));  // both handed over with one reference
  header.Attach(h);
  access->ReleasePVGStream(buffer);
  return Read::Done;
}

void KVOEPartDocFastVisu::LoadCache(KVORep* root, KVOBaseUnknown* geoFactory, KVOPvgHeader* header) {
  if (!root || !geoFactory || _cacheLoadState != 0) return;
  KVOGeoFactory_var factory(geoFactory);
  _cacheLoadState = SUCCEEDED(LoadCacheFromPvg(root, factory, header)) ? 1 : -1;
}

HRESULT KVOEPartDocFastVisu::LoadAndMapCache(const KVOBaseUnknown_var& partContainer) {
  if (_cacheLoadState == -1 || (_cacheLoadState == 1 && _mappingState != 0)) return E_FAIL;
  if (KVOZOLTIsNoLoadPvg()) return E_FAIL;
  KVOGeoFactory_var factory = FactoryOf(partContainer, ExtendedObject());
  if (!factory) return E_FAIL;
  KVOClassHandle<KVORep> root;
  KVOClassHandle<KVOPvgHeader> header;
  if (ReadStream(kLoadRequest, root, header) != Read::Done || !root) return E_FAIL;
  LoadCache(root.get(), factory, header.get());
  ReleaseHeldReps();
  if (_cacheLoadState == 1 && _mappingState == 0 && partContainer) {
    KVOIContainer_var container(partContainer.get());
    const bool mappable =
        KVOVisBaseEnv::IsFastOpenGA() && header && header->GetVersionNumber() >= kFirstMappableVersion;
    _mappingState = mappable && MapRepToFeature(root.get(), container) == S_OK ? 1 : -1;
  }
  // Only the stream's reference goes here: the features keep the reps they were handed, with the
  // subtrees under them, and an unmapped tree goes with its last holder.
  return _mappingState == 1 ? S_OK : E_FAIL;
}

HRESULT KVOEPartDocFastVisu::GetCachedRep(const KVOBaseUnknown_var& geoFactory, KVORep*& rep) {
  rep = nullptr;
  KVOClassHandle<KVORep> root;
  KVOClassHandle<KVOPvgHeader> header;
  if (ReadStream(kRepRequest, root, header) == Read::Refused) return E_FAIL;
  LoadCache(root.get(), geoFactory, header.get());
  if (!root) return E_FAIL;
  rep = root.get();
  rep->AddRef();  // the caller's reference
  return S_OK;
}

void KVOEPartDocFastVisu::AddRep(KVORep* rep) {
  if (!rep) return;
  if (!_held) _held = KVOClassHandle<KVO3DBagRep>(new KVO3DBagRep);
  _held->AddChild(rep);
}

void KVOEPartDocFastVisu::Reset() {
  ReleaseHeldReps();
  _cacheLoadState = _mappingState = 0;
}

void KVOEPartDocFastVisu::ReleaseHeldReps() {
  // The bag lets its reps go as it goes, none left waiting detached for a delivery that may never come
  // (the document is closing): what else holds them keeps them.
  _held = KVOClassHandle<KVO3DBagRep>();
}

HRESULT KVOEPartDocFastVisu::MapRepToFeature(KVORep* rep, KVOBaseUnknown* featureContainer) {
  auto mappable = [](const KVORep* r) {
    return r->GetVAVId() != 0 && r->GetNamingContext() == kFeatureContext;
  };
  if (!rep || !mappable(rep)) return E_FAIL;
  // An explicit stack, so that no tree, however deep, exhausts the call stack; popping the children
  // pushed first to last maps them last to first, each with its subtree.
  std::vector<KVORep*> pending{rep};
  while (!pending.empty()) {
    KVORep* r = pending.back();
    pending.pop_back();
    if (KVOI3DGeoVisu_var visu = KVOSpecGetFeatureFromID(featureContainer, r->GetVAVId()))
      visu->SetVisuRep(r);
    if (const KVOListPtrKVORep* children = r->GetChildren())
      for (KVORep* child : *children) {
        if (!child) break;
        if (mappable(child)) pending.push_back(child);
      }
  }
  return S_OK;
}
