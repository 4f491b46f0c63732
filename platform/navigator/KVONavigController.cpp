#include "KVONavigController.h"

#include <memory>

#include "KVOGraphNode.h"
#include "KVOINavigateObject.h"

KVO_IMPLEMENT_CLASS(KVONavigController, Implementation, KVOBaseUnknown)

KVOListPtr<KVONavigController>* KVONavigController::_ControllerList = nullptr;

namespace {
void DumpNode(const KVONavigInstance* node, int depth, std::string& out) {
  out.append(static_cast<std::size_t>(depth) * 2, ' ');
  const KVOListValKVOUnicodeString& texts = node->GetTexts();
  if (texts.Size() == 0) out += "(no name)";
  for (int i = 1; i <= texts.Size(); ++i) {
    if (i > 1) out += " | ";
    out += texts[i].str();
  }
  if (auto* graph = dynamic_cast<const KVOGraphNode*>(node); graph && graph->GetHighlight())
    out += " [highlighted]";
  out += "\n";
  for (int i = 1; i <= node->GetChildCount(); ++i) DumpNode(node->GetChild(i), depth + 1, out);
}
}  // namespace

KVONavigController::KVONavigController(KVOBaseUnknown* root) : _root(root) {
  if (!_ControllerList) _ControllerList = new KVOListPtr<KVONavigController>;
  _ControllerList->Append(this);
  Rebuild();
}

KVONavigController::~KVONavigController() {
  if (_ControllerList) {
    _ControllerList->RemoveValue(this);
    if (_ControllerList->Size() == 0) {
      delete _ControllerList;
      _ControllerList = nullptr;
    }
  }
}

void KVONavigController::Rebuild() {
  _rootNode = KVOClassHandle<KVOGraphNode>();
  if (!_root) return;
  _rootNode = KVOClassHandle<KVOGraphNode>(new KVOGraphNode(_root));
  Fill(_rootNode.get());
}

bool KVONavigController::OnWayFromRoot(KVONavigInstance* node, KVOBaseUnknown* object) const {
  KVOBaseUnknown* self = object->GetImpl(0);
  for (KVONavigInstance* up = node; up; up = up->GetFather())
    if (up->GetReference() && up->GetReference()->GetImpl(0) == self) return true;
  return false;
}

void KVONavigController::Fill(KVOGraphNode* node) {
  node->RemoveChildren();
  KVOINavigateObject_var navigate(node->GetReference());
  if (!navigate) {
    node->SetTexts(KVOListValKVOUnicodeString());
    return;
  }
  std::unique_ptr<KVOListValKVOUnicodeString> texts(navigate->GetIdentificators());
  node->SetTexts(texts ? *texts : KVOListValKVOUnicodeString());
  std::unique_ptr<KVOListValKVOBaseUnknown_var> children(navigate->GetChildren());
  if (!children) return;
  for (int i = 1; i <= children->Size(); ++i) {
    KVOBaseUnknown* child = (*children)[i].get();
    if (!child || OnWayFromRoot(node, child)) continue;
    auto* childNode = new KVOGraphNode(child);
    node->AddChild(childNode);
    Fill(childNode);
  }
}

void KVONavigController::Collect(KVONavigInstance* from, KVOBaseUnknown* object,
                                 KVOListValKVOBaseUnknown_var& out) const {
  auto* node = dynamic_cast<KVOGraphNode*>(from);
  if (node && node->GetReference() && node->GetReference()->GetImpl(0) == object)
    out.Append(KVOBaseUnknown_var(static_cast<KVOIGraphNode*>(node)));
  for (int i = 1; i <= from->GetChildCount(); ++i) Collect(from->GetChild(i), object, out);
}

KVOListValKVOBaseUnknown_var* KVONavigController::GetAssociatedElements(KVOBaseUnknown* object) const {
  auto* list = new KVOListValKVOBaseUnknown_var;
  if (object && _rootNode) Collect(_rootNode.get(), object->GetImpl(0), *list);
  return list;
}

int KVONavigController::Redraw(KVOBaseUnknown* object) {
  std::unique_ptr<KVOListValKVOBaseUnknown_var> nodes(GetAssociatedElements(object));
  for (int i = 1; i <= nodes->Size(); ++i) {
    KVOINavigElement_var element((*nodes)[i]);
    auto* node = element ? dynamic_cast<KVOGraphNode*>(element->GetNavigInstance()) : nullptr;
    if (!node) continue;
    node->CountRedraw();
    Fill(node);
  }
  return nodes->Size() > 0 ? 1 : 0;
}

std::string KVONavigController::Dump() const {
  std::string out;
  if (_rootNode) DumpNode(_rootNode.get(), 0, out);
  return out;
}
