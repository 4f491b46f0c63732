#pragma once
// One attribute of a feature. Values that designate features hold their persistent numbers, so a
// reference to a feature that left the model reads as null instead of reaching freed memory.
#include <string>
#include <vector>

struct KVOSpecAttribute {
  std::string name;
  int kind = 0;         // KVOSpecAttrKind
  int elementKind = 0;  // for lists: the kind of the elements
  int quality = 2;      // KVOSpecAttrQuality
  bool valued = false;
  int intValue = 0;
  double doubleValue = 0.0;
  std::string stringValue;
  std::vector<int> ints;
  std::vector<double> reals;
  std::vector<unsigned> refs;  // persistent numbers of the features held
};
