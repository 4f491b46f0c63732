/*
 * Keeps a document's graphic standards in a list and answers value requests by passing them to the
 * standard of the given name. Loading reads a file and adds the result through AddStandard, which
 * keeps names unique, so a lookup can stop at its first match.
 */
#include "KVOEDocumentStandards.h"

#include <algorithm>

#include "KVOEnv.h"

KVO_IMPLEMENT_EXTENSION(KVOEDocumentStandards, DataExtension, KVOBaseUnknown, "KVOPart", "KVOShape")
KVO_BOA(KVOIStandardValue, KVOEDocumentStandards)

KVOEDocumentStandards* KVOEDocumentStandards::Of(KVOBaseUnknown* document) {
  KVOIStandardValue_var standards(document);
  return KVOImplAs<KVOEDocumentStandards>(standards.get());
}

HRESULT KVOEDocumentStandards::LoadStandard(const std::string& file, std::string& error) {
  // "a.xml" is looked for in the standards folder of the resources, while "./a.xml" holds a '/'
  // and is used as given.
  std::string path = file.find('/') == std::string::npos ? KVOGetResourceDir() + "/standards/" + file : file;
  KVOGraphicStandard* loaded = nullptr;
  if (FAILED(KVOGraphicStandard::Load(path, &loaded, error))) return E_FAIL;
  KVOClassHandle<KVOGraphicStandard> standard;
  standard.Attach(loaded);  // handed over with one reference
  AddStandard(standard.get());
  return S_OK;
}

void KVOEDocumentStandards::AddStandard(KVOGraphicStandard* standard) {
  if (!standard) return;
  for (auto& held : _standards)
    if (held->GetName() == standard->GetName()) {
      // The new standard takes over the old one's place: adding another B to A, B, C keeps the
      // order A, B, C.
      held = KVOClassHandle<KVOGraphicStandard>(standard);
      return;
    }
  _standards.emplace_back(standard);
}

std::vector<std::string> KVOEDocumentStandards::ListStandards() const {
  std::vector<std::string> names;
  for (const auto& held : _standards) names.push_back(held->GetName());
  return names;
}

HRESULT KVOEDocumentStandards::GetStandardValue(const char* standardName, const char* entryName,
                                                KVOVisPropertyType type, KVOVisPropertiesValues& values) {
  // Comparing a std::string with a null pointer is undefined, so null is refused before the
  // search.
  if (!standardName) return E_FAIL;
  for (const auto& held : _standards)
    if (held->GetName() == standardName) return held->GetStandardValue(standardName, entryName, type, values);
  return E_FAIL;
}
