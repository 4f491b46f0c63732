/*
 * Answers the navigator's calls on a tree node by passing them to the KVOGraphNode that GetNode
 * finds, so counts, mark and selection live on the node and the extension itself stores just an
 * instance pointer. Methods that need the node look it up on each call and test it: without one,
 * setters do nothing and getters give 0 or null.
 */
#include "KVONodeExtension.h"

#include "KVOGraphNode.h"

KVO_IMPLEMENT_EXTENSION(KVONodeExtension, DataExtension, KVOBaseUnknown, "KVOGraphNode")
KVO_BOA(KVOINavigModify, KVONodeExtension)
KVO_BOA(KVOINavigNodeCtrl, KVONodeExtension)
KVO_BOA(KVOINavigElement, KVONodeExtension)

KVONodeExtension::KVONodeExtension() = default;
// KVOBaseUnknown is built afresh, so a copy takes over the instance pointer and nothing of the
// base's state.
KVONodeExtension::KVONodeExtension(const KVONodeExtension& other)
    : KVOBaseUnknown(), _instance(other._instance) {}
KVONodeExtension& KVONodeExtension::operator=(const KVONodeExtension& other) {
  _instance = other._instance;
  return *this;
}
KVONodeExtension::~KVONodeExtension() = default;

KVOGraphNode* KVONodeExtension::GetNode() {
  return KVOImplAs<KVOGraphNode>(this, 0);
}

// Goes through the virtual UpdateElem, so a derived class that overrides it has its own display
// code run here too.
void KVONodeExtension::Update() {
  UpdateElem(GetAssociatedInstance());
}

void KVONodeExtension::ProcessAfterSelect() {}
void KVONodeExtension::ProcessAfterExtSelect() {}

void KVONodeExtension::ProcessAfterAction() {
  if (KVOGraphNode* node = GetNode()) node->CountDefaultAction();
}

void KVONodeExtension::ProcessAfterExpand() {
  if (KVOGraphNode* node = GetNode()) node->CountDefaultExpand();
}

void KVONodeExtension::ProcessAfterMethod() {}

// Null when no instance was put and there is no node either; UpdateElem can receive that null
// through Update.
KVONavigInstance* KVONodeExtension::GetAssociatedInstance() {
  return _instance ? _instance : GetNode();
}

void KVONodeExtension::SetMarked(int mark) {
  if (KVOGraphNode* node = GetNode()) node->SetCurrentMark(mark);
}

int KVONodeExtension::GetMarked() {
  KVOGraphNode* node = GetNode();
  return node ? node->GetCurrentMark() : 0;
}

void KVONodeExtension::Dereference() {}
void KVONodeExtension::Undereference() {}

// Keeps the bare pointer and adds no reference; putting null brings back the fallback to the node.
void KVONodeExtension::PutAssociatedInstance(KVONavigInstance* instance) {
  _instance = instance;
}

HRESULT KVONodeExtension::GetExpansionMode(ExpansionMode& mode) const {
  mode = 0;
  return S_OK;
}

HRESULT KVONodeExtension::GetExpansionMode(ExpansionMode& mode) {
  // The cast selects the const overload; without it this method would call itself without end.
  // Overriding the const form therefore changes both.
  return static_cast<const KVONodeExtension*>(this)->GetExpansionMode(mode);
}

void KVONodeExtension::UpdateElem(KVONavigInstance*) {}
void KVONodeExtension::ModifyShortHelp(KVOUnicodeString&) {}

void KVONodeExtension::Select(int on) {
  if (KVOGraphNode* node = GetNode()) node->SetSelected(on);
}

int KVONodeExtension::IsSelected() {
  KVOGraphNode* node = GetNode();
  return node ? node->IsSelected() : 0;
}

void KVONodeExtension::Remove() {}

KVOBaseUnknown* KVONodeExtension::GetFatherContainer() {
  KVOGraphNode* node = GetNode();
  // The cast also gives null for a father that is not a KVOGraphNode.
  return node ? dynamic_cast<KVOGraphNode*>(node->GetFather()) : nullptr;
}

KVONavigController* KVONodeExtension::GetController() {
  KVOGraphNode* node = GetNode();
  return node ? node->GetController() : nullptr;
}
