/*
 * Drives a library from a script inside a small interactive frame and checks that nothing the
 * library made outlives it. Load counts the live components before loading, and Unload compares
 * against that count. RunScript opens the frame, fills a script reader with the actions of
 * AddActions, runs the lines and closes the frame again. The actions share the list of open
 * documents, each with a reference and an editor, and find the current one through the frame's
 * current editor. Notice boxes take their answers from a queue that the script fills, and a notice
 * that finds the queue empty fails the line that raised it.
 */
#include "KVOHostSession.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>

#include "KVOActivate.h"
#include "KVOApplicationFrame.h"
#include "KVOBaseUnknown.h"
#include "KVOCCPDropSource.h"
#include "KVOCCPDropTarget.h"
#include "KVOCCP_Actor.h"
#include "KVOCSO.h"
#include "KVOCheckHeader.h"
#include "KVOCmdWorkshop.h"
#include "KVOCommandHeader.h"
#include "KVOCommandHeaderWithCSO.h"
#include "KVOCommandSelector.h"
#include "KVODiaNoEngine.h"
#include "KVODictionary.h"
#include "KVODlgDialog.h"
#include "KVODlgNotify.h"
#include "KVODocument.h"
#include "KVOError.h"
#include "KVOFecAutoSaveCommit.h"
#include "KVOForeignCommand.h"
#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"
#include "KVOFrmNavigGraphicWindow.h"
#include "KVOFrmObjectEditor.h"
#include "KVOGraphNode.h"
#include "KVOGraphicPathElement.h"
#include "KVOHostAcquireActions.h"
#include "KVOHostCCPActions.h"
#include "KVOHostDocumentLog.h"
#include "KVOHostModelActions.h"
#include "KVOHostScript.h"
#include "KVOHostSettingActions.h"
#include "KVOHostUpdateActions.h"
#include "KVOHostWindowWatch.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIDocumentEdit.h"
#include "KVOIEditor.h"
#include "KVOIExecLogEnv.h"
#include "KVOILoadMode.h"
#include "KVOIUnfoldedGeoVisu.h"
#include "KVOInteractiveApplication.h"
#include "KVOLibraryManager.h"
#include "KVOMetaClass.h"
#include "KVOMfModel.h"
#include "KVOMfViewDefs.h"
#include "KVONavigBox.h"
#include "KVOObject.h"
#include "KVOPartBuilder.h"
#include "KVOPickPath.h"
#include "KVOPrint3DRepImage.h"
#include "KVORasterImage.h"
#include "KVORecord.h"
#include "KVORegularFile.h"
#include "KVOSceneGraphDump.h"
#include "KVOSelectionNotification.h"
#include "KVOSession.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"
#include "KVOSubMenuPreconditions.h"
#include "KVOViewer.h"
#include "KVOViewerEvent.h"
#include "KVOVisManager.h"
#include "KVOWarmStart.h"
#include "ORVIXBaseAccess.h"
#include "PrdInitContainerForPrdStructure.h"

// One open document of the session. Adopt fills it and adds it to _documents; Close or CloseFrame
// closes the editor first and then releases the document. The name is what messages call the
// document and can differ from its display name.
struct KVOHostSession::Document {
  std::string name;
  KVODocument* document = nullptr;      // one reference
  KVOClassHandle<KVOFrmEditor> editor;  // its windows are the layout's
  KVOClassHandle<KVOHostDocumentLog> log;
  // What the document names to make UI-active while its first window has not opened yet.
  KVOClassHandle<KVOPathElement> toActivate;
};

namespace {
const char* const kUnfoldedView = "MfUnfoldedView";

// The name under which messages show an object and by which ResolvePath finds it, so a change here
// also changes which paths a script can use. A feature without an alias is shown by type and id:
// type Pad with id 7 gives "Pad#7".
std::string NameOf(KVOBaseUnknown* object) {
  if (!object) return "-";
  if (KVOSpecFeature* f = KVOSpecFeature::From(object)) {
    std::string alias = f->GetAlias().str();
    return alias.empty() ? std::string(f->GetType()) + "#" + std::to_string(f->GetId()) : alias;
  }
  // An automation object is named after the feature behind it, so both show the same text. If
  // there is no such feature, the recursion answers "-".
  if (ORVIXBaseAccess_var automation = object) return NameOf(automation->GetSpecObject().get());
  if (auto* doc = dynamic_cast<KVODocument*>(object->GetImpl(0)))
    return doc->GetStorageName().empty() ? std::string(doc->GetKind()) : doc->GetStorageName();
  return object->GetImpl(0)->IsA();
}

std::string PathText(KVOBaseUnknown* element) {
  // The cast is made on the implementation, since element may be an interface pointer of the path.
  // Anything that is not a path is shown by its own name.
  auto* path = dynamic_cast<KVOPathElement*>(element ? element->GetImpl(0) : nullptr);
  if (!path) return NameOf(element);
  std::string text;
  // Path elements are numbered from 1, and the separator goes before every element but the first.
  for (int i = 1; i <= path->GetSize(); ++i) {
    if (i > 1) text += '/';
    text += NameOf(path->GetElement(i));
  }
  return text;
}

// Where a graphic pick met its leaf, and the normal there: " at (x, y, z) normal (x, y, z)"; empty for
// anything else.
std::string WhereMet(KVOBaseUnknown* element) {
  auto* path = dynamic_cast<KVOGraphicPathElement*>(element ? element->GetImpl(0) : nullptr);
  // A path without an intersection did not come from a pick that met something, so the selection
  // dump adds nothing to it.
  if (!path || !path->GetIntersection()) return std::string();
  auto triple = [](const KVOGraphicElement3f* e) {
    std::ostringstream s;
    // A missing normal prints as (0, 0, 0), so the text keeps the same form either way.
    s << "(" << (e ? e->x : 0.f) << ", " << (e ? e->y : 0.f) << ", " << (e ? e->z : 0.f) << ")";
    return s.str();
  };
  return " at " + triple(path->GetIntersection()) + " normal " + triple(path->GetNormal());
}

std::vector<std::string> SplitPath(const std::string& text) {
  std::vector<std::string> names;
  std::stringstream in(text);
  std::string name;
  while (std::getline(in, name, '/'))
    if (!name.empty()) names.push_back(name);
  return names;
}

// A whole number from first to last, else false.
bool NumberIn(const std::string& word, long first, long last, long& value) {
  char* end = nullptr;
  // strtol stops at the first character that is no digit, so "12px" leaves end at 'p' and is
  // refused. A number too large for a long comes back as the largest or smallest long and then
  // meets the range test. value is written even when the answer is false.
  value = std::strtol(word.c_str(), &end, 10);
  return !word.empty() && end && !*end && value >= first && value <= last;
}

// A result code as the platform writes them: 0x followed by eight hexadecimal digits.
std::string HexCode(HRESULT code) {
  char text[16];
  // The cast to unsigned keeps a failure code, which is negative as an HRESULT, at eight digits:
  // E_NOINTERFACE gives 0x80004002. With "0x" and the final zero that takes 11 of the 16
  // characters.
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(code));
  return text;
}

// What the session collected while a document was read or saved.
void ShowSaveLoadErrors(std::ostream& out) {
  for (const KVOSession::CollectedError& e : KVOSession::GetPtrSession()->TakeSaveLoadErrors()) {
    out << "Save-load error " << e.key;
    // The first mark opens the bracket and later ones add a comma, so marks 3 and 5 print as "
    // (marks 3,5)". Without marks neither bracket is printed.
    for (size_t i = 0; i < e.marks.size(); ++i) out << (i ? "," : " (marks ") << e.marks[i];
    out << (e.marks.empty() ? "" : ")") << ": " << e.text << "\n";
  }
}

// The containers a document's load mode left unread, after a title; nothing when there is none.
void PrintUnread(KVODocument* document, const char* title, std::ostream& out) {
  if (document->GetUnread().empty()) return;
  out << title;
  for (const std::string& c : document->GetUnread()) out << " " << c;
  out << "\n";
}

int AnswerOf(const std::string& word) {
  // The words are compared with the platform's own answer names, case included. 0 means that the
  // word names none of them, which the answer action relies on.
  for (int a :
       {KVODlgNotify::AnswerOK, KVODlgNotify::AnswerCancel, KVODlgNotify::AnswerYes, KVODlgNotify::AnswerNo})
    if (word == KVODlgNotify::AnswerName(a)) return a;
  return 0;
}
}  // namespace

KVOHostSession::KVOHostSession(std::string libraryName) : _library(std::move(libraryName)) {}

// The frame goes first because its documents and editors may be objects of the library, and Unload
// refuses while components are still alive. Each step does nothing when its work is already done,
// so this also serves a session that was closed earlier or never opened.
KVOHostSession::~KVOHostSession() {
  CloseFrame();
  if (_loaded) Unload();
  ReleaseLayout();
}

