/*
 * Gives a window its own viewer and roots that viewer at the object, seen through the chosen
 * visualisation interface. Changing the interface sets the root again, and a duplicate builds a
 * second viewer on the same object.
 */
#include "KVOFrmGraphAnd3DWindow.h"

#include "KVOI3DGeoVisu.h"
#include "KVOViewer.h"

KVO_IMPLEMENT_CLASS(KVOFrmGraphAnd3DWindow, Implementation, KVOFrmWindow)

KVOFrmGraphAnd3DWindow::KVOFrmGraphAnd3DWindow(const KVOString& name, KVOFrmEditor* editor,
                                               KVOBaseUnknown* object, const IID* visuIID,
                                               const KVOUnicodeString& viewName)
    : KVOFrmWindow(name, editor),
      _visuIID(visuIID ? *visuIID : IID_KVOI3DGeoVisu),
      _viewName(viewName),
      _object(object),
      _viewer(std::make_unique<KVOViewer>(name.str().c_str())) {
  _viewer->SetRoot(object, _visuIID);
}

KVOFrmGraphAnd3DWindow::~KVOFrmGraphAnd3DWindow() = default;

void KVOFrmGraphAnd3DWindow::SetVisuIID(const IID& iid) {
  _visuIID = iid;
  // Held for the length of the call, so the object cannot go while the viewer changes root; one
  // already gone gives a null root.
  KVOBaseUnknown_var shown = _object.Get();
  _viewer->SetRoot(shown.get(), iid);
}

KVOBaseUnknown* KVOFrmGraphAnd3DWindow::GetShownObject() const {
  return _object.Raw();
}

KVOFrmWindow* KVOFrmGraphAnd3DWindow::DuplicateWindow() {
  auto* copy = new KVOFrmGraphAnd3DWindow(GetName(), GetEditor(), GetShownObject(), &_visuIID, _viewName);
  CopyInto(*copy);
  return copy;
}
