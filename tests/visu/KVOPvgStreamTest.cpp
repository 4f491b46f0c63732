// The cached graphic stream: writing and reading it back, refusing damaged streams, loading its geometry
// cache and the document's access to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "KVO3DBagRep.h"
#include "KVO3DLineRep.h"
#include "KVO3DPointRep.h"
#include "KVOExtIPVGVisuAccess.h"
#include "KVOGeoFactory.h"
#include "KVOObject.h"
#include "KVOPvgHeader.h"
#include "KVOReadPvgWithHeader.h"
#include "KVOSurfacicRep.h"
#include "KVOWritePvgWithHeader.h"
#include "LoadCacheFromPvg.h"

namespace {
using Bytes = std::vector<unsigned char>;
// The version number is stored separately from the layout revision: the stream holds the magic,
// two bytes of revision, then these four bytes.
constexpr int kVersion = 1101050;

// Turns a tree into text, so that two trees can be compared by comparing strings. Children are
// described recursively in their order, so a swapped pair shows as a difference. Numbers go
// through std::to_string, which keeps six decimals, so smaller differences in a matrix do not
// show.
std::string Describe(const KVORep* rep) {
  std::string s = std::string(rep->IsA()) + " id=" + std::to_string(rep->GetVAVId()) +
                  " ctx=" + std::to_string(rep->GetNamingContext()) +
                  " brask=" + std::to_string(rep->GetBraskId());
  if (auto* bag = dynamic_cast<const KVO3DBagRep*>(rep)) {
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 4; ++c) s += " " + std::to_string(bag->GetMatrix().Get(r, c));
    s += " [";
    for (KVORep* child : *bag->GetChildren()) s += Describe(child) + ";";
    s += "]";
  } else {
    s += " " + rep->DescribeGeometry();
  }
  return s;
}

// A part's bag (identifier 7, naming context 1) with a face, a point, a line and a body bag holding a
// plain rep.
KVOClassHandle<KVO3DBagRep> SampleTree() {
  // The three axes make a quarter turn about z, which is not symmetric, so rows exchanged with
  // columns would change the description.
  const float c1[3] = {0, 1, 0}, c2[3] = {-1, 0, 0}, c3[3] = {0, 0, 1}, t[3] = {10, 20, 30};
  KVOClassHandle<KVO3DBagRep> root(new KVO3DBagRep);
  root->SetMatrix(KVO4x4Matrix(c1, c2, c3, t));
  root->SetVAVId(7);
  root->SetNamingContext(1);
  KVOClassHandle<KVOSurfacicRep> face(new KVOSurfacicRep(12));
  face->SetNamingContext(2);
  // Four vertices and two triangles sharing the edge between vertices 1 and 2; the corners are
  // vertex indices counted from 0.
  EXPECT_EQ(S_OK, face->SetMesh({0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0}, {0, 1, 2, 1, 3, 2}));
  const float p[3] = {1.5f, -2, 3};
  KVOClassHandle<KVO3DPointRep> point(new KVO3DPointRep(p, 4));
  point->SetVAVId(9);
  point->SetNamingContext(1);
  const float l[6] = {0, 0, 0, 1, 1, 1};
  KVOClassHandle<KVO3DLineRep> line(new KVO3DLineRep(l));
  KVOClassHandle<KVO3DBagRep> body(new KVO3DBagRep);
  body->SetVAVId(8);
  body->SetNamingContext(1);
  KVOClassHandle<KVO3DRep> plain(new KVO3DRep);
  // A negative identifier, so that the sign has to survive the trip through the stream.
  plain->SetBraskId(-3);
  body->AddChild(plain.get());
  for (KVORep* r : std::initializer_list<KVORep*>{face.get(), point.get(), line.get(), body.get()})
    root->AddChild(r);
  // The local handles end here; the children live on because each bag holds a reference on what
  // was added to it.
  return root;
}

