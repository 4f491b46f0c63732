// The "document" report: the part document's containers as it found or made them, how its file laid them
// out, its load mode, its part with the part number of its product and its broken-part diagnosis, its save
// levels and the save-load errors the session collected.
#include <memory>
#include <ostream>
#include <string>

#include "KVODocument.h"
#include "KVOHalvornReport.h"
#include "KVOICompoundContainer.h"
#include "KVOIContainer.h"
#include "KVOIDruPartBrokenManage.h"
#include "KVOIPartDoc.h"
#include "KVOIPrdDocRoot.h"
#include "KVOIProduct.h"
#include "KVOListPtrKVOBaseUnknown.h"
#include "KVOPartDoc.h"
#include "KVOSession.h"

namespace {
// The type of the container an operation answers, "-" for none.
std::string TypeOf(KVOPartDoc* doc, HRESULT (KVOPartDoc::*get)(KVOBaseUnknown*&)) {
  KVOBaseUnknown* container = nullptr;
  // A failed call and a null answer read the same in the report.
  if (FAILED((doc->*get)(container)) || !container) return "-";
  // The type is copied before the release, which may end the container's life.
  const std::string type = container->IsA();
  container->Release();  // the answer's reference
  return type;
}

// The order of the tests decides: a document made in this session is reported as such whatever its
// other flags say, and the place of the subcontainers is looked at only when the part container is
// not the root.
const char* Layout(KVOPartDoc* doc) {
  if (doc->IsNew()) return "made in this session";
  if (doc->IsPartContainerRoot()) return "part container as root";
  return doc->AreSubContainersUnderPart() ? "containers under the part container" : "containers side by side";
}

std::string PartNumber(KVODocument* document) {
  KVOIPrdDocRoot_var roots(static_cast<KVOIProviders*>(document));
  // The list of roots belongs to this function and is freed with the pointer. It counts from 1, so
  // the product is taken from the first root, and an empty or missing list gives "-".
  std::unique_ptr<KVOListValKVOBaseUnknown_var> list(roots ? roots->GiveDocRoots() : nullptr);
  KVOIProduct_var product(list && list->Size() ? (*list)[1].get() : nullptr);
  return product ? product->GetPartNumber().str() : "-";
}

// Answers false with a text in error, and nothing written to out, when there is no document or it
// is of another kind. After these checks it answers true, and what cannot be found is printed as
// "-" or "unknown" or left out.
bool ReportDocument(KVODocument* document, const std::vector<std::string>&, std::ostream& out,
                    std::string& error) {
  if (!document) {
    error = "no document is open";
    return false;
  }
  // Goes from the interface to the implementing class, because the report needs operations of
  // KVOPartDoc itself.
  auto* doc = KVOImplAs<KVOPartDoc>(KVOIPartDoc_var(static_cast<KVOIProviders*>(document)).get());
  if (!doc) {
    error = document->GetDisplayName() + " is no part or shape document";
    return false;
  }
  // Asked for before anything is printed: the first look-up can set the document's load mode,
  // which would otherwise change between the lines.
  KVOIPrtContainer_var container = doc->GetPartContainer();
  out << "Document " << document->GetDisplayName() << " [" << document->GetKind() << "]"
      << (doc->IsInitialized() ? ", initialised" : ", not initialised") << "\n";
  out << "  layout: " << Layout(doc) << " (in compound " << int(doc->IsInCompound()) << ", under part "
      << int(doc->AreSubContainersUnderPart()) << ", part container root " << int(doc->IsPartContainerRoot())
      << "), load mode " << doc->GetLoadModeNumber() << "\n";
  out << "  containers: product " << TypeOf(doc, &KVOPartDoc::GetProductContainer) << ", part "
      << TypeOf(doc, &KVOPartDoc::GetPartContainerAsContainer) << ", geometry "
      << TypeOf(doc, &KVOPartDoc::GetGeometryContainer) << ", B-Rep "
      << TypeOf(doc, &KVOPartDoc::GetBRepContainer) << "\n";
  out << "  compound members:";
  if (KVOIContainer_var compound = document->GetCompoundContainer().get()) {
    std::unique_ptr<KVOListPtrKVOBaseUnknown> members(compound->ListMembers("KVOIContainer"));
    for (int i = 1; members && i <= members->Size(); ++i) {
      // Two ownerships meet here: the list object is freed by its pointer, while the reference it
      // holds on each member is given back by hand, after the type was printed.
      out << " " << (*members)[i]->IsA();
      (*members)[i]->Release();  // the list's reference
    }
  }
  out << "\n";
  KVOISpecObject_var part = container ? container->GetPart() : KVOISpecObject_var();
  out << "  part: " << (part ? KVOHalvornReport::AliasOf(part.get()) : std::string("-")) << ", part number "
      << PartNumber(document) << "\n";
  unsigned state = 0;
  KVOUnicodeString message;
  // Without a part, without the interface or after a failed call the diagnosis line is left out. A
  // state of 0 reads as sound, another value as broken with its message.
  if (KVOIDruPartBrokenManage_var diagnosis = part.get();
      diagnosis && SUCCEEDED(diagnosis->GetDiagnosis(state, message)))
    out << "  diagnosis: " << (state ? "broken, " + message.str() : std::string("sound")) << "\n";
  int version = 0, level = 0;
  out << "  last save level: ";
  if (SUCCEEDED(doc->GetLastSaveLevel(version, level)))
    out << version << "/" << level;
  else
    out << "unknown";
  out << (SUCCEEDED(doc->IsNewDocument()) ? ", new document" : ", read from its file") << "\n";
  const auto& errors = KVOSession::GetPtrSession()->GetSaveLoadErrors();
  out << "  save-load errors: " << (errors.empty() ? "none" : std::to_string(errors.size())) << "\n";
  for (const KVOSession::CollectedError& e : errors) out << "    " << e.key << ": " << e.text << "\n";
  return true;
}

// Constructed with the other static objects, which hands the report function over without a call
// from elsewhere.
const KVOHalvornReport kReport("document", "document", &ReportDocument);
}  // namespace
