#pragma once
// The main bar face the support-bar rule of a beam takes its bars from, which also picks the
// variant of a beam's minimum area: the first or the second.
#include <cstdint>

enum class FacciaArma : int32_t { prima = 0, seconda = 1 };
