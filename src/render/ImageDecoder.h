// How the core gets an image file's pixels without decoding any format itself: the Qt side
// reads the file with the platform's image readers and hands back a CDib, or says why it could
// not. Tests give a decoder of their own.
#pragma once

#include "render/CDib.h"

#include <string>

namespace marelune {

struct DecodedImage {
    enum class Status {
        Decoded,
        Missing,      // the file does not exist or cannot be opened for reading
        Unsupported,  // a format, a colour depth or contents that cannot be used
    };
    Status status = Status::Missing;
    CDib image;  // filled when Decoded
};

class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;
    virtual DecodedImage decode(const std::string& path) const = 0;
};

}  // namespace marelune
