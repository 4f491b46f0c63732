#pragma once
// What the journal under way lets a caller do that older journals did not know of.
class KVOQXRecordVersionPublic {
 public:
  // True when no journal is captured or replayed (the session runs as the user drives it), or when the
  // journal captured or replayed is of that version or a later one: a journal of an older version would
  // not replay what the caller adds.
  static bool IsNormalOrRecordGE(int version);
};
