#include "KVODialog.h"

#include "KVODlgNotification.h"

KVO_IMPLEMENT_CLASS(KVODialog, Implementation, KVOCommand)

KVODialog::KVODialog(KVODialog* parent, const KVOString& name, unsigned int style)
    : KVOCommand(parent, name), _parent(parent), _style(style) {}

KVODialog::~KVODialog() = default;

KVODialog* KVODialog::GetParent() const {
  return dynamic_cast<KVODialog*>(_parent.Raw());
}

KVODialog* KVODialog::FindDialog(const KVOString& name) const {
  for (int i = 1; i <= GetChildCount(); ++i) {
    auto* child = dynamic_cast<KVODialog*>(GetChild(i));
    if (!child) continue;
    if (child->GetName() == name) return child;
    if (KVODialog* below = child->FindDialog(name)) return below;
  }
  return nullptr;
}

HRESULT KVODialog::SetUserValue(const std::string&) {
  return E_NOTIMPL;
}

HRESULT KVODialog::Press() {
  return E_NOTIMPL;
}

int KVODialog::Notify(const char* kind) {
  KVOClassHandle<KVODlgNotification> notification(new KVODlgNotification(kind));
  return SendNotification(nullptr, notification.get());
}

std::string KVODialog::Dump() const {
  std::string out;
  DumpInto(out, 0);
  return out;
}

void KVODialog::DumpInto(std::string& out, int depth) const {
  out.append(static_cast<std::size_t>(depth) * 2, ' ');
  out += IsA();
  out += " ";
  out += GetName().str();
  std::string value = GetValueText();
  if (!value.empty()) out += " = " + value;
  if (!_title.IsEmpty() && _title.str() != value) out += " \"" + _title.str() + "\"";
  out += "\n";
  for (int i = 1; i <= GetChildCount(); ++i)
    if (auto* child = dynamic_cast<const KVODialog*>(GetChild(i))) child->DumpInto(out, depth + 1);
}
