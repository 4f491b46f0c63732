#pragma once
// The order of features in the history of their part. A feature comes after every feature below it (a
// body after its features, a boolean operation after the body it operates) and after its elder
// siblings with what is below them; the part comes last. Geometrical sets that keep no order are
// placed by where they stand in the tree, like the others.
#include <vector>

#include "KVOTypes.h"

class KVOBaseUnknown;
class KVOSpecFeature;

// How the position of an element is read against a reference: 0 derives it from the reference, 1 counts
// an element at the reference's own position as after it; 2 and 4 are the callers' derived readings.
using KVODruRelativePosition = int;

class KVOGofOrderingServices {
 public:
  // S_OK with order negative when the first feature comes before the second, 0 for the same feature and
  // positive when it comes after; E_INVALIDARG for what is no feature and E_FAIL for features of two
  // parts (or of none). Order is left as it was on failure.
  static HRESULT ComparePosition(KVOBaseUnknown* first, KVOBaseUnknown* second, int& order);
  // The features of the part in that order, the part last.
  static std::vector<KVOSpecFeature*> HistoryOf(KVOSpecFeature* part);
  // Whether moving the features, with what lies below them, under father keeps every reference between
  // one of them and a feature that stays in the order it had: they go after (position 0) or before (1)
  // the anchor, a child of father, or after father's last child when the anchor is null.
  static bool MoveKeepsOrder(const std::vector<KVOSpecFeature*>& moved, KVOSpecFeature* father,
                             KVOSpecFeature* anchor, int position);
};
