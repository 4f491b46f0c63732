// The part document around its save and its removal.
#include <memory>
#include <string_view>

#include "KVOBRepModeServices.h"
#include "KVODocument.h"
#include "KVOEnv.h"
#include "KVOExtIExportVisu.h"
#include "KVOGeoFactory.h"
#include "KVOGofCheckEngine.h"
#include "KVOGofGetProductsFromPart.h"
#include "KVOGofLevelManager.h"
#include "KVOGraphicPropertiesTransactionManager.h"
#include "KVOICompoundContainer.h"
#include "KVOIDocPersistencyExits.h"
#include "KVOIDruExportVisu.h"
#include "KVOIGofUpdateErrorManager.h"
#include "KVOIPersistStorage.h"
#include "KVOIProduct.h"
#include "KVOIPrtContUsers.h"
#include "KVOIQXFastVisualization.h"
#include "KVOISaveLoadError.h"
#include "KVOIVisuBodyContainer.h"
#include "KVOIWoxModifyShowTransaction.h"
#include "KVOOmbDocCheckServices.h"
#include "KVOPartDoc.h"
#include "KVOSaveLoadError.h"
#include "KVOSession.h"
#include "KVOTVRExtensionsForPart.h"
#include "LifeCycleObject.h"
#include "Q9OmbSession.h"

KVO_TIE(KVOIDocPersistencyExits, KVOPartDoc)
KVO_TIE(LifeCycleObject, KVOPartDoc)

namespace {
// The search runs only until the extension class is initialised; after that its stored pointer is
// read.
KVOTVRExtensionsForPart::Gateway* TVRGateway() {
  return KVOTVRExtensionsForPart::_alreadyInitialised ? KVOTVRExtensionsForPart::_Gateway
                                                      : KVOTVRExtensionsForPart::FindTVRImplement();
}

// What a look-up that hands over one reference found, held.
KVOBaseUnknown_var Taken(HRESULT found, KVOBaseUnknown*& raw) {
  // Attach takes over the reference the look-up handed out, so nobody has to release it by hand. A
  // failed look-up leaves the holder empty whatever raw contains, and raw is cleared so that the
  // same variable can serve the next look-up.
  KVOBaseUnknown_var held;
  if (SUCCEEDED(found)) held.Attach(raw);
  raw = nullptr;
  return held;
}

// The tessellation extensions of the part, given to the geometry before it is written.
void ExtendGeometry(KVOGeoFactory* factory) {
  KVOTVRExtensionsForPart::Gateway* gateway = factory ? TVRGateway() : nullptr;
  bool done = false;
  if (gateway) gateway->InitGeometry(factory, done);
}

// The storage state of a container, 1 (not written) when it does not tell.
int StorageState(KVOBaseUnknown* container) {
  KVOIPersistStorage_var storage(container);
  return storage ? storage->GetStorageState() : 1;
}
}  // namespace

