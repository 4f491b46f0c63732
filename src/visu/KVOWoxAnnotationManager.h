#pragma once
// What a body letter keeps to show the elements that belong with a feature shown in a special way (its
// inputs, sketches, dimension styles and graphical annotations): a visualisation of its own whose rep
// is an empty bag, into which the letter adds the elements' reps. It computes the elements, shows them
// temporarily for a sketch-based shape and restores them on release.
//
// Elements shown temporarily are restored whenever the list goes (a new computation, the manager's
// end), not only on release: a temporary show is written into the model, and kept it would be saved.
#include "KVOBaseUnknown.h"
#include "KVOBaseUnknown_WR.h"
#include "KVOExtIVisu.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOUnicodeString.h"

class KVO_EXPORT KVOWoxAnnotationManager : public KVOExtIVisu {
  KVO_DECLARE_CLASS
 public:
  KVOWoxAnnotationManager();
  ~KVOWoxAnnotationManager() override;

  // An empty bag.
  KVORep* BuildRep() override;
  // Passed on to the visualisation manager.
  HRESULT DecodeGraphic(const KVOPickPath& pick, KVOPathElement& path) override;

  // Kept weakly; null forgets it.
  void SetFeature(const KVOBaseUnknown_var& feature);
  KVOBaseUnknown_var GetFeature();
  // The elements computed last, the manager's own; null before a computation and after a release.
  KVOListValKVOBaseUnknown_var* GetChildren() { return _children; }
  // Restores the show of every element and forgets them. S_OK.
  HRESULT ReleaseChildren();
  // Computes the elements and, for a sketch-based shape, shows them temporarily. E_FAIL without a
  // feature (the previous elements kept) or when none could be computed.
  HRESULT ShowChildrenOfSketchBasedShape(const KVOUnicodeString& view);

  // The feature's dimension styles, those the parameter display hides left out (unless the new
  // visualisation children are on). *styles must be null or a list the caller made with new: it is
  // deleted and replaced by a new list, the caller's to delete, or by null. S_OK with at least one.
  static HRESULT GetDimensionStyles(const KVOBaseUnknown_var& feature, KVOListValKVOBaseUnknown_var** styles);
  // The feature's graphical annotations into the list (emptied first): its descendants, or for a sketch,
  // a functional specification or a user feature, those among its published parameters. S_OK with at
  // least one.
  static HRESULT GetGraphicalAnnotations(const KVOBaseUnknown_var& feature,
                                         KVOListValKVOBaseUnknown_var& annotations);

 private:
  HRESULT ComputeChildren(const KVOUnicodeString& view);

  KVOListValKVOBaseUnknown_var* _children = nullptr;
  KVOBaseUnknown_WR _feature;
};
