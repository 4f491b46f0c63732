// Reading a document never takes more than a small multiple of its size, whatever the text is made of.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "KVODocument.h"
#include "KVODocumentReader.h"

namespace {
// Every allocation of the program is counted; the size rides in front of the block.
std::atomic<size_t> g_current{0}, g_peak{0};
constexpr size_t kFront = alignof(std::max_align_t);

void* Allocate(size_t n) {
  auto* block = static_cast<unsigned char*>(std::malloc(n + kFront));
  if (!block) throw std::bad_alloc();
  *reinterpret_cast<size_t*>(block) = n;
  size_t now = g_current += n, peak = g_peak.load();
  while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
  }
  return block + kFront;
}

void Free(void* p) {
  if (!p) return;
  auto* block = static_cast<unsigned char*>(p) - kFront;
  g_current -= *reinterpret_cast<size_t*>(block);
  std::free(block);
}
}  // namespace

void* operator new(size_t n) {
  return Allocate(n);
}
void* operator new[](size_t n) {
  return Allocate(n);
}
void operator delete(void* p) noexcept {
  Free(p);
}
void operator delete[](void* p) noexcept {
  Free(p);
}
void operator delete(void* p, size_t) noexcept {
  Free(p);
}
void operator delete[](void* p, size_t) noexcept {
  Free(p);
}

namespace {
// The most reading may take, as a multiple of the text's size.
constexpr size_t kMultiple = 40;
constexpr int kCount = 50'000;

const std::string kHead =
    R"({"format":"KVODocument","version":1,"kind":"KVOPart","containers":{"KVOPrtCont":{"features":[)";

std::string Repeat(const std::string& item, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += (i ? "," : "") + item;
  return out;
}

// A document of one pad with the given members, and the given members of its own after the containers.
std::string OnePad(const std::string& members, const std::string& after = "") {
  return kHead + R"({"id":1,"type":"Pad")" + members + "}]}}" + after + "}";
}

std::string ManyFeatures() {
  std::string features;
  for (int i = 1; i <= kCount; ++i)
    features += (i > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + R"(,"type":"Pad"})";
  return kHead + features + "]}}}";
}

// Features read up to date, each a root, written as tersely as a file may be: their results, built
// only when asked for, take far more than their text.
std::string ManyUpToDateFeatures() {
  std::string roots, features;
  for (int i = 1; i <= kCount; ++i) {
    roots += (i > 1 ? "," : "") + std::to_string(i);
    features += (i > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(i) +
                R"(,"type":"Pad","upToDate":true})";
  }
  return R"({"format":"KVODocument","version":1,"kind":"KVOPart","containers":{"KVOPrtCont":{"roots":[)" +
         roots + R"(],"features":[)" + features + "]}}}";
}

std::string ManyChildren() {
  std::string children, features;
  for (int i = 2; i <= kCount; ++i) {
    children += (i > 2 ? "," : "") + std::to_string(i);
    features += R"(,{"id":)" + std::to_string(i) + R"(,"type":"Pad"})";
  }
  return kHead + R"({"id":1,"type":"MechanicalTool","children":[)" + children + "]}" + features + "]}}}";
}

std::string ManyAttributes() {
  std::string attributes;
  for (int i = 0; i < kCount; ++i)
    attributes += (i ? "," : "") + std::string(R"({"name":"a)") + std::to_string(i) + R"(","kind":28})";
  return OnePad(R"(,"attributes":[)" + attributes + "]");
}
}  // namespace

TEST(KVODocumentMemory, ReadingTakesAtMostASmallMultipleOfTheText) {
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"features", ManyFeatures()},
      {"features up to date", ManyUpToDateFeatures()},
      {"children", ManyChildren()},
      {"attributes", ManyAttributes()},
      {"properties", OnePad(R"(,"properties":[)" + Repeat(R"("p")", 4 * kCount) + "]")},
      {"integers", OnePad(R"(,"attributes":[{"name":"L","kind":26,"element":28,"ints":[)" +
                          Repeat("0", 4 * kCount) + "]}]")},
      {"references", OnePad(R"(,"attributes":[{"name":"L","kind":26,"element":23,"refs":[)" +
                            Repeat("1", 4 * kCount) + "]}]")},
      {"a long alias", OnePad(R"(,"alias":")" + std::string(8 * kCount, 'x') + "\"")},
      // Members nobody reads are parsed all the same.
      {"empty objects", OnePad("", R"(,"notes":[)" + Repeat("{}", 4 * kCount) + "]")},
      {"empty lists", OnePad("", R"(,"notes":[)" + Repeat("[]", 4 * kCount) + "]")},
      {"deep lists",
       OnePad("", R"(,"notes":[)" + Repeat(std::string(60, '[') + std::string(60, ']'), kCount / 20) + "]")},
      {"numbers", OnePad("", R"(,"notes":[)" + Repeat("0", 4 * kCount) + "]")},
  };
  // The feature catalogs are read once, by the first document.
  KVODocument* first = nullptr;
  std::string error;
  ASSERT_EQ(S_OK, KVODocumentReader::ReadText(OnePad(""), &first, error)) << error;
  first->Release();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    size_t before = g_current.load();
    g_peak = before;
    KVODocument* read = nullptr;
    ASSERT_EQ(S_OK, KVODocumentReader::ReadText(c.text, &read, error)) << error;
    read->Release();
    size_t taken = g_peak.load() - before;
    EXPECT_LE(taken, kMultiple * c.text.size()) << taken << " bytes for a text of " << c.text.size();
  }
}
