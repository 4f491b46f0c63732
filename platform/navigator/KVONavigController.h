#pragma once
// Builds and keeps the specification tree of its root objects (one, or more side by side). Each node
// is a KVOGraphNode that asks its object for KVOINavigateObject: the texts of the node and, when the
// node is expanded, the objects under it (a null list is a leaf). An object without that interface
// shows its alias and, when it is a specification object, its direct children. An object already on
// the way from the root is not shown again below itself, so a model with a cycle still gives a finite
// tree. Every living controller is in _ControllerList (null while there is none).
//
// The node extensions (see KVONodeExtension) are called at the moments that header lists. A new node
// shows its children unless its extension's UpdateElem sets the depth to 0; each later UpdateElem may
// collapse (0) or expand (-1) it again. The tree is walked with explicit stacks: no operation goes down
// the call stack one frame per level, and an extension may change the tree while it is being built (the
// nodes it drops are not visited any more).
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "KVOHandle.h"
#include "KVOListPtr.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVORedrawNotification.h"
#include "KVOUnicodeString.h"

class KVOGraphNode;
class KVOINavigContainer;
class KVONavigContainer;
class KVONavigInstance;
class KVOPathElement;

class KVONavigController : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  static KVOListPtr<KVONavigController>* _ControllerList;

  // The tree is built at once; the root is held (null: an empty tree).
  explicit KVONavigController(KVOBaseUnknown* root);
  ~KVONavigController() override;
  KVONavigController(const KVONavigController&) = delete;
  KVONavigController& operator=(const KVONavigController&) = delete;

  int GetRootCount() const { return static_cast<int>(_roots.size()); }
  // From 1; null outside.
  KVOBaseUnknown* GetRoot(int index = 1) const;
  KVOGraphNode* GetRootNode(int index = 1) const;
  // Another tree beside the others, built at once. E_INVALIDARG for null.
  HRESULT AddRoot(KVOBaseUnknown* root);
  // The first tree whose root stands for the same object (IsEqual) goes with its nodes. E_FAIL when no
  // root is that object.
  HRESULT RemoveRoot(KVOBaseUnknown* root);
  // Builds every tree again (new nodes).
  void Rebuild();
  // Made with the controller and held by it; no reference added.
  KVOINavigContainer* GetContainer() const;

  // For the node extension whose UpdateElem runs: the depth of its node (0 collapsed, -1 expanded).
  // Ignored outside an UpdateElem.
  void SetDepth(int depth);
  // Registers the node as expanded and expands it (at the end of its UpdateElem when that runs);
  // RemoveExpandedNode only takes it off the register.
  void AddExpandedNode(KVONavigInstance* instance);
  void RemoveExpandedNode(KVONavigInstance* instance);
  int IsExpandedNode(KVONavigInstance* instance) const;

  // As the user. E_FAIL for a node that is not in this tree.
  // Shows the node's children (S_FALSE when it already did), then tells its extension.
  HRESULT Expand(KVOGraphNode* node);
  HRESULT Collapse(KVOGraphNode* node);
  // Selects the node alone, or adds it to the selection (extend 1); a node the user cannot pick is
  // refused with E_FAIL.
  HRESULT Select(KVOGraphNode* node, int extend = 0);
  void ClearSelection();
  int GetSelectionCount() const { return static_cast<int>(_selection.size()); }
  // An action on the node, such as a double-click, and a command of its menu.
  HRESULT Action(KVOGraphNode* node);
  HRESULT Method(KVOGraphNode* node);
  // Moves the father's child at from to the place of the one at to (1-based among the children shown),
  // through the father object's KVOINavigateObjectMove: CheckMove first, MoveChild only when that
  // succeeds, then the father is redrawn. A refusal answers CheckMove's code and keeps its message for
  // the frame to show (GetMoveMessage). E_NOTIMPL when the father's object does not move children.
  HRESULT MoveChild(KVOGraphNode* father, int from, int to);
  const KVOUnicodeString& GetMoveMessage() const { return _moveMessage; }
  // The path the object of the node gives for a command sent to it (KVOINavigateObjectModify), with the
  // node's tree path pooled meanwhile (KVOPoolPathElement); the tree path when the object has no such
  // interface or gives no path. One reference for the caller; null for a node out of the tree.
  KVOPathElement* DecodeSentCommand(KVOGraphNode* node);
  // The objects from the root down to the node, as a new path (one reference for the caller).
  KVOPathElement* GetTreePath(KVOGraphNode* node) const;
  // The node the texts lead to from a root, each name the first text of a node shown under the one
  // before; null when a name leads nowhere.
  KVOGraphNode* FindNode(const std::vector<std::string>& names) const;
  // Selects the nodes that stand for what the path reaches: the paths the leaf object gives through
  // KVOINavigateObjectToGraph (its second operation), or the path itself without it. Answers how many
  // nodes were selected.
  int SelectFromModel(KVOPathElement* path);

  // The tree elements (KVOGraphNode, answering KVOIGraphNode and the node extensions' interfaces) that
  // show the object, compared by identity, in tree order; a new list the caller deletes, empty when none.
  KVOListValKVOBaseUnknown_var* GetAssociatedElements(KVOBaseUnknown* object) const;
  // Redraws every node of the object (as KVORedrawNotification::Node); 1 when the tree shows it.
  int Redraw(KVOBaseUnknown* object);
  // Redraws as asked: Node recomputes the node's look and children, NodeVisu its look; Parent,
  // Children and ChildrenVisu do that on the father or on the children.
  void Redraw(KVOGraphNode* node, KVORedrawNotification::Kind kind);
  int CountNodes() const { return static_cast<int>(_nodesOf.size()); }

  // One line a node, in tree order: its depth, then, indented two spaces a level up to ten levels, its
  // texts joined by " | " ("(no name)" without any), "  icon=NAME" when it has an icon, "  masks=A,B"
  // with its masks in order, and "  current", "  collapsed", "  selected", "  highlighted" as they apply.
  std::string Dump() const;

 private:
  struct Item;
  using OnPath = std::unordered_map<KVOBaseUnknown*, int>;
  void Grow(std::vector<Item> starts, KVOGraphNode* father);
  bool Refresh(KVOGraphNode* node);
  std::vector<KVOGraphNode*> Fill(KVOGraphNode* node, const OnPath& onPath);
  void Attach(KVOGraphNode* node);
  void Detach(KVONavigInstance* top);
  void CollapseNode(KVOGraphNode* node);
  bool InTree(const KVOGraphNode* node) const;

  std::vector<KVOBaseUnknown_var> _roots;
  std::vector<KVOClassHandle<KVOGraphNode>> _rootNodes;
  std::unordered_multimap<KVOBaseUnknown*, KVOGraphNode*> _nodesOf;  // by the objects' implementations
  std::unordered_set<KVONavigInstance*> _expanded;
  std::vector<KVOGraphNode*> _selection;
  KVOClassHandle<KVONavigContainer> _container;
  // The node whose UpdateElem runs, with what its extension asked.
  KVOGraphNode* _updating = nullptr;
  int _depth = 0;
  bool _depthSet = false;
  bool _expandNow = false;
  KVOUnicodeString _moveMessage;
};
