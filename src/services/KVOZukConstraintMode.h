#pragma once
// Bit set: bit 0 adds the constraint reps to the body's rep (clear: removes them); bit 2 is a flag for
// the letter; bit 1 marks a removal, which nothing reads.
using KVOZukConstraintMode = unsigned int;
constexpr KVOZukConstraintMode KVOZukConstraintAdd = 1u << 0;
constexpr KVOZukConstraintMode KVOZukConstraintRemoval = 1u << 1;
constexpr KVOZukConstraintMode KVOZukConstraintFlag = 1u << 2;
