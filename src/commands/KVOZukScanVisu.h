#pragma once
// The part as a scan of its history shows it at the scan's step: a bag of the reps the objects visible
// at that step have. The first build finds them from the scan's children; later builds move them from
// the step shown before to the new one, and start afresh when that cannot be done. The scan creates it
// for its part and keeps the strategy alive as long as it.
#include "KVOExtIVisu.h"
#include "KVOHandle.h"
#include "KVOIPrtPart.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOUnicodeString.h"

class KVOMfModelScannerStrategy;

class KVO_EXPORT KVOZukScanVisu : public KVOExtIVisu {
  KVO_DECLARE_CLASS
 public:
  KVOZukScanVisu(KVOMfModelScannerStrategy* strategy, const KVOIPrtPart_var& part);
  ~KVOZukScanVisu() override;

  // Null without a strategy or before the scan's first feature.
  KVORep* BuildRep() override;

  // Its visualisation children.
  HRESULT GetChildrenToVisualizeBeforeAndAfterMyRep(KVOListValKVOBaseUnknown_var** before,
                                                    KVOListValKVOBaseUnknown_var** after,
                                                    const KVOUnicodeString& view);
  // Every object the scan may show, in the scan's order: a new list for the caller.
  HRESULT GetChildrenToVisualizeUnderMyRep(KVOListValKVOBaseUnknown_var** children,
                                           const KVOUnicodeString& view);
  HRESULT GetAggregatedConstraintsAndParameters(KVOListValKVOBaseUnknown_var** list,
                                                const KVOUnicodeString& view);

  // The objects shown by the last build.
  HRESULT GetVisibleChildren(KVOListValKVOBaseUnknown_var& children);

 private:
  // The visible objects found afresh for the step, their reps put into the bag.
  void BuildFirst(const KVOBaseUnknown_var& step, KVO3DBagRep* bag, KVOListValKVOBaseUnknown_var*& solids);
  // The reps of the objects, with the visible objects and the solids for the bodies' attributes.
  void AddRepsOf(const KVOListValKVOBaseUnknown_var& objects, KVO3DBagRep* bag,
                 KVOListValKVOBaseUnknown_var& visible, KVOListValKVOBaseUnknown_var*& solids);

  KVOMfModelScannerStrategy* _Strategy;
  KVOListValKVOBaseUnknown_var _ChildrenUnderRep;
  KVOListValKVOBaseUnknown_var _VisibleChildren;
  unsigned char _Built = 0;
};
