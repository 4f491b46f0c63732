/*
 * Connects an edit window to the layout, the viewer and a window manager through callbacks and
 * weak references. Six window notifications are subscribed on the window itself under the codes 0
 * to 5; WndNotificationToEvents turns a code back into an event and dispatches it through
 * whichever layout is current at that moment. The shown object is held weakly and fetched anew at
 * each use, since it can go before the window does. DeleteWindow ends the activation subscription
 * and reports to the manager before the base class deletes; the destructor removes what is still
 * subscribed.
 */
#include "KVOWoxGraphAnd3DWindow.h"

#include <iterator>

#include "KVO3DViewpoint.h"
#include "KVODocument.h"
#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIDocumentEdit.h"
#include "KVOILinkableObject.h"
#include "KVOIModelEvents.h"
#include "KVOIPartGraph.h"
#include "KVOIPersistentCamera.h"
#include "KVOISO.h"
#include "KVOKind.h"
#include "KVOModify.h"
#include "KVONotification.h"
#include "KVOPartEdit.h"
#include "KVOPathElement.h"
#include "KVOViewer.h"
#include "KVOVisManager.h"
#include "KVOWoxMultiViewer.h"

KVO_IMPLEMENT_CLASS(KVOWoxGraphAnd3DWindow, Implementation, KVOFrmNavigGraphicWindow)

namespace {
// By the code each window notification is subscribed with.
const char* const kWindowKinds[] = {KVOFrmWindow::WindClose,    KVOFrmWindow::WindMaximize,
                                    KVOFrmWindow::WindMinimize, KVOFrmWindow::WindRestore,
                                    KVOFrmWindow::WindSize,     KVOFrmWindow::WindMove};
constexpr std::size_t kWindowEventCount = std::size(kWindowKinds);
// Tied to the size of _analyses in the class: a seventh kind would need a longer array there and
// another event below.
static_assert(kWindowEventCount == 6, "one analysis a window event");
// Each event is also a notification class, registered when an event is first named.
KVOCallbackEvent WindowEvent(std::size_t code) {
  auto meta = [](const char* name) {
    return KVOMetaClass(name, KVOClassKind::Implementation, KVONotification::MetaObject(), {}, KVO_FRAMEWORK,
                        nullptr);
  };
  // The order must match kWindowKinds, because one code indexes both: 4 is WindSize there and the
  // resized event here. Being static, the classes are built once, so later calls give the same
  // names.
  static KVOMetaClass metas[kWindowEventCount] = {meta("KVOWoxGraphAnd3DWindowWOX_WINDOW_CLOSEDEvt"),
                                                  meta("KVOWoxGraphAnd3DWindowWOX_WINDOW_MAXIMIZEDEvt"),
                                                  meta("KVOWoxGraphAnd3DWindowWOX_WINDOW_MINIMIZEDEvt"),
                                                  meta("KVOWoxGraphAnd3DWindowWOX_WINDOW_RESTOREDEvt"),
                                                  meta("KVOWoxGraphAnd3DWindowWOX_WINDOW_RESIZEDEvt"),
                                                  meta("KVOWoxGraphAnd3DWindowWOX_WINDOW_MOVEDEvt")};
  // The code is not checked here; the public events pass 0 to 5, and WndNotificationToEvents tests
  // its own first.
  return metas[code].GetName();
}
}  // namespace

KVOCallbackEvent KVOWoxGraphAnd3DWindow::WOX_WINDOW_CLOSED() {
  return WindowEvent(0);
}
KVOCallbackEvent KVOWoxGraphAnd3DWindow::WOX_WINDOW_MAXIMIZED() {
  return WindowEvent(1);
}
KVOCallbackEvent KVOWoxGraphAnd3DWindow::WOX_WINDOW_MINIMIZED() {
  return WindowEvent(2);
}
KVOCallbackEvent KVOWoxGraphAnd3DWindow::WOX_WINDOW_RESTORED() {
  return WindowEvent(3);
}
KVOCallbackEvent KVOWoxGraphAnd3DWindow::WOX_WINDOW_RESIZED() {
  return WindowEvent(4);
}
KVOCallbackEvent KVOWoxGraphAnd3DWindow::WOX_WINDOW_MOVED() {
  return WindowEvent(5);
}

