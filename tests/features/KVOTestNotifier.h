#pragma once
// A notifier for the modeler's late types that writes each report it gets into a log, as
// "Operation(object[,argument...])" with features named by their alias.
#include <string>
#include <vector>

#include "KVOIQXNotifier.h"

std::vector<std::string>& KVOTestNotifierLog();

// Put first in a fixture, before its part is made: unloads the libraries earlier tests of the process
// loaded, whose notifiers are bound to more derived types and would answer in place of this one.
struct KVOTestNotifierAnswers {
  KVOTestNotifierAnswers();
};

class KVOTestNotifier : public KVOIQXNotifier {
  KVO_DECLARE_CLASS
 public:
  HRESULT IAmCreated() override;
  HRESULT IAmModified(const KVOQXModify& kind) override;
  HRESULT IAmDeleted() override;
  HRESULT IChangeActivity(const int& activity) override;
  HRESULT IChangeHideStatus(const int& hidden) override;
  HRESULT IChangeVisuStatus(const int& status) override;
  HRESULT IChangeErrorStatus(const int& status) override;
  HRESULT IChangeCurrent(const KVOISpecObject* previous, const KVOISpecObject* next) override;
  HRESULT IAppend(const KVOBaseUnknown* child) override;
  HRESULT IRemove(const KVOBaseUnknown* child) override;
  HRESULT IChangeComponent(const KVOBaseUnknown* component) override;
  HRESULT IAmUnderConstruction() override;
  HRESULT IHaveADestroyedTopologicalBody(const KVOBody_var& body) override;
  HRESULT IChangeMainInput(const KVOISpecObject* previous, const KVOISpecObject* next) override;
  HRESULT IChangeBodyStatus(const KVOQXBodyStatus& status) override;
  HRESULT IChangeDisplayStatus(const KVOBaseUnknown* displayed, KVOQXDisplayMode mode) override;

 private:
  void Log(const std::string& op, const std::string& args = "");
};
