// The part document's load modes: which containers each mode reads, the change requests with their
// refusals, and what the document's windows show in each mode.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "KVOApplicationFrame.h"
#include "KVODlgNotify.h"
#include "KVODocId.h"
#include "KVODocument.h"
#include "KVODocumentServices.h"
#include "KVOEnv.h"
#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"
#include "KVOFrmNavigGraphicWindow.h"
#include "KVOHandle.h"
#include "KVOI3DGeoVisu.h"
#include "KVOICompoundContainer.h"
#include "KVOIDocumentEdit.h"
#include "KVOIEditor.h"
#include "KVOILoadMode.h"
#include "KVOILoadModeListener.h"
#include "KVOIMfLoadMode.h"
#include "KVOIPrtPart.h"
#include "KVOIUIActivate.h"
#include "KVOMfLoadModeString.h"
#include "KVONavigBox.h"
#include "KVOOmbPerformAfterContainerCreation.h"
#include "KVOPartDoc.h"
#include "KVOPathElement.h"
#include "KVOStorageManager.h"
#include "KVOViewer.h"
#include "KVOVisManager.h"

KVO_TIE(KVOILoadMode, KVOPartDoc)
KVO_TIE(KVOIMfLoadMode, KVOPartDoc)

namespace {
// By number.
constexpr const char* kModeNames[] = {KVOMfLoadModeString::ProdMode, KVOMfLoadModeString::TVRMode,
                                      KVOMfLoadModeString::BRepMode, KVOMfLoadModeString::EditMode,
                                      KVOMfLoadModeString::LightBRepMode};

// Answers null for a number outside 0 to 4 instead of reading past the table; callers must test
// for it before they make a string of the name.
const char* ModeName(int mode) {
  return mode >= 0 && mode <= 4 ? kModeNames[mode] : nullptr;
}

// The containers read with the part's results, in the order they are asked for.
constexpr const char* kLoadedWithAll[] = {
    "TVRGeom",        "KVOMFBRP",   "KVOSeeBodyCont", "KVOBRepModeContainer",
    "KVOExtViewCont", "KVOPVGCont", "KVOStdCont"};

// Read once a process (again once the environment cache was reset, as tests do).
struct Switches {
  unsigned generation = 0;
  bool productReload = false;
  // SwitchToMode also clears this when a notice is answered with Cancel, so the notices stay off
  // until the environment cache's generation changes.
  bool verbose = false;
};

// The answer is a reference to the one static object, not a copy, because SwitchToMode writes to
// it.
Switches& ReadSwitches() {
  static Switches s;
  if (s.generation != KVOGetEnvCacheGeneration()) {
    s.generation = KVOGetEnvCacheGeneration();
    s.productReload = KVOGetEnvOnce("QX_PDM_LoadMode") != nullptr;
    char* value = nullptr;
    // Only the first four characters are compared, so a value beginning with "verb" is enough.
    s.verbose = KVOGetEnvValue("BRepMode", &value) == 0 && value && !std::strncmp(value, "verbose", 4);
    std::free(value);
  }
  return s;
}

// A run of decimal digits at text[at], bounded so that file data cannot overflow it; false when none.
bool ReadNumber(const std::string& text, std::size_t& at, int& number) {
  // A sign is consumed even when no digit follows; the false answered then ends the caller's
  // reading.
  bool negative = at < text.size() && (text[at] == '-' || text[at] == '+') ? text[at++] == '-' : false;
  const std::size_t start = at;
  long long read = 0;
  // Digits past the bound are consumed but no longer added. For "99999999999" the value grows to
  // 9999999999 at the tenth digit, the eleventh is passed over, and the clamp below gives
  // 1000000000, which fits an int. The caller then goes on after the whole run, not in the middle
  // of it.
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
    if (read < 1000000000) read = read * 10 + (text[at] - '0');
  if (at == start) return false;
  if (read > 1000000000) read = 1000000000;
  number = static_cast<int>(negative ? -read : read);
  return true;
}

bool Literal(const std::string& text, std::size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}
}  // namespace

