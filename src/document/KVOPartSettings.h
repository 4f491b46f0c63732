#pragma once
// The general settings of the mechanical modeler through a part or shape document: the selection and
// new-part settings as the platform's settings objects give them, 0 while an object is not there.
#include "KVOBaseUnknown.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOPartSettings : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  virtual int GetSelectLink();
  virtual int GetSynchroUpdateMode();
  virtual int GetDeleteSketchMode();
  virtual int GetImportsVisualizationMode();
  virtual int GetConfirmSelectLink();
  virtual int GetUseRootContext();
  virtual int GetSelectPublishLink();
  virtual int GetCreateAxisSystemMode();
  virtual int GetCreateOpenBodyMode();
  virtual int GetCreateOGSMode();
  virtual int GetCreateWorkingSupportMode();
  virtual int GetNewPartPanelMode();
  virtual int GetImportRefRefMode();
  virtual int GetUnderAxisSystemsNodeMode();
  // 0 or 1 as stored; E_FAIL, mode untouched, without the settings object or for another stored value.
  virtual HRESULT GetWireframeCreationMode(unsigned int* mode);
};
