#pragma once
// The kinds of the cork board's recyclables; the order differs from that of the street trash.

namespace filiz {

enum class RecycleableType : int { Paper = 0, Plastic = 1, Glass = 2, Metal = 3, CD = 4, Battery = 5 };

}  // namespace filiz
