/*
 * Stores type lists by selection mode for a command header, copying them in and out so that
 * callers never share a list with it.
 */
#include "KVOAfrSelectionTypeHeader.h"

KVO_IMPLEMENT_CLASS(KVOAfrSelectionTypeHeader, Implementation, KVOCommandHeader)

KVOAfrSelectionTypeHeader::KVOAfrSelectionTypeHeader(const KVOString& name, const KVOString& library)
    : KVOCommandHeader(name, library, KVOString(), nullptr, 1) {}

KVOAfrSelectionTypeHeader::~KVOAfrSelectionTypeHeader() = default;

void KVOAfrSelectionTypeHeader::SetTypeList(const KVOListValKVOString& types, int mode) {
  _types[mode] = types;
}

KVOListValKVOString KVOAfrSelectionTypeHeader::GetTypeList(int mode) const {
  // Uses find because operator[] would add an entry, which a const map does not allow.
  auto it = _types.find(mode);
  return it == _types.end() ? KVOListValKVOString() : it->second;
}
