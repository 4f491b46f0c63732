#pragma once
// How the frame edits a part or shape document.
#include "KVOIPartGraph.h"

class KVO_EXPORT KVOPartEdit : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOPartEdit() = default;

  // Least form: rebuilds no publications group and redraws no tree yet; answers S_OK.
  HRESULT RefreshPartGraph();

  // How the document was created: 0 by no creating command, 1 by a creation command, 2 by a new document
  // made from another ("KVONewFromCommand"). The document's initialisation sets it.
  int GetCreationOrigin() const { return _creationOrigin; }
  void SetCreationOrigin(int origin) { _creationOrigin = origin; }

 private:
  int _creationOrigin = 0;
};