bool KVOHostSession::Load() {
  // The baseline for both leak counts in Unload, so it must be taken before the session creates
  // anything. Resident components are left out: with 12 alive and 5 of them resident the baseline
  // is 7.
  _liveBefore = KVOBaseUnknown::LiveCount() - KVOLibraryManager::ResidentCount();
  // The frame's one layout is there before the library comes: what the library watches from its load
  // on is on it.
  MakeLayout();
  if (!KVOLibraryManager::Load(_library.c_str())) {
    std::fprintf(stderr, "halvorn: cannot load %s: %s\n", _library.c_str(),
                 KVOLibraryManager::LastError().c_str());
    // The layout made above stays until Unload or the destructor releases it.
    return false;
  }
  _loaded = true;
  std::printf("Loaded %s\n", _library.c_str());
  return true;
}

// Lists the registered classes of one framework and the bindings whose implementing class belongs
// to it. It reads the process-wide tables, so the library's entries appear only while the library
// is loaded.
void KVOHostSession::PrintRegistrations() const {
  const char* framework = "Halvorn";
  std::printf("Classes of framework %s:\n", framework);
  int classes = 0;
  for (KVOMetaClass* meta : KVOMetaClass::AllRegistered()) {
    // The table holds the classes of other frameworks too. The names are C strings, so their text
    // is compared and not their addresses.
    if (std::strcmp(meta->GetFramework(), framework) != 0) continue;
    static const char* kinds[] = {"implementation", "data extension", "code extension", "other extension"};
    // The enum value indexes kinds, so the words must stay in the order of the enum's values; the
    // binding kinds below depend on their enum in the same way.
    std::printf("  %-40s %s", meta->GetName(), kinds[static_cast<int>(meta->GetKind())]);
    for (const std::string& t : meta->GetExtendedTypes()) std::printf(" %s", t.c_str());
    std::printf("\n");
    ++classes;
  }
  std::printf("Bindings:\n");
  int bindings = 0;
  for (const KVOBinding* b : KVODictionary::AllBindings()) {
    // A binding carries only class names, so its framework is found through the implementing
    // class. One whose class is not registered is skipped.
    KVOMetaClass* impl = KVOMetaClass::Find(b->implClass);
    if (!impl || std::strcmp(impl->GetFramework(), framework) != 0) continue;
    static const char* kinds[] = {"tie", "chained tie", "direct"};
    std::printf("  %-40s %-40s %s\n", b->interfaceName, b->implClass, kinds[static_cast<int>(b->kind)]);
    ++bindings;
  }
  std::printf("%d classes, %d bindings\n", classes, bindings);
}

// Counts the components twice: before unloading, to keep the library's code in place while objects
// still need it, and afterwards, to find what survived it. It answers true at once when nothing is
// loaded.
bool KVOHostSession::Unload() {
  // The layout was made after the baseline was taken, so if it were still held it would count as a
  // component left alive.
  ReleaseLayout();
  if (!_loaded) return true;
  // The platform's own process-wide components were there before the library came; the library's
  // load-time objects go with it.
  long alive = KVOBaseUnknown::LiveCount() - KVOLibraryManager::ResidentCount() - _liveBefore;
  if (alive != 0) {
    std::fprintf(stderr, "halvorn: %ld component(s) still alive, %s stays loaded\n", alive, _library.c_str());
    // _loaded stays true here, so a later call, or the destructor, tries again once the remaining
    // components are released.
    return false;
  }
  // Cleared before the unloading starts: if one of the steps below fails, the destructor does not
  // try again.
  _loaded = false;
  // A library built on the system's library goes first.
  if (KVOLibraryManager::IsLoaded(KVOHostAcquireActions::Library) &&
      !KVOLibraryManager::Unload(KVOHostAcquireActions::Library)) {
    std::fprintf(stderr, "halvorn: cannot unload %s: %s\n", KVOHostAcquireActions::Library,
                 KVOLibraryManager::LastError().c_str());
    return false;
  }
  if (!KVOLibraryManager::Unload(_library.c_str())) {
    std::fprintf(stderr, "halvorn: cannot unload %s: %s\n", _library.c_str(),
                 KVOLibraryManager::LastError().c_str());
    return false;
  }
  // Gone with the library: what it made at load time, and everything else it made.
  alive = KVOBaseUnknown::LiveCount() - KVOLibraryManager::ResidentCount() - _liveBefore;
  // The expected difference is zero. With a baseline of 7, a count of 9 after the resident ones
  // are taken off means that two components outlived the library.
  if (alive != 0) {
    std::fprintf(stderr, "halvorn: %ld component(s) outlived %s\n", alive, _library.c_str());
    return false;
  }
  std::printf("Unloaded %s: all components released\n", _library.c_str());
  return true;
}

// Builds what the script's actions work on, in the reverse of the order CloseFrame takes most of
// it down. It must run before any action does, since handlers use _app, _frame, _layout and
// _selector without testing them.
void KVOHostSession::OpenFrame() {
  _app = new KVOInteractiveApplication;
  // The session holds one reference each to the application, the frame and the layout, and
  // CloseFrame gives them back.
  _app->AddRef();
  _frame = new KVOApplicationFrame;
  _frame->AddRef();
  // Does nothing when Load has made the layout already, so the windows go into the very layout the
  // library has been watching.
  MakeLayout();
  _selector = new KVOCommandSelector;
  // The selector also becomes the process-wide default, so commands that ask for the default
  // instance and the session's own calls reach the same one.
  KVOCommandSelector::SetDefaultCommandSelectorInstance(_selector);
  _record = std::make_unique<KVORecord>();
  // The frame's pixmaps that tree nodes may carry as masks.
  for (const char* mask : {"I_MaskToUpdate", "I_MaskInactive", "I_MaskUnresolved", "I_MaskIsolated",
                           "I_MaskQXLInternal", "I_MaskBody", "I_MaskBodyNegative"})
    KVOGraphNode::AddKnownPixmapName(mask);
  // The frame's views, with the names windows show them by.
  KVOMfViewDefs::DeclareView(kUnfoldedView);
  KVOMfViewDefs::DeclareViewCustomisation(MfDefault3DView, "3D View", IID_KVOI3DGeoVisu);
  KVOMfViewDefs::DeclareViewCustomisation(kUnfoldedView, "Unfolded View", IID_KVOIUnfoldedGeoVisu);
  KVOIExecLogEnv::StartLog();
  // Old records are cleared before recording starts, so that "dump dispatches" shows what this
  // session caused and nothing earlier.
  KVOVisManager::GetVisManager()->ClearDispatchRecords();
  KVOVisManager::GetVisManager()->RecordDispatches(true);
  // Notices are answered from what the script queued; one it did not expect gets the box's safe
  // default and fails the script's line.
  KVODlgNotify::SetAnswerProvider([this](const KVODlgNotifyRecord& record) {
    // The provider captures this session, so CloseFrame must take it away before the session goes.
    // Unexpected notices are collected here and reported by the line check that RunScript sets.
    if (_answers.empty()) {
      _unexpected.push_back("\"" + record.title + "\": " + record.text);
      return 0;
    }
    int answer = _answers.front();
    // One notice uses up one answer, oldest first. An answer no notice has taken stays queued for
    // later lines.
    _answers.pop_front();
    return answer;
  });
}

void KVOHostSession::MakeLayout() {
  // Load and OpenFrame both call this; the first call makes the layout and the other keeps it.
  if (_layout) return;
  _layout = new KVOFrmLayout;
  _layout->AddRef();
}

void KVOHostSession::ReleaseLayout() {
  if (!_layout) return;
  _layout->Release();
  // Cleared so that a second release, by Unload or the destructor after CloseFrame, does nothing.
  _layout = nullptr;
}

// Takes the frame down in an order that keeps what is still needed: editors are closed while their
// documents live, and the idle call runs while the documents, the layout, the frame and the
// application still exist. The process-wide tables and records are reset at the end, so a later
// frame starts with none of this one's entries.
void KVOHostSession::CloseFrame() {
  // _app stands for the whole frame: when it is null there is nothing to close. That lets the
  // destructor call this again after RunScript already has.
  if (!_app) return;
  // The watch calls back into this session and writes to the script's output stream, so it is
  // dropped before the editors begin to close.
  _windowWatch = KVOClassHandle<KVOHostWindowWatch>();
  KVODlgNotify::SetAnswerProvider(nullptr);
  for (auto& d : _documents) {
    // The editors are closed in a first pass and the documents released in a later one, with the
    // idle call between them.
    d->editor->Close();
    d->editor = KVOClassHandle<KVOFrmEditor>();
  }
  // The selector is asked to go and not deleted here; the session forgets its pointer at once, so
  // FindDialog must not be used from here on.
  _selector->RequestDelayedDestruction();
  _selector = nullptr;
  // The frame is let go whatever the last idle call throws.
  try {
    _app->RunIdle();
  } catch (...) {
    // The destructor comes through here too, and an exception leaving it would end the process.
    // The error is printed and the rest of the closing goes on.
    std::string error;
    KVODescribeCurrentException(error);
    std::fprintf(stderr, "halvorn: closing the frame: %s\n", error.c_str());
  }
  // Gives back the one reference that Adopt took over for each document.
  for (auto& d : _documents) d->document->Release();
  _documents.clear();
  ReleaseLayout();
  _frame->Release();
  _frame = nullptr;
  _app->Release();
  _app = nullptr;
  // The customisations are withdrawn before the view they belong to, the reverse of how OpenFrame
  // declared them.
  KVOMfViewDefs::WithdrawViewCustomisation(kUnfoldedView);
  KVOMfViewDefs::WithdrawViewCustomisation(MfDefault3DView);
  KVOMfViewDefs::WithdrawView(kUnfoldedView);
  KVOIExecLogEnv::StopLog();
  KVOIExecLogEnv::ClearLog();
  KVODlgNotify::ClearRecords();
  KVOGraphNode::ResetKnownPixmapNames();
  KVOVisManager::GetVisManager()->RecordDispatches(false);
  KVOVisManager::GetVisManager()->ClearDispatchRecords();
  _record.reset();
  _answers.clear();
  _unexpected.clear();
}

