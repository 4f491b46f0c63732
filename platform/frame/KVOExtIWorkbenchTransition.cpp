/*
 * Each DoTransition call copies its four strings into one function-local static vector, so all
 * instances of the class write to the same log. GetRecords hands out that vector by reference, so
 * a later DoTransition or ClearRecords changes what its caller sees.
 */
#include "KVOExtIWorkbenchTransition.h"

KVO_IMPLEMENT_CLASS(KVOExtIWorkbenchTransition, Implementation, KVOBaseUnknown)

namespace {
std::vector<KVOExtIWorkbenchTransition::Record>& Records() {
  static std::vector<KVOExtIWorkbenchTransition::Record> records;
  return records;
}
}  // namespace

KVOExtIWorkbenchTransition::KVOExtIWorkbenchTransition() = default;
KVOExtIWorkbenchTransition::~KVOExtIWorkbenchTransition() = default;

int KVOExtIWorkbenchTransition::DoTransition(const KVOString& from, const KVOString& fromData,
                                             const KVOString& to, const KVOString& toData) {
  Records().push_back({from.str(), fromData.str(), to.str(), toData.str()});
  return 0;
}

const std::vector<KVOExtIWorkbenchTransition::Record>& KVOExtIWorkbenchTransition::GetRecords() {
  return Records();
}

void KVOExtIWorkbenchTransition::ClearRecords() {
  Records().clear();
}
