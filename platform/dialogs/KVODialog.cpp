/*
 * Gives dialogs their titles and resource texts, their notifications, a cursor table shared by all
 * of them, and a text dump. A title that was not set goes through GetResourceText, which first
 * climbs the parents to the dialog owning the resources, then searches that dialog's paths and
 * files. Notify turns a kind into the one notification object the dialog keeps for it and feeds it
 * to ReceiveNotification, where the command's routing takes over.
 */
#include "KVODialog.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "KVOMsgCatalog.h"

KVO_IMPLEMENT_CLASS(KVODialog, Implementation, KVOCommand)

KVODialog::KVODialog(KVODialog* parent, const KVOString& name, unsigned int style)
    : KVOCommand(parent, name), _parent(parent), _style(style), _visible(true) {}

KVODialog::~KVODialog() = default;

KVODialog* KVODialog::GetParent() const {
  return dynamic_cast<KVODialog*>(_parent.Raw());
}

KVOUnicodeString KVODialog::GetTitle() const {
  // The flag, not the text, decides: a title set to empty stays empty. An empty resource text,
  // however, counts as none and gives way to the name.
  if (_titleSet) return _title;
  KVOUnicodeString text = GetResourceText(GetName().str() + ".Title");
  return text.IsEmpty() ? KVOUnicodeString(GetName().str()) : text;
}

void KVODialog::SetVisibility(int visibility) {
  if (visibility == Shown || visibility == Hidden) _visible = visibility == Shown;
}

namespace {
struct Cursors {
  std::map<unsigned int, std::string> patterns;
  unsigned int next = 1;
};
Cursors& CursorTable() {
  static Cursors cursors;
  return cursors;
}
}  // namespace

unsigned int KVODialog::DefineCursor(const char* pattern, int width, int height, int hotX, int hotY) {
  if (!pattern || width <= 0 || height <= 0 || hotX < 0 || hotX >= width || hotY < 0 || hotY >= height)
    return 0;
  // Both sides are widened before multiplying, so the product is not computed in int.
  const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // The pattern is read only as far as its own end.
  if (strnlen(pattern, size) < size) return 0;
  Cursors& c = CursorTable();
  c.patterns.emplace(c.next, std::string(pattern, size));
  // The counter moves on regardless of FreeCursor, so a freed number is not handed to the next
  // cursor.
  return c.next++;
}

void KVODialog::FreeCursor(unsigned int cursor) {
  CursorTable().patterns.erase(cursor);
}

int KVODialog::IsCursorDefined(unsigned int cursor) {
  return CursorTable().patterns.count(cursor) ? 1 : 0;
}

KVODialog* KVODialog::FindDialog(const KVOString& name) const {
  for (int i = 1; i <= GetChildCount(); ++i) {
    auto* child = dynamic_cast<KVODialog*>(GetChild(i));
    // A child that is not a dialog is skipped with everything below it, so a dialog under a plain
    // command is not found here, though FindChild would reach it.
    if (!child) continue;
    if (child->GetName() == name) return child;
    if (KVODialog* below = child->FindDialog(name)) return below;
  }
  return nullptr;
}

KVOString KVODialog::GetResourceFilename(int level) const {
  // The empty answer is what ends the level loops in GetResourceText. An override must also answer
  // empty at some level, with no gap before it, since files after a gap are not searched.
  return level == 0 ? KVOString(IsA()) : KVOString();
}

KVOString KVODialog::GetResourceClass(int level) const {
  return level == 0 ? KVOString(IsA()) : KVOString();
}

int KVODialog::IsOtherResourceFile(int) const {
  return 0;
}

void KVODialog::AddResourcePath(const KVOString& path, const char* catalog) {
  _paths.push_back({path, catalog ? catalog : ""});
}

const KVODialog* KVODialog::ResourceOwner() const {
  // Climbs the visual parents, not the father chain. When no dialog on the way owns resources, the
  // starting dialog serves as owner.
  for (const KVODialog* d = this; d; d = d->GetParent())
    if (d->OwnsResources()) return d;
  return this;
}

