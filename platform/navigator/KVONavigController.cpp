/*
 * Keeps a tree of nodes in step with the objects it shows, and passes the user's acts on to the
 * node extensions. Adding, opening and redrawing go through Grow, which refreshes a node, decides
 * whether it is open and lets Fill match its children to those of the object. Attach and Detach
 * are a pair: they enter a node in the index by object (_nodesOf) and the redraw subscription, and
 * take it out again. Extensions called on the way may change the tree, which is why Grow and
 * Redraw hold nodes by handle and test InTree.
 */
#include "KVONavigController.h"

#include <algorithm>
#include <iomanip>
#include <memory>
#include <sstream>

#include "KVOCallOnExit.h"
#include "KVOGraphNode.h"
#include "KVOIAlias.h"
#include "KVOIDescendants.h"
#include "KVOINavigElement.h"
#include "KVOINavigModify.h"
#include "KVOINavigNodeCtrl.h"
#include "KVOINavigateObject.h"
#include "KVOINavigateObjectModify.h"
#include "KVOINavigateObjectMove.h"
#include "KVOINavigateObjectToGraph.h"
#include "KVONavigContainer.h"
#include "KVONavigPathList.h"
#include "KVOPathElement.h"
#include "KVOPoolPathElement.h"

KVO_IMPLEMENT_CLASS(KVONavigController, Implementation, KVOBaseUnknown)

KVOListPtr<KVONavigController>* KVONavigController::_ControllerList = nullptr;

// A node to visit: enter it (refresh its look unless told not to, compute its children when asked or
// when it starts showing them), or leave it (its object is off the way from the root again).
struct KVONavigController::Item {
  // Holds the node while it waits on the stack, since an update may drop it from the tree
  // meanwhile.
  KVOClassHandle<KVOGraphNode> node;
  bool leave = false;
  // Off when a node is opened on request, so that UpdateElem is not asked again whether it stays
  // open.
  bool refresh = true;
  // Off for a redraw of the look alone; the children are then computed only if the refresh opens a
  // closed node.
  bool fill = true;
};

namespace {
// Past this depth the dump indents no further, so a deep chain prints in the size of the tree.
constexpr int kIndentCap = 10;

// The pointer that stands for an object as a key. Entries and lookups in _nodesOf, onPath and
// former must all go through it, or the same object reached by another interface would not be
// found.
KVOBaseUnknown* Self(KVOBaseUnknown* object) {
  return object ? object->GetImpl(0) : nullptr;
}

// The alias serves only objects without KVOINavigateObject; a null list from that interface gives
// no texts rather than the alias.
KVOListValKVOUnicodeString TextsOf(KVOBaseUnknown* object) {
  if (KVOINavigateObject_var navigate = object) {
    std::unique_ptr<KVOListValKVOUnicodeString> texts(navigate->GetIdentificators());
    return texts ? *texts : KVOListValKVOUnicodeString();
  }
  KVOListValKVOUnicodeString texts;
  if (KVOIAlias_var alias = object) {
    KVOUnicodeString name = alias->GetAlias();
    if (!name.IsEmpty()) texts.Append(name);
  }
  return texts;
}

// Null for a leaf.
std::unique_ptr<KVOListValKVOBaseUnknown_var> ChildrenOf(KVOBaseUnknown* object) {
  // This interface has the last word: a null answer makes a leaf even of an object that has
  // descendants.
  if (KVOINavigateObject_var navigate = object)
    return std::unique_ptr<KVOListValKVOBaseUnknown_var>(navigate->GetChildren());
  KVOIDescendants_var descendants = object;
  if (!descendants) return nullptr;
  KVOListValKVOISpecObject_var children;
  descendants->GetDirectChildren(nullptr, children);
  auto list = std::make_unique<KVOListValKVOBaseUnknown_var>();
  for (int i = 1; i <= children.Size(); ++i) list->Append(KVOBaseUnknown_var(children[i].get()));
  return list;
}

// The nodes from the root down to node.
std::vector<KVONavigInstance*> WayDown(KVONavigInstance* node) {
  std::vector<KVONavigInstance*> way;
  for (KVONavigInstance* up = node; up; up = up->GetFather()) way.push_back(up);
  std::reverse(way.begin(), way.end());
  return way;
}
}  // namespace

