#include "KVODocumentSyntaxCheck.h"

#include "KVODocumentReader.h"

bool KVODocumentSyntaxCheck::OnOpen(std::string& problem) {
  if (_open.size() >= static_cast<size_t>(KVODocumentReader::kMaxNesting)) {
    problem = "nesting deeper than " + std::to_string(KVODocumentReader::kMaxNesting) + " levels";
    return false;
  }
  _open.emplace_back();
  return true;
}

void KVODocumentSyntaxCheck::OnClose() {
  if (!_open.empty()) _open.pop_back();
}

bool KVODocumentSyntaxCheck::OnKey(const std::string& key, std::string& problem) {
  if (!OnText(key, problem)) return false;
  if (!_open.empty() && !_open.back().insert(key).second) {
    problem = "the key \"" + key + "\" is given twice in one object";
    return false;
  }
  return true;
}

bool KVODocumentSyntaxCheck::OnText(const std::string& text, std::string& problem) {
  if (text.find('\0') != std::string::npos) {
    problem = "a text holds a NUL character (\\u0000)";
    return false;
  }
  return true;
}
