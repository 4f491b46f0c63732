// The "externalviews" report: initialises the document's external-view container, as the document's
// initialisation does, and lists the views under the "External Views" node of its tree.
#include <memory>
#include <ostream>
#include <string>

#include "KVODocument.h"
#include "KVODocumentExternalViewsNavigObject.h"
#include "KVOHalvornReport.h"
#include "KVOINavigateObject.h"
#include "KVOInit.h"

namespace {
bool ReportExternalViews(KVODocument* document, const std::vector<std::string>&, std::ostream& out,
                         std::string& error) {
  const KVOISpecObject_var part = KVOHalvornReport::PartOf(document, error);
  if (!part) return false;
  KVOInit_var init(document->FindContainer("KVOExtViewCont"));
  if (!init) {
    error = "the document has no external-view container";
    return false;
  }
  init->Init(0);
  KVOIDocumentExternalViews_var views = KVODocumentExternalViewsNavigObject::OfDocument(document);
  KVOBaseUnknown* node = nullptr;
  if (!views || FAILED(views->GetNodeObject(&node))) {
    error = "the document has no external views";
    return false;
  }
  KVOINavigateObject_var navigation(node);
  node->Release();  // the navigation holds its own
  std::unique_ptr<KVOListValKVOBaseUnknown_var> children(navigation ? navigation->GetChildren() : nullptr);
  const int count = children ? children->Size() : 0;
  out << "External views of " << KVOHalvornReport::AliasOf(part.get()) << ": container initialised, " << count
      << " view(s)\n";
  for (int i = 1; i <= count; ++i) out << "  " << KVOHalvornReport::AliasOf((*children)[i].get()) << "\n";
  return true;
}

const KVOHalvornReport kReport("externalviews", "externalviews", &ReportExternalViews);
}  // namespace
