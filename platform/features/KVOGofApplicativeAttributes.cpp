/*
 * Writes and removes colours on the B-Rep nodes behind a list of faces. Both operations go through
 * ForEachNode, which turns a face into its cells, the cells into nodes, and answers how many nodes
 * it reached. The sum of these counts decides between S_OK and E_FAIL.
 */
#include "KVOGofApplicativeAttributes.h"

#include "KVOBrpObject.h"
#include "KVOError.h"
#include "KVOIBRepAccess.h"

namespace {
// The nodes of the face's cells; none when the face designates nothing any more.
template <class F>
int ForEachNode(const KVOBaseUnknown_var& face, F&& f) {
  KVOIBRepAccess_var access(face);
  if (!access) return 0;
  KVOListValKVOBaseUnknown_var cells;
  // A face whose cells cannot be read counts as zero nodes, so the loop over the other faces goes
  // on.
  KVOTry {
    access->GetCells(cells);
  }
  KVOCatch(KVOError, e) {
    e->Flush();
    return 0;
  }
  KVOEndTry;
  int done = 0;
  for (int i = 1; i <= cells.Size(); ++i)
    if (KVOClassHandle<KVOBrpObject> node = KVOBrpObject::OfCell(cells[i].get())) {
      f(*node.get());
      ++done;
    }
  return done;
}
}  // namespace

HRESULT KVOGofApplicativeAttributes::SetColorsOnFaces(const KVOListValKVOBaseUnknown_var& faces,
                                                      const std::vector<unsigned>& red,
                                                      const std::vector<unsigned>& green,
                                                      const std::vector<unsigned>& blue,
                                                      const std::vector<unsigned>& opacity) {
  const size_t n = size_t(faces.Size());
  // Longer lists are accepted and their extra entries ignored.
  if (red.size() < n || green.size() < n || blue.size() < n || opacity.size() < n) return E_INVALIDARG;
  int coloured = 0;
  for (int i = 1; i <= faces.Size(); ++i) {
    KVOVisPropertiesValues values;
    // The face list counts from 1 and the vectors from 0: face 1 takes red[0].
    values.SetColor(red[i - 1], green[i - 1], blue[i - 1]);
    values.SetOpacity(opacity[i - 1]);
    coloured += ForEachNode(faces[i], [&](KVOBrpObject& node) {
      node.SetVisProperties(values, KVOVPAllPropertyType, KVOBrpObject::kColorOnFace);
    });
  }
  // One node reached is enough: S_OK also stands when two of three faces are gone, and for an
  // empty list.
  return coloured || !n ? S_OK : E_FAIL;
}

HRESULT KVOGofApplicativeAttributes::RemoveColorsOnFaces(const KVOListValKVOBaseUnknown_var& faces) {
  int removed = 0;
  for (int i = 1; i <= faces.Size(); ++i)
    removed += ForEachNode(faces[i], [](KVOBrpObject& node) {
      node.ResetVisProperties(KVOVPAllPropertyType, KVOBrpObject::kColorOnFace);
    });
  return removed || !faces.Size() ? S_OK : E_FAIL;
}