KVOWoxGraphAnd3DWindow::KVOWoxGraphAnd3DWindow(const KVOString& name, const KVOBaseUnknown_var& object,
                                               KVOFrmEditor* editor, const KVOUnicodeString& view,
                                               const IID& visuIID)
    : KVOFrmNavigGraphicWindow(name, editor, object.get(), &visuIID, view, 1, 0, -1), _object(object.get()) {
  IID unused;
  // Only the display name is wanted: the identifier was already given to the base class.
  KVOWoxMultiViewer::GetViewInfos(view, _displayName, unused);
  AddCallbacks();
  AddAnalysis();
}

KVOWoxGraphAnd3DWindow::KVOWoxGraphAnd3DWindow(const KVOIWoxWindowManager_var& manager,
                                               const KVOBaseUnknown_var& object,
                                               const KVOUnicodeString& displayName, const IID& visuIID,
                                               const KVOUnicodeString& view)
    : KVOFrmNavigGraphicWindow("KVOFrmWindow", KVOFrmEditor::GetCurrentEditor(), object.get(), &visuIID, view,
                               1, 0, -1),
      _manager(manager),
      _object(object.get()),
      _displayName(displayName),
      _reportsRemoval(manager != NULL_var) {
  AddCallbacks();
  // Runs in the body, once the base class has been built with its editor and identifier and
  // _object is set, as it reads all of these.
  Initialize();
  AddAnalysis();
}

KVOWoxGraphAnd3DWindow::~KVOWoxGraphAnd3DWindow() {
  // Does nothing after a DeleteWindow, which has already set _activation to 0.
  RemoveCallbacks();
  RemoveAnalysis();
}

void KVOWoxGraphAnd3DWindow::AddCallbacks() {
  KVOFrmLayout* layout = KVOFrmLayout::GetCurrentLayout();
  // Remembered because another layout may be current when the subscription is removed, and it has
  // to be removed from the one it was made on.
  _activationLayout = layout;
  if (layout)
    _activation = AddCallback(layout, KVOFrmWindow::WINDOW_ACTIVATED(),
                              KVO_CALLBACK_METHOD(KVOWoxGraphAnd3DWindow::WindowActivated));
}

void KVOWoxGraphAnd3DWindow::RemoveCallbacks() {
  if (_activation == 0) return;
  // When the layout has gone there is nothing to unsubscribe from, and only the stored number is
  // cleared.
  if (KVOBaseUnknown_var layout = _activationLayout.Get()) RemoveCallback(layout.get(), _activation);
  _activation = 0;
}

void KVOWoxGraphAnd3DWindow::AddAnalysis() {
  // The code travels as the subscriber data, so one method serves the six kinds: WindRestore is
  // subscribed with 3, comes back with 3 and is dispatched as WOX_WINDOW_RESTORED.
  for (std::size_t code = 0; code < kWindowEventCount; ++code)
    _analyses[code] = AddCallback(this, GetWindowNotification(kWindowKinds[code])->IsA(),
                                  KVO_CALLBACK_METHOD(KVOWoxGraphAnd3DWindow::WndNotificationToEvents),
                                  reinterpret_cast<KVOSubscriberData>(code));
}

void KVOWoxGraphAnd3DWindow::RemoveAnalysis() {
  for (KVOCallback& analysis : _analyses) {
    if (analysis != 0) RemoveCallback(this, analysis);
    analysis = 0;
  }
}

void KVOWoxGraphAnd3DWindow::WndNotificationToEvents(KVOCallbackEvent, void* sender, KVONotification*,
                                                     KVOSubscriberData data, KVOCallback) {
  const auto code = reinterpret_cast<std::size_t>(data);
  // Keeps the code inside the table that WindowEvent indexes without a test.
  if (!sender || code >= kWindowEventCount) return;
  KVOFrmLayout* layout = KVOFrmLayout::GetCurrentLayout();
  KVOCallbackManager* manager = layout ? GetDefaultCallbackManager(layout) : nullptr;
  // Listeners subscribe on the layout and not on this window; they are given this window and a
  // null in place of the frame's notification.
  if (manager) manager->DispatchCallbacks(WindowEvent(code), nullptr, this);
}

