/*
 * Brings a part container into a usable state: Init lists its spec objects and runs either the
 * whole first-time setup or, once _initialized is set, only the repeatable feature passes. The
 * first time, the last save level goes into _upgradeContext, sibling containers are looked up or
 * created and the document is switched to EditMode; then RunFeaturePasses upgrades, restores and
 * names the features. That pass reads _initialized to know it is the first, so the flag is set
 * only after it. Exceptions reaching Init become a save-load error in the session. The BRepMode
 * setting and the list of containers to look up are shared by the whole process.
 */
#include "KVOPrtContInit.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "KVOApplicationFrame.h"
#include "KVOCkeEquationContext.h"
#include "KVODlgNotify.h"
#include "KVODocument.h"
#include "KVOEnv.h"
#include "KVOError.h"
#include "KVOGeoFactory.h"
#include "KVOGofCheckEngine.h"
#include "KVOGofColorOnNodeServices.h"
#include "KVOGofInitFeatureBehaviours.h"
#include "KVOIAlias.h"
#include "KVOIBRepAccessFactory.h"
#include "KVOICatalogManager.h"
#include "KVOICkeParmFactory.h"
#include "KVOICkeType.h"
#include "KVOICompoundContainer.h"
#include "KVOIContainer.h"
#include "KVOIContainerOfDocument.h"
#include "KVOIDimProvider.h"
#include "KVOIDocData.h"
#include "KVOIDruPartBrokenManage.h"
#include "KVOIFactoryOfContainers.h"
#include "KVOIInitOnInit.h"
#include "KVOILinkableObject.h"
#include "KVOILoadMode.h"
#include "KVOIMechanicalImportInternal.h"
#include "KVOIMf3DAxisSystem.h"
#include "KVOIMf3DAxisSystemManager.h"
#include "KVOIMfActivityRestore.h"
#include "KVOIMfInput.h"
#include "KVOIObjectRightsInSession.h"
#include "KVOIPVGVisuAccess.h"
#include "KVOIPartDoc.h"
#include "KVOIPrtContainer.h"
#include "KVOIPrtPart.h"
#include "KVOISpecAttrAccess.h"
#include "KVOISpecObject.h"
#include "KVOIUdfFactoryPrivate.h"
#include "KVOIUpgrade.h"
#include "KVOIWF3DUpgrade.h"
#include "KVOIWoxPartMultiViewer.h"
#include "KVOIZukInit.h"
#include "KVOKweServices.h"
#include "KVOListPtrKVODocument.h"
#include "KVOMfLoadModeString.h"
#include "KVOMsgCatalog.h"
#include "KVOOmbAutoSaveManager.h"
#include "KVOOmbPerformAfterContainerCreation.h"
#include "KVOPartDoc.h"
#include "KVOQueryByName.h"
#include "KVORestoreGeometricalData.h"
#include "KVOSaveLoadError.h"
#include "KVOSession.h"
#include "KVOStackTrace.h"
#include "KVOTVRExtensionsForPart.h"

KVO_IMPLEMENT_EXTENSION(KVOPrtContInit, DataExtension, KVOInit, "KVOPrtCont")
KVO_BOA(KVOInit, KVOPrtContInit)
KVO_TIE(KVOIWoxModifyShowTransaction, KVOPrtContInit)