// The first controller creates the shared list. This one enters it before Rebuild, which already
// calls node extensions.
KVONavigController::KVONavigController(KVOBaseUnknown* root) : _container(new KVONavigContainer(this)) {
  if (!_ControllerList) _ControllerList = new KVOListPtr<KVONavigController>;
  _ControllerList->Append(this);
  if (root) _roots.emplace_back(root);
  Rebuild();
}

// Nodes and the container can outlive the controller through other handles, so both lose their
// pointer to it here. The last controller deletes the shared list, and a later one makes it anew.
KVONavigController::~KVONavigController() {
  for (auto& node : _rootNodes) Detach(node.get());
  _rootNodes.clear();
  _container->Forget();
  if (_ControllerList) {
    _ControllerList->RemoveValue(this);
    if (_ControllerList->Size() == 0) {
      delete _ControllerList;
      _ControllerList = nullptr;
    }
  }
}

KVOBaseUnknown* KVONavigController::GetRoot(int index) const {
  if (index < 1 || index > GetRootCount()) return nullptr;
  return _roots[static_cast<std::size_t>(index - 1)].get();
}

KVOGraphNode* KVONavigController::GetRootNode(int index) const {
  if (index < 1 || index > static_cast<int>(_rootNodes.size())) return nullptr;
  return _rootNodes[static_cast<std::size_t>(index - 1)].get();
}

KVOINavigContainer* KVONavigController::GetContainer() const {
  return _container.get();
}

// Nothing stops the same object from being added twice; each call makes its own root node. _roots
// and _rootNodes must grow and shrink together, since RemoveRoot uses one index for both.
HRESULT KVONavigController::AddRoot(KVOBaseUnknown* root) {
  if (!root) return E_INVALIDARG;
  _roots.emplace_back(root);
  KVOClassHandle<KVOGraphNode> node(new KVOGraphNode(root, this));
  _rootNodes.push_back(node);
  Attach(node.get());
  Grow({Item{node}}, nullptr);
  return S_OK;
}

// Removes only the first root equal to the given one.
HRESULT KVONavigController::RemoveRoot(KVOBaseUnknown* root) {
  if (!root) return E_FAIL;
  for (std::size_t i = 0; i < _roots.size(); ++i) {
    if (!_roots[i]->IsEqual(root)) continue;
    // Holds the object past its erasure from the vector, because Detach still needs it to find the
    // index entry and the subscription.
    KVOBaseUnknown_var going = _roots[i];
    _roots.erase(_roots.begin() + static_cast<std::ptrdiff_t>(i));
    if (i < _rootNodes.size()) {
      KVOClassHandle<KVOGraphNode> node = _rootNodes[i];
      _rootNodes.erase(_rootNodes.begin() + static_cast<std::ptrdiff_t>(i));
      Detach(node.get());
    }
    return S_OK;
  }
  return E_FAIL;
}

// Makes every node anew, so selection and expansions are lost with the former nodes. The root
// nodes all exist before Grow starts the updates.
void KVONavigController::Rebuild() {
  std::vector<KVOClassHandle<KVOGraphNode>> former;
  former.swap(_rootNodes);
  for (auto& node : former) Detach(node.get());
  std::vector<Item> starts;
  for (auto& root : _roots) {
    KVOClassHandle<KVOGraphNode> node(new KVOGraphNode(root.get(), this));
    _rootNodes.push_back(node);
    Attach(node.get());
    starts.push_back(Item{node});
  }
  Grow(std::move(starts), nullptr);
}

// Accepts null, as a failed cast gives, but reads the node otherwise, so the pointer must still be
// alive.
bool KVONavigController::InTree(const KVOGraphNode* node) const {
  return node && node->GetController() == this;
}

// Must run once for each new node: a second run would double its index entry and its subscription.
// PutAssociatedInstance comes last, when the node can already be found by its object.
void KVONavigController::Attach(KVOGraphNode* node) {
  node->SetController(this);
  node->SetExpanded(1);  // until its extension says otherwise
  KVOBaseUnknown* object = Self(node->GetReference());
  _nodesOf.emplace(object, node);
  node->AddCallback(object, KVORedrawNotification::Event(), KVO_CALLBACK_METHOD(KVOGraphNode::OnRedraw));
  if (KVOINavigNodeCtrl_var control = static_cast<KVOIGraphNode*>(node)) control->PutAssociatedInstance(node);
}

