#pragma once
// What the host program may ask the library to show of an open document. Each subsystem registers its
// topics; the host finds the two entry points by name once the library is loaded.
#include <iosfwd>
#include <string>
#include <vector>

#include "KVOISpecObject.h"
#include "KVOInterface.h"
#include "KVOListValKVOISpecObject_var.h"

class KVODocument;

// Prints what the topic shows of the document; false with a reason when it cannot.
using KVOHalvornReportFunction = bool (*)(KVODocument* document, const std::vector<std::string>& args,
                                          std::ostream& out, std::string& error);

class KVO_EXPORT KVOHalvornReport {
 public:
  // Registered at load time, from a static object of the subsystem's report file. A topic already
  // registered keeps its first registration: this one then shows nothing.
  KVOHalvornReport(const char* topic, const char* usage, KVOHalvornReportFunction function);
  ~KVOHalvornReport();
  KVOHalvornReport(const KVOHalvornReport&) = delete;
  KVOHalvornReport& operator=(const KVOHalvornReport&) = delete;

  // 0 when shown, 1 when the topic failed (error says why), 2 for an unknown topic.
  static int Run(const char* topic, KVODocument* document, const std::vector<std::string>& args,
                 std::ostream& out, std::string& error);
  // One line per topic: its usage.
  static void List(std::ostream& out);

  // How the topics name an object: its alias, "(none)" for none, "(no name)" when it has no alias.
  static std::string AliasOf(KVOBaseUnknown* object);
  // The part of the document's first root; null with the reason in error when there is none.
  static KVOISpecObject_var PartOf(KVODocument* document, std::string& error);
  // Every feature under that part, in tree order; false with the reason in error when there is no part.
  static bool FeaturesOf(KVODocument* document, KVOListValKVOISpecObject_var& features, std::string& error);

 private:
  const char* _topic;
  bool _registered = false;
};

// The entry points the host looks up (unmangled names). They answer Run's codes and throw nothing: what a
// topic throws is reported in error with the code 1. The list answers 0, or 1 with the reason in error.
extern "C" KVO_EXPORT int KVOHalvornRunReport(const char* topic, KVODocument* document,
                                              const std::vector<std::string>* args, std::ostream* out,
                                              std::string* error);
extern "C" KVO_EXPORT int KVOHalvornListReports(std::ostream* out, std::string* error);
