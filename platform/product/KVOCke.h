#pragma once
// Knowledge answers: a boolean is a byte, 0 false and 1 true.
class KVOCke {
 public:
  using Boolean = unsigned char;
  static constexpr Boolean True = 1;
  static constexpr Boolean False = 0;
};
