#pragma once
// The progress dialog of a task the task controller runs: a panel "KVOProgressTaskUI" on the main window,
// shown while the task runs, with the object and comment as labels. It records every call made to it,
// and answers the interrupt query from the rule scripted for the run (SetInterruptRule): never, at the
// k-th query, or at the first query once the bar has reached a value. A task scheduled without its stop
// flag cannot be interrupted.
#include <string>
#include <vector>

#include "KVOFrmDialog.h"
#include "KVOIProgressTaskUI.h"

class KVODlgLabel;

class KVOProgressTaskUI : public KVOFrmDialog, public KVOIProgressTaskUI {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOProgressTaskUI, KVOBaseUnknown, KVOIProgressTaskUI)
 public:
  // What the next runs answer; a rule stays until it is set again.
  struct InterruptRule {
    int atQuery = 0;   // 1 for the first query; 0: not by count
    int atValue = -1;  // -1: not by value
  };
  static void SetInterruptRule(const InterruptRule& rule);
  static InterruptRule GetInterruptRule();

  // The calls of the last progress dialog, oldest first ("catalog ...", "range 0 100", "value 3",
  // "comment ...", "object ...", "interrupt? 0"), kept after it went.
  static const std::vector<std::string>& GetRecords();
  static void ClearRecords();

  // The catalog is the one the task names for its texts; it is recorded.
  KVOProgressTaskUI(bool interruptible, const KVOString& catalog);
  ~KVOProgressTaskUI() override;

  HRESULT SetRange(int min, int max) override;
  HRESULT SetValue(int value) override;
  HRESULT SetComment(const KVOUnicodeString& text) override;
  HRESULT SetObject(const KVOUnicodeString& text) override;
  HRESULT IsInterrupted(int& flag) override;

  int GetValue() const { return _value; }
  int GetQueryCount() const { return _queries; }

 private:
  bool _interruptible;
  int _min = 0, _max = 0, _value = 0;
  int _queries = 0;
  KVODlgLabel* _object;
  KVODlgLabel* _comment;
};