namespace {
// "BRepMode" is read once per process; a cancelled notice stays away for the rest of it.
struct BRepMode {
  bool shows = false;
  int cancelled = 0;
};

// The lambda runs on the first call only, so a later change of the variable goes unseen. The
// result is a reference to the shared object, which is how ShowBRepModeWarning makes a cancel
// last.
BRepMode& ReadBRepMode() {
  static BRepMode mode = [] {
    BRepMode read;
    char* value = nullptr;
    if (KVOGetEnvValue("BRepMode", &value) == 0 && value)
      read.shows = !std::strncmp(value, "debug", 5) || !std::strncmp(value, "verbose", 4);
    // Reached on every path: free accepts the null left when the variable is not set.
    std::free(value);
    return read;
  }();
  return mode;
}

// Only the variable's presence counts, not its value, and it is looked at once per process.
bool OldPartWorkshop() {
  static const bool set = KVOGetEnv("OLD_PRT_WORKSHOP") != nullptr;
  return set;
}

// The names of the containers read with the part container: the "KVOPrtCont_<name>" classes that
// answer KVOIInitOnInit, by the class name of the first part container that asks.
struct InitOnInitNames {
  bool built = false;
  std::vector<std::string> names;
};

InitOnInitNames& Names() {
  static InitOnInitNames names;
  return names;
}

KVODocument* DocumentOf(KVOBaseUnknown* object) {
  KVOILinkableObject_var linkable(object);
  return linkable ? linkable->GetDocument() : nullptr;
}

KVOBaseUnknown_var CompoundOf(KVODocument* document) {
  KVOBaseUnknown_var compound = document ? document->GetCompoundContainer() : KVOBaseUnknown_var();
  return KVOICompoundContainer_var(compound.get()) ? compound : KVOBaseUnknown_var();
}

// The unread list holds class names, so a container is matched by its class and not by its
// identity.
bool IsUnread(KVODocument* document, KVOBaseUnknown* container) {
  const std::vector<std::string>& unread = document->GetUnread();
  return std::find(unread.begin(), unread.end(), container->IsA()) != unread.end();
}

// The container found is dropped: callers want the lookup itself. A null compound is accepted and
// does nothing.
void LookUp(KVOBaseUnknown* compound, const char* name) {
  if (KVOICompoundContainer_var containers = compound) containers->FindContainer(name);
}

KVOUnicodeString Text(const char* catalog, const char* key) {
  return KVOMsgCatalog::BuildMessage(catalog, key);
}

// An empty text leaves the present alias alone, so a missing translation does not wipe a name.
void Rename(const KVOBaseUnknown_var& feature, const KVOUnicodeString& name) {
  if (KVOIAlias_var alias = feature.get(); alias && !name.str().empty()) alias->SetAlias(name);
}

// Attach takes over the reference that GetAttrKey returns. A feature without the attribute gives
// an empty string, which matches none of the plane names.
KVOUnicodeString InternalName(KVOBaseUnknown* feature) {
  KVOISpecAttrAccess_var attributes(feature);
  KVOHandle<KVOISpecAttrKey> key;
  if (attributes) key.Attach(attributes->GetAttrKey("InternalName"));
  return key ? attributes->GetString(key.get()) : KVOUnicodeString();
}

// The absolute axis system stands on the part's planes in the order yz, zx, xy (P2, P3, P1), at the
// origin, right-handed. A NaN never equals 0, so a broken origin is no match.
bool IsAbsoluteAxisSystem(KVOBaseUnknown* candidate, const KVOListValKVOBaseUnknown_var& planes) {
  KVOIMf3DAxisSystem_var axis(candidate);
  if (!axis) return false;
  // Indexes into the part's plane list, which counts from 1 as xy, yz, zx. The axis system's plane
  // 1 must therefore be planes[2] (yz), its plane 2 planes[3] (zx) and its plane 3 planes[1] (xy).
  // Implementations are compared, since two handles to one object may hold different interface
  // pointers.
  const int expected[] = {2, 3, 1};
  for (int number = 1; number <= 3; ++number) {
    KVOISpecObject_var plane;
    axis->GetPlane(number, plane);
    if (!plane || plane->GetImpl(0) != planes[expected[number - 1]]->GetImpl(0)) return false;
  }
  KVOMathAxis placement;
  if (FAILED(axis->GetAxis(placement))) return false;
  // The comparison is exact, without tolerance: an origin at x = 1e-12 is already no match.
  if (placement.origin.x != 0.0 || placement.origin.y != 0.0 || placement.origin.z != 0.0) return false;
  int kind = 0;
  return SUCCEEDED(axis->GetKind(kind)) && kind == 1;
}

// Runs on later initialisations too, so it has to find its features by structure or internal name,
// not by the alias it writes itself.
void GiveTranslatedNames(KVOIPrtPart* part, KVOBaseUnknown* container) {
  const KVOUnicodeString body = Text("OstrelNLS", "PartBody");
  const KVOUnicodeString external = Text("OstrelNLS", "ExternalReferences");
  const KVOUnicodeString isolated = Text("OstrelNLS", "IsolatedExternalReferences");
  const struct {
    const char* internal;
    KVOUnicodeString text;
  } planeNames[] = {{"xy-plane", Text("OstrelNLS", "xyplane")},
                    {"yz-plane", Text("OstrelNLS", "yzplane")},
                    {"zx-plane", Text("OstrelNLS", "zxplane")}};
  const KVOUnicodeString absolute = Text("AxisSystemNLS", "AbsoluteAxisSystem");
  Rename(KVOBaseUnknown_var(part->GetMainBody().get()), body);
  Rename(KVOBaseUnknown_var(part->GetExternalReferenceBody().get()), external);
  Rename(KVOBaseUnknown_var(part->GetIsolatedExternalReferenceBody().get()), isolated);
  KVOListValKVOBaseUnknown_var planes;
  part->ListReferencePlanes(planes);
  for (int i = 1; i <= planes.Size(); ++i) {
    // Matched on the InternalName attribute: a plane whose internal name is "yz-plane" gets the
    // xyplane, yzplane or zxplane text that stands beside that name in the table, here yzplane.
    const std::string internal = InternalName(planes[i].get()).str();
    for (const auto& [name, text] : planeNames)
      if (internal == name) Rename(planes[i], text);
  }
  KVOIMf3DAxisSystemManager_var manager(container);
  // IsAbsoluteAxisSystem indexes planes 1 to 3 without checking, so it may only be called with
  // exactly three.
  if (planes.Size() != 3 || !manager) return;
  KVOListValKVOBaseUnknown_var systems;
  manager->GetAxisSystems(systems);
  for (int i = 1; i <= systems.Size(); ++i)
    if (IsAbsoluteAxisSystem(systems[i].get(), planes)) {
      // Set even when the catalog has no text for it.
      if (KVOIAlias_var alias = systems[i].get()) alias->SetAlias(absolute);
      // The first match ends the search; a second axis system in the same position keeps its own
      // name.
      return;
    }
}

// A template is what "RefTemplate" may name; anything else would lock an unrelated document.
bool IsTemplate(KVOISpecObject* feature) {
  return feature && feature->IsSubTypeOf("UserFeatureTemplate");
}
}  // namespace

