/*
 * Finds or builds the containers of a part or shape document, and on Init fills a new document
 * with its standards and part or initialises a loaded one. GetPartContainer is the hub: it looks
 * for the part container, creates the set when there is none, and sets the flags that say where
 * the sub-containers lie and whether the document is new, so methods that read those flags trigger
 * the lookup first. The container getters give their caller a counted reference. Separately, face
 * colours queued during a graphic-properties transaction are applied together when its end event
 * arrives.
 */
#include "KVOPartDoc.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

#include "CORBAAny.h"
#include "InstanceByName.h"
#include "KVOCommand.h"
#include "KVOCommandSelector.h"
#include "KVODocument.h"
#include "KVOEDocumentStandards.h"
#include "KVOEnv.h"
#include "KVOFormat.h"
#include "KVOFrmLayout.h"
#include "KVOGeoFactory.h"
#include "KVOGeoFactoryProtected.h"
#include "KVOGofApplicativeAttributes.h"
#include "KVOGofGetProductsFromPart.h"
#include "KVOGofLevelManager.h"
#include "KVOGraphicPropertiesTransactionManager.h"
#include "KVOGraphicStandardAtCreation.h"
#include "KVOIAsmPiecesFactory.h"
#include "KVOICatalogManager.h"
#include "KVOICkeParmFactory.h"
#include "KVOICompoundContainer.h"
#include "KVOIContainerOfDocument.h"
#include "KVOIDocEvents.h"
#include "KVOIDocRoots.h"
#include "KVOIDruPartType.h"
#include "KVOIFactoryOfContainers.h"
#include "KVOILinkableObject.h"
#include "KVOIMechanicalRootFactory.h"
#include "KVOIPartDoc.h"
#include "KVOIPartGraph.h"
#include "KVOIPrdDocRoot.h"
#include "KVOIProduct.h"
#include "KVOIProductInSession.h"
#include "KVOIProperty.h"
#include "KVOIPrtContUsers.h"
#include "KVOIPrtPart.h"
#include "KVOIPrtVisPropManager.h"
#include "KVOIReporter.h"
#include "KVOISpecAttrAccess.h"
#include "KVOIStandardManager.h"
#include "KVOIStorageProperty.h"
#include "KVOIStoredProjectFlag.h"
#include "KVOIWoxVisuLifeControler.h"
#include "KVOInit.h"
#include "KVOListPtrKVOBaseUnknown.h"
#include "KVOOmbPerformAfterContainerCreation.h"
#include "KVOPartEdit.h"
#include "KVOPrdModelAccess.h"
#include "KVOQueryByName.h"
#include "KVOSaveLoadError.h"
#include "KVOSession.h"
#include "KVOSpecObjServices.h"
#include "KVOStorageManager.h"
#include "KVOUILevelManager.h"
#include "KVOUlvaneInternalServices.h"
#include "KVOUpgradeContextImpl.h"
#include "KVOWoxFollowedState.h"
#include "ORVIXCreateRootContainer.h"
#include "PrdInitContainerForPrdStructure.h"

KVO_IMPLEMENT_EXTENSION(KVOPartDoc, DataExtension, KVOBaseUnknown, "KVOPart", "KVOShape")
KVO_TIE(KVOInit, KVOPartDoc)
KVO_TIE(KVOIPrdDocRoot, KVOPartDoc)
KVO_TIE(KVOIPartDoc, KVOPartDoc)
KVO_TIE(KVOIDruPartType, KVOPartDoc)
KVO_TIE(KVOIPrtVisPropManager, KVOPartDoc)

