#include "KVOWoxGraphAnd3DWindow.h"

#include "KVODocument.h"
#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"
#include "KVOILinkableObject.h"
#include "KVOIModelEvents.h"
#include "KVOKind.h"
#include "KVOModify.h"
#include "KVOWoxMultiViewer.h"

KVO_IMPLEMENT_CLASS(KVOWoxGraphAnd3DWindow, Implementation, KVOFrmNavigGraphicWindow)

KVOWoxGraphAnd3DWindow::KVOWoxGraphAnd3DWindow(const KVOString& name, const KVOBaseUnknown_var& object,
                                               KVOFrmEditor* editor, const KVOUnicodeString& view,
                                               const IID& visuIID)
    : KVOFrmNavigGraphicWindow(name, editor, object.get(), &visuIID, view, 1, 0, -1), _object(object.get()) {
  IID unused;
  KVOWoxMultiViewer::GetViewInfos(view, _displayName, unused);
  AddCallback(this, KVOFrmWindow::ClosedEvent(), KVO_CALLBACK_METHOD(KVOWoxGraphAnd3DWindow::OnClosed));
}

KVOWoxGraphAnd3DWindow::KVOWoxGraphAnd3DWindow(const KVOIWoxWindowManager_var& manager,
                                               const KVOBaseUnknown_var& object,
                                               const KVOUnicodeString& displayName, const IID& visuIID,
                                               const KVOUnicodeString& view)
    : KVOFrmNavigGraphicWindow("KVOFrmWindow", KVOFrmEditor::GetCurrentEditor(), object.get(), &visuIID, view,
                               1, 0, -1),
      _manager(manager),
      _object(object.get()),
      _displayName(displayName) {
  AddCallback(this, KVOFrmWindow::ClosedEvent(), KVO_CALLBACK_METHOD(KVOWoxGraphAnd3DWindow::OnClosed));
}

KVOWoxGraphAnd3DWindow::~KVOWoxGraphAnd3DWindow() = default;

void KVOWoxGraphAnd3DWindow::ConnectToWindowManager(const KVOIWoxWindowManager_var& manager) {
  _manager = manager;
}

void KVOWoxGraphAnd3DWindow::SetViewName(const KVOUnicodeString& view, int takeIdentifier) {
  KVOFrmGraphAnd3DWindow::SetViewName(view);
  IID visuIID = GetVisuIID();
  if (SUCCEEDED(KVOWoxMultiViewer::GetViewInfos(view, _displayName, visuIID)) && takeIdentifier)
    SetVisuIID(visuIID);
}

void KVOWoxGraphAnd3DWindow::UpdateViewNames(const KVOUnicodeString& view, int keepTitle) {
  KVOFrmGraphAnd3DWindow::SetViewName(view);
  IID unused;
  KVOWoxMultiViewer::GetViewInfos(view, _displayName, unused);
  if (keepTitle == 0) SetBaseName(GetPartName() + " : " + _displayName);
}

void KVOWoxGraphAnd3DWindow::Activate() {
  if (KVOFrmLayout* layout = KVOFrmLayout::GetCurrentLayout()) layout->SetCurrentWindow(this);
}

void KVOWoxGraphAnd3DWindow::RefreshVisu() {
  KVOBaseUnknown_var object = _object.Get();
  KVOIModelEvents_var events(object.get());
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
  if (auto slash = name.find_last_of('/'); slash != std::string::npos) name.erase(0, slash + 1);
  KVOUnicodeString result(name);
  result.ReplaceAll(document->IsAKindOf("KVOShape"_kind) ? ".KVOShape" : ".KVOPart", "");
  return result;
}

void KVOWoxGraphAnd3DWindow::OnClosed(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData,
                                      KVOCallback) {
  // The frame lets the window go: a kept window tells its manager, which forgets it.
  if (KVOIWoxWindowManager_var manager = _manager) {
    _manager = NULL_var;
    manager->RemoveWindow(GetViewName(), KVOWoxRemoveByWindow);
  }
}