const char* KVOPrtContInit::BRepModeWarning() {
  return "Warning PrtCont was loaded (cf stack or put a breakpoint in KVOPrtContInit::Init)\nSwitch to "
         "EditMode\n(cancel : disable wng)";
}

void KVOPrtContInit::Init(int) {
  try {
    KVOBaseUnknown* container = GetImpl(0);
    KVOListValKVOBaseUnknown_var listed;
    if (KVOIContainer_var members = container) members->ListMembersHere("KVOISpecObject", listed);
    // The list's handles hold each member until Init returns, whatever path it takes.
    std::vector<KVOBaseUnknown*> members;
    for (int i = 1; i <= listed.Size(); ++i) members.push_back(listed[i].get());
    // From the second run on, the document setup is skipped and only the passes that may be
    // repeated are made.
    if (_initialized) return RunFeaturePasses(members);
    // Without a document nothing is done and _initialized stays 0, so a later Init still makes the
    // full first-time setup.
    KVODocument* document = DocumentOf(container);
    // A container its document's load mode left unread holds nothing yet: it is initialised once read.
    if (document && !IsUnread(document, container)) InitFirstTime(document, members);
  } catch (...) {
    // What the member traps let through (a platform error is flushed here) ends Init as the document's
    // load problem: the document's reader would not survive it.
    std::string problem;
    KVODescribeCurrentException(problem);
    ReportFailure(problem);
  }
}

