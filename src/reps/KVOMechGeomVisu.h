#pragma once
// The geometry letter. It keeps the temporary per-face vis properties of its feature's faces and a
// flag word whose bit 0 tells that its rep shows the child leading to the part's current feature.
#include <vector>

#include "KVOBaseUnknown_WR.h"
#include "KVOISpecObject.h"
#include "KVOQXVisu.h"
#include "KVOVisPropertiesValues.h"

class KVO_EXPORT KVOMechGeomVisu : public KVOQXVisu {
  KVO_DECLARE_CLASS
 public:
  explicit KVOMechGeomVisu(KVOWoxVisu* envelope);
  ~KVOMechGeomVisu() override;

  KVORep* BuildRep() override;

  // Same face and feature: colour updated for type 0 or 11, opacity for 1 or 11, and the entry's type
  // becomes 11 when the types differ; otherwise a new entry.
  HRESULT AddFaceForTemporaryVisProperties(const KVOUnicodeString& face, const KVOISpecObject_var& feature,
                                           KVOVisPropertiesValues& values, KVOVisPropertyType type);
  // The removed entry's type; E_FAIL, type untouched, when no entry matches.
  HRESULT RemoveFaceForTemporaryVisProperties(const KVOUnicodeString& face, const KVOISpecObject_var& feature,
                                              KVOVisPropertyType& type);

  unsigned GetFlags() const { return _flags; }

 private:
  struct TemporaryFace {
    KVOUnicodeString face;
    KVOBaseUnknown_WR feature;
    KVOVisPropertiesValues values;
    KVOVisPropertyType type;
  };
  std::vector<TemporaryFace>* _temporaryFaces = nullptr;  // made on the first entry
  unsigned _flags = 0;
};
