/*
 * Lists and extends the names of standards in the document's header. Loading goes through a fixed
 * chain: file name check, size-limited read, XML parse, check of the root element, then the entry
 * in the list. A failure at one step leaves the list as it was.
 */
#include "KVODocStandardManager.h"

#include <algorithm>
#include <cstdio>
#include <pugixml.hpp>

#include "KVODocument.h"
#include "KVODocumentServices.h"
#include "KVOEnv.h"
#include "KVORegularFile.h"

KVO_IMPLEMENT_EXTENSION(KVODocStandardManager, CodeExtension, KVOBaseUnknown, "KVODocument")
KVO_BOA(KVOIStandardManager, KVODocStandardManager)

HRESULT KVODocStandardManager::ListStandards(KVOListValKVOUnicodeString& names) {
  names.RemoveAll();
  auto* document = KVOImplAs<KVODocument>(ExtendedObject(), 0);
  if (!document) return E_FAIL;
  for (const std::string& name : document->GetHeader().standards) names.Append(KVOUnicodeString(name));
  return S_OK;
}

HRESULT KVODocStandardManager::Load(const KVOUnicodeString& fileName, int) {
  // The name becomes part of a path below, so it has to pass the check first.
  if (FAILED(KVODocumentServices::CheckFileName(fileName))) return E_INVALIDARG;
  auto* document = KVOImplAs<KVODocument>(ExtendedObject(), 0);
  if (!document) return E_FAIL;
  const std::string path = KVOGetResourceDir() + "/standards/" + fileName.str();
  std::string text, problem;
  if (!KVORegularFile::Read(path, kMaxBytes, text, problem)) {
    std::fprintf(stderr, "graphic standard %s not loaded: %s\n", path.c_str(), problem.c_str());
    return E_FAIL;
  }
  pugi::xml_document xml;
  const pugi::xml_parse_result parsed = xml.load_buffer(text.data(), text.size());
  const pugi::xml_node root = xml.document_element();
  // With pugixml a missing root or attribute gives an empty string, so these reads need no test of
  // their own and the condition below can cover a failed parse as well.
  const std::string name = root.attribute("name").value();
  if (!parsed || std::string(root.name()) != "GraphicStandard" || !KVODocumentHeader::IsSetName(name)) {
    std::fprintf(stderr, "graphic standard %s not loaded: %s\n", path.c_str(),
                 parsed ? "not a graphic standard with a plain name" : parsed.description());
    return E_FAIL;
  }
  std::vector<std::string>& standards = document->EditHeader().standards;
  // Tested before the limit: loading a standard the document already holds succeeds even when the
  // list is full.
  if (std::find(standards.begin(), standards.end(), name) != standards.end()) return S_OK;
  if (standards.size() >= KVODocumentHeader::kMaxStandards) return E_FAIL;
  standards.push_back(name);
  return S_OK;
}