// Uses the header's default revision, the one that keeps face meshes. The check is an EXPECT
// because ASSERT cannot be used in a function that returns a value; after a failure the caller
// still gets whatever bytes there are.
Bytes Write(const KVORep* root, int version = kVersion, std::vector<unsigned> tags = {12, 40}) {
  KVOClassHandle<KVOPvgHeader> header(new KVOPvgHeader(version, std::move(tags)));
  Bytes bytes;
  EXPECT_EQ(S_OK, KVOWritePvgWithHeader(root, *header.get(), bytes));
  return bytes;
}

// What a read gives, released at the end of the test.
struct Read {
  KVOClassHandle<KVORep> root;
  KVOClassHandle<KVOPvgHeader> header;
  explicit Read(const Bytes& bytes) : Read(bytes.data(), bytes.size()) {}
  Read(const void* data, size_t size) {
    // Starts from a pointer that is neither null nor valid, so a refused read must itself set the
    // header to null. One that left it alone would fail the comparison below, after a crash-prone
    // Release.
    KVOPvgHeader* h = reinterpret_cast<KVOPvgHeader*>(1);
    KVORep* r = KVOReadPvgWithHeader(data, size, &h);
    root = KVOClassHandle<KVORep>(r);
    header = KVOClassHandle<KVOPvgHeader>(h);
    // The read gave one reference on each; the handles took their own.
    if (r) r->Release();
    if (h) h->Release();
    // A read gives both the root and the header or neither of them.
    EXPECT_EQ(!r, !h);
  }
};

// Writes the low byte first whatever the machine's byte order: 0x10000000 becomes 00 00 00 10. The
// four bytes must already exist in b.
void PutU32(Bytes& b, size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}
void AppendU32(Bytes& b, std::uint32_t v) {
  // The room is made first, since PutU32 only overwrites; the value then lands at the old end.
  b.resize(b.size() + 4);
  PutU32(b, b.size() - 4, v);
}

// n bags, each the only child of the one before, around one face: the face sits at depth n.
Bytes NestedBags(int n) {
  // Built by hand in revision 1, without the writer, so the reader's depth limit can be tested on
  // streams the writer would refuse to make.
  Bytes b = {'K', 'P', 'V', 'G', 1, 0};
  AppendU32(b, kVersion);
  AppendU32(b, 0);
  const float identity[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  for (int i = 0; i < n; ++i) {
    b.push_back(1);
    // Three zero words follow the kind byte in every rep, bag or face.
    for (int k = 0; k < 3; ++k) AppendU32(b, 0);
    for (float f : identity) {
      std::uint32_t u = 0;
      // Copies the bits of the float unchanged; a conversion would turn 1.0f into the integer 1.
      std::memcpy(&u, &f, 4);
      AppendU32(b, u);
    }
    AppendU32(b, 1);
  }
  b.push_back(2);
  // In revision 1 a face ends here; the later layout would go on with its vertex and triangle
  // counts.
  for (int k = 0; k < 3; ++k) AppendU32(b, 0);
  return b;
}

// The same shape as NestedBags, made of reps: the root counts as the first bag, so the loop adds n
// - 1 more and the face again sits at depth n.
KVOClassHandle<KVO3DBagRep> NestedTree(int n) {
  KVOClassHandle<KVO3DBagRep> root(new KVO3DBagRep);
  KVO3DBagRep* at = root.get();
  for (int i = 1; i < n; ++i) {
    KVOClassHandle<KVO3DBagRep> next(new KVO3DBagRep);
    at->AddChild(next.get());
    at = next.get();
  }
  KVOClassHandle<KVOSurfacicRep> face(new KVOSurfacicRep);
  at->AddChild(face.get());
  return root;
}

// Geometry found by tag; each object found is handed over with one reference.
class PvgTestFactory : public KVOGeoFactory {
  KVO_OWN_INTERFACES(PvgTestFactory, KVOBaseUnknown, KVOGeoFactory)
 public:
  std::vector<unsigned> known, asked;
  // Notes the tag before looking it up, so asked also lists tags that were not found, in the order
  // requested.
  KVOBaseUnknown* FindObjectFromTag(unsigned tag, int) override {
    asked.push_back(tag);
    if (std::find(known.begin(), known.end(), tag) == known.end()) return nullptr;
    KVOBaseUnknown* found = new KVOObject("PvgTestGeometry");
    // A new object starts without a reference; this one belongs to the caller.
    found->AddRef();
    return found;
  }
  double GetScale() override { return 1.0; }
  HRESULT Remove(KVOBaseUnknown*) override { return E_FAIL; }
};
}  // namespace

