#include "KVOHalvornReport.h"

#include <cstring>
#include <map>
#include <ostream>

namespace {
struct Topic {
  const char* usage;
  KVOHalvornReportFunction function;
};
struct Less {
  bool operator()(const char* a, const char* b) const { return std::strcmp(a, b) < 0; }
};
std::map<const char*, Topic, Less>& Topics() {
  static std::map<const char*, Topic, Less> topics;
  return topics;
}
}  // namespace

KVOHalvornReport::KVOHalvornReport(const char* topic, const char* usage, KVOHalvornReportFunction function)
    : _topic(topic) {
  Topics()[topic] = {usage, function};
}

KVOHalvornReport::~KVOHalvornReport() {
  Topics().erase(_topic);
}

int KVOHalvornReport::Run(const char* topic, KVODocument* document, const std::vector<std::string>& args,
                          std::ostream& out, std::string& error) {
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

int KVOHalvornRunReport(const char* topic, KVODocument* document, const std::vector<std::string>* args,
                        std::ostream* out, std::string* error) {
  if (!out || !error) return 1;
  static const std::vector<std::string> none;
  return KVOHalvornReport::Run(topic, document, args ? *args : none, *out, *error);
}

void KVOHalvornListReports(std::ostream* out) {
  if (out) KVOHalvornReport::List(*out);
}
