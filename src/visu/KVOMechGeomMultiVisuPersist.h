#pragma once
// The dress-up visualisation interfaces a 3D geometrical element uses: the element's "ListVisuIntf"
// property holds a mask whose bit (i % 32) stands for index i of its part's table, and is absent when
// no bit is set.
#include <cstdint>

#include "KVOBaseUnknown.h"
#include "KVOBaseUnknown_WR.h"
#include "KVOHandle.h"
#include "KVOIID.h"
#include "KVOInterface.h"
#include "KVORawCollPV.h"

class KVOIPartMultiVisu;

class KVO_EXPORT KVOMechGeomMultiVisuPersist : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOMechGeomMultiVisuPersist() = default;
  ~KVOMechGeomMultiVisuPersist() override = default;

  // KVOIMultiVisuPersistent. The identifiers listed stay the part's table's.
  HRESULT AddVisuIntf(const IID& visuIID);
  HRESULT RemoveVisuIntf(const IID& visuIID);
  HRESULT IsVisuIntfUsed(const IID& visuIID);
  HRESULT GetVisuIntfList(KVORawCollPV*& visuIIDs);

  // An element's mask: 0 when it holds none. Writing 0 takes the property away.
  static std::uint32_t ReadMask(KVOBaseUnknown* element);
  static HRESULT WriteMask(KVOBaseUnknown* element, std::uint32_t mask);

 private:
  // The table of the element's part, followed weakly from the first call on; null without one.
  KVOHandle<KVOIPartMultiVisu> Table();

  KVOBaseUnknown_WR _part;
};
