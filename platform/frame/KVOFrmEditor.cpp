/*
 * Keeps the state of one open document: its selection sets, UI-active object, command sets and
 * drag partners. SetUIActiveObject does the central work: it settles the path, lets the old object
 * go before the new one takes over, then notifies the listeners. Close goes through it with an
 * empty path, so that the active object is let go before the windows are closed. The current
 * editor and the list of live ones are plain pointers shared by all instances, which is why the
 * destructor takes the editor out of both.
 */
#include "KVOFrmEditor.h"

#include <algorithm>

#include "KVOCCPDropSource.h"
#include "KVOCSO.h"
#include "KVOCallOnExit.h"
#include "KVOCommandHeader.h"
#include "KVOCommandSelector.h"
#include "KVODiaNoEngine.h"
#include "KVODocument.h"
#include "KVOFrmDropTarget.h"
#include "KVOFrmEditorNotification.h"
#include "KVOFrmLayout.h"
#include "KVOFrmSelectionSetNotification.h"
#include "KVOFrmWindow.h"
#include "KVOHSO.h"
#include "KVOISO.h"
#include "KVOIUIActivate.h"
#include "KVOInPlaceSite.h"
#include "KVOPSO.h"
#include "KVOSpecFeature.h"

KVO_IMPLEMENT_CLASS(KVOFrmEditor, Implementation, KVOBaseUnknown)

namespace {
KVOFrmEditor*& Current() {
  static KVOFrmEditor* current = nullptr;
  return current;
}
// Every editor alive, for the look-up by document.
std::vector<KVOFrmEditor*>& Editors() {
  static std::vector<KVOFrmEditor*> editors;
  return editors;
}

// How the activation record names an object: a feature by its alias, else by its type; anything else
// by its class.
std::string NameOf(KVOBaseUnknown* object) {
  if (!object) return "-";
  if (KVOSpecFeature* f = KVOSpecFeature::From(object)) {
    std::string alias = f->GetAlias().str();
    return alias.empty() ? f->GetType() : alias;
  }
  return object->GetImpl(0)->IsA();
}

// The element nearest the leaf that can be UI-active, or null.
KVOBaseUnknown* ActivableOf(const KVOPathElement& path) {
  // Elements count from 1 and the leaf is last, so a path of 3 is tried as 3, 2, 1. The handle is
  // null for an element without the interface.
  for (int i = path.GetSize(); i >= 1; --i)
    if (KVOIUIActivate_var activable = path.GetElement(i)) return path.GetElement(i);
  return nullptr;
}

// The events the object's activation listens to on the layout and on the editor, as "EVENT on WHERE".
std::vector<std::string> ListenedEvents(KVOBaseUnknown* element, KVOFrmEditor* editor) {
  std::vector<std::string> events;
  KVOIUIActivate_var activable(element);
  auto* subscriber = KVOImplAs<KVOEventSubscriber>(activable.get());
  // An activation object that is no event subscriber cannot listen to anything, so its list is
  // empty.
  if (!subscriber) return events;
  KVOFrmLayout* layout = KVOFrmLayout::GetCurrentLayout();
  // The layout may be null, hence the test in the loop. An entry reads, for instance,
  // "UIACTIVEOBJECT_CHANGED on layout".
  for (auto [publisher, where] :
       {std::pair<KVOBaseUnknown*, const char*>{layout, "layout"}, {editor, "editor"}})
    if (publisher)
      for (const std::string& e : GetDefaultCallbackManager(publisher)->ListEvents(subscriber))
        events.push_back(e + " on " + where);
  return events;
}

// Gives "A, B" for A and B, and "nothing" for an empty list, so that the recorded step still reads
// as a sentence.
std::string Joined(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
  return text.empty() ? "nothing" : text;
}
}  // namespace

KVOFrmEditor::KVOFrmEditor(KVOBaseUnknown* document)
    : _document(document),
      _cso(new KVOCSO),
      _hso(new KVOHSO),
      _pso(new KVOPSO),
      _iso(new KVOISO),
      _furtive(new KVOISO),
      _background(new KVOISO),
      _engine(new KVODiaNoEngine) {
  if (document) _activePath.AddChildElement(document);
  _engine->FollowDocument(document);
  // The document's editor test answers while this editor is open.
  if (auto* edited = KVOImplAs<KVODocument>(document, 0)) edited->SetEditor(this);
  Editors().push_back(this);
}

KVOFrmEditor::~KVOFrmEditor() {
  if (Current() == this) Current() = nullptr;
  // Taken out before the sets are emptied, so a listener that looks up the document's editor no
  // longer finds this one.
  std::erase(Editors(), this);
  // Emptied first: listeners of the sets may still ask the editor for its other sets.
  for (KVOSO* set : {static_cast<KVOSO*>(_cso.get()), static_cast<KVOSO*>(_hso.get()),
                     static_cast<KVOSO*>(_pso.get()), static_cast<KVOSO*>(_iso.get()),
                     static_cast<KVOSO*>(_furtive.get()), static_cast<KVOSO*>(_background.get())})
    set->Empty(0);
}

