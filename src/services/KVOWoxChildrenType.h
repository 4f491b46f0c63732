#pragma once
// Which children of an object a refresh concerns; the letters give each value its effect.
enum KVOWoxChildrenType : int {
  KVOWoxChildrenType0 = 0,
  KVOWoxChildrenType1 = 1,
  KVOWoxChildrenType2 = 2,
  // a solid while the body's main solid is not up to date
  KVOWoxChildrenType3 = 3
};
