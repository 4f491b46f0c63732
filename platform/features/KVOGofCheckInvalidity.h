#pragma once
// One thing the check engine found wrong with a feature: which check found it (KVOGofCheckEngine's
// kinds), how grave it is (its levels) and what it says.
#include <string>

#include "KVOHandle.h"

class KVOGofCheckInvalidity {
 public:
  KVOGofCheckInvalidity(KVOBaseUnknown* feature, int kind, int level, std::string text)
      : _feature(feature), _kind(kind), _level(level), _text(std::move(text)) {}

  const KVOBaseUnknown_var& GetFeature() const { return _feature; }
  int GetKind() const { return _kind; }
  int GetLevel() const { return _level; }
  const std::string& GetText() const { return _text; }

 private:
  KVOBaseUnknown_var _feature;
  int _kind;
  int _level;
  std::string _text;
};
