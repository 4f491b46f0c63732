/*
 * Serialises into a local buffer: the magic characters, the revision, the version number, the
 * counted cache tags, then the rep tree, each bag before its children. Integers go out least
 * significant byte first, whatever the machine. A rep that cannot be written stops the walk at
 * once, while a float that is not finite just marks the Writer and is tested at the end. The
 * caller's bytes are swapped in after both tests pass.
 */
#include "KVOWritePvgWithHeader.h"

#include <cmath>
#include <cstring>

#include "KVO3DBagRep.h"
#include "KVO3DLineRep.h"
#include "KVO3DPointRep.h"
#include "KVOPvgFormat.h"
#include "KVOPvgHeader.h"
#include "KVOSurfacicRep.h"

namespace {
class Writer {
 public:
  explicit Writer(std::vector<unsigned char>& out) : _out(out) {}
  void U8(std::uint8_t v) { _out.push_back(v); }
  // 0x0102 is written as 02, then 01.
  void U16(std::uint16_t v) {
    _out.push_back(static_cast<unsigned char>(v & 0xff));
    _out.push_back(static_cast<unsigned char>(v >> 8));
  }
  void U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) _out.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xff));
  }
  void I32(std::int32_t v) {
    // Copying the bits keeps the sign without a numeric conversion: -1 becomes four bytes of ff.
    std::uint32_t u = 0;
    std::memcpy(&u, &v, 4);
    U32(u);
  }
  // The reader refuses what is not finite, so the writer does too.
  void F32(float f) {
    if (!std::isfinite(f)) finite = false;
    std::uint32_t u = 0;
    std::memcpy(&u, &f, 4);
    U32(u);
  }

  // Turns false at the first bad float and never back, so one test after the whole tree is enough.
  bool finite = true;
  int revision = KVOPvgFormat::kRevision;

 private:
  std::vector<unsigned char>& _out;
};

int Count(const KVOListPtrKVORep* children) {
  int n = 0;
  if (children)
    for (KVORep* c : *children) {
      // A null entry ends the list: of A, null, B just A is counted, and WriteRep writes that same
      // number of children.
      if (!c) break;
      ++n;
    }
  return n;
}

bool WriteRep(Writer& out, const KVORep* rep, int depth) {
  // The root has depth 0, so a rep at exactly kMaxDepth is still accepted.
  if (depth > KVOPvgFormat::kMaxDepth) return false;
  // A face's mesh cannot be kept in the first revision.
  if (out.revision < 2) {
    auto* face = dynamic_cast<const KVOSurfacicRep*>(rep);
    if (face && !face->GetTriangles().empty()) return false;
  }
  auto* bag = dynamic_cast<const KVO3DBagRep*>(rep);
  auto* point = dynamic_cast<const KVO3DPointRep*>(rep);
  auto* line = dynamic_cast<const KVO3DLineRep*>(rep);
  auto* face = dynamic_cast<const KVOSurfacicRep*>(rep);
  KVOPvgFormat::Kind kind = bag     ? KVOPvgFormat::kBag
                            : face  ? KVOPvgFormat::kFace
                            : point ? KVOPvgFormat::kPoint
                            : line  ? KVOPvgFormat::kLine
                                    : KVOPvgFormat::kPlain;
  out.U8(kind);
  out.U32(rep->GetVAVId());
  out.I32(rep->GetNamingContext());
  out.I32(rep->GetBraskId());
  if (point) {
    for (int i = 0; i < 3; ++i) out.F32(point->GetPoint()[i]);
    out.I32(point->GetSymbol());
  } else if (line) {
    for (int i = 0; i < 6; ++i) out.F32(line->GetPoints()[i]);
  } else if (face && out.revision >= 2) {
    // Vertices are stored as flat coordinates, so 12 floats are written as a count of 4. A face in
    // the first revision gets the common fields alone.
    out.U32(static_cast<std::uint32_t>(face->GetVertices().size() / 3));
    for (float v : face->GetVertices()) out.F32(v);
    out.U32(static_cast<std::uint32_t>(face->GetTriangles().size() / 3));
    for (int corner : face->GetTriangles()) out.U32(static_cast<std::uint32_t>(corner));
  } else if (bag) {
    const KVO4x4Matrix& m = bag->GetMatrix();
    // Twelve floats, column by column; the fourth row of the matrix is not written.
    for (int column = 0; column < 4; ++column)
      for (int row = 0; row < 3; ++row) out.F32(m.Get(row, column));
    const KVOListPtrKVORep* children = bag->GetChildren();
    const int n = Count(children);
    out.U32(static_cast<std::uint32_t>(n));
    // The list is indexed from 1, hence the bounds 1 to n.
    for (int i = 1; i <= n; ++i)
      if (!WriteRep(out, (*children)[i], depth + 1)) return false;
  }
  return true;
}
}  // namespace

HRESULT KVOWritePvgWithHeader(const KVORep* root, const KVOPvgHeader& header,
                              std::vector<unsigned char>& bytes) {
  const int revision = header.GetRevision();
  // Checked before the revision is narrowed to 16 bits below.
  if (!root || revision < KVOPvgFormat::kFirstRevision || revision > KVOPvgFormat::kRevision)
    return E_INVALIDARG;
  std::vector<unsigned char> out;
  Writer w(out);
  w.revision = revision;
  for (char c : KVOPvgFormat::kMagic) w.U8(static_cast<std::uint8_t>(c));
  w.U16(static_cast<std::uint16_t>(revision));
  w.I32(header.GetVersionNumber());
  w.U32(static_cast<std::uint32_t>(header.GetCacheTags().size()));
  for (unsigned tag : header.GetCacheTags()) w.U32(tag);
  if (!WriteRep(w, root, 0) || !w.finite) return E_INVALIDARG;
  bytes.swap(out);
  return S_OK;
}