// Takes a whole subtree out, with a stack of its own instead of recursion so that a deep chain
// does not exhaust the call stack. The caller must hold the top node; the nodes below stay linked
// to their fathers.
void KVONavigController::Detach(KVONavigInstance* top) {
  std::vector<KVONavigInstance*> stack{top};
  while (!stack.empty()) {
    auto* node = dynamic_cast<KVOGraphNode*>(stack.back());
    stack.pop_back();
    if (!InTree(node)) continue;
    KVOBaseUnknown* object = Self(node->GetReference());
    // An object shown in several places has several entries, so the one for this very node is
    // searched.
    auto [from, to] = _nodesOf.equal_range(object);
    for (auto it = from; it != to; ++it)
      if (it->second == node) {
        _nodesOf.erase(it);
        break;
      }
    node->RemoveSubscriberCallbacks(object);
    node->SetController(nullptr);
    _expanded.erase(node);
    std::erase(_selection, node);
    // Ends the current update's hold on the node, so that later SetDepth calls from it are
    // ignored.
    if (_updating == node) _updating = nullptr;
    for (int i = 1; i <= node->GetChildCount(); ++i) stack.push_back(node->GetChild(i));
  }
}

// The nodes below are given up, not hidden: opening the node again makes new ones, without their
// former expansions.
void KVONavigController::CollapseNode(KVOGraphNode* node) {
  node->SetExpanded(0);
  for (auto& child : node->TakeChildren()) Detach(child.get());
}

// Answers whether the node is to be open. AddExpandedNode called during the update wins, then the
// depth from SetDepth (0 closes, anything else opens), and without either the node stays as it
// was.
bool KVONavigController::Refresh(KVOGraphNode* node) {
  node->SetTexts(TextsOf(node->GetReference()));
  KVOINavigModify_var modify = static_cast<KVOIGraphNode*>(node);
  if (!modify) return node->IsExpanded();
  // An extension may refresh another node from inside its own update.
  KVOGraphNode* outer = _updating;
  const int outerDepth = _depth;
  const bool outerSet = _depthSet, outerExpand = _expandNow;
  // Puts the outer update's state back on every way out, so a nested refresh cannot decide for the
  // node around it.
  KVOCallOnExit restore([&] {
    _updating = outer;
    _depth = outerDepth;
    _depthSet = outerSet;
    _expandNow = outerExpand;
  });
  _updating = node;
  _depthSet = _expandNow = false;
  modify->UpdateElem(node);
  if (_expandNow) return true;
  if (_depthSet) return _depth != 0;
  return node->IsExpanded();
}

// Matches the child nodes to the object's present children and returns only the new ones, which
// Grow has yet to visit. If A and B were shown and the object now gives B and C, the node of B is
// kept, C gets a new one and that of A is detached.
std::vector<KVOGraphNode*> KVONavigController::Fill(KVOGraphNode* node, const OnPath& onPath) {
  std::unique_ptr<KVOListValKVOBaseUnknown_var> objects = ChildrenOf(node->GetReference());
  // The children shown so far stay (with what lies below them) when their objects are still there.
  std::unordered_multimap<KVOBaseUnknown*, KVOClassHandle<KVOGraphNode>> former;
  for (int i = 1; i <= node->GetChildCount(); ++i)
    if (auto* child = dynamic_cast<KVOGraphNode*>(node->GetChild(i)))
      former.emplace(Self(child->GetReference()), KVOClassHandle<KVOGraphNode>(child));
  KVONavigInstance::Children children;
  std::vector<KVOGraphNode*> made;
  if (objects) {
    children.reserve(static_cast<std::size_t>(objects->Size()));
    _nodesOf.reserve(_nodesOf.size() + static_cast<std::size_t>(objects->Size()));
  }
  for (int i = 1; objects && i <= objects->Size(); ++i) {
    KVOBaseUnknown* object = (*objects)[i].get();
    // An object already on the way from the root is left out; otherwise a cycle in the model would
    // grow the tree without end.
    if (!object || onPath.count(Self(object))) continue;
    auto kept = former.find(Self(object));
    if (kept != former.end()) {
      children.emplace_back(kept->second.get());
      // Each former node is used once, so an object listed twice gets two nodes.
      former.erase(kept);
      continue;
    }
    auto* child = new KVOGraphNode(object, this);
    children.emplace_back(child);
    made.push_back(child);
  }
  for (auto& gone : node->ReplaceChildren(std::move(children))) Detach(gone.get());
  // Attached only after they are placed under their father, so that PutAssociatedInstance can look
  // up from the node.
  for (KVOGraphNode* child : made) Attach(child);
  return made;
}

