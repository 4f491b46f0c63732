#pragma once
// An agent of the dialog engine that acquires values: what it filters (element types, by interface or
// class name), its valuation state, and the cursor shown while it preselects.
#include <vector>

#include "KVODialogAgent.h"
#include "KVOString.h"

class KVOAcquisitionAgent : public KVODialogAgent {
  KVO_DECLARE_CLASS
 public:
  // The behaviour bit that lets the agent acquire several values at once.
  static constexpr KVOEngineBehavior MultipleAcquisition = 0x40000;
  // Valuation states: waiting for a value, and valued.
  static constexpr int Unvalued = 0;
  static constexpr int Valued = 3;

  // typeName: the first filtered element type; null or empty filters none.
  explicit KVOAcquisitionAgent(const KVOString& name, const char* typeName = nullptr,
                               KVOEngineBehavior behavior = 0);
  ~KVOAcquisitionAgent() override;

  // Unvalued forgets the output, so the agent waits again in its state; Valued sets it on the last
  // notification the agent took. Other values are refused.
  HRESULT SetValuationState(int state);
  int GetValuationState() const { return IsOutputSet() ? Valued : Unvalued; }

  void AddElementType(const char* typeName);
  int GetFilteredElementTypeCount() const { return static_cast<int>(_types.size()); }
  // From 1; empty outside.
  KVOString GetFilteredElementTypeName(int index) const;
  // The type the agent filters in a mode: its first, whatever the mode (one acquisition mode here);
  // empty when it filters none.
  KVOString GetFilteredElementType(int mode) const;

  // A cursor defined with KVODialog::DefineCursor; 0 shows the standard one.
  void SetPreselectionCursor(unsigned int cursor) { _cursor = cursor; }
  void ResetPreselectionCursor() { _cursor = 0; }
  unsigned int GetPreselectionCursor() const { return _cursor; }

 private:
  std::vector<KVOString> _types;
  unsigned int _cursor = 0;
};