namespace {
// A whole-process switch: set when the variable exists, whatever its value. Read again only once the
// environment cache was reset (as tests do).
bool Switch(const char* name) {
  return KVOGetEnvOnce(name) != nullptr;
}

// The layers-and-filters level, read from the environment for the first new document only: 8 when the
// variable is unset, else its leading decimal digits (0 when none).
int LayersAndFiltersLevel() {
  // A level of -1 means not read yet. The level is dropped when the environment cache generation
  // moves on, so a changed variable is seen after a cache reset and at no other time.
  static int level = -1;
  static unsigned generation = 0;
  if (generation != KVOGetEnvCacheGeneration()) {
    generation = KVOGetEnvCacheGeneration();
    level = -1;
  }
  if (level != -1) return level;
  char* value = nullptr;
  if (KVOGetEnvValue("LAYERS_AND_FILTERS_LEVEL", &value) != 0) {
    level = 8;
    return level;
  }
  std::unique_ptr<char, decltype(&std::free)> text(value, &std::free);
  // Bounded: a long run of digits stops growing the level instead of overflowing it.
  long read = 0;
  // The value "12b" gives 12 and "b" gives 0. Reading stops once the number reaches 1000000, so
  // "12345678" gives 1234567 and no text can give more than 9999999, which fits an int.
  for (const char* c = text.get(); c && *c >= '0' && *c <= '9' && read < 1000000; ++c)
    read = read * 10 + (*c - '0');
  level = static_cast<int>(read);
  return level;
}

constexpr const char* kMechanicalDesign = "KVOStdMechanicalDesign";

// Creating commands and the creation origin they give the document edit.
constexpr struct {
  const char* command;
  int origin;
} kCreatingCommands[] = {
    {"NewBox", 1}, {"NewPartAndSketch", 1}, {"KVOW7MCreationAndActivationCmd", 1}, {"KVONewFromCommand", 2}};

// Releases each member listed but the one kept.
KVOBaseUnknown_var KeepFirst(KVOListPtrKVOBaseUnknown* members,
                             const std::function<bool(KVOBaseUnknown*)>& keep) {
  KVOBaseUnknown_var kept;
  if (!members) return kept;
  // Takes over the list and one reference on each member, so a caller passes the result of
  // ListMembers straight in and must not touch it afterwards. The loop runs to the end even after
  // a match, because the remaining members still have to be released.
  for (int i = 1; i <= members->Size(); ++i) {
    KVOBaseUnknown* member = (*members)[i];
    if (!member) continue;
    // The handle takes its own reference before the list's one is released; in the opposite order
    // the kept member could be freed first.
    if (!kept && keep(member)) kept = member;
    member->Release();  // the reference the list gave
  }
  delete members;
  return kept;
}
}  // namespace

KVOPartDoc::KVOPartDoc() : _transactionManager(KVOGraphicPropertiesTransactionManager::Get()) {}

KVOPartDoc::~KVOPartDoc() {
  delete _followedState;
  delete _loadModeListeners;
  // The manager outlives the document: what the document subscribed to it must not call a freed object.
  if (_transactionManager) {
    RemoveSubscriberCallbacks(_transactionManager);
    _transactionManager->Release();  // the reference Get() gave
  }
}

KVODocument* KVOPartDoc::Document() const {
  KVOBaseUnknown* impl = ExtendedObject();
  return impl && impl->IsAKindOf("KVODocument") ? dynamic_cast<KVODocument*>(impl) : nullptr;
}

// Matches the exact class name given by IsA, so a container of a derived type is not found. A null
// container or type name gives an empty handle.
KVOIContainer_var KVOPartDoc::FindContainerOfType(KVOBaseUnknown* container, const char* typeName) {
  KVOIContainer_var members(container);
  if (!members || !typeName) return KVOIContainer_var();
  return KVOIContainer_var(KeepFirst(members->ListMembers("KVOIContainer"), [typeName](KVOBaseUnknown* m) {
                             return !std::strcmp(m->IsA(), typeName);
                           }).get());
}

