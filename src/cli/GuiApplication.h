// The Qt application the commands that draw need for fonts, images and PDF painters. A batch
// tool needs no screen: unless the caller chose a platform, it runs on the offscreen one.
#pragma once

#include <QGuiApplication>

#include <memory>

namespace marelune::cli {

// A new application, or none when one exists already (it lives as long as the pointer).
std::unique_ptr<QGuiApplication> guiApplication();

}  // namespace marelune::cli
