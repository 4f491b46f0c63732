#pragma once
// Which features a body shows. The visualisation children of a body are its features and nested sets
// in order; a boolean operation shows its operated body. In a linear body (an ordered body or set) a
// feature is shown when it stands at or before the current feature, is active, is no solid (the last
// solid is the body's main solid) and is not hidden by a later shown feature that modifies it (its
// main input). The incremental services (CheckCurrentInLinearBody, GetVisuAbsorption,
// FindInputsToRemoveFromVisualization) follow the same rule, so a display kept up to date step by
// step agrees with one built anew. The stand-in keeps one result per feature: views are not told apart.
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOTypes.h"
#include "KVOUnicodeString.h"

class KVOBaseUnknown;

class KVOGofToolForVisu {
 public:
  // Build modes of GetVisibleChildrenInLinearBody, as bits (2 is always set by the callers).
  enum BuildMode {
    OnlyCurrentSolid = 4,   // the main solid only in the body holding the current feature
    OnlyCurrentBody = 8,    // nothing shown in a body that does not hold the current feature
    FutureGeometry = 16,    // the features after the current one are shown too
    ParameterDisplay = 32,  // the shown sketches are listed for their parameters
    // The object is a scan of a history, no body: its children are what it lists under its rep
    // (KVOIVisuChildren), in the order of the scan, and the step is the current feature.
    ScanChildren = 64,
  };

  // Appends the inputs the feature hides once shown: the main input it modifies, unless that is a
  // body or set. A deactivated feature hides nothing. E_INVALIDARG for an object that is no feature.
  static HRESULT FindInputsToRemoveFromVisualization(KVOBaseUnknown* feature,
                                                     KVOListValKVOBaseUnknown_var& inputs, int flag = 0);

  // Replaces the list by the object's visualisation children: its children in order, each with what
  // its KVOIVisuChildren lists before and after its rep. With a non-zero flag the features that are
  // never displayed are left out. E_INVALIDARG for an object that is no feature.
  static HRESULT GetVisuChildren(KVOBaseUnknown* object, KVOListValKVOBaseUnknown_var& children,
                                 const KVOUnicodeString& view, int flag = 0);

  // The children of a body taken as the root of a linear body, in order: with intoNested, the content
  // of nested bodies and sets (operated bodies included) follows them; withNested keeps the nested
  // bodies and sets themselves in the list. E_FAIL for an object that is no body or set.
  static HRESULT GetVisuChildrenForRootLinearBody(KVOBaseUnknown* body,
                                                  KVOListValKVOBaseUnknown_var& children,
                                                  const KVOUnicodeString& view, int intoNested = 1,
                                                  int withNested = 1);

  // Reduces current (in and out) to the child of allChildren (the body's visualisation children when
  // null) that stands for it: itself, or the child it lies in; the last child when the body is current,
  // or lies in a body that is, or comes wholly before the current feature. E_FAIL with current null
  // when the current feature comes before the body, or the body has no children.
  static HRESULT CheckCurrentInLinearBody(KVOBaseUnknown* body, KVOListValKVOBaseUnknown_var* allChildren,
                                          const KVOUnicodeString& view, KVOBaseUnknown_var& current);

  // Appends what the children at positions first to last (from 1) hide, each input once.
  static HRESULT GetVisuAbsorption(const KVOListValKVOBaseUnknown_var& children, int last,
                                   KVOListValKVOBaseUnknown_var& absorbed, int first = 1);

  // The visible children of a linear body for a build mode (BuildMode bits), and beside them its main
  // solid, all its visualisation children, the annotations to show and, with ParameterDisplay, the
  // shown sketches whose parameters may be shown. Each non-null out pointer receives its list (made
  // when null, else refilled; the caller deletes it). current null takes the part's current feature.
  // The last argument is reserved (0). E_INVALIDARG for an object that is no body or set.
  // With ScanChildren, what the scan shows at its step, as a display kept step by step would: each
  // body, and each active feature other than a geometrical set, up to the step, less the inputs hidden
  // by those after them; the main solid is the last active solid among them. E_INVALIDARG for an object
  // that lists no children under its rep, E_FAIL when the step is not among them. The other modes and
  // lists do not apply.
  static HRESULT GetVisibleChildrenInLinearBody(KVOBaseUnknown* body, KVOListValKVOBaseUnknown_var** visible,
                                                const KVOUnicodeString& view, int mode,
                                                KVOListValKVOBaseUnknown_var** mainSolids,
                                                KVOListValKVOBaseUnknown_var** allChildren,
                                                KVOListValKVOBaseUnknown_var** annotations,
                                                KVOListValKVOBaseUnknown_var** sketches,
                                                KVOBaseUnknown* current, int reserved = 0);
};
