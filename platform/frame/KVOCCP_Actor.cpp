/*
 * Carries features between an editor's selection and the clipboard of one type, which is looked up
 * on each call rather than kept. Copy, Cut and Delete put the entries in a list, ask their objects
 * for permission through Ask, and then touch the clipboard or the model. Paste finds a feature
 * that can take the copies, copies the entries under it, lets the copies set their graphics and
 * then sends one event to the document. All actors share g_ccpType, the type last used.
 */
#include "KVOCCP_Actor.h"

#include <vector>

#include "KVOCCPNotification.h"
#include "KVODocEvents.h"
#include "KVODocument.h"
#include "KVOFrmEditor.h"
#include "KVOICCPable.h"
#include "KVOIContainer.h"
#include "KVOICutAndPastable.h"
#include "KVOIDruCCPEditorManagement.h"
#include "KVOISpecObject.h"
#include "KVOMfCopyServices.h"
#include "KVOMfModel.h"
#include "KVOObject.h"
#include "KVOQueryByName.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

namespace {
// Copy sets it after the clipboard was filled, but Paste as soon as it has a clipboard and a
// father, so a paste that then makes nothing still counts.
int g_ccpType = 0;

// The feature an entry stands for: the leaf of a path, else the entry itself.
KVOSpecFeature* FeatureOf(KVOBaseUnknown* entry) {
  if (auto* path = KVOImplAs<KVOPathElement>(entry, 0)) return KVOSpecFeature::From(path->GetLeafElement());
  return KVOSpecFeature::From(entry);
}

// The objects the entries stand for: the leaf of a path, else the entry itself.
KVOListValKVOBaseUnknown_var ObjectsOf(const KVOListValKVOBaseUnknown_var& entries) {
  KVOListValKVOBaseUnknown_var objects;
  for (int i = 1; i <= entries.Size(); ++i) {
    auto* path = KVOImplAs<KVOPathElement>(entries[i].get(), 0);
    // A path without a leaf adds nothing, so the result can be shorter than entries and its
    // indexes need not match theirs.
    if (KVOBaseUnknown* object = path ? path->GetLeafElement() : entries[i].get())
      objects.Append(KVOBaseUnknown_var(object));
  }
  return objects;
}

int Ask(const KVOListValKVOBaseUnknown_var& entries, KVOUnicodeString& refusal, bool copy) {
  const KVOListValKVOBaseUnknown_var objects = ObjectsOf(entries);
  for (int i = 1; i <= objects.Size(); ++i) {
    KVOICCPable_var ccp(objects[i]);
    // An object that does not answer the interface has no say and counts as allowing it.
    if (!ccp) continue;
    // Starting at 1 means an object that leaves the answer alone allows it; a value other than 1
    // refuses.
    int answer = 1;
    KVOUnicodeString message;
    if (copy)
      ccp->CanBeCopied(objects, answer, message);
    else
      ccp->CanBeDeleted(objects, answer, message);
    if (answer != 1) {
      refusal = message;
      return 0;
    }
  }
  // An empty list gets here too, so Copy and Delete test for emptiness themselves.
  return 1;
}

// What arrives by paste sets its own graphic attributes, the features under it too.
void SetGraphicAttributes(KVOSpecFeature* copy) {
  KVOCallByName(static_cast<KVOISpecObject*>(copy), "KVOIWoxCCPGraphicAttribute");
  // The children are taken into a local list before the recursion calls into them.
  const std::vector<KVOSpecFeature*> children = copy->GetChildren();
  for (KVOSpecFeature* child : children) SetGraphicAttributes(child);
}
}  // namespace

int KVOCCP_Actor::MayBeCopied(const KVOListValKVOBaseUnknown_var& entries, KVOUnicodeString& refusal) {
  return Ask(entries, refusal, true);
}

int KVOCCP_Actor::MayBeDeleted(const KVOListValKVOBaseUnknown_var& entries, KVOUnicodeString& refusal) {
  return Ask(entries, refusal, false);
}

KVOCCP_Actor::KVOCCP_Actor(int clipboardType, KVOFrmEditor* editor)
    : _type(clipboardType), _editor(static_cast<KVOBaseUnknown*>(editor)) {}

