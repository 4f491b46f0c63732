#pragma once
// Knowledge answers: a boolean is a byte, 0 false and 1 true.
class KVOCke {
 public:
  using Boolean = unsigned char;
  static constexpr Boolean True = 1;
  static constexpr Boolean False = 0;
};

// Set when knowledge offers what came with its twelfth version (locked parameters among them); the
// stand-in's knowledge does, and a test may turn it off.
inline int KVOCkeVersion12 = 1;
