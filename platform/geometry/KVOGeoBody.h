#pragma once
// A stand-in topological body: the cells it adds and the bodies it is built on (by tag, so a chain of
// features makes no chain of owners, and a body whose base was recomputed simply loses those cells).
#include <vector>

#include "KVOBody.h"
#include "KVOGeoObject.h"

class KVOGeoCell;

class KVOGeoBody : public KVOBody, public KVOGeoObject {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOGeoBody, KVOBaseUnknown, KVOBody, KVOGeometry)
 public:
  KVOGeoBody(KVOGeoContainer* factory, unsigned tag, unsigned creator)
      : KVOGeoObject(factory, tag), _creator(creator) {}

  unsigned GetPersistentTag() override { return GetTag(); }
  HRESULT GetBoundingBox(KVOMathBox& box) override;
  HRESULT GetAllCells(KVOListValKVOBaseUnknown_var& cells, int dimension) override;
  KVOBaseUnknown_var FindCell(const char* name) override;
  int GetLowDimension() override;

  // The feature that made the body (its persistent number).
  unsigned GetCreator() const { return _creator; }
  void AddBase(unsigned bodyTag) { _bases.push_back(bodyTag); }
  void AddOwnCell(unsigned cellTag) { _cells.push_back(cellTag); }
  const std::vector<unsigned>& GetOwnCells() const { return _cells; }
  const std::vector<unsigned>& GetBases() const { return _bases; }

 private:
  // Every cell reached through the bases, once each, in the order of the bases then the own cells.
  std::vector<KVOGeoCell*> CollectCells() const;

  unsigned _creator;
  std::vector<unsigned> _bases;
  std::vector<unsigned> _cells;
};
