#include "KVOFrmNavigGraphicWindow.h"

#include "KVOFrmEditor.h"
#include "KVONavigBox.h"

KVO_IMPLEMENT_CLASS(KVOFrmNavigGraphicWindow, Implementation, KVOFrmGraphAnd3DWindow)

namespace {
KVOBaseUnknown* TreeRoot(KVOBaseUnknown* root, KVOFrmEditor* editor) {
  if (root) return root;
  return editor ? editor->GetDocument() : nullptr;
}
}  // namespace

KVOFrmNavigGraphicWindow::KVOFrmNavigGraphicWindow(const KVOString& name, KVOFrmEditor* editor,
                                                   KVOBaseUnknown* treeRoot, const IID* visuIID,
                                                   const KVOUnicodeString& viewName)
    : KVOFrmGraphAnd3DWindow(name, editor, visuIID, viewName),
      _box(new KVONavigBox(TreeRoot(treeRoot, editor))) {}

KVOFrmNavigGraphicWindow::~KVOFrmNavigGraphicWindow() = default;
