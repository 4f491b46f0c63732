#include "KVOMfErrUpdate.h"

KVO_IMPLEMENT_CLASS(KVOMfErrUpdate, Implementation, KVOError)

KVOMfErrUpdate::KVOMfErrUpdate(KVOISpecObject* feature, const KVOUnicodeString& text, bool interrupted)
    : KVOError(text), _feature(feature), _interrupted(interrupted) {}
