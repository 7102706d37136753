#pragma once

#include <QIcon>

namespace quorra {

// The icon of pontis: a download arrow in a ring. Frames 1 and up turn a marker around the
// ring, for the notification area while data arrive; frame 0 is the still icon.
QIcon PontisIcon(int frame = 0);
constexpr int kPontisIconFrames = 8;

} // namespace quorra
