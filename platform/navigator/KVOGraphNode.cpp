/*
 * Gives each tree node a type derived from the type of its object, and keeps the marks and masks
 * the node displays. The constructor asks NodeTypeOf for that type, which is fixed for the life of
 * the node. When the object is redrawn, OnRedraw hands the request to the controller, which does
 * the work on the tree. The known pixmap names are one set shared by the whole process.
 */
#include "KVOGraphNode.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "KVONavigController.h"
#include "KVORedrawNotification.h"

KVOMetaClass* KVOGraphNode::MetaObject() {
  static KVOMetaClass meta("KVOGraphNode", KVOClassKind::Implementation, KVONavigInstance::MetaObject(), {},
                           KVO_FRAMEWORK, nullptr);
  return &meta;
}

namespace {
// Makes the class during static initialisation, because late node types are declared under their
// base by its name.
const bool kRegistered = (KVOGraphNode::MetaObject(), true);

std::unordered_set<std::string>& KnownPixmaps() {
  static std::unordered_set<std::string> names;
  return names;
}
}  // namespace

// Walks from the topmost base down to the type itself, declaring what is still unknown. With
// "Feature" known and "Pad" under it new, base becomes "Feature_node", then "Pad_node" is declared
// under that and returned.
KVOMetaClass* KVOGraphNode::NodeTypeOf(const KVOMetaClass* objectType) {
  if (!objectType) return MetaObject();
  // By name: object types come and go with their libraries, node types stay for the process.
  static std::unordered_map<std::string, KVOMetaClass*> known;
  auto it = known.find(objectType->GetName());
  if (it != known.end()) return it->second;
  // The bases first, so that each node type can be declared under its base's.
  std::vector<const KVOMetaClass*> chain;
  for (const KVOMetaClass* m = objectType; m; m = m->GetBase()) chain.push_back(m);
  KVOMetaClass* base = MetaObject();
  for (auto m = chain.rbegin(); m != chain.rend(); ++m) {
    auto at = known.find((*m)->GetName());
    if (at != known.end()) {
      base = at->second;
      continue;
    }
    std::string name = std::string((*m)->GetName()) + "_node";
    KVOMetaClass* type = KVOMetaClass::DeclareLateType(name.c_str(), base->GetName());
    // A name taken by a class or declared under another base keeps its base's node type.
    if (type) base = type;
    // Stored even when the declaration failed, so the same name is not tried again.
    known.emplace((*m)->GetName(), base);
  }
  return base;
}

KVOGraphNode::KVOGraphNode(KVOBaseUnknown* reference, KVONavigController* controller)
    : KVONavigInstance(reference),
      _type(NodeTypeOf(reference ? reference->GetImpl(0)->GetMetaObject() : nullptr)),
      _controller(controller) {}

KVOGraphNode::~KVOGraphNode() = default;

KVOUnicodeString KVOGraphNode::isPixmapNameValid(const KVOUnicodeString& name) {
  return KnownPixmaps().count(name.str()) ? name : KVOUnicodeString();
}

void KVOGraphNode::AddKnownPixmapName(const KVOUnicodeString& name) {
  if (!name.IsEmpty()) KnownPixmaps().insert(name.str());
}

void KVOGraphNode::ResetKnownPixmapNames() {
  KnownPixmaps().clear();
}

void KVOGraphNode::AddMask(const KVOUnicodeString& name, int first, int second, int third) {
  _masks.push_back({name, {first, second, third}});
}

KVOUnicodeString KVOGraphNode::GetMaskName(int index) const {
  if (index < 1 || index > GetMaskCount()) return KVOUnicodeString();
  return _masks[static_cast<std::size_t>(index - 1)].name;
}

void KVOGraphNode::SetCurrentMark(int mark) {
  _currentMark = mark;
  ++_markSets;
}

void KVOGraphNode::OnRedraw(KVOCallbackEvent, void*, KVONotification* notification, KVOSubscriberData,
                            KVOCallback) {
  // A notification of another kind, or a node already let go, is ignored.
  auto* redraw = dynamic_cast<KVORedrawNotification*>(notification);
  if (_controller && redraw) _controller->Redraw(this, redraw->GetKind());
}
