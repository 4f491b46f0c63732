/*
 * Records in an element's mask which entries of its part's table the element uses. Adding,
 * removing and testing turn an identifier into a table index and the index into a bit, which
 * ReadMask and WriteMask load and store. Only AddVisuIntf puts new identifiers in the table;
 * RemoveVisuIntf clears the element's bit and leaves the table entry in place.
 */
#include "KVOMechGeomMultiVisuPersist.h"

#include "CORBAAny.h"
#include "KVOIMechanicalFeature.h"
#include "KVOIMultiVisuPersistent.h"
#include "KVOIPartMultiVisu.h"
#include "KVOIProperty.h"

KVO_IMPLEMENT_EXTENSION(KVOMechGeomMultiVisuPersist, DataExtension, KVOBaseUnknown, "GeometricalElement3D")
KVO_TIE(KVOIMultiVisuPersistent, KVOMechGeomMultiVisuPersist)

namespace {
constexpr const char* kMask = "ListVisuIntf";
// What the interfaces answer for a bit already set, or one not set, with nothing changed.
constexpr HRESULT kUnchanged = static_cast<HRESULT>(0x8000FFFF);

// Indexes 32 apart share a bit: 1 and 33 both give 2. The remainder also keeps the shift below the
// width of the type, as C++ requires.
std::uint32_t Bit(int index) {
  return 1u << (index % 32);
}
}  // namespace

std::uint32_t KVOMechGeomMultiVisuPersist::ReadMask(KVOBaseUnknown* element) {
  KVOIProperty_var property(element);
  CORBAAny value;
  std::uint32_t mask = 0;
  if (!property || !property->is_property_defined(kMask) ||
      property->get_property_value(kMask, value) != S_OK || !(value >>= mask))
    return 0;
  return mask;
}

HRESULT KVOMechGeomMultiVisuPersist::WriteMask(KVOBaseUnknown* element, std::uint32_t mask) {
  KVOIProperty_var property(element);
  if (!property) return E_NOINTERFACE;
  if (mask) return property->define_property(kMask, CORBAAny(mask));
  return property->is_property_defined(kMask) ? property->delete_property(kMask) : S_OK;
}

KVOHandle<KVOIPartMultiVisu> KVOMechGeomMultiVisuPersist::Table() {
  if (_part.IsNull())
    if (KVOIMechanicalFeature_var feature = GetImpl(0)) _part = feature->GetPart().get();
  return KVOHandle<KVOIPartMultiVisu>(_part.Get().get());
}

HRESULT KVOMechGeomMultiVisuPersist::AddVisuIntf(const IID& visuIID) {
  KVOHandle<KVOIPartMultiVisu> table = Table();
  if (!table) return E_FAIL;
  int index = 0;
  // The table grows only when the identifier is not found there. With mask 5 and index 1, the
  // element's mask then becomes 7.
  if (table->FindVisuIID(visuIID, index) == E_FAIL && FAILED(table->AddVisuIID(visuIID, index)))
    return E_FAIL;
  KVOIProperty_var property(GetImpl(0));
  if (!property) return E_NOINTERFACE;
  const std::uint32_t mask = ReadMask(GetImpl(0));
  if (mask & Bit(index)) return kUnchanged;
  return WriteMask(GetImpl(0), mask | Bit(index));
}

HRESULT KVOMechGeomMultiVisuPersist::RemoveVisuIntf(const IID& visuIID) {
  KVOHandle<KVOIPartMultiVisu> table = Table();
  int index = 0;
  if (!table || table->FindVisuIID(visuIID, index) == E_FAIL) return E_FAIL;
  KVOIProperty_var property(GetImpl(0));
  if (!property) return E_NOINTERFACE;
  const std::uint32_t mask = ReadMask(GetImpl(0));
  if (!(mask & Bit(index))) return kUnchanged;
  // Clearing the last bit makes the mask 0, and WriteMask then deletes the property.
  return WriteMask(GetImpl(0), mask & ~Bit(index));
}

HRESULT KVOMechGeomMultiVisuPersist::IsVisuIntfUsed(const IID& visuIID) {
  KVOHandle<KVOIPartMultiVisu> table = Table();
  int index = 0;
  if (!table || table->FindVisuIID(visuIID, index) == E_FAIL) return 1;
  return ReadMask(GetImpl(0)) & Bit(index) ? S_OK : 1;
}

HRESULT KVOMechGeomMultiVisuPersist::GetVisuIntfList(KVORawCollPV*& visuIIDs) {
  KVOHandle<KVOIPartMultiVisu> table = Table();
  if (!table) return E_FAIL;
  // Emptied before the mask is read, so that a caller's collection holds no old entries when the
  // answer is 1.
  if (visuIIDs) visuIIDs->RemoveAll();
  const std::uint32_t mask = ReadMask(GetImpl(0));
  if (!mask) return 1;
  if (!visuIIDs) visuIIDs = new KVORawCollPV;
  const int count = table->GetNbVisuIID();
  // With mask 2 and 40 entries, both 1 and 33 are listed; an entry for which GetVisuIID fails is
  // passed over.
  for (int i = 0; i < count; ++i) {
    const IID* iid = nullptr;
    if ((mask & Bit(i)) && table->GetVisuIID(i, iid) == S_OK) visuIIDs->Append(const_cast<IID*>(iid));
  }
  return S_OK;
}
