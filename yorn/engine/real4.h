#pragma once
// The engine's constants are single-precision literals widened to double: 1.0E15 is
// 999999986991104.0 and 1.0E-6 is 9.999999974752427E-7. Every such constant is written
// through real4 so the widening is visible and never lost to a double literal.

namespace yorn {

constexpr double real4(float value) noexcept { return static_cast<double>(value); }

}  // namespace yorn
