/*
 * Dresses a part's tree node in layers: the base class writes first, then come the part's own
 * text, the icon providers' decoration and, last, the UI-active mark and colour. The file-local
 * helpers only answer questions about the part, and UpdateElem alone writes to the node. A part
 * that is not linkable skips the text and the decoration but can still get the mark.
 */
#include "KVOMechPartNavigModify.h"

#include <memory>

#include "KVODocument.h"
#include "KVOFrmEditor.h"
#include "KVOGetRealPath.h"
#include "KVOGofGetProductsFromPart.h"
#include "KVOGraphNode.h"
#include "KVOI3DDBackground.h"
#include "KVOILinkableObject.h"
#include "KVOIProduct.h"
#include "KVOIPrtPart.h"
#include "KVONavigInstance.h"
#include "KVOZOLTPathAnalyse.h"
#include "KVOZukIconProviders.h"
#include "ORVIXProductDocument.h"

KVO_IMPLEMENT_EXTENSION(KVOMechPartNavigModify, DataExtension, KVOPrtGraphModify, "MechanicalPart_node")
KVO_TIE(KVOINavigModify, KVOMechPartNavigModify)

namespace {
constexpr int kUIActiveColor = 245;

// The file name of a shape document, else the part number of the part's product; false when neither
// names the part.
bool PartText(KVOBaseUnknown* part, KVODocument* document, KVOUnicodeString& text) {
  if (!document) return false;
  if (document->IsAKindOf("KVOShape")) {
    text = KVOMechPartNavigModify::ShapeFileName(document->StorageName());
    return true;
  }
  std::unique_ptr<KVOListValKVOBaseUnknown_var> products(KVOGofGetProductsFromPart(part));
  // Lists count from 1, so this is the first product; a null or empty list gives a null product
  // and the function returns false.
  KVOIProduct_var product(products && products->Size() ? (*products)[1].get() : nullptr);
  if (!product) return false;
  text = KVOUnicodeString(product->GetPartNumber());
  return true;
}

// The part is the one the current editor works on inside a product, a process or a 3D background.
bool IsUIActiveInContext(KVOBaseUnknown* part) {
  KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor();
  if (!editor) return false;
  KVOZOLTPathAnalyse path(&editor->GetUIActiveObject());
  KVOBaseUnknown_var active = path.Search(IID_KVOIPrtPart);
  const bool background = !path.Search(IID_KVOI3DDBackground).IsNull();
  KVOBaseUnknown* document = editor->GetDocument();
  const bool product = !ORVIXProductDocument_var(document).IsNull();
  const bool process = document && document->IsAKindOf("KVOProcess");
  // The part found on the active path must be this very one: another part edited in the same
  // product leaves this node unmarked.
  return (product || background || process) && active && active->IsEqual(part);
}
}  // namespace

KVOUnicodeString KVOMechPartNavigModify::ShapeFileName(const KVOUnicodeString& storageName) {
  KVOUnicodeString name = storageName;
  // Each step falls back on the one before: if the real path cannot be found the storage name is
  // split, and if the split fails the whole name is kept.
  if (KVOUnicodeString real; SUCCEEDED(KVOGetRealPath(name, real))) name = real;
  if (KVOUnicodeString folder, file; SUCCEEDED(KVOSplitPath(name, folder, file))) name = file;
  static const std::string kExtension = ".KVOShape";
  const std::string& text = name.str();
  // The size test comes first because the unsigned subtraction would wrap on a shorter name.
  // "Bracket.KVOShape" has 16 characters and the extension 9, so the first 7, "Bracket", remain.
  // The comparison is case-sensitive.
  if (text.size() >= kExtension.size() &&
      text.compare(text.size() - kExtension.size(), kExtension.size(), kExtension) == 0)
    return KVOUnicodeString(text.substr(0, text.size() - kExtension.size()));
  return name;
}

void KVOMechPartNavigModify::UpdateElem(KVONavigInstance* instance) {
  if (!instance) return;
  // The base class must run first, or its own update could overwrite the text and colour set
  // below.
  KVOPrtGraphModify::UpdateElem(instance);
  KVOBaseUnknown* part = instance->GetReference();
  KVOIGraphNode_var node(this);
  if (!node || !part) return;
  if (KVOILinkableObject_var linkable = part) {
    KVODocument* document = linkable->GetDocument();
    // Without a name of its own the part keeps the one its navigation gives, rather than none.
    if (KVOUnicodeString text; PartText(part, document, text)) {
      KVOListValKVOUnicodeString texts;
      texts.Append(text);
      node->SetTexts(texts);
    }
    KVOUnicodeString icon;
    if (document) KVOZukIconProviders::Decorate(part, node.get(), icon);
  }
  if (IsUIActiveInContext(part)) {
    node->SetUIActiveMark(1);
    node->SetColorIndex(kUIActiveColor);
  }
}