TEST(KVOPvgStream, ReadGivesBackWhatWasWritten) {
  KVOClassHandle<KVO3DBagRep> tree = SampleTree();
  // The written bytes are a temporary, gone after this statement, so the tree read may not point
  // into them.
  Read read(Write(tree.get()));
  ASSERT_TRUE(read.root);
  EXPECT_EQ(Describe(tree.get()), Describe(read.root.get()));
  EXPECT_EQ(kVersion, read.header->GetVersionNumber());
  EXPECT_EQ((std::vector<unsigned>{12, 40}), read.header->GetCacheTags());
  // The read tree is the caller's alone.
  EXPECT_EQ(1u, read.root->GetRefCount());
  EXPECT_EQ(0, read.root->GetNbParents());
}

// A stream of the first revision, whose faces keep no mesh, reads and writes back as it was; it cannot
// keep a mesh, and no writer writes a revision no reader knows.
TEST(KVOPvgStream, AStreamOfTheFirstRevisionReadsAndWritesBackAsItWas) {
  KVOClassHandle<KVO3DBagRep> tree(new KVO3DBagRep);
  KVOClassHandle<KVOSurfacicRep> face(new KVOSurfacicRep(5));
  tree->AddChild(face.get());
  // The last argument is the layout revision; Write leaves it at its default.
  KVOClassHandle<KVOPvgHeader> first(new KVOPvgHeader(kVersion, {5}, 1));
  Bytes old;
  ASSERT_EQ(S_OK, KVOWritePvgWithHeader(tree.get(), *first.get(), old));
  ASSERT_EQ(1u, old[4]);
  EXPECT_EQ(Write(tree.get(), kVersion, {5}).size(), old.size() + 8) << "the two mesh counts of the face";
  Read read(old);
  ASSERT_TRUE(read.root);
  EXPECT_EQ(1, read.header->GetRevision());
  EXPECT_EQ(Describe(tree.get()), Describe(read.root.get()));
  Bytes again;
  // The header that was read carries revision 1 into the second write; a default one would make
  // the stream 8 bytes longer.
  ASSERT_EQ(S_OK, KVOWritePvgWithHeader(read.root.get(), *read.header.get(), again));
  EXPECT_EQ(old, again);
  // Revision 1 has no place for a mesh, so the writer must refuse the tree instead of dropping the
  // triangles silently.
  ASSERT_EQ(S_OK, face->SetMesh({0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 1, 2}));
  // A marker byte: a refused write must leave the output as it was, which the last check confirms
  // for both refusals.
  Bytes refused = {7};
  EXPECT_EQ(E_INVALIDARG, KVOWritePvgWithHeader(tree.get(), *first.get(), refused));
  KVOClassHandle<KVOPvgHeader> unknown(new KVOPvgHeader(kVersion, {5}, 3));
  EXPECT_EQ(E_INVALIDARG, KVOWritePvgWithHeader(tree.get(), *unknown.get(), refused));
  EXPECT_EQ(Bytes{7}, refused);
}

TEST(KVOPvgStream, EveryTruncationIsRefused) {
  KVOClassHandle<KVO3DBagRep> tree = SampleTree();
  const Bytes bytes = Write(tree.get());
  // Covers every length from empty to one byte short.
  for (size_t size = 0; size < bytes.size(); ++size) {
    SCOPED_TRACE(size);
    Read read(bytes.data(), size);
    EXPECT_FALSE(read.root);
  }
}