// Turns a last-save text into numbers: trims the ends, erases the three tags wherever they stand,
// then reads numbers separated by '/'. For example "<Version>5/<Release>11/<ServicePack>2" becomes
// "5/11/2" and gives version 5, release 11, service pack 2. "5/11" also works and leaves
// servicePack at its initial value.
KVOPartDoc::SaveVersion KVOPartDoc::ReadSaveVersion(const KVOUnicodeString& given) {
  SaveVersion saved;
  std::string text = given.str();
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  text = first == std::string::npos ? std::string()
                                    : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
  for (const char* tag : {"<Version>", "<Release>", "<ServicePack>"})
    for (std::size_t at; (at = text.find(tag)) != std::string::npos;) text.erase(at, std::strlen(tag));
  // As a scanf reads: each value read stays, the first that cannot be read ends the reading.
  std::size_t at = 0;
  if (ReadNumber(text, at, saved.version) && Literal(text, at, '/') && ReadNumber(text, at, saved.release) &&
      Literal(text, at, '/'))
    ReadNumber(text, at, saved.servicePack);
  // With version 0 the text is tried again from its start as a bare release: "R11" gives release
  // 11 and touches neither version nor servicePack.
  if (saved.version == 0) {
    at = 0;
    if (Literal(text, at, 'R')) ReadNumber(text, at, saved.release);
  }
  return saved;
}

// The version number plays no part. Release 10 with service pack 0 is refused, release 10 with
// service pack 1 is allowed, and from release 11 on the service pack no longer matters.
bool KVOPartDoc::AllowsBRep(const SaveVersion& saved) {
  return saved.release >= 11 || (saved.release == 10 && saved.servicePack > 0);
}

bool KVOPartDoc::ReleaseAllowsBRep() {
  KVOUnicodeString text;
  KVODocument* document = Document();
  KVODocId* id = nullptr;
  if (document && document->GetDocId(id) == S_OK && id) {
    // A failed look-up empties the text, so that a partly written answer is not taken for a save
    // version.
    if (KVODocumentServices::GetDocumentLastSaveVersion(id, text) != S_OK) text = KVOUnicodeString();
    // The id comes with a reference, which is given back only after the version was asked for with
    // it.
    id->Release();
  }
  return AllowsBRep(ReadSaveVersion(text));
}

HRESULT KVOPartDoc::ListSupportedModes(KVOListValKVOUnicodeString& modes) {
  modes.RemoveAll();
  // The edit mode comes first and the product mode last; the numbers are indexes into kModeNames.
  for (int m : {3, 2, 4, 1, 0}) modes.Append(KVOUnicodeString(kModeNames[m]));
  return S_OK;
}

HRESULT KVOPartDoc::GetCurrentMode(KVOUnicodeString& mode) {
  // For a number without a name the caller's text stays untouched.
  const char* name = ModeName(_loadMode);
  if (!name) return E_FAIL;
  mode = KVOUnicodeString(name);
  return S_OK;
}

// Tells whether the current mode reads a container type: S_OK when it does, 1 when the type is
// known but left unread in this mode, E_FAIL for null or an unknown type. Since 1 also passes
// SUCCEEDED, a caller must compare with S_OK.
HRESULT KVOPartDoc::TestContainer(const char* type) {
  if (!type) return E_FAIL;
  if (!std::strcmp(type, "KVOPrtCont")) return _loadMode == 3 ? S_OK : 1;
  if (!std::strcmp(type, "KVOProdCont")) return S_OK;
  if (!std::strcmp(type, "KVOMFBRP")) return _loadMode == 2 || _loadMode == 3 || _loadMode == 4 ? S_OK : 1;
  if (!std::strcmp(type, "TVRGeom")) return _loadMode == 0 ? 1 : S_OK;
  return E_FAIL;
}

HRESULT KVOPartDoc::AddListener(KVOBaseUnknown* listener) {
  if (!listener) return E_FAIL;
  // Listeners are stored and compared by implementation, so one object registered through two of
  // its interfaces is told once.
  KVOBaseUnknown* impl = listener->GetImpl(0);
  if (!_loadModeListeners) _loadModeListeners = new std::vector<KVOBaseUnknown_var>;
  for (const KVOBaseUnknown_var& l : *_loadModeListeners)
    if (l.get() == impl) return S_OK;
  _loadModeListeners->emplace_back(impl);
  return S_OK;
}

