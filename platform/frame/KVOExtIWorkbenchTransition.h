#pragma once
// The adapter base of KVOIWorkbenchTransition and the frame's own transition: it handles nothing
// (answers 0) and records each transition asked, for tests and the host.
#include <string>
#include <vector>

#include "KVOIWorkbenchTransition.h"

class KVO_EXPORT KVOExtIWorkbenchTransition : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  struct Record {
    std::string from, fromData, to, toData;
  };

  KVOExtIWorkbenchTransition();
  ~KVOExtIWorkbenchTransition() override;

  virtual int DoTransition(const KVOString& from, const KVOString& fromData, const KVOString& to,
                           const KVOString& toData);

  // Every transition the base was asked, process-wide.
  static const std::vector<Record>& GetRecords();
  static void ClearRecords();
};
