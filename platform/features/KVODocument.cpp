/*
 * Makes, reads, saves and closes documents and keeps their containers. Create and New start from
 * an empty document and fill it through MakeContainer; Open and OpenText go through Read, which
 * sets the storage manager's load mode while the reader and the initialisation run. FindContainer
 * is how the other methods reach a container by name, and the layout decides which one is the root
 * and which lie under the part. Containers left unread are read on request or before a save. Once
 * RemoveContainers has set _removing, lookups answer null and saves are refused.
 */
#include "KVODocument.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <utility>

#include "KVOCallOnExit.h"
#include "KVODocDescriptor.h"
#include "KVODocId.h"
#include "KVODocLockBytes.h"
#include "KVODocumentReader.h"
#include "KVODocumentServices.h"
#include "KVODocumentWriter.h"
#include "KVOFeatureCatalog.h"
#include "KVOGeoContainer.h"
#include "KVOICompoundContainer.h"
#include "KVOIDocPersistencyExits.h"
#include "KVOILoadMode.h"
#include "KVOInit.h"
#include "KVOMfMultiVisuCleaner.h"
#include "KVOObject.h"
#include "KVOPartCachedStream.h"
#include "KVOQueryByName.h"
#include "KVOSaveLoadError.h"
#include "KVOSession.h"
#include "KVOSpecContStream.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"
#include "KVOStorageManager.h"
#include "KVOUnreadContainerReader.h"
#include "LifeCycleObject.h"