HRESULT KVOPartDoc::RemoveListener(KVOBaseUnknown* listener) {
  if (!listener) return E_INVALIDARG;
  if (!_loadModeListeners) return S_OK;
  KVOBaseUnknown* impl = listener->GetImpl(0);
  std::erase_if(*_loadModeListeners, [impl](const KVOBaseUnknown_var& l) { return l.get() == impl; });
  // An emptied list is deleted and the pointer cleared: AddListener takes null as the sign to make
  // a new list, and Tell as the sign that nobody listens.
  if (_loadModeListeners->empty()) {
    delete _loadModeListeners;
    _loadModeListeners = nullptr;
  }
  return E_FAIL;
}

namespace {
// A copy is walked: a listener may add or remove listeners while it is told.
template <class Told>
void Tell(const std::vector<KVOBaseUnknown_var>* list, Told told) {
  if (!list) return;
  const std::vector<KVOBaseUnknown_var> listeners = *list;
  // The copied handles keep each listener alive through the walk, even one removed meanwhile. An
  // object that does not answer KVOILoadModeListener is passed over.
  for (const KVOBaseUnknown_var& l : listeners)
    if (KVOILoadModeListener_var listener{l.get()}) told(listener.get());
}
}  // namespace

void KVOPartDoc::TellChange(const KVOUnicodeString& from, const KVOUnicodeString& to) {
  Tell(_loadModeListeners, [&](KVOILoadModeListener* l) { l->OnModeChange(ExtendedObject(), from, to); });
}

void KVOPartDoc::TellContainer(KVOBaseUnknown* container) {
  Tell(_loadModeListeners, [&](KVOILoadModeListener* l) { l->OnContainer(ExtendedObject(), container); });
}

HRESULT KVOPartDoc::NotifyContainer(KVOBaseUnknown* container) {
  TellContainer(container);
  return S_OK;
}

HRESULT KVOPartDoc::NotifyValues(std::intptr_t first, std::intptr_t second) {
  Tell(_loadModeListeners, [&](KVOILoadModeListener* l) { l->OnValues(ExtendedObject(), first, second); });
  return S_OK;
}

// Changes the mode number and rebinds the windows, but tells no listener: ChangeMode does that
// afterwards, so that listeners find the new state in place. A switch to the mode already set does
// nothing at all.
void KVOPartDoc::SwitchToMode(int mode) {
  if (mode == _loadMode) return;
  // Looked up first: the first look-up sets the mode of a document found in its compound container.
  KVOIPrtContainer_var container = GetPartContainer();
  // Set before the windows are rebound, so that TestContainer already answers for the new mode
  // while RebindWindows asks for the containers.
  _loadMode = mode;
  KVODocument* document = Document();
  const std::string name = document ? document->GetDisplayName() : std::string();
  KVOBaseUnknown_var part;
  if (container) part = KVOBaseUnknown_var(container->GetPart().get());
  std::string text;
  switch (mode) {
    case 3:
      text = "Warning : Switching to Edit Mode on ";
      RebindWindows(container.get(), part.get(), 1, 1);
      break;
    case 2:
    case 4:
      text = "Warning : Switching to BRep Mode on ";
      RebindWindows(container.get(), nullptr, 0, 1);
      break;
    case 1:
      text = "Warning : Switching to TVR Mode (NOT YET IMPL) on ";
      break;
    default:
      text = "Warning : Switching to Product Mode (NOT YET IMPL) on ";
      RebindWindows(container.get(), nullptr, 0, 0);
      break;
  }
  Switches& switches = ReadSwitches();
  // The mode is switched by now. The notice only informs, and its Cancel silences later notices
  // without undoing the switch.
  if (!switches.verbose) return;
  KVOClassHandle<KVODlgNotify> notice(
      new KVODlgNotify(KVOApplicationFrame::GetFrameMainWindow(), "Switch BREP-EDIT", 0x8200000));
  if (notice->DisplayBlocked(KVOUnicodeString(text + name), KVOUnicodeString("load mode")) ==
      KVODlgNotify::AnswerCancel)
    switches.verbose = false;
  notice->RequestDelayedDestruction();
}

