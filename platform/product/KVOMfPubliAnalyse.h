#pragma once
// The publications of a part: those of the first product that shows it (KVOGofGetProductsFromPart), in
// the order of their nodes, each beside the object it publishes, a null entry when that object is gone.
// Asked for solids, an object that is no solid (the solid test of KVOIMf3DBehavior) is a null entry too,
// so that the places still match the nodes. The mode is the modeler's, asked as 1. E_INVALIDARG for an
// object that is no part; a part no product shows has none.
#include "KVOListValKVOBaseUnknown_var.h"

class KVOMfPubliAnalyse {
 public:
  static HRESULT ListPublications(KVOBaseUnknown* part, KVOListValKVOBaseUnknown_var& publications,
                                  KVOListValKVOBaseUnknown_var& published, int forSolids, int mode);
};
