#pragma once
// The part container's export visualisation: attached and detached as the base does, touching neither
// settings nor viewers.
#include "KVOExtIExportVisu.h"

class KVO_EXPORT KVOEPrtContExportVisu : public KVOExtIExportVisu {
  KVO_DECLARE_CLASS
 public:
  KVOEPrtContExportVisu() = default;
  ~KVOEPrtContExportVisu() override = default;
};
