/*
 * Hands its resource identifier to the base as the state's name, which GetResourceID reads back.
 */
#include "KVOCustomizableState.h"

KVO_IMPLEMENT_CLASS(KVOCustomizableState, Implementation, KVODialogState)

KVOCustomizableState::KVOCustomizableState(KVOStateCommand* command, const KVOString& resourceId)
    : KVODialogState(command, resourceId) {}

KVOCustomizableState::~KVOCustomizableState() = default;
