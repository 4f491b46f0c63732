#include "KVOFrmNavigGraphicWindow.h"

#include "KVOFrmEditor.h"
#include "KVONavigBox.h"

KVO_IMPLEMENT_CLASS(KVOFrmNavigGraphicWindow, Implementation, KVOFrmGraphAnd3DWindow)

namespace {
KVOBaseUnknown* Shown(KVOBaseUnknown* object, KVOFrmEditor* editor) {
  if (object) return object;
  return editor ? editor->GetDocument() : nullptr;
}
}  // namespace

KVOFrmNavigGraphicWindow::KVOFrmNavigGraphicWindow(const KVOString& name, KVOFrmEditor* editor,
                                                   KVOBaseUnknown* object, const IID* visuIID,
                                                   const KVOUnicodeString& viewName)
    : KVOFrmGraphAnd3DWindow(name, editor, Shown(object, editor), visuIID, viewName),
      _box(new KVONavigBox(Shown(object, editor))) {}

KVOFrmNavigGraphicWindow::~KVOFrmNavigGraphicWindow() = default;

KVOFrmWindow* KVOFrmNavigGraphicWindow::DuplicateWindow() {
  IID iid = GetVisuIID();
  auto* copy = new KVOFrmNavigGraphicWindow(GetName(), GetEditor(), GetShownObject(), &iid, GetViewName());
  CopyInto(*copy);
  return copy;
}
