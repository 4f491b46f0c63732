/*
 * Adds a specification tree to the 3D window and opens it to a chosen depth. The constructor
 * settles which object to show, hands it to the base for the viewer, then roots the tree box at
 * the same one. OpenLevels needs that box, so it runs after the box is made and not at all for a
 * window without a tree.
 */
#include "KVOFrmNavigGraphicWindow.h"

#include <utility>
#include <vector>

#include "KVOFrmEditor.h"
#include "KVOGraphNode.h"
#include "KVONavigBox.h"

KVO_IMPLEMENT_CLASS(KVOFrmNavigGraphicWindow, Implementation, KVOFrmGraphAnd3DWindow)

namespace {
// A free function because the base constructor's arguments need the answer before the window
// exists.
KVOBaseUnknown* Shown(KVOBaseUnknown* object, KVOFrmEditor* editor) {
  if (object) return object;
  return editor ? editor->GetDocument() : nullptr;
}
}  // namespace

KVOFrmNavigGraphicWindow::KVOFrmNavigGraphicWindow(const KVOString& name, KVOFrmEditor* editor,
                                                   KVOBaseUnknown* object, const IID* visuIID,
                                                   const KVOUnicodeString& viewName, int tree, int immersive,
                                                   int openLevels)
    : KVOFrmGraphAnd3DWindow(name, editor, Shown(object, editor), visuIID, viewName),
      _openLevels(openLevels < -1 ? -1 : openLevels) {
  SetImmersive(immersive);
  if (!tree) return;
  _box = KVOClassHandle<KVONavigBox>(new KVONavigBox(Shown(object, editor)));
  OpenLevels();
}

KVOFrmNavigGraphicWindow::~KVOFrmNavigGraphicWindow() = default;

void KVOFrmNavigGraphicWindow::OpenLevels() {
  if (_openLevels < 0) return;
  KVONavigController* controller = _box->GetController();
  // Walked level by level: a node closed at the last open level is not gone down into.
  std::vector<KVOGraphNode*> level;
  for (int i = 1; i <= controller->GetRootCount(); ++i)
    if (KVOGraphNode* root = controller->GetRootNode(i)) level.push_back(root);
  // Depth 0 is the roots. With one open level, the roots are passed over, their children gathered,
  // and at depth 1 those children are collapsed; with zero, the roots themselves are. A tree
  // shallower than the limit ends the loop with nothing collapsed.
  for (int depth = 0; !level.empty(); ++depth) {
    if (depth == _openLevels) {
      for (KVOGraphNode* node : level) controller->Collapse(node);
      return;
    }
    std::vector<KVOGraphNode*> next;
    for (KVOGraphNode* node : level)
      for (int i = 1; i <= node->GetChildCount(); ++i)
        if (auto* child = dynamic_cast<KVOGraphNode*>(node->GetChild(i))) next.push_back(child);
    level = std::move(next);
  }
}

KVOFrmWindow* KVOFrmNavigGraphicWindow::DuplicateWindow() {
  IID iid = GetVisuIID();
  // The options are read back from the window's state, the tree flag from whether a box exists. If
  // the shown object has gone, null is passed and the copy falls back to the editor's document.
  auto* copy = new KVOFrmNavigGraphicWindow(GetName(), GetEditor(), GetShownObject(), &iid, GetViewName(),
                                            _box ? 1 : 0, IsImmersive(), _openLevels);
  CopyInto(*copy);
  return copy;
}
