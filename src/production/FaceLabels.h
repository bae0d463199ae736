#pragma once

#include <array>

// The labels of a module's faces 1 to 6 (index = face number - 1) in the panel list and the
// production list: the end faces "VP" and "OP", the long sides "HS" and "TS", the top "YP" and
// the bottom "AP".
inline constexpr std::array<const char*, 6> kFaceLabels{"VP", "HS", "OP", "TS", "YP", "AP"};