// Visits nodes depth first, in display order, with a stack of its own. The starts must all hang
// under father, or be roots when it is null.
void KVONavigController::Grow(std::vector<Item> starts, KVOGraphNode* father) {
  OnPath onPath;
  // Counts the objects above the starts as well, so that a cycle leading back to one of them is
  // also cut.
  for (KVONavigInstance* up = father; up; up = up->GetFather()) ++onPath[Self(up->GetReference())];
  std::vector<Item> stack(std::make_move_iterator(starts.rbegin()), std::make_move_iterator(starts.rend()));
  while (!stack.empty()) {
    Item item = std::move(stack.back());
    stack.pop_back();
    KVOGraphNode* node = item.node.get();
    KVOBaseUnknown* object = Self(node->GetReference());
    // Handled before the InTree test, so the count is taken back even if the node was dropped
    // while its children were visited.
    if (item.leave) {
      if (--onPath[object] == 0) onPath.erase(object);
      continue;
    }
    if (!InTree(node)) continue;
    const bool show = item.refresh ? Refresh(node) : node->IsExpanded() != 0;
    if (!InTree(node)) continue;  // its update dropped it
    if (!show) {
      CollapseNode(node);
      continue;
    }
    // A closed node has no children yet, so opening it fills it even when only its look was to be
    // redrawn.
    const bool fill = item.fill || !node->IsExpanded();
    node->SetExpanded(1);
    if (!fill) continue;
    ++onPath[object];
    // Pushed below the children so that it comes up after them. For A over B and C the stack is,
    // from the top, B, C, leave A, and A counts as on the way until both are done.
    stack.push_back(Item{item.node, true});
    std::vector<KVOGraphNode*> made = Fill(node, onPath);
    for (auto it = made.rbegin(); it != made.rend(); ++it)
      stack.push_back(Item{KVOClassHandle<KVOGraphNode>(*it)});
  }
}

// Has an effect only during a node's update, where Refresh reads it afterwards.
void KVONavigController::SetDepth(int depth) {
  if (!_updating) return;
  _depth = depth;
  _depthSet = true;
}

void KVONavigController::AddExpandedNode(KVONavigInstance* instance) {
  auto* node = dynamic_cast<KVOGraphNode*>(instance);
  if (!InTree(node)) return;
  _expanded.insert(node);
  // The node is being updated, so Grow will open and fill it once Refresh returns; growing here
  // would do the work inside its own update.
  if (node == _updating) {
    _expandNow = true;
    return;
  }
  if (node->IsExpanded()) return;
  node->SetExpanded(1);
  Grow({Item{KVOClassHandle<KVOGraphNode>(node), false, false, true}},
       dynamic_cast<KVOGraphNode*>(node->GetFather()));
}

// Drops the request only; the node stays open until a collapse or an update closes it.
void KVONavigController::RemoveExpandedNode(KVONavigInstance* instance) {
  _expanded.erase(instance);
}

// Tells whether AddExpandedNode was asked for the node. One opened by Expand alone answers 0.
int KVONavigController::IsExpandedNode(KVONavigInstance* instance) const {
  return _expanded.count(instance) ? 1 : 0;
}

// The mode is only stored; the node opens whatever it is. ProcessAfterExpand comes after Grow so
// that the extension finds the children in place. An open node gives S_FALSE and calls no
// extension.
HRESULT KVONavigController::Expand(KVOGraphNode* node) {
  if (!InTree(node)) return E_FAIL;
  if (node->IsExpanded()) return S_FALSE;
  KVOClassHandle<KVOGraphNode> keep(node);
  KVOIGraphNode* itf = node;
  if (KVOINavigNodeCtrl_var control = itf) {
    KVONavigExpansionMode mode = 0;
    if (SUCCEEDED(control->GetExpansionMode(mode))) node->SetExpansionMode(mode);
  }
  node->SetExpanded(1);
  Grow({Item{keep, false, false, true}}, dynamic_cast<KVOGraphNode*>(node->GetFather()));
  if (KVOINavigElement_var element = itf) element->ProcessAfterExpand();
  return S_OK;
}

HRESULT KVONavigController::Collapse(KVOGraphNode* node) {
  if (!InTree(node)) return E_FAIL;
  CollapseNode(node);
  return S_OK;
}

