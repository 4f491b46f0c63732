#include "KVODocumentReader.h"

#include <nlohmann/json.hpp>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "KVOCallOnExit.h"
#include "KVODocument.h"
#include "KVODocumentSyntaxCheck.h"
#include "KVOFeatureCatalog.h"
#include "KVOMfModel.h"
#include "KVOMfUpdateEngine.h"
#include "KVORegularFile.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

using nlohmann::json;

namespace {
struct BadFile {
  std::string what;
};

[[noreturn]] void Fail(const std::string& what) {
  throw BadFile{what};
}

const json& Member(const json& object, const char* name, const std::string& where) {
  auto it = object.find(name);
  if (it == object.end()) Fail(where + "missing \"" + name + "\"");
  return *it;
}

unsigned Id(const json& value, const std::string& where) {
  if (!value.is_number_unsigned() || value.get<unsigned long long>() == 0 ||
      value.get<unsigned long long>() > 0x7fffffffull)
    Fail(where + "an identifier must be a whole number from 1 to 2147483647");
  return static_cast<unsigned>(value.get<unsigned long long>());
}

std::vector<unsigned> Ids(const json& value, const std::string& where) {
  if (!value.is_array()) Fail(where + "expected a list of identifiers");
  std::vector<unsigned> ids;
  ids.reserve(value.size());
  for (const json& v : value) ids.push_back(Id(v, where));
  return ids;
}

int Int(const json& value, const std::string& where) {
  if (!value.is_number_integer()) Fail(where + "expected a whole number");
  long long v = value.get<long long>();
  if (v < INT32_MIN || v > INT32_MAX) Fail(where + "number out of range");
  return static_cast<int>(v);
}

bool Bool(const json& object, const char* name, bool otherwise, const std::string& where) {
  auto it = object.find(name);
  if (it == object.end()) return otherwise;
  if (!it->is_boolean()) Fail(where + "\"" + name + "\" must be true or false");
  return it->get<bool>();
}

struct PendingAttribute {
  KVOSpecFeature* owner;
  KVOSpecAttribute attribute;
  std::string where;
};

// featureCount counts the features of the containers read so far, this one's included.
void ReadContainer(const json& c, KVOSpecContainer* container, const std::string& name,
                   size_t& featureCount) {
  std::string where = "container " + name + ": ";
  if (!c.is_object()) Fail(where + "expected an object");
  const json& features = Member(c, "features", where);
  if (!features.is_array()) Fail(where + "\"features\" must be a list");
  featureCount += features.size();
  if (featureCount > KVODocumentReader::kMaxFeatures)
    Fail("too many features (more than " + std::to_string(KVODocumentReader::kMaxFeatures) + ")");
  std::vector<std::pair<KVOSpecFeature*, std::vector<unsigned>>> children;
  std::vector<PendingAttribute> attributes;
  std::vector<std::pair<KVOSpecFeature*, unsigned>> stamps;
  for (const json& f : features) {
    if (!f.is_object()) Fail(where + "a feature must be an object");
    unsigned id = Id(Member(f, "id", where + "feature: "), where + "feature: ");
    std::string at = where + "feature " + std::to_string(id) + ": ";
    const json& type = Member(f, "type", at);
    if (!type.is_string()) Fail(at + "\"type\" must be text");
    std::string typeError;
    KVOMetaClass* meta = KVOFeatureCatalog::FindType(type.get<std::string>().c_str(), &typeError);
    if (!meta) Fail(at + typeError);
    if (container->Find(id)) Fail(at + "identifier used twice");
    KVOSpecFeature* feature = container->CreateFeatureWithId(meta, id);
    if (auto it = f.find("alias"); it != f.end()) {
      if (!it->is_string()) Fail(at + "\"alias\" must be text");
      feature->SetAliasQuiet(KVOUnicodeString(it->get<std::string>()));
    }
    feature->SetActiveFlag(Bool(f, "active", true, at));
    if (auto it = f.find("show"); it != f.end()) {
      int show = Int(*it, at + "\"show\": ");
      if (show != 0 && show != 1) Fail(at + "\"show\" must be 0 or 1");
      feature->SetShowFlag(show);
    }
    if (auto it = f.find("error"); it != f.end()) {
      int error = Int(*it, at + "\"error\": ");
      if (error != 0 && error != 1) Fail(at + "\"error\" must be 0 or 1");
      feature->SetErrorStatusFlag(error);
    }
    unsigned stamp = 0;
    if (auto it = f.find("stamp"); it != f.end()) {
      if (!it->is_number_unsigned() || it->get<unsigned long long>() > 0xffffffffull)
        Fail(at + "\"stamp\" must be a whole number");
      stamp = static_cast<unsigned>(it->get<unsigned long long>());
    }
    feature->SetUpToDate(Bool(f, "upToDate", false, at), stamp);
    feature->SetUpdateStampValue(stamp);
    if (auto it = f.find("properties"); it != f.end()) {
      if (!it->is_array()) Fail(at + "\"properties\" must be a list");
      std::vector<std::string> properties;
      for (const json& p : *it) {
        if (!p.is_string() || p.get<std::string>().empty()) Fail(at + "a property must be a name");
        properties.push_back(p.get<std::string>());
      }
      feature->SetPropertiesList(std::move(properties));
    }
    if (auto it = f.find("children"); it != f.end())
      children.emplace_back(feature, Ids(*it, at + "children: "));
    if (auto it = f.find("attributes"); it != f.end()) {
      if (!it->is_array()) Fail(at + "\"attributes\" must be a list");
      std::unordered_set<std::string> names;
      for (const json& a : *it) {
        if (!a.is_object()) Fail(at + "an attribute must be an object");
        const json& n = Member(a, "name", at + "attribute: ");
        if (!n.is_string() || n.get<std::string>().empty()) Fail(at + "an attribute name must be text");
        KVOSpecAttribute attr;
        attr.name = n.get<std::string>();
        std::string aw = at + "attribute " + attr.name + ": ";
        if (!names.insert(attr.name).second) Fail(aw + "declared twice");
        attr.kind = Int(Member(a, "kind", aw), aw);
        if (auto q = a.find("quality"); q != a.end()) attr.quality = Int(*q, aw);
        if (attr.quality != 1 && attr.quality != 2) Fail(aw + "quality must be 1 or 2");
        auto value = a.find("value");
        attr.valued = value != a.end();
        switch (attr.kind) {
          case tk_integer:
            if (attr.valued) attr.intValue = Int(*value, aw);
            break;
          case tk_double:
            if (attr.valued) {
              if (!value->is_number()) Fail(aw + "expected a number");
              attr.doubleValue = value->get<double>();
            }
            break;
          case tk_string:
            if (attr.valued) {
              if (!value->is_string()) Fail(aw + "expected text");
              attr.stringValue = value->get<std::string>();
            }
            break;
          case tk_component:
          case tk_list: {
            if (attr.kind == tk_list) {
              attr.elementKind = Int(Member(a, "element", aw), aw);
              if (attr.elementKind != tk_component && attr.elementKind != tk_integer)
                Fail(aw + "list elements must be of kind 23 or 28");
            }
            if (attr.kind == tk_list && attr.elementKind == tk_integer) {
              if (auto ints = a.find("ints"); ints != a.end()) {
                if (!ints->is_array()) Fail(aw + "\"ints\" must be a list");
                for (const json& v : *ints) attr.ints.push_back(Int(v, aw));
                attr.valued = true;
              }
              break;
            }
            if (auto refs = a.find("refs"); refs != a.end()) {
              attr.refs = Ids(*refs, aw);
              attr.valued = !attr.refs.empty();
            }
            if (attr.kind == tk_component && attr.refs.size() > 1) Fail(aw + "a component holds one feature");
            break;
          }
          default:
            Fail(aw + "unknown kind " + std::to_string(attr.kind));
        }
        attributes.push_back({feature, std::move(attr), aw});
      }
    }
  }
  // Links, once every feature exists.
  for (auto& [father, ids] : children) {
    for (unsigned id : ids) {
      KVOSpecFeature* child = container->Find(id);
      std::string at = where + "feature " + std::to_string(father->GetId()) + ": ";
      if (!child) Fail(at + "child " + std::to_string(id) + " does not exist");
      if (child->GetFatherFeature()) Fail(at + "feature " + std::to_string(id) + " has two fathers");
      if (child == father) Fail(at + "a feature cannot be its own child");
      father->AttachChildUnchecked(child);
    }
  }
  // Each feature has at most one father, so a cycle is a father chain that comes back to itself.
  std::unordered_map<KVOSpecFeature*, int> state;  // 1 on the walked chain, 2 known to reach a top
  for (KVOSpecFeature* f : container->AllFeatures()) {
    std::vector<KVOSpecFeature*> chain;
    KVOSpecFeature* up = f;
    while (up && state[up] == 0) {
      state[up] = 1;
      chain.push_back(up);
      up = up->GetFatherFeature();
    }
    if (up && state[up] == 1)
      Fail(where + "feature " + std::to_string(up->GetId()) + " is its own ancestor (a cycle)");
    for (KVOSpecFeature* c : chain) state[c] = 2;
  }
  for (PendingAttribute& p : attributes) {
    for (unsigned id : p.attribute.refs)
      if (!container->Find(id)) Fail(p.where + "feature " + std::to_string(id) + " does not exist");
    KVOSpecAttribute& a = p.owner->AddAttributeUnchecked(std::move(p.attribute));
    for (unsigned id : a.refs) p.owner->LinkReference(container->Find(id));
  }
  if (auto it = c.find("roots"); it != c.end()) {
    for (unsigned id : Ids(*it, where + "roots: ")) {
      KVOSpecFeature* root = container->Find(id);
      if (!root) Fail(where + "root " + std::to_string(id) + " does not exist");
      if (root->GetFatherFeature()) Fail(where + "root " + std::to_string(id) + " has a father");
      container->AddRoot(root);
    }
  }
}

// Feeds the events of a parse to the syntax check; the first broken rule ends the parse.
class SyntaxCheckEvents : public nlohmann::json_sax<json> {
 public:
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t& text) override { return Check(_check.OnText(text, _problem)); }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return Check(_check.OnOpen(_problem)); }
  bool key(string_t& key) override { return Check(_check.OnKey(key, _problem)); }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Check(_check.OnOpen(_problem)); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    Fail(std::string("not a document (") + e.what() + ")");
  }

 private:
  bool Check(bool ok) {
    if (!ok) Fail(_problem);
    return true;
  }
  bool Close() {
    _check.OnClose();
    return true;
  }
  KVODocumentSyntaxCheck _check;
  std::string _problem;
};

