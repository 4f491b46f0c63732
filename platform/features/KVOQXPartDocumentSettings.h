#pragma once
// The settings of new part documents, read only, one object for the process. They live with the
// part-infrastructure settings: the geometrical-set, ordered-set and new-part-panel ones are those
// settings themselves. The object is there while the part-infrastructure setting controller can be made.
#include "KVOTypes.h"

class KVOQXPartDocumentSettings {
 public:
  // No reference to release; null while the controller cannot be made.
  static KVOQXPartDocumentSettings* GetPartDocumentSettings();

  // Each answers the value, or 0 when it cannot be read.
  int GetCreateAxisSystemMode();
  int GetCreateOpenBodyMode();  // a geometrical set in a new part
  int GetCreateOGSMode();       // an ordered geometrical set in a new part
  int GetCreateWorkingSupportMode();
  int GetNewPartPanelMode();
  int GetUnderAxisSystemsNodeMode();
  // The value as stored, meant to be 0 or 1; E_FAIL, mode untouched, when it cannot be read.
  HRESULT GetWireframeCreationMode(unsigned int& mode);

 private:
  KVOQXPartDocumentSettings() = default;
};
