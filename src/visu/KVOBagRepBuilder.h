#pragma once
// Fills and empties the bag rep of a feature, body or set, with the rules every letter shares: which
// children get a rep, how a failed build of one child is absorbed, and which removed reps are
// destroyed rather than detached. A plain object that letters make on their stack; it never destroys
// the bag, not even one it created (that bag passes to the caller).
#include "KVO3DBagRep.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOBagRepBuilder {
 public:
  // A new empty bag; children's reps are asked for under iid.
  explicit KVOBagRepBuilder(const IID& iid);
  // A new bag drawn with a tolerance scale.
  KVOBagRepBuilder(const IID& iid, float scale);
  // An existing bag, possibly null (then every operation answers 0).
  KVOBagRepBuilder(KVO3DBagRep* bag, const IID& iid);
  ~KVOBagRepBuilder();
  KVOBagRepBuilder(const KVOBagRepBuilder&) = delete;
  KVOBagRepBuilder& operator=(const KVOBagRepBuilder&) = delete;

  KVO3DBagRep* GetBag() const { return _bag; }

  // AddChildRep and RemoveChildRep share one signature, so a letter passes either as the operation
  // applied to each child. 1 when the object's rep was added (removed), else 0.
  int AddChildRep(KVOBaseUnknown* object);
  int RemoveChildRep(KVOBaseUnknown* object);
  // Detaches every child, destroying the reps made for bare geometry, and makes the bag's bounding
  // element infinite; 0 without a bag, else 1.
  int RemoveAllChildren();

 private:
  KVO3DBagRep* _bag;
  IID _iid;
};
