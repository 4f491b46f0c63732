#pragma once
// What a notice box showed and how it was answered.
#include <string>

struct KVODlgNotifyRecord {
  std::string name;
  unsigned int style = 0;
  std::string title;
  std::string text;
  int answer = 0;  // a KVODlgNotify answer
};