void KVOWoxGraphAnd3DWindow::Initialize() {
  const IID& iid = GetVisuIID();
  // For the plain 3D identifier the method ends here, so neither the attachment nor the camera is
  // touched.
  if (iid == IID_KVOI3DGeoVisu) return;
  KVOFrmEditor* editor = GetEditor();
  KVOCommandSelector* selector = editor ? editor->GetCommandSelector() : nullptr;
  KVOVisManager* visu = KVOVisManager::GetVisManager();
  KVOViewer* viewer = GetViewer();
  KVOBaseUnknown_var object = _object.Get();
  if (!selector || !visu || !viewer || !object) return;
  KVOPathElement path(object->GetImpl());
  KVO3DViewpoint* viewpoint = viewer->GetMain3DViewpoint();
  const std::vector<IID> iids = {iid, IID_KVOI3DGeoVisu};
  // Detached under the same identifiers first, so that the attachment below replaces the object's
  // present one on this viewpoint and does not add to it.
  visu->DetachFrom(&path, viewpoint, iids);
  visu->AttachTo(&path, viewpoint, iids, selector, 0, 1, 0, 0, 0);
  ApplyCamera(viewer);
}

void KVOWoxGraphAnd3DWindow::ApplyCamera(KVOViewer* viewer) {
  KVOILinkableObject_var linkable(_object.Get().get());
  KVODocument* document = linkable ? linkable->GetDocument() : nullptr;
  KVOIPersistentCamera_var persistent(static_cast<KVOBaseUnknown*>(document));
  KVOICamera* camera = nullptr;
  // The pointer starts as null, so a call that succeeds without giving a camera is caught here
  // too.
  if (!persistent || FAILED(persistent->GetCamera(camera)) || !camera) return;
  camera->ApplyCameraToViewer(viewer);
  // Balances the reference received from GetCamera; the early return above has no camera to
  // release or a failed call.
  camera->Release();
}

void KVOWoxGraphAnd3DWindow::WindowActivated(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData,
                                             KVOCallback) {
  KVOFrmEditor* editor = GetEditor();
  KVOIPartGraph_var graph(editor ? editor->GetDocument() : nullptr);
  if (graph) graph->RefreshPartGraph();
}

void KVOWoxGraphAnd3DWindow::ConnectToWindowManager(const KVOIWoxWindowManager_var& manager) {
  _manager = manager;
  // The two fields change together here; DuplicateWindow and DeleteWindow are the places that
  // clear the flag and leave the manager set.
  _reportsRemoval = manager != NULL_var;
}

void KVOWoxGraphAnd3DWindow::SetViewName(const KVOUnicodeString& view, int takeIdentifier) {
  KVOFrmGraphAnd3DWindow::SetViewName(view);
  // Starts from the present identifier, and SetVisuIID is reached only when the view was found, so
  // an unknown view leaves the identifier as it is.
  IID visuIID = GetVisuIID();
  if (SUCCEEDED(KVOWoxMultiViewer::GetViewInfos(view, _displayName, visuIID)) && takeIdentifier)
    SetVisuIID(visuIID);
}

void KVOWoxGraphAnd3DWindow::UpdateViewNames(const KVOUnicodeString& view, int keepTitle) {
  KVOFrmGraphAnd3DWindow::SetViewName(view);
  IID unused;
  KVOWoxMultiViewer::GetViewInfos(view, _displayName, unused);
  // For a part "Bracket" and a view displayed as "Front" the title becomes "Bracket : Front".
  if (keepTitle == 0) SetBaseName(GetPartName() + " : " + _displayName);
}

void KVOWoxGraphAnd3DWindow::Activate() {
  if (KVOFrmLayout* layout = KVOFrmLayout::GetCurrentLayout()) layout->SetCurrentWindow(this);
}

