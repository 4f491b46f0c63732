#pragma once
// View names and their numbers (from 1, fitting 8 bits). MfUnsetView stands for no view.
#include "KVOTypes.h"
#include "KVOUnicodeString.h"

extern const char* const MfUnsetView;
extern const char* const MfDefault3DView;
extern const char* const MfViewForSimulation;

class KVOMfViewDefs {
 public:
  // Negative when the name is unknown.
  static HRESULT GetViewNumber(const KVOUnicodeString& name, int* number);
  static HRESULT GetViewName(int number, KVOUnicodeString* name);
  // Adds a view; the number it gets, or negative when there is no room left or the name is empty.
  static int DeclareView(const KVOUnicodeString& name);
};
