#pragma once
// Linear bodies: bodies and ordered geometrical sets whose elements show through the body's
// representation. These services give a body's children as its representation shows them, the element
// that owns an element's vis properties, the elements a change of them impacts, and route a
// vis-property, show or reload refresh to the representations of every impacted element.
#include "KVOHandle.h"
#include "KVOIID.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVONotification.h"
#include "KVOUnicodeString.h"
#include "KVOWoxImpactMode.h"

class KVO_EXPORT KVOWoxServicesForLinearBody {
 public:
  // The children the body's representation in the current window shows, or all of them. list is lent
  // by the representation: the caller neither deletes nor keeps it, and passes it to no function that
  // deletes what it is given (GetImpacts and the impact functions below). E_FAIL, list null, when the
  // body has no body representation, or the list is empty.
  static HRESULT GetAllVisibleChildren(const KVOBaseUnknown* body, KVOListValKVOBaseUnknown_var*& list);
  static HRESULT GetAllChildren(const KVOBaseUnknown* body, KVOListValKVOBaseUnknown_var*& list);
  // The solid descendants of the body, in order, appended to *list once it is emptied; made when null
  // (then owned by the caller). E_FAIL without descendants, and when no list is held at the end.
  static HRESULT GetAllSolidChildren(const KVOBaseUnknown* body, KVOListValKVOBaseUnknown_var** list);

  static KVOWoxImpactMode WhichImpacts(const KVOBaseUnknown* element);
  static KVOBaseUnknown_var GetVisuParent(const KVOBaseUnknown* element);

  // The first solid of the element's body: S_OK with it, 1 with null when it is the element itself.
  static HRESULT GetSolidOwnerForVisProperties(const KVOBaseUnknown* element, KVOBaseUnknown_var& owner);
  // Down the main inputs from the element within its top shape body, the first element that works on no
  // main input: S_OK with it, 1 with null when the element works on none there.
  static HRESULT GetSurfacicOwnerForVisProperties(const KVOBaseUnknown* element, KVOBaseUnknown_var& owner);
  // kind 1 the solid owner, 0 the surfacic one, -1 the one the element's kind asks for.
  static HRESULT GetOwnerForVisProperties(const KVOBaseUnknown* element, KVOBaseUnknown_var& owner, int kind);

  // Each gives in *list a new list the caller deletes; *list must hold null or a list the caller owns,
  // which is deleted first. In a solid body, with a non-zero flag every solid of the body, else its main
  // solid in the view; in a shape body the owner, then (flag non-zero) the other impacted elements.
  static HRESULT GetVisPropertiesImpactsInSolidBody(const KVOBaseUnknown* element,
                                                    KVOListValKVOBaseUnknown_var** list, int flag,
                                                    const KVOUnicodeString& view);
  static HRESULT GetVisPropertiesImpactsInShapeBody(const KVOBaseUnknown* element,
                                                    KVOListValKVOBaseUnknown_var** list, int flag,
                                                    const KVOUnicodeString& view);
  static HRESULT GetVisPropertiesImpacts(const KVOBaseUnknown* element, KVOListValKVOBaseUnknown_var** list,
                                         KVOWoxImpactMode mode, int flag, const KVOUnicodeString& view);

  // Sends the change the notification tells of the element's vis properties to the representation
  // (visuIID) of every element it impacts: 1 handled, 0 for the caller to handle, -1 when the impacts
  // could not be told.
  static int ManageAllVisPropertiesImpacts(const KVOBaseUnknown* element, const KVONotification& notification,
                                           const IID& visuIID, const KVOUnicodeString& view);
  // The same for the platform's vis-property, show and reload refreshes; the program's own are not
  // routed again. -1 for a null element.
  static int ModifyRepInLinearBody(const KVOBaseUnknown* element, const KVONotification& notification,
                                   const IID& visuIID, const KVOUnicodeString& view);
};