// Tries three places in order: the document's root container, a member of its compound container,
// then creation. A found or created container is cached, so the work after it is done once. When
// nothing is found and nothing may be created, the answer is an empty handle and a later call
// looks again.
KVOIPrtContainer_var KVOPartDoc::GetPartContainer() {
  if (_partContainer) return _partContainer;
  KVODocument* document = Document();
  if (!document) return KVOIPrtContainer_var();
  KVOBaseUnknown_var compound = document->GetCompoundContainer();
  KVOIPrtContainer_var found(document->GetRootContainer("KVOIPrtContainer"));
  if (found) {
    // As a root, the part container holds the geometry and B-Rep containers itself, and
    // FindSubContainer searches below it instead of in the compound container.
    _lookedUp = 1, _newDocument = 0, _inCompound = 0, _subContainersUnderPart = 1, _partContainerIsRoot = 1;
  } else if (KVOICompoundContainer_var members = compound) {
    KVOIContainer_var part = FindContainerOfType(compound.get(), "KVOPrtCont");
    if (KVOIPrtContainer_var prt = part.get()) {
      found = prt;
      _loadMode = 0;
      KVOBaseUnknown_var product = members->FindContainer("KVOProdCont");
      // In a compound document the sub-containers normally sit beside the part container. They are
      // taken to be under it only when there is no product container and both the geometry and the
      // B-Rep container are found among the part container's own members.
      const bool underPart = !product && FindContainerOfType(part.get(), "TVRGeom") &&
                             FindContainerOfType(part.get(), "KVOMFBRP");
      _lookedUp = 1, _newDocument = 0, _inCompound = 1, _subContainersUnderPart = underPart ? 1 : 0;
    }
  }
  if (!found) {
    // A document read from a file that holds no part container is no new document: making it one would
    // let a save overwrite the user's part with an empty one.
    if (document->IsUnderRemoval() || document->IsReadFromStorage()) return KVOIPrtContainer_var();
    // The containers created below become members of the compound container, side by side, and the
    // flags must say so for FindSubContainer to look there. Unlike the two branches that found a
    // container, this one leaves _newDocument as it stood.
    _subContainersUnderPart = 0, _inCompound = 1;
    if (KVOBaseUnknown* root = ORVIXCreateRootContainer(document, "AppliCont", "KVOIContainer", ""))
      root->Release();  // the document keeps it
    KVOBaseUnknown_var part;
    if (KVOIFactoryOfContainers_var factory = compound) {
      auto make = [&factory](const char* type, const char* interfaceName, const char* base) {
        KVOBaseUnknown_var made;
        if (KVOBaseUnknown* c = factory->Create(type, interfaceName, base)) {
          made = c;
          c->Release();  // the factory's reference, now the handle's
        }
        return made;
      };
      // A shape document gets no product container, so its part container is based on the feature
      // container type; in a part document the product container is made first and the part
      // container is based on its type.
      if (document->IsAKindOf("KVOShape")) {
        part = make("KVOPrtCont", "KVOIPrtContainer", "KVOFeatCont");
      } else {
        if (KVOBaseUnknown_var product = make("KVOProdCont", "KVOIContainer", "KVOFeatCont")) {
          if (KVOICatalogManager_var catalogs = product)
            catalogs->GetCatalog("ProductModel.feat", "KVOIContainer");
          KVOOmbPerformAfterContainerCreation(product.get());
        }
        part = make("KVOPrtCont", "KVOIPrtContainer", "KVOProdCont");
      }
      for (const char* name : {"TVRGeom", "KVOMFBRP", "KVOSeeBodyCont", "KVOBRepModeContainer"})
        if (KVOBaseUnknown_var c = make(name, "KVOIContainer", ""))
          KVOOmbPerformAfterContainerCreation(c.get());
      LoadFeatureCatalogs(part.get(), 0);
      // Set only when the compound container could act as a factory. Without one the lookup stays
      // open, and the next method that needs the flags tries again.
      _lookedUp = 1;
    }
    KVOOmbPerformAfterContainerCreation(KVOIContainer_var(part.get()).get());
    found = part.get();
    if (!found) {
      RegisterNativeFormats();
      return KVOIPrtContainer_var();
    }
  }
  _partContainer = found;
  // Reached once per document, since later calls return the cached container at the top; the
  // document therefore counts as one user however often it asks.
  if (KVOIPrtContUsers_var users = found.get()) users->AddUser();
  RegisterNativeFormats();
  return _partContainer;
}

void KVOPartDoc::RegisterNativeFormats() {
  KVOFormat::OpenSession();
  SpecBindNativeFormat("KVOPrtCont", "As specified in Part document");
  for (const char* name : {"KVOPrtResult", "KVOPrtResultWithOutLink", "KVOPrtResultFlat", "KVOMechProdCont",
                           "KVOProdCont", "KVOMaterialCont", "AsMaterialCont"})
    SpecBindNativeFormat(name);
  ORVIXBindNativeFormat("ORVIX_SPEC");
  ORVIXBindNativeFormat("ORVIX_RESULT");
  if (KVOUILevelManager::IRD_CCP_ALLVIEWS_MODE()) {
    SpecBindNativeFormat("KVOPrtResultAllViews");
    SpecBindNativeFormat("KVOPrtResultWithLinkAllViews");
  }
}

// Answers the part container when it supports the interface asked for, else null. Asking is not a
// pure read: on a document without containers GetPartContainer creates them.
KVOBaseUnknown* KVOPartDoc::GetRootContainer(const char* interfaceName) {
  KVOIPrtContainer_var container = GetPartContainer();
  return container && KVOAnswersInterface(container.get(), interfaceName) ? container->GetImpl(0) : nullptr;
}

