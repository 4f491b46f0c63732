#pragma once
// How a part stores a new view: 1 also refreshes the part's representations, any other value stores
// silently.
enum KVOWoxMultiViewMode { KVOWoxMultiViewSilent = 0, KVOWoxMultiViewRefresh = 1 };
