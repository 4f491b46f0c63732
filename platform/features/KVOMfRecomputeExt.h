#pragma once
// What brings a 3D element read from a document up to the modeler of today by computing it again: the
// wireframe upgrade of one built before its modeler's current version, and the restore of geometry kept
// as data ("GeometricalData"). A platform error of the compute leaves either, with nothing changed.
#include "KVOIMfRestore.h"
#include "KVOIWF3DUpgrade.h"
#include "KVOMfExtension.h"

class KVOMfRecomputeExt : public KVOIWF3DUpgrade, public KVOIMfRestore, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  HRESULT Upgrade() override;
  HRESULT Restore() override;

 private:
  void Recompute();
};