KVOFrmEditor* KVOCCP_Actor::GetEditor() const {
  if (KVOBaseUnknown* editor = _editor.Raw()) return KVOImplAs<KVOFrmEditor>(editor, 0);
  return KVOFrmEditor::GetCurrentEditor();
}

int KVOCCP_Actor::Initialization() {
  KVOCCPClipboard* clipboard = KVOCCPClipboard::Get(_type);
  return clipboard && !clipboard->IsEmpty() ? 1 : 0;
}

KVOCSO* KVOCCP_Actor::GetCSO() const {
  KVOCCPClipboard* clipboard = KVOCCPClipboard::Get(_type);
  return clipboard ? clipboard->GetSelection() : nullptr;
}

const KVOListValKVOBaseUnknown_var* KVOCCP_Actor::GetObjectCSO() const {
  KVOCCPClipboard* clipboard = KVOCCPClipboard::Get(_type);
  return clipboard ? &clipboard->GetEntries() : nullptr;
}

KVOBaseUnknown* KVOCCP_Actor::GetClipboard(const KVOFormat* format) const {
  KVOCCPClipboard* clipboard = KVOCCPClipboard::Get(_type);
  return clipboard ? clipboard->GetFormat(format) : nullptr;
}

// Gives an empty list when there is no editor or no selection set, which Copy turns into E_FAIL.
KVOListValKVOBaseUnknown_var KVOCCP_Actor::SelectionEntries() const {
  KVOListValKVOBaseUnknown_var entries;
  KVOFrmEditor* editor = GetEditor();
  KVOCSO* selection = editor ? editor->GetCSO() : nullptr;
  for (int i = 1; selection && i <= selection->GetSize(); ++i)
    entries.Append(KVOBaseUnknown_var(selection->GetElement(i)));
  return entries;
}

HRESULT KVOCCP_Actor::Copy(KVOUnicodeString* refusal) {
  KVOCCPClipboard* clipboard = KVOCCPClipboard::Get(_type);
  const KVOListValKVOBaseUnknown_var entries = SelectionEntries();
  if (!clipboard || entries.Size() == 0) return E_FAIL;
  KVOUnicodeString why;
  if (!MayBeCopied(entries, why)) {
    if (refusal) *refusal = why;
    return E_FAIL;
  }
  // Entries were found, so GetEditor gave an editor with a selection set; hence no null test here.
  clipboard->Copy(entries, GetEditor()->GetCSO());
  g_ccpType = _type;
  return S_OK;
}

HRESULT KVOCCP_Actor::Cut(KVOUnicodeString* refusal, int* removed) {
  // The list is taken before Copy runs and the same one goes to Delete, so what is removed is what
  // was first asked about.
  const KVOListValKVOBaseUnknown_var entries = SelectionEntries();
  KVOUnicodeString why;
  // Nothing is copied for a cut whose delete would be refused.
  if (entries.Size() && !MayBeDeleted(entries, why)) {
    if (refusal) *refusal = why;
    return E_FAIL;
  }
  if (FAILED(Copy(refusal))) return E_FAIL;
  // Delete asks for permission a second time. If it fails at this point, the clipboard already
  // holds the new copy.
  return Delete(entries, refusal, removed);
}

HRESULT KVOCCP_Actor::Delete(const KVOListValKVOBaseUnknown_var& entries, KVOUnicodeString* refusal,
                             int* removed) {
  KVOListValKVOBaseUnknown_var objects = ObjectsOf(entries);
  if (objects.Size() == 0) return E_FAIL;
  KVOUnicodeString why;
  if (!MayBeDeleted(entries, why)) {
    if (refusal) *refusal = why;
    return E_FAIL;
  }
  // Each object adds what goes with it to one boundary, which goes in one removal.
  KVOListValKVOBaseUnknown_var boundary;
  for (int i = 1; i <= objects.Size(); ++i) {
    KVOICutAndPastable_var ccp(objects[i]);
    // Each object sees the whole set being deleted, not just itself. Remove is not reached unless
    // every object has added its boundary.
    if (!ccp || !ccp->BoundaryRemove(boundary, &objects, nullptr)) return E_FAIL;
  }
  // Index 1 exists because an empty list has returned above, and the loop has shown that this
  // object answers the interface.
  if (!KVOICutAndPastable_var(objects[1])->Remove(boundary, nullptr)) return E_FAIL;
  // The boundary is counted, not the entries: two entries whose boundary grew to five elements
  // give 5.
  if (removed) *removed = boundary.Size();
  return S_OK;
}

