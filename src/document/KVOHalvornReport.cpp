/*
 * Keeps a process-wide table from topic name to usage text and print function, and runs a topic on
 * request. Static objects fill the table while the library loads and take their entries out when
 * they are destroyed. The exported functions wrap Run and List so that a host sees only return
 * codes and an error text. AliasOf, PartOf and FeaturesOf are helpers for the topics themselves.
 */
#include "KVOHalvornReport.h"

#include <cstring>
#include <map>
#include <memory>
#include <ostream>

#include "KVODocument.h"
#include "KVOError.h"
#include "KVOIAlias.h"
#include "KVOIDescendants.h"
#include "KVOIDocRoots.h"
#include "KVOZOLTServices.h"

namespace {
struct Topic {
  const char* usage;
  KVOHalvornReportFunction function;
};
// Orders the keys by their text. The default order would compare addresses, and a name typed by a
// user never has the address of the registered literal.
struct Less {
  bool operator()(const char* a, const char* b) const { return std::strcmp(a, b) < 0; }
};
// Built on first use, because static objects in different source files are constructed in no fixed
// order and a topic may register before this file's own statics exist.
std::map<const char*, Topic, Less>& Topics() {
  static std::map<const char*, Topic, Less> topics;
  return topics;
}
}  // namespace

// The table and _topic keep the pointers and not copies, so both strings must live as long as this
// object, as literals do.
KVOHalvornReport::KVOHalvornReport(const char* topic, const char* usage, KVOHalvornReportFunction function)
    : _topic(topic) {
  // A second topic of one name would hide the first, and its end would take the first away: it is left
  // out, and the topic stays the first one's.
  _registered = Topics().emplace(topic, Topic{usage, function}).second;
}

KVOHalvornReport::~KVOHalvornReport() {
  if (_registered) Topics().erase(_topic);
}

int KVOHalvornReport::Run(const char* topic, KVODocument* document, const std::vector<std::string>& args,
                          std::ostream& out, std::string& error) {
  // A null topic must not reach find, where strcmp would read through it; it is answered as an
  // unknown topic.
  auto it = topic ? Topics().find(topic) : Topics().end();
  if (it == Topics().end()) {
    error = std::string("no report called '") + (topic ? topic : "") + "'";
    return 2;
  }
  return it->second.function(document, args, out, error) ? 0 : 1;
}

void KVOHalvornReport::List(std::ostream& out) {
  for (const auto& [topic, t] : Topics()) out << "  report " << t.usage << "\n";
}

std::string KVOHalvornReport::AliasOf(KVOBaseUnknown* object) {
  if (!object) return "(none)";
  KVOIAlias_var alias(object);
  return alias ? alias->GetAlias().str() : std::string("(no name)");
}

KVOISpecObject_var KVOHalvornReport::PartOf(KVODocument* document, std::string& error) {
  if (!document) {
    error = "no document is open";
    return NULL_var;
  }
  KVOIDocRoots_var docRoots(document);
  // The list belongs to the caller, so the unique_ptr frees it on each return path.
  std::unique_ptr<KVOListValKVOBaseUnknown_var> roots(docRoots ? docRoots->GiveDocRoots() : nullptr);
  if (!roots || roots->Size() < 1) {
    error = "the document has no root";
    return NULL_var;
  }
  // The list counts from 1, so this is the first root; the size test above guarantees it exists.
  KVOIPrtPart_var part = KVOZOLTServices((*roots)[1].get()).Part();
  if (!part) error = "the document holds no part";
  return KVOISpecObject_var(part.get());
}

bool KVOHalvornReport::FeaturesOf(KVODocument* document, KVOListValKVOISpecObject_var& features,
                                  std::string& error) {
  KVOISpecObject_var part = PartOf(document, error);
  if (!part) return false;
  KVOIDescendants_var descendants(part.get());
  // An object without the descendants interface is no failure: the list stays as the caller passed
  // it and the answer is still true.
  if (descendants) descendants->GetAllChildren(nullptr, features);
  return true;
}

// Nothing thrown may cross into a host that knows nothing of what the library throws: whatever a topic
// throws, the platform's errors included, becomes the topic's failure.
int KVOHalvornRunReport(const char* topic, KVODocument* document, const std::vector<std::string>* args,
                        std::ostream* out, std::string* error) {
  if (!out || !error) return 1;
  try {
    // Gives Run something to refer to when the host passes no arguments.
    static const std::vector<std::string> none;
    return KVOHalvornReport::Run(topic, document, args ? *args : none, *out, *error);
  } catch (...) {
    // Must be called inside the handler, while there is a current exception to describe.
    KVODescribeCurrentException(*error);
    return 1;
  }
}

int KVOHalvornListReports(std::ostream* out, std::string* error) {
  if (!out || !error) return 1;
  try {
    KVOHalvornReport::List(*out);
    return 0;
  } catch (...) {
    KVODescribeCurrentException(*error);
    return 1;
  }
}
