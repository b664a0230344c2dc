// An error the user caused (a bad file, a bad typed value, a failed write), carrying the message
// to show. The command or dialog that started the action catches it and shows it; a text that
// begins with "W" is a warning, shown with an information icon while the action goes on.
#pragma once

#include <stdexcept>
#include <string>

namespace marelune {

class UserError : public std::runtime_error {
public:
    explicit UserError(const std::string& message) : std::runtime_error(message) {}
    bool isWarning() const { return what()[0] == 'W'; }
};

}  // namespace marelune
