// The string table: every numbered text the program shows, and the filling of their places.
#include "platform/StringTable.h"

#include <map>

namespace marelune {

namespace {

const std::map<int, std::string_view>& table()
{
    static const std::map<int, std::string_view> texts = {
        {Str::FileIncompatible, "File not compatible with Marelune Version 3"},
        {Str::FileMissing, "File %s missing or protected"},
        {Str::FileLineInvalid, "File %s : line %d not valid"},
    };
    return texts;
}

}  // namespace

std::string_view loadString(int id)
{
    const auto& texts = table();
    const auto it = texts.find(id);
    return it == texts.end() ? std::string_view() : it->second;
}

std::string formatString(int id, const std::vector<std::string>& args)
{
    const std::string_view format = loadString(id);
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // Skip the flags, width, precision and length of the place up to its conversion letter.
        std::size_t j = i + 1;
        int width = 0;
        while (j < format.size() && format[j] >= '0' && format[j] <= '9')
            width = width * 10 + (format[j++] - '0');
        while (j < format.size() && (format[j] == '.' || format[j] == 'l' || (format[j] >= '0' && format[j] <= '9')))
            ++j;
        const std::string arg = next < args.size() ? args[next++] : std::string();
        if (int(arg.size()) < width)
            out.append(std::size_t(width) - arg.size(), ' ');
        out += arg;
        i = j;  // the conversion letter
    }
    return out;
}

}  // namespace marelune
