// Helpers for the tests of the facet, box and cell variants: a camera looking straight down on
// the board with a simple scale, and a progress report that records what it was told.
#pragma once

#include "platform/Progress.h"
#include "render/Camera.h"

#include <string>
#include <vector>

namespace marelune::test {

// Looks down from z = 100 cm with no roll, so that every axis value is exact: a board point
// (x, y, 0) projects to (-y, -x) cm, and to (500 - 10 y, -10 x) in logical units (10 logical
// units per cm, the area's top-left corner at the board's (0, 50)). The nose points down the
// picture.
inline Camera lookingDown()
{
    Camera camera;
    camera.target = {0, 0, 0};
    camera.eye = {0, 0, 100};
    camera.roll = 0;
    camera.updateAngles();
    camera.transform.scale = 10;
    camera.transform.deviceHeight = 1000;
    camera.transform.deviceWidth = 1000;
    camera.transform.offsetX = 500;
    camera.transform.offsetY = 1000;
    return camera;
}

// A progress report whose Stop is pressed at the pump numbered `stopAt` (1 = the first).
class RecordingProgress : public Progress {
public:
    explicit RecordingProgress(int stopAt = 0) : stopAt_(stopAt) {}

    std::vector<std::string> opened;
    std::vector<int> percents;
    int pumps = 0;
    int closes = 0;

    void open(const std::string& message) override { opened.push_back(message); }
    void setPercent(int percent) override { percents.push_back(percent); }
    bool pumpMessages() override { return ++pumps == stopAt_; }
    void close() override { ++closes; }

private:
    int stopAt_;
};

}  // namespace marelune::test
