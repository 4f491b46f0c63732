#pragma once
// Paths as documents name them: storage names come from documents made on the host, so a path may have a
// drive letter ("C:"), a UNC head ("\\server") and '\' separators as well as '/'. Both operations work on
// the text alone and keep the separators it uses.
#include "KVOTypes.h"
#include "KVOUnicodeString.h"

// The path with "." and empty parts left out and each ".." taking away the part before it. E_FAIL for an
// empty path and for one whose ".." would climb above its root or its first part.
HRESULT KVOGetRealPath(const KVOUnicodeString& path, KVOUnicodeString& realPath);

// The directory (with the drive, without the last separator; "/" or "C:\" for a file at the root) and the
// file name after the last separator. E_FAIL, leaving both alone, for an empty path or one that ends with
// a separator.
HRESULT KVOSplitPath(const KVOUnicodeString& path, KVOUnicodeString& directory, KVOUnicodeString& file);
