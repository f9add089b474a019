#pragma once
// Unit numbers of the engine's files.

namespace yorn::unit {

inline constexpr int runFile = 1;  // the control file, then f01.dat, while open
inline constexpr int console = 2;
inline constexpr int releaseControl = 100;
inline constexpr int scratchFirst = 61;  // ANNALL .. SUBMIN are 61..67
inline constexpr int dam = 86;
inline constexpr int hfl = 87;
inline constexpr int pow = 88;
inline constexpr int hyd = 89;
inline constexpr int dat = 91;
inline constexpr int dbg = 92;
inline constexpr int sum = 93;
inline constexpr int utl = 95;
inline constexpr int plt = 96;
inline constexpr int setResults = 97;
inline constexpr int pmp = 98;

}  // namespace yorn::unit