// Finds a dialog by name in three places, and the first match wins: the open panels, the dialogs
// under the main window, and the children of the active command. It answers null when none has it.
KVODialog* KVOHostSession::FindDialog(const std::string& name) const {
  if (KVODlgDialog* panel = KVODlgDialog::FindPanel(name)) return panel;
  if (KVODialog* dialog = _frame->GetMainWindow()->FindDialog(name)) return dialog;
  KVOCommand* active = _selector->GetActivatedCommand();
  // A command's child need not be a dialog; the cast turns any other child into null.
  return active ? dynamic_cast<KVODialog*>(active->FindChild(name)) : nullptr;
}

// Closes one document with its editor and makes the most recently opened one that remains current.
// d is destroyed on the way, so a caller must not touch it after this call.
void KVOHostSession::Close(Document* d, std::ostream& out) {
  d->editor->Close();
  d->editor = KVOClassHandle<KVOFrmEditor>();
  // The name is read while the session still holds its reference, because the message is written
  // after the document may be gone.
  std::string name = d->document->GetDisplayName();
  if (name.empty()) name = d->name;  // the sample has no name of its own
  KVODocument::Remove(d->document, 0);
  d->document->Release();
  // This destroys the Document that d points to. The comparison uses the address alone, and
  // nothing below reads through d.
  std::erase_if(_documents, [d](const std::unique_ptr<Document>& e) { return e.get() == d; });
  out << "Closed " << name;
  if (!_documents.empty()) {
    // Adopt appends to the list, so the last entry is the document opened most recently.
    Document* last = _documents.back().get();
    MakeCurrent(last);
    out << "; " << last->name << " is current";
  }
  out << "\n";
}

void KVOHostSession::MakeCurrent(Document* d) {
  // Current() goes by the current editor, so this line is what makes the document current. One
  // without a window still becomes current, and the layout then keeps the window it had.
  KVOFrmEditor::SetCurrentEditor(d->editor.get());
  if (KVOFrmNavigGraphicWindow* w = WindowOf(d)) _layout->SetCurrentWindow(w);
}

// The current window is preferred when it belongs to the document, otherwise its first window is
// taken. If the document has windows 1 and 3, the answer is 3 while 3 is current and 1 while a
// window of another document is. Windows of other kinds are passed over, and a null d gives null.
KVOFrmNavigGraphicWindow* KVOHostSession::WindowOf(Document* d) const {
  if (!d) return nullptr;
  auto* current = dynamic_cast<KVOFrmNavigGraphicWindow*>(_layout->GetCurrentWindow());
  if (current && current->GetEditor() == d->editor.get()) return current;
  for (int i = 1; i <= _layout->GetWindowCount(); ++i) {
    auto* w = dynamic_cast<KVOFrmNavigGraphicWindow*>(_layout->GetWindow(i));
    if (w && w->GetEditor() == d->editor.get()) return w;
  }
  return nullptr;
}

KVOFrmNavigGraphicWindow* KVOHostSession::ShownWindow(Document* d, std::string& error) const {
  KVOFrmNavigGraphicWindow* window = WindowOf(d);
  // A null document and a document without a window get different reasons, so callers may pass
  // Current() unchecked and need no test of their own for d once a window comes back.
  if (!window) error = d ? d->name + " has no window" : "no document is open";
  return window;
}

KVONavigController* KVOHostSession::ShownTree(Document* d, std::string& error) const {
  KVOFrmNavigGraphicWindow* window = ShownWindow(d, error);
  if (!window) return nullptr;
  // The window comes from ShownWindow, so d is known to be set here.
  if (!window->GetNavigBox()) error = d->name + "'s window shows no tree";
  return window->GetNavigBox() ? window->GetNavigBox()->GetController() : nullptr;
}

// The current document is not stored but found from the frame's current editor, so it stays right
// when something other than the session switches editors. The answer is null when that editor
// belongs to none of the session's documents.
KVOHostSession::Document* KVOHostSession::Current() {
  KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor();
  for (auto& d : _documents)
    if (d->editor.get() == editor) return d.get();
  return nullptr;
}

// Turns a text such as Part/Body/Pad into a path: the first name must be the part or a root of the
// products, and each further name a child of the one before, here Body under Part and Pad under
// Body. Names are compared by NameOf. The caller gets a reference of its own and must release it,
// which the callers here do by attaching the result to a handle; null comes with a reason in
// error.
KVOPathElement* KVOHostSession::ResolvePath(const std::string& text, std::string& error) {
  Document* d = Current();
  if (!d) {
    error = "no document is open";
    return nullptr;
  }
  KVOSpecFeature* part = KVOMfModel::PartOfContainer(d->document->GetSpecContainerImpl());
  std::vector<std::string> names = SplitPath(text);
  // From the part, or from a root of the document's products.
  KVOSpecFeature* at = nullptr;
  // The part is tried first, so it wins over a product root of the same name.
  if (part && !names.empty() && NameOf(static_cast<KVOISpecObject*>(part)) == names[0]) at = part;
  if (KVOSpecContainer* products = d->document->GetProductContainerImpl(); products && !at && !names.empty())
    for (KVOSpecFeature* root : products->GetRoots())
      if (NameOf(static_cast<KVOISpecObject*>(root)) == names[0]) at = root;
  if (!at) {
    error = "the path must start at the part '" +
            NameOf(part ? static_cast<KVOISpecObject*>(part) : nullptr) + "' or at a product of the document";
    return nullptr;
  }
  KVOClassHandle<KVOPathElement> path(new KVOPathElement(static_cast<KVOISpecObject*>(at)));
  for (size_t i = 1; i < names.size(); ++i) {
    KVOSpecFeature* next = nullptr;
    // The loop runs through all the children, so among several with the same name the last one is
    // taken.
    for (KVOSpecFeature* c : at->GetChildren())
      if (NameOf(static_cast<KVOISpecObject*>(c)) == names[i]) next = c;
    if (!next) {
      // The reason names the step that failed: a missing Pad in Part/Body/Pad reads "no feature
      // 'Pad' under 'Body'".
      error = "no feature '" + names[i] + "' under '" + names[i - 1] + "'";
      return nullptr;
    }
    at = next;
    path->AddChildElement(static_cast<KVOISpecObject*>(at));
  }
  // The local handle lets go of its reference when the function ends; this extra one keeps the
  // path alive for the caller.
  path->AddRef();  // handed over
  return path.get();
}

// Replaces the whole selection by one path and tells the active command. d must not be null. A
// scene pick passes its own notification, which is sent instead of the plain selection
// notification.
void KVOHostSession::SelectPath(Document* d, KVOPathElement* path, KVONotification* pick) {
  KVOCSO* cso = d->editor->GetCSO();
  // The selection is brought up to date before the command hears of it, so a command that looks at
  // the CSO in its handler finds the new path.
  cso->Empty();
  cso->AddElement(path);
  KVOClassHandle<KVONotification> selection(pick ? nullptr : new KVOSelectionNotification(*path));
  _selector->SendToActiveCommand(pick ? pick : selection.get());
}