// With literalsOnly set, only the literal types are registered and the second catalogue is left
// unloaded. A container that is no catalogue manager is passed over silently.
void LoadFeatureCatalogs(KVOBaseUnknown* container, int literalsOnly) {
  KVOICatalogManager_var catalogs(container);
  if (!catalogs) return;
  if (KVOICkeParmFactory_var literals = catalogs->GetCatalog("Literals.feat", "KVOICkeParmFactory"))
    literals->RegisterLiteralTypes();
  if (!literalsOnly) catalogs->GetCatalog("Ostrel.feat", "KVOIContainer");
}

bool IsNotInLoadMode() {
  return KVOStorageManager::GetLoadMode() == 0;
}

KVOUnicodeString KVOPartDoc::BuildPartName() {
  KVODocument* document = Document();
  if (!document) return KVOUnicodeString();
  std::string name = document->GetDisplayName();
  size_t cut = name.find_last_of('\\');
  if (cut == std::string::npos) cut = name.find_last_of('/');
  if (cut != std::string::npos) name.erase(0, cut + 1);
  // Every occurrence goes, as the part has always been named.
  const std::string extension = document->IsAKindOf("KVOShape") ? ".KVOShape" : ".KVOPart";
  // The path "C:\parts\Box.KVOPart" ends as "Box", and so does "Box.KVOPart.KVOPart". The search
  // restarts from the beginning after each removal, so an extension formed by joining the two
  // sides of a removed one goes too.
  for (size_t at; (at = name.find(extension)) != std::string::npos;) name.erase(at, extension.size());
  return KVOUnicodeString(name);
}

void KVOPartDoc::SetProductPartNumber(const KVOUnicodeString& name) {
  std::unique_ptr<KVOListValKVOBaseUnknown_var> products(KVOGofGetProductsFromPart(ExtendedObject()));
  // The name is given only when exactly one product uses the part; with none or several the part
  // numbers stay as they are.
  if (!products || products->Size() != 1) return;
  KVOIProduct_var product((*products)[1]);
  if (!product) return;
  // An instance is replaced by its reference product, which is the one to carry the number. The
  // comparison after it avoids modifying a product that already has this number.
  if (KVOIProduct_var reference = product->GetReferenceProduct()) product = reference;
  if (product->GetPartNumber().str() != name.str()) product->SetPartNumber(KVOString(name.str()));
}

void KVOPartDoc::LoadStandards(KVOBaseUnknown* manager) {
  KVOIStandardManager_var standards(manager);
  if (!standards) return;
  KVOEDocumentStandards* values = KVOEDocumentStandards::Of(ExtendedObject());
  // Loads a standard into the manager first and copies its values to the document only if that
  // worked, so a failed load leaves the document's values alone. The result tells the caller
  // whether to go on with what depends on that standard.
  auto load = [&](const char* file) {
    if (FAILED(standards->Load(KVOUnicodeString(file), 0))) return false;
    // The standard's values are the document's from now on.
    std::string problem;
    if (values) values->LoadStandard(file, problem);
    return true;
  };
  if (load("KVOStdMechanicalDesign.xml")) KVOGraphicStandardAtCreation::Activate();
  // The unset variable gives 8 and so loads this standard; a value of 7 or less, or one without
  // leading digits, which reads as 0, leaves it out.
  if (LayersAndFiltersLevel() > 7) load("KVOStdLayersAndFilters.xml");
}

