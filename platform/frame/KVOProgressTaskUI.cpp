/*
 * Keeps the progress state of a task and a text record of the calls made on it. The rule and the
 * records are static, shared by all dialogs, while value and query count belong to each one. A run
 * therefore reads the rule as it stands at each query.
 */
#include "KVOProgressTaskUI.h"

#include "KVODlgLabel.h"

KVO_IMPLEMENT_CLASS(KVOProgressTaskUI, Implementation, KVOFrmDialog)

namespace {
KVOProgressTaskUI::InterruptRule& Rule() {
  // Built on first use, so it is ready even for a caller that runs during static initialisation.
  static KVOProgressTaskUI::InterruptRule rule;
  return rule;
}
std::vector<std::string>& Records() {
  static std::vector<std::string> records;
  return records;
}
}  // namespace

void KVOProgressTaskUI::SetInterruptRule(const InterruptRule& rule) {
  Rule() = rule;
}

KVOProgressTaskUI::InterruptRule KVOProgressTaskUI::GetInterruptRule() {
  return Rule();
}

const std::vector<std::string>& KVOProgressTaskUI::GetRecords() {
  return Records();
}

void KVOProgressTaskUI::ClearRecords() {
  Records().clear();
}

KVOProgressTaskUI::KVOProgressTaskUI(bool interruptible, const KVOString& catalog)
    : KVOFrmDialog("KVOProgressTaskUI", interruptible ? CancelButton : OKButton),
      _interruptible(interruptible),
      _object(new KVODlgLabel(this, "Object")),
      _comment(new KVODlgLabel(this, "Comment")) {
  // Each new dialog wipes the records of the one before, so they have to be read before the next
  // one is made.
  Records().clear();
  Records().push_back("catalog " + catalog.str());
  _object->SetTitle(KVOUnicodeString());
  _comment->SetTitle(KVOUnicodeString());
}

KVOProgressTaskUI::~KVOProgressTaskUI() = default;

HRESULT KVOProgressTaskUI::SetRange(int min, int max) {
  _min = min;
  _max = max;
  Records().push_back("range " + std::to_string(min) + " " + std::to_string(max));
  return S_OK;
}

HRESULT KVOProgressTaskUI::SetValue(int value) {
  _value = value;
  Records().push_back("value " + std::to_string(value));
  return S_OK;
}

HRESULT KVOProgressTaskUI::SetComment(const KVOUnicodeString& text) {
  _comment->SetTitle(text);
  Records().push_back("comment " + text.str());
  return S_OK;
}

HRESULT KVOProgressTaskUI::SetObject(const KVOUnicodeString& text) {
  _object->SetTitle(text);
  Records().push_back("object " + text.str());
  return S_OK;
}

HRESULT KVOProgressTaskUI::IsInterrupted(int& flag) {
  // Counted before the test, so the first query is number 1. With atQuery 3, queries 1 and 2
  // answer 0, the third and later ones 1.
  ++_queries;
  const InterruptRule& rule = Rule();
  const bool byCount = rule.atQuery > 0 && _queries >= rule.atQuery;
  // The value starts at 0, so atValue 0 is met at the first query unless a negative value was set.
  const bool byValue = rule.atValue >= 0 && _value >= rule.atValue;
  flag = _interruptible && (byCount || byValue) ? 1 : 0;
  Records().push_back("interrupt? " + std::to_string(flag));
  return S_OK;
}
