/*
 * Parses a byte buffer into a tree of reps in one forward pass. KVOReadPvgWithHeader checks the
 * magic and the revision, reads the version and the tags, then hands its Reader to ReadRep, which
 * calls ReadMesh for faces and recurses through ReadChildren for bags. They all share that one
 * cursor, so fields must be read in stream order. A failure travels up as null or false, and each
 * level releases what it had built.
 */
#include "KVOReadPvgWithHeader.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "KVO3DBagRep.h"
#include "KVO3DLineRep.h"
#include "KVO3DPointRep.h"
#include "KVOPvgFormat.h"
#include "KVOPvgHeader.h"
#include "KVOSurfacicRep.h"

namespace {
class Reader {
 public:
  Reader(const unsigned char* data, std::size_t size) : _data(data), _size(size) {}

  // Set from the stream before the first rep is read, since it decides whether a face record
  // carries a mesh.
  std::uint16_t revision = KVOPvgFormat::kRevision;

  std::size_t Left() const { return _size - _at; }
  // The other reads all end up here. Comparing n with what is left, rather than adding it to _at,
  // cannot overflow, and a refused read leaves the cursor where it was.
  bool Bytes(void* out, std::size_t n) {
    if (Left() < n) return false;
    std::memcpy(out, _data + _at, n);
    _at += n;
    return true;
  }
  bool U8(std::uint8_t& v) { return Bytes(&v, 1); }
  bool U16(std::uint16_t& v) {
    unsigned char b[2];
    if (!Bytes(b, 2)) return false;
    // Put together by shifts, so the result does not depend on the byte order of the machine:
    // bytes 02 01 give 0x0102, or 258.
    v = static_cast<std::uint16_t>(b[0] | (b[1] << 8));
    return true;
  }
  bool U32(std::uint32_t& v) {
    unsigned char b[4];
    if (!Bytes(b, 4)) return false;
    v = std::uint32_t(b[0]) | (std::uint32_t(b[1]) << 8) | (std::uint32_t(b[2]) << 16) |
        (std::uint32_t(b[3]) << 24);
    return true;
  }
  bool I32(std::int32_t& v) {
    std::uint32_t u = 0;
    if (!U32(u)) return false;
    std::memcpy(&v, &u, 4);
    return true;
  }
  // Finite values only: anything else is a damaged stream.
  bool Floats(float* out, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
      std::uint32_t u = 0;
      if (!U32(u)) return false;
      std::memcpy(&out[i], &u, 4);
      if (!std::isfinite(out[i])) return false;
    }
    return true;
  }

 private:
  const unsigned char* _data;
  std::size_t _size;
  std::size_t _at = 0;
};

// Releases a rep that was read when the stream turns out bad.
struct RepHold {
  KVORep* rep = nullptr;
  // Adds the reference that the destructor drops again, unless Give has passed it on to the
  // caller.
  void Take(KVORep* r) {
    r->AddRef();
    rep = r;
  }
  ~RepHold() {
    if (rep) rep->Release();
  }
  KVORep* Give() {
    KVORep* r = rep;
    rep = nullptr;
    return r;
  }
};

KVORep* ReadRep(Reader& in, int depth);

// Counts the rest of the stream cannot hold are refused before anything is made of them.
bool ReadMesh(Reader& in, KVOSurfacicRep& face) {
  std::uint32_t vertices = 0, triangles = 0;
  // A vertex takes 12 bytes, so 30 bytes left allow at most 2. The bound comes before the vector
  // is sized from the count, and dividing avoids the overflow a multiplied count could cause.
  if (!in.U32(vertices) || vertices > in.Left() / 12) return false;
  std::vector<float> xyz(3 * std::size_t(vertices));
  if (!in.Floats(xyz.data(), xyz.size())) return false;
  if (!in.U32(triangles) || triangles > in.Left() / 12) return false;
  std::vector<int> corners(3 * std::size_t(triangles));
  for (int& corner : corners) {
    std::uint32_t index = 0;
    // With no vertices every index fails, so an empty mesh can only have zero triangles.
    if (!in.U32(index) || index >= vertices) return false;
    corner = static_cast<int>(index);
  }
  return SUCCEEDED(face.SetMesh(std::move(xyz), std::move(corners)));
}