// The order matters: the containers come first because the flags tested below are set by their
// lookup, then the standards, so that a new part is created under them, and last the
// subscriptions.
void KVOPartDoc::Init(int) {
  KVODocument* document = Document();
  // The part container, and the visualisation lives it keeps.
  KVOIPrtContainer_var container = GetPartContainer();
  if (KVOIWoxVisuLifeControler_var lives = container.get()) lives->Init();
  KVOBaseUnknown* product = nullptr;
  // When the sub-containers lie under the part container, the container prepared here is the part
  // container itself.
  if (SUCCEEDED(GetProductContainer(product))) {
    PrdInitContainerForPrdStructure(product);
    product->Release();
  }
  // A document that holds the mechanical-design standard applies it to what it creates.
  KVOIStandardManager_var standards(document);
  if (standards) {
    KVOListValKVOUnicodeString names;
    standards->ListStandards(names);
    if (names.Locate(KVOUnicodeString(kMechanicalDesign))) {
      KVOGraphicStandardAtCreation::Activate();
      if (KVOEDocumentStandards* values = KVOEDocumentStandards::Of(ExtendedObject())) {
        std::string problem;
        values->LoadStandard(std::string(kMechanicalDesign) + ".xml", problem);
      }
    }
  }
  if (!_lookedUp) container = GetPartContainer();
  // Two cases do work here. A new document is filled; otherwise the part container is initialised
  // if it is the document's root or if a load mode is on. A part container found in the compound
  // container with load mode 0 gets no Init from this method.
  if (_newDocument) {
    // A new document: its standards, its B-Rep container and its part.
    LoadStandards(standards.get());
    KVOBaseUnknown* brep = nullptr;
    if (SUCCEEDED(GetBRepContainer(brep))) {
      if (KVOInit_var init = brep) init->Init(1);
      brep->Release();
    }
    // The test on GetPart keeps a repeated Init from creating a second part. The part number is
    // set after CreatePart, from the same name, so that part and product agree.
    if (container && !container->GetPart()) {
      const KVOUnicodeString name = BuildPartName();
      KVOISpecObject_var part;
      if (KVOIMechanicalRootFactory_var roots = container.get())
        roots->CreatePart(part, name.CastToCharPtr(), 1);
      SetProductPartNumber(name);
      if (KVOInit_var init = container.get()) init->Init(1);
    }
  } else if ((_subContainersUnderPart && !_inCompound) || !IsNotInLoadMode()) {
    // A loaded document: its part container initialises what it read.
    if (KVOInit_var init = container.get()) init->Init(1);
  }
  Subscribe();
  MarkCreationOrigin();
  _initialized = 1;
  // A part saved without its shape representation gets one back, and the user is told.
  if (_partContainerIsRoot && Switch("KVOQX_RestoreRep")) RestoreShapeRep();
}

void KVOPartDoc::Subscribe() {
  // Subscribed once however often Init runs: twice would run every handler twice per event.
  if (_subscribed) return;
  KVODocument* document = Document();
  KVOIDocEvents_var events(document);
  KVOCallbackManager* callbacks = document ? document->GetCallbackManager(true) : nullptr;
  // The mark is set only past this test, so an Init that comes before the document has its events
  // or callback manager leaves the subscription to a later one.
  if (!events || !callbacks) return;
  _subscribed = true;
  KVOBaseUnknown* publisher = static_cast<KVOIProviders*>(document);
  AddCallback(publisher, events->GetBeforeModificationEventName(),
              KVO_CALLBACK_METHOD(KVOPartDoc::OnBeforeModification));
  AddCallback(publisher, events->GetAfterUndoRedoEventName(), KVO_CALLBACK_METHOD(KVOPartDoc::OnUndoRedo));
  AddCallback(publisher, events->GetUpdateAfterEventName(),
              KVO_CALLBACK_METHOD(KVOPartDoc::UpdateAfterEvent));
  AddCallback(publisher, events->GetPasteEventName(), KVO_CALLBACK_METHOD(KVOPartDoc::OnPaste));
  AddCallback(publisher, events->GetRedrawPartNodesEventName(),
              KVO_CALLBACK_METHOD(KVOPartDoc::RedrawPartNodes));
  if (_transactionManager) {
    KVOBaseUnknown* manager = _transactionManager;
    AddCallback(manager, KVOGraphicPropertiesTransactionManager::GRAPHICPROPERTIES_BEGIN_TRANSACTION(),
                KVO_CALLBACK_METHOD(KVOPartDoc::OnBeginGPTransaction));
    AddCallback(manager, KVOGraphicPropertiesTransactionManager::GRAPHICPROPERTIES_END_TRANSACTION(),
                KVO_CALLBACK_METHOD(KVOPartDoc::OnEndGPTransaction));
  }
}

void KVOPartDoc::MarkCreationOrigin() {
  // Without a layout there is no current command to ask about, and the origin stays unset, as it
  // does for a command missing from the table. A part made by "NewBox" gets 1, one made by
  // "KVONewFromCommand" gets 2.
  KVOCommand* command = KVOFrmLayout::GetCurrentLayout() ? KVOFrmLayout::GetCurrentCommand() : nullptr;
  KVOCommandSelector* selector =
      command ? KVOCommandSelector::GetCommandSelectorInstance(command, 0) : nullptr;
  KVOCommand* activated = selector ? selector->GetActivatedCommand() : nullptr;
  if (!activated) return;
  for (const auto& [name, origin] : kCreatingCommands)
    if (activated->GetName().str() == name) {
      if (auto* edit = KVOImplAs<KVOPartEdit>(KVOIPartGraph_var(ExtendedObject()).get()))
        edit->SetCreationOrigin(origin);
      return;
    }
}