HRESULT KVOPartDoc::BeforeSave(KVOBaseUnknown* document) {
  KVODocument* saved = document ? dynamic_cast<KVODocument*>(document->GetImpl(0)) : nullptr;
  if (!saved) return E_FAIL;
  KVOBaseUnknown* raw = nullptr;
  auto geometry = [this, &raw] { return Taken(GetGeometryContainer(raw), raw); };
  // E_FAIL is the starting answer and stays unless the light-design marking further down runs, so
  // it does not by itself mean that the save was refused: that has its own code.
  HRESULT result = E_FAIL;
  bool partMissing = false, updatePending = false, refused = false;
  KVOIPrtContainer_var container = GetPartContainer();
  if (container && StorageState(container.get()) != 1) {
    KVOISpecObject_var part = container->GetPart();
    if (!part) {
      partMissing = true;
    } else {
      if (KVOIWoxModifyShowTransaction_var show = part.get()) show->SetModifyShowMode(MWoxModifyShowApplied);
      // The series opened here is closed in AfterSave, which repeats the container and state tests
      // made above.
      if (KVOIDruExportVisu_var exportVisu = part.get()) exportVisu->BeginSeries();
      if (KVOGetEnvOnce("QX_TEST_UPDATE") && saved->IsUpdatable() && !part->IsUpToDate(nullptr))
        updatePending = true;
    }
    if (KVOICompoundContainer_var compound = saved->GetCompoundContainer()) {
      KVOBaseUnknown_var bodies = compound->FindContainer("KVOSeeBodyCont");
      if (KVOIVisuBodyContainer_var visu = bodies) {
        visu->PrepareForSave(1);
        KVOGeoFactory_var factory(geometry().get());
        ExtendGeometry(factory.get());
        KVOBaseUnknown_var brep = Taken(GetBRepContainer(raw), raw);
        KVOTVRExtensionsForPart::Gateway* gateway = TVRGateway();
        // Marking needs the BRep container, the factory and a gateway that calls the geometry
        // light design; if one is lacking, result keeps its E_FAIL.
        if (brep && factory && gateway && gateway->IsLightDesign(factory.get()))
          result = KVOBRepModeServices::MarkOutFeaturesForLightDesignMode(bodies.get(), brep.get());
      }
      // Asking for them loads them before writing.
      for (const char* name : {"KVOCtorProxyCont", "KVOKweProxyCont"}) compound->FindContainer(name);
    }
  } else if (_lookedUp) {
    // With no part container to write, the geometry is still extended, but only where _lookedUp is
    // set.
    ExtendGeometry(KVOGeoFactory_var(geometry().get()).get());
  }
  bool report = partMissing || updatePending;
  if (saved->IsAKindOf("KVOPart")) {
    std::unique_ptr<KVOListValKVOBaseUnknown_var> products(KVOGofGetProductsFromPart(document));
    const int count = products ? products->Size() : 0;
    // The list counts from 1. An empty list and a first entry that is no product are treated
    // alike: both get the save reported, neither refuses it.
    const bool noProduct = !count || !KVOIProduct_var((*products)[1]);
    KVOBaseUnknown* environment = nullptr;
    if (KVOGofLevelManager::PART_R201() && SUCCEEDED(saved->GetDocEnvironment(environment)) && environment) {
      if (!std::string_view(environment->IsA()).compare("File")) {
        if (!Taken(GetProductContainer(raw), raw)) {
          // Refusal is the default once the product container is missing. With two or more
          // products it stands; with none or one, an active OMB_COMPO_ACTIVE lifts it, and without
          // a Default session it stands as well.
          refused = true;
          if (count <= 1)
            if (Q9OmbSession* session = Q9OmbSession::GetSession("Default"))
              refused = !session->isFeatureActive("OMB_COMPO_ACTIVE");
        }
      }
      environment->Release();
    }
    report = report || noProduct || refused;
  }
  if (report)
    if (KVOISaveLoadError_var collector = static_cast<KVOBaseUnknown*>(KVOSession::GetPtrSession())) {
      // Refusal outranks a pending update, which outranks a missing part or product. The marks
      // follow the same order by being set later: with both refused and updatePending the calls
      // are 3, 4, 1, so 1 is the last one given.
      const char* key = refused ? "ERR_0201" : updatePending ? "ERR_0010" : "ERR_0008";
      auto* error = new KVOSaveLoadError(1, key, "KVOQXSaveLoadError");  // the collector takes it over
      error->SetMark(3);
      if (updatePending) error->SetMark(4);
      if (refused) error->SetMark(1);
      const KVOUnicodeString name(saved->GetDisplayName());
      error->SetNLSParameters(1, &name);
      collector->CollectSaveLoadError(error);
    }
  return refused ? KVO_SAVE_REFUSED : result;
}

HRESULT KVOPartDoc::AfterSave(KVOBaseUnknown*) {
  KVOIPrtContainer_var container = GetPartContainer();
  if (!container || StorageState(container.get()) == 1) return S_OK;
  if (KVOIDruExportVisu_var exportVisu = container->GetPart().get()) exportVisu->EndSeries();
  return S_OK;
}

void KVOPartDoc::Remove(int context) {
  KVODocument* document = Document();
  KVOBaseUnknown* self = document ? static_cast<KVOIProviders*>(document) : nullptr;
  // The check and the visualisation reset run before the question of whether the document may go,
  // so they also happen when the removal is then declined.
  KVOOmbDocCheckServices::PerformDocCheckOnApplicativeRemove(self);
  if (KVOIQXFastVisualization_var fast = self) fast->Reset();
  if (!document) return;
  // A document that may not go yet keeps its links unless the removal is forced.
  unsigned char removable = 0;
  document->IsRemovable(removable);
  if (!removable && !context) return;
  // Events are bits of one mask: 6 (4 + 2) lets event 4 through, 3 (2 + 1) does not. The container
  // is fetched now because the removal below drops it.
  if (KVOGofCheckEngine::_RegiteredEvents & 4) {
    KVOIPrtContainer_var container = GetPartContainer();
    KVOGofCheckEngine::RegisterEvent(4, container.get());
  }
  RemoveSubscriberCallbacks(self);
  // The transaction manager outlives the document: its events must not reach a document that is gone.
  if (_transactionManager) RemoveSubscriberCallbacks(_transactionManager);
  if (KVOIGofUpdateErrorManager_var errors = self) errors->ResetErrors();
  document->RemoveContainers();
  // _partContainer still holds its reference after the containers left the document, which lets
  // the users be dropped here; the handle is therefore emptied last.
  if (KVOIPrtContUsers_var users = _partContainer.get()) users->RemoveUsers(1);
  delete _loadModeListeners;
  _loadModeListeners = nullptr;
  _rootProduct = static_cast<KVOBaseUnknown*>(nullptr);
  _partContainer = KVOIPrtContainer_var();
}
