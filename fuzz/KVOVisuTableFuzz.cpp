// Gives a part's table of visualisation interfaces whatever state a document may hold: entries that
// repeat one another, entries with too few or too many words or that are no entries at all, gone
// entries, more than 32 of them, and masks of any value or of the wrong kind; the bytes say which.
// Then the table is read and used, checked and cleaned. It must never crash; the table counts what the
// document's list holds; a clean leaves no two equal entries, keeps every interface an element used
// (exactly those, while a mask can tell the entries apart), keeps identifiers handed out readable, and
// what it leaves reads back the same after a save.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "CORBAAny.h"
#include "KVODocument.h"
#include "KVODocumentReader.h"
#include "KVODocumentWriter.h"
#include "KVOIMultiVisuPersistent.h"
#include "KVOIPartMultiVisu.h"
#include "KVOIProperty.h"
#include "KVOIQXCheckAndCleanMultiVisu.h"
#include "KVOISpecAttrAccess.h"
#include "KVOMechGeomMultiVisuPersist.h"
#include "KVOMechPartMultiVisuPersist.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"
#include "KVOSpecStartUp.h"
#include "LifeCycleObject.h"

namespace {
constexpr int kElements = 5;
constexpr int kMaxEntries = 40;
constexpr int kMaxOperations = 8;
constexpr IID kPool[] = {IID::FromText("{5639A61D-30AB-11D4-9EE8-00508B6ABF83}"),
                         IID::FromText("{26AD1583-3D10-11D4-9EE9-00508B6ABF83}"),
                         IID::FromText("{66C0B520-A73C-4038-8499-D733C435D41E}"),
                         IID::FromText("{00000001-0002-0003-0405-060708090A0B}")};

KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

IID Identifier(FuzzedDataProvider& in) {
  if (in.ConsumeIntegralInRange(0, 7))
    return kPool[in.ConsumeIntegralInRange<size_t>(0, std::size(kPool) - 1)];
  IID iid;
  iid.Data1 = in.ConsumeIntegral<std::uint32_t>();
  iid.Data2 = in.ConsumeIntegral<std::uint16_t>();
  iid.Data3 = in.ConsumeIntegral<std::uint16_t>();
  for (auto& byte : iid.Data4) byte = in.ConsumeIntegral<std::uint8_t>();
  return iid;
}

KVOISpecAttrKey_var KeyOf(KVOBaseUnknown* object, const char* name) {
  KVOISpecAttrAccess_var access(object);
  KVOISpecAttrKey_var key;
  if (access) key.Attach(access->GetAttrKey(name));  // handed over with one reference
  return key;
}

int ListCount(KVOSpecFeature* part) {
  KVOISpecAttrKey_var key = KeyOf(Unk(part), "IIDManager");
  return key ? KVOISpecAttrAccess_var(Unk(part))->GetListSize(key) : 0;
}

// The part's list as the bytes say, written through the modeler as a merge or an old file would leave it.
void MakeTable(FuzzedDataProvider& in, KVOPartBuilder& b, const std::vector<KVOSpecFeature*>& elements) {
  KVOBaseUnknown* container = b.Document()->GetSpecContainerImpl();
  KVOClassHandle<KVOSpecStartUp> startup =
      FindStartUp(container, IID_KVOISpecObject, "IIDFeature", "IIDFeature");
  KVOISpecAttrAccess_var part(Unk(b.Part()));
  KVOISpecAttrKey_var list = KeyOf(Unk(b.Part()), "IIDManager");
  if (!startup || !part || !list) __builtin_trap();
  const int entries = in.ConsumeIntegralInRange(0, kMaxEntries);
  for (int i = 0; i < entries; ++i) {
    const int kind = in.ConsumeIntegralInRange(0, 5);
    if (kind == 5) {  // no entry: an element in its place
      part->AppendSpecObject(list, KVOISpecObject_var(Unk(elements[i % elements.size()])));
      continue;
    }
    // Names as the table gives them, or as another writer might have.
    static const char* const kSuffixes[] = {"", "x", "-1", "007", "2147483647", "99999999999", "3.5"};
    const std::string name =
        "IIDFeature." +
        (in.ConsumeBool()
             ? std::to_string(in.ConsumeIntegralInRange(0, 64))
             : std::string(kSuffixes[in.ConsumeIntegralInRange<size_t>(0, std::size(kSuffixes) - 1)]));
    KVOISpecObject_var entry = startup->Instanciate(name.c_str(), container);
    if (!entry) continue;
    KVOISpecAttrKey_var value = KeyOf(entry.get(), "IIDValue");
    KVOISpecAttrAccess_var words(entry.get());
    if (kind <= 2) {
      for (int word : KVOMechPartMultiVisuPersist::ToWords(Identifier(in)))
        words->AppendListInteger(value, word);
    } else if (kind == 3) {  // too few or too many words
      for (int n = in.ConsumeIntegralInRange(0, 7); n > 0; --n)
        words->AppendListInteger(value, in.ConsumeIntegral<int>());
    }
    part->AppendSpecObject(list, entry);
    if (kind == 4)  // the entry is gone from the model, its place in the list kept or not
      if (LifeCycleObject_var life = entry) life->remove(0);
  }
  for (KVOSpecFeature* e : elements) {
    KVOIProperty_var property(Unk(e));
    switch (in.ConsumeIntegralInRange(0, 3)) {
      case 0:
        break;
      case 1:
        property->SetProperty("ListVisuIntf");  // defined, without a value
        break;
      case 2:
        property->define_property("ListVisuIntf", CORBAAny(KVOUnicodeString("0x7")));
        break;
      default:
        property->define_property("ListVisuIntf", CORBAAny(in.ConsumeIntegral<std::uint32_t>()));
    }
  }
}

std::set<std::string> Used(KVOSpecFeature* element) {
  KVORawCollPV* list = nullptr;
  KVOIMultiVisuPersistent_var(Unk(element))->GetVisuIntfList(list);
  std::set<std::string> used;
  if (list)
    for (void* p : *list) used.insert(static_cast<const IID*>(p)->ToText());
  delete list;
  return used;
}

// Index by index, "" for a broken entry.
std::vector<std::string> Entries(KVOIPartMultiVisu* table) {
  std::vector<std::string> entries;
  for (int i = 0; i < table->GetNbVisuIID(); ++i) {
    const IID* iid = nullptr;
    entries.push_back(table->GetVisuIID(i, iid) == S_OK ? iid->ToText() : "");
  }
  return entries;
}

void Drive(FuzzedDataProvider& in, KVOSpecFeature* part, const std::vector<KVOSpecFeature*>& elements) {
  KVOIPartMultiVisu_var table(Unk(part));
  KVOIQXCheckAndCleanMultiVisu_var check(Unk(part));
  if (!table || !check || table->GetNbVisuIID() != ListCount(part)) __builtin_trap();
  for (int n = in.ConsumeIntegralInRange(0, kMaxOperations); n > 0; --n) {
    KVOIMultiVisuPersistent_var element(
        Unk(elements[in.ConsumeIntegralInRange<size_t>(0, elements.size() - 1)]));
    const IID iid = Identifier(in);
    switch (in.ConsumeIntegralInRange(0, 2)) {
      case 0:
        element->AddVisuIntf(iid);
        break;
      case 1:
        element->RemoveVisuIntf(iid);
        break;
      default:
        element->IsVisuIntfUsed(iid);
    }
  }
  const int count = table->GetNbVisuIID();
  if (count != ListCount(part)) __builtin_trap();
  std::vector<const IID*> handedOut(count, nullptr);
  for (int i = 0; i < count; ++i) table->GetVisuIID(i, handedOut[i]);
  const std::vector<std::string> before = Entries(table);
  std::vector<std::set<std::string>> used;
  for (KVOSpecFeature* e : elements) used.push_back(Used(e));

  check->Check();
  check->Clean();
  if (table->GetNbVisuIID() != ListCount(part)) __builtin_trap();
  const std::vector<std::string> after = Entries(table);
  for (size_t i = 0; i < after.size(); ++i)
    for (size_t j = i + 1; j < after.size(); ++j)
      if (!after[i].empty() && after[i] == after[j]) __builtin_trap();
  for (size_t k = 0; k < elements.size(); ++k) {
    const std::set<std::string> now = Used(elements[k]);
    for (const std::string& iid : used[k])
      if (!now.count(iid)) __builtin_trap();
    if (count <= 32 && now != used[k]) __builtin_trap();
  }
  for (int i = 0; i < count; ++i)
    if (handedOut[i] && handedOut[i]->ToText() != before[i]) __builtin_trap();
  if (check->Check() != S_OK) __builtin_trap();
}

KVOSpecFeature* Named(KVODocument* doc, const std::string& alias) {
  for (KVOSpecFeature* f : doc->GetSpecContainerImpl()->AllFeatures())
    if (f->GetAlias().str() == alias) return f;
  return nullptr;
}

KVODocument* ReadBack(KVODocument* doc) {
  KVODocument* read = nullptr;
  std::string error;
  if (FAILED(KVODocumentReader::ReadText(KVODocumentWriter::WriteText(*doc), &read, error))) __builtin_trap();
  return read;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // What lives as long as the program is made by the first part read.
  KVOPartBuilder b;
  KVOIPartMultiVisu_var(Unk(b.Part()))->GetNbVisuIID();
  ReadBack(b.Document())->Release();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const long live = KVOBaseUnknown::LiveCount();
  {
    KVOPartBuilder b;
    KVOSpecFeature* set = b.Set("Geometrical Set.1", false);
    std::vector<KVOSpecFeature*> elements;
    for (int i = 1; i <= kElements; ++i)
      elements.push_back(b.Point(set, ("Point." + std::to_string(i)).c_str(), i, 0, 0));
    MakeTable(in, b, elements);
    if (in.ConsumeBool()) {
      // The state as built, gone entries included.
      Drive(in, b.Part(), elements);
    } else {
      // The state as a document read from a file holds it; what the clean left reads back the same.
      KVODocument* read = ReadBack(b.Document());
      std::vector<KVOSpecFeature*> readElements;
      for (int i = 1; i <= kElements; ++i) readElements.push_back(Named(read, "Point." + std::to_string(i)));
      KVOSpecFeature* part = read->GetSpecContainerImpl()->Find(b.Part()->GetId());
      Drive(in, part, readElements);
      KVODocument* again = ReadBack(read);
      KVOSpecFeature* partAgain = again->GetSpecContainerImpl()->Find(b.Part()->GetId());
      if (Entries(KVOIPartMultiVisu_var(Unk(part)).get()) !=
          Entries(KVOIPartMultiVisu_var(Unk(partAgain)).get()))
        __builtin_trap();
      for (int i = 1; i <= kElements; ++i)
        if (KVOMechGeomMultiVisuPersist::ReadMask(Unk(readElements[i - 1])) !=
            KVOMechGeomMultiVisuPersist::ReadMask(Unk(Named(again, "Point." + std::to_string(i)))))
          __builtin_trap();
      again->Release();
      read->Release();
    }
  }
  if (KVOBaseUnknown::LiveCount() != live) __builtin_trap();
  return 0;
}
