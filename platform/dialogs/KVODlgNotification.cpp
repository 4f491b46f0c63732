/*
 * Declares the toolkit's notification kinds as late types and gives each notification its kind.
 * One table pairs every kind with its base; it is walked once during static initialization and
 * again by each constructor, so a listed kind keeps its base.
 */
#include "KVODlgNotification.h"

#include <cstring>

#include "KVOMetaClass.h"

KVOMetaClass* KVODlgNotification::MetaObject() {
  // Built on the first call, which lets the registration below use it during static
  // initialization.
  static KVOMetaClass meta("KVODlgNotification", KVOClassKind::Implementation, KVONotification::MetaObject(),
                           {}, KVO_FRAMEWORK, nullptr);
  return &meta;
}

namespace {
struct Kind {
  const char* name;
  const char* base;
};
// Bases first.
const Kind kKinds[] = {
    {KVODlgNotification::OK, "KVODlgNotification"},
    {KVODlgNotification::Cancel, "KVODlgNotification"},
    {KVODlgNotification::Apply, "KVODlgNotification"},
    {KVODlgNotification::Preview, "KVODlgNotification"},
    {KVODlgNotification::WindowClose, "KVODlgNotification"},
    {KVODlgNotification::Visibility, "KVODlgNotification"},
    {KVODlgNotification::Activate, "KVODlgNotification"},
    {KVODlgNotification::PushButtonActivate, KVODlgNotification::Activate},
    {KVODlgNotification::MenuItemActivate, KVODlgNotification::Activate},
    {KVODlgNotification::ListActivate, KVODlgNotification::Activate},
    {KVODlgNotification::ValueChanged, "KVODlgNotification"},
    {KVODlgNotification::ListSelect, KVODlgNotification::ValueChanged},
    {KVODlgNotification::CheckStateChange, KVODlgNotification::ValueChanged},
    {KVODlgNotification::RadioSelect, KVODlgNotification::ValueChanged},
    {KVODlgNotification::ComboSelect, KVODlgNotification::ValueChanged},
    {KVODlgNotification::ComboModify, KVODlgNotification::ValueChanged},
    {KVODlgNotification::ComboDrop, "KVODlgNotification"},
    {KVODlgNotification::EditorModify, KVODlgNotification::ValueChanged},
};

const bool kRegistered = [] {
  // Called first so that the root class exists before kinds naming it as their base are declared.
  KVODlgNotification::MetaObject();
  for (const Kind& k : kKinds) KVOMetaClass::DeclareLateType(k.name, k.base);
  return true;
}();
}  // namespace

KVODlgNotification::KVODlgNotification(const char* kind) {
  (void)kRegistered;
  const char* base = "KVODlgNotification";
  for (const Kind& k : kKinds)
    if (kind && std::strcmp(kind, k.name) == 0) base = k.base;
  _kind = KVOMetaClass::DeclareLateType(kind ? kind : "KVODlgNotification", base);
  // Keeps GetMetaObject from answering null when the declaration gives no type.
  if (!_kind) _kind = KVODlgNotification::MetaObject();
}
