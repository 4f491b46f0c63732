#pragma once
// Shape bodies: the bodies and ordered geometrical sets whose features are computed in sequence, so
// that a feature working on its main input replaces that input in the display. These services tell an
// element's shape bodies, the visible element that shows it, what a change of its vis properties
// impacts and whether a parent hides it.
#include <memory>

#include "KVOHandle.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOListValKVOISpecObject_var.h"
#include "KVOShowAttribut.h"
#include "KVOUnicodeString.h"
#include "KVOWoxManageChildMode.h"

class KVOPathElement;

class KVO_EXPORT KVOWoxShapeBodyServices {
 public:
  // The shape body directly above the element, or null. The boolean operation that uses the element
  // is passed on to the climb; booleanOut receives it when "KVOWoxKeepBoolenInPath" is set.
  static KVOBaseUnknown_var GetShapeBodyFather(KVOBaseUnknown* element,
                                               KVOBaseUnknown_var* booleanOut = nullptr);
  // The outermost shape body above the element (the element itself when it is an ordered set without
  // shape-body father), or null. The path, when given, receives the bodies and boolean operations
  // passed over below the top.
  static KVOBaseUnknown_var GetTopShapeBody(KVOBaseUnknown* element, KVOPathElement* path);
  static bool BelongsToShapeBody(KVOBaseUnknown* element);

  // Replaces list by the children the body shows, out of those its top shape body's representation
  // shows. E_FAIL for an unordered body, without top or representation, or when none is shown.
  static HRESULT GetVisibleChildrenForTool(KVOBaseUnknown* body, KVOListValKVOBaseUnknown_var& list,
                                           const KVOUnicodeString& view);

  // owner: the visible element of the top shape body that shows the element. With a non-zero mode,
  // *list also receives a new list of the other elements whose display the element's vis properties
  // impact, which the caller deletes (null when there are none). *list must hold null or a list the
  // caller owns: it is deleted first. Never pass the representation's lists that
  // KVOWoxServicesForLinearBody::GetAllVisibleChildren and GetAllChildren lend. E_NOTIMPL when a query
  // along the chain of main inputs failed, E_FAIL when no owner is found.
  static HRESULT GetImpacts(int mode, const KVOBaseUnknown* element, KVOBaseUnknown_var& owner,
                            KVOListValKVOBaseUnknown_var** list, const KVOUnicodeString& view);

  // Whether the element or one of its visualisation parents up to the part is hidden: show is then 1.
  // list receives the hidden ones from the element up; with stopAtFirst, only the first, and nothing
  // when the element hides itself.
  static HRESULT GetVisibilityStatus(KVOBaseUnknown* element, KVOShowAttribut& show,
                                     KVOListValKVOBaseUnknown_var& list, int stopAtFirst);
  // hider: the first hidden visualisation parent; null when the element hides itself or nothing hides
  // it, so a hidden element may come without a hider.
  static HRESULT GetVisibilityStatus(KVOBaseUnknown* element, KVOShowAttribut& show,
                                     KVOBaseUnknown_var& hider);

  // Tells a 3D element's vis properties whether it lies in a linear body (flag non-zero). S_OK but for
  // a null element.
  static HRESULT UpdateCacheForVisProperties(KVOBaseUnknown* element, int flag);
  // Brackets a change of the element in its shape body: its part's refreshes are sent at once and
  // flushed when it starts (0), buffered again when it ends (1). E_FAIL for another mode or no part.
  static HRESULT ManageObjectInShapeBody(KVOBaseUnknown* element, KVOWoxManageChildMode mode);
  // The features working on the element as their main input, in the order the structure lists them.
  static KVOListValKVOISpecObject_var GetInverseMainInputs(const KVOBaseUnknown_var& element);

 private:
  // From the last child of all that a chain may cover down to the first: the chain of main inputs that
  // holds the element. candidate (in and out) is the visible owner; chain receives the others with a
  // non-zero mode.
  static HRESULT CollectImpactChain(int mode, const KVOBaseUnknown_var& element,
                                    const KVOListValKVOBaseUnknown_var& all,
                                    const KVOListValKVOBaseUnknown_var& visible,
                                    KVOBaseUnknown_var& candidate,
                                    std::unique_ptr<KVOListValKVOBaseUnknown_var>& chain);
  // Whether a feature of the list (or the feature it shows) works on the element as its main input.
  static bool IsMainInputInList(const KVOBaseUnknown_var& element, const KVOListValKVOBaseUnknown_var& list);
};
