#pragma once
// Checks a part without changing it. Kinds are bits: 1 the data model (references to features that left
// the model and update errors kept are errors, features not up to date warnings), 2 the interfaces
// (a feature that does not answer an interface every feature of its kind answers is an error), 4 the
// simulation of a behaviour named in KVOGofSimulationCheck's list ("Update": the features whose compute
// would fail are errors; another name simulates nothing). Levels are bits: 1 warnings, 2 errors.
#include <vector>

#include "KVOGofCheckInvalidity.h"
#include "KVOListValKVOUnicodeString.h"

class KVOGofCheckEngine {
 public:
  enum Kind { DataModel = 1, Interfaces = 2, Simulation = 4 };
  enum Level { Warning = 1, Error = 2 };

  // Appends what the checks find, feature by feature in model order, to invalidities and answers how
  // many it appended: non-zero when something was found. Nothing for an object that is no part.
  static int Check(KVOBaseUnknown* part, int kinds, const char* behaviour, int levels,
                   std::vector<KVOGofCheckInvalidity>& invalidities);

  // The events the user asked the engine to check at (bits the modeler's callers name: 2 a part
  // container made ready, 4 a part document removed), and how many of them there are. None by default.
  static inline unsigned _RegiteredEvents = 0;
  static inline int _NbRegisteredEvents = 0;
  static void SetRegisteredEvents(unsigned events);
  // An event that happened to a part, its container or its document: when the event is registered, the
  // part is checked (data model and interfaces, warnings and errors) and the texts of what was found are
  // kept for GetMessages. E_INVALIDARG for an event that is not registered or an object with no part.
  static HRESULT RegisterEvent(unsigned event, KVOBaseUnknown* object);
  // Appends the texts kept since the last call and forgets them; S_FALSE when there were none.
  static HRESULT GetMessages(KVOListValKVOUnicodeString& messages);

 private:
  static inline KVOListValKVOUnicodeString _messages;
};