// Reads the members the mode needs, then exchanges the part container and the part in the windows
// of this document's editor. With edit set the part is shown, otherwise with loadAll the
// container; where both are set, edit decides. With neither flag no member is read and the roots
// and viewers stay as they are.
void KVOPartDoc::RebindWindows(KVOBaseUnknown* partContainer, KVOBaseUnknown* part, int edit, int loadAll) {
  KVODocument* document = Document();
  if (!document) return;
  KVOICompoundContainer_var compound(document->GetCompoundContainer().get());
  if (!compound) return;
  // Asking the compound container for a member reads it when the mode left it unread.
  if (edit) compound->FindContainer("KVOPrtCont");
  if (loadAll || edit) {
    for (const char* name : kLoadedWithAll) compound->FindContainer(name);
    if (KVOBaseUnknown_var brep = compound->FindContainer("KVOMFBRP"))
      KVOOmbPerformAfterContainerCreation(brep.get());
  }
  KVOFrmLayout* layout = KVOFrmLayout::GetCurrentLayout();
  // Without a layout there is no window to rebind, but the containers above have been read all the
  // same.
  if (!layout) return;
  const int hasEditor = document->HasEditor();
  KVOFrmEditor* editor = nullptr;
  IID editorIID;
  if (hasEditor && document->GetClsIdEditor(editorIID) == S_OK) {
    void* answered = nullptr;
    if (ExtendedObject()->QueryInterface(editorIID, &answered) == S_OK && answered) {
      // The cast from void* relies on the interface asked for by editorIID being a KVOIEditor.
      auto* requested = static_cast<KVOIEditor*>(answered);
      editor = requested->RequestEditor();
      requested->Release();
    }
  }
  // Called without the part for the lighter modes, the part the viewers showed must still be detached,
  // or they would show it beside its container.
  KVOBaseUnknown_var shownPart(part);
  if (!part)
    if (KVOIPrtContainer_var container{partContainer})
      shownPart = KVOBaseUnknown_var(container->GetPart().get());
  KVOFrmEditor* current = KVOFrmEditor::GetCurrentEditor();
  void* command = current ? current->GetCommandSelector() : nullptr;
  // Windows are numbered from 1, hence the inclusive bound.
  for (int i = 1; i <= layout->GetWindowCount(); ++i) {
    auto* window = dynamic_cast<KVOFrmNavigGraphicWindow*>(layout->GetWindow(i));
    // Windows of other editors are left alone. When no editor was obtained above, editor is null
    // and only windows without an editor match.
    if (!window || window->GetEditor() != editor) continue;
    if (KVONavigBox* box = window->GetNavigBox()) {
      if (edit) {
        box->RemoveRoot(partContainer);
        box->AddRoot(part);
      } else if (loadAll) {
        // Roots that are parts go, and others stay, before the container is added.
        for (const KVOBaseUnknown_var& root : box->GetAllRoots())
          if (KVOIPrtPart_var(root.get())) box->RemoveRoot(root.get());
        box->AddRoot(partContainer);
      }
    }
    KVOViewer* viewer = window->GetViewer();
    if (!viewer) continue;
    KVO3DViewpoint* viewpoint = viewer->GetMain3DViewpoint();
    KVOPathElement containerPath(partContainer), partPath(shownPart.get());
    const std::vector<IID> iids{IID_KVOI3DGeoVisu};
    KVOVisManager* vis = KVOVisManager::GetVisManager();
    if (edit) {
      // The container's path leaves the viewpoint before the part's path joins it, so that the two
      // are not attached together; the branch for the lighter modes exchanges them the other way
      // round.
      vis->DetachFrom(&containerPath, viewpoint, iids, 1);
      vis->AttachTo(&partPath, viewpoint, iids, command, 0, 1, 0, 0, 0);
      if (KVOIUIActivate_var activable{part}) activable->UIActivate(partPath);
    } else if (loadAll) {
      vis->DetachFrom(&partPath, viewpoint, iids, 1);
      vis->AttachTo(&containerPath, viewpoint, iids, command, 0, 1, 0, 0, 0);
      if (KVOIUIActivate_var activable{partContainer}) activable->UIActivate(containerPath);
    }
  }
  // Refreshed once, after all windows were rebound.
  if (hasEditor)
    if (KVOIDocumentEdit_var edition{ExtendedObject()}) edition->RefreshPartGraph();
}

