#pragma once

namespace zarvo {

// The designers' short cuts work only here.
#ifdef NDEBUG
inline constexpr bool kIsDebugBuild = false;
#else
inline constexpr bool kIsDebugBuild = true;
#endif

}  // namespace zarvo
