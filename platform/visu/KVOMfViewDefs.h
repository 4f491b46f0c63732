#pragma once
// View names and their numbers (from 1, fitting 8 bits). MfUnsetView stands for no view.
#include "KVOIID.h"
#include "KVOTypes.h"
#include "KVOUnicodeString.h"

extern const char* const MfUnsetView;
extern const char* const MfDefault3DView;
extern const char* const MfViewForSimulation;
// The unfolded view's name; it is no built-in view: the workbench that shows it declares it.
extern const char* const MfUnfoldedView;

class KVOMfViewDefs {
 public:
  // Negative when the name is unknown.
  static HRESULT GetViewNumber(const KVOUnicodeString& name, int* number);
  static HRESULT GetViewName(int number, KVOUnicodeString* name);
  // The views every process has (MfUnsetView, MfDefault3DView, MfViewForSimulation) are numbered first.
  static int GetBuiltInViewCount();
  // Adds a view; the number it gets, or negative when there is no room left or the name is empty.
  static int DeclareView(const KVOUnicodeString& name);
  // Withdraws the view declared last, with its customisation, so that its number is given again; E_FAIL
  // for a built-in view or an earlier one, whose withdrawal would renumber the views after it.
  static HRESULT WithdrawView(const KVOUnicodeString& name);

  // A view's customisation: a named object of the view's late type then answers KVOIMfViewCusto with
  // this display name and visualisation interface. E_INVALIDARG for an empty name, E_FAIL for a name
  // already taken by another late type; a second call replaces the first.
  static HRESULT DeclareViewCustomisation(const KVOUnicodeString& view, const KVOUnicodeString& displayName,
                                          const IID& visuIID);
  // E_FAIL for a view without customisation.
  static HRESULT GetViewCustomisation(const KVOUnicodeString& view, KVOUnicodeString& displayName,
                                      IID& visuIID);
  // E_FAIL for a view without customisation.
  static HRESULT WithdrawViewCustomisation(const KVOUnicodeString& view);
  // The late type under which customised views are declared.
  static const char* CustomisationType() { return "MfViewCustomisation"; }
};
