#include "KVODocumentWriter.h"

#include <nlohmann/json.hpp>

#include "KVODocument.h"
#include "KVODocumentReader.h"
#include "KVORegularFile.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

using nlohmann::ordered_json;

namespace {
ordered_json Container(const KVOSpecContainer& c) {
  ordered_json out;
  ordered_json roots = ordered_json::array();
  for (KVOSpecFeature* r : c.GetRoots()) roots.push_back(r->GetId());
  out["roots"] = std::move(roots);
  ordered_json features = ordered_json::array();
  for (KVOSpecFeature* f : c.AllFeatures()) {
    ordered_json j;
    j["id"] = f->GetId();
    j["type"] = f->GetType();
    if (!f->GetAlias().IsEmpty()) j["alias"] = f->GetAlias().str();
    if (!f->GetChildren().empty()) {
      ordered_json children = ordered_json::array();
      for (KVOSpecFeature* child : f->GetChildren()) children.push_back(child->GetId());
      j["children"] = std::move(children);
    }
    j["active"] = f->IsActive();
    j["show"] = f->GetShowState();
    j["upToDate"] = f->IsUpToDate() != 0;
    j["stamp"] = f->GetUpdateStamp();
    j["error"] = f->GetErrorStatus();
    if (!f->GetProperties().empty()) j["properties"] = f->GetProperties();
    if (!f->GetAttributes().empty()) {
      ordered_json attributes = ordered_json::array();
      for (const KVOSpecAttribute& a : f->GetAttributes()) {
        ordered_json ja;
        ja["name"] = a.name;
        ja["kind"] = a.kind;
        ja["quality"] = a.quality;
        if (a.kind == tk_list) ja["element"] = a.elementKind;
        if (a.valued) {
          switch (a.kind) {
            case tk_integer:
              ja["value"] = a.intValue;
              break;
            case tk_double:
              ja["value"] = a.doubleValue;
              break;
            case tk_string:
              ja["value"] = a.stringValue;
              break;
            default:
              break;
          }
        }
        // References to features that left the model are not written.
        if (!a.refs.empty()) {
          ordered_json refs = ordered_json::array();
          for (unsigned id : a.refs)
            if (c.Find(id)) refs.push_back(id);
          ja["refs"] = std::move(refs);
        }
        if (!a.ints.empty()) ja["ints"] = a.ints;
        attributes.push_back(std::move(ja));
      }
      j["attributes"] = std::move(attributes);
    }
    features.push_back(std::move(j));
  }
  out["features"] = std::move(features);
  return out;
}
}  // namespace

std::string KVODocumentWriter::WriteText(const KVODocument& document) {
  ordered_json root;
  root["format"] = "KVODocument";
  root["version"] = 1;
  root["kind"] = document.GetKind();
  root["stamp"] = document.GetSpecContainerImpl()->CurrentStamp();
  root["containers"]["KVOPrtCont"] = Container(*document.GetSpecContainerImpl());
  if (document.GetBRepContainerImpl()->Count())
    root["containers"]["KVOMFBRP"] = Container(*document.GetBRepContainerImpl());
  return root.dump(1) + "\n";
}

HRESULT KVODocumentWriter::WriteFile(const KVODocument& document, const std::string& path,
                                     std::string& error) {
  std::string text;
  try {
    text = WriteText(document);
  } catch (const std::exception& e) {
    error = path + ": cannot be written (" + e.what() + ")";
    return E_FAIL;
  }
  // A file the reader would refuse is not written: saving it would lose the document.
  size_t features = document.GetSpecContainerImpl()->Count() + document.GetBRepContainerImpl()->Count();
  if (text.size() > KVODocumentReader::kMaxFileBytes || features > KVODocumentReader::kMaxFeatures) {
    error = path +
            ": cannot be written (the document is too large to be read back: " + std::to_string(features) +
            " features, " + std::to_string(text.size()) + " bytes)";
    return E_FAIL;
  }
  if (!KVORegularFile::Replace(path, text, error)) {
    error = path + ": " + error;
    return E_FAIL;
  }
  return S_OK;
}
