#pragma once
// Where a control stands in its parent's grid: its cell (row, column), how many columns and rows it
// spans, and the toolkit's attachment bits, kept as given.
struct KVOGridConstraints {
  int row = 0;
  int column = 0;
  int width = 1;
  int height = 1;
  int attachment = 0;
};
