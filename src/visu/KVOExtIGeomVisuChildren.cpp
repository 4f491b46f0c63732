/*
 * Collects the object's direct dimension styles, drops those that are not to be displayed and
 * hands the rest over in a newly allocated list; the view plays no part.
 */
#include "KVOExtIGeomVisuChildren.h"

#include "KVOIDescendants.h"
#include "KVOIDimDimensionStyle.h"
#include "KVOListValKVOISpecObject_var.h"
#include "KVOZOLTVisuInternalServices.h"

KVO_IMPLEMENT_CLASS(KVOExtIGeomVisuChildren, Implementation, KVOExtIVisuChildren)

KVOExtIGeomVisuChildren::KVOExtIGeomVisuChildren() = default;
KVOExtIGeomVisuChildren::~KVOExtIGeomVisuChildren() = default;

HRESULT KVOExtIGeomVisuChildren::GetAggregatedConstraintsAndParameters(KVOListValKVOBaseUnknown_var** list,
                                                                       const KVOUnicodeString&) {
  if (!list) return E_FAIL;
  DropList(list);
  KVOIDescendants_var descendants(ExtendedObject());
  if (!descendants) return E_FAIL;
  KVOListValKVOISpecObject_var styles;
  descendants->GetDirectChildren("KVOIDimDimensionStyle", styles);
  // Runs from the end because a removal shifts the later styles down: with three styles, dropping
  // position 2 moves the third to 2, and it has already been tested.
  for (int i = styles.Size(); i >= 1; --i) {
    KVOIDimDimensionStyle_var style(styles[i].get());
    if (!style || !KVOZOLTVisuInternalServices::IsParameterToBeDisplayed(style)) styles.RemovePosition(i);
  }
  if (styles.Size() == 0) return E_FAIL;
  *list = new KVOListValKVOBaseUnknown_var;
  for (int i = 1; i <= styles.Size(); ++i) (*list)->Append(KVOBaseUnknown_var(styles[i].get()));
  return S_OK;
}