// Without extend the former nodes are told to deselect first, then this one is told to select. A
// refusal comes before any change, so the old selection then stays.
HRESULT KVONavigController::Select(KVOGraphNode* node, int extend) {
  if (!InTree(node) || !node->IsSelectable()) return E_FAIL;
  KVOClassHandle<KVOGraphNode> keep(node);
  if (!extend) {
    std::vector<KVOClassHandle<KVOGraphNode>> former;
    for (KVOGraphNode* n : _selection)
      if (n != node) former.emplace_back(n);
    _selection.clear();
    for (auto& n : former)
      if (KVOINavigModify_var modify = static_cast<KVOIGraphNode*>(n.get())) modify->Select(0);
  }
  if (std::find(_selection.begin(), _selection.end(), node) == _selection.end()) _selection.push_back(node);
  KVOIGraphNode* itf = node;
  if (KVOINavigModify_var modify = itf) modify->Select(1);
  if (KVOINavigElement_var element = itf) {
    if (extend)
      element->ProcessAfterExtSelect();
    else
      element->ProcessAfterSelect();
  }
  return S_OK;
}

void KVONavigController::ClearSelection() {
  std::vector<KVOClassHandle<KVOGraphNode>> former;
  for (KVOGraphNode* n : _selection) former.emplace_back(n);
  // Emptied before the extensions are called, since they may change the selection being walked.
  _selection.clear();
  for (auto& n : former)
    if (KVOINavigModify_var modify = static_cast<KVOIGraphNode*>(n.get())) modify->Select(0);
}

HRESULT KVONavigController::Action(KVOGraphNode* node) {
  if (!InTree(node)) return E_FAIL;
  if (KVOINavigElement_var element = static_cast<KVOIGraphNode*>(node)) element->ProcessAfterAction();
  return S_OK;
}

HRESULT KVONavigController::Method(KVOGraphNode* node) {
  if (!InTree(node)) return E_FAIL;
  if (KVOINavigElement_var element = static_cast<KVOIGraphNode*>(node)) element->ProcessAfterMethod();
  return S_OK;
}

HRESULT KVONavigController::MoveChild(KVOGraphNode* father, int from, int to) {
  if (!InTree(father)) return E_FAIL;
  KVOINavigateObjectMove_var move = father->GetReference();
  if (!move) return E_NOTIMPL;
  KVOClassHandle<KVOGraphNode> keep(father);
  KVOListValKVOBaseUnknown_var children;
  // The children as the tree shows them, which are what from and to count in.
  for (int i = 1; i <= father->GetChildCount(); ++i)
    children.Append(KVOBaseUnknown_var(father->GetChild(i)->GetReference()));
  KVOUnicodeString message;
  HRESULT rc = move->CheckMove(from, to, children, message);
  if (FAILED(rc)) {
    _moveMessage = message;
    return rc;
  }
  _moveMessage = KVOUnicodeString();
  rc = move->MoveChild(from, to, children);
  // The object's MoveChild may have dropped the father's node, hence the second test.
  if (SUCCEEDED(rc) && InTree(father)) Redraw(father, KVORedrawNotification::Node);
  return rc;
}

KVOPathElement* KVONavigController::GetTreePath(KVOGraphNode* node) const {
  auto* path = new KVOPathElement;
  path->AddRef();  // the caller's reference
  for (KVONavigInstance* n : WayDown(node)) path->AddChildElement(n->GetReference());
  return path;
}

// Gives the path the object answers, else the tree path, in both cases with one reference for the
// caller.
KVOPathElement* KVONavigController::DecodeSentCommand(KVOGraphNode* node) {
  if (!InTree(node)) return nullptr;
  KVOClassHandle<KVOPathElement> path;
  path.Attach(GetTreePath(node));
  KVOINavigateObjectModify_var modify = node->GetReference();
  if (!modify) {
    path->AddRef();  // the caller's reference
    return path.get();
  }
  // The tree path is put in the pool for the length of the call only; the former path is held here
  // and put back on every return.
  KVOClassHandle<KVOPathElement> pooled(KVOPoolPathElement::GetPathElement());
  KVOPoolPathElement::SetPathElement(path.get());
  KVOCallOnExit restore([&pooled] { KVOPoolPathElement::SetPathElement(pooled.get()); });
  unsigned char flag = 0;
  if (KVOPathElement* decoded = modify->DecodeSentCommand(flag)) return decoded;
  // None of its own: the tree path designates the element already.
  path->AddRef();  // the caller's reference
  return path.get();
}