// The mode name goes in and out: a refusal answers 1 and writes into requested the mode the caller
// has to reckon with. S_OK means the request was handled, though perhaps with another mode than
// the one asked for, so the caller should read requested again. An unknown name gives E_FAIL.
HRESULT KVOPartDoc::ChangeMode(KVOUnicodeString& requested, unsigned char force) {
  // Taken before any switch, because the listeners are told the old mode after _loadMode has
  // changed.
  const KVOUnicodeString from(ModeName(_loadMode) ? ModeName(_loadMode) : "");
  const std::string& r = requested.str();
  KVODocument* document = Document();
  if (ReadSwitches().productReload && from.str() == KVOMfLoadModeString::ProdMode &&
      r != KVOMfLoadModeString::ProdMode && document) {
    KVOBaseUnknown* bytes = nullptr;
    if (document->GetILockBytes(bytes) == S_OK && bytes) {
      // The bytes serve only as a test that the document has some to be read from, so their
      // reference is given back at once.
      bytes->Release();
      SwitchToMode(3);
      // Read again as a whole, with the containers a lighter mode left unread.
      const int remembered = KVOStorageManager::GetLoadMode();
      // The storage manager's load mode is not this document's own: it is changed for this one
      // opening and put back afterwards, whether or not the document could be opened.
      KVOStorageManager::SetLoadMode(1);
      KVODocId* id = nullptr;
      if (document->GetDocId(id) == S_OK && id) {
        KVODocument* opened = nullptr;
        KVODocumentServices::Open(id, opened, 0);
        if (opened) opened->Release();
        id->Release();
      }
      KVOStorageManager::SetLoadMode(remembered);
    }
  }
  auto partContainer = [this] {
    KVOIPrtContainer_var container = GetPartContainer();
    return KVOIContainer_var(container.get());
  };
  if (r == KVOMfLoadModeString::EditMode) {
    // A document already in the edit mode answers S_OK and its listeners hear nothing.
    if (_loadMode != 3) {
      SwitchToMode(3);
      TellChange(from, requested);
      TellContainer(partContainer().get());
    }
    return S_OK;
  }
  const bool brep = r == KVOMfLoadModeString::BRepMode, light = r == KVOMfLoadModeString::LightBRepMode;
  if (brep || light) {
    // Without force a document does not go from the edit mode to a B-Rep mode, nor from the B-Rep
    // mode to the light one.
    if (!force && (_loadMode == 3 || (light && _loadMode == 2))) {
      requested = KVOUnicodeString(KVOMfLoadModeString::EditMode);
      return 1;
    }
    const bool allowed = ReleaseAllowsBRep();
    KVOBaseUnknown* held = nullptr;
    // Fetched before either switch below, so that listeners can be told of it once the mode has
    // changed. Without such a container they hear of the mode change only.
    GetBRepContainer(held);
    KVOBaseUnknown_var container(held);
    if (held) held->Release();  // the answer's reference, kept by container
    if (allowed) {
      // A plain B-Rep request in mode 2 has nothing to change and tells nobody.
      if (light || _loadMode != 2) {
        SwitchToMode(light ? 4 : 2);
        TellChange(from, requested);
        if (container) TellContainer(container.get());
      }
      return S_OK;
    }
    // A file saved too early for B-Rep goes to the edit mode instead. The name is rewritten before
    // TellChange, so that listeners and caller both learn the mode really set.
    SwitchToMode(3);
    requested = KVOUnicodeString(KVOMfLoadModeString::EditMode);
    TellChange(from, requested);
    TellContainer(partContainer().get());
    if (container) TellContainer(container.get());
    return S_OK;
  }
  if (r == KVOMfLoadModeString::TVRMode) {
    // Without force this mode is reached from the product mode only.
    if (!force && _loadMode != 0) {
      requested = from;
      return 1;
    }
    SwitchToMode(1);
    TellChange(from, requested);
    return S_OK;
  }
  if (r == KVOMfLoadModeString::ProdMode) {
    // The product mode is granted only with force, even to a document that is already in it.
    if (!force) {
      requested = from;
      return 1;
    }
    SwitchToMode(0);
    TellChange(from, requested);
    return S_OK;
  }
  return E_FAIL;
}
