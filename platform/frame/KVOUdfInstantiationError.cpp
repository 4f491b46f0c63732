/*
 * Gathers messages in a box and, on display, joins them into one text appended to a record that
 * all boxes share.
 */
#include "KVOUdfInstantiationError.h"

#include "KVOApplicationFrame.h"

namespace {
std::vector<std::string>& Displays() {
  static std::vector<std::string> displays;
  return displays;
}
}  // namespace

KVOUdfInstantiationError* KVOUdfInstantiationError::GetInstance() {
  KVOApplicationFrame* frame = KVOApplicationFrame::GetFrame();
  return frame ? &frame->GetUdfErrorBox() : nullptr;
}

const std::vector<std::string>& KVOUdfInstantiationError::GetDisplays() {
  return Displays();
}

void KVOUdfInstantiationError::ClearDisplays() {
  Displays().clear();
}

void KVOUdfInstantiationError::SetErrorMessage(const KVOUnicodeString& text, int append) {
  if (!append) _messages.clear();
  _messages.push_back(text.ConvertToChar());
}

void KVOUdfInstantiationError::DisplayError() {
  if (_messages.empty()) return;
  std::string shown;
  // The line break goes in only once there is text before it: "a" and "b" give "a\nb".
  for (const std::string& m : _messages) shown += (shown.empty() ? "" : "\n") + m;
  // The messages stay gathered, so a second display shows them again unless they were cleaned or
  // replaced.
  Displays().push_back(shown);
}
