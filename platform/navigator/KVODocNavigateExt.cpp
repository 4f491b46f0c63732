/*
 * Presents a document as a tree node, with its file name as text and its roots as children. Both
 * methods return null when they have nothing to show.
 */
#include "KVODocNavigateExt.h"

#include <memory>
#include <string>

#include "KVODocument.h"

KVO_IMPLEMENT_EXTENSION(KVODocNavigateExt, CodeExtension, KVOBaseUnknown, "KVODocument")
KVO_BOA(KVOINavigateObject, KVODocNavigateExt)

namespace {
KVODocument* DocumentOf(KVOBaseUnknown* extended) {
  return extended ? dynamic_cast<KVODocument*>(extended->GetImpl(0)) : nullptr;
}
}  // namespace

KVOListValKVOUnicodeString* KVODocNavigateExt::GetIdentificators() {
  KVODocument* doc = DocumentOf(ExtendedObject());
  if (!doc || doc->GetStorageName().empty()) return nullptr;
  const std::string& path = doc->GetStorageName();
  auto* texts = new KVOListValKVOUnicodeString;
  // "/a/b/Part1" gives "Part1". Without a slash, npos + 1 wraps to 0 and the whole name stays.
  texts->Append(KVOUnicodeString(path.substr(path.find_last_of('/') + 1)));
  return texts;
}

KVOListValKVOBaseUnknown_var* KVODocNavigateExt::GetChildren() {
  KVODocument* doc = DocumentOf(ExtendedObject());
  if (!doc) return nullptr;
  // The unique_ptr frees an empty list on the early return; release hands a filled one to the
  // caller.
  std::unique_ptr<KVOListValKVOBaseUnknown_var> roots(doc->GiveDocRoots());
  if (!roots || roots->Size() == 0) return nullptr;
  return roots.release();
}
