#include "KVODocument.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "KVODocumentReader.h"
#include "KVODocumentWriter.h"
#include "KVOFeatureCatalog.h"
#include "KVOGeoContainer.h"
#include "KVOICompoundContainer.h"
#include "KVOInit.h"
#include "KVOMfMultiVisuCleaner.h"
#include "KVOSpecContStream.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

namespace {
const bool kDocumentTypes = [] {
  KVOMetaClass::DeclareLateType("KVODocument");
  KVOMetaClass::DeclareLateType("KVOPart", "KVODocument");
  KVOMetaClass::DeclareLateType("KVOShape", "KVODocument");
  KVOMetaClass::DeclareLateType("KVOProduct", "KVODocument");
  KVOMetaClass::DeclareLateType("KVOProcess", "KVODocument");
  return true;
}();
}  // namespace

HRESULT KVODocument::Create(const char* kind, KVODocument** document) {
  if (!document) return E_INVALIDARG;
  *document = nullptr;
  static const char* const kinds[] = {"KVOPart", "KVOShape", "KVOProduct", "KVOProcess"};
  if (!kind ||
      std::none_of(std::begin(kinds), std::end(kinds), [&](const char* k) { return !std::strcmp(k, kind); }))
    return E_INVALIDARG;
  std::string error;
  if (!KVOFeatureCatalog::LoadStandard(error)) return E_FAIL;
  auto* doc = new KVODocument(KVOMetaClass::Find(kind));
  doc->AddRef();  // the caller's reference
  *document = doc;
  return S_OK;
}

KVODocument::KVODocument(KVOMetaClass* kind) : _kind(kind) {
  _spec = KVOClassHandle<KVOSpecContainer>(
      new KVOSpecContainer("KVOPrtCont", KVOFeatureCatalog::FindType("KVOPrtCont"), this, &_observer));
  _geometry =
      KVOClassHandle<KVOGeoContainer>(new KVOGeoContainer(KVOFeatureCatalog::FindType("BraskGeom"), this));
  _brep = KVOClassHandle<KVOSpecContainer>(
      new KVOSpecContainer("KVOMFBRP", KVOFeatureCatalog::FindType("KVOMFBRP"), this, &_observer));
  // B-Rep objects carry no properties of their own: what their property page shows comes from extensions.
  _brep->LendPropertiesToExtensions();
}

KVODocument::~KVODocument() {
  _providers.clear();
  // Features go before the geometry their results live in. Whoever follows a container hears that it
  // goes while its features are still there.
  for (KVOClassHandle<KVOSpecContainer>* c : {&_brep, &_spec}) {
    if (KVOCallbackManager* callbacks = (*c)->GetCallbackManager(false))
      callbacks->DispatchCallbacks(KVOSpecContStream::EvtRemoveContainer(), nullptr);
    (*c)->DetachDocument();
    *c = KVOClassHandle<KVOSpecContainer>();
  }
  _geometry->DetachDocument();
}

const char* KVODocument::GetKind() const {
  return _kind->GetName();
}

HRESULT KVODocument::Open(const std::string& path, KVODocument** document, std::string& error) {
  return KVODocumentReader::ReadFile(path, document, error);
}

HRESULT KVODocument::Save(const std::string& path, std::string& error) {
  KVOMfMultiVisuCleaner::CheckAndClean(this);
  HRESULT hr = KVODocumentWriter::WriteFile(*this, path, error);
  if (SUCCEEDED(hr)) _storageName = path;
  return hr;
}

KVOBaseUnknown* KVODocument::FindContainer(const char* name) const {
  if (!name) return nullptr;
  if (!std::strcmp(name, "KVOPrtCont")) return static_cast<KVOIContainer*>(_spec.get());
  if (!std::strcmp(name, "BraskGeom")) return static_cast<KVOIContainer*>(_geometry.get());
  if (!std::strcmp(name, "KVOMFBRP")) return static_cast<KVOIContainer*>(_brep.get());
  return nullptr;
}

KVOBaseUnknown_var KVODocument::GetCompoundContainer() {
  return KVOBaseUnknown_var(KVOICompoundContainer_var(static_cast<KVOIProviders*>(this)).get());
}

void KVODocument::InitContainers() {
  for (const char* name : {"KVOPrtCont", "BraskGeom", "KVOMFBRP"})
    if (KVOInit_var init = FindContainer(name)) init->Init(0);
}

KVOListValKVOBaseUnknown_var* KVODocument::GiveDocRoots() {
  auto* roots = new KVOListValKVOBaseUnknown_var;
  for (KVOSpecFeature* r : _spec->GetRoots())
    roots->Append(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(r)));
  return roots;
}

HRESULT KVODocument::GetSpecContainer(KVOBaseUnknown_var& container) {
  container = FindContainer("KVOPrtCont");
  return S_OK;
}

HRESULT KVODocument::GetGeometricContainer(KVOBaseUnknown_var& container) {
  container = FindContainer("BraskGeom");
  return S_OK;
}

HRESULT KVODocument::GetBRepContainer(KVOBaseUnknown_var& container) {
  container = FindContainer("KVOMFBRP");
  return S_OK;
}

HRESULT KVODocument::AddProvider(const IID& iid, KVOBaseUnknown* provider) {
  if (!provider) return E_INVALIDARG;
  _providers.emplace_back(iid, KVOBaseUnknown_var(provider));
  return S_OK;
}

HRESULT KVODocument::ListProviders(const IID& iid, KVOListValKVOBaseUnknown_var& providers) {
  for (auto& [id, p] : _providers)
    if (id == iid) providers.Append(p);
  return S_OK;
}
