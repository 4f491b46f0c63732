#pragma once
// The work of a feature's scan preview: which of its inputs to show and how, a preview style on each
// (temporary vis properties, or the sketch's own restyled and restored), the inputs the model does not
// show put into the interactive set, and the same for the features it contains; then everything as it
// was. Other libraries build it directly and may restrict it to one selected input.
//
// Input codes, bit by bit: 1 shown in the interactive set (an input the feature absorbed, or a B-Rep
// input), 2 hidden (its show state is 1), 4 the main input (every input of a trim), 8 a body made for the
// preview, taken out of the document's geometry once the preview is reset.
//
// B-Rep inputs are what the feature's B-Rep references designate in its inputs: a body made of the cell
// when the designated feature is a solid (not under a sheet-metal root), else the element the reference
// gives for display. Each is known by the persistent number of its reference.
#include <vector>

#include "KVOBaseUnknown_WR.h"
#include "KVOEventSubscriber.h"
#include "KVOHandle.h"
#include "KVOIVisProperties.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOPathElement.h"

class KVOISO;

class KVO_EXPORT KVOZukScanPreviewServicesObject : public KVOEventSubscriber {
  KVO_DECLARE_CLASS
 public:
  // The feature is held weakly: the feature's own preview owns this object.
  explicit KVOZukScanPreviewServicesObject(const KVOBaseUnknown_var& feature);
  ~KVOZukScanPreviewServicesObject() override;
  KVOZukScanPreviewServicesObject(const KVOZukScanPreviewServicesObject&) = delete;
  KVOZukScanPreviewServicesObject& operator=(const KVOZukScanPreviewServicesObject&) = delete;

  // The scan's context (each may be null), held until reset.
  HRESULT SetSpecificContextForScan(KVOBaseUnknown* contextObject, KVOPathElement* contextPath);
  HRESULT ResetSpecificContextForScan();
  // With the mode set, only the selected input is previewed.
  HRESULT SetSelectedInput(unsigned char mode, const KVOBaseUnknown_var& input);
  HRESULT GetSelectedInput(KVOBaseUnknown_var& input);

  // Shows (1) or hides (0) the element through its vis properties, and tells its viewers; nothing
  // without an undo engine or while it replays. E_INVALIDARG for null.
  static HRESULT ShowElement(const KVOIVisProperties_var& visProperties, unsigned char show);

  // E_INVALIDARG without the feature, E_FAIL when its inputs cannot be listed.
  HRESULT ComputeInputsToVisualize();
  // E_INVALIDARG without the feature or a set. A display while displayed and a reset while not do
  // nothing.
  HRESULT DisplayInputPreview(KVOISO* iso);
  HRESULT ResetInputPreview(KVOISO* iso);

  const KVOListValKVOBaseUnknown_var& GetInputs() const { return _Inputs; }
  const std::vector<int>& GetInputCodes() const { return _InputCodes; }
  const std::vector<int>& GetInputIds() const { return _InputIds; }

 private:
  // An input as it was previewed, with what a sketch held before it was restyled.
  struct Previewed {
    KVOBaseUnknown_var input;
    int code = 0;
    unsigned char kind = 0;  // 1 for the selected input
    KVOVisPropertiesValues saved;
    unsigned ownSaved = 0;  // bit per property type: the sketch held that value itself
    bool styled = false;    // a sketch's own attributes were changed
  };

  // ShowElement's writing, with no look at the undo engine.
  static void WriteShow(const KVOIVisProperties_var& visProperties, unsigned char show);
  // Styles (set) or restores an input by its kind of element. E_INVALIDARG for null or without a set.
  HRESULT SetVisProperties(Previewed& entry, bool set);
  HRESULT SetVisPropertiesForSketch(Previewed& entry, bool set);
  HRESULT SetVisPropertiesForAllExceptSketchAndBody(Previewed& entry, bool set);
  HRESULT SetVisPropertiesForBRepBody(Previewed& entry, bool set);
  // Under a new root no body is made for references on solids.
  void AddBRepInputs(bool newRoot);
  // Bodies made for the preview that no display holds leave the document's geometry.
  void RemoveBodiesNotShown();
  // Previews one input and keeps it for the reset.
  void Preview(int position, unsigned char kind);
  void ResetChidrenList();
  // Sketches restyled before an undo or redo began are restored once it ended, never during it: a
  // replay must not record their attributes.
  void RestorePendingSketches();
  void OnReplayEnd(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback);

  KVOBaseUnknown_WR _Feature;
  KVOISO* _ISO = nullptr;
  KVOBaseUnknown_var _ContextObject;
  KVOClassHandle<KVOPathElement> _ContextPath;
  unsigned char _SelectedMode = 0;
  KVOBaseUnknown_var _SelectedInput;
  KVOBaseUnknown_WR _GeometryContainer;  // the document's, which owns it
  KVOListValKVOBaseUnknown_var _Inputs;
  std::vector<int> _InputIds;
  std::vector<int> _InputCodes;
  // One entry per previewed input, in the order of the display: a reset finds each input's own.
  std::vector<Previewed> _Saved;
  unsigned char _Displayed = 0;
  std::vector<KVOClassHandle<KVOZukScanPreviewServicesObject>> _Children;
  std::vector<Previewed> _PendingSketches;
  KVOBaseUnknown_WR _Engine;  // whose replay the pending sketches wait for
  KVOClassHandle<KVOZukScanPreviewServicesObject> _KeptWhilePending;
};