TEST(KVOPvgStream, DamagedStreamsAreRefused) {
  // Root bag with one face: tags at 14, root at 18, its matrix at 31, its child count at 79; the face's
  // vertex count at 96, its vertices from 100, its triangle count at 136, its corners from 140.
  KVOClassHandle<KVO3DBagRep> tree(new KVO3DBagRep);
  KVOClassHandle<KVOSurfacicRep> face(new KVOSurfacicRep(5));
  ASSERT_EQ(S_OK, face->SetMesh({0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 1, 2}));
  tree->AddChild(face.get());
  const Bytes good = Write(tree.get(), kVersion, {5});
  // These checks pin the offsets above. With one tag the root starts at 4 + 2 + 4 + 4 + 4 = 18,
  // its matrix 13 bytes later at 31, and 48 bytes of matrix lead to 79. If the layout changes, the
  // test stops here instead of damaging the wrong bytes.
  ASSERT_EQ(1u, good[18]);
  ASSERT_EQ(1u, good[79]);
  ASSERT_EQ(3u, good[96]);
  ASSERT_EQ(1u, good[136]);
  // The third corner, at 140 + 2 * 4; with three vertices its highest valid value is 2, hence the
  // 3 in the last case.
  ASSERT_EQ(2u, good[148]);
  // The undamaged stream must read, or the refusals below would prove nothing.
  ASSERT_TRUE(Read(good).root);

  // Each case makes one change to the good stream. The oversized counts ask for far more than the
  // 152 bytes present, while the missing child is a count of 2 with only one child following.
  const struct {
    const char* label;
    void (*damage)(Bytes&);
  } cases[] = {
      {"wrong magic", [](Bytes& b) { b[0] = 'X'; }},
      {"unknown layout revision", [](Bytes& b) { b[4] = 3; }},
      {"tag count beyond the stream", [](Bytes& b) { PutU32(b, 10, 0xFFFFFFFFu); }},
      {"unknown rep kind", [](Bytes& b) { b[18] = 9; }},
      {"child count beyond the stream", [](Bytes& b) { PutU32(b, 79, 0x10000000u); }},
      {"one child missing", [](Bytes& b) { PutU32(b, 79, 2); }},
      {"coordinate not a number", [](Bytes& b) { PutU32(b, 31, 0x7FC00000u); }},
      {"infinite coordinate", [](Bytes& b) { PutU32(b, 31, 0x7F800000u); }},
      {"bytes after the root", [](Bytes& b) { b.push_back(0); }},
      {"vertex count beyond the stream", [](Bytes& b) { PutU32(b, 96, 0x10000000u); }},
      {"vertex not a number", [](Bytes& b) { PutU32(b, 100, 0x7FC00000u); }},
      {"triangle count beyond the stream", [](Bytes& b) { PutU32(b, 136, 0x10000000u); }},
      {"corner that is no vertex", [](Bytes& b) { PutU32(b, 148, 3); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // A fresh copy for each case, so that the damages do not add up.
    Bytes bad = good;
    c.damage(bad);
    EXPECT_FALSE(Read(bad).root);
  }
  EXPECT_FALSE(Read(nullptr, good.size()).root);
  // Without a place for the header nothing is read.
  EXPECT_EQ(nullptr, KVOReadPvgWithHeader(good.data(), good.size(), nullptr));
}

TEST(KVOPvgStream, DepthIsBoundedOnBothSides) {
  // The deepest stream accepted has its face at depth 256; one bag more is refused.
  EXPECT_TRUE(Read(NestedBags(256)).root);
  EXPECT_FALSE(Read(NestedBags(257)).root);

  KVOClassHandle<KVOPvgHeader> header(new KVOPvgHeader(1, {}));
  Bytes bytes;
  EXPECT_EQ(S_OK, KVOWritePvgWithHeader(NestedTree(256).get(), *header.get(), bytes));
  EXPECT_TRUE(Read(bytes).root);
  Bytes refused = {1, 2, 3};
  // The writer has the same limit as the reader, so whatever it accepts in depth can be read back.
  // The bytes already in the output stay.
  EXPECT_EQ(E_INVALIDARG, KVOWritePvgWithHeader(NestedTree(257).get(), *header.get(), refused));
  EXPECT_EQ((Bytes{1, 2, 3}), refused);
}

TEST(KVOPvgStream, WriterRefusesWhatCouldNotBeReadBack) {
  Bytes bytes = {7};
  KVOClassHandle<KVOPvgHeader> header(new KVOPvgHeader(kVersion, {}));
  EXPECT_EQ(E_INVALIDARG, KVOWritePvgWithHeader(nullptr, *header.get(), bytes));
  // The reader refuses coordinates that are not numbers, so the writer must not produce them.
  const float p[3] = {0, NAN, 0};
  KVOClassHandle<KVO3DPointRep> point(new KVO3DPointRep(p, 1));
  EXPECT_EQ(E_INVALIDARG, KVOWritePvgWithHeader(point.get(), *header.get(), bytes));
  EXPECT_EQ((Bytes{7}), bytes);
}

TEST(KVOPvgStream, CacheLoadsOnlyWhenTheFactoryHoldsEveryTag) {
  const struct {
    const char* label;
    std::vector<unsigned> tags, known;
    HRESULT code;
  } cases[] = {
      {"all found", {3, 4}, {3, 4, 5}, S_OK},
      {"one missing", {3, 6}, {3, 4}, E_FAIL},
      {"empty cache", {}, {}, S_OK},
  };
  KVOClassHandle<KVOSurfacicRep> root(new KVOSurfacicRep);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // A new factory for each case, so no known tags carry over from the one before.
    KVOClassHandle<PvgTestFactory> factory(new PvgTestFactory);
    factory->known = c.known;
    KVOClassHandle<KVOPvgHeader> header(new KVOPvgHeader(kVersion, c.tags));
    EXPECT_EQ(c.code, LoadCacheFromPvg(root.get(), factory.get(), header.get()));
  }
  KVOClassHandle<PvgTestFactory> factory(new PvgTestFactory);
  // No tags are needed here, so each refusal below can only come from the null argument.
  KVOClassHandle<KVOPvgHeader> header(new KVOPvgHeader(kVersion, {}));
  EXPECT_EQ(E_INVALIDARG, LoadCacheFromPvg(nullptr, factory.get(), header.get()));
  EXPECT_EQ(E_INVALIDARG, LoadCacheFromPvg(root.get(), nullptr, header.get()));
  EXPECT_EQ(E_INVALIDARG, LoadCacheFromPvg(root.get(), factory.get(), nullptr));
}

TEST(KVOPVGVisuAccess, StreamRequestsAnswerOnlyTheirCodesAndHandOutCopies) {
  KVOClassHandle<KVOExtIPVGVisuAccess> access(new KVOExtIPVGVisuAccess);
  // Both outputs start with stray values, to show that a request failing for lack of a stream
  // clears them.
  void* buffer = reinterpret_cast<void*>(1);
  size_t size = 99;
  EXPECT_EQ(E_FAIL, access->GetPVGStream(0, &buffer, &size, 4));
  EXPECT_EQ(nullptr, buffer);
  EXPECT_EQ(0u, size);
  EXPECT_EQ(E_FAIL, access->HasPVGStream(nullptr));

  const unsigned char data[] = {1, 2, 3};
  ASSERT_EQ(S_OK, access->SetPVGStream(data, sizeof data));
  // Only part 0 with request 4 or 16 is answered; another part, another request or a missing
  // buffer output is an invalid argument.
  const struct {
    int part, request;
    bool outputs;
    HRESULT code;
  } cases[] = {{0, 4, true, S_OK},
               {0, 16, true, S_OK},
               {0, 5, true, E_INVALIDARG},
               {1, 4, true, E_INVALIDARG},
               {0, 4, false, E_INVALIDARG}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.part << "/" << c.request << "/" << c.outputs);
    buffer = nullptr;
    size = 0;
    HRESULT hr = c.outputs ? access->GetPVGStream(c.part, &buffer, &size, c.request)
                           : access->GetPVGStream(c.part, nullptr, &size, c.request);
    EXPECT_EQ(c.code, hr);
    if (hr != S_OK) continue;
    ASSERT_EQ(3u, size);
    EXPECT_EQ(0, std::memcmp(buffer, data, 3));
    // Giving each buffer back here leaves none outstanding, which the count of 1 further down
    // relies on.
    EXPECT_EQ(S_OK, access->ReleasePVGStream(buffer));
  }
  // Request 4 was made four times: before a stream was stored, successfully, for part 1 and
  // without a buffer output. Only the successful one counts.
  EXPECT_EQ(1, access->GetRequestCount(4));
  EXPECT_EQ(1, access->GetRequestCount(16));

  // A buffer is the caller's copy until given back, once.
  ASSERT_EQ(S_OK, access->GetPVGStream(0, &buffer, &size, 16));
  const unsigned char other[] = {9};
  // Replaces the stored stream while a buffer of the old one is still out; that buffer must keep
  // 1, 2, 3.
  access->SetPVGStream(other, 1);
  EXPECT_EQ(0, std::memcmp(buffer, data, 3));
  EXPECT_EQ(1, access->GetOutstandingBuffers());
  unsigned char foreign[3];
  // A pointer the access did not hand out is refused, and so is null.
  EXPECT_EQ(E_INVALIDARG, access->ReleasePVGStream(foreign));
  EXPECT_EQ(E_INVALIDARG, access->ReleasePVGStream(nullptr));
  EXPECT_EQ(S_OK, access->ReleasePVGStream(buffer));
  EXPECT_EQ(E_INVALIDARG, access->ReleasePVGStream(buffer));
  EXPECT_EQ(0, access->GetOutstandingBuffers());

  EXPECT_EQ(E_INVALIDARG, access->SetPVGStream(nullptr, 3));
  // Null with size 0 is how the stored stream is removed; null with any other size, as above, is
  // an error.
  EXPECT_EQ(S_OK, access->SetPVGStream(nullptr, 0));
  EXPECT_EQ(E_FAIL, access->HasPVGStream(&size));
}