// Returns how many selections succeeded. When no node matches, the present selection is left
// alone.
int KVONavigController::SelectFromModel(KVOPathElement* path) {
  if (!path || path->IsEmpty()) return 0;
  KVONavigPathList found;
  if (KVOINavigateObjectToGraph_var toGraph = path->GetLeafElement())
    toGraph->ListPathsInGraph(this, path, found);
  else
    found.Add(path, 1);
  // The nodes first, then the selection: selecting calls the extensions, which may change the tree.
  std::vector<KVOClassHandle<KVOGraphNode>> nodes;
  for (int p = 1; p <= found.Size(); ++p) {
    KVOPathElement* each = found.Get(p);
    auto [from, to] = _nodesOf.equal_range(Self(each->GetLeafElement()));
    for (auto it = from; it != to; ++it) {
      // Compares from the leaf upwards until the path or the way runs out. The path Body, Pad
      // matches a node at Part, Body, Pad, because the path ends before Part is reached; a Pad
      // under another body fails at the second step.
      int at = each->GetSize();
      bool same = true;
      for (KVONavigInstance* up = it->second; up && at >= 1 && same; up = up->GetFather(), --at)
        same = Self(up->GetReference()) == Self(each->GetElement(at));
      if (same) nodes.emplace_back(it->second);
    }
  }
  int selected = 0;
  // The first node that accepts replaces the old selection and the later ones extend it; if the
  // first refuses, the next takes its role.
  for (auto& node : nodes)
    if (SUCCEEDED(Select(node.get(), selected > 0 ? 1 : 0))) ++selected;
  return selected;
}

// Gives the nodes that show an object, in a new list that the caller deletes. The index has no
// order of its own, so two nodes or more are sorted.
KVOListValKVOBaseUnknown_var* KVONavigController::GetAssociatedElements(KVOBaseUnknown* object) const {
  auto* list = new KVOListValKVOBaseUnknown_var;
  if (!object) return list;
  std::vector<KVOGraphNode*> nodes;
  auto [from, to] = _nodesOf.equal_range(Self(object));
  for (auto it = from; it != to; ++it) nodes.push_back(it->second);
  if (nodes.size() > 1) {
    // Tree order: where the ways down part, the child met first among its father's children comes first.
    auto before = [this](KVOGraphNode* a, KVOGraphNode* b) {
      std::vector<KVONavigInstance*> wa = WayDown(a), wb = WayDown(b);
      std::size_t i = 0;
      while (i < wa.size() && i < wb.size() && wa[i] == wb[i]) ++i;
      // One way is the start of the other: the ancestor comes before its descendant.
      if (i == wa.size() || i == wb.size()) return wa.size() < wb.size();
      // Different roots have no common father to give a position, so their rank among the root
      // nodes decides.
      if (i == 0) {
        auto rank = [this](KVONavigInstance* root) {
          return std::find_if(_rootNodes.begin(), _rootNodes.end(),
                              [root](auto& r) { return r.get() == root; }) -
                 _rootNodes.begin();
        };
        return rank(wa[0]) < rank(wb[0]);
      }
      // With ways Part, Body1, Pad and Part, Body2, i is 1, and the positions of the two bodies
      // under Part decide.
      return wa[i - 1]->GetPosition(wa[i]) < wa[i - 1]->GetPosition(wb[i]);
    };
    std::sort(nodes.begin(), nodes.end(), before);
  }
  for (KVOGraphNode* node : nodes) list->Append(KVOBaseUnknown_var(static_cast<KVOIGraphNode*>(node)));
  return list;
}

// Answers 1 if the object has a node and 0 if not, not the number of nodes.
int KVONavigController::Redraw(KVOBaseUnknown* object) {
  std::vector<KVOClassHandle<KVOGraphNode>> nodes;
  auto [from, to] = _nodesOf.equal_range(Self(object));
  // Collected first, because a redraw can attach and detach nodes and so change the index being
  // walked.
  for (auto it = from; it != to; ++it) nodes.emplace_back(it->second);
  for (auto& node : nodes) Redraw(node.get(), KVORedrawNotification::Node);
  return nodes.empty() ? 0 : 1;
}

