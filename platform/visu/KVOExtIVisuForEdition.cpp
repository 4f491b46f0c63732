/*
 * Refuses both edition queries after releasing the caller's list through the DropList of
 * KVOExtIVisuChildren, so the same ownership rule holds: a list passed in must come from new and
 * is gone on return.
 */
#include "KVOExtIVisuForEdition.h"

#include "KVOExtIVisuChildren.h"

KVO_IMPLEMENT_CLASS(KVOExtIVisuForEdition, Implementation, KVOBaseUnknown)

HRESULT KVOExtIVisuForEdition::GetAggregatedConstraintsAndParameters(KVOListValKVOBaseUnknown_var** list,
                                                                     const KVOUnicodeString&) {
  KVOExtIVisuChildren::DropList(list);
  return E_NOTIMPL;
}

HRESULT KVOExtIVisuForEdition::GetElementsForEdition(KVOListValKVOBaseUnknown_var** list,
                                                     const KVOUnicodeString&) {
  KVOExtIVisuChildren::DropList(list);
  return E_NOTIMPL;
}
