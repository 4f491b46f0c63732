#pragma once
// The part document after a warm start. Its init context records, as tokens, three part-infrastructure
// settings as they stand ("HD;" hybrid design, "GS;" a geometrical set and "OG;" an ordered geometrical
// set in a new part; "VOID;" for none), and puts them back when handed in. Its restore marks the part's
// rebuilt features out of date, repairs the part's reference planes, updates the part with an error
// report, refreshes the display and the tree, and restores the drawing and 2D-layout containers.
#include "KVOBaseUnknown.h"
#include "KVOISpecObject.h"
#include "KVOInterface.h"
#include "KVOUnicodeString.h"

class KVO_EXPORT KVOPartDocRestore : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  // KVOIWSDocInitContext. GetInitContext appends to the caller's text. SetInitContext takes an empty text,
  // or one made of the tokens alone, each as often as it comes; a text with anything else in it is not an
  // init context of this document: E_INVALIDARG, and the settings stay as they are.
  HRESULT GetInitContext(KVOUnicodeString& context);
  HRESULT SetInitContext(const KVOUnicodeString& context);

  // KVOIOmbRestore. The flag is kind 1's: other kinds read 1 and write nothing. Restore restores for kind
  // 1 and a null argument only (other kinds: 0, at once; an argument: E_FAIL).
  unsigned char GetRestoreFlag(int kind);
  void SetRestoreFlag(unsigned char value, int kind);
  HRESULT BeginRestore() { return 0; }
  HRESULT EndRestore() { return 0; }
  HRESULT Restore(int kind, void* argument);

  // The part's planes named "xy-plane", "yz-plane" and "zx-plane" by their internal names: one made for
  // each that is missing, placed in that order at the head of the part's children, the part's
  // "ReferencePlanes" made of the three in that order, and each plane without exactly one result body
  // given its geometry again. E_FAIL when a plane cannot be made or restored.
  static HRESULT RepairReferencePlanes(const KVOISpecObject_var& part);

 private:
  unsigned char _restored = 0;
};
