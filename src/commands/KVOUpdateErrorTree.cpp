/*
 * Collects the features whose update failed and, below each, the features blamed for it, then
 * lists them as an indented tree. AddError and AddFeature both get their nodes from Place and walk
 * the causes with a stack of frames, marking a node's error as walked before its causes are looked
 * at. The vector of nodes owns them; the child lists and the identity map borrow them, so Reset
 * empties both before it frees the nodes. GetErrorFeatures reads the tree without changing it.
 */
#include "KVOUpdateErrorTree.h"

#include <utility>

#include "KVOGofSetServices.h"
#include "KVOIAlias.h"
#include "KVOIMechanicalProperties.h"
#include "KVOIUpdateError.h"
#include "KVOMfErrUpdate.h"
#include "KVOWoxFilter.h"
#include "KVOZukScanVisuServices.h"

namespace {
// The feature modeler's update error the object keeps, or null.
KVOClassHandle<KVOError> UpdateErrorOf(const KVOBaseUnknown_var& object) {
  KVOIUpdateError_var access(object);
  if (!access) return {};
  KVOClassHandle<KVOError> error;
  error.Attach(access->GetUpdateError());  // handed over with one reference
  // Any other kind of error gives null here, which is what lets AddFeature use a static_cast on
  // the result.
  return dynamic_cast<KVOMfErrUpdate*>(error.get()) ? error : KVOClassHandle<KVOError>();
}

// A feature contained in a sick set is brought in when it failed itself and is active.
bool IsActiveInError(const KVOBaseUnknown_var& object) {
  KVOIUpdateError_var error(object);
  KVOIMechanicalProperties_var properties(object);
  return error && error->IsInError() && properties && properties->IsInactive() == 0;
}

// One feature of the insertion walk whose causes are being inserted below its node.
struct Frame {
  KVOUpdateErrorTree::Node* node = nullptr;
  KVOListValKVOBaseUnknown_var sick;
  // Lists count from 1, so a frame is finished once both indices have passed the sizes of their
  // lists.
  int nextSick = 1;
  KVOBaseUnknown_var setToOpen;  // the sick set just inserted, whose contents come next
  KVOListValKVOBaseUnknown_var contained;
  int nextContained = 1;
};
}  // namespace

KVOUpdateErrorTree::KVOUpdateErrorTree() = default;

KVOUpdateErrorTree::~KVOUpdateErrorTree() {
  Reset();
}

void KVOUpdateErrorTree::Reset() {
  _root.children.clear();
  _byFeature.clear();
  // Taken out first: what a released feature does on its way cannot meet half a tree.
  std::vector<std::unique_ptr<Node>> nodes;
  nodes.swap(_nodes);
  while (!nodes.empty()) nodes.pop_back();
}

HRESULT KVOUpdateErrorTree::AddError(const KVOBaseUnknown_var& feature) {
  return AddFeature(feature, &_root);
}

KVOUpdateErrorTree::Node* KVOUpdateErrorTree::Place(const KVOBaseUnknown_var& feature, Node* parent) {
  KVOBaseUnknown* key = KVOIdentityOf(feature.get());
  if (key) {
    auto found = _byFeature.find(key);
    if (found != _byFeature.end()) return found->second;
  }
  // Each node has its own allocation: the pointers kept in child lists, in the map and in frames
  // stay valid when the vector grows.
  _nodes.push_back(std::make_unique<Node>());
  Node* node = _nodes.back().get();
  node->feature = feature;
  if (key) _byFeature.emplace(key, node);
  if (parent) parent->children.push_back(node);
  return node;
}

HRESULT KVOUpdateErrorTree::AddFeature(const KVOBaseUnknown_var& feature, Node* parent) {
  std::vector<Frame> stack;
  auto walk = [&stack](Node* node) {
    KVOClassHandle<KVOError> error = UpdateErrorOf(node->feature);
    if (!error || error.get() == node->walked.get()) return;
    // Marked before the causes are visited. If A blames B and B blames A, the second arrival at A
    // finds the same error and pushes no frame.
    node->walked = error;
    stack.emplace_back();
    stack.back().node = node;
    stack.back().sick = static_cast<KVOMfErrUpdate*>(error.get())->GetSickFeatures();
  };
  walk(Place(feature, parent));
  while (!stack.empty()) {
    Frame& top = stack.back();
    Node* node = top.node;
    if (top.setToOpen) {
      std::unique_ptr<KVOListValKVOBaseUnknown_var> contained(
          KVOZukScanVisuServices::GetContainedFeatures(top.setToOpen, 1));
      top.setToOpen = NULL_var;
      top.contained = contained ? std::move(*contained) : KVOListValKVOBaseUnknown_var();
      top.nextContained = 1;
    } else if (top.nextContained <= top.contained.Size()) {
      KVOBaseUnknown_var content = top.contained[top.nextContained++];
      // The contents of a set go below the node that blamed the set, as siblings of the set. The
      // node's own feature is left out, since a set may well contain the feature that blames it.
      if (content != node->feature && IsActiveInError(content)) walk(Place(content, node));
    } else if (top.nextSick <= top.sick.Size()) {
      KVOBaseUnknown_var sick = top.sick[top.nextSick++];
      // Noted before the walk, which may push a frame. The set is opened when this frame is on top
      // again, after the set's own causes.
      if (sick && KVOGofSetServices::IsAGSOrAnOGS(sick.get(), 2) == S_OK) top.setToOpen = sick;
      walk(Place(sick, node));  // top may move: it is not used after this
    } else {
      stack.pop_back();
    }
  }
  return S_OK;
}

HRESULT KVOUpdateErrorTree::GetErrorFeatures(KVOListValKVOBaseUnknown_var& features,
                                             KVOListValKVOUnicodeString& names,
                                             const KVOWoxFilter* filter) const {
  std::vector<std::pair<const Node*, int>> stack;
  auto pushChildren = [&stack](const Node* node, int depth) {
    // Pushed last first, so that the first child is popped first.
    for (auto it = node->children.rbegin(); it != node->children.rend(); ++it) stack.emplace_back(*it, depth);
  };
  pushChildren(&_root, 0);
  while (!stack.empty()) {
    auto [node, depth] = stack.back();
    stack.pop_back();
    int below = depth;
    if (node->feature && (!filter || filter->IsAccepted(node->feature))) {
      features.Append(node->feature);
      KVOIAlias_var alias(node->feature);
      KVOUnicodeString name(std::string(2 * depth, ' '));
      // A feature without an alias still gets its blanks as a name, which keeps both lists the
      // same length.
      if (alias) name += alias->GetAlias();
      names.Append(name);
      below = depth + 1;
    }
    pushChildren(node, below);
  }
  return S_OK;
}