void KVOPartDoc::RestoreShapeRep() {
  KVOIPrtContainer_var container = GetPartContainer();
  // Goes on only when the check answers a negative number and a shape representation could then be
  // added. In the other cases it returns without a report, so the user is told of a repair and not
  // of a failed attempt.
  KVOISpecObject_var part = container ? container->GetPart() : KVOISpecObject_var();
  if (!part || KVOUlvaneInternalServices::CheckShapeRepOnPart(part.get()) >= 0 ||
      FAILED(KVOUlvaneInternalServices::AddAShapeRep(part.get())))
    return;
  if (KVOIPrtPart_var prt = part.get()) KVOSpecObjServices::ChronoTop(prt->GetMainBody().get(), 1);
  KVOClassHandle<KVOSaveLoadError> error;
  error.Attach(new KVOSaveLoadError(1, "ERR_0011", "KVOQXSaveLoadError"));  // made with its one reference
  const KVOUnicodeString name(Document() ? Document()->GetDisplayName() : std::string());
  error->SetNLSParameters(1, &name);
  error->SetMark(3);
  if (KVOIReporter_var reporter = static_cast<KVOBaseUnknown*>(KVOSession::GetPtrSession()))
    if (KVOBaseUnknown* answer = reporter->Report(error.get(), KVOSession::GetPtrSession()))
      answer->Release();
}

// The caller owns the list, which can be empty but is never null. A shape document answers its
// part. A part document answers its root product if it has or can make one; failing that, and only
// at the level tested near the end, it answers the part in load mode 3 and the part container in
// other modes.
KVOListValKVOBaseUnknown_var* KVOPartDoc::GiveDocRoots() {
  auto* roots = new KVOListValKVOBaseUnknown_var;
  KVODocument* document = Document();
  if (document && document->IsAKindOf("KVOShape")) {
    KVOIPrtContainer_var container = GetPartContainer();
    if (KVOISpecObject_var part = container ? container->GetPart() : KVOISpecObject_var())
      roots->Append(KVOBaseUnknown_var(part.get()));
    return roots;
  }
  // A root found once is remembered, and the search through the product container runs again only
  // when nothing is remembered.
  KVOBaseUnknown_var root = _rootProduct.Get();
  if (!root) {
    KVOBaseUnknown_var products;
    KVOBaseUnknown* product = nullptr;
    if (SUCCEEDED(GetProductContainer(product))) {
      products = product;
      product->Release();  // the handle's now
    }
    if (KVOIContainer_var members = products)
      root = KeepFirst(members->ListMembers("KVOIProduct"), [](KVOBaseUnknown* m) {
        // The product container can hold other products; this property, which MakeRootProduct also
        // writes, singles out the one that stands for the part itself.
        KVOIProperty_var properties(m);
        return properties && properties->HasProperty("FromKVOPart");
      });
    if (!root && Switch("QX_OPEN_PROD")) {
      // The flag below means nothing before the lookup. A new document is left without a made
      // product even when the switch is on.
      if (!_lookedUp) GetPartContainer();
      if (!_newDocument) root = MakeRootProduct(products.get());
    }
    if (root) _rootProduct = root.get();
  }
  if (root) {
    roots->Append(root);
    return roots;
  }
  if (KVOGofLevelManager::PART_R201()) {
    KVOIPrtContainer_var container = GetPartContainer();
    if (_loadMode == 3) {
      if (KVOISpecObject_var part = container ? container->GetPart() : KVOISpecObject_var())
        roots->Append(KVOBaseUnknown_var(part.get()));
    } else if (container) {
      roots->Append(KVOBaseUnknown_var(container.get()));
    }
  }
  return roots;
}