// The text is checked whole before anything is built from it.
json Parse(const std::string& text) {
  SyntaxCheckEvents events;
  json::sax_parse(text, &events);
  return json::parse(text);
}

// The document the parsed text describes, before the results of its features are restored.
KVODocument* Build(const json& root) {
  if (!root.is_object()) Fail("not a document (expected an object)");
  const json& format = Member(root, "format", "");
  if (!format.is_string() || format.get<std::string>() != "KVODocument") Fail("not a document (format)");
  const json& version = Member(root, "version", "");
  if (!version.is_number_integer() || version.get<long long>() != 1) Fail("unsupported version");
  const json& kind = Member(root, "kind", "");
  if (!kind.is_string()) Fail("\"kind\" must be text");
  KVODocument* doc = nullptr;
  if (FAILED(KVODocument::Create(kind.get<std::string>().c_str(), &doc)))
    Fail("unknown document kind " + kind.dump());
  KVOCallOnExit releaseOnFailure([doc] { doc->Release(); });
  const json& containers = Member(root, "containers", "");
  if (!containers.is_object()) Fail("\"containers\" must be an object");
  size_t featureCount = 0;
  for (auto it = containers.begin(); it != containers.end(); ++it) {
    KVOSpecContainer* c = nullptr;
    if (it.key() == "KVOPrtCont")
      c = doc->GetSpecContainerImpl();
    else if (it.key() == "KVOMFBRP")
      c = doc->GetBRepContainerImpl();
    else
      Fail("unknown container " + it.key());
    c->BeginQuiet();
    KVOCallOnExit endQuiet([c] { c->EndQuiet(); });
    ReadContainer(it.value(), c, it.key(), featureCount);
  }
  unsigned stamp = 0;
  if (auto it = root.find("stamp"); it != root.end()) {
    if (!it->is_number_unsigned() || it->get<unsigned long long>() > 0xffffffffull)
      Fail("\"stamp\" must be a whole number");
    stamp = static_cast<unsigned>(it->get<unsigned long long>());
  }
  doc->GetSpecContainerImpl()->SetStamp(stamp);
  releaseOnFailure.Dismiss();
  return doc;
}
}  // namespace

