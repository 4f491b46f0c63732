#include "KVOPartDoc.h"

#include "KVODocument.h"
#include "KVOEDocumentStandards.h"
#include "KVOGofApplicativeAttributes.h"
#include "KVOGraphicPropertiesTransactionManager.h"
#include "KVOIPartDoc.h"
#include "KVOIPrtVisPropManager.h"
#include "KVOInit.h"
#include "KVOQueryByName.h"
#include "KVOStorageManager.h"

KVO_IMPLEMENT_EXTENSION(KVOPartDoc, DataExtension, KVOBaseUnknown, "KVOPart", "KVOShape")
KVO_TIE(KVOInit, KVOPartDoc)
KVO_TIE(KVOIPrtVisPropManager, KVOPartDoc)
KVO_TIE(KVOIPartDoc, KVOPartDoc)

KVOPartDoc::KVOPartDoc() : _transactionManager(KVOGraphicPropertiesTransactionManager::Get()) {}

KVOPartDoc::~KVOPartDoc() {
  if (_transactionManager) _transactionManager->Release();  // the reference Get() gave
}

void KVOPartDoc::Init(int) {
  KVOBaseUnknown* manager = _transactionManager;
  AddCallback(manager, KVOGraphicPropertiesTransactionManager::GRAPHICPROPERTIES_BEGIN_TRANSACTION(),
              KVO_CALLBACK_METHOD(KVOPartDoc::OnBeginGPTransaction));
  AddCallback(manager, KVOGraphicPropertiesTransactionManager::GRAPHICPROPERTIES_END_TRANSACTION(),
              KVO_CALLBACK_METHOD(KVOPartDoc::OnEndGPTransaction));
  KVOEDocumentStandards::InitDocument(GetImpl(0));
  // A document read from a file is initialised while its load mode is still set.
  _createdHere = KVOStorageManager::GetLoadMode() == 0 ? 1 : 0;
  _initialized = 1;
}

HRESULT KVOPartDoc::GetLastSaveLevel(int&, int&) {
  return E_NOTIMPL;
}

HRESULT KVOPartDoc::IsNewDocument() {
  return _createdHere ? S_OK : E_FAIL;
}

KVOBaseUnknown* KVOPartDoc::GetRootContainer(const char* interfaceName) {
  auto* document = dynamic_cast<KVODocument*>(GetImpl(0));
  KVOBaseUnknown* container = document ? document->FindContainer("KVOPrtCont") : nullptr;
  return KVOAnswersInterface(container, interfaceName) ? container : nullptr;
}

HRESULT KVOPartDoc::IsTransactionOpen() {
  if (_transactionOpen == 1) return 0;
  if (_transactionOpen == 0) return 1;
  return E_FAIL;
}

HRESULT KVOPartDoc::SetAction(int action) {
  _action = action;
  return S_OK;
}

HRESULT KVOPartDoc::AddFace(const KVOBaseUnknown_var& face, const KVOVisPropertiesValues& values) {
  _faces.push_back({face, values, _action});
  return S_OK;
}

void KVOPartDoc::OnBeginGPTransaction(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData,
                                      KVOCallback) {
  _transactionOpen = 1;
}

void KVOPartDoc::OnEndGPTransaction(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData,
                                    KVOCallback) {
  _transactionOpen = 0;
  if (_faces.empty()) return;
  ApplyBatch();
  _faces.clear();
  _action = 0;
}

// Faces go in the order they were added, one call per run of the same action, so that a face given
// twice ends as it was given last.
void KVOPartDoc::ApplyBatch() {
  std::size_t begin = 0;
  while (begin < _faces.size()) {
    std::size_t end = begin;
    KVOListValKVOBaseUnknown_var faces;
    std::vector<unsigned> red, green, blue, opacity;
    while (end < _faces.size() && _faces[end].action == _faces[begin].action) {
      const BatchedFace& f = _faces[end++];
      unsigned r = 0, g = 0, b = 0, a = 0;
      f.values.GetColor(r, g, b);
      f.values.GetOpacity(a);
      faces.Append(f.face);
      red.push_back(r);
      green.push_back(g);
      blue.push_back(b);
      opacity.push_back(a);
    }
    if (_faces[begin].action == 1)
      KVOGofApplicativeAttributes::SetColorsOnFaces(faces, red, green, blue, opacity);
    else if (_faces[begin].action == 2)
      KVOGofApplicativeAttributes::RemoveColorsOnFaces(faces);
    begin = end;
  }
}
