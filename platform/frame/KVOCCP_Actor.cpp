#include "KVOCCP_Actor.h"

#include "KVOCCPNotification.h"
#include "KVODocEvents.h"
#include "KVODocument.h"
#include "KVOFrmEditor.h"
#include "KVOISpecObject.h"
#include "KVOMfCopyServices.h"
#include "KVOMfModel.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

namespace {
int g_ccpType = 0;

// The feature an entry stands for: the leaf of a path, else the entry itself.
KVOSpecFeature* FeatureOf(KVOBaseUnknown* entry) {
  if (auto* path = KVOImplAs<KVOPathElement>(entry, 0)) return KVOSpecFeature::From(path->GetLeafElement());
  return KVOSpecFeature::From(entry);
}
}  // namespace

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

HRESULT KVOCCP_Actor::Copy() {
  KVOCCPClipboard* clipboard = KVOCCPClipboard::Get(_type);
  KVOFrmEditor* editor = GetEditor();
  KVOCSO* selection = editor ? editor->GetCSO() : nullptr;
  if (!clipboard || !selection || selection->GetSize() == 0) return E_FAIL;
  KVOListValKVOBaseUnknown_var entries;
  for (int i = 1; i <= selection->GetSize(); ++i)
    entries.Append(KVOBaseUnknown_var(selection->GetElement(i)));
  clipboard->Copy(entries, selection);
  g_ccpType = _type;
  return S_OK;
}

HRESULT KVOCCP_Actor::Paste(const KVOPathElement& target, KVOListValKVOBaseUnknown_var* pasted) {
  KVOCCPClipboard* clipboard = KVOCCPClipboard::Get(_type);
  KVOSpecFeature* father = nullptr;
  for (int i = target.GetSize(); i >= 1 && !father; --i)
    father = KVOMfCopyServices::PasteFather(KVOSpecFeature::From(target.GetElement(i)));
  if (!clipboard || !father) return E_FAIL;
  g_ccpType = _type;
  // The entries are taken aside: a paste may change what the frame's clipboards hold.
  const KVOListValKVOBaseUnknown_var entries = clipboard->GetEntries();
  int made = 0;
  KVOListValKVOBaseUnknown_var copies;
  KVODocument* document = father->GetContainer() ? father->GetContainer()->GetDocument() : nullptr;
  int status = 0;
  for (int i = 1; i <= entries.Size(); ++i) {
    KVOSpecFeature* source = FeatureOf(entries[i].get());
    KVOSpecFeature* copy = KVOMfCopyServices::Copy(source, father);
    if (!copy) continue;
    ++made;
    copies.Append(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(copy)));
    if (source->GetContainer()->GetDocument() != document) status = 1;
    if (!pasted) continue;
    // The copy's path: the target's elements down to the father, then the copy.
    KVOClassHandle<KVOPathElement> path(new KVOPathElement);
    for (int e = 1; e <= target.GetSize(); ++e) {
      path->AddChildElement(target.GetElement(e));
      if (KVOSpecFeature::From(target.GetElement(e)) == father) break;
    }
    path->AddChildElement(static_cast<KVOISpecObject*>(copy));
    pasted->Append(KVOBaseUnknown_var(path.get()));
  }
  if (!made) return E_FAIL;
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
