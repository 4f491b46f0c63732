#pragma once
// Where the current feature stood in its set when it was recorded: the feature, the set and its place
// in the set's list of features.
#include "KVOHandle.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOWoxCurrentFollowed : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOWoxCurrentFollowed(const KVOBaseUnknown_var& current, const KVOBaseUnknown_var& father, int position)
      : _current(current), _father(father), _position(position) {}
  ~KVOWoxCurrentFollowed() override = default;

  const KVOBaseUnknown_var& GetCurrent() const { return _current; }
  const KVOBaseUnknown_var& GetFather() const { return _father; }
  int GetPosition() const { return _position; }

 private:
  KVOBaseUnknown_var _current;
  KVOBaseUnknown_var _father;
  int _position;
};
