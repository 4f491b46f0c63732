#pragma once
// A stand-in topological body: the cells it adds and the bodies it is built on (by tag, so a chain of
// features makes no chain of owners, and a body whose base was recomputed simply loses those cells).
#include <string>
#include <unordered_map>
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
  // Every cell of that name, in the body's order.
  void FindCells(const char* name, KVOListValKVOBaseUnknown_var& cells) const;

  // The feature that made the body (its persistent number).
  unsigned GetCreator() const { return _creator; }
  void AddBase(unsigned bodyTag) {
    _bases.push_back(bodyTag);
    _collected = false;
  }
  void AddOwnCell(unsigned cellTag) {
    _cells.push_back(cellTag);
    _collected = false;
  }
  const std::vector<unsigned>& GetOwnCells() const { return _cells; }
  const std::vector<unsigned>& GetBases() const { return _bases; }

 private:
  // Every cell reached through the bases, once each, in the order of the bases then the own cells;
  // walked again only when the body or its container changed.
  const std::vector<KVOGeoCell*>& CollectCells() const;

  unsigned _creator;
  std::vector<unsigned> _bases;
  std::vector<unsigned> _cells;
  mutable bool _collected = false;
  mutable unsigned _collectedGeneration = 0;
  mutable std::vector<KVOGeoCell*> _collectedCells;
  // The position of the first cell of each name, and of the cells that share a name after it.
  mutable std::unordered_multimap<std::string, size_t> _byName;
};
