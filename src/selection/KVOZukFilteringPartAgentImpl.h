#pragma once
// What the filtering part agent forwards to: its geometric operation and parameters, the transformation
// from the reference path's frame into the picked element's, the element's box, the filter test, and the
// documents of cached graphic streams already activated.
#include <vector>

#include "KVOMathTransformation.h"
#include "KVOZukFilteringPartAgent.h"
#include "KVOZukPartAgentImpl.h"

class KVOZukFilteringPartAgentImpl : public KVOZukPartAgentImpl {
 public:
  enum Operation { None = 0, PlaneIntersection = 1, PointDistance = 2, BoxIntersection = 3, Customized = 4 };

  explicit KVOZukFilteringPartAgentImpl(KVOZukFilteringPartAgent* agent);
  ~KVOZukFilteringPartAgentImpl() override;

  KVOPathElement* ExtraPreProcessPath(KVOPathElement* path, int mode) override;
  HRESULT ActivateSelectionContext(KVOPathElement* path) override;

  KVOZukFilteringPartAgent* GetInterface() const;

  void SetPlane(const KVOMathPlane& plane);
  HRESULT GetPlane(KVOMathPlane& plane) const;
  void SetPoint(const KVOMathPoint& point, double distance);
  HRESULT GetPoint(KVOMathPoint& point, double& distance) const;
  void SetBox(const KVOMathBox& box);
  void SetCustomized(KVOCommand* command, KVOZukFilteringPartAgent::CustomizedComputationCB method);
  void Unset() { _operation = None; }
  HRESULT SetReferencePath(KVOPathElement* path);
  KVOPathElement* GetReferencePath();
  void SetActivationCB(KVOCommand* command, KVOZukFilteringPartAgent::ActivationCB method);
  void SetBoxCB(KVOCommand* command, KVOZukFilteringPartAgent::BBoxComputationCB method);
  void SetValidationCB(KVOCommand* command, KVOZukFilteringPartAgent::ValidationCB method);

  // 0 with the transformation from the reference frame into the picked element's; 1 when the paths
  // share no element; E_FAIL for a null path.
  HRESULT ComputeRelativeTransformation(KVOPathElement* reference, KVOPathElement* picked);
  // 0 with the box of the picked element; 1 when there is none to compute; E_FAIL when its geometry
  // gives none.
  HRESULT ComputeBox(KVOPathElement* path, KVOMathBox& box);
  // 0 passes, 1 filtered out, E_FAIL when it cannot be told.
  HRESULT FilterTest(KVOPathElement* path);
  const KVOMathTransformation& GetRelativeTransformation() const { return _relative; }

 private:
  template <class Method>
  struct Callback {
    KVOCommand* command = nullptr;
    Method method = nullptr;
    explicit operator bool() const { return command && method; }
  };
  // The command's activation callback says the path is not filtered.
  bool IsUnfiltered(KVOPathElement* path);
  std::vector<KVOBaseUnknown_var>& BucketOf(KVOBaseUnknown* document);
  bool IsActivated(KVOBaseUnknown* document);

  KVOMathPlane _plane;
  KVOMathPoint _point;
  double _squaredDistance = 0;
  KVOMathBox _referenceBox;
  KVOClassHandle<KVOPathElement> _referencePath;
  Callback<KVOZukFilteringPartAgent::ActivationCB> _activation;
  Callback<KVOZukFilteringPartAgent::BBoxComputationCB> _boxComputation;
  Callback<KVOZukFilteringPartAgent::CustomizedComputationCB> _customized;
  Callback<KVOZukFilteringPartAgent::ValidationCB> _validation;
  KVOMathTransformation _relative;
  KVOMathBox _elementBox;
  int _operation = None;
  // The implementations of the documents activated, by their pointer's low 32 bits, each held.
  static constexpr unsigned kBuckets = 50;
  std::vector<std::vector<KVOBaseUnknown_var>> _activated{kBuckets};
};
