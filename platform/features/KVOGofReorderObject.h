#pragma once
// Moves features among the children of their father. The objects to move are features of one father;
// a target is another child of that father, with the objects put after it (position 0) or before it
// (position 1). The model authorises a target when the move keeps each object after the children it
// refers to and before the children that refer to it; a rule of its own replaces that one.
#include <functional>
#include <vector>

#include "KVOListValKVOBaseUnknown_var.h"

class KVOSpecFeature;

class KVOGofReorderObject {
 public:
  // Whether the object may sit after (0) or before (1) the target.
  using TargetRule = std::function<bool(KVOSpecFeature* object, KVOSpecFeature* target, int position)>;

  KVOGofReorderObject() = default;
  KVOGofReorderObject(const KVOGofReorderObject&) = delete;
  KVOGofReorderObject& operator=(const KVOGofReorderObject&) = delete;

  void SetTargetRule(TargetRule rule) { _rule = std::move(rule); }
  // E_INVALIDARG, and nothing to move, unless the list holds features of one father.
  HRESULT SetObjectsToMove(const KVOListValKVOBaseUnknown_var& objects);
  // The authorised targets in model order; E_INVALIDARG for another position or with nothing to move.
  HRESULT ComputeAuthorizedTargets(int position, KVOListValKVOBaseUnknown_var& targets);
  // E_INVALIDARG for a target that is not authorised at that position (the flags are the modeler's).
  HRESULT SetDestination(KVOBaseUnknown* target, int position, int flag1, int flag2);
  // 0 once the objects sit at the destination, in their order; E_FAIL with no destination set or once
  // the model changed so that the destination is no longer authorised.
  HRESULT Move();

 private:
  bool Authorised(KVOSpecFeature* target, int position) const;
  bool ModelAllows(KVOSpecFeature* object, KVOSpecFeature* target, int position) const;

  std::vector<KVOBaseUnknown_var> _objects;  // features, held while they are to move
  KVOBaseUnknown_var _target;
  int _position = 0;
  TargetRule _rule;
};