// Takes over the caller's reference to document, gives it an editor, opens its first window,
// activates a path in it and adds it to the list. When the document refuses an editor, the
// reference is released here and the answer is false, so the caller must not release it in either
// case.
bool KVOHostSession::Adopt(KVODocument* document, const std::string& name, std::ostream& out,
                           std::string& error) {
  auto d = std::make_unique<Document>();
  d->name = name;
  d->document = document;
  // The document's own editor when it gives one, else the frame's; a document that refuses one stays
  // closed, with its reasons.
  if (KVOIEditor_var editing = static_cast<KVOBaseUnknown*>(document)) {
    d->editor = KVOClassHandle<KVOFrmEditor>(editing->RequestEditor());
    // The refusal comes before the current editor is changed, so the document that was current
    // stays current.
    if (!d->editor) {
      ShowSaveLoadErrors(out);
      error = document->GetDisplayName() + " cannot be edited";
      KVODocument::Remove(document, 0);
      document->Release();
      return false;
    }
  } else {
    // A document without KVOIEditor gets the frame's general editor.
    d->editor = KVOClassHandle<KVOFrmEditor>(new KVOFrmObjectEditor(document));
    // The frame's own drag source and drop target, until an editor of the library brings its own.
    d->editor->SetDropSource(new KVOCCPDropSource(d->editor.get()));
    d->editor->SetDropTarget(new KVOCCPDropTarget(d->editor.get()));
  }
  // Set before the window opens, so that code which asks for the current editor while the window
  // is built gets this document's.
  KVOFrmEditor::SetCurrentEditor(d->editor.get());
  KVOSpecFeature* part = KVOMfModel::PartOfContainer(document->GetSpecContainerImpl());
  KVOBaseUnknown* partObject = part ? static_cast<KVOISpecObject*>(part) : nullptr;
  // The document opens its first window (none while a panel asks for something first) and names the
  // path to activate; else the frame shows the part and activates it.
  KVOIDocumentEdit_var edit = static_cast<KVOBaseUnknown*>(document);
  // The path starts at the document itself; the part is appended below or the document gives a
  // path of its own. The activate action builds its path in the same form.
  KVOPathElement active(document);
  if (edit) {
    // The new entry is not in _documents yet, so ActivateOnFirstWindow finds nothing waiting when
    // this window opens, and the activation is made further down.
    edit->OpenDefaultWindow(d->editor.get());
    ShowSaveLoadErrors(out);  // why it opened none
    active = edit->GetPathToActivate();
  } else {
    IID visuIID = IID_KVOI3DGeoVisu;
    auto* window = new KVOFrmNavigGraphicWindow(name, d->editor.get(), partObject, &visuIID, MfDefault3DView);
    _layout->AddWindow(window);
    _layout->SetCurrentWindow(window);
    // A document without a part is still shown and activated, by a path that holds the document
    // alone.
    if (partObject) active.AddChildElement(partObject);
  }
  d->log = KVOClassHandle<KVOHostDocumentLog>(
      new KVOHostDocumentLog(static_cast<KVOIProviders*>(document), name, out, &NameOf));
  // Activation needs a window. When none has opened, as while a name panel is up, a copy of the
  // path is kept and ActivateOnFirstWindow uses it when the first window comes.
  if (WindowOf(d.get()))
    _frame->ActivateInEditor(d->editor.get(), active);
  else
    d->toActivate = KVOClassHandle<KVOPathElement>(new KVOPathElement(active));
  out << "Opened " << name << " [" << document->GetKind() << "], part " << NameOf(partObject) << "\n";
  _documents.push_back(std::move(d));
  return true;
}

// Asks the library for a report through an exported function found by its name. A result of 0
// means success; otherwise error is left to the library. The document may be null when none is
// open.
bool KVOHostSession::RunReport(const std::string& topic, KVODocument* document,
                               const std::vector<std::string>& args, std::ostream& out, std::string& error) {
  using Run =
      int (*)(const char*, KVODocument*, const std::vector<std::string>*, std::ostream*, std::string*);
  // The symbol carries no type, so Run has to match the exported function's signature exactly; a
  // difference would not show when compiling. It is looked up anew on every call, so no pointer is
  // kept that could outlast the library.
  auto run = reinterpret_cast<Run>(KVOLibraryManager::FindSymbol(_library.c_str(), "KVOHalvornRunReport"));
  if (!run) {
    error = _library + " shows no reports";
    return false;
  }
  return run(topic.c_str(), document, &args, &out, &error) == 0;
}

// The window watch calls this for a window of the layout. If the window's editor belongs to a
// document still waiting for its first activation, that activation is made now and its steps are
// printed. Windows of other documents are ignored.
void KVOHostSession::ActivateOnFirstWindow(KVOFrmWindow* window, std::ostream& out) {
  auto waiting = std::find_if(_documents.begin(), _documents.end(), [window](const auto& d) {
    return d->toActivate && d->editor.get() == window->GetEditor();
  });
  if (waiting == _documents.end()) return;
  Document* d = waiting->get();
  // The path is held in a local handle, since both the activation and the message after it use it.
  const KVOClassHandle<KVOPathElement> path = std::move(d->toActivate);
  _frame->ActivateInEditor(d->editor.get(), *path.get());
  out << "First window of " << d->name << ": activated " << PathText(path.get()) << "\n";
  for (const std::string& step : d->editor->GetActivationRecord()) out << "  " << step << "\n";
}

// Runs a whole script inside a frame of its own and answers the number of lines that failed. The
// library should be loaded first where the script needs it, since this neither loads nor unloads
// it.
int KVOHostSession::RunScript(std::istream& in, std::ostream& out, std::ostream& err) {
  OpenFrame();
  _windowWatch = KVOClassHandle<KVOHostWindowWatch>(new KVOHostWindowWatch(
      _layout, [this, &out](KVOFrmWindow* window) { ActivateOnFirstWindow(window, out); }));
  int failed = 0;
  {
    // The reader lives in an inner block, so its handlers, which capture this session and the
    // stream, are gone before the frame is closed.
    KVOHostScript script(out, err);
    AddActions(script, out);
    script.SetLineCheck([this](std::string& error) {
      if (_unexpected.empty()) return true;
      error = "a notice no answer was queued for got its safe answer:";
      for (const std::string& notice : _unexpected) error += " " + notice;
      // Cleared once reported, so the notice fails the line that raised it and not the ones after
      // it.
      _unexpected.clear();
      return false;
    });
    failed = script.Run(in);
  }
  CloseFrame();
  return failed;
}

// Lists the actions without a library or a frame. AddActions only stores the handlers, and none of
// them is run here, so the members they would use may stay unset.
void KVOHostSession::PrintScriptHelp(std::ostream& out) {
  KVOHostSession session;
  KVOHostScript script(out, out);
  session.AddActions(script, out);
  script.PrintHelp();
}

