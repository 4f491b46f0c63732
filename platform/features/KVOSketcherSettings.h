#pragma once
// The settings the sketcher works with in the process: the grid shown, snapping to it, and its spacing.
// SetSketcherSettings takes them from the settings given or, given none, from the user's (the sketcher's
// setting controller); a setting that cannot be read keeps its value.
#include "KVOTypes.h"

class KVOSketcherSettings {
 public:
  static HRESULT SetSketcherSettings(const KVOSketcherSettings* settings);
  static const KVOSketcherSettings& GetSketcherSettings();

  unsigned char grid = 0;
  unsigned char snap = 0;
  int spacing = 10;
};