KVOFrmEditor* KVOFrmEditor::GetCurrentEditor() {
  return Current();
}

void KVOFrmEditor::SetCurrentEditor(KVOFrmEditor* editor) {
  Current() = editor;
}

KVOCallbackEvent KVOFrmEditor::EDITOR_CLOSE_ENDED() {
  return "EDITOR_CLOSE_ENDED";
}
KVOCallbackEvent KVOFrmEditor::UIACTIVEOBJECT_CHANGED() {
  return "UIACTIVEOBJECT_CHANGED";
}
KVOCallbackEvent KVOFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED() {
  return "UIACTIVEOBJECT_CHANGECOMPLETED";
}
KVOCallbackEvent KVOFrmEditor::SELECTIONSET_ACTIVATED() {
  return "SELECTIONSET_ACTIVATED";
}
KVOCallbackEvent KVOFrmEditor::KVOFRM_CURRENT_COMMAND_END() {
  return "KVOFRM_CURRENT_COMMAND_END";
}

KVOFrmEditor* KVOFrmEditor::GetEditorOfDocument(KVOBaseUnknown* document) {
  if (!document) return nullptr;
  // Implementations are compared rather than pointers, since different interface pointers can lead
  // to one object. An editor that is closed but still alive is passed over.
  for (KVOFrmEditor* editor : Editors())
    if (!editor->_closed && editor->_document && editor->_document->GetImpl(0) == document->GetImpl(0))
      return editor;
  return nullptr;
}

HRESULT KVOFrmEditor::SetUIActiveObject(const KVOPathElement& path) {
  // An activation asked for by a step of another one would interleave their steps.
  if (_activating || _closed) return E_FAIL;
  _activating = true;
  // Resets the flag on every way out, the refusal below included; left set, it would make the
  // editor refuse all later activations.
  KVOCallOnExit done([this] { _activating = false; });
  _activationRecord.clear();
  KVOPathElement target(path);
  KVOBaseUnknown_var next(ActivableOf(target));
  if (next) {
    KVOIUIActivate_var(next.get())->ChangePathToActivate(&target);
    RecordActivationStep("ChangePathToActivate " + NameOf(next.get()));
    // ChangePathToActivate may have rewritten the path, so the element to activate is looked up
    // again in the result.
    next = KVOBaseUnknown_var(ActivableOf(target));
  }
  // Asked before any state changes, so a refusal leaves the former object active. An object
  // without a site is not asked and goes ahead.
  if (KVOInPlaceSite_var site = next.get()) {
    int can = site->CanInPlaceActivate();
    RecordActivationStep("CanInPlaceActivate " + NameOf(next.get()) + ": " + std::to_string(can));
    if (!can) return E_FAIL;
  }
  KVOBaseUnknown_var old = _uiActiveElement;
  // When the same object is reached again, perhaps by another path, the path is replaced and the
  // listeners are notified, but the object is neither deactivated nor activated.
  const bool same = old && next && old->GetImpl(0) == next->GetImpl(0);
  // Stored before the old object is told, so code called from here on that asks the editor sees
  // the new path and element.
  _uiActivePath = target;
  _uiActiveElement = next;
  RecordActivationStep("UI-active path of " + std::to_string(target.GetSize()) + " element(s)");
  if (old && !same) {
    // The events are listed before and after the deactivation to find those it gave up: with A and
    // B before and only B after, the step records that A was dropped.
    std::vector<std::string> before = ListenedEvents(old.get(), this);
    if (KVOInPlaceSite_var site = old.get()) site->OnUIDeactivate();
    RecordActivationStep("OnUIDeactivate " + NameOf(old.get()));
    KVOIUIActivate_var(old.get())->UIDeactivate();
    RecordActivationStep("UIDeactivate " + NameOf(old.get()));
    std::vector<std::string> after = ListenedEvents(old.get(), this), dropped;
    for (const std::string& e : before)
      if (std::find(after.begin(), after.end(), e) == after.end()) dropped.push_back(e);
    RecordActivationStep(NameOf(old.get()) + " dropped " + Joined(dropped));
  }
  if (next && !same) {
    if (KVOInPlaceSite_var site = next.get()) site->OnUIActivate();
    RecordActivationStep("OnUIActivate " + NameOf(next.get()));
    // The object gets a copy, so whatever it does with the path, the editor's own stays as stored.
    KVOPathElement given(_uiActivePath);
    KVOIUIActivate_var(next.get())->UIActivate(given);
    RecordActivationStep("UIActivate " + NameOf(next.get()));
    RecordActivationStep(NameOf(next.get()) + " listens to " + Joined(ListenedEvents(next.get(), this)));
  }
  // The change is announced on the layout, if there is one, and its completion on the editor in
  // either case.
  if (KVOFrmLayout* layout = KVOFrmLayout::GetCurrentLayout()) {
    GetDefaultCallbackManager(layout)->DispatchCallbacks(UIACTIVEOBJECT_CHANGED(), nullptr, this);
    RecordActivationStep(UIACTIVEOBJECT_CHANGED());
  }
  // _activating is still true here, so a listener that asks this editor for another activation
  // gets E_FAIL.
  GetDefaultCallbackManager(this)->DispatchCallbacks(UIACTIVEOBJECT_CHANGECOMPLETED(), nullptr);
  RecordActivationStep(UIACTIVEOBJECT_CHANGECOMPLETED());
  return S_OK;
}

