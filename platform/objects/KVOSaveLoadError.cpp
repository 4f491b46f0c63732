/*
 * Keeps key, parameters and marks apart and builds the text at each GetMessageText call, so
 * parameters set later still show.
 */
#include "KVOSaveLoadError.h"

#include <algorithm>

#include "KVOMsgCatalog.h"

KVO_IMPLEMENT_CLASS(KVOSaveLoadError, Implementation, KVOError)

KVOSaveLoadError::KVOSaveLoadError(int kind, const char* key, const char* catalog)
    : _kind(kind), _key(key ? key : ""), _catalog(catalog ? catalog : "") {}

void KVOSaveLoadError::SetNLSParameters(int count, const KVOUnicodeString* parameters) {
  _parameters.clear();
  // A null array leaves the list empty; a count of 12 keeps nine.
  for (int i = 0; parameters && i < std::min(count, 9); ++i) _parameters.push_back(parameters[i]);
}

void KVOSaveLoadError::SetMark(int mark) {
  // The search needs sorted marks, and inserting here keeps them so: 5, 2, 5 gives 2, 5.
  auto at = std::lower_bound(_marks.begin(), _marks.end(), mark);
  if (at == _marks.end() || *at != mark) _marks.insert(at, mark);
}

KVOUnicodeString KVOSaveLoadError::GetMessageText(int withParameters) const {
  const int count = withParameters ? static_cast<int>(_parameters.size()) : 0;
  if (KVOMsgCatalog::HasMessage(_catalog.c_str(), _key.c_str()))
    return KVOMsgCatalog::BuildMessage(_catalog.c_str(), _key.c_str(), _parameters.data(), count);
  KVOUnicodeString text(_key);
  // Key K with parameters A and B reads "K: A, B".
  for (int i = 0; i < count; ++i) text += (i ? ", " : ": ") + _parameters[i].str();
  return text;
}
