#pragma once
// The part's table of dress-up visualisation interfaces, kept in the document as the part's
// "IIDManager" list of "IIDFeature" entries, each holding its identifier in "IIDValue"; and the check
// and clean of duplicate entries that the modeler asks for before a save. Index i of the table is
// position i + 1 of the list, a broken entry included, so that the elements' masks keep their meaning.
#include <array>
#include <memory>
#include <vector>

#include "KVOBaseUnknown.h"
#include "KVOHandle.h"
#include "KVOIID.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

class KVO_EXPORT KVOMechPartMultiVisuPersist : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOMechPartMultiVisuPersist() = default;
  ~KVOMechPartMultiVisuPersist() override = default;

  // KVOIPartMultiVisu
  HRESULT AddVisuIID(const IID& visuIID, int& index);
  HRESULT FindVisuIID(const IID& visuIID, int& index);
  HRESULT GetVisuIID(int index, const IID*& visuIID);
  int GetNbVisuIID();

  // KVOIQXCheckAndCleanMultiVisu. Check: E_FAIL when an element uses an entry that repeats an earlier
  // one. Clean: merges what the last Check found into the first equal entries, renumbering every
  // element's mask for the entries that move down.
  HRESULT Check();
  HRESULT Clean();

  // An identifier as the document stores it: its 16 bytes as four little-endian 32-bit words.
  static std::array<int, 4> ToWords(const IID& iid);
  static IID FromWords(const std::array<int, 4>& words);

 private:
  void LoadTable();
  // The members of the part's feature container that keep a mask; false when it cannot be reached.
  bool ListElements(KVOListValKVOBaseUnknown_var& elements);
  // The name of a new entry: one past the largest number an entry of the list carries.
  int NextEntryNumber();

  bool _loaded = false;
  std::vector<std::unique_ptr<IID>> _table;  // null for an entry the document holds broken
  // Entries a clean took out, kept so that identifiers handed out before stay valid.
  std::vector<std::unique_ptr<IID>> _retired;
  std::vector<int> _duplicates;  // positions from 1, highest first
  std::vector<int> _targets;     // for each position, the position it merges into
};
