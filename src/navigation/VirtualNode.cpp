/*
 * Collects features under one labelled node. The accepted types must be registered before objects
 * are offered, since an offer is tested at once against the types known by then. The tree
 * afterwards reads children, label and icon from what was gathered. The key given at construction
 * decides the label, the icon and whether entries also hold a reference.
 */
#include "VirtualNode.h"

#include <algorithm>
#include <iterator>

#include "KVOIIcon.h"
#include "KVOINavigateObject.h"
#include "KVOINavigateObjectModify.h"
#include "KVOMsgCatalog.h"
#include "KVOZOLTStringManager.h"

KVO_IMPLEMENT_CLASS(VirtualNode, Implementation, KVOBaseUnknown)
KVO_TIE(KVOINavigateObject, VirtualNode)
KVO_TIE(KVOIIcon, VirtualNode)
KVO_TIE(KVOINavigateObjectModify, VirtualNode)

namespace {
struct IconOfKey {
  const char* key;
  const char* icon;
};
const IconOfKey kIcons[] = {
    {KVOZOLTStringManager::ReferenceElements(), "I_ReferenceElement"},
    {KVOZOLTStringManager::Constraints(), "I_Constraint"},
    {KVOZOLTStringManager::Parameters(), "I_Parameters"},
    {KVOZOLTStringManager::AxisSystem(), "I_3DAxisSystem"},
    {KVOZOLTStringManager::Publication(), "I_Publications"},
};
}  // namespace

VirtualNode::VirtualNode(const KVOString& key)
    : _key(key), _owning(key == KVOString(KVOZOLTStringManager::Publication())) {}

VirtualNode::~VirtualNode() = default;

VirtualNode& VirtualNode::operator<<(const KVOUnicodeString& typeName) {
  // The name is resolved once, at registration. A name that is unknown then puts no null into the
  // list, so the type test can use each entry directly.
  if (const KVOMetaClass* type = KVOMetaClass::QueryMetaObject(typeName.CastToCharPtr()))
    _acceptedTypes.push_back(type);
  return *this;
}

int VirtualNode::AppendIfTypeOK(const KVOBaseUnknown_var& object) {
  // The implementation is stored rather than the interface offered, so type test, filter and child
  // list all work on the same object.
  KVOBaseUnknown* impl = object ? object->GetImpl() : nullptr;
  const KVOMetaClass* meta = impl ? impl->GetMetaObject() : nullptr;
  if (!meta) return 0;
  for (const KVOMetaClass* type : _acceptedTypes) {
    if (!meta->IsAKindOf(type)) continue;
    // The weak reference is set for every entry; the second one, set only in the publications
    // group, keeps the entry's node alive.
    _subNodes.push_back({KVOBaseUnknown_WR(impl), _owning ? KVOBaseUnknown_var(impl) : NULL_var});
    // Leaving at the first match keeps an object that fits two accepted types from being appended
    // twice by one call.
    return 1;
  }
  return 0;
}

void VirtualNode::Empty() {
  // Each entry of the publications group lets its own reference go.
  _subNodes.clear();
}

void VirtualNode::FilterOut(int (*predicate)(KVOBaseUnknown*)) {
  if (!predicate) return;
  // Erasing an entry of the publications group also releases the reference it held.
  std::erase_if(_subNodes, [predicate](const SubNode& node) { return predicate(node.object.Raw()) != 0; });
}

KVOListValKVOBaseUnknown_var* VirtualNode::GetChildren() {
  auto* children = new KVOListValKVOBaseUnknown_var;
  for (const SubNode& node : _subNodes) {
    KVOBaseUnknown* object = node.object.Raw();
    // A deleted feature is skipped here but its entry stays in _subNodes, so SubNodesNumber can be
    // greater than the length of this list.
    if (object && !object->IsNull()) children->Append(KVOBaseUnknown_var(object));
  }
  return children;
}

KVOListValKVOUnicodeString* VirtualNode::GetIdentificators() {
  KVOUnicodeString label = KVOMsgCatalog::BuildMessage("KVOZOLTwords", _key.c_str(), nullptr, 0, "");
  auto* texts = new KVOListValKVOUnicodeString;
  texts->Append(label.IsEmpty() ? KVOUnicodeString(_key) : label);
  return texts;
}

HRESULT VirtualNode::GetIconName(KVOUnicodeString& name) {
  auto it = std::find_if(std::begin(kIcons), std::end(kIcons),
                         [this](const IconOfKey& icon) { return _key == KVOString(icon.key); });
  if (it != std::end(kIcons)) name = it->icon;
  return S_OK;
}

HRESULT VirtualNode::SetIconName(const KVOUnicodeString&) {
  return E_FAIL;
}

KVOPathElement* VirtualNode::DecodeSentCommand(unsigned char& flag) {
  flag = 1;
  return nullptr;
}