// Called from Init's catch block, and noexcept: an exception leaving it would end the process,
// hence the catch around everything, including the lookup of the document. A missing document
// gives an empty display name, and the problem is still reported.
void KVOPrtContInit::ReportFailure(const std::string& problem) noexcept {
  try {
    KVODocument* document = DocumentOf(GetImpl(0));
    KVOClassHandle<KVOSaveLoadError> error;
    error.Attach(new KVOSaveLoadError(1, "ERR_0101", "KVOQXSaveLoadError"));  // made with its one reference
    const KVOUnicodeString parameters[] = {
        KVOUnicodeString(document ? document->GetDisplayName() : std::string()), KVOUnicodeString(problem)};
    error->SetNLSParameters(2, parameters);
    // Two references are in play: the one the error was made with, which the handle releases at
    // the end of the block, and this one, which stays with the collector.
    error->AddRef();  // the collector's
    KVOSession::GetPtrSession()->CollectSaveLoadError(error.get());
  } catch (...) {
    // Not even the report could be made; Init still returns.
  }
}

// The order matters: the save level must be in _upgradeContext, and the sibling containers looked
// up, before RunFeaturePasses works on the members. An exception on the way leaves _initialized at
// 0, so the next Init starts again from the top.
void KVOPrtContInit::InitFirstTime(KVODocument* document, const std::vector<KVOBaseUnknown*>& members) {
  KVOBaseUnknown* container = GetImpl(0);
  if (KVOIPartDoc_var partDoc = document) {
    int version = 0, level = 0;
    if (SUCCEEDED(partDoc->GetLastSaveLevel(version, level))) {
      _upgradeContext.SetLastSave(version, level);
      // Version 5 level 7 or 8 prepares the stream; version 5 level 6 does not, and neither does
      // any other version, whatever its level.
      if (version == 5 && level >= 7)
        if (KVOIPVGVisuAccess_var cached = document) cached->PreparePVGStream();
    }
    // A failing answer means the document is not new, and only then are the feature catalogs
    // loaded.
    if (FAILED(partDoc->IsNewDocument())) LoadFeatureCatalogs(container, 1);
  }
  KVOBaseUnknown_var brep;
  if (KVOIContainerOfDocument_var containers = document) containers->GetBRepContainer(brep);
  if (KVOIBRepAccessFactory_var access = brep.get()) access->Prepare();
  KVOIPrtContainer_var prtContainer(container);
  KVOISpecObject_var part = prtContainer ? prtContainer->GetPart() : KVOISpecObject_var();
  if (KVOIDruPartBrokenManage_var diagnosis = part.get()) diagnosis->DiagnoseMembers(members);
  KVOBaseUnknown_var compound = CompoundOf(document);
  LookUpInitOnInitContainers(compound.get());
  ShowBRepModeWarning();
  if (KVOILoadMode_var loadMode = document) {
    KVOUnicodeString mode(KVOMfLoadModeString::EditMode);
    loadMode->ChangeMode(mode, 0);
  }
  // In load mode the siblings are not created here; RunFeaturePasses then looks up just two of
  // them.
  if (IsNotInLoadMode()) CreateSiblingContainers(compound.get());
  if (KVOIWoxPartMultiViewer_var viewer = part.get()) viewer->SetViewToRestore(1);
  RunFeaturePasses(members);
  // Must stay after RunFeaturePasses: set earlier, it would make that method skip the restoring
  // steps meant for the first run.
  _initialized = 1;
  RegisterAutoSave(document);
  if (KVOIDocData_var starter = KVOSession::GetPtrSession()->GetStarterDocument())
    starter->SetDocument(static_cast<KVOIProviders*>(document));
  // Bit 2 of the mask says that someone listens for this event; otherwise the engine is not
  // called.
  if (KVOGofCheckEngine::_RegiteredEvents & 2) KVOGofCheckEngine::RegisterEvent(2, container);
}

