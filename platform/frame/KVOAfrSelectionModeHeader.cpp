/*
 * Builds a command header tied to one selection mode, fixed at construction; its cursor flag
 * starts at 0 and can change later.
 */
#include "KVOAfrSelectionModeHeader.h"

KVO_IMPLEMENT_CLASS(KVOAfrSelectionModeHeader, Implementation, KVOCommandHeader)

KVOAfrSelectionModeHeader::KVOAfrSelectionModeHeader(const KVOString& name, const KVOString& library,
                                                     int mode)
    : KVOCommandHeader(name, library, KVOString(), nullptr, 1), _mode(mode) {}

KVOAfrSelectionModeHeader::~KVOAfrSelectionModeHeader() = default;