KVOUnicodeString KVODialog::GetResourceText(const KVOString& key) const {
  const KVODialog* owner = ResourceOwner();
  auto lookIn = [&key](const std::string& catalog, const std::string& prefix, KVOUnicodeString& text) {
    const std::string full = prefix.empty() ? key.str() : prefix + "." + key.str();
    // Presence is tested apart from the text, so a message that exists but is empty still ends the
    // search.
    if (!KVOMsgCatalog::HasMessage(catalog.c_str(), full.c_str())) return false;
    text = KVOMsgCatalog::BuildMessage(catalog.c_str(), full.c_str());
    return true;
  };
  KVOUnicodeString text;
  // With paths A then B added, and key "Ok.Title" asked for in panel "Main", the order is
  // "B.Ok.Title", "A.Ok.Title", then in each file "Main.Ok.Title" and "Ok.Title". A path with its
  // own catalog is not tried in the panel's files.
  for (auto p = owner->_paths.rbegin(); p != owner->_paths.rend(); ++p) {
    if (!p->catalog.empty()) {
      if (lookIn(p->catalog, p->path.str(), text)) return text;
      continue;
    }
    for (int level = 0;; ++level) {
      KVOString file = owner->GetResourceFilename(level);
      if (file.IsEmpty()) break;
      if (lookIn(file.str(), p->path.str(), text)) return text;
    }
  }
  for (int level = 0;; ++level) {
    KVOString file = owner->GetResourceFilename(level);
    if (file.IsEmpty()) break;
    if (lookIn(file.str(), owner->GetName().str(), text) || lookIn(file.str(), "", text)) return text;
  }
  return KVOUnicodeString();
}

HRESULT KVODialog::SetUserValue(const std::string&) {
  return E_NOTIMPL;
}

HRESULT KVODialog::Press() {
  return E_NOTIMPL;
}

KVONotification* KVODialog::NotificationOf(const char* kind) {
  for (const auto& n : _notifications)
    if (std::string(n->IsA()) == kind) return n.get();
  _notifications.emplace_back(new KVODlgNotification(kind));
  return _notifications.back().get();
}

int KVODialog::Notify(const char* kind) {
  // A callback may release the dialog, for instance on its close; the handle keeps it until the
  // routing has returned.
  KVOClassHandle<KVODialog> keep(this);
  // The dialog's own callbacks hear it first (a panel that handles its Cancel); what they leave goes up.
  return ReceiveNotification(this, NotificationOf(kind));
}

void KVODialog::DumpRows(std::string&, int) const {}

std::string KVODialog::Dump() const {
  std::string out;
  struct Line {
    const KVODialog* dialog;
    int depth;
  };
  // An explicit stack replaces recursion, so a deep tree does not consume the call stack.
  std::vector<Line> stack{{this, 0}};
  while (!stack.empty()) {
    Line line = stack.back();
    stack.pop_back();
    const KVODialog* d = line.dialog;
    out.append(static_cast<std::size_t>(line.depth) * 2, ' ');
    out += d->IsA();
    out += " ";
    out += d->GetName().str();
    std::string value = d->GetValueText();
    if (!value.empty()) out += " = " + value;
    std::string title = d->GetTitle().str();
    if (title != d->GetName().str() && title != value) out += " \"" + title + "\"";
    if (!d->_icon.IsEmpty()) out += " icon=" + d->_icon.str();
    out += d->GetDumpDetails();
    if (d->_gridSet) {
      const KVOGridConstraints& g = d->_grid;
      out += " grid=" + std::to_string(g.row) + "," + std::to_string(g.column) + "," +
             std::to_string(g.width) + "x" + std::to_string(g.height) + "/" + std::to_string(g.attachment);
    }
    for (int column : d->_resizableColumns) out += " resizable-column=" + std::to_string(column);
    if (!d->_sensitive) out += " insensitive";
    if (!d->_visible) out += " hidden";
    out += "\n";
    // Rows are written before the children are visited, so they stand directly under their own
    // dialog's line.
    d->DumpRows(out, line.depth + 1);
    // Children are pushed last to first, because the stack then gives back the first one first,
    // followed by its whole subtree before its next sibling.
    for (int i = d->GetChildCount(); i >= 1; --i)
      if (auto* child = dynamic_cast<const KVODialog*>(d->GetChild(i)))
        stack.push_back({child, line.depth + 1});
  }
  return out;
}
