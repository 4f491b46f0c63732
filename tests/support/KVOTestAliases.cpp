/*
 * Turns a feature list into one line of text, walking its positions from 1 to Size().
 */
#include "KVOTestAliases.h"

#include "KVOSpecFeature.h"

std::string KVOTestAliases(const KVOListValKVOBaseUnknown_var& list, const char* separator) {
  std::string text;
  for (int i = 1; i <= list.Size(); ++i) {
    KVOSpecFeature* f = KVOSpecFeature::From(list[i].get());
    text += (i > 1 ? separator : "") + (f ? f->GetAlias().str() : std::string("null"));
  }
  return text;
}