// Reading the roots edits the document here, which only the switch asks for.
KVOBaseUnknown_var KVOPartDoc::MakeRootProduct(KVOBaseUnknown* products) {
  KVOBaseUnknown_var made;
  if (KVOIAsmPiecesFactory_var factory = products) factory->CreateProduct(made, "", 1, 0);
  KVOIProduct_var product(made);
  if (!product) return KVOBaseUnknown_var();
  if (KVOIProperty_var properties = product.get()) {
    // Without this property the next search in GiveDocRoots would not recognise the product, and a
    // second one could be made beside it.
    properties->define_property("FromKVOPart", CORBAAny(std::uint32_t(1)));
    properties->define_property("IsRoot", CORBAAny(std::uint32_t(1)));
  }
  KVOIPrtContainer_var container = GetPartContainer();
  KVOISpecObject_var part = container ? container->GetPart() : KVOISpecObject_var();
  // AddShapeRep writes the index of the representation it adds, and ActivateShapeRep needs it, so
  // the two calls cannot be swapped.
  int index = 0;
  product->AddShapeRep(KVOILinkableObject_var(part.get()).get(), "", index, 1);
  if (KVOIProductInSession_var inSession = product.get()) inSession->ActivateShapeRep(index, 1, nullptr);
  std::unique_ptr<KVOListValKVOBaseUnknown_var> repositories(InstanceByName("PRDCTXREPO", products));
  // The first repository listed becomes the product's context; a product container without one
  // leaves the product as it is.
  if (repositories && repositories->Size())
    if (KVOISpecAttrAccess_var access = product.get())
      access->SetSpecObject(KVOPrdModelAccess::_MA.GetProductContextKey().get(),
                            KVOISpecObject_var((*repositories)[1].get()).get());
  return made;
}

// A root handed in is ignored: GiveDocRoots works the root out from the containers.
void KVOPartDoc::SetDocRoot(KVOBaseUnknown_var) {}

KVOIContainer_var KVOPartDoc::FindSubContainer(const char* typeName) {
  // Has to come before the test below, because this call sets the flag that decides where to
  // search.
  KVOIPrtContainer_var part = GetPartContainer();
  KVODocument* document = Document();
  if (_subContainersUnderPart) return FindContainerOfType(part.get(), typeName);
  return document ? FindContainerOfType(document->GetCompoundContainer().get(), typeName)
                  : KVOIContainer_var();
}

namespace {
HRESULT HandOver(KVOBaseUnknown* found, KVOBaseUnknown*& container) {
  // On failure the caller's pointer is left untouched, so a caller that may read it afterwards
  // must set it to null first, as IsWithoutProduct does.
  if (!found) return E_FAIL;
  // The handle the object came from can be a temporary that dies when the call ends; this
  // reference keeps the object alive for the caller, who must release it.
  found->AddRef();  // the caller's reference
  container = found;
  return S_OK;
}
}  // namespace

HRESULT KVOPartDoc::GetProductContainer(KVOBaseUnknown*& container) {
  if (!_lookedUp) GetPartContainer();
  // With the sub-containers under the part container, that container also serves as the product
  // container, so IsWithoutProduct answers 0 for such a document.
  if (_subContainersUnderPart) return HandOver(_partContainer.get(), container);
  return HandOver(FindSubContainer("KVOProdCont").get(), container);
}

HRESULT KVOPartDoc::GetPartContainerAsContainer(KVOBaseUnknown*& container) {
  return HandOver(KVOIContainer_var(GetPartContainer().get()).get(), container);
}

HRESULT KVOPartDoc::GetGeometryContainer(KVOBaseUnknown*& container) {
  if (!_lookedUp) GetPartContainer();
  return HandOver(FindSubContainer("TVRGeom").get(), container);
}

HRESULT KVOPartDoc::GetBRepContainer(KVOBaseUnknown*& container) {
  if (!_lookedUp) GetPartContainer();
  return HandOver(FindSubContainer("KVOMFBRP").get(), container);
}

HRESULT KVOPartDoc::GetLastSaveLevel(int& version, int& level) {
  // Containers are initialised before their document: until the part container is looked up, every
  // document would pass for a new one.
  if (!_lookedUp) GetPartContainer();
  if (_newDocument) return KVOUpgradeContextImpl().NextSave(&version, &level);
  KVODocument* document = Document();
  KVOIStoredProjectFlag_var stored(document ? document->GetRootContainer("KVOIContainer") : nullptr);
  KVOListValKVOUnicodeString flags;
  if (!stored || FAILED(stored->GetProjectFlags(flags))) return E_FAIL;
  // Flags whose text contains "SP" are not counted, and a document with no other flag gives
  // E_FAIL.
  int count = 0;
  for (int i = 1; i <= flags.Size(); ++i)
    if (flags[i].str().find("SP") == std::string::npos) ++count;
  if (count <= 0) return E_FAIL;
  version = 5;
  // Up to 15 the level equals the count; above that it jumps by two. So 15 flags give 15 and 16
  // give 18, and the levels 16 and 17 are never answered.
  level = count > 15 ? count + 2 : count;
  return S_OK;
}

