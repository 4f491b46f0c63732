#pragma once
// How a body takes part in the display of its boolean operation: not at all (0), shown as itself (2),
// or shown through another body (3).
enum KVOWoxVisuPosition { KVOWoxVisuNoPosition = 0, KVOWoxVisuShownItself = 2, KVOWoxVisuShownByOther = 3 };
