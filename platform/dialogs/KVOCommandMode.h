#pragma once
// How a command shares the frame with the others. The frame passes the value through unchanged.
#include <cstdint>

enum KVOCommandMode {
  KVOCommandModeUndefined = 0,
  KVOCommandModeExclusive = 1,
  KVOCommandModeShared = 2,
  // The mode of agents inside a state command.
  KVOCommandModeAgent = 3,
};

// Behaviour words of the dialog engine (agents and state commands); stored and given back.
using KVOEngineBehavior = std::uint64_t;

// Answer of a command's status changes: 0 the change is done, 1 refused.
using KVOCommandStatus = int;
inline constexpr KVOCommandStatus KVOCommandStatusCompleted = 0;
inline constexpr KVOCommandStatus KVOCommandStatusRefused = 1;