HRESULT KVOFrmEditor::Close() {
  if (_closed) return E_FAIL;
  // Closing the windows or a listener's reaction may release the last other reference; this one
  // keeps the editor alive until the return.
  KVOBaseUnknown_var keep(this);
  // Must come before _closed is set, because SetUIActiveObject refuses a closed editor.
  SetUIActiveObject(KVOPathElement());
  _closed = true;
  if (auto* edited = KVOImplAs<KVODocument>(_document.get(), 0)) edited->EditorClosed(this);
  KVOFrmLayout* layout = KVOFrmLayout::GetCurrentLayout();
  if (layout) {
    // Gathered first: each deletion changes the layout's list.
    std::vector<KVOBaseUnknown_var> windows;
    for (int i = 1; i <= layout->GetWindowCount(); ++i)
      if (layout->GetWindow(i)->GetEditor() == this) windows.emplace_back(layout->GetWindow(i));
    for (const KVOBaseUnknown_var& w : windows) layout->CloseWindow(dynamic_cast<KVOFrmWindow*>(w.get()));
  }
  // Cleared before the notice below, so that its listeners no longer find the closed editor as the
  // current one.
  if (Current() == this) Current() = nullptr;
  if (layout) {
    KVOClassHandle<KVOFrmEditorNotification> closed(new KVOFrmEditorNotification(this));
    GetDefaultCallbackManager(layout)->DispatchCallbacks(EDITOR_CLOSE_ENDED(), closed.get());
  }
  return S_OK;
}

HRESULT KVOFrmEditor::ActivateSelectionSet(const std::vector<KVOPathElement>& paths) {
  KVOFrmLayout* layout = KVOFrmLayout::GetCurrentLayout();
  if (!layout) return E_FAIL;
  // The paths travel in the notification; the editor's own selection sets are not changed here.
  KVOClassHandle<KVOFrmSelectionSetNotification> set(new KVOFrmSelectionSetNotification(this, paths));
  GetDefaultCallbackManager(layout)->DispatchCallbacks(SELECTIONSET_ACTIVATED(), set.get());
  return S_OK;
}

HRESULT KVOFrmEditor::PopCommandSet(const KVOString& name) {
  // Searched from the back, so that of several sets with one name the latest pushed goes first.
  auto last = std::find(_commandSets.rbegin(), _commandSets.rend(), name);
  if (last == _commandSets.rend()) return E_FAIL;
  // base() of a reverse iterator points one past its element, hence the step. With A, B, A and "A"
  // popped, the match is at index 2, last.base() is at 3 and next(last).base() is at 2.
  _commandSets.erase(std::next(last).base());
  return S_OK;
}

void KVOFrmEditor::SetCommandSelector(KVOCommandSelector* selector) {
  _selector = selector;
}

KVOCommandSelector* KVOFrmEditor::GetCommandSelector() const {
  // When no selector is set, or what is held is not one, the default instance answers.
  if (auto* selector = dynamic_cast<KVOCommandSelector*>(_selector.Raw())) return selector;
  return KVOCommandSelector::GetDefaultCommandSelectorInstance();
}

void KVOFrmEditor::NoMoreCommandsCB(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData,
                                    KVOCallback) {
  ++_noMoreCommands;
  // The count above rises even when no header has the default name; a command starts only when one
  // is found.
  if (KVOCommandHeader* header = KVOCommandHeader::GetHeaderFromList(_defaultHeader)) header->StartCommand();
}

// A drag session starts only when the editor has both a drop source and a drop target.
void KVOFrmEditor::SetDropSource(KVOCCPDropSource* source) {
  _dropSource = KVOClassHandle<KVOCCPDropSource>(source);
}

void KVOFrmEditor::SetDropTarget(KVOFrmDropTarget* target) {
  _dropTarget = KVOClassHandle<KVOFrmDropTarget>(target);
}