TEST(KVOPVGVisuAccess, AStoredStreamReadsBackThroughTheAccess) {
  KVOClassHandle<KVO3DBagRep> tree = SampleTree();
  const Bytes bytes = Write(tree.get(), kVersion, {12});
  KVOClassHandle<KVOExtIPVGVisuAccess> access(new KVOExtIPVGVisuAccess);
  // Goes through the interface, as a client of the document would, and not through the class.
  KVOIPVGVisuAccess_var itf(access.get());
  ASSERT_TRUE(!!itf);
  ASSERT_EQ(S_OK, itf->SetPVGStream(bytes.data(), bytes.size()));
  void* buffer = nullptr;
  size_t size = 0;
  ASSERT_EQ(S_OK, itf->GetPVGStream(0, &buffer, &size, 4));
  Read read(buffer, size);
  // Given back before the trees are compared, so the tree read must not depend on the buffer.
  EXPECT_EQ(S_OK, itf->ReleasePVGStream(buffer));
  ASSERT_TRUE(read.root);
  EXPECT_EQ(Describe(tree.get()), Describe(read.root.get()));

  KVOClassHandle<PvgTestFactory> factory(new PvgTestFactory);
  factory->known = {12};
  EXPECT_EQ(S_OK, LoadCacheFromPvg(read.root.get(), factory.get(), read.header.get()));
  // The tag comes from the header read out of the stream, and the factory is asked for it exactly
  // once.
  EXPECT_EQ((std::vector<unsigned>{12}), factory->asked);
}
