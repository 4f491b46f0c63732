#pragma once
// The header of a cached graphic stream: the version of the writer that made it and the geometry cache,
// the persistent tags of the geometry its reps were drawn from. A component: whoever is given one
// releases it.
#include <vector>

#include "KVOBaseUnknown.h"
#include "KVOPvgFormat.h"

class KVOPvgHeader : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOPvgHeader(int versionNumber, std::vector<unsigned> cacheTags, int revision = KVOPvgFormat::kRevision)
      : _versionNumber(versionNumber), _cacheTags(std::move(cacheTags)), _revision(revision) {}

  int GetVersionNumber() const { return _versionNumber; }
  const std::vector<unsigned>& GetCacheTags() const { return _cacheTags; }
  int GetRevision() const { return _revision; }

 private:
  int _versionNumber;
  std::vector<unsigned> _cacheTags;
  int _revision;
};