void KVOPrtContInit::LookUpInitOnInitContainers(KVOBaseUnknown* compound) {
  if (!compound) return;
  InitOnInitNames& names = Names();
  if (!names.built) {
    // Every part container shares the class name that prefixes these classes.
    const std::string prefix = std::string(GetImpl(0)->IsA()) + "_";
    // The class list is searched once per process. With the prefix "KVOPrtCont_", a class
    // "KVOPrtCont_Abc" yields "Abc"; a class named by the bare prefix is left out by the size
    // test, and one with the prefix further in by rfind at position 0.
    const KVOListValKVOString classes = KVOMetaClass::ListOfSupportedClass("KVOIInitOnInit");
    for (int i = 1; i <= classes.Size(); ++i)
      if (const std::string& name = classes[i].str(); name.size() > prefix.size() && !name.rfind(prefix, 0))
        names.names.push_back(name.substr(prefix.size()));
    names.built = true;
  }
  // The names are shared, but the lookup is made for each compound, as every document has its own
  // containers.
  for (const std::string& name : names.names) LookUp(compound, name.c_str());
}

// Prints the stack and shows a blocking notice, in the debugging modes only. The cancelled flag is
// tested before the stack is printed, so a cancel silences both for the rest of the process.
void KVOPrtContInit::ShowBRepModeWarning() {
  BRepMode& mode = ReadBRepMode();
  if (!mode.shows || mode.cancelled) return;
  KVOStackTrace::Print(std::cout);
  KVOClassHandle<KVODlgNotify> notice(
      new KVODlgNotify(KVOApplicationFrame::GetFrameMainWindow(), "Error PrtCont", 0x8200000));
  if (notice->DisplayBlocked(KVOUnicodeString(BRepModeWarning()), KVOUnicodeString("BRep mode")) ==
      KVODlgNotify::AnswerCancel)
    mode.cancelled = 1;
  // The dialog is asked to go later instead of being deleted here; the handle only gives up its
  // own reference.
  notice->RequestDelayedDestruction();
}

// Some siblings are only looked up, while the three in the loop are created when absent. Without a
// compound container there is nowhere to put them, so nothing is done.
void KVOPrtContInit::CreateSiblingContainers(KVOBaseUnknown* compound) {
  if (!compound) return;
  KVOICompoundContainer_var containers(compound);
  KVOGeoFactory_var geometry(containers->FindContainer("TVRGeom").get());
  // The gateway already found is reused; FindTVRImplement is called only while _alreadyInitialised
  // is not set.
  KVOTVRExtensionsForPart::Gateway* gateway = KVOTVRExtensionsForPart::_alreadyInitialised
                                                  ? KVOTVRExtensionsForPart::_Gateway
                                                  : KVOTVRExtensionsForPart::FindTVRImplement();
  if (geometry && gateway) {
    bool done = false;
    gateway->InitGeometry(geometry.get(), done);
  }
  LookUp(compound, "KVOExtViewCont");
  LookUp(compound, "KVOMFBRP");
  KVOIFactoryOfContainers_var factory(compound);
  for (const char* name : {"KVOSeeBodyCont", "KVOBRepModeContainer", "KVOPVGCont"}) {
    // An existing container is left as it is, so a repeated call makes no duplicate. Without a
    // factory the lookup is still made, but nothing is created.
    if (containers->FindContainer(name) || !factory) continue;
    KVOBaseUnknown_var made;
    if (KVOBaseUnknown* created = factory->Create(name, KVOIContainer::ClassName(), "")) {
      made = created;
      created->Release();  // the creation's reference, now the handle's
    }
    // Only a container created just now gets the follow-up; one that was found is not processed
    // again.
    if (made) KVOOmbPerformAfterContainerCreation(made.get());
  }
  LookUp(compound, "KVOXDocLinkCont");
  LookUp(compound, "KVOStdCont");
}

