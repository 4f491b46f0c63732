#pragma once
// What the part document records before a modification it follows: some attributes of the part and of
// its sets (the current feature, feature lists, visualisation status, current view) and the show
// attribute of their vis properties; asked afterwards (or on undo and redo) what changed, so that only
// those elements are refreshed. Items are indexed from 1; an index out of range answers 0 with every
// output cleared. Owned by the part document, which makes a new one for each modification.
#include <vector>

#include "KVOHandle.h"
#include "KVOISpecAttrAccess.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOUnicodeString.h"
#include "KVOWoxCurrentFollowed.h"
#include "KVOWoxSpecAttFollowed.h"
#include "KVOWoxVisPropFollowed.h"

class KVO_EXPORT KVOWoxFollowedState {
 public:
  KVOWoxFollowedState() = default;
  ~KVOWoxFollowedState() = default;
  KVOWoxFollowedState(const KVOWoxFollowedState&) = delete;
  KVOWoxFollowedState& operator=(const KVOWoxFollowedState&) = delete;

  // Nothing for a null object or key. Following "CurrentFeature" also records where the current
  // feature stands in its set, unless it lies directly under the part.
  void AddSpecAttFollowed(const KVOBaseUnknown_var& object, const KVOISpecAttrKey_var& key);
  // Nothing for an object without vis properties.
  void AddVisPropFollowed(const KVOBaseUnknown_var& object);
  int GetNbSpecAttFollowed() const { return static_cast<int>(_specAtts.size()); }
  int GetNbVisPropFollowed() const { return static_cast<int>(_visProps.size()); }

  // 1 when the referenced objects changed: those no longer referenced in lost, those newly referenced
  // in gained, each by its implementation.
  int GetSpecAttFollowed(int index, KVOISpecAttrAccess_var& access, KVOISpecAttrKey_var& key,
                         KVOListValKVOBaseUnknown_var& lost, KVOListValKVOBaseUnknown_var& gained);
  // 1 when the integer changed. The second and third arguments play no part.
  int GetIntegerAttFollowed(int index, int, int, int& recorded, int& current);
  // 1 when the number of the view the string names changed; view is the name it holds now.
  int GetViewAttFollowed(int index, int, int, KVOUnicodeString& view);
  // 1 when the show attribute changed; object is the implementation behind the vis properties.
  int GetVisPropFollowed(int index, KVOBaseUnknown_var& object, int& show);

  // The items that follow the listed objects go, and the others forget them among what they recorded.
  void RemoveFollowedOf(const KVOListValKVOBaseUnknown_var* objects);
  // Takes out of the list the objects followed here, but scanned ones.
  void ResolveFollowed(KVOListValKVOBaseUnknown_var* objects);
  // 1 with the set in which the current feature moved, and the record goes; 0 with null when none.
  int TakeCurrent(KVOBaseUnknown_var& father);

 private:
  void RecordCurrent(const KVOISpecAttrAccess_var& access, const KVOISpecAttrKey_var& key);
  void CheckCurrent(const KVOISpecAttrAccess_var& access, const KVOISpecAttrKey_var& key);

  std::vector<KVOClassHandle<KVOWoxSpecAttFollowed>> _specAtts;
  std::vector<KVOClassHandle<KVOWoxVisPropFollowed>> _visProps;
  KVOClassHandle<KVOWoxCurrentFollowed> _pending;
};