namespace {
// The constant exists so that the declarations run during static initialisation. The base type
// comes before the kinds that name it.
const bool kDocumentTypes = [] {
  KVOMetaClass::DeclareLateType("KVODocument");
  KVOMetaClass::DeclareLateType("KVOPart", "KVODocument");
  KVOMetaClass::DeclareLateType("KVOShape", "KVODocument");
  KVOMetaClass::DeclareLateType("KVOProduct", "KVODocument");
  KVOMetaClass::DeclareLateType("KVOProcess", "KVODocument");
  return true;
}();

// The session hears of a document that cannot be read or saved, under its name.
void Report(const char* key, const std::string& name, const std::string& problem) {
  auto* error = new KVOSaveLoadError(1, key, "KVOQXSaveLoadError");
  const KVOUnicodeString parameters[] = {KVOUnicodeString(name), KVOUnicodeString(problem)};
  error->SetNLSParameters(2, parameters);
  KVOSession::GetPtrSession()->CollectSaveLoadError(error);
}

// The file a path names, as one text whichever way the path reaches it (relative, through links).
std::string FileKey(const std::string& path) {
  // Used as the session's key for a document, so one file must not give two texts. From /w, both
  // "a.x" and "sub/../a.x" give /w/a.x when sub is a plain folder. weakly_canonical also accepts a
  // file that does not exist yet, which a first save needs. When the file system fails, the best
  // text so far is returned instead of an error.
  std::error_code failed;
  std::filesystem::path absolute = std::filesystem::absolute(path, failed);
  if (failed) return path;
  std::filesystem::path file = std::filesystem::weakly_canonical(absolute, failed);
  return failed ? absolute.string() : file.string();
}

// What a document holds that no initialisation made.
constexpr const char* kContainersOfEveryDocument[] = {"AppliCont", "KVOPrtCont", "TVRGeom", "KVOMFBRP"};
// Containers a document keeps while it is open, which a save does not write.
constexpr const char* kContainersInMemory[] = {"KVOSeeBodyCont", "KVOBRepModeContainer", "KVOPVGCont"};

bool IsKeptInMemory(const char* name) {
  return std::any_of(std::begin(kContainersInMemory), std::end(kContainersInMemory),
                     [name](const char* kept) { return !std::strcmp(kept, name); });
}

std::string FileName(const std::string& path) {
  // Both separators count, so "a/b\\c.x" gives "c.x" on each platform.
  size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

// Makes the standard containers directly and runs no initialisation, unlike New.
HRESULT KVODocument::Create(const char* kind, KVODocument** document) {
  HRESULT hr = CreateEmpty(kind, document);
  if (SUCCEEDED(hr))
    for (const char* name : kContainersOfEveryDocument) (*document)->MakeContainer(name);
  return hr;
}

HRESULT KVODocument::CreateEmpty(const char* kind, KVODocument** document) {
  if (!document) return E_INVALIDARG;
  *document = nullptr;
  static const char* const kinds[] = {"KVOPart", "KVOShape", "KVOProduct", "KVOProcess"};
  if (!kind ||
      std::none_of(std::begin(kinds), std::end(kinds), [&](const char* k) { return !std::strcmp(k, kind); }))
    return E_INVALIDARG;
  std::string error;
  // The catalogue has to be loaded before a container is made, since MakeContainer takes the
  // container types from it. The error text is not passed on; the caller sees E_FAIL.
  if (!KVOFeatureCatalog::LoadStandard(error)) return E_FAIL;
  auto* doc = new KVODocument(KVOMetaClass::Find(kind));
  doc->AddRef();  // the caller's reference
  *document = doc;
  return S_OK;
}

HRESULT KVODocument::New(const char* kind, KVODocument** document) {
  // Made with no containers: its initialisation makes them.
  HRESULT hr = CreateEmpty(kind, document);
  if (FAILED(hr)) return hr;
  KVODocument* made = *document;
  // Numbered per kind, as the frame names new documents.
  static std::map<std::string, int> numbers;
  std::string type = kind;
  // The first three letters are cut for the name but kept in the ending: the first KVOPart becomes
  // "Part1.KVOPart", the second "Part2.KVOPart". Each kind counts for itself.
  made->_newName = type.substr(3) + std::to_string(++numbers[type]) + "." + type;
  {
    // A document made while another is read (by its initialisation) is new all the same.
    const int reading = KVOStorageManager::GetLoadMode();
    // Restored by a guard, so that the outer read goes on in its own mode however this block is
    // left.
    KVOCallOnExit restore([reading] { KVOStorageManager::SetLoadMode(reading); });
    KVOStorageManager::SetLoadMode(0);
    if (KVOInit_var init = static_cast<KVOIProviders*>(made)) init->Init(0);
  }
  // Least form: the object modeler makes the containers an initialisation did not, as every document
  // of the stand-in holds them.
  for (const char* name : kContainersOfEveryDocument)
    if (!made->FindContainer(name)) made->MakeContainer(name);
  return S_OK;
}

KVODocument::KVODocument(KVOMetaClass* kind) : _kind(kind) {}

KVOBaseUnknown* KVODocument::MakeContainer(const char* name) {
  // Null also means that the container exists already. A caller that wants it either way has to
  // look it up afterwards, as AddProductContainer does.
  if (!name || _removing || _layout == Layout::RootIsPart || FindContainer(name)) return nullptr;
  auto features = [this](const char* type) {
    return KVOClassHandle<KVOSpecContainer>(
        new KVOSpecContainer(type, KVOFeatureCatalog::FindType(type), this, &_observer));
  };
  if (!std::strcmp(name, "AppliCont")) {
    _root = features(name);
  } else if (!std::strcmp(name, "KVOPrtCont")) {
    _spec = features(name);
    // The members under the part are set on the container itself, so a new part container has to
    // be given them again.
    SetLayout(_layout);
  } else if (!std::strcmp(name, "TVRGeom") || !std::strcmp(name, "BraskGeom")) {
    // Both names stand for one container, made with the catalogue type of the first; FindContainer
    // treats them alike.
    _geometry =
        KVOClassHandle<KVOGeoContainer>(new KVOGeoContainer(KVOFeatureCatalog::FindType("TVRGeom"), this));
  } else if (!std::strcmp(name, "KVOMFBRP")) {
    _brep = features(name);
    // B-Rep objects carry no properties of their own: what their property page shows comes from
    // extensions.
    _brep->LendPropertiesToExtensions();
  } else if (!std::strcmp(name, "KVOProdCont")) {
    _product = features(name);
  } else if (!std::strcmp(name, "KVOExtViewCont")) {
    _extViews = features(name);
  } else if (IsKeptInMemory(name)) {
    // Kept under its name in a list, as these containers have no field of their own.
    _inMemory.emplace_back(name, features(name));
  } else {
    // Least form: the document keeps no container of another type.
    return nullptr;
  }
  return FindContainer(name);
}

HRESULT KVODocument::CreateContainer(const char* name, KVOBaseUnknown** container) {
  // Unlike MakeContainer, this hands out a counted reference, and turns a refusal, including that
  // for a container already there, into E_FAIL.
  if (!container) return E_INVALIDARG;
  *container = nullptr;
  // A document being read keeps what its file holds: it never gets a container its file lacks.
  if (KVOStorageManager::GetLoadMode() != 0) return E_FAIL;
  KVOBaseUnknown* made = MakeContainer(name);
  if (!made) return E_FAIL;
  made->AddRef();  // the caller's reference
  *container = made;
  return S_OK;
}

KVOSpecContainer* KVODocument::AddProductContainer() {
  MakeContainer("KVOProdCont");
  return _product.get();
}

KVOSpecContainer* KVODocument::AddMeasureContainer() {
  // Measure containers hang under the part container, so without one there is nowhere to put them.
  // Each call adds another, where the named containers exist once.
  if (_removing || !_spec) return nullptr;
  _measures.emplace_back(
      new KVOSpecContainer("KVOMeasureCont", KVOFeatureCatalog::FindType("SpecContainer"), this, nullptr));
  // Hands the part container the longer member list; without this the new container would not be
  // among its members.
  SetLayout(_layout);
  return _measures.back().get();
}

void KVODocument::SetLayout(Layout layout) {
  _layout = layout;
  std::vector<KVOBaseUnknown*> under;
  // Side by side, geometry and B-Rep are members of the compound container instead, and
  // ListCompoundMembers gives them there. Measure containers stay under the part in each layout.
  if (layout != Layout::SideBySide) under = {FindContainer("TVRGeom"), FindContainer("KVOMFBRP")};
  for (const KVOClassHandle<KVOSpecContainer>& measures : _measures)
    under.push_back(static_cast<KVOIContainer*>(measures.get()));
  if (_spec) _spec->SetMemberContainers(std::move(under));
}

namespace {
// One table serves both directions, so a name written by LayoutName is read back by LayoutOfName.
constexpr std::pair<KVODocument::Layout, const char*> kLayouts[] = {
    {KVODocument::Layout::RootIsPart, "RootIsPart"},
    {KVODocument::Layout::UnderPart, "UnderPart"},
    {KVODocument::Layout::SideBySide, "SideBySide"}};
}  // namespace

const char* KVODocument::LayoutName(Layout layout) {
  for (const auto& [l, name] : kLayouts)
    if (l == layout) return name;
  return "";
}

// An unknown name returns false and leaves the caller's layout as it was.
bool KVODocument::LayoutOfName(const std::string& name, Layout& layout) {
  for (const auto& [l, n] : kLayouts)
    if (name == n) {
      layout = l;
      return true;
    }
  return false;
}

KVOBaseUnknown* KVODocument::GetRootContainer(const char* interfaceName) const {
  // When the part is the root, "AppliCont" is not even found by name, so the choice has to be made
  // here.
  KVOBaseUnknown* root = FindContainer(_layout == Layout::RootIsPart ? "KVOPrtCont" : "AppliCont");
  return root && KVOAnswersInterface(root, interfaceName) ? root : nullptr;
}

std::vector<KVOBaseUnknown*> KVODocument::ListCompoundMembers() const {
  if (_removing) return {};
  std::vector<KVOBaseUnknown*> members;
  // The order of this list is the order of the members. Containers the document lacks are skipped.
  // Unless the layout is side by side, the part container is the one member, whatever else the
  // document holds.
  for (const char* name : {"KVOPrtCont", "KVOProdCont", "TVRGeom", "KVOMFBRP", "KVOSeeBodyCont",
                           "KVOBRepModeContainer", "KVOPVGCont"})
    if (KVOBaseUnknown* c = FindContainer(name);
        c && (_layout == Layout::SideBySide || c == FindContainer("KVOPrtCont")))
      members.push_back(c);
  return members;
}

KVODocument::~KVODocument() {
  // Providers are released while the containers still exist, in case their release reaches for
  // them.
  _providers.clear();
  RemoveContainers();
}

HRESULT KVODocument::RemoveContainers() {
  // The flag is set before anything is taken down, so a callback that comes back here gets E_FAIL,
  // and FindContainer answers null instead of a container about to go. The destructor calls this
  // again after an explicit removal, which then does nothing.
  if (_removing) return E_FAIL;
  _removing = true;
  KVOSession::GetPtrSession()->BindDocument(static_cast<KVOIProviders*>(this), "");
  // Features go before the geometry their results live in. Whoever follows a container hears that it
  // goes while its features are still there.
  if (_spec) _spec->SetMemberContainers({});
  for (KVOClassHandle<KVOSpecContainer>& measures : _measures) measures->DetachDocument();
  _measures.clear();
  // Pointers to the handles, not copies: resetting through them clears the document's own fields,
  // and no further reference keeps a container alive. The order is the order of removal.
  std::vector<KVOClassHandle<KVOSpecContainer>*> containers = {&_brep, &_spec, &_product, &_extViews, &_root};
  for (auto& [name, kept] : _inMemory) containers.push_back(&kept);
  for (KVOClassHandle<KVOSpecContainer>* c : containers) {
    if (!*c) continue;
    if (KVOCallbackManager* callbacks = (*c)->GetCallbackManager(false))
      callbacks->DispatchCallbacks(KVOSpecContStream::EvtRemoveContainer(), nullptr);
    (*c)->DetachDocument();
    *c = KVOClassHandle<KVOSpecContainer>();
  }
  // A container held elsewhere outlives the document's handle, so it is detached from the document
  // before the handle is dropped.
  if (_geometry) _geometry->DetachDocument();
  _geometry = KVOClassHandle<KVOGeoContainer>();
  return S_OK;
}

HRESULT KVODocument::Remove(KVODocument* document, int flag) {
  if (!document) return E_INVALIDARG;
  // Tested before the extension is asked, so that its removal does not run a second time on a
  // closed document.
  if (document->_removing) return E_FAIL;
  KVOClassHandle<KVODocument> hold(document);  // the extension's removal may let the last one go
  if (LifeCycleObject_var life = static_cast<KVOIProviders*>(document)) {
    life->remove(flag);
    // An extension that forgot the document's own removal must not leave it half in the session.
    document->RemoveContainers();
    return S_OK;
  }
  return document->RemoveContainers();
}

std::string KVODocument::GetDisplayName() const {
  // A document with a file is shown by its file name; the name given at creation serves until
  // then.
  return _storageName.empty() ? _newName : FileName(_storageName);
}

void KVODocument::SetStorageName(const std::string& name) {
  _storageName = name;
  // Binding under the file key is what lets Open find this document again and lets Save see that a
  // path is taken. A closed document is not bound again.
  if (!_removing) KVOSession::GetPtrSession()->BindDocument(static_cast<KVOIProviders*>(this), FileKey(name));
}

const char* KVODocument::GetKind() const {
  return _kind->GetName();
}

HRESULT KVODocument::Open(const std::string& path, KVODocument** document, std::string& error,
                          const char* loadMode) {
  if (!document) return E_INVALIDARG;
  *document = nullptr;
  // A file already open gives the same document with one more reference. The load mode asked for
  // has no effect in that case, and nothing is read.
  if (KVOBaseUnknown* open = KVOSession::GetPtrSession()->FindDocument(FileKey(path))) {
    *document = dynamic_cast<KVODocument*>(open->GetImpl(0));
    (*document)->AddRef();  // the caller's reference
    return S_OK;
  }
  return Read([&] { return KVODocumentReader::ReadFile(path, document, error, loadMode); }, FileName(path),
              document, error);
}

HRESULT KVODocument::OpenText(const std::string& text, const std::string& file, const std::string& name,
                              KVODocument** document, std::string& error) {
  if (!document) return E_INVALIDARG;
  *document = nullptr;
  // Unlike Open, this refuses instead of returning the open document, as the text handed in need
  // not match what that document holds.
  if (!file.empty() && KVOSession::GetPtrSession()->FindDocument(FileKey(file))) {
    error = file + ": the file of another open document";
    return E_FAIL;
  }
  // The naming happens inside the function that Read calls, so the document has its name before
  // its initialisation runs.
  return Read(
      [&] {
        HRESULT hr = KVODocumentReader::ReadText(text, document, error);
        if (FAILED(hr)) return hr;
        if (!file.empty())
          (*document)->SetStorageName(file);
        else
          (*document)->_newName = name;
        return hr;
      },
      file.empty() ? name : FileName(file), document, error);
}

HRESULT KVODocument::Read(const std::function<HRESULT()>& read, const std::string& name,
                          KVODocument** document, std::string& error) {
  // Reads can nest, so the mode found here is put back rather than set to 0. While it is 1,
  // CreateContainer refuses, and initialisations can tell a read document from a new one.
  const int before = KVOStorageManager::GetLoadMode();
  KVOCallOnExit loaded([before] { KVOStorageManager::SetLoadMode(before); });
  KVOStorageManager::SetLoadMode(1);
  HRESULT hr = read();
  // A failure is reported once to the session and the document gets no initialisation. The error
  // text comes from the function that was passed in.
  if (FAILED(hr)) {
    Report("ERR_0101", name, error);
    return hr;
  }
  (*document)->_readFromStorage = true;
  // Runs with the load mode still at 1, because the guard acts when the function returns.
  if (KVOInit_var init = static_cast<KVOIProviders*>(*document)) init->Init(0);
  // The containers its mode left unread are read when the document's load mode names them.
  if (!(*document)->GetUnread().empty())
    if (KVOILoadMode_var mode = static_cast<KVOIProviders*>(*document)) {
      KVOClassHandle<KVOUnreadContainerReader> reader(new KVOUnreadContainerReader);
      mode->AddListener(reader.get());
    }
  return S_OK;
}

HRESULT KVODocument::Save(const std::string& path, std::string& error) {
  if (_removing) {
    error = "the document is closed";
    return E_FAIL;
  }
  // Works on a copy, because ReadUnread erases from _unread. Reading comes before the test below,
  // since a container that fails here sets _partlyRead and so stops the save.
  for (const std::string& container : std::vector<std::string>(_unread)) ReadUnread(container);
  if (_partlyRead) {
    error = GetDisplayName() + " was read only in part: a save would lose what could not be read";
    Report("ERR_0102", GetDisplayName(), error);
    return E_FAIL;
  }
  KVOBaseUnknown* self = static_cast<KVOIProviders*>(this);
  // The file being bound to this very document is the ordinary case of saving again, and passes.
  if (KVOBaseUnknown* bound = KVOSession::GetPtrSession()->FindDocument(FileKey(path));
      bound && bound != self) {
    error = path + ": the file of another open document";
    Report("ERR_0102", GetDisplayName(), error);
    return E_FAIL;
  }
  KVOIDocPersistencyExits_var exits(self);
  // Only the refusal code stops the save. Another failure, or a document without these exits, lets
  // it go on.
  HRESULT check = exits ? exits->BeforeSave(self) : E_FAIL;
  HRESULT hr = KVO_SAVE_REFUSED;
  if (check == KVO_SAVE_REFUSED) {
    error = "the document refuses to be saved";
  } else {
    KVOMfMultiVisuCleaner::CheckAndClean(this);
    // The file says which version saved it; the document keeps the version its file says.
    std::optional<std::string> before = std::exchange(_header.lastSave, std::string(kSaveVersion));
    // The part's rep as it stands, when a viewer shows it; else the stream its file kept.
    std::optional<KVODocumentHeader::CachedStream> cached = KVOPartCachedStream::Make(*this);
    // Noted before the swap, because cached then holds the old stream, which may be absent. The
    // flag says whether there is something to put back if writing fails.
    const bool remade = cached.has_value();
    if (remade) std::swap(_header.cachedStream, cached);
    hr = KVODocumentWriter::WriteFile(*this, path, error);
    if (SUCCEEDED(hr)) {
      // A successful save under another path moves the document there: its name and its key in the
      // session follow.
      SetStorageName(path);
    } else {
      // The writer takes both values from the header, so they had to be changed before writing. A
      // failed save puts back what the document said before.
      _header.lastSave = std::move(before);
      if (remade) _header.cachedStream = std::move(cached);
      Report("ERR_0102", GetDisplayName(), error);
    }
  }
  // Also called after a refused or failed save, so it does not mean that a file was written. The
  // early returns above come before BeforeSave and skip both.
  if (exits) exits->AfterSave(self);
  return hr;
}

KVOBaseUnknown* KVODocument::FindContainer(const char* name) const {
  if (!name || _removing) return nullptr;
  // A cast of a null pointer to its base stays null, so a container not made yet answers null
  // without a test.
  if (!std::strcmp(name, "KVOPrtCont")) return static_cast<KVOIContainer*>(_spec.get());
  if (!std::strcmp(name, "BraskGeom") || !std::strcmp(name, "TVRGeom"))
    return static_cast<KVOIContainer*>(_geometry.get());
  if (!std::strcmp(name, "KVOMFBRP")) return static_cast<KVOIContainer*>(_brep.get());
  if (!std::strcmp(name, "KVOProdCont") && _product) return static_cast<KVOIContainer*>(_product.get());
  if (!std::strcmp(name, "KVOExtViewCont") && _extViews) return static_cast<KVOIContainer*>(_extViews.get());
  // With the part as root this container is hidden by name, even if the document holds one.
  if (!std::strcmp(name, "AppliCont") && _layout != Layout::RootIsPart)
    return static_cast<KVOIContainer*>(_root.get());
  for (const auto& [kept, container] : _inMemory)
    if (kept == name && container) return static_cast<KVOIContainer*>(container.get());
  return nullptr;
}

int KVODocument::GetStorageState(const char* container) const {
  KVOBaseUnknown* found = FindContainer(container);
  // 0 stands for a container the document does not have, 2 for one whose content could not be
  // read, 1 for one kept in memory. One found and in none of these cases also gives 0.
  if (!found) return 0;
  // Containers are compared, not names, because one container may have two: after a failed read of
  // "TVRGeom", asking for "BraskGeom" gives 2 as well.
  for (const std::string& unreadable : _unreadable)
    if (FindContainer(unreadable.c_str()) == found) return 2;
  return IsKeptInMemory(container) ? 1 : 0;
}

KVOBaseUnknown_var KVODocument::GetCompoundContainer() {
  return KVOBaseUnknown_var(KVOICompoundContainer_var(static_cast<KVOIProviders*>(this)).get());
}

void KVODocument::InitContainers() {
  if (_removing) return;
  // A container still unread is left out; ReadUnread initialises it once its content is there.
  for (const char* name : {"KVOPrtCont", "BraskGeom", "KVOMFBRP"})
    if (std::find(_unread.begin(), _unread.end(), name) == _unread.end())
      if (KVOInit_var init = FindContainer(name)) init->Init(0);
}

void KVODocument::KeepUnread(std::vector<std::string> containers, std::string text) {
  // The text is kept along with the names because the containers are later read from it, not from
  // the file, which may have changed since.
  _unread = std::move(containers);
  _unreadText = std::move(text);
}

HRESULT KVODocument::ReadUnread(const std::string& container) {
  auto it = std::find(_unread.begin(), _unread.end(), container);
  // A name that is not waiting is no error, so callers can ask before each lookup without testing
  // first.
  if (_removing || it == _unread.end()) return S_OK;
  // Erased before reading, so that a request for the same container during the read returns at
  // once instead of starting over.
  _unread.erase(it);
  // Read as the document was: its containers' initialisations tell a loaded document by the load mode.
  const int before = KVOStorageManager::GetLoadMode();
  KVOCallOnExit loaded([before] { KVOStorageManager::SetLoadMode(before); });
  KVOStorageManager::SetLoadMode(1);
  std::string problem;
  const bool read = KVODocumentReader::ReadContainer(this, _unreadText, container, problem);
  // After the last container the text is no longer needed. The swap frees its memory, which
  // clear() need not do.
  if (_unread.empty()) std::string().swap(_unreadText);
  // Null for the geometry container, which is not a feature container.
  auto* features = dynamic_cast<KVOSpecContainer*>(FindContainer(container.c_str()));
  if (!read) {
    // From here on Save refuses the document. The features read so far are forgotten so that no
    // part of the container passes for the whole, while the container itself stays and
    // GetStorageState answers 2 for it.
    _partlyRead = true;
    _unreadable.push_back(container);
    if (features)
      for (KVOSpecFeature* f : features->AllFeatures()) features->Forget(f);
    Report("ERR_0101", GetDisplayName(), "container " + container + " cannot be read: " + problem);
    return E_FAIL;
  }
  if (KVOInit_var init = FindContainer(container.c_str())) init->Init(0);
  return S_OK;
}

KVOListValKVOBaseUnknown_var* KVODocument::GiveDocRoots() {
  // A new list at each call, handed to the caller; a closed document gives an empty one, not null.
  auto* roots = new KVOListValKVOBaseUnknown_var;
  if (_removing || !_spec) return roots;
  for (KVOSpecFeature* r : _spec->GetRoots())
    roots->Append(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(r)));
  return roots;
}

HRESULT KVODocument::GetSpecContainer(KVOBaseUnknown_var& container) {
  // S_OK says nothing about the container, here and in the next two methods: it is null when the
  // document lacks it or is closed.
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
  // The document holds the provider until it is destroyed. Nothing is compared, so a provider
  // added twice is listed twice.
  _providers.emplace_back(iid, KVOBaseUnknown_var(provider));
  return S_OK;
}

HRESULT KVODocument::ListProviders(const IID& iid, KVOListValKVOBaseUnknown_var& providers) {
  // Appends in the order of adding and does not empty the list first, so a caller can gather
  // several interfaces in one list.
  for (auto& [id, p] : _providers)
    if (id == iid) providers.Append(p);
  return S_OK;
}

HRESULT KVODocument::GetDocId(KVODocId*& id) {
  // The id carries the same key the session uses, so different paths to one file give one text. A
  // document without a file gets an empty one.
  id = new KVODocId(static_cast<KVOIProviders*>(this), _storageName.empty() ? "" : FileKey(_storageName));
  id->AddRef();  // the caller's reference
  return S_OK;
}

void KVODocument::EditorClosed(KVOBaseUnknown* editor) {
  // The editor is compared first, so that a late notice from an earlier editor does not clear the
  // one now open.
  if (_editor.Get().get() == editor) _editor = nullptr;
}

int KVODocument::HasEditor() const {
  return _editor.Get() ? 1 : 0;
}

HRESULT KVODocument::GetClsIdEditor(IID& iid) const {
  return QueryDicoIIDNameByName("KVOIEditor", iid);
}

HRESULT KVODocument::GetILockBytes(KVOBaseUnknown*& bytes) {
  bytes = nullptr;
  // A new document has no file to give bytes of, and a closed one gives none either; the pointer
  // is null in both cases.
  if (_storageName.empty() || _removing) return E_FAIL;
  bytes = new KVODocLockBytes(_storageName);
  bytes->AddRef();  // the caller's reference
  return S_OK;
}

HRESULT KVODocument::GetDocEnvironment(KVOBaseUnknown*& environment) {
  environment = nullptr;
  if (_storageName.empty() || _removing) return E_FAIL;
  environment = new KVOObject("File");
  environment->AddRef();  // the caller's reference
  return S_OK;
}

HRESULT KVODocument::GetDocumentDescriptor(KVOIStorageProperty*& descriptor) {
  descriptor = new KVODocDescriptor(this);
  descriptor->AddRef();  // the caller's reference
  return S_OK;
}

KVOListValKVOBaseUnknown_var KVODocument::IsPointedBy(int) const {
  // Least form: no document of the stand-in links to another, so none points at this one.
  return {};
}

HRESULT KVODocument::SetDocumentName(const KVOUnicodeString& fileName) {
  if (FAILED(KVODocumentServices::CheckFileName(fileName))) return E_INVALIDARG;
  // A document with a file takes its name from that file, so a name set here would not show. It
  // can be changed until the first save.
  if (!_storageName.empty() || _removing) return E_FAIL;
  _newName = fileName.str();
  return S_OK;
}

HRESULT KVODocument::IsRemovable(unsigned char& removable) const {
  // The answer is given twice, in the argument and as the result, so E_FAIL here means "not
  // removable" and the argument is still set.
  removable = !HasEditor() && IsPointedBy(1).Size() == 0 ? 1 : 0;
  return removable ? S_OK : E_FAIL;
}

HRESULT KVODocument::GetPendingState(int& state) const {
  // Pending means not yet stored, not given up and still open: a new document answers 1, and after
  // a successful save it answers 0.
  state = _storageName.empty() && !_givenUp && !_removing ? 1 : 0;
  return S_OK;
}

HRESULT KVODocument::ResetPendingState(int state) {
  // -1 is the one value accepted. After it GetPendingState answers 0, even though the document
  // still has no file.
  if (state != -1) return E_INVALIDARG;
  _givenUp = true;
  return S_OK;
}