HRESULT KVOCCP_Actor::Paste(KVOListValKVOBaseUnknown_var* pasted) {
  KVOFrmEditor* editor = GetEditor();
  auto* document = editor ? KVOImplAs<KVODocument>(editor->GetDocument(), 0) : nullptr;
  // Stays null without a document or a part container; the services object is asked all the same.
  KVOBaseUnknown_var container;
  if (document && document->GetSpecContainerImpl())
    container = static_cast<KVOIContainer*>(document->GetSpecContainerImpl());
  KVOClassHandle<KVOObject> services(new KVOObject("KVOGofServices"));
  KVOIDruCCPEditorManagement_var management(services.get());
  KVOClassHandle<KVOPathElement> target;
  if (management) target.Attach(management->GetTargetPath(1, container, nullptr, KVOBaseUnknown_var()));
  return target ? Paste(*target.get(), pasted) : E_FAIL;
}

HRESULT KVOCCP_Actor::Paste(const KVOPathElement& target, KVOListValKVOBaseUnknown_var* pasted) {
  KVOCCPClipboard* clipboard = KVOCCPClipboard::Get(_type);
  KVOSpecFeature* father = nullptr;
  // Goes from the leaf towards the root and stops at the first element that yields a father. In a
  // path of three where the leaf yields none and the second does, i takes 3, then 2.
  for (int i = target.GetSize(); i >= 1 && !father; --i)
    father = KVOMfCopyServices::PasteFather(KVOSpecFeature::From(target.GetElement(i)));
  if (!clipboard || !father) return E_FAIL;
  g_ccpType = _type;
  // The entries are taken aside: a paste may change what the frame's clipboards hold.
  const KVOListValKVOBaseUnknown_var entries = clipboard->GetEntries();
  int made = 0;
  KVOListValKVOBaseUnknown_var copies;
  // A father outside a container leaves this null, and then no paste event is sent.
  KVODocument* document = father->GetContainer() ? father->GetContainer()->GetDocument() : nullptr;
  int status = 0;
  for (int i = 1; i <= entries.Size(); ++i) {
    KVOSpecFeature* source = FeatureOf(entries[i].get());
    KVOSpecFeature* copy = KVOMfCopyServices::Copy(source, father);
    // An entry that gives no copy is passed over: with three entries and one such, made is 2 and
    // the paste succeeds.
    if (!copy) continue;
    ++made;
    copies.Append(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(copy)));
    // One copied source from another document than the father's is enough for status 1; it stays 0
    // when they all share it.
    if (source->GetContainer()->GetDocument() != document) status = 1;
    if (!pasted) continue;
    // The copy's path: the target's elements down to the father, then the copy.
    KVOClassHandle<KVOPathElement> path(new KVOPathElement);
    // Target elements below the father are left out: for a target A, B, C with father B, the path
    // is A, B, copy.
    for (int e = 1; e <= target.GetSize(); ++e) {
      path->AddChildElement(target.GetElement(e));
      if (KVOSpecFeature::From(target.GetElement(e)) == father) break;
    }
    path->AddChildElement(static_cast<KVOISpecObject*>(copy));
    pasted->Append(KVOBaseUnknown_var(path.get()));
  }
  if (!made) return E_FAIL;
  for (int i = 1; i <= copies.Size(); ++i) SetGraphicAttributes(KVOSpecFeature::From(copies[i].get()));
  // The document hears of what came in once the paste is over (held: a subscriber may close it).
  if (document) {
    KVOClassHandle<KVODocument> held(document);
    KVOClassHandle<KVOCCPNotification> notification(new KVOCCPNotification(copies, status));
    KVODocEvents::Dispatch(static_cast<KVOIProviders*>(document), KVODocEvents::PasteEvent(),
                           notification.get());
  }
  return S_OK;
}

int KVOCCP_Actor::GetCCPType() {
  return g_ccpType;
}