// Each early return means there is nothing to record: no manager, auto-save off, or a document
// that is not in the auto-save data.
void KVOPrtContInit::RegisterAutoSave(KVODocument* document) {
  KVOOmbAutoSaveManager* autoSave = KVOOmbAutoSaveManager::GetAutoSaveManager();
  unsigned char status = 0;
  if (!autoSave || FAILED(autoSave->GetAutoSaveStatus(status)) || !status) return;
  KVOListPtrKVODocument saved;
  if (FAILED(autoSave->GetListDocsInAutoSaveData(saved))) return;
  const int position = saved.Locate(document);
  if (position <= 0) return;
  // The key joins the position in the list, counted from 1, and the document's class: the third
  // document, of class KVOPart, gives "DOC3.KVOPart".
  const std::string key = "DOC" + std::to_string(position) + "." + document->IsA();
  autoSave->SetDocMode(KVOUnicodeString(key), KVOUnicodeString(KVOMfLoadModeString::EditMode));
}

// Made on every Init. Upgrades come first, so the later steps see upgraded features; the block
// under _initialized runs the first time only, and inputs, names and the part's own initialisation
// are redone each time.
void KVOPrtContInit::RunFeaturePasses(const std::vector<KVOBaseUnknown*>& members) {
  KVOBaseUnknown* container = GetImpl(0);
  KVODocument* document = DocumentOf(container);
  if (KVOIDimProvider_var dimensions = container) dimensions->Refresh();
  // Outside load mode, the first-time setup has already looked these two up in
  // CreateSiblingContainers.
  if (!IsNotInLoadMode()) {
    KVOBaseUnknown_var compound = CompoundOf(document);
    LookUp(compound.get(), "TVRGeom");
    LookUp(compound.get(), "KVOMFBRP");
  }
  for (KVOBaseUnknown* member : members)
    if (KVOIUpgrade_var upgrade = member) upgrade->Upgrade(&_upgradeContext);
  KVOIPrtContainer_var prtContainer(container);
  KVOISpecObject_var part = prtContainer ? prtContainer->GetPart() : KVOISpecObject_var();
  // Still 0 during the first run, because InitFirstTime sets it after this method returns. Literal
  // types are registered before the features' geometry is restored, and activity is restored last,
  // after the behaviours are in place.
  if (!_initialized) {
    RestoreKnowledgeTypes(members);
    for (KVOBaseUnknown* member : members) RestoreGeometricalData(member);
    if (!OldPartWorkshop())
      for (KVOBaseUnknown* member : members)
        if (KVOIWF3DUpgrade_var upgrade = member) KVOFlushingErrors([&] { upgrade->Upgrade(); });
    KVOGofInitLocFeatBehaviour(container, members);
    KVOGofInitBrepFtrDelegate(container, members);
    LockTemplates(document);
    KVOGofColorOnNodeServices::GetColorSynchroMode(part.get(), nullptr, nullptr);
    for (KVOBaseUnknown* member : members)
      if (KVOIMfActivityRestore_var activity = member) activity->RestoreActivity();
  }
  // Members whose father is an import get the import's source as input again. Each member has its
  // own trap, so an error caught for one does not keep the rest from being treated.
  for (KVOBaseUnknown* member : members)
    KVOFlushingErrors([&] {
      KVOIMfInput_var input(member);
      KVOISpecObject_var feature(member);
      KVOISpecObject_var father;
      if (input && feature) father.Attach(feature->GetFather());
      KVOIMechanicalImportInternal_var import(father.get());
      KVOBaseUnknown_var source = import ? import->GetSource() : KVOBaseUnknown_var();
      // A source implies that input and feature were both there, as the father is asked for only
      // then; SetInput below therefore needs no further test.
      if (!source) return;
      input->SetInput(source);
      KVOISpecAttrAccess_var attributes(member);
      KVOHandle<KVOISpecAttrKey> stamp;
      if (attributes) stamp.Attach(attributes->GetAttrKey("_RefUpdateStamp"));
      // The stamp goes back to 0 along with the new input; a feature without that attribute keeps
      // just the input.
      if (stamp) attributes->SetInteger(stamp.get(), 0);
    });
  if (KVOIPrtPart_var prtPart = part.get()) GiveTranslatedNames(prtPart.get(), container);
  if (KVOIZukInit_var partInit = part.get()) partInit->Init();
}