bool ReadChildren(Reader& in, KVO3DBagRep* bag, int depth) {
  std::uint32_t count = 0;
  if (!in.U32(count)) return false;
  // A count the rest of the stream cannot hold is a lie; refuse it before reading anything.
  if (count > in.Left() / KVOPvgFormat::kMinRepSize) return false;
  for (std::uint32_t i = 0; i < count; ++i) {
    KVORep* child = ReadRep(in, depth + 1);
    if (!child) return false;
    HRESULT hr = bag->AddChild(child);
    // The bag keeps its own reference; this drops the one ReadRep handed over, whether or not
    // AddChild succeeded.
    child->Release();
    if (FAILED(hr)) return false;
  }
  return true;
}

KVORep* ReadRep(Reader& in, int depth) {
  // The root is at depth 0, so 256 is the deepest level read and 257 is refused.
  if (depth > KVOPvgFormat::kMaxDepth) return nullptr;
  std::uint8_t kind = 0;
  std::uint32_t id = 0;
  std::int32_t context = 0, braskId = 0;
  if (!in.U8(kind) || !in.U32(id) || !in.I32(context) || !in.I32(braskId)) return nullptr;
  RepHold hold;
  switch (kind) {
    case KVOPvgFormat::kPlain:
      hold.Take(new KVO3DRep);
      break;
    case KVOPvgFormat::kFace: {
      auto* face = new KVOSurfacicRep;
      hold.Take(face);
      if (in.revision >= 2 && !ReadMesh(in, *face)) return nullptr;
      break;
    }
    case KVOPvgFormat::kPoint: {
      float point[3];
      std::int32_t symbol = 0;
      if (!in.Floats(point, 3) || !in.I32(symbol)) return nullptr;
      hold.Take(new KVO3DPointRep(point, symbol));
      break;
    }
    case KVOPvgFormat::kLine: {
      float points[6];
      if (!in.Floats(points, 6)) return nullptr;
      hold.Take(new KVO3DLineRep(points));
      break;
    }
    case KVOPvgFormat::kBag: {
      float m[12];
      if (!in.Floats(m, 12)) return nullptr;
      auto* bag = new KVO3DBagRep;
      hold.Take(bag);
      bag->SetMatrix(KVO4x4Matrix(m, m + 3, m + 6, m + 9));
      if (!ReadChildren(in, bag, depth)) return nullptr;
      break;
    }
    default:
      return nullptr;
  }
  hold.rep->SetVAVId(id);
  hold.rep->SetNamingContext(context);
  hold.rep->SetBraskId(braskId);
  return hold.Give();
}
}  // namespace

KVORep* KVOReadPvgWithHeader(const void* buffer, std::size_t size, KVOPvgHeader** header) {
  if (header) *header = nullptr;
  if (!buffer || !header) return nullptr;
  Reader in(static_cast<const unsigned char*>(buffer), size);
  char magic[4];
  std::uint16_t revision = 0;
  std::int32_t version = 0;
  std::uint32_t tagCount = 0;
  if (!in.Bytes(magic, 4) || std::memcmp(magic, KVOPvgFormat::kMagic, 4) != 0) return nullptr;
  if (!in.U16(revision) || revision < KVOPvgFormat::kFirstRevision || revision > KVOPvgFormat::kRevision)
    return nullptr;
  in.revision = revision;
  if (!in.I32(version) || !in.U32(tagCount) || tagCount > in.Left() / 4) return nullptr;
  std::vector<unsigned> tags(tagCount);
  for (unsigned& tag : tags) {
    std::uint32_t t = 0;
    // Cannot run short: tagCount was checked against the bytes left.
    in.U32(t);
    tag = t;
  }
  KVORep* root = ReadRep(in, 0);
  if (!root) return nullptr;
  // Trailing bytes make the whole stream bad, so the finished tree is released too.
  if (in.Left() != 0) {
    root->Release();
    return nullptr;
  }
  // Made only once the tree and the length have passed, so *header is still null on the failure
  // returns above.
  auto* h = new KVOPvgHeader(version, std::move(tags), revision);
  h->AddRef();
  *header = h;
  return root;
}
