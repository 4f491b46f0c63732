/*
 * Registers the internal error's meta-description and stores the source place, a null file
 * becoming empty text.
 */
#include "KVOMfErrInternalError.h"

KVO_IMPLEMENT_CLASS(KVOMfErrInternalError, Implementation, KVOInternalError)

KVOMfErrInternalError::KVOMfErrInternalError(const char* text, const char* file, int line)
    : KVOInternalError(KVOUnicodeString(text)), _file(file ? file : ""), _line(line) {}