// Node refreshes the look and the children, NodeVisu the look alone. The other kinds come down to
// these two on the father or the children; at a root, Parent does nothing.
void KVONavigController::Redraw(KVOGraphNode* node, KVORedrawNotification::Kind kind) {
  if (!InTree(node)) return;
  KVOClassHandle<KVOGraphNode> keep(node);
  auto father = [node] { return dynamic_cast<KVOGraphNode*>(node->GetFather()); };
  switch (kind) {
    case KVORedrawNotification::Node:
      node->CountRedraw();
      Grow({Item{keep}}, father());
      break;
    case KVORedrawNotification::NodeVisu:
      node->CountRedraw();
      Grow({Item{keep, false, true, false}}, father());
      break;
    case KVORedrawNotification::Parent:
      if (KVOGraphNode* up = father()) Redraw(up, KVORedrawNotification::Node);
      break;
    case KVORedrawNotification::Children:
    case KVORedrawNotification::ChildrenVisu: {
      // A copy, since redrawing one child may replace the others; those dropped meanwhile are
      // passed over by the InTree test.
      std::vector<KVOClassHandle<KVOGraphNode>> children;
      for (int i = 1; i <= node->GetChildCount(); ++i)
        if (auto* child = dynamic_cast<KVOGraphNode*>(node->GetChild(i))) children.emplace_back(child);
      const auto each = kind == KVORedrawNotification::Children ? KVORedrawNotification::Node
                                                                : KVORedrawNotification::NodeVisu;
      for (auto& child : children) Redraw(child.get(), each);
      break;
    }
  }
}

// Follows first texts down from a root and takes the first match at each level, without trying a
// later one of the same name. A missing name gives null.
KVOGraphNode* KVONavigController::FindNode(const std::vector<std::string>& names) const {
  auto named = [](const KVONavigInstance* node, const std::string& name) {
    const KVOListValKVOUnicodeString& texts = node->GetTexts();
    return texts.Size() > 0 && texts[1].str() == name;
  };
  if (names.empty()) return nullptr;
  const KVONavigInstance* at = nullptr;
  for (const auto& root : _rootNodes)
    if (named(root.get(), names[0])) {
      at = root.get();
      break;
    }
  for (std::size_t i = 1; at && i < names.size(); ++i) {
    const KVONavigInstance* next = nullptr;
    for (int c = 1; c <= at->GetChildCount() && !next; ++c)
      if (named(at->GetChild(c), names[i])) next = at->GetChild(c);
    at = next;
  }
  return dynamic_cast<KVOGraphNode*>(const_cast<KVONavigInstance*>(at));
}

// Prints one line a node, fathers before children. At depth 12 the number reads 12, but the indent
// stays at 20 spaces.
std::string KVONavigController::Dump() const {
  std::ostringstream out;
  struct Line {
    const KVONavigInstance* node;
    int depth;
  };
  std::vector<Line> stack;
  // Pushed last to first, as the children are below, so that the stack gives them back in tree
  // order.
  for (auto it = _rootNodes.rbegin(); it != _rootNodes.rend(); ++it) stack.push_back({it->get(), 0});
  while (!stack.empty()) {
    Line line = stack.back();
    stack.pop_back();
    out << std::setw(3) << line.depth << ' ' << std::string(2 * std::min(line.depth, kIndentCap), ' ');
    const KVOListValKVOUnicodeString& texts = line.node->GetTexts();
    if (texts.Size() == 0) out << "(no name)";
    for (int i = 1; i <= texts.Size(); ++i) out << (i > 1 ? " | " : "") << texts[i].str();
    if (auto* graph = dynamic_cast<const KVOGraphNode*>(line.node)) {
      if (!graph->GetIconName().IsEmpty()) out << "  icon=" << graph->GetIconName().str();
      for (std::size_t m = 0; m < graph->GetMasks().size(); ++m)
        out << (m ? "," : "  masks=") << graph->GetMasks()[m].name.str();
      if (graph->GetCurrentMark()) out << "  current";
      if (!graph->IsExpanded()) out << "  collapsed";
      if (graph->IsSelected()) out << "  selected";
      if (graph->GetHighlight()) out << "  highlighted";
    }
    out << '\n';
    for (int i = line.node->GetChildCount(); i >= 1; --i)
      stack.push_back({line.node->GetChild(i), line.depth + 1});
  }
  return out.str();
}
