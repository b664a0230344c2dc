// Where the traced pictures are kept between sessions: in the user's settings, for the board file
// they were placed on and the design component they were traced in, so that reopening the board
// shows them again. The board file itself is never touched.
#pragma once

#include "qt/BackgroundPicture.h"

#include <QString>

#include <optional>

namespace marelune {

class BackgroundPictureStore {
public:
    // `component` names the design component ("outline", "hull", "thickness").
    static std::optional<BackgroundPicture> read(const QString& boardPath, const QString& component);
    static void write(const QString& boardPath, const QString& component, const BackgroundPicture& picture);
    static void erase(const QString& boardPath, const QString& component);
};

}  // namespace marelune