HRESULT KVOPartDoc::IsNewDocument() {
  if (!_lookedUp) GetPartContainer();
  return _newDocument ? S_OK : E_FAIL;
}

HRESULT KVOPartDoc::GetTolerance(KVOTolerance& tolerance) {
  KVOBaseUnknown_var geometry;
  KVOBaseUnknown* container = nullptr;
  if (SUCCEEDED(GetGeometryContainer(container))) {
    geometry = container;
    container->Release();  // the handle's now
  }
  KVOGeoFactory_var factory(geometry);
  // An empty handle passes through each conversion as an empty one, so this single test covers a
  // missing geometry container as well as one that is not such a factory.
  KVOGeoFactoryProtected_var tolerances(factory.get());
  if (!tolerances) return E_FAIL;
  tolerance = KVOTolerance(tolerances->GetResolution(), tolerances->GetToleranceScale());
  return S_OK;
}

HRESULT KVOPartDoc::IsWithoutProduct(unsigned char& withoutProduct) {
  KVOBaseUnknown* product = nullptr;
  withoutProduct = SUCCEEDED(GetProductContainer(product)) ? 0 : 1;
  if (product) product->Release();
  return S_OK;
}

HRESULT KVOPartDoc::IsTemplate(unsigned char& isTemplate) {
  KVODocument* document = Document();
  if (!document) return E_FAIL;
  KVOIStorageProperty* descriptor = nullptr;
  if (FAILED(document->GetDocumentDescriptor(descriptor)) || !descriptor) return E_FAIL;
  KVOClassHandle<KVOIStorageProperty> held;
  // Taken over before anything else can return, so the descriptor's reference is released on each
  // way out.
  held.Attach(descriptor);
  KVOBaseUnknown* set = nullptr;
  HRESULT hr = descriptor->GetPropertySet("KVOUserProperties", set);
  if (FAILED(hr) || !set) return FAILED(hr) ? hr : S_OK;
  KVOBaseUnknown_var properties(set);
  set->Release();  // the handle's now
  KVOIProperty_var named(properties);
  // The presence of the property decides; its value is not read.
  if (named && named->HasProperty("GofTemplatePart")) {
    isTemplate = 1;
    return S_OK;
  }
  isTemplate = 0;
  return 1;
}

// Both 0 and 1 are success codes, so a caller has to compare with S_OK to learn whether a
// transaction is open; SUCCEEDED would accept either.
HRESULT KVOPartDoc::IsInTransaction() {
  if (_transactionOpen == 1) return 0;
  if (_transactionOpen == 0) return 1;
  return E_FAIL;
}

// The action is stamped on faces added from now on, so it must be set before AddFaceColor; faces
// already queued keep theirs. ApplyBatch acts on 1, which sets colours, and 2, which removes them,
// and passes over other values.
HRESULT KVOPartDoc::SetFaceAction(int action) {
  _action = action;
  return S_OK;
}

HRESULT KVOPartDoc::AddFaceColor(const KVOBaseUnknown_var& face, const KVOVisPropertiesValues& values) {
  _faces.push_back({face, values, _action});
  return S_OK;
}

void KVOPartDoc::OnBeginGPTransaction(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData,
                                      KVOCallback) {
  _transactionOpen = 1;
}

void KVOPartDoc::OnEndGPTransaction(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData,
                                    KVOCallback) {
  // Cleared before the batch is applied, so IsInTransaction already reports the transaction as
  // closed while the colours are being set.
  _transactionOpen = 0;
  if (_faces.empty()) return;
  ApplyBatch();
  _faces.clear();
  _action = 0;
}

// Faces go in the order they were added, one call per run of the same action, so that a face given
// twice ends as it was given last.
void KVOPartDoc::ApplyBatch() {
  // Queued actions 1, 1, 2, 1 make three calls: colours set on two faces, removed from the third,
  // set on the fourth. Sorting by action would save a call but could let an earlier request
  // override a later one for the same face.
  std::size_t begin = 0;
  while (begin < _faces.size()) {
    std::size_t end = begin;
    KVOListValKVOBaseUnknown_var faces;
    std::vector<unsigned> red, green, blue, opacity;
    // The first face matches its own action, so each pass takes at least one face and the outer
    // loop ends. The four value lists grow together with the face list, which keeps the same
    // position in each for the same face.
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