// Literal types and the catalog's types are registered before RestoreLiteralForInit, the last
// step, handles the members' literals. A catalog that cannot be had leaves an empty list, and the
// last step still runs.
void KVOPrtContInit::RestoreKnowledgeTypes(const std::vector<KVOBaseUnknown*>& members) {
  KVOBaseUnknown* container = GetImpl(0);
  if (KVOICkeParmFactory_var parameters = container) parameters->RegisterLiteralTypes();
  KVOICatalogManager_var catalogs(container);
  KVOIContainer_var types(catalogs ? catalogs->GetCatalog("Ostrel.feat", "KVOIContainer").get() : nullptr);
  KVOListValKVOBaseUnknown_var listed;
  if (types) types->ListMembersHere("KVOICkeType", listed);
  for (int i = 1; i <= listed.Size(); ++i) {
    KVOISpecObject_var feature(listed[i].get());
    KVOISpecObject_var typeObject;
    if (feature) typeObject.Attach(feature->GetTypeObject());
    // Only a feature that is its own type object is a type definition and enters the dictionary;
    // one whose type object is another feature is skipped.
    if (typeObject && typeObject->GetImpl(0) == listed[i]->GetImpl(0))
      KVOCkeEquationContext::GetDictionary()->AddType(KVOICkeType_var(listed[i].get()).get());
  }
  KVOKweServices::RestoreLiteralForInit(members);
}

// Marks the owner of each referenced template with the LockSave right for the session.
void KVOPrtContInit::LockTemplates(KVODocument* document) {
  KVOBaseUnknown_var partContainer;
  if (KVOIContainerOfDocument_var containers = document) containers->GetSpecContainer(partContainer);
  KVOIUdfFactoryPrivate_var factory(partContainer.get());
  if (!factory) return;
  // The list is the caller's to delete, which unique_ptr does on every path; a null list makes the
  // loop end at once.
  std::unique_ptr<KVOListValKVOBaseUnknown_var> userFeatures(factory->GetUserFeatures());
  for (int i = 1; userFeatures && i <= userFeatures->Size(); ++i) {
    KVOISpecAttrAccess_var attributes((*userFeatures)[i].get());
    KVOHandle<KVOISpecAttrKey> key;
    if (attributes) key.Attach(attributes->GetAttrKey("RefTemplate"));
    if (!key) continue;
    KVOISpecObject_var referenced;
    referenced.Attach(attributes->GetSpecObject(key.get(), 0));
    if (!IsTemplate(referenced.get())) continue;
    KVOBaseUnknown_var owner;
    // GetOwner, like GetSpecObject above, returns a reference of its own; Attach takes it over
    // without adding another.
    owner.Attach(referenced->GetOwner());
    if (KVOIObjectRightsInSession_var rights = owner.get()) rights->SetRight(2, "LockSave");
  }
}

// The interface is only tested for: the answer is the container itself, not a pointer to that
// interface, and no reference is added here.
KVOBaseUnknown* KVOPrtContInit::GetRootContainer(const char* interfaceName) {
  KVOBaseUnknown* container = GetImpl(0);
  return KVOAnswersInterface(container, interfaceName) ? container : nullptr;
}

// The part is told only on the change into pending. From another mode to pending it is forwarded
// once; pending again, or any change out of pending, only updates _mode here. The old mode must be
// compared before it is overwritten.
void KVOPrtContInit::SetModifyShowMode(MWoxModifyShowMode mode) {
  if (mode == MWoxModifyShowPending && _mode != MWoxModifyShowPending) {
    KVOIPrtContainer_var container(GetImpl(0));
    KVOISpecObject_var part = container ? container->GetPart() : NULL_var;
    if (KVOIWoxModifyShowTransaction_var transaction = part.get()) transaction->SetModifyShowMode(mode);
  }
  _mode = mode;
}
