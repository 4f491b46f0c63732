#pragma once
// Fast visualisation of a part or shape document: its cached graphic stream read once, the geometry
// cache it carries loaded into the part's geometry, and each cached rep handed to the feature whose
// element number it carries. One attempt per document until Reset.
#include "KVO3DBagRep.h"
#include "KVOBaseUnknown.h"
#include "KVOHandle.h"
#include "KVOInterface.h"

class KVOPvgHeader;

class KVO_EXPORT KVOEPartDocFastVisu : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOEPartDocFastVisu() = default;
  ~KVOEPartDocFastVisu() override;
  void ChangeComponentState(KVOComponentState oldState, KVOComponentState newState,
                            const KVOSysChangeComponentStateContext* ctx) override;

  // KVOIQXFastVisualization. LoadAndMapCache: S_OK only when this call handed the cached reps to their
  // features. GetCachedRep: S_OK with the stream's root rep, one reference for the caller.
  HRESULT LoadAndMapCache(const KVOBaseUnknown_var& partContainer);
  HRESULT GetCachedRep(const KVOBaseUnknown_var& geoFactory, KVORep*& rep);
  void AddRep(KVORep* rep);
  void Reset();

  // Hands the rep and its subtree to the features of the container by their element numbers; a rep
  // without a number or of another naming context is skipped with its subtree. E_FAIL when the rep
  // itself is skipped.
  static HRESULT MapRepToFeature(KVORep* rep, KVOBaseUnknown* featureContainer);

  // 0 not tried, 1 done, -1 failed.
  int GetCacheLoadState() const { return _cacheLoadState; }
  int GetMappingState() const { return _mappingState; }
  // Null until a rep was added.
  const KVO3DBagRep* GetHeldReps() const { return _held.get(); }

 private:
  enum class Read { Done, NoAccess, Refused };
  Read ReadStream(int request, KVOClassHandle<KVORep>& root, KVOClassHandle<KVOPvgHeader>& header);
  void LoadCache(KVORep* root, KVOBaseUnknown* geoFactory, KVOPvgHeader* header);
  void ReleaseHeldReps();

  KVOClassHandle<KVO3DBagRep> _held;
  int _cacheLoadState = 0;
  int _mappingState = 0;
};
