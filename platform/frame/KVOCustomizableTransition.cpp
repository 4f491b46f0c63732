/*
 * Links two states it does not hold, owns its condition and action through unique_ptr, and counts
 * one reference for whoever creates it.
 */
#include "KVOCustomizableTransition.h"

KVO_IMPLEMENT_CLASS(KVOCustomizableTransition, Implementation, KVOBaseUnknown)

KVOCustomizableTransition::KVOCustomizableTransition(KVODialogState* source, KVODialogState* target,
                                                     KVOStateCondition* condition, KVOStateAction* action)
    : _source(source), _target(target), _condition(condition), _action(action) {
  AddRef();  // the creation reference
}

KVOCustomizableTransition::~KVOCustomizableTransition() = default;