HRESULT KVODocumentReader::ReadFile(const std::string& path, KVODocument** document, std::string& error) {
  if (!document) return E_INVALIDARG;
  *document = nullptr;
  std::string text;
  if (!KVORegularFile::Read(path, kMaxFileBytes, text, error)) {
    error = path + ": " + error;
    return E_FAIL;
  }
  HRESULT hr = ReadText(text, document, error);
  if (FAILED(hr))
    error = path + ": " + error;
  else
    (*document)->SetStorageName(path);
  return hr;
}

HRESULT KVODocumentReader::ReadText(const std::string& text, KVODocument** document, std::string& error) {
  if (!document) return E_INVALIDARG;
  *document = nullptr;
  KVODocument* doc = nullptr;
  try {
    if (text.size() > kMaxFileBytes)
      Fail("too large to be a document (more than " + std::to_string(kMaxFileBytes) + " bytes)");
    // The parsed text goes before the results are restored, so the two never take memory together.
    doc = Build(Parse(text));
    KVOSpecContainer* spec = doc->GetSpecContainerImpl();
    // A feature marked up to date whose input is not must be updated too.
    for (KVOSpecFeature* f : spec->AllFeatures())
      if (!f->IsUpToDate()) f->MarkOutOfDate();
    for (KVOSpecFeature* r : spec->GetRoots()) KVOMfUpdateEngine::RestoreResults(r);
    doc->InitContainers();
  } catch (const BadFile& bad) {
    error = bad.what;
    if (doc) doc->Release();
    return E_FAIL;
  } catch (const std::exception& e) {
    error = std::string("unreadable document (") + e.what() + ")";
    if (doc) doc->Release();
    return E_FAIL;
  }
  *document = doc;
  return S_OK;
}
