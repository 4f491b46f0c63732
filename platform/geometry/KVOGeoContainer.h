#pragma once
// The geometric container of a document ("BraskGeom", of type "TVRGeom"): it owns the stand-in geometry and
// topology and finds them by persistent tag.
#include <functional>
#include <map>
#include <string>
#include <unordered_map>

#include "KVOGeoFactory.h"
#include "KVOGeoFactoryProtected.h"
#include "KVOIContainer.h"
#include "KVOILinkableObject.h"
#include "KVOMathBox.h"
#include "KVOMathPlane.h"

class KVOGeoBody;
class KVOGeoCell;
class KVOMetaClass;

class KVOGeoContainer : public KVOGeoFactory,
                        public KVOGeoFactoryProtected,
                        public KVOIContainer,
                        public KVOILinkableObject {
  KVO_OWN_INTERFACES(KVOGeoContainer, KVOBaseUnknown, KVOGeoFactory, KVOGeoFactoryProtected, KVOIContainer,
                     KVOILinkableObject)
 public:
  KVOGeoContainer(KVOMetaClass* type, KVODocument* document);
  ~KVOGeoContainer() override;
  KVOMetaClass* GetMetaObject() const override { return _type; }

  KVOGeoBody* CreateBody(unsigned creator);
  // A cell added to the body; the support (a point, line or plane, or null) goes with the cell.
  KVOGeoCell* CreateCell(KVOGeoBody* body, int dimension, const std::string& name,
                         const std::string& surfaceType, const KVOMathBox& box,
                         KVOBaseUnknown* support = nullptr);
  KVOBaseUnknown* CreatePoint(const KVOMathPoint& p);
  KVOBaseUnknown* CreateLine(const KVOMathPoint& origin, const KVOMathPoint& direction, double length);
  KVOBaseUnknown* CreatePlane(const KVOMathPlane& plane, double size);
  // A surface of revolution of a KVOGeoSurface kind; see KVOGeoSurface for radius and minor.
  KVOBaseUnknown* CreateSurface(int kind, const KVOMathPoint& origin, const KVOMathPoint& direction,
                                double radius, double minor = 0.0);
  // Removes a body and the cells it made; other bodies built on it lose those cells.
  void RemoveBody(unsigned tag);

  KVOBaseUnknown* Find(unsigned tag) const;

  // The geometry cache of a cached graphic stream that a document file keeps: each cached tag names the
  // body a feature makes (its persistent number, and the rank of the body among its results, from 0).
  // FindObjectFromTag finds, by a cached tag, the body the resolver gives for it now, as long as it is
  // a body of this container, and only while the container is its document's; tags made later never
  // meet cached ones. Tags in use are left out.
  struct CachedBody {
    unsigned feature = 0;
    unsigned result = 0;
  };
  using CachedBodyResolver = std::function<KVOBaseUnknown*(const CachedBody& body)>;
  void SetCachedBodies(const std::map<unsigned, CachedBody>& bodies, CachedBodyResolver resolve);
  size_t Count() const { return _objects.size(); }
  // Moves whenever an object is added or a body removed: what was found among the objects is kept
  // only while it stays where it was.
  unsigned GetGeneration() const { return _generation; }

  // KVOGeoFactory, KVOIContainer, KVOILinkableObject
  KVOBaseUnknown* FindObjectFromTag(unsigned tag, int type) override;
  double GetScale() override { return _scale; }
  HRESULT Remove(KVOBaseUnknown* body) override;
  double GetResolution() override { return 1e-3 * _scale; }
  double GetToleranceScale() override { return _scale; }
  // A scale must be positive and finite.
  HRESULT SetToleranceScale(double scale) override;
  HRESULT ListMembersHere(const char* interfaceName, KVOListValKVOBaseUnknown_var& members) override;
  KVOListPtrKVOBaseUnknown* ListMembers(const char* interfaceName) override;
  KVOString GetContainerName() const override { return "BraskGeom"; }
  KVODocument* GetDocument() override { return _document; }
  void DetachDocument() { _document = nullptr; }

 private:
  unsigned Add(KVOBaseUnknown* object);
  KVOMetaClass* _type;
  KVODocument* _document;
  std::unordered_map<unsigned, KVOBaseUnknown_var> _objects;
  std::map<unsigned, CachedBody> _cached;
  CachedBodyResolver _resolveCached;
  unsigned _nextTag = 1;
  unsigned _generation = 0;
  double _scale = 1.0;
};
