#pragma once
// The user-feature library's error box: one per frame, shown on the frame's main window. Messages are
// gathered (SetErrorMessage), then shown together (DisplayError); each display is recorded for tests
// and the host.
#include <string>
#include <vector>

#include "KVOUnicodeString.h"

class KVOUdfInstantiationError {
 public:
  // The box of the current frame, or null without a frame.
  static KVOUdfInstantiationError* GetInstance();
  // Every display, oldest first: the messages it showed, one a line.
  static const std::vector<std::string>& GetDisplays();
  static void ClearDisplays();

  // Forgets the messages gathered.
  void Clean() { _messages.clear(); }
  // append 1 adds the text after those gathered; 0 replaces them.
  void SetErrorMessage(const KVOUnicodeString& text, int append);
  // Shows what was gathered; nothing when it is empty.
  void DisplayError();

 private:
  std::vector<std::string> _messages;
};
