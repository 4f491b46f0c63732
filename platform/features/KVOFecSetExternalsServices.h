#pragma once
// Options of the selection-set framework.
class KVOFecSetExternalsServices {
 public:
  // Whether a selection-set path is resolved on every element it stands for, not only on the first:
  // 0 by default; a test or a host may turn it on.
  static int GetSearchAllThePath() { return _searchAll; }
  static void SetSearchAllThePath(int searchAll) { _searchAll = searchAll ? 1 : 0; }

 private:
  static inline int _searchAll = 0;
};