void KVOWoxGraphAnd3DWindow::RefreshVisu() {
  KVOBaseUnknown_var object = _object.Get();
  KVOIModelEvents_var events(object.get());
  // Also covers an object that has gone: without one there is no interface, so the object is not
  // dereferenced below.
  if (!events) return;
  KVOModify modify(object->GetImpl(), IID_KVOBaseUnknown, 1);
  events->Dispatch(modify);
}

KVOUnicodeString KVOWoxGraphAnd3DWindow::GetPartName() {
  KVOILinkableObject_var linkable(_object.Get().get());
  KVODocument* document = linkable ? linkable->GetDocument() : nullptr;
  if (!document) return KVOUnicodeString();
  // Its display name: a document not saved yet has no file name.
  std::string name = document->GetDisplayName();
  // The folder goes first, then the suffix: "parts/Bracket.KVOPart" becomes "Bracket.KVOPart",
  // then "Bracket". A name without a slash is kept whole.
  if (auto slash = name.find_last_of('/'); slash != std::string::npos) name.erase(0, slash + 1);
  KVOUnicodeString result(name);
  result.ReplaceAll(document->IsAKindOf("KVOShape"_kind) ? ".KVOShape" : ".KVOPart", "");
  return result;
}

void KVOWoxGraphAnd3DWindow::DeleteWindow() {
  // Comes first, so activations caused by the removal no longer reach this window. The six
  // window-state subscriptions stay until the destructor, so a notification sent meanwhile is
  // still republished.
  RemoveCallbacks();
  // The local handle keeps the manager referenced through the call, because RemoveWindow may
  // disconnect this window and so clear _manager.
  if (KVOIWoxWindowManager_var manager = _manager; manager && _reportsRemoval) {
    // Said once: the manager may close this window again while it forgets the view.
    _reportsRemoval = false;
    manager->RemoveWindow(GetViewName(), KVOWoxRemoveByWindow);
  }
  KVOFrmNavigGraphicWindow::DeleteWindow();
}

KVOFrmWindow* KVOWoxGraphAnd3DWindow::DuplicateWindow() {
  KVOBaseUnknown_var object = _object.Get();
  KVOWoxGraphAnd3DWindow* copy = nullptr;
  if (!_manager) {
    copy = new KVOWoxGraphAnd3DWindow(KVOString(GetBaseName().str().c_str()), object, GetEditor(),
                                      GetViewName(), GetVisuIID());
  } else {
    copy = new KVOWoxGraphAnd3DWindow(_manager, object, _displayName, GetVisuIID(), GetViewName());
    // The manager form of the constructor has just set this flag, so it is cleared on the copy
    // before anything can close it.
    copy->_reportsRemoval = false;
  }
  MethodForDuplicateWindow(copy);
  return copy;
}

void KVOWoxGraphAnd3DWindow::MethodForDuplicateWindow(KVOFrmWindow* copy) {
  auto* navig = dynamic_cast<KVOFrmNavigGraphicWindow*>(copy);
  // The members below belong to the navigation window class; a copy of another class is left as it
  // was built.
  if (!navig) return;
  navig->SetBaseName(GetBaseName());
  navig->SetImmersive(IsImmersive());
  KVOFrmEditor* editor = GetEditor();
  KVOViewer* mine = GetViewer();
  KVOViewer* theirs = navig->GetViewer();
  // The title and the immersive flag are already copied by now; only the viewpoint and the sets
  // need the editor and both viewers.
  if (!editor || !mine || !theirs) return;
  theirs->GetMain3DViewpoint()->CopyPlacement(*mine->GetMain3DViewpoint());
  // The copy has a viewer of its own, so the editor's sets must be told of it to be shown there; a
  // set the editor lacks is skipped.
  for (KVOISO* set : {editor->GetISO(), editor->GetFurtiveISO(), editor->GetBackgroundISO()})
    if (set) set->AddViewer(theirs);
}

void KVOWoxGraphAnd3DWindow::SetDefaultCommandOnEditor(KVODocument* document, KVOString& command) {
  KVOIDocumentEdit_var edit(static_cast<KVOBaseUnknown*>(document));
  if (auto* partEdit = KVOImplAs<KVOPartEdit>(edit.get())) partEdit->SetWindowDefaultCommand(command);
}
