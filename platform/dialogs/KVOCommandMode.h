#pragma once
// How a command shares the frame with the others. An exclusive command takes the frame over: the
// command its selector was running is deactivated, and activated again when the exclusive one ends. A
// shared command (agents, and the commands that do their work as they are made) runs beside the
// selector's command and deactivates nothing.
#include <cstdint>

enum KVOCommandMode {
  KVOCommandModeExclusive = 0,
  KVOCommandModeUndefined = 1,
  KVOCommandModeShared = 3,
};

// Behaviour words of the dialog engine (agents and state commands); stored and given back.
using KVOEngineBehavior = std::uint64_t;

// Answer of a command's status changes: 0 the change is done, 1 refused.
using KVOStatusChangeRC = int;
inline constexpr KVOStatusChangeRC KVOStatusChangeRCCompleted = 0;
inline constexpr KVOStatusChangeRC KVOStatusChangeRCRefused = 1;
