/*
 * Finds a display name by trying sources in turn. The kind of document decides the first source: a
 * shape document supplies its own text, and for other documents the part's product is asked. When
 * that source yields nothing, or there is no document, GetAlias falls back to the user identifier.
 */
#include "KVOPrtContAlias.h"

#include <memory>
#include <string>

#include "KVODocument.h"
#include "KVOGofGetProductsFromPart.h"
#include "KVOILinkableObject.h"
#include "KVOINavigateObject.h"
#include "KVOIProduct.h"
#include "KVOIPrtContainer.h"
#include "KVOIUserId.h"

KVO_IMPLEMENT_EXTENSION(KVOPrtContAlias, OtherExtension, KVOIAlias, "KVOPrtCont")
KVO_BOA(KVOIAlias, KVOPrtContAlias)

namespace {
// The first of the document's texts without ".KVOShape"; false when it gives none.
bool ShapeName(KVODocument* document, KVOUnicodeString& alias) {
  KVOINavigateObject_var navigation(document);
  std::unique_ptr<KVOListValKVOUnicodeString> texts(navigation ? navigation->GetIdentificators() : nullptr);
  // The size is tested before the first entry is read, and lists count from 1.
  if (!texts || !texts->Size()) return false;
  std::string name = (*texts)[1].str();
  static const std::string kExtension = ".KVOShape";
  // "Bracket.KVOShape" becomes "Bracket"; a text without the extension is used unchanged.
  if (size_t at = name.find(kExtension); at != std::string::npos) name.erase(at, kExtension.size());
  alias = KVOUnicodeString(name);
  return true;
}

bool PartNumber(KVOBaseUnknown* container, KVOUnicodeString& alias) {
  KVOIPrtContainer_var partContainer(container);
  KVOISpecObject_var part = partContainer ? partContainer->GetPart() : NULL_var;
  std::unique_ptr<KVOListValKVOBaseUnknown_var> products(KVOGofGetProductsFromPart(part.get()));
  // A missing or empty product list gives a null handle, which makes the function answer false and
  // leave the alias untouched.
  KVOIProduct_var product(products && products->Size() ? (*products)[1].get() : nullptr);
  if (!product) return false;
  alias = KVOUnicodeString(product->GetPartNumber().CastToCharPtr());
  return true;
}
}  // namespace

KVOUnicodeString KVOPrtContAlias::GetAlias() {
  KVOBaseUnknown* container = GetImpl(0);
  KVOILinkableObject_var linkable(container);
  KVOUnicodeString alias;
  if (KVODocument* document = linkable ? linkable->GetDocument() : nullptr) {
    const bool named =
        document->IsAKindOf("KVOShape") ? ShapeName(document, alias) : PartNumber(container, alias);
    // An empty name that was found is still returned; only a source that reports false leads on to
    // the user identifier.
    if (named) return alias;
  }
  KVOIUserId_var user(container);
  return user ? user->GetUserId() : KVOUnicodeString();
}