// Fills the reader with the session's actions. The handlers capture this and out by reference, so
// both must outlive the script. They run between OpenFrame and CloseFrame; each checks for itself
// whether a document is open, since the script can close the last one at any line.
void KVOHostSession::AddActions(KVOHostScript& script, std::ostream& out) {
  using Args = const std::vector<std::string>&;
  script.AddAction(
      "open", "open FILE [MODE]",
      "opens a document file and makes it current; in a load mode, it reads only the containers "
      "of that mode",
      1, 2, [this, &out](Args a, std::string& error) {
        KVODocument* doc = nullptr;
        // The optional MODE goes on as null when it is missing. On failure Open has put its reason
        // in error, and what was collected while reading is shown as well.
        if (FAILED(KVODocument::Open(a[0], &doc, error, a.size() > 1 ? a[1].c_str() : nullptr))) {
          ShowSaveLoadErrors(out);
          return false;
        }
        // Open can answer a document the session already holds. It is then made current instead of
        // getting a second entry, which would lead to two releases and two editors.
        for (auto& d : _documents)
          if (d->document == doc) {
            doc->Release();  // the session holds it already
            MakeCurrent(d.get());
            out << d->name << " is open already and current\n";
            return true;
          }
        // Adopt takes over the reference from Open, on refusal as well.
        if (!Adopt(doc, a[0], out, error)) return false;
        PrintUnread(doc, "  left unread:", out);
        return true;
      });
  script.AddAction(
      "create", "create [sample|views|part|shape|KIND]",
      "builds the sample part (views: with two external views), a new part or shape document as a program "
      "makes one, or as the user's File New makes one (KIND: KVOPart, KVOShape), which opens its name panel "
      "when the settings ask for it",
      0, 1, [this, &out](Args a, std::string& error) {
        // The empty case is handled here, so a[0] can be read without a test in the rest of the
        // handler.
        if (a.empty() || a[0] == "sample" || a[0] == "views") {
          try {
            const bool views = !a.empty() && a[0] == "views";
            KVODocument* sample =
                views ? KVOPartBuilder::BuildSampleWithExternalViews() : KVOPartBuilder::BuildSample();
            // Named as a new part is, so that its product takes the part's number, as a new part's does.
            sample->SetDocumentName("Part1.KVOPart");
            PrdInitContainerForPrdStructure(static_cast<KVOIContainer*>(sample->AddProductContainer()));
            // The sample's reference passes to the session, under the fixed name "sample",
            // whichever of the two builders made it.
            return Adopt(sample, "sample", out, error);
          } catch (const std::exception& e) {
            // Exceptions of other types pass through to RunLine, which describes them and fails
            // the line.
            error = std::string("the sample part cannot be built: ") + e.what();
            return false;
          }
        }
        const bool byProgram = a[0] == "part" || a[0] == "shape";
        // The short words part and shape stand for a document made by a program; a kind written
        // out goes through the frame as File New does. So "create part" and "create KVOPart" make
        // the same kind of document in two different ways.
        std::string kind = a[0] == "part" ? "KVOPart" : a[0] == "shape" ? "KVOShape" : a[0];
        KVODocument* doc = nullptr;
        const HRESULT made =
            byProgram ? KVODocument::New(kind.c_str(), &doc)
                      : _frame->NewDocument(kind.c_str(), KVOApplicationFrame::NewPartCommand, &doc);
        // A call that succeeds without giving a document is treated as a failure as well, since
        // Adopt needs one.
        if (FAILED(made) || !doc) {
          error = "no document kind '" + a[0] + "' (part, shape, or a kind such as KVOPart)";
          return false;
        }
        return Adopt(doc, doc->GetDisplayName(), out, error);
      });
  script.AddAction("select", "select PATH",
                   "selects a feature by its names from the part, as Part/Body/Pad, or a product from a "
                   "product of the document",
                   1, 1, [this, &out](Args a, std::string& error) {
                     Document* d = Current();
                     KVOClassHandle<KVOPathElement> path;
                     // Attach takes over the reference that ResolvePath hands out. ResolvePath
                     // fails when no document is open, so d is set once there is a path.
                     path.Attach(ResolvePath(a[0], error));
                     if (!path) return false;
                     SelectPath(d, path.get());
                     out << "Selected " << PathText(path.get()) << "\n";
                     return true;
                   });
  script.AddAction(
      "pick", "pick tree PATH | pick scene PATH",
      "picks the tree node or what the viewer shows at the names on the way (in the scene Face.N, Edge.N and "
      "Vertex.N name cells), and selects what the pick decodes to",
      2, 2, [this, &out](Args a, std::string& error) {
        Document* d = Current();
        if (!d) {
          error = "no document is open";
          return false;
        }
        std::vector<std::string> names = SplitPath(a[1]);
        KVOClassHandle<KVOPathElement> path;
        // Stays empty for a pick in the tree. SelectPath then sends a plain selection
        // notification, while a pick in the scene sends this click.
        KVOClassHandle<KVOActivate> click;
        if (a[0] == "tree") {
          KVONavigController* c = ShownTree(d, error);
          if (!c) return false;
          // The tree is brought up to date with the model first, so that names of features made
          // since the last build are found. The node pointer is taken after the rebuild for the
          // same reason.
          c->Rebuild();
          KVOGraphNode* node = c->FindNode(names);
          if (!node || FAILED(c->Select(node))) {
            error = "no node of the tree that can be picked at " + a[1];
            return false;
          }
          // What the node stands for in the model is selected, not the node itself; a node that
          // decodes to nothing is caught below.
          path.Attach(c->DecodeSentCommand(node));
        } else if (a[0] == "scene") {
          // A click in the viewer: the active command hears it as one.
          KVOFrmNavigGraphicWindow* window = ShownWindow(d, error);
          if (!window) return false;
          KVOViewer* viewer = window->GetViewer();
          KVOClassHandle<KVOPickPath> pick(new KVOPickPath);
          KVOClassHandle<KVOGraphicPathElement> picked(new KVOGraphicPathElement);
          // Two steps: the names are turned into a pick path through the scene, then the viewer
          // picks along it and fills picked, including where the leaf was met.
          if (FAILED(viewer->PickPathByName(names, *pick.get())) ||
              FAILED(viewer->Pick(*pick.get(), *picked.get()))) {
            error = "nothing the viewer shows is at " + a[1];
            return false;
          }
          // The graphic path is kept as it is and not copied into a plain one, so "dump selection"
          // can still print the point and the normal from it.
          path = KVOClassHandle<KVOPathElement>(picked.get());
          KVOClassHandle<KVOViewerEvent> event(new KVOViewerEvent(viewer, pick.get()));
          click = KVOClassHandle<KVOActivate>(new KVOActivate);
          // The click carries the viewer event, with its pick path, as its data, so the active
          // command can see where the click was made.
          click->SetDataNotification(event.get());
        } else {
          error = "a pick is made in the tree or the scene, not in '" + a[0] + "'";
          return false;
        }
        if (!path) {
          error = "the pick at " + a[1] + " decodes to nothing";
          return false;
        }
        SelectPath(d, path.get(), click.get());
        out << "Picked " << PathText(path.get()) << "\n";
        return true;
      });
  script.AddAction(
      "press", "press HEADER | press DIALOG BUTTON",
      "presses a command header, or a panel button (OK, Cancel, Apply, Preview, Close) or a control", 1, 2,
      [this, &out](Args a, std::string& error) {
        // One word is a command header, two are a dialog and something in it.
        if (a.size() == 1) {
          KVOCommandHeader* header = KVOCommandHeader::GetHeaderFromList(a[0]);
          if (!header) {
            error = "no command header '" + a[0] + "'";
            return false;
          }
          // A check header is toggled by Press and starts no command through this branch, so it
          // has to be tested before StartCommand is tried.
          if (auto* check = dynamic_cast<KVOCheckHeader*>(header)) {
            check->Press();
            out << "Pressed " << a[0] << ": " << (check->IsChecked() ? "checked" : "unchecked") << "\n";
            return true;
          }
          KVOCommand* started = header->StartCommand();
          if (!started) {
            error = header->GetLastError();
            return false;
          }
          out << "Pressed " << a[0] << ": " << started->IsA() << " started";
          // For a foreign command the class started says little, so the library and class it
          // stands for are added.
          if (auto* foreign = dynamic_cast<KVOForeignCommand*>(started))
            out << " for " << foreign->GetLibrary().str() << " " << foreign->GetClassName().str();
          out << "\n";
          return true;
        }
        KVODialog* dialog = FindDialog(a[0]);
        if (!dialog) {
          error = "no dialog '" + a[0] + "'";
          return false;
        }
        auto* panel = dynamic_cast<KVODlgDialog*>(dialog);
        // The panel's own buttons are tried first. A dialog that is no panel, or a panel without
        // such a button, falls through to the controls inside it.
        if (panel && panel->PressButton(a[1]) >= 0) {
          out << "Pressed " << a[0] << " " << a[1] << "\n";
          return true;
        }
        KVODialog* control = dialog->FindDialog(a[1]);
        // A control that exists but refuses the press gets the same message as one that is
        // missing.
        if (!control || FAILED(control->Press())) {
          error = "'" + a[0] + "' has no button '" + a[1] + "' that can be pressed";
          return false;
        }
        out << "Pressed " << a[0] << " " << a[1] << "\n";
        return true;
      });
  script.AddAction("set", "set DIALOG CONTROL VALUE", "sets a control's value as the user would", 3, 3,
                   [this](Args a, std::string& error) {
                     KVODialog* dialog = FindDialog(a[0]);
                     // A missing dialog and a missing control both end in a null control and share
                     // one message, which names both words.
                     KVODialog* control = dialog ? dialog->FindDialog(a[1]) : nullptr;
                     if (!control) {
                       error = "no control '" + a[1] + "' in '" + a[0] + "'";
                       return false;
                     }
                     if (FAILED(control->SetUserValue(a[2]))) {
                       error = "'" + a[1] + "' refuses '" + a[2] + "'";
                       return false;
                     }
                     return true;
                   });
  script.AddAction("answer", "answer OK|Cancel|Yes|No", "queues the answer of the next notice box", 1, 1,
                   [this](Args a, std::string& error) {
                     int answer = AnswerOf(a[0]);
                     if (!answer) {
                       error = "no answer '" + a[0] + "' (OK, Cancel, Yes or No)";
                       return false;
                     }
                     // Answers go in at the back and notices take them from the front, so a script
                     // queues them in the order the boxes will come, before the line that raises
                     // them.
                     _answers.push_back(answer);
                     return true;
                   });
  script.AddAction("idle", "idle [COUNT]", "runs the idle pump once, or COUNT times", 0, 1,
                   [this, &out](Args a, std::string& error) {
                     int count = 1;
                     if (!a.empty()) {
                       char* end = nullptr;
                       long n = std::strtol(a[0].c_str(), &end, 10);
                       // Words such as "5x" leave *end at 'x' and are refused; an empty word gives
                       // 0 and falls below the range. An overflow comes back as the largest long,
                       // which is above it.
                       if (!end || *end || n < 1 || n > 100000) {
                         error = "COUNT must be a number from 1 to 100000";
                         return false;
                       }
                       count = static_cast<int>(n);
                     }
                     int calls = 0;
                     // The pump runs the full COUNT even when a round had nothing to call; the
                     // printed number is the sum over the rounds.
                     for (int i = 0; i < count; ++i) calls += _app->RunIdle();
                     out << "Idle: " << calls << " call(s)\n";
                     return true;
                   });
  script.AddAction("workshop", "workshop [NAME]",
                   "loads a workshop by its late type into the frame, by default the frame's own", 0, 1,
                   [this, &out](Args a, std::string& error) {
                     // Without an argument the frame's general workshop is loaded.
                     const std::string name = a.empty() ? KVOApplicationFrame::GeneralWorkshop : a[0];
                     if (FAILED(_frame->LoadWorkshop(name.c_str()))) {
                       error = "no workshop '" + name + "'";
                       return false;
                     }
                     out << "Workshop " << name << " loaded\n";
                     return true;
                   });
  script.AddAction("workbench", "workbench NAME",
                   "goes to the workbench of a workshop as the user does: the frame loads the workshop and "
                   "asks a transition what to do",
                   1, 1, [this, &out](Args a, std::string& error) {
                     int handled = 0;
                     std::string transition;
                     // handled and transition are filled by the call: whether the transition took
                     // the change over, and what to call it in the message.
                     if (FAILED(_frame->SwitchWorkbench(a[0].c_str(), handled, transition))) {
                       error = "no workshop '" + a[0] + "'";
                       return false;
                     }
                     out << "Workbench " << a[0] << ": " << transition
                         << (handled ? " took the change over" : " left it to the frame") << "\n";
                     return true;
                   });
  script.AddAction(
      "dump",
      "dump "
      "scene|tree|dialogs|journal|selection|notices|starts|dispatches|workshop|windows|activation|uiactive | "
      "dump "
      "menu "
      "TYPE|PATH",
      "prints the scene graph, the tree, the panels shown, the journal, the selection, the notices, the "
      "headers started, the "
      "model events dispatched and the display updates, the workshop loaded, the windows, the steps of "
      "the last activation, the UI-active path, or the contextual sub-menu that a feature of the open "
      "document (by its path from the part) or an object of a late type offers",
      1, 2, [this, &out](Args a, std::string& error) {
        const std::string& what = a[0];
        // A second word is required for menu and refused for the rest: "dump menu" gives true
        // against false and "dump scene x" false against true, and both fail here. An unknown word
        // on its own passes and is refused at the end of the chain.
        if ((what == "menu") != (a.size() == 2)) {
          error = what == "menu" ? "dump menu needs a late type or a path"
                                 : "dump " + what + " takes nothing more";
          return false;
        }
        if (what == "workshop") {
          KVOCmdWorkshop* workshop = _frame->GetWorkshop();
          if (!workshop) {
            error = "no workshop is loaded";
            return false;
          }
          // The headers that depend on the selection are refreshed before printing, since the
          // selection may have changed since they were last updated.
          KVOCommandHeaderWithCSO::RefreshAll();
          out << "Workshop:\n";
          KVOCmdAccess::Dump(workshop, out, 1);
        } else if (what == "menu") {
          // A path of the open document names its feature; any other text a late type.
          KVOClassHandle<KVOPathElement> path;
          std::string notAPath;
          // A path that cannot be resolved is no error here: its reason is dropped and the word is
          // taken as a late type. The same happens when no document is open.
          if (Current()) path.Attach(ResolvePath(a[1], notAPath));
          KVOBaseUnknown_var object(path ? path->GetLeafElement() : new KVOObject(a[1].c_str()));
          KVOCommandHeaderWithCSO::RefreshAll();
          KVOCmdAccess* menu = KVOSubMenuPreconditions::GetOfferedSubMenu(object.get());
          out << "Contextual sub-menu of " << a[1] << (menu ? ":\n" : ": none\n");
          KVOCmdAccess::Dump(menu, out, 1);
        } else if (what == "windows") {
          out << "Windows: " << _layout->GetWindowCount() << "\n";
          for (int i = 1; i <= _layout->GetWindowCount(); ++i) {
            KVOFrmWindow* w = _layout->GetWindow(i);
            // Stays "-" for a window whose editor belongs to none of the session's documents.
            std::string of = "-";
            for (const auto& d : _documents)
              if (d->editor.get() == w->GetEditor()) of = d->name;
            auto* graph = dynamic_cast<KVOFrmGraphAnd3DWindow*>(w);
            out << "  " << i << " \"" << w->GetBaseName().str() << "\" of " << of;
            if (graph)
              out << ", view " << (graph->GetViewName().IsEmpty() ? "-" : graph->GetViewName().str());
            out << (w == _layout->GetCurrentWindow() ? ", current" : "") << "\n";
          }
        } else if (what == "activation") {
          // The steps belong to the last activation in the current document's editor, whether a
          // script line, Adopt or a first window caused it.
          Document* d = Current();
          if (!d) {
            error = "no document is open";
            return false;
          }
          const std::vector<std::string>& steps = d->editor->GetActivationRecord();
          out << "Activation in " << d->name << ": " << steps.size() << " step(s)\n";
          for (const std::string& step : steps) out << "  " << step << "\n";
        } else if (what == "uiactive") {
          Document* d = Current();
          if (!d) {
            error = "no document is open";
            return false;
          }
          KVOPathElement& active = d->editor->GetUIActiveObject();
          out << "UI-active path in " << d->name << ": " << (active.IsEmpty() ? "none" : PathText(&active))
              << "\n";
        } else if (what == "scene") {
          out << KVODumpSceneGraph();
        } else if (what == "tree") {
          Document* d = Current();
          if (!d) {
            error = "no document is open";
            return false;
          }
          KVONavigController* c = ShownTree(d, error);
          if (!c) return false;
          // Rebuilt before printing, as for a pick, so the dump shows the model as it is now.
          c->Rebuild();
          out << "Tree of " << d->name << ":\n" << c->Dump();
        } else if (what == "dialogs") {
          // A panel inside another panel is not listed on its own, so the count is that of the
          // outermost panels shown.
          std::vector<KVODlgDialog*> shown;
          for (KVODlgDialog* panel : KVODlgDialog::GetPanels())
            if (panel->GetVisibility() == KVODialog::Shown &&
                !dynamic_cast<KVODlgDialog*>(panel->GetParent()))
              shown.push_back(panel);
          out << "Dialogs: " << shown.size() << " shown\n";
          for (KVODlgDialog* panel : shown) out << panel->Dump();
        } else if (what == "journal") {
          auto records = KVOIExecLogEnv::Records();
          out << "Journal: " << records.size() << " record(s)\n";
          // Each record, then the names of what it was made on and with.
          for (const KVOExecLogRecord* r : records) {
            out << "  " << r->ToText() << ": " << NameOf(r->GetReceiver().get());
            for (const KVOBaseUnknown_var& argument : r->GetArguments())
              out << ", " << NameOf(argument.get());
            out << "\n";
          }
        } else if (what == "selection") {
          Document* d = Current();
          // With no document open this prints an empty selection and the line succeeds, unlike the
          // tree or activation dumps.
          KVOCSO* cso = d ? d->editor->GetCSO() : nullptr;
          out << "Selection: " << (cso ? cso->GetSize() : 0) << " element(s)\n";
          for (int i = 1; cso && i <= cso->GetSize(); ++i)
            out << "  " << PathText(cso->GetElement(i)) << WhereMet(cso->GetElement(i)) << "\n";
        } else if (what == "dispatches") {
          const auto& records = KVOVisManager::GetVisManager()->GetDispatchRecords();
          out << "Dispatches: " << records.size() << ", display updates: " << _app->GetDisplayCount() << "\n";
          for (const auto& r : records)
            out << "  " << r.notification << " on " << r.object << (r.arguments.empty() ? "" : ": ")
                << r.arguments << "\n";
        } else if (what == "starts") {
          // What the headers started, with the argument each start passed, and the commits the frame's
          // automatic save was told of.
          const auto& starts = KVOCommandHeader::GetStartRecords();
          out << "Starts: " << starts.size() << ", automatic saves: " << KVOFecAutoSaveCommitCount() << "\n";
          for (const KVOCommandHeader::StartRecord& r : starts)
            out << "  " << r.header << " \"" << r.argument << "\" " << (r.started ? "started" : "refused")
                << "\n";
        } else if (what == "notices") {
          out << "Notices: " << KVODlgNotify::GetRecords().size() << "\n";
          // std::dec puts the stream back after the style is printed in hexadecimal. The setting
          // stays with the stream, so without it the counts and sizes of later lines would also
          // come out in hexadecimal.
          for (const KVODlgNotifyRecord& r : KVODlgNotify::GetRecords())
            out << "  " << r.name << " style=0x" << std::hex << r.style << std::dec << " title=\"" << r.title
                << "\" text=\"" << r.text << "\" answer=" << KVODlgNotify::AnswerName(r.answer) << "\n";
        } else {
          error = "nothing called '" + what + "' to dump";
          return false;
        }
        return true;
      });
  script.AddAction("report", "report [TOPIC [ARGS...]]",
                   "asks the library to show a topic of the current document; alone, lists the topics", 0, 8,
                   [this, &out](Args a, std::string& error) {
                     Document* d = Current();
                     // With a topic, the words after it are passed on as the report's own
                     // arguments, and a missing document goes on as null, so a topic that needs
                     // none still works.
                     if (!a.empty())
                       return RunReport(a[0], d ? d->document : nullptr,
                                        std::vector<std::string>(a.begin() + 1, a.end()), out, error);
                     using List = int (*)(std::ostream*, std::string*);
                     // List must match the exported function's signature exactly, as in RunReport.
                     auto list = reinterpret_cast<List>(
                         KVOLibraryManager::FindSymbol(_library.c_str(), "KVOHalvornListReports"));
                     if (!list) {
                       error = _library + " shows no reports";
                       return false;
                     }
                     out << "Reports:\n";
                     return list(&out, &error) == 0;
                   });
  // The update actions are given a function and not a document, because the current document
  // changes while the script runs. Null means that none is open.
  KVOHostUpdateActions::Add(script, out, [this]() -> KVODocument* {
    Document* d = Current();
    return d ? d->document : nullptr;
  });
  // The same applies to the editor here. The resolver passes on the reference from ResolvePath,
  // which its receiver has to take over.
  KVOHostCCPActions::Add(
      script, out,
      [this]() -> KVOFrmEditor* {
        Document* d = Current();
        return d ? d->editor.get() : nullptr;
      },
      [this](const std::string& names, std::string& error) { return ResolvePath(names, error); }, &PathText);
  KVOHostModelActions::Add(
      script, out, [this](const std::string& names, std::string& error) { return ResolvePath(names, error); },
      &PathText);
  KVOHostSettingActions::Add(script, out);
  KVOHostAcquireActions::Add(script, out);
  script.AddAction("save", "save [FILE]",
                   "saves the current document to its file, or to FILE, which becomes its file", 0, 1,
                   [this, &out](Args a, std::string& error) {
                     Document* d = Current();
                     if (!d) {
                       error = "no document is open";
                       return false;
                     }
                     // Without FILE the document goes back to where it was stored. A document that
                     // was never saved has an empty storage name and needs FILE.
                     std::string file = a.empty() ? d->document->GetStorageName() : a[0];
                     if (file.empty()) {
                       error = d->document->GetDisplayName() + " has no file yet: save FILE";
                       return false;
                     }
                     HRESULT hr = d->document->Save(file, error);
                     // Shown before the result is tested, since a save that succeeds can also have
                     // collected errors.
                     ShowSaveLoadErrors(out);
                     if (FAILED(hr)) return false;
                     out << "Saved " << d->name << " to " << file << "\n";
                     return true;
                   });
  script.AddAction(
      "close", "close [window [TITLE]]",
      "closes the current document with its windows and its editor, or only the current window, or the "
      "window titled TITLE (the last window of a document closes the document)",
      0, 2, [this, &out](Args a, std::string& error) {
        Document* d = Current();
        if (!d) {
          error = "no document is open";
          return false;
        }
        if (a.empty()) {
          Close(d, out);
          return true;
        }
        if (a[0] != "window") {
          error = "close closes the current document, or its window: not '" + a[0] + "'";
          return false;
        }
        // "close window" takes the current window, whatever document it belongs to. With a title
        // the loop looks for it and stops at the first match.
        KVOFrmWindow* window = a.size() == 1 ? _layout->GetCurrentWindow() : nullptr;
        for (int i = 1; !window && i <= _layout->GetWindowCount(); ++i)
          if (_layout->GetWindow(i)->GetBaseName().str() == a[1]) window = _layout->GetWindow(i);
        if (!window) {
          error = a.size() == 1 ? "no window is open" : "no window titled \"" + a[1] + "\"";
          return false;
        }
        // The window's own document, which its last window closes.
        for (auto& e : _documents)
          if (e->editor.get() == window->GetEditor()) d = e.get();
        // The title is copied before the window is closed, because the pointer must not be used
        // after that.
        const std::string title = window->GetBaseName().str();
        _layout->CloseWindow(window);
        out << "Closed window \"" << title << "\"";
        // WindowOf finds nothing once the last window is gone, and the document then closes as a
        // plain "close" would close it. Close destroys d, so the name is printed first.
        if (!WindowOf(d)) {
          out << ", the last of " << d->name << "\n";
          Close(d, out);
          return true;
        }
        out << "; " << _layout->GetWindowCount() << " window(s) left, \""
            << _layout->GetCurrentWindow()->GetBaseName().str() << "\" is current\n";
        return true;
      });
  script.AddAction(
      "recover", "recover",
      "keeps what rebuilds each open document, closes them all as a crash loses them, then rebuilds them, "
      "hands each the init context it gave back and asks each to restore itself, as a warm start does",
      0, 0, [this, &out](Args, std::string& error) {
        if (_documents.empty()) {
          error = "no document is open";
          return false;
        }
        KVOWarmStart warm;
        std::vector<std::string> names;
        for (auto& d : _documents) {
          // Every document is kept before the first one is closed, so a failure here leaves the
          // session with its documents still open.
          if (FAILED(warm.Keep(d->document, error))) return false;
          // The names are copied because closing destroys the entries that hold them. They stand
          // in the order of Keep, and names[i] is used for rebuilt[i] below.
          names.push_back(d->name);
        }
        while (!_documents.empty()) Close(_documents.front().get(), out);
        std::vector<KVOWarmStart::Rebuilt> rebuilt = warm.Rebuild();
        std::vector<KVODocument*> adopted;
        std::vector<std::string> adoptedNames;
        bool all = true;
        for (size_t i = 0; i < rebuilt.size(); ++i) {
          const KVOWarmStart::Rebuilt& r = rebuilt[i];
          if (!r.document) {
            out << names[i] << " cannot be rebuilt: " << r.error << "\n";
            all = false;
            continue;
          }
          // Rebuilt keeps a reference of its own, and Adopt takes one over even when it refuses;
          // without this the document would be released once too often.
          r.document->AddRef();  // the session's, which Adopt takes over
          std::string refused;
          if (!Adopt(r.document.get(), names[i], out, refused)) {
            out << names[i] << " rebuilt but refused: " << refused << "\n";
            all = false;
            // One document that fails does not stop the others. The line as a whole still fails at
            // the end.
            continue;
          }
          out << "Rebuilt " << names[i] << ": ";
          if (r.contextHandedBack)
            out << "init context \"" << r.context.str() << "\" handed back, answer "
                << HexCode(r.contextAnswer);
          else
            out << "no init context";
          out << "\n";
          // adopted and adoptedNames grow together, so an index into the restore answers also
          // finds the name. The index i of rebuilt would be off after a failure: if the first of
          // three fails, adoptedNames[0] is names[1].
          adopted.push_back(r.document.get());
          adoptedNames.push_back(names[i]);
        }
        std::vector<std::string> problems;
        // Restoring starts after the last document has been adopted, so documents have their
        // editors again by the time they restore themselves.
        std::vector<HRESULT> answers = KVOWarmStart::Restore(adopted, problems);
        for (size_t i = 0; i < answers.size(); ++i) {
          out << "Restore of " << adoptedNames[i] << ": ";
          // E_NOINTERFACE marks a document that offers no restore, which is reported but does not
          // fail the line.
          if (answers[i] == E_NOINTERFACE)
            out << "it does not restore itself";
          else
            out << "answer " << HexCode(answers[i]) << (problems[i].empty() ? "" : " (" + problems[i] + ")");
          out << "\n";
        }
        ShowSaveLoadErrors(out);
        if (!all) error = "not every document could be rebuilt";
        return all;
      });
  script.AddAction("window", "window VIEW",
                   "opens a window on the current document's part for a view (MfDefault3DView, "
                   "MfUnfoldedView), titled with the view's display name, and makes it current",
                   1, 1, [this, &out](Args a, std::string& error) {
                     Document* d = Current();
                     // The new window shows the same object as the one already shown, so the
                     // document must have a window. A null d is refused in here too.
                     KVOFrmNavigGraphicWindow* shown = ShownWindow(d, error);
                     if (!shown) return false;
                     KVOUnicodeString display;
                     IID visuIID = IID_KVOI3DGeoVisu;
                     // Fills both the title's display name and the interface that draws the view;
                     // the value given to visuIID above is just a start. A declared view without a
                     // customisation is refused.
                     if (FAILED(KVOMfViewDefs::GetViewCustomisation(a[0], display, visuIID))) {
                       error = "no view '" + a[0] + "' with a display name and a visualisation";
                       return false;
                     }
                     auto* window = new KVOFrmNavigGraphicWindow(d->name, d->editor.get(),
                                                                 shown->GetShownObject(), &visuIID, a[0]);
                     // For the sample and MfUnfoldedView this gives "sample : Unfolded View", the
                     // title that "close window" then asks for.
                     window->SetBaseName(d->name + " : " + display.str());
                     _layout->AddWindow(window);
                     _layout->SetCurrentWindow(window);
                     out << "Window \"" << window->GetBaseName().str() << "\" on " << a[0] << ": "
                         << _layout->GetWindowCount() << " window(s), this one current\n";
                     return true;
                   });
  script.AddAction(
      "view", "view VIEW [TOOL]",
      "shows a further view of a tool of the current document (by default its main body) in a window of "
      "its own, as a workbench with a view of its own does: VIEW is a view's name, or Unfolded for "
      "MfUnfoldedView",
      1, 2, [this, &out](Args a, std::string& error) {
        Document* d = Current();
        if (!d) {
          error = "no document is open";
          return false;
        }
        std::vector<std::string> args(a.begin(), a.end());
        int number = 0;
        // The word is tried as given first and then with Mf before and View after it: "Unfolded"
        // is no view, "MfUnfoldedView" is one, so the latter is passed on. A word that fails both
        // ways goes to the report unchanged.
        if (FAILED(KVOMfViewDefs::GetViewNumber(args[0], &number)) &&
            SUCCEEDED(KVOMfViewDefs::GetViewNumber("Mf" + args[0] + "View", &number)))
          args[0] = "Mf" + args[0] + "View";
        return RunReport("view", d->document, args, out, error);
      });
  script.AddAction("activate", "activate PATH",
                   "makes a feature of the current document UI-active by its names from the part, as "
                   "Part/Body, and prints the steps of the activation",
                   1, 1, [this, &out](Args a, std::string& error) {
                     Document* d = Current();
                     KVOClassHandle<KVOPathElement> path;
                     path.Attach(ResolvePath(a[0], error));
                     if (!path) return false;
                     // ResolvePath starts at the part or a product, while an activation path
                     // begins with the document as in Adopt; Part/Body becomes document, Part,
                     // Body.
                     path->AddFatherElement(d->document);
                     if (FAILED(_frame->ActivateInEditor(d->editor.get(), *path.get()))) {
                       error = "the activation of " + a[0] + " was refused";
                       // The steps taken up to the refusal are added to the reason, since they
                       // show how far the activation came.
                       for (const std::string& step : d->editor->GetActivationRecord()) error += "; " + step;
                       return false;
                     }
                     out << "Activated " << a[0] << " in " << d->name << ":\n";
                     for (const std::string& step : d->editor->GetActivationRecord())
                       out << "  " << step << "\n";
                     return true;
                   });
  script.AddAction(
      "delete", "delete [PATH]",
      "deletes the feature at PATH, or what is selected, with everything under it, as an undoable step, when "
      "the rules of what it deletes allow it",
      0, 1, [this, &out](Args a, std::string& error) {
        Document* d = Current();
        if (!d) {
          error = "no document is open";
          return false;
        }
        KVOListValKVOBaseUnknown_var chosen;
        std::string what = "the selection";
        if (!a.empty()) {
          KVOClassHandle<KVOPathElement> path;
          path.Attach(ResolvePath(a[0], error));
          if (!path) return false;
          // A path of one element is the part or a root product itself, so at least two are
          // needed: Part/Body has two and passes.
          if (path->GetSize() < 2) {
            error = "the part itself cannot be deleted";
            return false;
          }
          chosen.Append(KVOBaseUnknown_var(path.get()));
          what = a[0];
        } else {
          // Without PATH the selection is copied into a list first, so the deletion works on a
          // list of its own while the selection may change under it.
          KVOCSO* selection = d->editor->GetCSO();
          for (int i = 1; i <= selection->GetSize(); ++i)
            chosen.Append(KVOBaseUnknown_var(selection->GetElement(i)));
        }
        KVOUnicodeString refusal;
        int removed = 0;
        if (FAILED(KVOCCP_Actor::Delete(chosen, &refusal, &removed))) {
          error = what + " cannot be deleted" + (refusal.str().empty() ? "" : ": " + refusal.str());
          return false;
        }
        out << "Deleted " << what << " (" << removed << " feature(s))\n";
        return true;
      });
  // One handler serves both actions. undo is captured by value because the handler runs long after
  // this loop has ended.
  for (bool undo : {true, false})
    script.AddAction(undo ? "undo" : "redo", undo ? "undo" : "redo",
                     undo ? "undoes the last step of the current editor" : "redoes the last step undone", 0,
                     0, [this, &out, undo](Args, std::string& error) {
                       Document* d = Current();
                       // A null engine covers both a missing document and an editor without one,
                       // so d is set wherever it is read below.
                       KVODiaNoEngine* engine = d ? d->editor->GetNoEngine() : nullptr;
                       if (!engine) {
                         error = "no document is open";
                         return false;
                       }
                       if (FAILED(undo ? engine->Undo() : engine->Redo())) {
                         error = (undo ? "nothing to undo in " : "nothing to redo in ") + d->name;
                         return false;
                       }
                       out << (undo ? "Undone" : "Redone") << " in " << d->name << ": "
                           << engine->GetUndoCount() << " step(s) to undo, " << engine->GetRedoCount()
                           << " to redo\n";
                       return true;
                     });
  script.AddAction(
      "loadmode", "loadmode [MODE [force]]",
      "shows the load mode of the current document, or switches it (EditMode, BRepMode, "
      "LightBRepMode, TVRMode, ProdMode), with force past what the document refuses, and reads the "
      "containers the mode needs",
      0, 2, [this, &out](Args a, std::string& error) {
        Document* d = Current();
        if (!d) {
          error = "no document is open";
          return false;
        }
        KVOILoadMode_var mode(static_cast<KVOIProviders*>(d->document));
        KVOUnicodeString before;
        if (!mode || FAILED(mode->GetCurrentMode(before))) {
          error = d->name + " has no load mode";
          return false;
        }
        if (a.empty()) {
          out << "Load mode of " << d->name << ": " << before.str() << "\n";
          return true;
        }
        if (a.size() == 2 && a[1] != "force") {
          error = "the second word must be force, not '" + a[1] + "'";
          return false;
        }
        // A copy and not a reference, because the switch reads containers and changes the
        // document's own list; the difference between the two is printed at the end.
        const std::vector<std::string> unread = d->document->GetUnread();
        KVOUnicodeString asked(a[0]);
        HRESULT hr = mode->ChangeMode(asked, a.size() == 2 ? 1 : 0);
        ShowSaveLoadErrors(out);
        // A refusal comes back as 1, which is a success code, so FAILED alone would let it through
        // as a completed switch.
        if (FAILED(hr) || hr == 1) {
          error = (FAILED(hr) ? "no load mode '" + a[0] + "'" : "the switch to " + a[0] + " is refused") +
                  "; " + d->name + " stays in " + (FAILED(hr) ? before.str() : asked.str());
          return false;
        }
        KVOUnicodeString after;
        mode->GetCurrentMode(after);
        out << "Load mode of " << d->name << ": " << before.str() << " -> " << after.str() << "\n";
        std::string read;
        // What was unread before and is not any more has been read by the switch: with A and B
        // before and B after, this prints A.
        for (const std::string& c : unread)
          if (std::find(d->document->GetUnread().begin(), d->document->GetUnread().end(), c) ==
              d->document->GetUnread().end())
            read += " " + c;
        if (!read.empty()) out << "  read:" << read << "\n";
        return true;
      });
  script.AddAction(
      "render", "render W H FILE",
      "renders the current document's image as its document edit draws it, else the current window's 3D "
      "view, W by H pixels, to a PPM image",
      3, 3, [this, &out](Args a, std::string& error) {
        Document* d = Current();
        if (!d) {
          error = "no document is open";
          return false;
        }
        long w = 0, h = 0;
        if (!NumberIn(a[0], 1, KVOPrint3DRepImage::kMaxSide, w) ||
            !NumberIn(a[1], 1, KVOPrint3DRepImage::kMaxSide, h)) {
          error = "W and H must be numbers from 1 to " + std::to_string(KVOPrint3DRepImage::kMaxSide);
          return false;
        }
        KVOClassHandle<KVORasterImage> rendered;
        // The document draws its own image when it can, else the frame what the window shows.
        if (KVOIDocumentEdit_var edit = static_cast<KVOBaseUnknown*>(d->document)) {
          rendered.Attach(
              edit->RenderImage(KVOPrint3DRepImage::RGB24, static_cast<int>(w), static_cast<int>(h)));
        } else {
          KVOFrmNavigGraphicWindow* window = ShownWindow(d, error);
          if (!window) return false;
          // The image is made from the root of what the viewer shows, at the requested size and
          // not the window's.
          KVOClassHandle<KVOPrint3DRepImage> image(new KVOPrint3DRepImage(
              window->GetViewer()->GetRootRep(), static_cast<int>(w), static_cast<int>(h)));
          rendered.Attach(image->RenderFormat(KVOPrint3DRepImage::RGB24, 0.0));
        }
        // Catches both ways of drawing, since either can leave the handle empty; nothing has been
        // written to the file by then.
        if (!rendered) {
          error = "the view cannot be rendered";
          return false;
        }
        if (!KVORegularFile::Replace(a[2], rendered->ToPPM(), error)) {
          // Replace has put its reason in error, and the file name is set in front of it.
          error = a[2] + ": " + error;
          return false;
        }
        out << "Rendered " << d->name << " at " << w << "x" << h << " to " << a[2] << ": "
            << rendered->CountDrawnPixels() << " pixel(s) drawn\n";
        return true;
      });
}
