/*
 * Builds a command header that hands its names to the base class and itself keeps just the edit
 * mode.
 */
#include "KVOCCPEditHeader.h"

KVO_IMPLEMENT_CLASS(KVOCCPEditHeader, Implementation, KVOCommandHeader)

KVOCCPEditHeader::KVOCCPEditHeader(const KVOString& name, const KVOString& library,
                                   const KVOString& className, int ccpMode)
    : KVOCommandHeader(name, library, className, nullptr, 1), _ccpMode(ccpMode) {}

KVOCCPEditHeader::~KVOCCPEditHeader() = default;
